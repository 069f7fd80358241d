// The program's windows when the session ends (what closing them would
// store is stored, and nothing waits for an answer) and when a later start
// hands its command line over to them.
#include "app/application.h"
#include "install/installerwindow.h"
#include "notebook/notebookwindow.h"
#include "sorting/charactertreewindow.h"
#include "platform/sessionend.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <cstdio>

using namespace pelvan;
using namespace pelvan::test;

namespace {

const std::string kCharacters =
    "#Anna Smith\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nfirst\r\n#\r\n"
    "#Third Person\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nthird\r\n##\r\n";

// What was written to a FILE* standing in for standard error.
class Log final {
public:
    Log() : file_(std::tmpfile()) {}
    ~Log() { std::fclose(file_); }
    std::FILE* file() const { return file_; }
    std::string text() const {
        std::fflush(file_);
        std::rewind(file_);
        std::string text;
        for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_))
            text += char(c);
        return text;
    }

private:
    std::FILE* file_;
};

// The program's windows over a temporary installation directory, their
// messages going through the session's message boxes.
struct Program {
    TempWorkDir dir;
    RecordingServices recording;
    Log log;
    SessionMessages messages{recording.messages, log.file()};
    Settings settings;
    std::unique_ptr<ProgramWindows> windows;

    explicit Program(BrainstormWindow::StartMode mode = BrainstormWindow::StartMode::Normal) {
        if (mode == BrainstormWindow::StartMode::Normal)
            writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + dir.path().toStdString() +
                                            "\r\nPage=Characters\r\nTraits=trait.obj\r\n");
        writeFile("listlist.txt", "colours\r\n");
        writeFile("char.obj", kCharacters);
        writeFile("trait.obj", "brave\r\n");
        windows = std::make_unique<ProgramWindows>(
            Services{recording.launcher, recording.help, messages}, settings, QStringList{}, mode);
        static_cast<PelvanApplication*>(qApp)->setMessageBoxes(&messages);
    }
    ~Program() { static_cast<PelvanApplication*>(qApp)->setMessageBoxes(nullptr); }

    BrainstormWindow& brainstorm() const { return windows->brainstorm(); }
    NotebookWindow& notebook() const { return windows->notebook(); }
    QString nameShown() const { return control<QLineEdit>(&notebook(), "nameEdit").text(); }
    void typeNotes(const QString& text) const {
        auto& notes = control<QPlainTextEdit>(&notebook(), "notesMemo");
        notes.moveCursor(QTextCursor::End);
        QTest::keyClicks(&notes, text);
    }
    // Runs the search a "-c" asks for, which the notebook waits to start, unless its timer, a
    // second long, has run it already (a slow build): a second run would start from the record
    // found.
    void runSearch() const {
        auto& timer = control<QTimer>(&notebook(), "searchTimer");
        if (timer.isActive())
            QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    }
    // Opens the notebook from the main window and runs `inside` while it is open.
    void withNotebookOpen(const std::function<void()>& inside) const {
        brainstorm().show();
        whenModal([this, inside](QWidget*) {
            inside();
            notebook().close();
        });
        QVERIFY(trigger(&brainstorm(), "notebookAction"));
    }
};

} // namespace

class TestProgramWindows final : public QObject {
    Q_OBJECT
private slots:
    void startMakesOnlyWhatReadsOrReports();
    void sessionEndStoresWhatClosingStores();
    void sessionEndErrorsWaitForNoOne();
    void firstRunStoresNothing();
    void handOverBringsTheWindowsToTheFront();
    void handOverInAFirstRunShowsTheInstaller();
    void handOverOpensTheNotebookOnTheCharacter();
    void handOverMovesAnOpenNotebook();
    void handOverWaitsForTheDialogInFront();
};

void TestProgramWindows::startMakesOnlyWhatReadsOrReports() {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + dir.path().toStdString() + "\r\n");
    // No list of lists, and a damaged saved tree.
    writeFile("junk.obj", "\t\tA\r\nB\r\n");
    ProgramWindows windows(recording.services(), settings, {}, BrainstormWindow::StartMode::Normal);

    // Both errors are reported as the program starts, before any window shows.
    QCOMPARE(recording.messages.shown.size(), std::size_t(2));
    QVERIFY(recording.messages.shown[0].text.contains("listlist.txt"));
    QVERIFY(recording.messages.shown[1].text.contains("junk.obj"));
    QStringList made;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QDialog") || top->inherits("QMainWindow"))
            made << top->objectName();
    }
    made.sort();
    QCOMPARE(made, (QStringList{"BrainstormWindow", "CharacterTreeWindow"}));

    // The tree is a child of the notebook once there is one, so it can be
    // used while the notebook is open modally.
    QCOMPARE(windows.characterTree().parentWidget(), &windows.notebook());
    QVERIFY(windows.characterTree().isWindow());
    // No file dialog is made before one is opened: its folder model reads
    // and watches the folder.
    windows.wordmaker();
    windows.research();
    for (const QWidget* widget : QApplication::allWidgets())
        QVERIFY2(qobject_cast<const QFileDialog*>(widget) == nullptr,
                 qPrintable(widget->objectName()));
}

void TestProgramWindows::sessionEndStoresWhatClosingStores() {
    // The writer has typed into the notebook and the trait list; the session
    // ends with both still open.
    Program p;
    bool stored = false;
    bool stayedOpen = false;
    p.withNotebookOpen([&] {
        p.typeNotes(QStringLiteral(" and more"));
        whenModal([&](QWidget* traits) {
            auto& edit = control<QLineEdit>(traits, "newTraitEdit");
            edit.clear();
            QTest::keyClicks(&edit, QStringLiteral("curious"));
            QVERIFY(trigger(traits, "addAction"));
            stored = p.windows->saveSession();
            stayedOpen = traits->isVisible() && p.notebook().isVisible();
            traits->close();
        });
        QVERIFY(trigger(&p.notebook(), "editTraitListAction"));
    });
    QVERIFY(stored);
    QVERIFY(stayedOpen);
    QCOMPARE(p.recording.messages.shown.size(), std::size_t(0));
    // Stored by the session's end already: the text, the trait, the font and
    // the settings as closing stores them.
    QVERIFY2(readFile("char.obj").find("first and more\r\n") != std::string::npos,
             readFile("char.obj").c_str());
    QCOMPARE(readTextLines("trait.obj"), (std::vector<std::string>{"brave", "curious"}));
    const std::string settings = readFile(p.dir.configFile());
    QVERIFY2(settings.find("\r\nLoader=Error\r\n") != std::string::npos, settings.c_str());
    QVERIFY2(settings.find("[Fonts]\r\nMemos=") != std::string::npos, settings.c_str());
}

void TestProgramWindows::sessionEndErrorsWaitForNoOne() {
    // A record that cannot be written while the session ends is told on
    // standard error; no message box waits for a writer who has gone, and
    // everything else is still stored.
    Program p;
    bool stored = true;
    std::size_t boxes = 1;
    p.withNotebookOpen([&] {
        p.typeNotes(QStringLiteral(" lost"));
        QVERIFY(QFile::rename("char.obj", "char.keep") && QDir().mkdir("char.obj"));
        p.messages.setEnding(true);
        stored = p.windows->saveSession();
        boxes = p.recording.messages.shown.size();
        p.messages.setEnding(false);
        QVERIFY(QDir().rmdir("char.obj") && QFile::rename("char.keep", "char.obj"));
    });
    QVERIFY(!stored);
    QCOMPARE(boxes, std::size_t(0));
    const std::string log = p.log.text();
    QVERIFY2(log.starts_with("Pelvan: Pelvan: Cannot write ") &&
                 log.find("char.obj") != std::string::npos,
             log.c_str());
    QVERIFY(readFile(p.dir.configFile()).find("\r\nLoader=Error\r\n") != std::string::npos);
}

void TestProgramWindows::firstRunStoresNothing() {
    // Before the installer has run there is no configuration to write.
    Program p(BrainstormWindow::StartMode::FirstRun);
    QVERIFY(p.windows->saveSession());
    QVERIFY(!QFileInfo::exists(QString::fromStdString(p.dir.configFile())));
    QCOMPARE(readFile("char.obj"), kCharacters);
}

void TestProgramWindows::handOverBringsTheWindowsToTheFront() {
    Program p;
    p.brainstorm().showMinimized();
    p.windows->takeHandOver({});
    QVERIFY(p.brainstorm().isVisible());
    QVERIFY(!p.brainstorm().isMinimized());
    QVERIFY(!p.notebook().isVisible());
}

void TestProgramWindows::handOverInAFirstRunShowsTheInstaller() {
    // A first run only installs: the command line is not for the installer.
    Program p(BrainstormWindow::StartMode::FirstRun);
    p.windows->takeHandOver({"-c", "Third Person"});
    QVERIFY(p.windows->installer()->isVisible());
    QVERIFY(!p.brainstorm().isVisible());
    QVERIFY(!p.notebook().isVisible());
}

void TestProgramWindows::handOverOpensTheNotebookOnTheCharacter() {
    Program p;
    p.brainstorm().show();
    QString shown;
    whenModal([&](QWidget*) {
        QTest::qWait(1300);
        p.runSearch();
        shown = p.nameShown();
        p.notebook().close();
    });
    p.windows->takeHandOver({"-c", "Third Person"});
    QCOMPARE(shown, QStringLiteral("Third Person"));
    QVERIFY(!p.brainstorm().isMinimized());
}

void TestProgramWindows::handOverMovesAnOpenNotebook() {
    // The notebook is open on the first character, with a change: the
    // change is kept and the notebook moves to the character asked for.
    Program p;
    QString shown;
    p.withNotebookOpen([&] {
        p.typeNotes(QStringLiteral(" kept"));
        p.windows->takeHandOver({"-c", "Third Person"});
        p.runSearch();
        shown = p.nameShown();
    });
    QCOMPARE(shown, QStringLiteral("Third Person"));
    QVERIFY(readFile("char.obj").find("first kept\r\n") != std::string::npos);
}

void TestProgramWindows::handOverWaitsForTheDialogInFront() {
    // The Setup dialog waits for its answer: the notebook opens only once it
    // has closed.
    Program p;
    p.brainstorm().show();
    bool openedTooSoon = true;
    QString shown;
    whenModal([&](QWidget* setup) {
        p.windows->takeHandOver({"-c", "Third Person"});
        openedTooSoon = p.notebook().isVisible();
        whenModal([&](QWidget*) {
            p.runSearch();
            shown = p.nameShown();
            p.notebook().close();
        });
        setup->close();
    });
    QVERIFY(trigger(&p.brainstorm(), "setupAction"));
    QVERIFY(!openedTooSoon);
    QTRY_COMPARE_WITH_TIMEOUT(shown, QStringLiteral("Third Person"), 20000);
}

PELVAN_TEST_MAIN(TestProgramWindows)
#include "tst_programwindows.moc"
