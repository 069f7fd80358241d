/*
 * Builds and runs the brainstormer's main window: speed buttons and menus driven by shared
 * actions, twelve editable list choosers, a progress gauge and an output editor. Each command runs
 * through guarded(), so a failing file read shows a message and does not leave the handler.
 * outputHasLines_ records whether the output counts as holding a line, because an empty document
 * and one empty line look alike; the output helpers, shownState and sendToNotebook all depend on
 * it. Requests for other windows leave as signals. Closing writes the settings and the shown
 * state, and the window stays open if that write fails.
 */
#include "brainstorm/brainstormwindow.h"

#include "brainstorm/backup.h"
#include "brainstorm/brainstormstate.h"
#include "brainstorm/originchooser.h"
#include "generators/origins.h"
#include "common/settings.h"
#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace pelvan {

namespace {

// Puts the gauge back to 0 when a command ends, however it ends.
class GaugeReset final {
public:
    explicit GaugeReset(QProgressBar* gauge) : gauge_(gauge) {}
    // The object is declared const inside a command, so its destructor also runs while an
    // exception from a word-list read unwinds the stack, and the gauge never stays part-filled.
    ~GaugeReset() { gauge_->setValue(0); }
    GaugeReset(const GaugeReset&) = delete;
    GaugeReset& operator=(const GaugeReset&) = delete;

private:
    QProgressBar* gauge_;
};

// The choosers' items: the lines of the list of lists, which ends at a zero
// byte (byte 26 is an ordinary character there).
QStringList readListNames(const std::string& listListPath) {
    QStringList names;
    for (const std::string& line : readTextLines(listListPath, TextEnd::Nul))
        names << textOfBytes(line);
    return names;
}

} // namespace

// Actions are built before the controls and menus that use them, and signals are connected only
// after every control exists. The lists and settings are read last, once the window's size is
// fixed.
BrainstormWindow::BrainstormWindow(const Services& services, Settings& settings,
                                   QStringList parameters, StartMode mode, QWidget* parent)
    : QMainWindow(parent), services_(services), settings_(settings),
      parameters_(std::move(parameters)) {
    setObjectName(QStringLiteral("BrainstormWindow"));
    setWindowTitle(QStringLiteral("Pelvan - Brainstormer"));
    setFont(pixelFont(QStringLiteral("System"), 13));
    buildActions();
    buildControls();
    buildMenus();
    connectSignals();
    fitToControls();
    // A first run reads nothing: there is no configuration yet.
    if (mode == StartMode::Normal)
        readListsAndSettings();
    keepFieldsOnOneLine(this);
}

QAction* BrainstormWindow::newAction(const char* name, const QString& text,
                                     const QString& buttonHint) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!buttonHint.isEmpty()) {
        // An icon text of its own keeps the mnemonic, which a button showing
        // the icon text derived from the menu text would lose.
        action->setIconText(text);
        action->setToolTip(buttonHint);
    }
    return action;
}

// std::bind_front binds the member function to this, giving the callable without arguments that
// guarded() wraps.
void BrainstormWindow::connectCommand(QAction* action, void (BrainstormWindow::*command)()) {
    // A command that fails (a word list that cannot be read) shows why and
    // leaves the window as it was.
    connect(action, &QAction::triggered, this,
            guarded(services_.messages, std::bind_front(command, this)));
}

void BrainstormWindow::buildActions() {
    // The speed buttons' commands, each with the hint its button gives.
    generateAction_ = newAction("generateAction", QStringLiteral("&Sentence"),
                                QStringLiteral("Generate Sentence"));
    scrambleAction_ =
        newAction("scrambleAction", QStringLiteral("Sc&ramble"), QStringLiteral("Scramble lists"));
    femaleNameAction_ =
        newAction("femaleNameAction", QStringLiteral("Fema&le"), QStringLiteral("Female Name"));
    maleNameAction_ =
        newAction("maleNameAction", QStringLiteral("&Male"), QStringLiteral("Male Name"));
    placeNameAction_ =
        newAction("placeNameAction", QStringLiteral("&Place"), QStringLiteral("Place Name"));
    wordmakerAction_ =
        newAction("wordmakerAction", QStringLiteral("&Word"), QStringLiteral("Random Word"));
    clearAction_ =
        newAction("clearAction", QStringLiteral("&Clear"), QStringLiteral("Clear Brainstorming"));
    // The menus' commands.
    exitAction_ = newAction("exitAction", QStringLiteral("E&xit"));
    copyAction_ = newAction("copyAction", QStringLiteral("&Copy"));
    notebookAction_ = newAction("notebookAction", QStringLiteral("&Notebook"));
    researchIndexAction_ = newAction("researchIndexAction", QStringLiteral("&Research Index"));
    backupAction_ = newAction("backupAction", QStringLiteral("&Backup"));
    setupAction_ = newAction("setupAction", QStringLiteral("&Setup"));
    helpContentsAction_ = newAction("helpContentsAction", QStringLiteral("&Contents"));
    aboutAction_ = newAction("aboutAction", QStringLiteral("&About"));
    helpAction_ = newAction("helpAction", QStringLiteral("Help"));

    // Prompts become notebook records of the kinds that are lines of text.
    sendToNotebookMenu_ = new QMenu(QStringLiteral("Send to &Notebook"), this);
    sendToNotebookMenu_->setObjectName(QStringLiteral("sendToNotebookMenu"));
    sendToNotebookMenu_->menuAction()->setObjectName(QStringLiteral("sendToNotebookAction"));
    // Only these four kinds are offered. Each entry captures its own kind by value, so after the
    // loop every menu item still sends to the right kind.
    for (RecordKind kind :
         {RecordKind::Objects, RecordKind::Plots, RecordKind::Scenes, RecordKind::Lessons}) {
        const QString caption = QString::fromLatin1(kindInfo(kind).caption);
        QAction* send = sendToNotebookMenu_->addAction(caption);
        // The object name is built from the caption, so a caption "Plots" would give
        // "sendToPlotsAction".
        send->setObjectName(QStringLiteral("sendTo%1Action").arg(caption));
        connect(send, &QAction::triggered, this,
                guarded(services_.messages, [this, kind] { sendToNotebook(kind); }));
    }
}

QToolButton* BrainstormWindow::addCommandButton(QAction* action, const char* name) {
    auto* button = new QToolButton(centralWidget());
    button->setObjectName(QString::fromLatin1(name));
    button->setDefaultAction(action);
    // The accessible name is the button hint, such as "Generate Sentence", and not the short
    // mnemonic text.
    button->setAccessibleName(action->toolTip());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(64, 30);
    return button;
}

void BrainstormWindow::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addCommandButton(generateAction_, "generateButton"));
    buttons->addWidget(addCommandButton(scrambleAction_, "scrambleButton"));
    buttons->addWidget(addCommandButton(femaleNameAction_, "femaleNameButton"));
    buttons->addWidget(addCommandButton(maleNameAction_, "maleNameButton"));
    buttons->addWidget(addCommandButton(placeNameAction_, "placeNameButton"));
    originBox_ = new QComboBox(central);
    originBox_->setObjectName(QStringLiteral("originBox"));
    originBox_->setAccessibleName(QStringLiteral("Origin"));
    originBox_->setToolTip(QStringLiteral(
        "Origin of the names and places drawn here and in the notebook (\"Any\": every list)"));
    originBox_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The box starts with only the any-origin entry; listOrigins adds the rest once the settings
    // are read.
    originBox_->addItem(textOfBytes(kAnyOrigin));
    buttons->addWidget(originBox_);
    buttons->addWidget(addCommandButton(wordmakerAction_, "wordmakerButton"));
    buttons->addWidget(addCommandButton(clearAction_, "clearButton"));
    buttons->addStretch();
    column->addLayout(buttons);

    auto* lists = new QGroupBox(QStringLiteral("Word lists"), central);
    lists->setObjectName(QStringLiteral("wordListsBox"));
    auto* grid = new QGridLayout(lists);
    for (int i = 0; i < kChooserCount; ++i) {
        auto* chooser = new QComboBox(lists);
        chooser->setObjectName(QStringLiteral("chooser%1").arg(i + 1));
        chooser->setEditable(true);
        chooser->setInsertPolicy(QComboBox::NoInsert);
        chooser->setMinimumWidth(220);
        chooser->setMaxVisibleItems(20);
        nameControl(chooser, QStringLiteral("Word list %1").arg(i + 1));
        // Every chooser starts as kNoList, a single blank, which drawSentence skips until a list
        // is chosen.
        chooser->setEditText(textOfBytes(kNoList));
        grid->addWidget(chooser, i % 6, i / 6); // 1 to 6 on the left, 7 to 12 on the right
        choosers_[std::size_t(i)] = chooser;
    }
    column->addWidget(lists);

    gauge_ = new QProgressBar(central);
    gauge_->setObjectName(QStringLiteral("gauge"));
    gauge_->setRange(0, 100);
    gauge_->setValue(0);
    gauge_->setTextVisible(false);
    gauge_->setAccessibleName(QStringLiteral("Progress"));
    gauge_->setMaximumHeight(14);
    column->addWidget(gauge_);

    output_ = new QPlainTextEdit(central);
    output_->setObjectName(QStringLiteral("output"));
    // This runs before connectSignals, so setting this text does not touch outputHasLines_.
    output_->setPlainText(QStringLiteral(" "));
    output_->setMinimumHeight(170);
    output_->setAccessibleName(QStringLiteral("Brainstorming"));
    // A custom menu lets showOutputMenu add the Send to Notebook submenu to the editor's standard
    // one.
    output_->setContextMenuPolicy(Qt::CustomContextMenu);
    column->addWidget(output_);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    exitButton_ = new QPushButton(exitAction_->text(), central);
    exitButton_->setObjectName(QStringLiteral("exitButton"));
    bottom->addWidget(exitButton_);
    column->addLayout(bottom);
}

void BrainstormWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("fileMenu"));
    file->addAction(exitAction_);
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("editMenu"));
    edit->addAction(copyAction_);
    edit->addMenu(sendToNotebookMenu_);
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("optionsMenu"));
    options->addActions({notebookAction_, researchIndexAction_, backupAction_, setupAction_});
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("helpMenu"));
    help->addActions({helpContentsAction_, aboutAction_});
    nameMenus(menuBar());
    sendToNotebookMenu_->setAccessibleName(spokenCaption(sendToNotebookMenu_->title()));

    popupMenu_ = popupMenu(this);
    popupMenu_->addAction(helpAction_);
    helpOnF1(this, helpAction_);
}

void BrainstormWindow::connectSignals() {
    using W = BrainstormWindow;
    connectCommand(generateAction_, &W::generateSentence);
    connectCommand(scrambleAction_, &W::scrambleChoosers);
    connectCommand(femaleNameAction_, &W::suggestFemaleName);
    connectCommand(maleNameAction_, &W::suggestMaleName);
    connectCommand(placeNameAction_, &W::suggestPlaceName);
    connect(originBox_, &QComboBox::activated, this, &W::chooseOrigin);
    connectCommand(wordmakerAction_, &W::showWordmaker);
    connectCommand(clearAction_, &W::clearOutput);
    // Text typed into the output (or typed away) decides whether it holds a
    // line; the commands below set it after their own changes.
    connect(output_, &QPlainTextEdit::textChanged, this,
            [this] { outputHasLines_ = !output_->document()->isEmpty(); });
    connectCommand(copyAction_, &W::copyOutput);
    connect(output_, &QWidget::customContextMenuRequested, this, &W::showOutputMenu);
    connectCommand(notebookAction_, &W::openNotebook);
    connectCommand(researchIndexAction_, &W::openResearchIndex);
    connectCommand(backupAction_, &W::backUp);
    connectCommand(setupAction_, &W::editSetup);
    connectCommand(helpContentsAction_, &W::showHelpContents);
    connectCommand(aboutAction_, &W::showAbout);
    connectCommand(helpAction_, &W::showWindowHelp);
    // Closing writes the settings, guarded by the close event itself.
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    // The button triggers the action, so the button, the menu item and the window's own close all
    // end in closeEvent.
    connect(exitButton_, &QPushButton::clicked, exitAction_, &QAction::trigger);
}

void BrainstormWindow::readListsAndSettings() {
    ConfigFile ini(configFilePath());
    readMainPath(ini, settings_);
    // The random source is reseeded before any line is drawn.
    randomSource().reseedFromClock();

    QStringList listNames;
    // If the list of lists cannot be read, a message is shown and listNames stays empty. The
    // choosers then get no items but can still be typed into.
    runGuarded(services_.messages,
               [this, &listNames] { listNames = readListNames(settings_.listListPath); });
    for (QComboBox* chooser : choosers_) {
        chooser->addItems(listNames);
        // Adding items to an empty box makes the first item current, so the blank is put back
        // afterwards.
        chooser->setEditText(textOfBytes(kNoList));
    }
    // The settings are read before listOrigins, which selects settings_.origin in the origin box.
    runGuarded(services_.messages, [this, &ini] { readSettings(ini, settings_); });
    listOrigins();
    // What the last run showed, when it kept it.
    showState(readBrainstormState(ini, shownState()));
}

BrainstormState BrainstormWindow::shownState() const {
    BrainstormState state{chooserTexts(), std::nullopt};
    // Without a line the output is nullopt, which writeBrainstormState saves as zero parts.
    if (outputHasLines_)
        state.output = bytesOfText(output_->toPlainText());
    return state;
}

void BrainstormWindow::showState(const BrainstormState& state) {
    for (std::size_t i = 0; i < state.lists.size(); ++i)
        choosers_[i]->setEditText(textOfBytes(state.lists[i]));
    if (state.output) {
        // showFirstOutputLine replaces the whole text and marks it as holding lines, even when the
        // stored text is empty (one empty line).
        showFirstOutputLine(textOfBytes(*state.output));
    } else {
        output_->clear();
        outputHasLines_ = false;
    }
}

void BrainstormWindow::showOutputMenu(const QPoint& at) {
    QMenu* menu = output_->createStandardContextMenu(at);
    menu->setObjectName(QStringLiteral("outputMenu"));
    menu->setAccessibleName(QStringLiteral("Context menu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addMenu(sendToNotebookMenu_);
    menu->popup(output_->viewport()->mapToGlobal(at));
}

bool BrainstormWindow::event(QEvent* event) {
    // The command line is handled once, on the first activation. Emitting from the constructor
    // would reach no receiver, because nothing could be connected yet.
    if (event->type() == QEvent::WindowActivate && !commandLineHandled_) {
        commandLineHandled_ = true;
        runGuarded(services_.messages, [this] { openOnCommandLineCharacter(parameters_); });
    }
    return QMainWindow::event(event);
}

void BrainstormWindow::takeCommandLine(const QStringList& parameters) {
    runGuarded(services_.messages, [this, &parameters] { openOnCommandLineCharacter(parameters); });
}

void BrainstormWindow::openOnCommandLineCharacter(const QStringList& parameters) {
    // "-c" and a name as the next parameter open the notebook on that character.
    if (!parameters.join(QString()).startsWith(QStringLiteral("-c")))
        return;
    const QString name = parameters.size() > 1 ? parameters.at(1) : QString();
    showMinimized();
    emit notebookRequested(name);
}

ChooserTexts BrainstormWindow::chooserTexts() const {
    ChooserTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = bytesOfText(choosers_[i]->currentText());
    return texts;
}

void BrainstormWindow::insertFirstOutputLine(const QString& line) {
    // With no line held, the sentence replaces whatever the editor shows (such as the starting
    // blank) and is not added above it.
    if (!outputHasLines_) {
        showFirstOutputLine(line);
        return;
    }
    QTextCursor cursor(output_->document());
    // Sentences go on top, so the newest is first, while names and places are added at the end.
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + QLatin1Char('\n'));
}

void BrainstormWindow::addLastOutputLine(const QString& line) {
    if (!outputHasLines_) {
        showFirstOutputLine(line);
    } else if (output_->document()->isEmpty()) {
        // Appending to an empty document would take its empty line for none.
        QTextCursor cursor(output_->document());
        cursor.insertBlock();
        cursor.insertText(line);
    } else {
        output_->appendPlainText(line);
    }
}

void BrainstormWindow::showFirstOutputLine(const QString& line) {
    output_->setPlainText(line);
    // An empty document is also one empty line, once one was put there.
    outputHasLines_ = true;
}

void BrainstormWindow::setGauge(int position) {
    gauge_->setValue(position);
    // The drawing runs without returning to the event loop, so the bar is painted at once;
    // otherwise only the final value would ever show.
    gauge_->repaint();
}

void BrainstormWindow::generateSentence() {
    WaitCursor hourglass;
    const GaugeReset reset(gauge_);
    const std::string sentence =
        drawSentence(chooserTexts(), std::bind_front(&BrainstormWindow::setGauge, this));
    insertFirstOutputLine(textOfBytes(sentence));
}

void BrainstormWindow::scrambleChoosers() {
    WaitCursor hourglass;
    const GaugeReset reset(gauge_);
    const ChooserTexts names = drawListNames(std::bind_front(&BrainstormWindow::setGauge, this));
    // Only the edit texts change; each chooser keeps its list of items.
    for (std::size_t i = 0; i < names.size(); ++i)
        choosers_[i]->setEditText(textOfBytes(names[i]));
}

void BrainstormWindow::suggestFemaleName() {
    addLastOutputLine(textOfBytes(femaleName(settings_.origin)));
}

void BrainstormWindow::suggestMaleName() {
    addLastOutputLine(textOfBytes(maleName(settings_.origin)));
}

void BrainstormWindow::suggestPlaceName() {
    addLastOutputLine(textOfBytes(placeName(settings_.origin)));
}

void BrainstormWindow::chooseOrigin() {
    // The origin is kept as bytes in the shared settings, so later name and place draws, and the
    // settings file, use it.
    settings_.origin = bytesOfText(originBox_->currentText());
}

void BrainstormWindow::listOrigins() {
    pelvan::listOrigins(*originBox_, settings_.origin);
    fitToControls(); // the longest origin's name shows whole
}

void BrainstormWindow::fitToControls() {
    // The controls' layout first: it learns of a wider box only from a posted
    // event, after this returns.
    centralWidget()->layout()->invalidate();
    centralWidget()->layout()->activate();
    layout()->invalidate();
    layout()->activate();
    // The window cannot be resized: its size is fixed to the layout's hint, and is fixed again
    // whenever the origin list changes.
    setFixedSize(sizeHint());
}

void BrainstormWindow::showSettingsOrigin() {
    showOrigin(*originBox_, settings_.origin);
}

void BrainstormWindow::showWordmaker() {
    // The Wordmaker stays open beside this window.
    emit wordmakerRequested();
}

void BrainstormWindow::clearOutput() {
    // The textChanged handler then finds an empty document and clears outputHasLines_, so the
    // saved state keeps no output.
    output_->clear();
}

void BrainstormWindow::copyOutput() {
    // Everything is selected first, so the whole output is copied whatever was selected before;
    // the selection stays afterwards.
    output_->selectAll();
    output_->copy();
}

std::vector<std::string> BrainstormWindow::chosenOutputLines() const {
    std::vector<std::string> lines;
    if (!outputHasLines_)
        return lines;
    const QTextCursor chosen = output_->textCursor();
    QTextBlock first = output_->document()->firstBlock();
    QTextBlock last = output_->document()->lastBlock();
    if (chosen.hasSelection()) {
        first = output_->document()->findBlock(chosen.selectionStart());
        last = output_->document()->findBlock(chosen.selectionEnd());
        // A choice that ends where a line begins takes none of that line.
        if (last != first && chosen.selectionEnd() == last.position())
            last = last.previous();
    }
    // The walk stops at the last chosen line, or at the end of the document, whichever comes
    // first.
    for (QTextBlock line = first; line.isValid(); line = line.next()) {
        lines.push_back(bytesOfText(line.text()));
        if (line == last)
            break;
    }
    return lines;
}

void BrainstormWindow::sendToNotebook(RecordKind kind) {
    const std::vector<std::string> lines = chosenOutputLines();
    // all_of is true for an empty vector, so an output with no line counts as blank, as do lines
    // made only of spaces.
    const bool blank = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find_first_not_of(' ') == std::string::npos;
    });
    if (blank) {
        services_.messages.show(this, QStringLiteral("Send to Notebook"),
                                QStringLiteral("There is nothing to send: the brainstorming "
                                               "holds no prompt."),
                                MessageKind::Information, MessageButtons::Ok);
        return;
    }
    // If the record cannot be written, addNotebookRecord throws; guarded() shows why, and the
    // window is neither minimized nor does it emit.
    const int number = addNotebookRecord(kind, lines);
    // The notebook shows this window again when it closes.
    showMinimized();
    emit notebookRecordRequested(kind, number);
}

void BrainstormWindow::openNotebook() {
    // The notebook shows this window again when it closes.
    showMinimized();
    emit notebookRequested(std::nullopt);
}

void BrainstormWindow::openResearchIndex() {
    showMinimized();
    emit researchRequested();
}

void BrainstormWindow::backUp() {
    const std::string folder = backupFolderOf(settings_.backupDir, settings_.mainPath);
    BackupReport report;
    {
        WaitCursor hourglass;
        // The default folder is made on first use; a folder the writer chose
        // must be there, so a mistyped one is reported instead of made.
        report = pelvan::backUp(folder, settings_.traitFileName, backupTime(),
                                folder == defaultBackupFolder(settings_.mainPath));
    }
    // The writer learns what is safe and where it is; anything not copied is
    // said, so nobody believes work is safe that is not. A long list goes
    // into the details, so the message stays on the screen.
    if (report.complete())
        services_.messages.showDetailed(this, QStringLiteral("Backup"),
                                        textOfBytes(backupSuccessText(report)),
                                        textOfBytes(backupSuccessDetails(report)),
                                        MessageKind::Information, MessageButtons::Ok);
    else
        services_.messages.showDetailed(
            this, QStringLiteral("Backup"), textOfBytes(backupFailureText(report)),
            textOfBytes(backupFailureDetails(report)), MessageKind::Warning, MessageButtons::Ok);
}

void BrainstormWindow::editSetup() {
    emit setupRequested();
}

void BrainstormWindow::showHelpContents() {
    services_.help.showContents("listhelp.hlp");
}

void BrainstormWindow::showAbout() {
    emit aboutRequested();
}

void BrainstormWindow::showWindowHelp() {
    services_.help.showTopic(10);
}

// The general settings are written first and the brainstormer's state after; writeBrainstormState
// throws FileError on failure.
void BrainstormWindow::writeSettingsFile() {
    ConfigFile ini(configFilePath());
    writeSettings(ini, settings_);
    writeBrainstormState(ini, shownState());
}

bool BrainstormWindow::storeSettings() {
    // closeEvent keeps the window open when this returns false, after runGuarded has shown why the
    // write failed.
    return runGuarded(services_.messages, [this] { writeSettingsFile(); });
}

void BrainstormWindow::closeEvent(QCloseEvent* event) {
    // Settings that cannot be written keep the window open: the message says
    // why, and the writer can set things right and close again.
    if (!storeSettings()) {
        event->ignore();
        return;
    }
    event->accept();
    // closed is emitted only for a close that was accepted, so its receivers never see a window
    // that stays open.
    emit closed();
}

} // namespace pelvan
