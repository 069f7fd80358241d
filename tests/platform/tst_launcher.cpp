// Starting programs by command line: what the started program receives (its
// argument's exact bytes, never an option), and that a program which cannot
// be started is reported.
#include "platform/launcher.h"
#include "platform/startedprogram.h"
#include "support/testsupport.h"

#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

// Each test runs in a fresh work folder whose bin folder is the only entry on PATH, so a program
// is found by name only when a test has placed it there, as StartedProgram does for notepad and
// loader.
class TestLauncher final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void resolve_data();
    void resolve();
    void notepadFallsBackToXdgOpen();
    void startedProgramGetsTheBytes_data();
    void startedProgramGetsTheBytes();
    void unstartableProgramIsReported_data();
    void unstartableProgramIsReported();

private:
    // The test's own folder of programs, the only one on PATH.
    std::string bin() const { return work_->file("bin"); }

    std::unique_ptr<TempWorkDir> work_;
    std::unique_ptr<PathSetTo> path_;
};

// bin is made by a relative path but named through work_->file, so the two meet only when
// TempWorkDir's folder is the current one; PATH is pointed at bin only once it exists.
void TestLauncher::init() {
    work_ = std::make_unique<TempWorkDir>();
    QVERIFY(::mkdir("bin", 0777) == 0);
    path_ = std::make_unique<PathSetTo>(bin());
}

// PATH is put back before the work folder goes, the reverse of the order init set them up in.
void TestLauncher::cleanup() {
    path_.reset();
    work_.reset();
}

// The program is the text before the first blank and the rest, trailing blanks dropped, is one
// argument; an argument not starting with /, ./ or ../ gets ./ in front so it can never be read as
// an option. NOTEPAD and notepad.exe name the same notepad, and a second blank after the program
// stays in the argument, so notepad  -x gives ./ -x.
void TestLauncher::resolve_data() {
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<QByteArray>("program"); // "" for the notepad on PATH
    QTest::addColumn<QByteArray>("argument");
    QTest::newRow("full path kept") << QByteArray("notepad /home/me/My Notes.txt ") << QByteArray()
                                    << QByteArray("/home/me/My Notes.txt");
    QTest::newRow("long options") << QByteArray("notepad --new-window --exec=evil") << QByteArray()
                                  << QByteArray("./--new-window --exec=evil");
    QTest::newRow("short option") << QByteArray("NOTEPAD -c evil") << QByteArray()
                                  << QByteArray("./-c evil");
    QTest::newRow("any program") << QByteArray("kate -x") << QByteArray("kate")
                                 << QByteArray("./-x");
    QTest::newRow("relative path")
        << QByteArray("notepad notes/a.txt") << QByteArray() << QByteArray("./notes/a.txt");
    QTest::newRow("web address is a file here")
        << QByteArray("notepad https://example.org/x") << QByteArray()
        << QByteArray("./https://example.org/x");
    QTest::newRow("from the working folder")
        << QByteArray("notepad ./a.txt") << QByteArray() << QByteArray("./a.txt");
    QTest::newRow("from the folder above")
        << QByteArray("notepad.exe ../-a.txt") << QByteArray() << QByteArray("../-a.txt");
    QTest::newRow("leading blank belongs to the path")
        << QByteArray("notepad  -x") << QByteArray() << QByteArray("./ -x");
    QTest::newRow("not UTF-8") << QByteArray("notepad -caf\xe9.txt") << QByteArray()
                               << QByteArray("./-caf\xe9.txt");
    QTest::newRow("no argument") << QByteArray("notepad  ") << QByteArray() << QByteArray();
}

// With a notepad placed in bin, an empty program column means that notepad's full path;
// hasArgument is false exactly when the argument is empty, as for notepad followed only by blanks.
void TestLauncher::resolve() {
    QFETCH(QByteArray, commandLine);
    QFETCH(QByteArray, program);
    QFETCH(QByteArray, argument);
    const StartedProgram notepad(bin(), "notepad");
    const CommandLine command = ProcessLauncher::resolve(commandLine.toStdString());
    QCOMPARE(command.program, program.isEmpty() ? notepad.path() : program.toStdString());
    QCOMPARE(QByteArray::fromStdString(command.argument), argument);
    QCOMPARE(command.hasArgument, !argument.isEmpty());
}

// No notepad is placed in bin here, so the name falls back to xdg-open, given as a bare name
// rather than a path.
void TestLauncher::notepadFallsBackToXdgOpen() {
    QCOMPARE(ProcessLauncher::resolve("notepad /a.txt").program, std::string("xdg-open"));
}

// Bytes that are not UTF-8 reach the program unchanged; an option or shell text arrives as one
// argument with ./ in front, never split or expanded.
void TestLauncher::startedProgramGetsTheBytes_data() {
    QTest::addColumn<QByteArray>("argument");
    QTest::addColumn<QByteArray>("received"); // "" for the argument itself
    QTest::newRow("name not UTF-8")
        << QByteArray("/caf\xe9 notes/r\xe9sum\xe9.txt") << QByteArray();
    QTest::newRow("valid UTF-8") << QByteArray("/caf\xc3\xa9.txt") << QByteArray();
    QTest::newRow("option") << QByteArray("--exec=evil") << QByteArray("./--exec=evil");
    QTest::newRow("shell text") << QByteArray("a; rm -rf x $(id)")
                                << QByteArray("./a; rm -rf x $(id)");
}

// The same argument goes once through the notepad name, found on PATH, and once through loader's
// full path; each program must have received exactly one argument, equal to expected.
void TestLauncher::startedProgramGetsTheBytes() {
    QFETCH(QByteArray, argument);
    QFETCH(QByteArray, received);
    const StartedProgram notepad(bin(), "notepad");
    const StartedProgram loader(bin(), "loader");
    ProcessLauncher launcher;
    launcher.start("notepad " + argument.toStdString());
    launcher.start(loader.path() + " " + argument.toStdString());
    const std::vector<std::string> expected{
        (received.isEmpty() ? argument : received).toStdString()};
    QCOMPARE(notepad.arguments(), expected);
    QCOMPARE(loader.arguments(), expected);
}

// A message names the program and, when there is one, the argument after with, then the error
// text. notepad with neither a notepad nor xdg-open in bin reports xdg-open, and a folder or the
// plain text file gives Permission denied.
void TestLauncher::unstartableProgramIsReported_data() {
    QTest::addColumn<QByteArray>("commandLine"); // "<bin>" stands for the test's folder
    QTest::addColumn<QString>("reported");
    QTest::newRow("no such program")
        << QByteArray("no-such-editor /a.txt")
        << "Cannot start no-such-editor with /a.txt: No such file or directory";
    QTest::newRow("neither editor nor xdg-open")
        << QByteArray("notepad /a.txt")
        << "Cannot start xdg-open with /a.txt: No such file or directory";
    QTest::newRow("not executable")
        << QByteArray("<bin>/plain.txt") << "Cannot start <bin>/plain.txt: Permission denied";
    QTest::newRow("a folder") << QByteArray("<bin> /a.txt")
                              << "Cannot start <bin> with /a.txt: Permission denied";
    QTest::newRow("no program") << QByteArray(" /a.txt") << "No program is named to open /a.txt";
}

// If start throws no LaunchError, message stays empty and the comparison with the non-empty
// expected text fails.
void TestLauncher::unstartableProgramIsReported() {
    QFETCH(QByteArray, commandLine);
    QFETCH(QString, reported);
    writeFile("bin/plain.txt", "not a program\n");
    const QByteArray folder = QByteArray::fromStdString(bin());
    commandLine.replace("<bin>", folder);
    reported.replace("<bin>", QString::fromUtf8(folder));
    ProcessLauncher launcher;
    QString message;
    try {
        launcher.start(commandLine.toStdString());
    } catch (const LaunchError& error) {
        message = QString::fromUtf8(error.what());
    }
    QCOMPARE(message, reported);
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
