#include "notebook/finddialog.h"

#include "platform/desktop.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelvan {

namespace {

constexpr int kClientWidth = 339;
constexpr int kClientHeight = 124;

QRadioButton* option(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(80);
    return b;
}

} // namespace

FindDialog::FindDialog(const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
    setObjectName(QStringLiteral("FindForm"));
    setWindowTitle(QStringLiteral("Find..."));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    Label1 = new QLabel(QStringLiteral("&Find"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SearchText = new QLineEdit(QStringLiteral("SearchText"), this);
    SearchText->setObjectName(QStringLiteral("SearchText"));
    captionControl(Label1, SearchText);
    NameTitle = option(this, "NameTitle", QStringLiteral("&Name/Title"));
    Group = option(this, "Group", QStringLiteral("&Group"));
    Memobody = option(this, "Memobody", QStringLiteral("&Rest of Text"));
    Find = button(this, "Find", QStringLiteral("&Search..."));
    Find->setDefault(true);
    Cancel = button(this, "Cancel", QStringLiteral("Cancel"));

    grid->addWidget(Label1, 0, 0);
    grid->addWidget(SearchText, 0, 1, 1, 2);
    grid->addWidget(Find, 0, 3);
    grid->addWidget(NameTitle, 1, 1);
    grid->addWidget(Group, 2, 1);
    grid->addWidget(Memobody, 3, 1);
    grid->addWidget(Cancel, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);

    setTabOrder(SearchText, Find);
    setTabOrder(Find, Cancel);
    setTabOrder(Cancel, NameTitle);
    setTabOrder(NameTitle, Group);
    setTabOrder(Group, Memobody);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Help1 = PopupMenu1->addAction(QStringLiteral("Help"));
    helpOnF1(this, Help1);
    Help1->setObjectName(QStringLiteral("Help1"));
    setContextMenuPolicy(Qt::CustomContextMenu);

    connect(Find, &QPushButton::clicked, this, &FindDialog::FindClick);
    connect(Cancel, &QPushButton::clicked, this, &FindDialog::CancelClick);
    connect(Help1, &QAction::triggered, this, &FindDialog::Help1Click);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    SearchText->installEventFilter(this);

    layout()->activate();
    const QSize wanted = sizeHint();
    setFixedSize(std::max(kClientWidth, wanted.width()), std::max(kClientHeight, wanted.height()));
    FormCreate();
}

void FindDialog::FormCreate() {
    NameTitle->setChecked(true);
}

int FindDialog::ask(int searchField) {
    searchField_ = searchField;
    exec();
    return searchField_;
}

void FindDialog::setSearchField(int value) {
    searchField_ = value;
}

void FindDialog::FindClick() {
    if (NameTitle->isChecked())
        setSearchField(0);
    else if (Group->isChecked())
        setSearchField(1);
    else if (Memobody->isChecked())
        setSearchField(2);
    accept();
}

void FindDialog::CancelClick() {
    setSearchField(3);
    reject();
}

void FindDialog::SearchTextKeyUp(int key) {
    if (key == 13)
        FindClick();
}

void FindDialog::Help1Click() {
    services_.help.showTopic(34);
}

void FindDialog::UncheckGroup() {
    if (!Group->isChecked())
        return;
    // An exclusive radio button cannot be unchecked on its own.
    Group->setAutoExclusive(false);
    Group->setChecked(false);
    Group->setAutoExclusive(true);
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == SearchText && isVisible() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (event->type() == QEvent::KeyPress) {
                enterDown_ = true;
            } else if (enterDown_) {
                enterDown_ = false;
                SearchTextKeyUp(13);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FindDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    enterDown_ = false;
    if (!shownBefore_) {
        shownBefore_ = true;
        Find->setFocus();
    }
}

void FindDialog::keyPressEvent(QKeyEvent* event) {
    if (!escapeClicks(event, Cancel))
        QDialog::keyPressEvent(event);
}

} // namespace pelvan
