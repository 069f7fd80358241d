/*
 * Tests the brainstorming window by driving its Qt widgets, which are found by object name.
 * Fixture first writes an installation into a temporary working directory: a configuration file, a
 * list of lists and two .use lists. Only then does it build ProgramWindows, so everything read at
 * construction sees those files. Each test types into choosers, clicks speed buttons or triggers
 * actions by name. It then compares the output's lines, the shared Settings, the configuration
 * file written on close, and the messages and help calls that RecordingServices captures. Modal
 * dialogs are answered by whenModal handlers, which must be registered before the action that
 * opens them.
 */
#include "app/application.h"
#include "brainstorm/aboutbox.h"
#include "brainstorm/brainstormwindow.h"
#include "common/settings.h"
#include "notebook/recordfile.h"
#include "platform/bytetext.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "foreignnamedfile.h"
#include "support/testsupport.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabWidget>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The program's windows over a temporary installation directory.
struct Fixture {
    // The tests write the installation's files by relative names, and the Main Path put into its
    // configuration file points at this same directory; declared first, it is destroyed last,
    // after the windows that use it.
    TempWorkDir dir;
    RecordingServices recording;
    // Passed by reference to the windows; tests set its fields to stand for the writer's choices
    // and read them back to see what the windows took in.
    Settings settings;
    // Built last in the constructor, once every file is in place, and destroyed before the
    // settings and directory it refers to.
    std::unique_ptr<ProgramWindows> windows;

    // prepare: what the installation holds besides, made before the windows.
    explicit Fixture(const std::string& listOfLists = "colours\r\n#mood lists\nanimals\0ignored",
                     bool withListFile = true, const std::function<void()>& prepare = {}) {
        // Only Main Path is given, so every other setting starts from what reading an absent key
        // yields; the creation test expects backupDir to be "ERROR" for this reason.
        writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + dir.path().toStdString() + "\r\n");
        // The default list of lists mixes CRLF and LF endings and has a "#" line; because it is
        // built from a C string, it stops at the embedded null. The creation test therefore
        // expects exactly colours, #mood lists and animals.
        if (withListFile)
            writeFile("listlist.txt", listOfLists);
        // The leading "#" line is never drawn: the generate tests only ever get "red" from this
        // list.
        writeFile("colours.use", "# colours\r\nred\r\n");
        writeFile("animals.use", "otter\r\n");
        // Runs after the standard files and before the windows exist, so it can add origin folders
        // or append to the configuration file in time for construction to read them.
        if (prepare)
            prepare();
        // Normal start reads the installation; the tests that build a BrainstormWindow alone use
        // FirstRun, which reads nothing.
        windows = std::make_unique<ProgramWindows>(recording.services(), settings, QStringList{},
                                                   BrainstormWindow::StartMode::Normal);
    }

    BrainstormWindow* window() const { return &windows->brainstorm(); }
    // Numbered 1 to kChooserCount, matching the object names chooser1, chooser2 and so on.
    QComboBox& chooser(int number) const {
        return control<QComboBox>(window(), QStringLiteral("chooser%1").arg(number));
    }
    QPlainTextEdit& output() const { return control<QPlainTextEdit>(window(), "output"); }
    // Every command is expected to leave this at 0 once it has finished.
    int gauge() const { return control<QProgressBar>(window(), "gauge").value(); }
    void click(const char* button) const {
        QTest::mouseClick(&control<QToolButton>(window(), button), Qt::LeftButton);
    }

    // Types a list name into a chooser, as the writer would.
    void choose(int number, const QString& text) const {
        // The chooser is editable, so any text can be typed, including a name that is no list at
        // all.
        QLineEdit* edit = chooser(number).lineEdit();
        // Without the selection, the typed name would be appended to the current " " instead of
        // replacing it.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    // The output's lines; none when it is empty.
    QStringList outputLines() const {
        QStringList lines;
        for (QTextBlock block = output().document()->firstBlock(); block.isValid();
             block = block.next())
            lines << block.text();
        // An empty document still holds one empty block, which is reported here as no lines. A
        // document holding a single empty line reads the same, so tests check such a line only
        // once a later line follows it.
        if (lines.size() == 1 && lines.front().isEmpty())
            return {};
        return lines;
    }

    void showActive() const {
        window()->show();
        window()->activateWindow();
        // If this fails, QVERIFY returns from showActive only; the calling test goes on to fail at
        // its first keystroke.
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
};

// The item texts in list order, with the current edit text left out.
QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// An origin's folder whose every list holds one entry naming the origin and the list.
void makeOrigin(const std::string& origin) {
    // A failure returns from this helper only, as in showActive.
    QVERIFY(QDir().mkpath(QString::fromStdString("origins/" + origin)));
    // std::string(list, 4) takes the first four characters of the file name, so Welsh's female.use
    // holds "#Welsh" and "Welsh-fema".
    for (const char* list : {"female.use", "male.use", "surname.use", "place.use"})
        writeFile("origins/" + origin + "/" + list,
                  "#" + origin + "\r\n" + origin + "-" + std::string(list, 4) + "\r\n");
}

// Two origins plus the top-level lists that the origin "Any" draws from: Ada, Tom, Byron and Peru.
// There is no top-level place.use, so "Any" draws place names from country.use.
void makeWelshAndBreton() {
    makeOrigin("Welsh");
    makeOrigin("Breton");
    writeFile("female.use", "Ada\r\n");
    writeFile("male.use", "Tom\r\n");
    writeFile("surname.use", "Byron\r\n");
    writeFile("country.use", "Peru\r\n");
}

// Read before and after a failing command: the count must not change, showing that the window
// handled the error itself.
int escapedErrors() {
    return static_cast<PelvanApplication*>(qApp)->escapedErrors();
}

} // namespace

class TestBrainstormWindow final : public QObject {
    Q_OBJECT
private slots:
    // Every test runs with the clock fixed at 1000, and cleanup restores it so no test leaves it
    // fixed for the next.
    void init() { fixClock(1000); }
    void cleanup() { restoreClock(); }

    void creationFillsTwelveIdenticalChoosers();
    void missingListOfListsIsReportedAndSettingsStillRead();
    void firstRunReadsNothing();
    // Each _data slot feeds its same-named test one row at a time through QFETCH.
    void speedButtonsKeepCaptionsHintsAndKeys_data();
    void speedButtonsKeepCaptionsHintsAndKeys();
    void generateBuildsSentencesNewestFirst();
    void listNamesKeepTheirBytes();
    void failingCommandShowsItsErrorAndTheWindowGoesOn();
    void namesGoToTheEnd();
    void scrambleDrawsListNames();
    void scrambleWithoutListOfLists();
    void clearAndCopy();
    void emptySentenceAfterClearIsALine();
    void commandLineOpensTheNotebookOnACharacterOnce();
    void closeWritesSettingsAndFailureKeepsTheWindowOpen();
    void namesFollowTheChosenOrigin();
    void longestOriginShowsWhole();
    void storedOriginIsShownAndKept_data();
    void storedOriginIsShownAndKept();
    void setupChoosesTheOrigin();
    void setupKeepsTheEditsWithoutCancel();
    void setupTakesHomeFolderPaths();
    void setupBrowsesForEachFolder_data();
    void setupBrowsesForEachFolder();
    void helpAndAbout();
    void choosersAndOutputLastBetweenRuns_data();
    void choosersAndOutputLastBetweenRuns();
    void sendToNotebookAddsARecord_data();
    void sendToNotebookAddsARecord();
    void sendToNotebookIsInBothMenus();
};

// Each of the kChooserCount choosers gets the same three items, yet shows a single blank that is
// not among them; the output also starts as one blank.
void TestBrainstormWindow::creationFillsTwelveIdenticalChoosers() {
    Fixture f;
    const QStringList expected{"colours", "#mood lists", "animals"};
    for (int number = 1; number <= kChooserCount; ++number) {
        QCOMPARE(itemsOf(f.chooser(number)), expected);
        QCOMPARE(f.chooser(number).currentText(), QString(" "));
    }
    QCOMPARE(f.output().toPlainText(), QString(" "));
    QCOMPARE(f.window()->objectName(), QString("BrainstormWindow"));
    QCOMPARE(f.window()->windowTitle(), QString("Pelvan - Brainstormer"));
    QCOMPARE(f.settings.backupDir, std::string("ERROR"));
    QVERIFY(f.recording.messages.shown.empty());
}

void TestBrainstormWindow::missingListOfListsIsReportedAndSettingsStillRead() {
    // No listlist.txt at all: exactly one message names it, and the choosers stay empty.
    Fixture f("", false);
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QVERIFY(f.recording.messages.shown[0].text.contains("listlist.txt"));
    QCOMPARE(f.chooser(1).count(), 0);
    // The file began with only Main Path, so this key shows that the settings were still read and
    // written back even though the list of lists was missing.
    QVERIFY(readFile(f.dir.configFile()).find("Character Files=Error") != std::string::npos);
}

// FirstRun touches nothing on disk: no choosers are filled, Settings keeps its defaults and no
// configuration file appears.
void TestBrainstormWindow::firstRunReadsNothing() {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    BrainstormWindow window(recording.services(), settings, {},
                            BrainstormWindow::StartMode::FirstRun);
    QCOMPARE(control<QComboBox>(&window, "chooser1").count(), 0);
    QCOMPARE(settings, Settings{});
    QVERIFY(!QFile::exists(QString::fromStdString(dir.configFile())));
}

// Columns: the button's object name, its caption with "&" before the mnemonic letter, its tooltip,
// and the key that Alt must trigger.
void TestBrainstormWindow::speedButtonsKeepCaptionsHintsAndKeys_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("key");
    // clang-format off
    QTest::newRow("generate") << "generateButton" << "&Sentence" << "Generate Sentence" << int(Qt::Key_S);
    QTest::newRow("scramble") << "scrambleButton" << "Sc&ramble" << "Scramble lists" << int(Qt::Key_R);
    QTest::newRow("female") << "femaleNameButton" << "Fema&le" << "Female Name" << int(Qt::Key_L);
    QTest::newRow("male") << "maleNameButton" << "&Male" << "Male Name" << int(Qt::Key_M);
    QTest::newRow("place") << "placeNameButton" << "&Place" << "Place Name" << int(Qt::Key_P);
    QTest::newRow("word") << "wordmakerButton" << "&Word" << "Random Word" << int(Qt::Key_W);
    QTest::newRow("clear") << "clearButton" << "&Clear" << "Clear Brainstorming" << int(Qt::Key_C);
    // clang-format on
}

void TestBrainstormWindow::speedButtonsKeepCaptionsHintsAndKeys() {
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    QFETCH(int, key);
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    BrainstormWindow window(recording.services(), settings, {},
                            BrainstormWindow::StartMode::FirstRun);
    auto& speedButton = control<QToolButton>(&window, button);
    QCOMPARE(speedButton.text(), caption);
    QCOMPARE(speedButton.toolTip(), hint);
    // Counts the button's default action rather than clicks, so the check is that the keyboard
    // reaches the same command as the mouse.
    QSignalSpy triggered(speedButton.defaultAction(), &QAction::triggered);
    window.show();
    window.activateWindow();
    // Alt shortcuts reach only an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
    // QTRY_COMPARE waits, because the shortcut is handled through the event loop.
    QTRY_COMPARE(triggered.count(), 1);
}

// Sentences go on top of the output. The first generate, with every chooser blank, adds an empty
// line above the initial " ". Choosers 1 and 3 then give "red otter ", each chosen list adding its
// word and a blank. Chooser 5, naming no list, adds two more trailing blanks, giving "red otter
// ".
void TestBrainstormWindow::generateBuildsSentencesNewestFirst() {
    Fixture f;
    f.showActive();
    QVERIFY(trigger(f.window(), "generateAction")); // every chooser " ": an empty line
    QCOMPARE(f.outputLines(), (QStringList{"", " "}));
    f.choose(1, "colours");
    f.choose(3, "animals");
    f.click("generateButton");
    f.choose(5, "nothing here");
    QTest::keyClick(f.window(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(f.outputLines(), (QStringList{"red otter   ", "red otter ", "", " "}));
    QCOMPARE(f.gauge(), 0);
}

void TestBrainstormWindow::listNamesKeepTheirBytes() {
    // A list named in another code page: its name is offered as it is and
    // finds its file again.
    Fixture f("caf\xe9\r\nanimals\r\n");
    // The list file is made after the windows exist and is still found, so a list is read when
    // drawing, not at construction.
    const ForeignNamedFile list("caf\xe9.use", "espresso\r\n");
    QComboBox& chooser = f.chooser(2);
    // The byte 0xE9 is offered through textOfBytes, and choosing that item must open the file of
    // exactly those bytes.
    QCOMPARE(itemsOf(chooser), (QStringList{textOfBytes("caf\xe9"), "animals"}));
    chooser.setCurrentIndex(0);
    QVERIFY(trigger(f.window(), "generateAction"));
    QCOMPARE(f.outputLines().front(), QString("espresso "));
}

void TestBrainstormWindow::failingCommandShowsItsErrorAndTheWindowGoesOn() {
    Fixture f;
    // A list holding only comment lines cannot give a word; choosing it must fail without ending
    // the window.
    writeFile("gloom.use", "#only\r\n#comments\r\n");
    const int escapedBefore = escapedErrors();
    f.choose(1, "colours");
    f.choose(2, "gloom");
    QVERIFY(trigger(f.window(), "generateAction"));
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.recording.messages.shown[0].caption, QString("Pelvan"));
    QVERIFY(f.recording.messages.shown[0].text.contains("gloom.use"));
    // The failed sentence adds nothing: the output is still its starting blank, and the gauge has
    // been reset.
    QCOMPARE(f.outputLines(), QStringList{" "});
    QCOMPARE(f.gauge(), 0);
    QCOMPARE(escapedErrors(), escapedBefore);

    // Putting chooser 2 back to a blank makes the next sentence succeed, showing the window still
    // works after the error.
    f.choose(2, " ");
    QVERIFY(trigger(f.window(), "generateAction"));
    QCOMPARE(f.outputLines(), (QStringList{"red ", " "}));
}

void TestBrainstormWindow::namesGoToTheEnd() {
    Fixture f;
    writeFile("female.use", "Ada\r\n");
    writeFile("Surname.use", "Byron\r\n");
    writeFile("country.use", "#places\r\nPeru\r\n");
    f.click("femaleNameButton");
    f.click("placeNameButton");
    QVERIFY(trigger(f.window(), "maleNameAction")); // no male.use: a blank for the first name
    QCOMPARE(f.outputLines(), (QStringList{" ", "Ada Byron", "Peru", "  Byron"}));
}

void TestBrainstormWindow::scrambleDrawsListNames() {
    Fixture f;
    // Rewritten after construction: scramble reads the list of lists at the time of the click, and
    // its "#lists" line is never drawn.
    writeFile("listlist.txt", "#lists\r\ncolours\r\nanimals\r\n");
    f.click("scrambleButton");
    for (int number = 1; number <= kChooserCount; ++number) {
        const QString name = f.chooser(number).currentText();
        QVERIFY2(name == "colours" || name == "animals", qPrintable(name));
    }
    QCOMPARE(f.gauge(), 0);
}

void TestBrainstormWindow::scrambleWithoutListOfLists() {
    Fixture f;
    // With the list gone, scramble empties every chooser back to a blank, including chooser 2,
    // which was just set to colours.
    deleteFile("listlist.txt");
    f.choose(2, "colours");
    QVERIFY(trigger(f.window(), "scrambleAction"));
    for (int number = 1; number <= kChooserCount; ++number)
        QCOMPARE(f.chooser(number).currentText(), QString(" "));
    QVERIFY(trigger(f.window(), "generateAction"));
    // With every chooser blank, the next sentence is an empty line.
    QCOMPARE(f.outputLines().front(), QString());
}

void TestBrainstormWindow::clearAndCopy() {
    Fixture f;
    writeFile("country.use", "Chad\r\n");
    f.click("placeNameButton");
    QVERIFY(trigger(f.window(), "copyAction"));
    // The place name is appended below the initial blank, and copy takes the whole output.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(" \nChad"));
    // Six characters: the blank, the paragraph separator that selectedText uses for a line break,
    // and the four letters of "Chad".
    QCOMPARE(f.output().textCursor().selectedText().size(), 6);
    f.click("clearButton");
    QCOMPARE(f.outputLines(), QStringList{});
    f.click("placeNameButton");
    // After clear, the next name becomes the first line, with no empty line left above it.
    QCOMPARE(f.outputLines(), QStringList{"Chad"});
}

void TestBrainstormWindow::emptySentenceAfterClearIsALine() {
    // An empty sentence into a cleared output is a line of its own: the next
    // sentence or name was taken for the first line and it was lost.
    Fixture f;
    writeFile("female.use", "Ada\r\n");
    writeFile("surname.use", "Byron\r\n");
    f.click("clearButton");
    // Into a cleared output this empty sentence must stay a line of its own, so the name below it
    // comes second: "", then "Ada Byron".
    QVERIFY(trigger(f.window(), "generateAction")); // every chooser " ": an empty line
    f.click("femaleNameButton");
    QCOMPARE(f.outputLines(), (QStringList{"", "Ada Byron"}));
    f.click("clearButton");
    QVERIFY(trigger(f.window(), "generateAction"));
    f.choose(1, "colours");
    QVERIFY(trigger(f.window(), "generateAction"));
    // Again after a clear: the empty sentence, then "red " on top of it.
    QCOMPARE(f.outputLines(), (QStringList{"red ", ""}));
    // Typed away to nothing, the output holds no line again.
    f.output().clear();
    f.click("femaleNameButton");
    QCOMPARE(f.outputLines(), QStringList{"Ada Byron"});
}

// The "-c" argument makes the first activation ask for the notebook once, with that character's
// name.
void TestBrainstormWindow::commandLineOpensTheNotebookOnACharacterOnce() {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    BrainstormWindow window(recording.services(), settings, {"-c", "Anne Smith"},
                            BrainstormWindow::StartMode::FirstRun);
    QSignalSpy requested(&window, &BrainstormWindow::notebookRequested);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested[0][0].value<std::optional<QString>>(), std::optional<QString>("Anne Smith"));

    // Later activations leave the notebook to the menu.
    window.showNormal();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(trigger(&window, "notebookAction"));
    QCOMPARE(requested.count(), 2);
    QCOMPARE(requested[1][0].value<std::optional<QString>>(), std::nullopt);
}

void TestBrainstormWindow::closeWritesSettingsAndFailureKeepsTheWindowOpen() {
    Fixture f;
    f.window()->show();
    f.settings.loaderProgram = "kate";
    f.settings.traitsOn = true;
    QSignalSpy closed(f.window(), &BrainstormWindow::closed);
    // close() returns true and emits closed once; the settings are written at that moment.
    QVERIFY(f.window()->close()); // the close box and "Exit" end the same way
    QCOMPARE(closed.count(), 1);
    const std::string written = readFile(f.dir.configFile());
    QVERIFY(written.find("Loader=kate\r\n") != std::string::npos);
    // The Options keys are written in this order, with traits on and the other two off as they
    // were set.
    QVERIFY(written.find("[Options]\r\nTraits=1\r\nBirthdays=0\r\nFacial Desc=0\r\n") !=
            std::string::npos);

    // The configuration file cannot be replaced: the message shows, the window stays.
    f.window()->show();
    deleteFile(f.dir.configFile());
    // A folder now takes the configuration file's place, so writing the file fails.
    QDir(f.dir.path()).mkpath("config/pelvan.ini");
    // The exit button tries the same write: the message names the file, the window stays visible
    // and closed is not emitted again.
    control<QPushButton>(f.window(), "exitButton").click();
    QVERIFY(f.window()->isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(f.recording.messages.shown.back().text,
             QString::fromStdString("Unable to write to " + f.dir.configFile()));
    // The exit action fails the same way, adding the second message.
    QVERIFY(trigger(f.window(), "exitAction"));
    QVERIFY(f.window()->isVisible());
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(2));
}

void TestBrainstormWindow::namesFollowTheChosenOrigin() {
    // The origin box lists "Any" first, then the origin folders in alphabetical order, and starts
    // on "Any".
    Fixture f("colours\r\n", true, makeWelshAndBreton);
    QComboBox& origin = control<QComboBox>(f.window(), "originBox");
    QCOMPARE(itemsOf(origin), (QStringList{"Any", "Breton", "Welsh"}));
    QCOMPARE(origin.currentText(), QString("Any"));
    QCOMPARE(origin.accessibleName(), QString("Origin"));
    QVERIFY(!origin.toolTip().isEmpty());
    f.click("femaleNameButton");
    f.click("maleNameButton");
    f.click("placeNameButton");
    // The names drawn under "Any" are cleared so that only the Welsh draws are compared.
    f.output().clear();

    f.showActive();
    origin.setFocus();
    // End picks the last item, "Welsh", and the setting follows at once, with no dialog.
    QTest::keyClick(&origin, Qt::Key_End); // the writer picks "Welsh"
    QCOMPARE(f.settings.origin, std::string("Welsh"));
    f.click("femaleNameButton");
    f.click("maleNameButton");
    f.click("placeNameButton");
    QCOMPARE(f.outputLines(),
             (QStringList{"Welsh-fema Welsh-surn", "Welsh-male Welsh-surn", "Welsh-plac"}));
    // This file is read at each draw: from now on, Welsh male names come surname first.
    writeFile("origins/Welsh/surnamefirst", "names are written surname first\r\n");
    f.click("maleNameButton");
    QCOMPARE(f.outputLines().back(), QString("Welsh-surn Welsh-male"));
    // Home goes back to "Any", which draws from the top-level lists again.
    QTest::keyClick(&origin, Qt::Key_Home);
    f.click("femaleNameButton");
    QCOMPARE(f.outputLines().back(), QString("Ada Byron"));
    QCOMPARE(f.settings.origin, std::string("Any"));
}

// The window is as wide as its controls need: the origin box, which learns
// its names only after the window is built, shows the longest one whole.
void TestBrainstormWindow::longestOriginShowsWhole() {
    // A long origin name is added to the two usual ones, so the box has four items.
    Fixture f("colours\r\n", true, [] {
        makeWelshAndBreton();
        makeOrigin("Northern Sotho and Tswana");
    });
    f.showActive();
    const QComboBox& origin = control<QComboBox>(f.window(), "originBox");
    QCOMPARE(origin.count(), 4);
    // The box must be at least as wide as its size hint, which grows with the longest name.
    QVERIFY2(
        origin.width() >= origin.sizeHint().width(),
        qPrintable(QStringLiteral("%1 < %2").arg(origin.width()).arg(origin.sizeHint().width())));
}

void TestBrainstormWindow::storedOriginIsShownAndKept_data() {
    QTest::addColumn<QString>("stored"); // the [Options] lines of the file, if any
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("written"); // what the close leaves in [Options]
    // With nothing stored, "Any" is shown and the written Options section has no Origin line.
    QTest::newRow("none") << ""
                          << "Any"
                          << "Ada Byron"
                          << "[Options]\r\nTraits=0\r\nBirthdays=0\r\nFacial Desc=0\r\n";
    QTest::newRow("Breton") << "[Options]\r\nOrigin=Breton\r\n"
                            << "Breton"
                            << "Breton-fema Breton-surn"
                            << "[Options]\r\nOrigin=Breton\r\nTraits=0\r\nBirthdays=0\r\n"
                               "Facial Desc=0\r\n";
    // An origin since removed draws as "Any" and is kept for when it comes back.
    QTest::newRow("removed") << "[Options]\r\nOrigin=Cornish\r\n"
                             << "Any"
                             << "Ada Byron"
                             << "[Options]\r\nOrigin=Cornish\r\nTraits=0\r\nBirthdays=0\r\n"
                                "Facial Desc=0\r\n";
}

void TestBrainstormWindow::storedOriginIsShownAndKept() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, drawn);
    QFETCH(QString, written);
    Fixture f("colours\r\n", true, [&stored] {
        makeWelshAndBreton();
        // Appends the row's Options lines to the configuration file that the fixture has just
        // written, before the windows read it.
        writeFile(configFilePath(), readFile(configFilePath()) + stored.toStdString());
    });
    QCOMPARE(control<QComboBox>(f.window(), "originBox").currentText(), shown);
    f.output().clear();
    f.click("femaleNameButton");
    QCOMPARE(f.outputLines(), QStringList{drawn});
    QVERIFY(f.window()->close());
    const std::string file = readFile(f.dir.configFile());
    const std::size_t options = file.find("[Options]");
    // Cuts from "[Options]" to the first blank line, keeping one CRLF (+2): the Options section
    // alone, as the row gives it.
    QCOMPARE(
        QString::fromStdString(file.substr(options, file.find("\r\n\r\n", options) + 2 - options)),
        written);
}

void TestBrainstormWindow::setupChoosesTheOrigin() {
    Fixture f("colours\r\n", true, makeWelshAndBreton);
    QStringList offered;
    QString accessibleName;
    // Registered before the trigger, so the handler runs once Setup is open; it picks Breton and
    // confirms with OK.
    whenModal([&](QWidget* setup) {
        auto& origin = control<QComboBox>(setup, "originBox");
        offered = itemsOf(origin);
        accessibleName = origin.accessibleName();
        origin.setCurrentIndex(origin.findText("Breton"));
        control<QPushButton>(setup, "okButton").click();
    });
    QVERIFY(trigger(f.window(), "setupAction"));
    QCOMPARE(offered, (QStringList{"Any", "Breton", "Welsh"}));
    QCOMPARE(accessibleName, QString("Origin"));
    QCOMPARE(f.settings.origin, std::string("Breton"));
    // The brainstormer shows the choice at once and draws from it.
    QCOMPARE(control<QComboBox>(f.window(), "originBox").currentText(), QString("Breton"));
    f.output().clear();
    f.click("placeNameButton");
    QCOMPARE(f.outputLines(), QStringList{"Breton-plac"});

    // Shown again, Setup shows the origin chosen in the brainstormer.
    f.settings.origin = "Welsh";
    QString shown;
    whenModal([&](QWidget* setup) {
        shown = control<QComboBox>(setup, "originBox").currentText();
        // Closed with the close box, Setup leaves the origin unchanged.
        setup->close();
    });
    QVERIFY(trigger(f.window(), "setupAction"));
    QCOMPARE(shown, QString("Welsh"));
    QCOMPARE(f.settings.origin, std::string("Welsh"));
}

void TestBrainstormWindow::setupKeepsTheEditsWithoutCancel() {
    Fixture f;
    f.settings.backupDir = "/old/backup";
    f.settings.startPage = "Characters";
    f.settings.facialOn = true;
    // Closed with the close box, unchanged: every setting stays.
    const Settings before = f.settings;
    QString shownBackupDir;
    bool shownFacial = false;
    // Setup shows the settings as they are, and closing it with the close box changes none of
    // them.
    whenModal([&](QWidget* setup) {
        shownBackupDir = control<QLineEdit>(setup, "backupDirEdit").text();
        shownFacial = control<QCheckBox>(setup, "facialCheck").isChecked();
        setup->close();
    });
    QVERIFY(trigger(f.window(), "setupAction"));
    QCOMPARE(f.settings, before);
    QCOMPARE(shownBackupDir, QString("/old/backup"));
    QVERIFY(shownFacial);

    whenModal([](QWidget* setup) {
        auto& backupDir = control<QLineEdit>(setup, "backupDirEdit");
        backupDir.selectAll();
        // The leading and trailing blanks are typed on purpose: OK stores the text exactly as
        // given.
        QTest::keyClicks(&backupDir, "  /new backup ");
        QLineEdit* startPage = control<QComboBox>(setup, "startPageBox").lineEdit();
        startPage->selectAll();
        // The start page box is editable, and OK keeps any name typed into it.
        QTest::keyClicks(startPage, "Nowhere");
        control<QCheckBox>(setup, "traitsCheck").click();
        control<QPushButton>(setup, "okButton").click();
    });
    QVERIFY(trigger(f.window(), "setupAction"));
    QCOMPARE(f.settings.backupDir, std::string("  /new backup "));
    QCOMPARE(f.settings.startPage, std::string("Nowhere"));
    QVERIFY(f.settings.traitsOn);
    // facialOn stays true: only the traits box was clicked.
    QVERIFY(f.settings.facialOn);
    // Only the main window's close writes the file.
    QVERIFY(readFile(f.dir.configFile()).find("new backup") == std::string::npos);
}

void TestBrainstormWindow::setupTakesHomeFolderPaths() {
    Fixture f;
    const QByteArray home = qgetenv("HOME");
    // A "~" typed at the start of each path field is replaced by this HOME when OK is pressed.
    qputenv("HOME", "/home/writer");
    whenModal([](QWidget* setup) {
        for (const auto& [field, typed] :
             {std::pair{"characterDirEdit", "~/Documents"}, std::pair{"backupDirEdit", "~"},
              std::pair{"traitFileEdit", "~/lists/trait.obj"},
              std::pair{"loaderEdit", "~/bin/show card"}}) {
            auto& edit = control<QLineEdit>(setup, field);
            edit.selectAll();
            QTest::keyClicks(&edit, typed);
        }
        control<QPushButton>(setup, "okButton").click();
    });
    QVERIFY(trigger(f.window(), "setupAction"));
    // Restored before the comparisons, so a failing one does not leave HOME changed.
    qputenv("HOME", home);
    QCOMPARE(f.settings.characterDir, std::string("/home/writer/Documents"));
    QCOMPARE(f.settings.backupDir, std::string("/home/writer"));
    QCOMPARE(f.settings.traitFileName, std::string("/home/writer/lists/trait.obj"));
    // The loader path keeps its inner blank after the expansion.
    QCOMPARE(f.settings.loaderProgram, std::string("/home/writer/bin/show card"));
}

void TestBrainstormWindow::setupBrowsesForEachFolder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::newRow("characters") << "characterDirBrowseButton"
                                << "characterDirEdit";
    QTest::newRow("backups") << "backupDirBrowseButton"
                             << "backupDirEdit";
}

void TestBrainstormWindow::setupBrowsesForEachFolder() {
    // The chooser opens in the folder the field names (a typed "~" included)
    // and puts the folder chosen into the field; Cancel leaves it as it was.
    QFETCH(QString, button);
    QFETCH(QString, field);
    Fixture f;
    QVERIFY(QDir().mkpath("home/start"));
    QVERIFY(QDir().mkpath("chosen"));
    const QByteArray home = qgetenv("HOME");
    // HOME points at the "home" folder made here, so "~/start" means home/start.
    qputenv("HOME", QDir::current().absoluteFilePath("home").toLocal8Bit());
    const QString chosen = QDir::current().absoluteFilePath("chosen");
    // Shared, because the handlers that fill it are copied into whenModal and run later.
    auto seen = std::make_shared<QStringList>();
    // Registers a handler for the next modal. A folder chooser records the folder it opens in; an
    // empty folder cancels it, and any other folder is typed into its file name field and
    // accepted.
    const auto chooseIn = [seen](const QString& folder) {
        whenModal([seen, folder](QWidget* modal) {
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            // Any other modal that turns up here is closed so the test cannot hang.
            if (chooser == nullptr) {
                modal->close();
                return;
            }
            *seen << chooser->directory().absolutePath();
            if (folder.isEmpty()) {
                chooser->reject();
                return;
            }
            chooser->findChild<QLineEdit*>("fileNameEdit")->setText(folder);
            static_cast<QDialog*>(chooser)->accept();
        });
    };
    whenModal([&](QWidget* setup) {
        auto& edit = control<QLineEdit>(setup, field);
        edit.setText("~/start");
        // First browse, cancelled: the chooser opens in home/start, and the field keeps "~/start"
        // as typed.
        chooseIn({});
        control<QPushButton>(setup, button).click();
        *seen << edit.text();
        // Second browse picks the chosen folder, which then fills the field.
        chooseIn(chosen);
        control<QPushButton>(setup, button).click();
        *seen << edit.text();
        control<QPushButton>(setup, "okButton").click();
    });
    QVERIFY(trigger(f.window(), "setupAction"));
    qputenv("HOME", home);
    const QString start = QDir::current().absoluteFilePath("home/start");
    // Both choosers opened in the expanded folder; the field still read "~/start" after Cancel,
    // and read the chosen folder after the second browse.
    QCOMPARE(*seen, (QStringList{start, "~/start", start, chosen}));
    const std::string set =
        field == "backupDirEdit" ? f.settings.backupDir : f.settings.characterDir;
    // OK stores the chosen folder in whichever setting the row's field edits.
    QCOMPARE(textOfBytes(set), chosen);
}

void TestBrainstormWindow::helpAndAbout() {
    Fixture f;
    f.showActive();
    // The help action opens listhelp.hlp; F1 in the main window asks for topic 10, and F1 in Setup
    // asks for topic 5, in that order.
    QVERIFY(trigger(f.window(), "helpContentsAction"));
    QTest::keyClick(f.window(), Qt::Key_F1);
    whenModal([](QWidget* setup) {
        QTest::keyClick(setup, Qt::Key_F1);
        setup->close();
    });
    QVERIFY(trigger(f.window(), "setupAction"));
    QCOMPARE(f.recording.help.contents, std::vector<std::string>{"listhelp.hlp"});
    QCOMPARE(f.recording.help.topics, (std::vector<int>{10, 5}));

    // The About box is one window kept by ProgramWindows: it is shown non-modal, OK hides it, and
    // the action shows the same box again.
    QVERIFY(trigger(f.window(), "aboutAction"));
    AboutBox& about = f.windows->about();
    QVERIFY(about.isVisible());
    QVERIFY(!about.isModal());
    QCOMPARE(control<QLabel>(&about, "productNameLabel").text(), QString("Pelvan"));
    QCOMPARE(control<QLabel>(&about, "versionLabel").text(), QString("v1.0"));
    QVERIFY(!control<QLabel>(&about, "programIconLabel").pixmap().isNull());
    control<QPushButton>(&about, "okButton").click();
    QVERIFY(!about.isVisible());
    QVERIFY(trigger(f.window(), "aboutAction"));
    QVERIFY(about.isVisible());
}

void TestBrainstormWindow::choosersAndOutputLastBetweenRuns_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("cleared");
    // Backslashes, text that looks like "\n", quotes, "=", 1500 accented letters and a trailing
    // blank must all come back exactly after a restart.
    QTest::newRow("prompts") << "red otter \n  a \\ back\\n slash, \"quoted\" = \n" +
                                    QString(1500, QChar(0xe9)) + " "
                             << false;
    QTest::newRow("one blank") << " " << false;
    // A cleared output must come back as holding no line at all.
    QTest::newRow("cleared") << "" << true;
}

void TestBrainstormWindow::choosersAndOutputLastBetweenRuns() {
    QFETCH(QString, output);
    QFETCH(bool, cleared);
    Fixture f;
    f.choose(1, "colours");
    // The leading, inner and trailing blanks of a chooser's text must last too.
    f.choose(5, "  spaced out ");
    f.choose(12, "animals");
    if (cleared)
        f.click("clearButton");
    else
        f.output().setPlainText(output);
    // Closing writes the choosers and the output for the next run.
    f.window()->close();

    // The next run shows them again; everything else starts as always.
    Settings settings;
    // A second set of windows with fresh Settings reads the same directory, as a new run of the
    // program would.
    ProgramWindows next(f.recording.services(), settings, QStringList{},
                        BrainstormWindow::StartMode::Normal);
    const auto chooser = [&next](int number) {
        return control<QComboBox>(&next.brainstorm(), QStringLiteral("chooser%1").arg(number))
            .currentText();
    };
    QCOMPARE(chooser(1), QStringLiteral("colours"));
    QCOMPARE(chooser(2), QStringLiteral(" "));
    QCOMPARE(chooser(5), QStringLiteral("  spaced out "));
    QCOMPARE(chooser(12), QStringLiteral("animals"));
    QCOMPARE(itemsOf(control<QComboBox>(&next.brainstorm(), "chooser1")), itemsOf(f.chooser(1)));
    auto& shown = control<QPlainTextEdit>(&next.brainstorm(), "output");
    QCOMPARE(shown.toPlainText(), output);
    // A cleared output holds no line: the first sentence is its only one.
    QTest::mouseClick(&control<QToolButton>(&next.brainstorm(), "generateButton"), Qt::LeftButton);
    // A generate adds one line. A cleared output gives one block. Otherwise the output had
    // count('\n') + 1 lines, so there are count('\n') + 2 blocks: "one blank" gives 2 and
    // "prompts" gives 4.
    QCOMPARE(shown.document()->blockCount(), cleared ? 1 : output.count('\n') + 2);
}

void TestBrainstormWindow::sendToNotebookAddsARecord_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("from"); // the chosen part: from a place in one line
    QTest::addColumn<int>("to");   // to a place in another; -1: nothing chosen
    QTest::addColumn<QStringList>("record");
    // A line "#" would end the record: it is stored with a blank after it.
    const QStringList all{"red otter ", "# ", "Anna Smith"};
    QTest::newRow("every line to Plots") << "sendToPlotsAction"
                                         << "Plots" << -1 << -1 << all;
    // From 4 to 12 covers part of the first line and all of "#", so both whole lines are sent.
    QTest::newRow("chosen lines to Lessons")
        << "sendToLessonsAction"
        << "Lessons" << 4 << 12 << QStringList{"red otter ", "# "};
    // From 0 to 11 ends at the start of the "#" line, which is left out.
    QTest::newRow("a choice ending where a line begins")
        << "sendToObjectsAction"
        << "Objects" << 0 << 11 << QStringList{"red otter "};
    // From 13 to 15 lies inside "Anna Smith", and the whole line is sent.
    QTest::newRow("within one line") << "sendToScenesAction"
                                     << "Scenes" << 13 << 15 << QStringList{"Anna Smith"};
}

void TestBrainstormWindow::sendToNotebookAddsARecord() {
    QFETCH(QString, command);
    QFETCH(QString, page);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, record);
    Fixture f;
    // Differs from every row's page, so the notebook must open on the record's page and not on its
    // start page.
    f.settings.startPage = "Characters";
    f.output().setPlainText("red otter \n#\nAnna Smith");
    if (from >= 0) {
        QTextCursor chosen(f.output().document());
        chosen.setPosition(from);
        chosen.setPosition(to, QTextCursor::KeepAnchor);
        f.output().setTextCursor(chosen);
    }
    auto seen = std::make_shared<QStringList>();
    // The record is shown as soon as the notebook's opening is done.
    const auto lookIn = [seen, page](QWidget* notebook) {
        auto& tabs = control<QTabWidget>(notebook, "pageTabs");
        // Waits up to 2000 ms for the page to become current; if it never does, the comparison
        // below fails with the tab actually shown.
        static_cast<void>(
            QTest::qWaitFor([&] { return tabs.tabText(tabs.currentIndex()) == page; }, 2000));
        *seen << tabs.tabText(tabs.currentIndex());
        const auto* memo = tabs.currentWidget()->findChild<QPlainTextEdit*>("memo");
        *seen << (memo != nullptr ? memo->toPlainText() : QStringLiteral("no memo"));
        notebook->close();
    };
    f.showActive();
    whenModal(lookIn);
    QVERIFY(trigger(f.window(), command));
    // The notebook opened on the new record, on its page, and the record is
    // stored: a second one follows it.
    QCOMPARE(*seen, (QStringList{page, record.join('\n')}));
    // The record file behind the page's caption; its count shows that the record was stored, not
    // only shown.
    const std::string file = kindInfo(*kindOfCaption(page.toStdString())).file;
    QCOMPARE(countRecords(file), 2); // after the blank record of a new file
    whenModal(lookIn);
    QVERIFY(trigger(f.window(), command));
    QCOMPARE(countRecords(file), 3);
    // Two entries per send, the page and the memo, for the two sends.
    QCOMPARE(seen->size(), 4);
    QVERIFY(f.recording.messages.shown.empty());
    // Sending must neither show a message nor leave the brainstormer minimized.
    QVERIFY(!f.window()->isMinimized());

    // Nothing to send is said, and nothing is added.
    f.click("clearButton");
    // With the output cleared there is nothing to send: a "Send to Notebook" message appears and
    // the record count stays 3.
    QVERIFY(trigger(f.window(), command));
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.recording.messages.shown[0].caption, QStringLiteral("Send to Notebook"));
    QCOMPARE(countRecords(file), 3);
}

void TestBrainstormWindow::sendToNotebookIsInBothMenus() {
    Fixture f;
    f.showActive();
    auto* send = f.window()->findChild<QMenu*>("sendToNotebookMenu");
    QVERIFY(send != nullptr);
    QStringList kinds;
    for (QAction* kind : send->actions())
        kinds << kind->text();
    // The four notebook kinds in this order, and the same submenu sits in the Edit menu.
    QCOMPARE(kinds, (QStringList{"Objects", "Plots", "Scenes", "Lessons"}));
    QVERIFY(control<QMenu>(f.window(), "editMenu").actions().contains(send->menuAction()));
    // The output's own popup menu: its editing commands, then the same menu.
    auto offered = std::make_shared<QList<QAction*>>();
    // The popup runs its own event loop inside sendEvent; this zero-delay timer fires within that
    // loop, takes the popup's actions and closes it so sendEvent returns.
    QTimer::singleShot(0, [offered] {
        if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            *offered = popup->actions();
            popup->close();
        }
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            f.output().viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(f.output().viewport(), &click);
    QTRY_VERIFY(!offered->isEmpty());
    QVERIFY(offered->contains(send->menuAction()));
    // More than three actions: the editor's own commands come before the shared Send to Notebook
    // menu.
    QVERIFY(offered->size() > 3);
}

PELVAN_TEST_MAIN(TestBrainstormWindow)
#include "tst_brainstormwindow.moc"
