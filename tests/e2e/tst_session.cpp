// A writer's first session on the real program, by keyboard only: the staged
// program is installed through its installer window, the installed copy is
// started, a sentence is generated and copied, the notebook gets a new
// character (made at random when the Random button is on) and a new scene
// holding the sentence, two searches run (one finds the scene, one finds
// nothing), the notebook and the program are closed. The files on disk are
// checked afterwards and a screenshot is kept beside the test's build files.
//
// Keys go through xdotool on an Xvfb display of the test's own. The display
// has no window manager: the test gives windows the focus itself and closes
// the notebook the way a window manager's Alt+F4 does.
#include "xsession.h"

#include "platform/fileio.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QtTest>

#include <set>

using namespace pelvan;
using namespace pelvan::test;
using namespace std::chrono_literals;

namespace {

const QString kInstaller = QStringLiteral("Pelvan Install");
const QString kMain = QStringLiteral("Pelvan - Brainstormer");
const QString kNotebook = QStringLiteral("Notebook");
const QString kFind = QStringLiteral("Find...");
const QString kNotFound = QStringLiteral("Message Box");
const QString kSceneTitle = QStringLiteral("The Lighthouse Keeper");
const QString kAddedLine = QStringLiteral("Found by search.");

// One record of a record file: its lines without the terminator.
using Record = std::vector<std::string>;

// Reads a record file the strict way: every line ends with CR LF, records
// follow each other ("#" + first field, the lines, then "#"), the last one
// ends with "##" and nothing follows. Empty `error` when well formed.
std::vector<Record> readRecords(const std::string& path, std::string& error) {
    const std::string bytes = readFileBytes(path);
    std::vector<Record> records;
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0) {
        error = path + ": does not end with CR LF";
        return records;
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        std::string line = bytes.substr(start, end - start);
        if (line.find_first_of("\r\n") != std::string::npos) {
            error = path + ": a line ends without CR LF";
            return records;
        }
        lines.push_back(std::move(line));
        start = end + 2;
    }
    Record current;
    bool open = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "#" || line == "##") {
            if (!open) {
                error = path + ": empty record at line " + std::to_string(i + 1);
                return records;
            }
            records.push_back(current);
            current.clear();
            open = false;
            if (line == "##" && i + 1 != lines.size()) {
                error = path + ": lines after the last record's \"##\"";
                return records;
            }
            if (line == "#" && i + 1 == lines.size()) {
                error = path + ": the last record ends with \"#\", not \"##\"";
                return records;
            }
            continue;
        }
        if (!open) {
            if (line.empty() || line[0] != '#') {
                error =
                    path + ": record without its opening \"#\" at line " + std::to_string(i + 1);
                return records;
            }
            current.push_back(line.substr(1));
            open = true;
            continue;
        }
        current.push_back(line);
    }
    if (open)
        error = path + ": the last record has no terminator";
    return records;
}

std::set<std::string> entriesOf(const std::string& wordList) {
    std::set<std::string> entries;
    for (const std::string& line : readTextLines(wordList)) {
        if (line.empty() || line[0] != '#')
            entries.insert(line);
    }
    return entries;
}

QString describe(const Record& record) {
    QStringList lines;
    for (const std::string& line : record)
        lines << QString::fromStdString(line);
    return lines.join(QStringLiteral(" | "));
}

} // namespace

class TestSession final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void writersSession();
    void cleanupTestCase();

private:
    bool startPelvan(QProcess& process, const QString& program, const QString& workingDir);
    bool stopped(QProcess& process, std::chrono::milliseconds timeout);
    // Waits for a window and gives it the focus; empty id on failure.
    QString focusWindow(const QString& title, std::chrono::milliseconds timeout = 15s);
    void keys(const QStringList& keys);
    void type(const QString& text);
    void screenshot(const QString& name);

    void install();
    void generateAndCopySentence();
    void addCharacter();
    void addScene();
    void searchScenes();
    void closeAll();
    void checkFiles();

    VirtualDisplay display_;
    std::unique_ptr<Xdo> xdo_;
    QTemporaryDir root_;
    QString stage_, home_, installDir_, elsewhere_;
    QProcess installer_, program_;
    bool randomCharacterTried_ = false;
};

void TestSession::initTestCase() {
    if (!onPath(QStringLiteral("Xvfb")))
        QSKIP("Xvfb is not installed (Debian package xvfb)");
    if (!onPath(QStringLiteral("xdotool")))
        QSKIP("xdotool is not installed (Debian package xdotool)");
    QString error;
    QVERIFY2(display_.start(error), qPrintable(error));
    xdo_ = std::make_unique<Xdo>(display_.name());

    QVERIFY(root_.isValid());
    QDir root(root_.path());
    QVERIFY(root.mkdir("stage") && root.mkdir("home") && root.mkdir("elsewhere") &&
            root.mkdir("runtime"));
    QFile::setPermissions(root.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    stage_ = root.filePath("stage");
    home_ = root.filePath("home");
    elsewhere_ = root.filePath("elsewhere");
    installDir_ = home_ + "/Pelvan";
    // As scripts/run stages it: the program and every data file in one folder.
    QVERIFY(QFile::copy(PELVAN_EXECUTABLE, stage_ + "/pelvan"));
    const QDir data(PELVAN_SOURCE_DATA);
    for (const QString& name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), stage_ + "/" + name));
    QDir().mkpath(PELVAN_ARTIFACTS);
    QFile::remove(QStringLiteral(PELVAN_ARTIFACTS "/failure.png")); // from an earlier run
}

bool TestSession::startPelvan(QProcess& process, const QString& program,
                              const QString& workingDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("PELVAN_CONFIG_DIR");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", display_.name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("HOME", home_);
    env.insert("XDG_CONFIG_HOME", home_ + "/.config");
    env.insert("XDG_DATA_HOME", home_ + "/.local/share");
    env.insert("XDG_RUNTIME_DIR", QDir(root_.path()).filePath("runtime"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    return process.waitForStarted(10000);
}

bool TestSession::stopped(QProcess& process, std::chrono::milliseconds timeout) {
    return process.state() == QProcess::NotRunning || process.waitForFinished(int(timeout.count()));
}

QString TestSession::focusWindow(const QString& title, std::chrono::milliseconds timeout) {
    const QString id = xdo_->waitWindow(title, timeout);
    if (id.isEmpty())
        return {};
    // The title shown is exactly the window's caption: nothing appended.
    const QString shown = xdo_->shownTitle(id);
    if (shown != title) {
        QTest::qFail(
            qPrintable(QStringLiteral("the window \"%1\" is shown as \"%2\"").arg(title, shown)),
            __FILE__, __LINE__);
        return {};
    }
    if (!xdo_->focus(id))
        return {};
    return id;
}

void TestSession::keys(const QStringList& keys) {
    QVERIFY2(xdo_->key(keys), qPrintable(xdo_->lastError()));
}

void TestSession::type(const QString& text) {
    QVERIFY2(xdo_->type(text), qPrintable(xdo_->lastError()));
}

void TestSession::screenshot(const QString& name) {
    const QString path = QStringLiteral(PELVAN_ARTIFACTS "/") + name;
    QString error;
    if (saveScreenshot(display_.name(), path, error))
        qInfo("screenshot: %s", qPrintable(path));
    else
        qWarning("no screenshot: %s", qPrintable(error));
}

void TestSession::install() {
    QVERIFY(startPelvan(installer_, stage_ + "/pelvan", stage_));
    QVERIFY2(!focusWindow(kInstaller).isEmpty(),
             qPrintable("the installer did not show: " + xdo_->lastError()));
    // The destination field has the focus; Enter presses "Install".
    keys({"ctrl+a"});
    type(QStringLiteral("~/Pelvan"));
    keys({"Return"});
    QVERIFY2(!focusWindow(QStringLiteral("Success")).isEmpty(),
             qPrintable("no \"Application Installed.\" message: " + xdo_->lastError()));
    keys({"Return"});
    QVERIFY2(stopped(installer_, 15s), "the installer did not end after installing");
    QCOMPARE(installer_.exitCode(), 0);
    QVERIFY(QFile::exists(installDir_ + "/pelvan"));
}

void TestSession::generateAndCopySentence() {
    // Started from another directory, as a menu or a terminal would.
    QVERIFY(startPelvan(program_, installDir_ + "/pelvan", elsewhere_));
    QVERIFY2(
        !focusWindow(kMain).isEmpty(),
        qPrintable("the installed program did not show its main window: " + xdo_->lastError()));
    // "Sentence" has the focus; seven tool buttons and the origin chooser
    // beside the name buttons, then the twelve choosers.
    keys({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "ctrl+a"});
    type(QStringLiteral("adjectives"));
    keys({"Tab", "ctrl+a"});
    type(QStringLiteral("nouns"));
    keys({"shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab",
          "shift+Tab", "shift+Tab", "space"});
    // Edit > Copy puts the output on the clipboard.
    keys({"alt+e", "c"});
}

void TestSession::addCharacter() {
    keys({"alt+o", "n"});
    QVERIFY2(!focusWindow(kNotebook).isEmpty(),
             qPrintable("Options > Notebook did not open the notebook: " + xdo_->lastError()));
    // From the page tabs: First, Last (Previous and Next are off on the one
    // record), Add.
    keys({"Tab", "shift+Tab", "Tab", "Tab", "Tab", "space"});
    // Past the jump button and the number box: the Random button when it is
    // on, else the Name box. Space makes a random character; in the Name box
    // it types a blank, which ctrl+z takes back.
    keys({"Tab", "Tab", "Tab", "space", "ctrl+z"});
    randomCharacterTried_ = true;
}

void TestSession::addScene() {
    // Ctrl+Tab turns the pages; the focus lands on the new page's first button.
    keys({"ctrl+Tab", "ctrl+Tab", "ctrl+Tab"});
    // First, Last, Add; then past the jump button and the number box to the text.
    keys({"Tab", "Tab", "space", "Tab", "Tab", "Tab", "ctrl+a"});
    type(kSceneTitle);
    keys({"Return", "ctrl+v"});
    // The notebook's popup menu from the keyboard: its first item is "Save".
    keys({"Menu", "Down", "Return"});
    QTRY_VERIFY2_WITH_TIMEOUT(
        QString::fromStdString(readFileBytes((installDir_ + "/scene.obj").toStdString()))
            .contains(kSceneTitle),
        "Save did not write the new scene to scene.obj", 10000);
}

void TestSession::searchScenes() {
    // Back to the first scene by its number, then search forward for the new one.
    keys({"shift+Tab", "ctrl+a", "1", "shift+Tab", "space", "Tab", "Tab"});
    keys({"F3"}); // no search yet: F3 opens the find dialog
    QVERIFY2(!focusWindow(kFind).isEmpty(),
             qPrintable("F3 did not open the find dialog: " + xdo_->lastError()));
    // The dialog opens with the focus in its empty text box. The search
    // compares the letters of the title, lower-cased.
    type(QStringLiteral("Lighthouse"));
    keys({"Return"});
    QVERIFY2(xdo_->waitGone(kFind, 5s), qPrintable(xdo_->lastError()));
    // The search runs on the notebook's one-second timer; a miss would say so.
    QVERIFY2(xdo_->waitWindow(kNotFound, 2500ms).isEmpty(),
             "the search did not find the scene it was written in");
    QVERIFY(!focusWindow(kNotebook).isEmpty());
    // The scene found is the one shown: the line typed now belongs to it.
    keys({"ctrl+End", "Return"});
    type(kAddedLine);
    screenshot(QStringLiteral("session.png"));

    // A search without a match says so and stays on the scene shown.
    keys({"Menu", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});
    QVERIFY2(!focusWindow(kFind).isEmpty(),
             qPrintable("the popup's Search did not open the find dialog: " + xdo_->lastError()));
    // The text box has the focus and holds the last search, selected.
    type(QStringLiteral("zeppelin"));
    keys({"Return"});
    QVERIFY2(!focusWindow(kNotFound, 10s).isEmpty(),
             "a search without a match showed no \"Search Text not found.\"");
    keys({"Return"});
    QVERIFY2(xdo_->waitGone(kNotFound, 5s), qPrintable(xdo_->lastError()));
}

void TestSession::closeAll() {
    // The notebook closes by its close box (Alt+F4 under a window manager).
    const QString notebook = xdo_->waitWindow(kNotebook, 5s);
    QVERIFY(!notebook.isEmpty());
    QVERIFY(closeWindow(display_.name(), notebook));
    QVERIFY2(xdo_->waitGone(kNotebook, 10s), qPrintable(xdo_->lastError()));
    QVERIFY(!focusWindow(kMain).isEmpty());
    keys({"alt+f", "x"}); // File > Exit
    QVERIFY2(stopped(program_, 15s), "File > Exit did not end the program");
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

void TestSession::checkFiles() {
    const std::string dir = installDir_.toStdString();
    std::string error;
    // Every record file of the notebook is well formed.
    std::map<std::string, std::vector<Record>> files;
    for (const char* name : {"char.obj", "object.obj", "plot.obj", "scene.obj", "less.obj"}) {
        const std::string path = joinPath(dir, name);
        QVERIFY2(fileExists(path), name);
        error.clear();
        files[name] = readRecords(path, error);
        QVERIFY2(error.empty(), error.c_str());
    }

    // The scene: the title typed, the sentence pasted (an adjective and a
    // noun of the chosen lists, each followed by a blank), the line added
    // after the search found it.
    const std::vector<Record>& scenes = files["scene.obj"];
    QCOMPARE(scenes.size(), std::size_t(2));
    const Record& scene = scenes[1];
    QVERIFY2(scene.size() >= 3, qPrintable(describe(scene)));
    QCOMPARE(QString::fromStdString(scene.front()), kSceneTitle);
    QCOMPARE(QString::fromStdString(scene.back()), kAddedLine);
    const std::set<std::string> adjectives = entriesOf(joinPath(dir, "adjectives.use"));
    const std::set<std::string> nouns = entriesOf(joinPath(dir, "nouns.use"));
    const std::string& sentence = scene[1];
    bool fromLists = false;
    for (const std::string& adjective : adjectives) {
        if (sentence.size() > adjective.size() + 1 && sentence.starts_with(adjective + " ") &&
            sentence.back() == ' ' &&
            nouns.count(
                sentence.substr(adjective.size() + 1, sentence.size() - adjective.size() - 2)) == 1)
            fromLists = true;
    }
    QVERIFY2(fromLists, qPrintable("not a sentence of the chosen lists: \"" +
                                   QString::fromStdString(sentence) + "\""));

    // The characters: the blank first record and the one added.
    const std::vector<Record>& characters = files["char.obj"];
    QCOMPARE(characters.size(), std::size_t(2));
    for (const Record& character : characters)
        QVERIFY2(character.size() >= 9, qPrintable(describe(character))); // nine fields, notes
    const Record& added = characters[1];
    if (added[0] == "Name" || added[0] == "-" || added[0] == "blank") {
        qInfo("the Random button is off in this build; the character added: %s",
              qPrintable(describe(added)));
    } else {
        // A random character: a name, its measures and looks filled in.
        for (std::size_t field : {2, 3, 4, 5, 6})
            QVERIFY2(!added[field].empty() && added[field] != "-", qPrintable(describe(added)));
    }

    // The configuration: written by the installer and again on exit.
    const std::string ini = joinPath(home_.toStdString(), ".config/pelvan/pelvan.ini");
    QVERIFY(fileExists(ini));
    const QString settings = QString::fromStdString(readFileBytes(ini));
    QVERIFY2(settings.contains("[Paths]\r\nMain Path=" + installDir_ + "\r\n"),
             qPrintable(settings));
    QVERIFY2(settings.contains("\r\nPage=Characters\r\n"), qPrintable(settings));
    QVERIFY2(settings.contains("\r\n[Fonts]\r\nMemos="), qPrintable(settings));
    QVERIFY2(!settings.contains(QRegularExpression("[^\r]\n")), "pelvan.ini has LF-only lines");
}

void TestSession::writersSession() {
    // Each step needs the one before; a failing step leaves a picture of the screen.
    using Step = void (TestSession::*)();
    for (Step step :
         {&TestSession::install, &TestSession::generateAndCopySentence, &TestSession::addCharacter,
          &TestSession::addScene, &TestSession::searchScenes, &TestSession::closeAll}) {
        (this->*step)();
        if (QTest::currentTestFailed()) {
            if (!display_.running())
                qWarning("the Xvfb server of display %s ended during the test",
                         qPrintable(display_.name()));
            screenshot(QStringLiteral("failure.png"));
            return;
        }
    }
    checkFiles();
}

void TestSession::cleanupTestCase() {
    for (QProcess* process : {&installer_, &program_}) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
