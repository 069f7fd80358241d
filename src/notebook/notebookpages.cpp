// The notebook window's controls: the six pages, their fields and commands,
// and the popup menus.
#include "notebook/notebookwindow.h"

#include "common/fontmapping.h"
#include "common/settings.h"
#include "notebook/recordmemo.h"
#include "notebook/textrecordpage.h"
#include "platform/commandguard.h"
#include "platform/desktop.h"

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
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvan {

namespace {

// Width and height in pixels of every button made by actionButton; buildMenus later lifts only the
// maximum width of the Save button, so its height stays at this size.
constexpr int kButtonSize = 25;

// An icon-only button for `action`, named for assistive tools by its text.
QToolButton* actionButton(QWidget* parent, const QString& name, QAction* action) {
    // setDefaultAction makes the button take the action's icon, tooltip and enabled state, so
    // enabling or disabling the action, as enable() does for the move commands, also changes the
    // button. The accessible name is copied from the action's text once, here, and does not follow
    // later changes to that text.
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setDefaultAction(action);
    button->setAccessibleName(action->text());
    button->setFixedSize(kButtonSize, kButtonSize);
    // The fixed size fixes the width as well as the height; a caller that wants a wider button,
    // like the Save button, must raise the maximum width afterwards.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

// The action is owned by `parent` and deleted with it; its object name lets findChild reach it by
// name.
QAction* command(QObject* parent, const char* name, const QString& text,
                 const QIcon& icon = QIcon()) {
    auto* action = new QAction(icon, text, parent);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QLineEdit* field(QWidget* parent, const char* name, const QString& text) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// An editable box whose typed text is never added to the list (NoInsert), so the items are only
// suggestions.
QComboBox* choice(QWidget* parent, const char* name, const QStringList& items,
                  const QString& text) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Set after addItems, because adding items to an empty box selects the first one and shows its
    // text; for the race box, an empty `text` replaces the "african american" that addItems would
    // otherwise show.
    box->setEditText(text);
    return box;
}

// The action is created by and belongs to `menu`, and it appears in the menu in the order of the
// calls.
QAction* item(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// One quarter of the Stimulate page: a check box above its memo.
void stimulateCell(QWidget* page, QGridLayout* grid, const char* boxName, const QString& caption,
                   const char* memoName, int gridRow, int gridColumn, QCheckBox*& box,
                   QPlainTextEdit*& text) {
    // Each box starts checked and each memo starts holding a single space.
    box = new QCheckBox(caption, page);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setChecked(true);
    text = recordMemo(page, QString::fromLatin1(memoName));
    text->setPlainText(QStringLiteral(" "));
    text->setAccessibleName(spokenCaption(caption));
    // Each cell takes two grid rows, the box above the memo: gridRow 0 fills rows 0 and 1, and
    // gridRow 1 fills rows 2 and 3, all in column gridColumn.
    grid->addWidget(box, gridRow * 2, gridColumn);
    grid->addWidget(text, gridRow * 2 + 1, gridColumn);
}

} // namespace

// Must run before buildMenus and connectCommands, which use pageTabs_, the page controls and the
// timers made here. The tabs end up in this order: Characters, Objects, Plots, Scenes, Lessons,
// Stimulate.
void NotebookWindow::buildPages() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    pageTabs_ = new QTabWidget(this);
    pageTabs_->setObjectName(QStringLiteral("pageTabs"));
    column->addWidget(pageTabs_);

    // Built by its own method because the Characters page has fields rather than one memo; it
    // becomes tab 0.
    pageTabs_->addTab(buildCharactersPage(), QStringLiteral("Characters"));
    // Each text kind with the pixel value handed to its TextRecordPage; Scenes alone gets 37.
    const std::array<std::pair<RecordKind, int>, 4> textKinds{{{RecordKind::Objects, 35},
                                                               {RecordKind::Plots, 35},
                                                               {RecordKind::Scenes, 37},
                                                               {RecordKind::Lessons, 35}}};
    for (const auto& [kind, headingPixels] : textKinds) {
        // Made without a parent; addTab reparents the page to the tab widget, which then owns it.
        // Only the four text kinds get a slot in textPages_, since navigation and memoOf send
        // Characters to its own controls.
        auto* page = new TextRecordPage(kind, headingPixels);
        textPages_[kindIndex(kind)] = page;
        pageTabs_->addTab(page, QString::fromLatin1(kindInfo(kind).caption));
    }
    pageTabs_->addTab(buildStimulatePage(), QStringLiteral("Stimulate"));

    // A zero-interval single-shot timer fires once on the next pass of the event loop, however
    // often it is started before then; connectCommands ties its timeout to showSavedInTitle and
    // then followChangesForRecovery.
    titleTimer_ = new QTimer(this);
    titleTimer_->setSingleShot(true);
    titleTimer_->setInterval(0);

    // Typing is copied within two seconds of a change, and at most once a
    // second however fast the writer types.
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setObjectName(QStringLiteral("recoveryTimer"));
    // Its timeout runs writeRecoveryCopiesReporting; being single-shot, it writes once for each
    // start.
    recoveryTimer_->setSingleShot(true);
    recoveryTimer_->setInterval(1000);

    // Unlike the other two timers this one repeats, firing each second while it runs; every
    // timeout calls runPendingSearch through guarded.
    searchTimer_ = new QTimer(this);
    searchTimer_->setObjectName(QStringLiteral("searchTimer"));
    searchTimer_->setInterval(1000);

    // One dialog is kept for the window's lifetime and reused by chooseFont, which sets
    // chosenFont_ on it before each showing; chosenFont_ starts as an 11-pixel font until the user
    // picks one.
    fontDialog_ = new QFontDialog(this);
    fontDialog_->setObjectName(QStringLiteral("fontDialog"));
    chosenFont_ = pixelFont(QStringLiteral("MS Sans Serif"), 11);
    fontDialog_->setCurrentFont(chosenFont_);
}

// Made without a parent; buildPages hands it to addTab. From top to bottom: the move row with the
// two page buttons pushed right by a stretch, the unreadable line, then the field grid beside the
// notes memo.
QWidget* NotebookWindow::buildCharactersPage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("charactersPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);

    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    characterNavigation_ = new RecordNavigation(page);
    row->addWidget(characterNavigation_);
    row->addStretch();
    // Both actions belong to the page; connectCommands connects them to loadDocument and
    // randomCharacter, and addRecord disables the load action when a character is added.
    loadDocumentAction_ = command(page, "loadDocumentAction", QStringLiteral("Load Word File"),
                                  style()->standardIcon(QStyle::SP_DialogOpenButton));
    randomCharacterAction_ =
        command(page, "randomCharacterAction", QStringLiteral("Random Character"),
                style()->standardIcon(QStyle::SP_BrowserReload));
    QToolButton* loadDocumentButton =
        actionButton(page, QStringLiteral("loadDocumentButton"), loadDocumentAction_);
    QToolButton* randomCharacterButton =
        actionButton(page, QStringLiteral("randomCharacterButton"), randomCharacterAction_);
    row->addWidget(loadDocumentButton);
    row->addWidget(randomCharacterButton);
    column->addLayout(row);
    // Shown with the reason by showUnreadable and hidden again by showCharacterReadable.
    characterUnreadableLine_ = unreadableLine(page);
    column->addWidget(characterUnreadableLine_);

    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(3);
    fields->setHorizontalSpacing(6);
    // These start texts stand until a record is shown; clearCharacter later puts "-" back into
    // every field except the group.
    nameEdit_ = field(page, "nameEdit", QStringLiteral("Name"));
    groupEdit_ = field(page, "groupEdit", QStringLiteral("group"));
    heightEdit_ = field(page, "heightEdit", QStringLiteral("-"));
    weightEdit_ = field(page, "weightEdit", QStringLiteral("-"));
    hairColorEdit_ = field(page, "hairColorEdit", QStringLiteral("-"));
    eyeColorEdit_ = field(page, "eyeColorEdit", QStringLiteral("-"));
    faceEdit_ = field(page, "faceEdit", QStringLiteral("-"));
    raceBox_ = choice(page, "raceBox",
                      {QStringLiteral("african american"), QStringLiteral("white"),
                       QStringLiteral("oriental"), QStringLiteral("native american")},
                      QString());
    sexBox_ = choice(page, "sexBox",
                     {QStringLiteral("Male"), QStringLiteral("Female"), QStringLiteral("Other")},
                     QStringLiteral("Male"));
    // The `&` in each caption marks its keyboard mnemonic, and the array order is the order of the
    // rows in the grid.
    const std::array<std::pair<const char*, QWidget*>, 9> rows{{{"&Name", nameEdit_},
                                                                {"&Group ID", groupEdit_},
                                                                {"H&eight", heightEdit_},
                                                                {"&Weight", weightEdit_},
                                                                {"Ha&ir Color", hairColorEdit_},
                                                                {"E&ye Color", eyeColorEdit_},
                                                                {"&Face", faceEdit_},
                                                                {"&Race", raceBox_},
                                                                {"Se&x", sexBox_}}};
    int line = 0;
    for (const auto& [caption, control] : rows) {
        auto* label = new QLabel(QString::fromLatin1(caption), page);
        captionControl(label, control);
        // Every field and both boxes are 150 pixels wide, so the column keeps the same width
        // whatever the texts are.
        control->setFixedWidth(150);
        fields->addWidget(label, line, 0);
        fields->addWidget(control, line, 1);
        ++line;
        if (control == nameEdit_) {
            // Hidden at first; connectCommands hides it again whenever the name text changes, so a
            // message shown here only lasts until the name is edited.
            castClashLine_ = new QLabel(page);
            castClashLine_->setObjectName(QStringLiteral("castClashLine"));
            castClashLine_->setWordWrap(true);
            castClashLine_->setMaximumWidth(230);
            castClashLine_->hide();
            fields->addWidget(castClashLine_, line++, 0, 1, 2);
        }
    }
    // The empty row below the last field takes all spare height, which keeps the fields together
    // at the top.
    fields->setRowStretch(line, 1);
    body->addLayout(fields);

    // notesFont_ records the font setting now applied to the memo; chooseFont keeps the two in
    // step when it changes the font. The body stretch of 1 gives the memo all spare width.
    notesMemo_ = recordMemo(page, QStringLiteral("notesMemo"));
    notesMemo_->setAccessibleName(QStringLiteral("Notes"));
    applyFontSetting(notesMemo_, defaultMemoFont());
    notesFont_ = defaultMemoFont();
    body->addWidget(notesMemo_, 1);
    column->addLayout(body, 1);

    // The menu belongs to the name box. With a custom policy the box emits
    // customContextMenuRequested, which connectCommands opens as this menu at the mapped point;
    // buildMenus leaves the box's policy alone because it is no longer the default.
    nameMenu_ = new QMenu(nameEdit_);
    nameMenu_->setObjectName(QStringLiteral("nameMenu"));
    nameMenu_->setAccessibleName(QStringLiteral("Name menu"));
    newNameAction_ = item(nameMenu_, "newNameAction", QStringLiteral("New Name"));
    oddNameAction_ = item(nameMenu_, "oddNameAction", QStringLiteral("Odd Name"));
    nameEdit_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The page's own commands name themselves first, the moves when there is
    // room for them too.
    new ButtonTexts(page,
                    {{loadDocumentButton, randomCharacterButton}, characterNavigation_->buttons()});
    return page;
}

// A tall, 32-pixel-wide deal button on the left, then a two-by-two grid of check boxes and memos
// that takes the remaining width.
QWidget* NotebookWindow::buildStimulatePage() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("stimulatePage"));
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(6, 6, 6, 6);
    dealAction_ = command(page, "dealAction", QStringLiteral("Deal a new combination"),
                          style()->standardIcon(QStyle::SP_BrowserReload));
    auto* dealButton = new QToolButton(page);
    dealButton->setObjectName(QStringLiteral("dealButton"));
    dealButton->setDefaultAction(dealAction_);
    // The action has no tooltip of its own, so toolTip() gives its text and that text becomes the
    // accessible name.
    dealButton->setAccessibleName(dealAction_->toolTip());
    dealButton->setFixedWidth(32);
    dealButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    row->addWidget(dealButton);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    // Character at top left, Scene at top right, Object at bottom left, Plots at bottom right.
    stimulateCell(page, grid, "dealCharacterBox", QStringLiteral("&Character"),
                  "dealtCharacterMemo", 0, 0, dealCharacterBox_, dealtCharacterMemo_);
    stimulateCell(page, grid, "dealSceneBox", QStringLiteral("&Scene"), "dealtSceneMemo", 0, 1,
                  dealSceneBox_, dealtSceneMemo_);
    stimulateCell(page, grid, "dealObjectBox", QStringLiteral("&Object"), "dealtObjectMemo", 1, 0,
                  dealObjectBox_, dealtObjectMemo_);
    stimulateCell(page, grid, "dealPlotBox", QStringLiteral("&Plots"), "dealtPlotMemo", 1, 1,
                  dealPlotBox_, dealtPlotMemo_);
    row->addLayout(grid, 1);
    return page;
}

// Must run after buildPages, because it puts the Save button in pageTabs_'s corner and the loop at
// the end only reaches controls that already exist.
void NotebookWindow::buildMenus() {
    notebookMenu_ = new QMenu(this);
    notebookMenu_->setObjectName(QStringLiteral("notebookMenu"));
    notebookMenu_->setAccessibleName(QStringLiteral("Notebook menu"));
    saveAction_ = item(notebookMenu_, "saveAction", QStringLiteral("Save"));
    // Ctrl+S anywhere in the window; the button beside the page tabs.
    saveAction_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    saveAction_->setShortcut(QKeySequence::Save);
    saveAction_->setToolTip(hintWithKey(QStringLiteral("Save"), saveAction_->shortcut()));
    // Added to the window as well as to the menu, so its shortcut works while the menu is closed.
    addAction(saveAction_);
    QToolButton* saveButton = actionButton(this, QStringLiteral("saveButton"), saveAction_);
    saveButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Lifts the width limit that actionButton set, so the button grows to fit its caption beside
    // the icon; the height stays fixed.
    saveButton->setMaximumWidth(QWIDGETSIZE_MAX);
    pageTabs_->setCornerWidget(saveButton, Qt::TopRightCorner);
    notebookMenu_->addSeparator();
    copyAction_ = item(notebookMenu_, "copyAction", QStringLiteral("Copy"));
    pasteAction_ = item(notebookMenu_, "pasteAction", QStringLiteral("Paste"));
    blankRecordAction_ = item(notebookMenu_, "blankRecordAction", QStringLiteral("Blank Record"));
    notebookMenu_->addSeparator();
    howManyAction_ = item(notebookMenu_, "howManyAction", QStringLiteral("How Many?"));
    jumpToCharacterAction_ =
        item(notebookMenu_, "jumpToCharacterAction", QStringLiteral("Jump to Character"));
    searchAction_ = item(notebookMenu_, "searchAction", QStringLiteral("Search"));
    checkCastAction_ = item(notebookMenu_, "checkCastAction", QStringLiteral("Check Cast"));
    notebookMenu_->addSeparator();
    editTraitListAction_ =
        item(notebookMenu_, "editTraitListAction", QStringLiteral("Edit Trait List"));
    randomCardAction_ = item(notebookMenu_, "randomCardAction", QStringLiteral("Random Card"));
    sortCharactersAction_ =
        item(notebookMenu_, "sortCharactersAction", QStringLiteral("Sort Character"));
    wordmakerAction_ = item(notebookMenu_, "wordmakerAction", QStringLiteral("Wordmaker"));
    notebookMenu_->addSeparator();
    exportAction_ = item(notebookMenu_, "exportAction", QStringLiteral("Export Notebook..."));
    printAction_ = item(notebookMenu_, "printAction", QStringLiteral("Print..."));
    notebookMenu_->addSeparator();
    helpAction_ = item(notebookMenu_, "helpAction", QStringLiteral("Help"));
    helpOnF1(this, helpAction_);
    setupAction_ = item(notebookMenu_, "setupAction", QStringLiteral("Setup"));
    fontsAction_ = item(notebookMenu_, "fontsAction", QStringLiteral("Fonts"));

    // F3 anywhere in the window; held down, it searches once.
    searchAgainAction_ = command(this, "searchAgainAction", QStringLiteral("Search Again"));
    searchAgainAction_->setShortcut(QKeySequence(Qt::Key_F3));
    searchAgainAction_->setAutoRepeat(false);
    addAction(searchAgainAction_);

    // Every control of the pages defers its context menu to the tabbed
    // notebook, whose menu is notebookMenu; the name box has its own.
    pageTabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Line edits and plain text edits have the default policy and so lose their own menus here;
    // the Copy and Paste entries of notebookMenu act on the active memo instead.
    for (QWidget* child : pageTabs_->findChildren<QWidget*>()) {
        if (child != nameEdit_ && child->contextMenuPolicy() == Qt::DefaultContextMenu)
            child->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

// The lambda captures the member pointer by value, and guarded wraps the call with the window's
// message service before it becomes the slot.
void NotebookWindow::connectCommand(QAction* action, void (NotebookWindow::*command)()) {
    connect(action, &QAction::triggered, this,
            guarded(services_.messages, [this, command] { (this->*command)(); }));
}

void NotebookWindow::connectRecordCommand(QAction* action,
                                          void (NotebookWindow::*command)(RecordKind),
                                          RecordKind kind) {
    // `kind` is captured by value, so each connection calls the handler with the kind it was made
    // for.
    connect(action, &QAction::triggered, this,
            guarded(services_.messages, [this, command, kind] { (this->*command)(kind); }));
}

void NotebookWindow::connectCommands() {
    using Window = NotebookWindow;
    // The six moves every navigation row offers, each paired with the handler that receives the
    // row's kind.
    const std::array<std::pair<Command, void (Window::*)(RecordKind)>, 6> moves{{
        {Command::First, &Window::firstRecord},
        {Command::Previous, &Window::previousRecord},
        {Command::Next, &Window::nextRecord},
        {Command::Last, &Window::lastRecord},
        {Command::Add, &Window::addRecord},
        {Command::Jump, &Window::jumpToRecord},
    }};
    // Connects every move of every kind in kRecordKinds, which means the action for each Command
    // must exist on every navigation row.
    for (RecordKind kind : kRecordKinds) {
        for (const auto& [move, handler] : moves)
            connectRecordCommand(navigation(kind).action(move), handler, kind);
    }
    // For Characters, memoOf returns notesMemo_, so the loop below also connects it to
    // markUnsaved: a change to the notes calls notesChanged and then markUnsaved.
    connect(notesMemo_, &QPlainTextEdit::textChanged, this, &Window::notesChanged);
    for (RecordKind kind : kRecordKinds)
        connect(&memoOf(kind), &QPlainTextEdit::textChanged, this, &Window::markUnsaved);
    // textChanged fires for setText as well as for typing, so showing a record from code also
    // reaches markUnsaved.
    for (QLineEdit* edit : characterFields())
        connect(edit, &QLineEdit::textChanged, this, &Window::markUnsaved);
    for (QComboBox* box : {raceBox_, sexBox_})
        connect(box, &QComboBox::currentTextChanged, this, &Window::markUnsaved);
    // Two slots on one timeout run in the order of connection, so the title is updated before
    // changes are followed for recovery.
    connect(titleTimer_, &QTimer::timeout, this, &Window::showSavedInTitle);
    connect(titleTimer_, &QTimer::timeout, this, &Window::followChangesForRecovery);
    connect(recoveryTimer_, &QTimer::timeout, this, &Window::writeRecoveryCopiesReporting);
    connectCommand(loadDocumentAction_, &Window::loadDocument);
    connectCommand(randomCharacterAction_, &Window::randomCharacter);
    connectCommand(newNameAction_, &Window::newName);
    // These signals are emitted directly, without guarded; what answers them is outside this
    // window.
    connect(oddNameAction_, &QAction::triggered, this, &Window::oddNameRequested);
    connect(nameEdit_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { nameMenu_->popup(nameEdit_->mapToGlobal(at)); });
    connectCommand(dealAction_, &Window::deal);
    connect(pageTabs_, &QTabWidget::currentChanged, this, &Window::pageChanged);
    // Opens at the cursor and ignores the position the signal passes, so every page control sends
    // its request here through the policy set in buildMenus.
    connect(pageTabs_, &QWidget::customContextMenuRequested, this,
            [this] { notebookMenu_->popup(QCursor::pos()); });
    // The entries are enabled again each time just before the menu opens, so they follow the page
    // that is active at that moment.
    connect(notebookMenu_, &QMenu::aboutToShow, this,
            guarded(services_.messages, [this] { updateMenu(); }));
    connectCommand(saveAction_, &Window::saveAll);
    connectCommand(copyAction_, &Window::copy);
    connectCommand(pasteAction_, &Window::paste);
    connectCommand(blankRecordAction_, &Window::blankRecord);
    connectCommand(howManyAction_, &Window::howMany);
    connectCommand(jumpToCharacterAction_, &Window::jumpToCharacter);
    connectCommand(searchAction_, &Window::search);
    connectCommand(searchAgainAction_, &Window::searchAgain);
    connectCommand(editTraitListAction_, &Window::editTraitList);
    connectCommand(randomCardAction_, &Window::randomCard);
    connect(sortCharactersAction_, &QAction::triggered, this, &Window::characterTreeRequested);
    connect(wordmakerAction_, &QAction::triggered, this, &Window::wordmakerRequested);
    connectCommand(helpAction_, &Window::showHelp);
    connect(setupAction_, &QAction::triggered, this, &Window::setupRequested);
    connectCommand(fontsAction_, &Window::chooseFont);
    connectCommand(checkCastAction_, &Window::checkCast);
    connectCommand(exportAction_, &Window::exportWholeNotebook);
    connectCommand(printAction_, &Window::printShownRecord);
    // textEdited fires only for the user's typing, never for setText, whereas editingFinished
    // fires on Return or when the box loses focus.
    connect(nameEdit_, &QLineEdit::textEdited, this, &Window::nameTyped);
    connect(nameEdit_, &QLineEdit::editingFinished, this, &Window::nameLeft);
    connect(nameEdit_, &QLineEdit::textChanged, castClashLine_, &QLabel::hide);
    connect(searchTimer_, &QTimer::timeout, this,
            guarded(services_.messages, [this] { runPendingSearch(); }));
    // Application-wide signals: they fire for focus moves anywhere in the program, not only in
    // this window.
    connect(qApp, &QApplication::focusChanged, this, &Window::focusChanged);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &Window::focusWindowChanged);
}

} // namespace pelvan
