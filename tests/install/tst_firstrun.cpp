// The first run as a new user meets it, on the real program: staged with its
// data files in one folder, started there in a temporary home and cancelled;
// started by its path from another folder, alone and then beside its data
// files, and installed; then started again from a terminal elsewhere and
// through its menu entry. A small library preloaded into the program presses the buttons and
// writes down what it sees (firstrun_agent.cpp).
#include "agentrun.h"
#include "desktopentry.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QtTest>

#include <unistd.h>

using namespace pelvan;
using namespace pelvan::test;

class TestFirstRun final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelInstallsNothing();
    void programWithoutDataInstallsNothing();
    void installMakesWorkingCopy();
    void installedCopyRunsFromAnyDirectory();
    void menuEntryStartsInstalledCopy();

private:
    AgentRun run(const QString& program, const QStringList& arguments, const QString& workingDir,
                 const QString& mode);
    void checkNormalRun(const AgentRun& result);

    QTemporaryDir root_;
    QString stage_, home_, installDir_;
};

void TestFirstRun::initTestCase() {
    QVERIFY(root_.isValid());
    QDir root(root_.path());
    QVERIFY(root.mkdir("stage") && root.mkdir("home") && root.mkdir("elsewhere"));
    stage_ = root.filePath("stage");
    home_ = root.filePath("home");
    installDir_ = home_ + "/Pelvan";

    // As scripts/run stages it: the program and every data file in one folder.
    QVERIFY(QFile::copy(PELVAN_EXECUTABLE, stage_ + "/pelvan"));
    const QDir data(PELVAN_SOURCE_DATA);
    for (const QString& name : data.entryList(QDir::Files))
        QVERIFY(QFile::copy(data.filePath(name), stage_ + "/" + name));
    if (!QFile::exists(stage_ + "/listlist.txt"))
        QVERIFY(QFile::copy(QString::fromStdString(fixturePath("install/firstrun/listlist.txt")),
                            stage_ + "/listlist.txt"));
}

AgentRun TestFirstRun::run(const QString& program, const QStringList& arguments,
                           const QString& workingDir, const QString& mode) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("PELVAN_CONFIG_DIR");
    env.insert("HOME", home_);
    env.insert("XDG_CONFIG_HOME", home_ + "/.config");
    env.insert("XDG_DATA_HOME", home_ + "/.local/share");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return runWithAgent(program, arguments, workingDir, env, mode,
                        root_.filePath("agent-" + mode + ".txt"));
}

void TestFirstRun::cancelInstallsNothing() {
    for (int start = 1; start <= 2; ++start) {
        const AgentRun result = run(stage_ + "/pelvan", {}, stage_, "cancel");
        QCOMPARE(result.exitCode, 0);
        // Only the installer shows; cancelling it ends the program and nothing
        // is written, so the next start shows the installer again.
        QVERIFY(result.has({"shown", "installer"}));
        QVERIFY(!result.has({"shown", "brainstorm"}));
        QVERIFY(result.of("message").isEmpty());
        // Qt's file dialogs keep their own state in QtProject.conf; nothing of Pelvan's is written.
        QStringList written = filesBelow(home_);
        written.removeAll(QStringLiteral(".config/QtProject.conf"));
        QCOMPARE(written, QStringList{});
    }
}

void TestFirstRun::programWithoutDataInstallsNothing() {
    // The program copied on its own into a folder and started by its path,
    // as from a file manager, which does not change the working folder.
    const QString alone = root_.filePath("alone");
    QVERIFY(QDir().mkpath(alone));
    QVERIFY(QFile::copy(PELVAN_EXECUTABLE, alone + "/pelvan"));
    // The folder it is started from is the user's, not Pelvan's: a file there
    // that Pelvan would clear from its own working folder stays.
    const QString theirs = root_.filePath("elsewhere/temp.tmp");
    writeFileBytes(theirs.toStdString(), "the user's own\n");
    const AgentRun result = run(alone + "/pelvan", {}, root_.filePath("elsewhere"), "try");
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.has({"shown", "installer"}));
    // The installer names the folder it looked in, and succeeds at nothing:
    // the user is left to cancel.
    const QList<QStringList> messages = result.of("message");
    QVERIFY(!messages.isEmpty());
    for (const QStringList& message : messages) {
        QCOMPARE(message.value(1), QStringLiteral("Pelvan Install"));
        QVERIFY2(message.value(2).contains(alone), qPrintable(message.value(2)));
    }
    QStringList written = filesBelow(home_);
    written.removeAll(QStringLiteral(".config/QtProject.conf"));
    QCOMPARE(written, QStringList{});
    QCOMPARE(QDir(root_.filePath("elsewhere"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("temp.tmp")});
    QCOMPARE(readFileBytes(theirs.toStdString()), std::string("the user's own\n"));
    QVERIFY(QFile::remove(theirs));
}

void TestFirstRun::installMakesWorkingCopy() {
    // Started by its path from another folder: the files come from the
    // program's own folder.
    const AgentRun result = run(stage_ + "/pelvan", {}, root_.filePath("elsewhere"), "install");
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.has({"shown", "installer"}));
    QVERIFY(!result.has({"shown", "brainstorm"}));
    // One message, "Application Installed." first (line ends come escaped).
    const QList<QStringList> messages = result.of("message");
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].mid(0, 2), (QStringList{"message", "Success"}));
    QVERIFY2(messages[0].value(2).startsWith("Application Installed.\\n"),
             qPrintable(messages[0].value(2)));

    const std::string config = home_.toStdString() + "/.config/pelvan/pelvan.ini";
    QVERIFY(fileExists(config));
    QVERIFY(QString::fromStdString(readFileBytes(config))
                .contains("Main Path=" + installDir_ + "\r\n"));

    // The program and every file shipped in data/, byte for byte: a file
    // added there without a pattern to copy it is missing here.
    const std::string program = installDir_.toStdString() + "/pelvan";
    QVERIFY(::access(program.c_str(), X_OK) == 0);
    QCOMPARE(readFileBytes(program), readFileBytes(PELVAN_EXECUTABLE));
    const QDir data(PELVAN_SOURCE_DATA);
    QStringList expected = data.entryList(QDir::Files);
    expected << QStringLiteral("pelvan");
    expected.sort();
    QCOMPARE(filesBelow(installDir_), expected);
    for (const QString& name : data.entryList(QDir::Files)) {
        QCOMPARE(readFileBytes(installDir_.toStdString() + "/" + name.toStdString()),
                 readFileBytes(data.filePath(name).toStdString()));
    }
}

void TestFirstRun::checkNormalRun(const AgentRun& result) {
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.has({"shown", "brainstorm"}));
    QVERIFY(!result.has({"shown", "installer"}));
    QVERIFY(result.of("message").isEmpty());
    QVERIFY(result.has({"cwd", installDir_}));
    // Every chooser holds the list of lists of the installation, in file order.
    const auto lines = readTextLines((installDir_ + "/listlist.txt").toStdString(), TextEnd::Nul);
    QVERIFY(!lines.empty());
    for (int chooser = 1; chooser <= 12; ++chooser) {
        QStringList items;
        for (const QStringList& r : result.of("item")) {
            if (r.value(1) == QString::number(chooser))
                items << r.value(2);
        }
        QStringList expected;
        for (const std::string& line : lines)
            expected << QString::fromUtf8(line);
        QCOMPARE(items, expected);
    }
}

void TestFirstRun::installedCopyRunsFromAnyDirectory() {
    checkNormalRun(run(installDir_ + "/pelvan", {}, root_.filePath("elsewhere"), "report"));
    // The staged copy now runs normally too: the installation is done.
    checkNormalRun(run(stage_ + "/pelvan", {}, stage_, "report"));
}

void TestFirstRun::menuEntryStartsInstalledCopy() {
    const std::string desktop =
        home_.toStdString() + "/.local/share/applications/progman-pelvan-pelvan.desktop";
    const auto entry = readDesktopEntry(desktop);
    QVERIFY(entry.count("Exec") == 1 && entry.count("Path") == 1);
    const QStringList exec = execArguments(unescapeDesktopValue(entry.at("Exec")));
    QCOMPARE(exec, QStringList{installDir_ + "/pelvan"});
    const QString path = QString::fromStdString(unescapeDesktopValue(entry.at("Path")));
    QCOMPARE(path, installDir_);
    checkNormalRun(run(exec.front(), exec.mid(1), path, "report"));

    QString output;
    bool missing = false;
    const bool valid = validateDesktopFile(desktop, output, missing);
    if (missing)
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QVERIFY2(valid, qPrintable(output));
}

QTEST_GUILESS_MAIN(TestFirstRun)
#include "tst_firstrun.moc"
