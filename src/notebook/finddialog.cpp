/*
 * Builds and runs the Find dialog: a search text box, three radio buttons choosing the field, and
 * Search and Cancel buttons in a fixed-size grid. ask enables or clears Group, seeds field_ with
 * the previous field and runs the dialog modally. It then returns the text and whatever field_
 * holds. search and cancel share field_ with ask: search sets it from the checked button and
 * accepts, cancel clears it and rejects. An event filter on the text box makes the release of an
 * Enter pressed there search. Escape is routed to Cancel through keyPressEvent.
 */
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

namespace pelvan {

namespace {

// Lower bounds of the fixed size; the layout's size hint raises either one when it needs more.
constexpr int kClientWidth = 339;
constexpr int kClientHeight = 124;

QRadioButton* option(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setObjectName(QString::fromLatin1(name));
    // The minimum width keeps Search and Cancel at least 80 pixels wide, however short their
    // captions.
    pushButton->setMinimumWidth(80);
    return pushButton;
}

} // namespace

FindDialog::FindDialog(const Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services) {
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("Find..."));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    findLabel_ = new QLabel(QStringLiteral("&Find"), this);
    findLabel_->setObjectName(QStringLiteral("findLabel"));
    searchTextEdit_ = new QLineEdit(this);
    searchTextEdit_->setObjectName(QStringLiteral("searchTextEdit"));
    searchTextEdit_->setPlaceholderText(placeholderText());
    // Screen readers would read the grey placeholder as what the box is for.
    searchTextEdit_->setAccessibleDescription(
        QStringLiteral("The text to look for in the records of the page in front"));
    captionControl(findLabel_, searchTextEdit_);
    // All three share this dialog as parent, so auto-exclusivity makes them one group of choices.
    nameTitleButton_ = option(this, "nameTitleButton", QStringLiteral("&Name/Title"));
    groupButton_ = option(this, "groupButton", QStringLiteral("&Group"));
    restOfTextButton_ = option(this, "restOfTextButton", QStringLiteral("&Rest of Text"));
    searchButton_ = button(this, "searchButton", QStringLiteral("&Search..."));
    searchButton_->setDefault(true);
    cancelButton_ = button(this, "cancelButton", QStringLiteral("Cancel"));

    grid->addWidget(findLabel_, 0, 0);
    // The text box spans columns 1 and 2, and column 2 is the one that stretches, so spare width
    // goes to the box.
    grid->addWidget(searchTextEdit_, 0, 1, 1, 2);
    grid->addWidget(searchButton_, 0, 3);
    grid->addWidget(nameTitleButton_, 1, 1);
    grid->addWidget(groupButton_, 2, 1);
    grid->addWidget(restOfTextButton_, 3, 1);
    grid->addWidget(cancelButton_, 1, 3);
    grid->setColumnStretch(2, 1);
    // The empty row 4 takes the spare height, holding the rows above together at the top.
    grid->setRowStretch(4, 1);

    setTabOrder(searchTextEdit_, searchButton_);
    setTabOrder(searchButton_, cancelButton_);
    setTabOrder(cancelButton_, nameTitleButton_);
    setTabOrder(nameTitleButton_, groupButton_);
    setTabOrder(groupButton_, restOfTextButton_);

    popupMenu_ = popupMenu(this);
    helpAction_ = helpCommand(this);
    popupMenu_->addAction(helpAction_);

    connect(searchButton_, &QPushButton::clicked, this, &FindDialog::search);
    connect(cancelButton_, &QPushButton::clicked, this, &FindDialog::cancel);
    connect(helpAction_, &QAction::triggered, this, &FindDialog::showHelp);
    searchTextEdit_->installEventFilter(this);

    // Activating the layout first makes sizeHint reflect the laid-out widgets before the size is
    // fixed.
    layout()->activate();
    const QSize wanted = sizeHint();
    setFixedSize(std::max(kClientWidth, wanted.width()), std::max(kClientHeight, wanted.height()));
    // Name/Title is the choice on first use; later uses keep whatever was chosen last.
    nameTitleButton_->setChecked(true);
    keepFieldsOnOneLine(this);
}

SearchRequest FindDialog::ask(bool groupOffered, std::optional<SearchField> previous) {
    groupButton_->setEnabled(groupOffered);
    if (!groupOffered)
        uncheckGroup();
    // Seeding field_ means a close by the close box, which runs neither search nor cancel, returns
    // `previous`.
    field_ = previous;
    // For example, a writer who types over "Lind" and then cancels gets "Lind" back in the box
    // next time.
    const QString before = searchTextEdit_->text();
    exec();
    const SearchRequest answer{searchTextEdit_->text(), field_};
    if (!field_)
        searchTextEdit_->setText(before);
    return answer;
}

void FindDialog::search() {
    // When no button is checked, as after uncheckGroup cleared Group, field_ keeps the value ask
    // seeded.
    if (nameTitleButton_->isChecked())
        field_ = SearchField::NameTitle;
    else if (groupButton_->isChecked())
        field_ = SearchField::Group;
    else if (restOfTextButton_->isChecked())
        field_ = SearchField::RestOfText;
    accept();
}

void FindDialog::cancel() {
    // Clearing before reject is what makes ask report the search as cancelled and restore the
    // text.
    field_.reset();
    reject();
}

void FindDialog::showHelp() {
    services_.help.showTopic(34);
}

void FindDialog::uncheckGroup() {
    // When Group is not checked there is nothing to clear, and the checked button stays as it is.
    if (!groupButton_->isChecked())
        return;
    // An exclusive radio button cannot be unchecked on its own.
    groupButton_->setAutoExclusive(false);
    groupButton_->setChecked(false);
    groupButton_->setAutoExclusive(true);
}

bool FindDialog::eventFilter(QObject* watched, QEvent* event) {
    // Key events are watched only while the dialog shows, and only those for the text box.
    if (watched == searchTextEdit_ && isVisible() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (event->type() == QEvent::KeyPress) {
                enterDown_ = true;
            } else if (enterDown_) {
                enterDown_ = false;
                search();
            }
        }
    }
    // The event is passed on rather than swallowed, so the text box still gets every key.
    return QDialog::eventFilter(watched, event);
}

void FindDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    enterDown_ = false;
    // The writer types the text to find at once.
    searchTextEdit_->setFocus();
    searchTextEdit_->selectAll();
}

void FindDialog::keyPressEvent(QKeyEvent* event) {
    // When escapeClicks does not take the key, QDialog's own key handling runs.
    if (!escapeClicks(event, cancelButton_))
        QDialog::keyPressEvent(event);
}

} // namespace pelvan
