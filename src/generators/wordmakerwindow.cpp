/*
 * Runs the Wordmaker window, a list of letters whose top-to-bottom order the user rearranges with
 * two arrow commands, saves to and opens from alphabet files, and hands to the window's
 * LetterModel to draw words. The constructor makes the actions before the controls, because each
 * button binds to its action when built, and connects signals only once every widget exists. New
 * Word gives the model the list's order before drawing, while oddName draws from the list or from
 * a named file. Open and Save run inside a guard that handles errors escaping them.
 */
#include "generators/wordmakerwindow.h"

#include "generators/alphabetfile.h"
#include "generators/cardmaker.h"
#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/desktop.h"
#include "platform/messages.h"

#include <QAction>
#include <QFileDialog>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelvan {

namespace {

// A square arrow button driven by `move`: setDefaultAction makes a click trigger the action and
// the button follow its enabled state, the arrow replaces the action's text on the face, and the
// accessible name keeps that text.
QToolButton* arrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow, QAction* move) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(move);
    button->setArrowType(arrow);
    button->setAccessibleName(move->text());
    button->setFixedSize(30, 30);
    return button;
}

// A non-native dialog on the alphabet filter; opening accepts only an existing file, saving any
// name.
QFileDialog* alphabetDialog(QWidget* parent, const char* name, const QString& filter,
                            QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setNameFilter(filter);
    if (mode == QFileDialog::AcceptSave) {
        // The chosen file is replaced without asking, under the name as typed.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

// The file the user chose in `dialog`, or nothing when it was cancelled.
std::optional<std::string> chosenFile(QFileDialog& dialog) {
    // A cancelled dialog, or one accepted with no file, gives nothing; otherwise the first
    // selected path, as bytesOfText turns it into bytes.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return bytesOfText(dialog.selectedFiles().front());
}

} // namespace

WordmakerWindow::WordmakerWindow(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("WordmakerWindow"));
    setWindowTitle(QStringLiteral("Wordmaker"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    buildCommands();
    buildControls();
    // Needs the layout that buildControls set on the window; the window then takes the layout's
    // size hint and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connectSignals();
    keepFieldsOnOneLine(this);
}

void WordmakerWindow::buildCommands() {
    // The arrows wait for a letter to be chosen.
    moveUpAction_ =
        commandAction(this, "moveUpAction", QStringLiteral("Move the letter up"), false);
    moveDownAction_ =
        commandAction(this, "moveDownAction", QStringLiteral("Move the letter down"), false);
    newWordAction_ = commandAction(this, "newWordAction", QStringLiteral("New Word"));
    openAction_ = commandAction(this, "openAction", QStringLiteral("Open"));
    saveAction_ = commandAction(this, "saveAction", QStringLiteral("Save"));
    copyAction_ = commandAction(this, "copyAction", QStringLiteral("Copy"));
    helpAction_ = helpCommand(this);
}

void WordmakerWindow::buildControls() {
    auto* row = new QHBoxLayout(this);

    letterList_ = new QListWidget(this);
    letterList_->setObjectName(QStringLiteral("letterList"));
    // Sorting stays off because the row order is itself the letter order; single selection gives
    // the arrows one letter to move.
    letterList_->setSortingEnabled(false);
    letterList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Filled before the height is set, so sizeHintForRow(0) measures a real row: rows of 16 pixels
    // and a 1-pixel frame ask for 16 × 26 + 2 + 2 = 420 pixels.
    showLetterOrder(initialLetterOrder());
    letterList_->setFixedWidth(56);
    letterList_->setAccessibleName(QStringLiteral("Letter order"));
    // The whole order in view, so the user sees every letter's rank at once.
    letterList_->setMinimumHeight(letterList_->sizeHintForRow(0) * 26 +
                                  2 * letterList_->frameWidth() + 2);
    row->addWidget(letterList_);

    auto* arrows = new QVBoxLayout;
    moveUpButton_ = arrowButton(this, "moveUpButton", Qt::UpArrow, moveUpAction_);
    moveDownButton_ = arrowButton(this, "moveDownButton", Qt::DownArrow, moveDownAction_);
    arrows->addWidget(moveUpButton_);
    arrows->addWidget(moveDownButton_);
    arrows->addStretch();
    row->addLayout(arrows);
    row->addSpacing(8);

    auto* column = new QVBoxLayout;
    auto* syllables = new QHBoxLayout;
    syllableLabel_ = new QLabel(QStringLiteral("S&yllable"), this);
    syllableLabel_->setObjectName(QStringLiteral("syllableLabel"));
    syllableSpin_ = new QSpinBox(this);
    syllableSpin_->setObjectName(QStringLiteral("syllableSpin"));
    // Kept within 1 to 10, so the value always fits the std::uint8_t that makeNewWord casts it to.
    syllableSpin_->setRange(1, 10);
    syllableSpin_->setValue(1);
    captionControl(syllableLabel_, syllableSpin_);
    syllables->addWidget(syllableLabel_);
    syllables->addWidget(syllableSpin_);
    syllables->addStretch();
    column->addLayout(syllables);

    newWordButton_ =
        commandButton(this, "newWordButton", QStringLiteral("&New Word"), newWordAction_);
    // Return in the window draws a new word; commandButton turned auto-default off for every
    // button, so this is the only default.
    newWordButton_->setDefault(true);
    column->addWidget(newWordButton_, 0, Qt::AlignLeft);

    wordEdit_ = new QLineEdit(QStringLiteral(" "), this);
    wordEdit_->setObjectName(QStringLiteral("wordEdit"));
    wordEdit_->setAccessibleName(QStringLiteral("Word made"));
    wordEdit_->setMinimumWidth(wordEdit_->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 24);
    column->addWidget(wordEdit_);
    pronounceableBox_ = new QCheckBox(QStringLiteral("&Pronounceable"), this);
    pronounceableBox_->setObjectName(QStringLiteral("pronounceableBox"));
    pronounceableBox_->setToolTip(
        QStringLiteral("Draw a syllable again when it would make three consonants in a row, "
                       "or a doubled consonant at a word's start or end"));
    column->addWidget(pronounceableBox_);
    column->addStretch();

    auto* files = new QHBoxLayout;
    openButton_ = commandButton(this, "openButton", QStringLiteral("&Open"), openAction_);
    saveButton_ = commandButton(this, "saveButton", QStringLiteral("&Save"), saveAction_);
    files->addWidget(openButton_);
    files->addWidget(saveButton_);
    files->addStretch();
    column->addLayout(files);
    row->addLayout(column);

    popupMenu_ = popupMenu(this);
    popupMenu_->addAction(copyAction_);
    popupMenu_->addAction(helpAction_);
}

void WordmakerWindow::connectSignals() {
    // The word box shows the window's menu too, so its selection can be copied.
    popUpOnRightClick(popupMenu_, wordEdit_);
    // A click or a key that selects a letter; focus alone selects nothing.
    connect(letterList_, &QListWidget::itemSelectionChanged, this, &WordmakerWindow::enableArrows);
    connect(moveUpAction_, &QAction::triggered, this, &WordmakerWindow::moveLetterUp);
    connect(moveDownAction_, &QAction::triggered, this, &WordmakerWindow::moveLetterDown);
    connect(newWordAction_, &QAction::triggered, this, &WordmakerWindow::makeNewWord);
    connect(pronounceableBox_, &QCheckBox::toggled, this, &WordmakerWindow::takePronounceable);
    // Open and Save each run inside guarded with the window's messages, the guard that
    // openLetterOrder and saveLetterOrder leave file errors to.
    connect(openAction_, &QAction::triggered, this,
            guarded(services_.messages, [this] { openLetterOrder(); }));
    connect(saveAction_, &QAction::triggered, this,
            guarded(services_.messages, [this] { saveLetterOrder(); }));
    connect(copyAction_, &QAction::triggered, wordEdit_, &QLineEdit::copy);
    connect(helpAction_, &QAction::triggered, this, &WordmakerWindow::showHelp);
}

bool WordmakerWindow::pronounceable() const {
    return language_.pronounceable();
}

void WordmakerWindow::setPronounceable(bool on) {
    // Blocking the box keeps takePronounceable from running, so a value set from outside is not
    // emitted back as pronounceableChanged.
    const QSignalBlocker quiet(pronounceableBox_);
    pronounceableBox_->setChecked(on);
    language_.setPronounceable(on);
}

// Reached only by the user's toggles, since setPronounceable blocks the box; the model changes
// before any listener hears of it.
void WordmakerWindow::takePronounceable(bool on) {
    language_.setPronounceable(on);
    emit pronounceableChanged(on);
}

// Reads the rows top first, each item's text turned into bytes; an empty list gives an empty
// order.
std::vector<std::string> WordmakerWindow::letterOrder() const {
    std::vector<std::string> order;
    order.reserve(std::size_t(letterList_->count()));
    for (int i = 0; i < letterList_->count(); ++i)
        order.push_back(bytesOfText(letterList_->item(i)->text()));
    return order;
}

void WordmakerWindow::showLetterOrder(const std::vector<std::string>& letters) {
    // Blocked so clearing and refilling emit no selection change and leave the arrows as they
    // were; setCurrentRow(-1) then leaves no current letter.
    const QSignalBlocker quiet(letterList_);
    letterList_->clear();
    for (const std::string& letter : letters)
        letterList_->addItem(textOfBytes(letter));
    letterList_->setCurrentRow(-1);
}

bool WordmakerWindow::runOrWarnOfOrder(QWidget* parent, const QString& caption, const QString& lead,
                                       const std::function<void()>& command) {
    // Only LetterOrderError is caught; any other exception leaves the method for the caller's
    // guard.
    try {
        command();
        return true;
    } catch (const LetterOrderError& error) {
        services_.messages.show(parent, caption, lead + textOfBytes(error.what()),
                                MessageKind::Warning, MessageButtons::Ok);
        return false;
    }
}

std::optional<std::string> WordmakerWindow::oddName(QWidget* messageParent,
                                                    const std::string& orderFile) {
    // Stays empty when the order is refused or the file cannot be read, so the caller gets nothing
    // after the warning.
    std::optional<std::string> name;
    // The lead names whose order failed: the window's own list when no file is given, otherwise
    // the origin's file.
    const QString lead = orderFile.empty()
                             ? QStringLiteral("The Wordmaker's letter order cannot make a name. ")
                             : QStringLiteral("The origin's letter order cannot make a name. ");
    // An origin's order leaves the Wordmaker's own list as the writer left it.
    // The hourglass shows while the name is drawn, not over the warning.
    runGuarded(services_.messages, [&] {
        runOrWarnOfOrder(messageParent, QStringLiteral("Odd Name"), lead, [&] {
            const WaitCursor hourglass;
            name = pelvan::oddName(language_,
                                   orderFile.empty() ? letterOrder() : readAlphabetFile(orderFile));
        });
    });
    return name;
}

int WordmakerWindow::execInFront() {
    // A window already on screen cannot turn modal; hidden and shown again it
    // comes back where it was, with its letters and word, in front.
    if (isVisible())
        hide();
    return exec();
}

void WordmakerWindow::enableArrows() {
    moveUpAction_->setEnabled(true);
    moveDownAction_->setEnabled(true);
}

void WordmakerWindow::exchangeAndSelect(int row, int with) {
    // Quiet while rows move, so the reselection below does not run enableArrows again.
    const QSignalBlocker quiet(letterList_);
    // Taking the upper row and reinserting it at the lower swaps the two: with A B C and C at row
    // 2 moving up, B leaves row 1 and goes to row 2, giving A C B, and row 1 (C) becomes current.
    QListWidgetItem* upper = letterList_->takeItem(std::min(row, with));
    letterList_->insertItem(std::max(row, with), upper);
    letterList_->setCurrentRow(with);
}

int WordmakerWindow::selectedRow() const {
    const QList<QListWidgetItem*> selected = letterList_->selectedItems();
    return selected.isEmpty() ? -1 : letterList_->row(selected.front());
}

void WordmakerWindow::moveLetterUp() {
    if (letterList_->count() < 2)
        return;
    // With nothing selected the second letter moves, as Down moves the first.
    const int row = std::max(selectedRow(), 1);
    exchangeAndSelect(row, row - 1);
}

void WordmakerWindow::moveLetterDown() {
    const int last = letterList_->count() - 1;
    if (last < 1)
        return;
    // No selection (-1) clamps to 0, so rows 0 and 1 swap and row 1 becomes current, the first
    // letter moving down.
    const int row = std::clamp(selectedRow(), 0, last - 1);
    exchangeAndSelect(row, row + 1);
}

void WordmakerWindow::makeNewWord() {
    // The model gets the list's order first; when it refuses the order the warning shows and the
    // old word stays.
    if (!runOrWarnOfOrder(this, QStringLiteral("Wordmaker"), QString(),
                          [this] { language_.setLetterOrder(letterOrder()); }))
        return;
    const WaitCursor hourglass;
    // The syllable count comes from the spin box, and the word drawn replaces the box's text.
    wordEdit_->setText(textOfBytes(language_.probableWord(std::uint8_t(syllableSpin_->value()))));
}

void WordmakerWindow::openLetterOrder() {
    // Made when first opened (a file dialog's folder model reads the folder
    // and watches it), then kept, so it opens again where the writer left it.
    if (openDialog_ == nullptr)
        openDialog_ = alphabetDialog(this, "openDialog", QStringLiteral("Alphabet List (*.alp)"),
                                     QFileDialog::AcceptOpen);
    const std::optional<std::string> path = chosenFile(*openDialog_);
    if (!path)
        return;
    // Filled inside the command and shown only when no LetterOrderError was raised, so a refused
    // file leaves the list unchanged.
    std::vector<std::string> letters;
    // A file that cannot be read goes on to the command's guard.
    if (runOrWarnOfOrder(this, QStringLiteral("Wordmaker"), QString(),
                         [&path, &letters] { letters = readAlphabetFile(*path); }))
        showLetterOrder(letters);
}

void WordmakerWindow::saveLetterOrder() {
    // Made on first use and kept, like the open dialog, so it reopens in the folder last used.
    if (saveDialog_ == nullptr)
        saveDialog_ = alphabetDialog(this, "saveDialog", QStringLiteral("Alphatbet List (*.alp)"),
                                     QFileDialog::AcceptSave);
    // Writes the order as shown, top first; a cancelled dialog writes nothing, and write errors
    // leave by way of the command's guard.
    if (const std::optional<std::string> path = chosenFile(*saveDialog_))
        writeAlphabetFile(*path, letterOrder());
}

void WordmakerWindow::showHelp() {
    services_.help.showTopic(20);
}

} // namespace pelvan
