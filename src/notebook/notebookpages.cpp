// The notebook window's controls: the six pages, their buttons and fields.
#include "notebook/notebookwindow.h"

#include "platform/desktop.h"
#include "common/fontmapping.h"
#include "common/settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvan {

namespace {

constexpr int kButtonSize = 25;

// An icon-only button, named for assistive tools by its hint; the hint
// tells the key that does the same where there is one.
QToolButton* speedButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon,
                         const QString& hint, const QKeySequence& key = {}) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAccessibleName(hint);
    button->setToolTip(key.isEmpty() ? hint
                                     : QStringLiteral("%1 (%2)").arg(
                                           hint, key.toString(QKeySequence::NativeText)));
    button->setFixedSize(kButtonSize, kButtonSize);
    return button;
}

QPlainTextEdit* memo(QWidget* parent, const char* name) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // At word boundaries only: breaking a word wider than the memo anywhere
    // costs Qt time that grows with the square of the word's length, and a
    // record holding a long run without blanks (pasted data) froze the
    // window for minutes.
    edit->setWordWrapMode(QTextOption::WordWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

QSpinBox* numberBox(QWidget* parent, const char* name) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(1, 1);
    spin->setValue(1);
    spin->setFixedWidth(64);
    spin->setAccessibleName(QStringLiteral("Record number"));
    return spin;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

QComboBox* choice(QWidget* parent, const char* name, const QStringList& items,
                  const QString& text) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setEditText(text);
    return box;
}

QLabel* heading(QWidget* parent, const char* name, int pixels) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(pixelFont(QStringLiteral("Playbill"), pixels));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // A long title is cut at the window's edge instead of widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    label->setFixedHeight(QFontMetrics(label->font()).height() + 2);
    return label;
}

QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction* separator(QMenu* menu, const char* name) {
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The row of the six navigation buttons and the number box.
struct NavigationRow {
    std::array<QToolButton*, 6> buttons{};
    QSpinBox* spin = nullptr;
    QHBoxLayout* layout = nullptr;
};

NavigationRow navigationRow(QWidget* page, const std::array<const char*, 6>& names,
                            const char* spinName) {
    static const std::array<QStyle::StandardPixmap, 6> icons{
        QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,   QStyle::SP_MediaSeekForward,
        QStyle::SP_MediaSkipForward,  QStyle::SP_FileDialogNewFolder, QStyle::SP_ArrowRight};
    static const std::array<const char*, 6> hints{"First record", "Previous record",
                                                  "Next record",  "Last record",
                                                  "Add a record", "Jump to number"};
    static const std::array<QKeySequence, 6> keys{
        QKeySequence(NotebookWindow::kFirstRecordKey), QKeySequence(NotebookWindow::kPreviousRecordKey),
        QKeySequence(NotebookWindow::kNextRecordKey),  QKeySequence(NotebookWindow::kLastRecordKey),
        QKeySequence(),                               QKeySequence()};
    NavigationRow row;
    row.layout = new QHBoxLayout;
    row.layout->setSpacing(2);
    for (std::size_t i = 0; i < 6; ++i) {
        row.buttons[i] =
            speedButton(page, names[i], icons[i], QString::fromLatin1(hints[i]), keys[i]);
        row.layout->addWidget(row.buttons[i]);
        if (i == 3)
            row.layout->addSpacing(8);
    }
    row.spin = numberBox(page, spinName);
    row.layout->addWidget(row.spin);
    return row;
}

// One quarter of the Stimulate page: a check box above its memo.
void stimulateCell(QWidget* page, QGridLayout* grid, const char* boxName, const QString& caption,
                   const char* memoName, int gridRow, int gridColumn, QCheckBox*& box,
                   QPlainTextEdit*& text) {
    box = new QCheckBox(caption, page);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setChecked(true);
    text = memo(page, memoName);
    text->setPlainText(QStringLiteral(" "));
    text->setAccessibleName(spokenCaption(caption));
    grid->addWidget(box, gridRow * 2, gridColumn);
    grid->addWidget(text, gridRow * 2 + 1, gridColumn);
}

} // namespace

void NotebookWindow::buildPages() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    TabNote = new QTabWidget(this);
    TabNote->setObjectName(QStringLiteral("TabNote"));
    column->addWidget(TabNote);

    TabNote->addTab(buildCharactersPage(), QStringLiteral("Characters"));
    TabNote->addTab(buildTextPage(RecordKind::Objects, "ONote", "Label14", 35, "OSpin",
                                  {"Ofirst", "OPrev", "ONext", "SpeedButton3", "Oadd", "OJump"}),
                    QStringLiteral("Objects"));
    TabNote->addTab(buildTextPage(RecordKind::Plots, "PlotNote", "Label8", 35, "PlotSpin",
                                  {"SpeedButton2", "PlotPrev", "PlotNext", "SpeedButton4",
                                   "PlotAdd", "PlotJump"}),
                    QStringLiteral("Plots"));
    TabNote->addTab(buildTextPage(RecordKind::Scenes, "SceneNote", "Label7", 37, "SceneSpin",
                                  {"SpeedButton5", "ScenePrev", "SceneNext", "SpeedButton6",
                                   "SceneAdd", "SceneJump"}),
                    QStringLiteral("Scenes"));
    TabNote->addTab(buildTextPage(RecordKind::Lessons, "Less", "Label11", 35, "LSpin",
                                  {"LFirst", "LPrev", "LNext", "LLast", "LAdd", "LJump"}),
                    QStringLiteral("Lessons"));
    TabNote->addTab(buildStimulatePage(), QStringLiteral("Stimulate"));

    const auto& o = controls(RecordKind::Objects);
    ONote = o.memo, Label14 = o.heading, OSpin = o.spin, Ofirst = o.first, OPrev = o.prev,
    ONext = o.next, SpeedButton3 = o.last, Oadd = o.add, OJump = o.jump;
    const auto& pl = controls(RecordKind::Plots);
    PlotNote = pl.memo, Label8 = pl.heading, PlotSpin = pl.spin, SpeedButton2 = pl.first,
    PlotPrev = pl.prev, PlotNext = pl.next, SpeedButton4 = pl.last, PlotAdd = pl.add,
    PlotJump = pl.jump;
    const auto& sc = controls(RecordKind::Scenes);
    SceneNote = sc.memo, Label7 = sc.heading, SceneSpin = sc.spin, SpeedButton5 = sc.first,
    ScenePrev = sc.prev, SceneNext = sc.next, SpeedButton6 = sc.last, SceneAdd = sc.add,
    SceneJump = sc.jump;
    const auto& le = controls(RecordKind::Lessons);
    Less = le.memo, Label11 = le.heading, LSpin = le.spin, LFirst = le.first, LPrev = le.prev,
    LNext = le.next, LLast = le.last, LAdd = le.add, LJump = le.jump;

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    FD = new QFontDialog(this);
    FD->setObjectName(QStringLiteral("FD"));
    fdFont_ = pixelFont(QStringLiteral("MS Sans Serif"), 11);
    FD->setCurrentFont(fdFont_);
}

QWidget* NotebookWindow::buildCharactersPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("CharactersPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);

    NavigationRow row = navigationRow(
        page, {"charfirst", "Prev", "Next", "charlast", "Add", "CharJump"}, "CharSpin");
    charfirst = row.buttons[0], Prev = row.buttons[1], Next = row.buttons[2];
    charlast = row.buttons[3], Add = row.buttons[4], CharJump = row.buttons[5];
    CharSpin = row.spin;
    row.layout->addStretch();
    Execute =
        speedButton(page, "Execute", QStyle::SP_DialogOpenButton, QStringLiteral("Load Word File"));
    Randomb =
        speedButton(page, "Randomb", QStyle::SP_BrowserReload, QStringLiteral("Random Character"));
    row.layout->addWidget(Execute);
    row.layout->addWidget(Randomb);
    column->addLayout(row.layout);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(3);
    fields->setHorizontalSpacing(6);
    Name = field(page, "Name", QStringLiteral("Name"));
    group = field(page, "group", QStringLiteral("group"));
    Height = field(page, "Height", QStringLiteral("-"));
    Weight = field(page, "Weight", QStringLiteral("-"));
    HairColor = field(page, "HairColor", QStringLiteral("-"));
    EyeColor = field(page, "EyeColor", QStringLiteral("-"));
    Face = field(page, "Face", QStringLiteral("-"));
    Skin = choice(page, "Skin",
                  {QStringLiteral("african american"), QStringLiteral("white"),
                   QStringLiteral("oriental"), QStringLiteral("native american")},
                  QString());
    Sex = choice(page, "Sex",
                 {QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Other")},
                 QStringLiteral("Male"));
    const std::array<std::pair<const char*, QWidget*>, 9> rows{{{"&Name", Name},
                                                                {"&Group ID", group},
                                                                {"H&eight", Height},
                                                                {"&Weight", Weight},
                                                                {"Ha&ir Color", HairColor},
                                                                {"E&ye Color", EyeColor},
                                                                {"&Face", Face},
                                                                {"&Race", Skin},
                                                                {"Se&x", Sex}}};
    int r = 0;
    for (const auto& [caption, control] : rows) {
        auto* label = new QLabel(QString::fromLatin1(caption), page);
        captionControl(label, control);
        control->setFixedWidth(150);
        fields->addWidget(label, r, 0);
        fields->addWidget(control, r, 1);
        ++r;
    }
    fields->setRowStretch(r, 1);
    body->addLayout(fields);

    Notes = memo(page, "Notes");
    Notes->setAccessibleName(QStringLiteral("Notes"));
    applyFontSetting(Notes, defaultMemoFont());
    NotesFont = defaultMemoFont();
    body->addWidget(Notes, 1);
    column->addLayout(body, 1);

    NamePopup = new QMenu(Name);
    NamePopup->setObjectName(QStringLiteral("NamePopup"));
    NewName1 = item(NamePopup, "NewName1", QStringLiteral("New Name"));
    OddName1 = item(NamePopup, "OddName1", QStringLiteral("Odd Name"));
    Name->setContextMenuPolicy(Qt::CustomContextMenu);

    controls_[kindIndex(RecordKind::Characters)] =
        KindControls{Notes, nullptr, CharSpin, charfirst, Prev, Next, charlast, Add, CharJump};
    return page;
}

QWidget* NotebookWindow::buildTextPage(RecordKind kind, const char* memoName,
                                      const char* headingName, int headingPx, const char* spinName,
                                      const std::array<const char*, 6>& buttons) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(kindInfo(kind).caption) + QStringLiteral("Page"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    NavigationRow row = navigationRow(page, buttons, spinName);
    row.layout->addStretch();
    column->addLayout(row.layout);
    QLabel* label = heading(page, headingName, headingPx);
    column->addWidget(label);
    QPlainTextEdit* text = memo(page, memoName);
    text->setAccessibleName(QString::fromLatin1(kindInfo(kind).caption));
    column->addWidget(text, 1);
    controls_[kindIndex(kind)] =
        KindControls{text,           label,          row.spin,       row.buttons[0], row.buttons[1],
                     row.buttons[2], row.buttons[3], row.buttons[4], row.buttons[5]};
    return page;
}

QWidget* NotebookWindow::buildStimulatePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("StimulatePage"));
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 6, 6, 6);
    SpeedButton1 = new QToolButton(page);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButton1->setToolTip(QStringLiteral("Deal a new combination"));
    SpeedButton1->setAccessibleName(SpeedButton1->toolTip());
    SpeedButton1->setFixedWidth(32);
    SpeedButton1->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(SpeedButton1);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    stimulateCell(page, grid, "cCharacter", QStringLiteral("&Character"), "c", 0, 0, cCharacter, c);
    stimulateCell(page, grid, "cScene", QStringLiteral("&Scene"), "s", 0, 1, cScene, s);
    stimulateCell(page, grid, "cObject", QStringLiteral("&Object"), "ObjM", 1, 0, cObject, ObjM);
    stimulateCell(page, grid, "cPlots", QStringLiteral("&Plots"), "p", 1, 1, cPlots, p);
    row->addLayout(grid, 1);
    return page;
}

void NotebookWindow::buildPopup() {
    GlobalPopup = new QMenu(this);
    GlobalPopup->setObjectName(QStringLiteral("GlobalPopup"));
    Save1 = item(GlobalPopup, "Save1", QStringLiteral("Save"));
    N1 = separator(GlobalPopup, "N1");
    Copy1 = item(GlobalPopup, "Copy1", QStringLiteral("Copy"));
    Paste1 = item(GlobalPopup, "Paste1", QStringLiteral("Paste"));
    BlankRecord1 = item(GlobalPopup, "BlankRecord1", QStringLiteral("Blank Record"));
    N2 = separator(GlobalPopup, "N2");
    GotoEnd1 = item(GlobalPopup, "GotoEnd1", QStringLiteral("How Many?"));
    JumptoCharacter1 = item(GlobalPopup, "JumptoCharacter1", QStringLiteral("Jump to Character"));
    Search1 = item(GlobalPopup, "Search1", QStringLiteral("Search"));
    N3 = separator(GlobalPopup, "N3");
    EditTraitList1 = item(GlobalPopup, "EditTraitList1", QStringLiteral("Edit Trait List"));
    RandomCard1 = item(GlobalPopup, "RandomCard1", QStringLiteral("Random Card"));
    SortCharacter1 = item(GlobalPopup, "SortCharacter1", QStringLiteral("Sort Character"));
    Wordmaker1 = item(GlobalPopup, "Wordmaker1", QStringLiteral("Wordmaker"));
    N4 = separator(GlobalPopup, "N4");
    Help1 = item(GlobalPopup, "Help1", QStringLiteral("Help"));
    helpOnF1(this, Help1);
    Setup1 = item(GlobalPopup, "Setup1", QStringLiteral("Setup"));
    Fonts1 = item(GlobalPopup, "Fonts1", QStringLiteral("Fonts"));

    // Every control of the pages defers its context menu to the tabbed
    // notebook, whose menu is GlobalPopup; the name box has its own.
    TabNote->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QWidget* child : TabNote->findChildren<QWidget*>()) {
        if (child != Name && child->contextMenuPolicy() == Qt::DefaultContextMenu)
            child->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

void NotebookWindow::connectHandlers() {
    using T = NotebookWindow;
    const std::array<std::array<void (T::*)(), 6>, kRecordKindCount> handlers{{
        {&T::charfirstClick, &T::PrevClick, &T::NextClick, &T::charlastClick, &T::AddClick,
         &T::CharJumpClick},
        {&T::OfirstClick, &T::OPrevClick, &T::ONextClick, &T::SpeedButton3Click, &T::OAddClick,
         &T::OJumpClick},
        {&T::SpeedButton2Click, &T::PlotPrevClick, &T::PlotNextClick, &T::SpeedButton4Click,
         &T::PlotAddClick, &T::PlotJumpClick},
        {&T::SpeedButton5Click, &T::ScenePrevClick, &T::SceneNextClick, &T::SpeedButton6Click,
         &T::SceneAddClick, &T::SceneJumpClick},
        {&T::LFirstClick, &T::lPrevClick, &T::lNextClick, &T::LLAstClick, &T::lAddClick,
         &T::lJumpClick},
    }};
    for (RecordKind kind : kRecordKinds) {
        const KindControls& k = controls(kind);
        const auto& h = handlers[kindIndex(kind)];
        const std::array<QToolButton*, 6> buttons{k.first, k.prev, k.next, k.last, k.add, k.jump};
        for (std::size_t i = 0; i < 6; ++i)
            connect(buttons[i], &QToolButton::clicked, this, h[i]);
        connect(k.memo, &QPlainTextEdit::textChanged, this, &T::NotesChange);
    }
    connect(Execute, &QToolButton::clicked, this, &T::ExecuteClick);
    connect(Randomb, &QToolButton::clicked, this, &T::RandombClick);
    connect(NamePopup, &QMenu::aboutToShow, this, &T::NamePopupPopup);
    connect(NewName1, &QAction::triggered, this, &T::NewName1Click);
    connect(OddName1, &QAction::triggered, this, &T::OddName1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &T::SpeedButton1Click);
    connect(TabNote, &QTabWidget::currentChanged, this, &T::TabNoteChange);
    connect(TabNote, &QWidget::customContextMenuRequested, this, &T::showGlobalPopup);
    connect(Name, &QWidget::customContextMenuRequested, this, &T::showNamePopup);
    connect(qApp, &QApplication::focusChanged, this, &T::focusChanged);
    connect(Timer1, &QTimer::timeout, this, &T::Timer1Timer);
    connect(GlobalPopup, &QMenu::aboutToShow, this, &T::GlobalPopupPopup);
    connect(Save1, &QAction::triggered, this, &T::Save1Click);
    connect(SortCharacter1, &QAction::triggered, this, &T::SortCharacter1Click);
    connect(Copy1, &QAction::triggered, this, &T::Copy1Click);
    connect(Paste1, &QAction::triggered, this, &T::Paste1Click);
    connect(BlankRecord1, &QAction::triggered, this, &T::BlankRecord1Click);
    connect(GotoEnd1, &QAction::triggered, this, &T::GotoEnd1Click);
    connect(JumptoCharacter1, &QAction::triggered, this, &T::JumptoCharacter1Click);
    connect(Search1, &QAction::triggered, this, &T::Search1Click);
    connect(EditTraitList1, &QAction::triggered, this, &T::EditTraitList1Click);
    connect(RandomCard1, &QAction::triggered, this, &T::RandomCard1Click);
    connect(Wordmaker1, &QAction::triggered, this, &T::Wordmaker1Click);
    connect(Help1, &QAction::triggered, this, &T::Help1Click);
    connect(Setup1, &QAction::triggered, this, &T::Setup1Click);
    connect(Fonts1, &QAction::triggered, this, &T::Fonts1Click);
}

void NotebookWindow::showGlobalPopup() {
    GlobalPopup->popup(QCursor::pos());
}

void NotebookWindow::showNamePopup(const QPoint& at) {
    NamePopup->popup(Name->mapToGlobal(at));
}

} // namespace pelvan
