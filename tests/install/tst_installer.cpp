// The installer window and its copy and configuration steps, into temporary
// directories with a temporary home, menus and configuration directory.
#include "desktopentry.h"
#include "install/programgroupclient.h"
#include "install/installerwindow.h"
#include "install/installer.h"
#include "platform/bytetext.h"
#include "platform/dde.h"
#include "platform/fileio.h"
#include "platform/programmanagerservice.h"
#include "platform/textfile.h"
#include "recordingdde.h"
#include "support/testsupport.h"
#include "temphome.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <unistd.h>

using namespace pelvan;
using namespace pelvan::test;

// Tests the installer by driving InstallerWindow and the copy functions copyInstallationFiles,
// copyDataFiles, expandInstallDir and programItemLine against staged fixture files. The checks
// cover the proposals read from installb.cfg, the messages recorded by RecordingServices, the
// files that land under the temporary home, the written configuration, and what reaches the
// "progman" service. That service is either a RecordingDdeServer that keeps the raw commands or a
// ProgramManagerService that writes desktop entries. Each test first builds its TempWorkDir and
// TempHome and registers the service, then constructs the window, because the window reads its
// installer file and may show a message while it is being built. Declaring std::string a metatype
// lets loadConfig_data use it as a column type.
Q_DECLARE_METATYPE(std::string)

namespace {

const std::string kProgramBytes = "#!/bin/sh\necho pelvan\n";

// Puts the fixture source folder (data files and an installer file) into the
// working directory, or into `folder`.
void stageSourceFiles(const QString& folder = QString()) {
    // Only plain files of the fixture folder are staged (QDir::Files), so no subfolder of it is
    // copied.
    const QDir source(QString::fromStdString(fixturePath("install/source")));
    for (const QString& name : source.entryList(QDir::Files)) {
        // With no folder given, copyFixture takes the path relative to the fixtures root;
        // otherwise each file is copied beside the given folder's name.
        if (folder.isEmpty())
            copyFixture("install/source/" + name.toStdString());
        else
            QFile::copy(source.filePath(name), folder + "/" + name);
    }
}

// A small file standing in for the running program.
std::string makeProgram(const std::string& path) {
    writeFileBytes(path, kProgramBytes);
    // Owner read, write and execute, so tests can check with access(X_OK) that the installed copy
    // kept the execute bit; the path is returned so it can be passed straight to the window.
    QFile::setPermissions(QString::fromStdString(path),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    // The search resumes after the inserted text, so a replacement that itself contains `what` is
    // not expanded again; e.g. replacing "@H" by "x@H" in "a@Hb" gives "ax@Hb", with the next
    // search starting at 1 + 3 = 4 and finding nothing.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string expectedConfig(const std::string& installDir, const std::string& home) {
    // The fixture's @INSTALL@ placeholders are replaced first, then @HOME@, giving the exact text
    // the configuration file must hold.
    return replaced(replaced(readFileBytes(fixturePath("install/pelvan.ini.expected")), "@INSTALL@",
                             installDir),
                    "@HOME@", home);
}

QByteArray programIcon() {
    // Icon bytes from the source data folder; they go to ProgramManagerService and are compared
    // with the file that the menu entry's Icon names.
    return QByteArray::fromStdString(
        readFileBytes(std::string(PELVAN_SOURCE_DATA) + "/pelvan.png"));
}

// The data files of the fixture folder that the patterns take.
const QStringList kCopiedData{"NOTICE",       "Upper.TXT",    "char.tem",
                              "english.alp",  "female.use",   "installb.cfg",
                              "listhelp.hlp", "listlist.txt", "people.tab"};

// The installer's controls, by their object names.
QLineEdit& destinationEdit(const InstallerWindow& form) {
    return control<QLineEdit>(&form, "destinationEdit");
}

QString firstLine(const QString& text) {
    // Everything before the first newline, or the whole text when it has none; the success message
    // goes on after its first line with menu instructions.
    return text.section(QLatin1Char('\n'), 0, 0);
}

QLineEdit& groupNameEdit(const InstallerWindow& form) {
    return control<QLineEdit>(&form, "groupNameEdit");
}

// Types a destination over the one proposed, as a user would.
void typeDestination(InstallerWindow& form, const QString& text) {
    QLineEdit& edit = destinationEdit(form);
    // Selecting everything and pressing Delete removes the proposal through key events, and
    // keyClicks then types character by character, so the edit sees user input rather than a
    // setText call.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that the slot of the
// same name reads with QFETCH.
class TestInstaller final : public QObject {
    Q_OBJECT
private slots:
    void shippedInstallerFileProposesHome();
    void runningProgramLooksInItsOwnFolder();
    void installsFromProgramFolder();
    void programWithoutDataInstallsNothing_data();
    void programWithoutDataInstallsNothing();
    void everyShippedFileIsCopied();
    void destinationShowsWhole();
    void loadConfig_data();
    void loadConfig();
    void expandInstallDir_data();
    void expandInstallDir();
    void installEndToEnd();
    void refusedDirectory_data();
    void refusedDirectory();
    void partialInstallationWarns_data();
    void partialInstallationWarns();
    void installerSendsItsGroup();
    void configurationWriteFailureShownBeforeEnd();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void copyNeverReplacesProgram();
    void copyTakesTheOriginsFolders();
};

void TestInstaller::shippedInstallerFileProposesHome() {
    TempWorkDir work;
    TempHome home;
    RecordingDdeServer server;
    DdeServiceRegistration registration("progman", server);
    RecordingServices services;
    copyFixture("installb.cfg", true);
    copyFixture("listlist.txt", true);
    // The shipped file holds three CRLF lines: the proposed destination, the group name, and the
    // name the program is stored under.
    QCOMPARE(readFile("installb.cfg"), std::string("~/Pelvan\r\nPelvan\r\npelvan\r\n"));
    InstallerWindow form(services.services(), makeProgram(work.file("pelvan-build")));
    QCOMPARE(form.objectName(), QStringLiteral("InstallerWindow"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Pelvan Install"));
    QCOMPARE(destinationEdit(form).text(), QStringLiteral("~/Pelvan"));
    QCOMPARE(groupNameEdit(form).text(), QStringLiteral("Pelvan"));
    QCOMPARE(control<QPushButton>(&form, "cancelButton").text(), QStringLiteral("Cancel"));
    QCOMPARE(shownCaption(control<QPushButton>(&form, "installButton").text()),
             QStringLiteral("Install"));
    // Being the default button lets Return in the destination edit start the install;
    // refusedDirectory relies on that.
    QVERIFY(control<QPushButton>(&form, "installButton").isDefault());
    QVERIFY(services.messages.shown.empty());

    // The program is stored under the name the installer file gives.
    form.show();
    QVERIFY(trigger(&form, "installAction"));
    QCOMPARE(firstLine(services.messages.shown.back().text),
             QStringLiteral("Application Installed."));
    const std::string installed = home.home() + "/Pelvan/pelvan";
    QCOMPARE(readFile(installed), kProgramBytes);
    QVERIFY(::access(installed.c_str(), X_OK) == 0);
    // The second command sent is the ShowGroup for the group name; installerSendsItsGroup shows
    // the full order CreateGroup, ShowGroup, AddItem.
    QCOMPARE(server.commands.at(1), std::string("[ShowGroup(Pelvan,1)]\r\n"));
}

void TestInstaller::runningProgramLooksInItsOwnFolder() {
    // Without a stand-in the running program is installed, with the files of
    // its own folder: here the test's, which holds none of Pelvan's, while
    // the working folder holds all of them.
    TempWorkDir work;
    TempHome home;
    stageSourceFiles();
    RecordingServices services;
    // With no program path the window takes the running test binary, whose folder is
    // applicationDirPath; a single warning naming that folder is shown during construction, and
    // the proposal is " ", as when no installer file is found.
    InstallerWindow form(services.services());
    QCOMPARE(services.messages.shown.size(), std::size_t(1));
    QVERIFY(services.messages.shown[0].text.contains(QCoreApplication::applicationDirPath()));
    QCOMPARE(destinationEdit(form).text(), QStringLiteral(" "));
    form.show();
    typeDestination(form, QStringLiteral("~/dest"));
    QVERIFY(trigger(&form, "installAction"));
    // Install shows a second message, creates nothing under the home, and leaves the window open.
    QCOMPARE(services.messages.shown.size(), std::size_t(2));
    QCOMPARE(filesBelow(home.path()), QStringList{});
    QVERIFY(form.isVisible());
}

void TestInstaller::installsFromProgramFolder() {
    // Unpacked in a folder of its own and started from another one, whose
    // installer file and data are not Pelvan's.
    TempWorkDir work;
    TempHome home;
    ProgramManagerService menus(programIcon().toStdString());
    DdeServiceRegistration registration("progman", menus);
    // Decoys in the working folder: a wrong installb.cfg and a stray .use file that a pattern
    // would take; the exact file list below shows neither is used.
    writeFile("installb.cfg", "~/Wrong\r\nWrong\r\nwrong\r\n");
    writeFile("stray.use", "not Pelvan's\r\n");
    QVERIFY(QDir().mkdir(QStringLiteral("unpacked")));
    stageSourceFiles(work.path() + "/unpacked");
    // The program sits in "unpacked", so that folder, not the working one, is the source of
    // proposals and data.
    const std::string program = makeProgram(work.file("unpacked/pelvan-build"));

    RecordingServices services;
    InstallerWindow form(services.services(), program);
    QVERIFY(services.messages.shown.empty());
    QCOMPARE(destinationEdit(form).text(), QStringLiteral("~/Writing Desk"));
    QCOMPARE(groupNameEdit(form).text(), QStringLiteral("Writing"));
    form.show();
    QVERIFY(trigger(&form, "installAction"));
    QCOMPARE(services.messages.shown.size(), std::size_t(1));
    // It says how to start the program it installed from the desktop's menu.
    QCOMPARE(services.messages.shown[0].text,
             QStringLiteral("Application Installed.\n\nTo start Pelvan, open your desktop's "
                            "applications menu, then its submenu \"Writing\", and choose Pelvan."));

    const std::string installDir = home.home() + "/Writing Desk";
    QStringList expected = kCopiedData;
    expected << "pelvan";
    expected.sort();
    // Exactly the copied data plus the program under its stored name "pelvan", and nothing else.
    QCOMPARE(filesBelow(QString::fromStdString(installDir)), expected);
    for (const QString& name : kCopiedData) {
        QCOMPARE(readFile(installDir + "/" + name.toStdString()),
                 readFile(work.file("unpacked/" + name.toStdString())));
    }
    // The configuration goes to work.configFile() and must match the fixture with the real
    // installation folder and home filled in.
    QCOMPARE(readFile(work.configFile()), expectedConfig(installDir, home.home()));
}

void TestInstaller::programWithoutDataInstallsNothing_data() {
    QTest::addColumn<QStringList>("beside"); // files of the fixture beside the program
    QTest::addColumn<QString>("proposed");
    // With nothing beside the program the proposal is " "; with an installb.cfg beside it the
    // proposal is read from it even though the data is missing.
    QTest::newRow("program alone") << QStringList{} << " ";
    QTest::newRow("installer file without the data")
        << QStringList{"installb.cfg"} << "~/Writing Desk";
    QTest::newRow("other files only")
        << QStringList{"installb.cfg", "notes.doc"} << "~/Writing Desk";
}

void TestInstaller::programWithoutDataInstallsNothing() {
    QFETCH(QStringList, beside);
    QFETCH(QString, proposed);
    TempWorkDir work;
    TempHome home;
    ProgramManagerService menus(programIcon().toStdString());
    DdeServiceRegistration registration("progman", menus);
    stageSourceFiles(); // the working folder's files are not taken instead
    const QString folder = work.path() + "/Downloads";
    QVERIFY(QDir().mkdir(folder));
    const QDir source(QString::fromStdString(fixturePath("install/source")));
    for (const QString& name : beside)
        QVERIFY(QFile::copy(source.filePath(name), folder + "/" + name));
    const std::string program = makeProgram(folder.toStdString() + "/pelvan");
    // Snapshot of the working folder, so the test can show the failed install wrote nothing there
    // either.
    const QStringList workBefore = filesBelow(work.path());

    // Said at once, naming the folder; the proposal is the folder's own.
    RecordingServices services;
    InstallerWindow form(services.services(), program);
    QCOMPARE(services.messages.shown.size(), std::size_t(1));
    // Copied by value, so later recorded messages cannot change what is compared against.
    const RecordingMessages::Shown said = services.messages.shown[0];
    QCOMPARE(said.caption, QStringLiteral("Pelvan Install"));
    QCOMPARE(said.kind, MessageKind::Warning);
    QVERIFY2(said.text.contains(folder), qPrintable(said.text));
    QCOMPARE(destinationEdit(form).text(), proposed);

    // Install says it again and makes nothing; the window stays for Cancel.
    form.show();
    // Counts closed emissions: zero after the refused install, one after Cancel.
    QSignalSpy closed(&form, &InstallerWindow::closed);
    typeDestination(form, QStringLiteral("~/Pelvan"));
    QVERIFY(trigger(&form, "installAction"));
    QCOMPARE(services.messages.shown.size(), std::size_t(2));
    QCOMPARE(services.messages.shown[1].text, said.text);
    QCOMPARE(filesBelow(home.path()), QStringList{});
    QVERIFY(!QFileInfo::exists(home.path() + "/Pelvan"));
    QCOMPARE(filesBelow(work.path()), workBefore);
    QVERIFY(form.isVisible());
    QCOMPARE(closed.count(), 0);
    QTest::mouseClick(&control<QPushButton>(&form, "cancelButton"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(filesBelow(home.path()), QStringList{});
}

void TestInstaller::everyShippedFileIsCopied() {
    // Every file shipped in data/ reaches the installation: one added there
    // without a pattern that takes it fails here.
    TempWorkDir work;
    const std::string program = makeProgram(work.file("pelvan-build"));
    QVERIFY(QDir().mkdir(QStringLiteral("target")));
    const QDir data(PELVAN_SOURCE_DATA);
    // Arguments are the program, the source data folder, the target and the stored program name;
    // the result lists the failures, so an empty vector means every file was copied.
    QCOMPARE(copyInstallationFiles(program, PELVAN_SOURCE_DATA, work.file("target"), "pelvan"),
             std::vector<std::string>{});
    // The origins' folders come along whole.
    QStringList expected = filesBelow(data.path());
    QVERIFY(expected.contains(QStringLiteral("listlist.txt")));
    QVERIFY(expected.contains(QStringLiteral("origins/French/letters.alp")));
    expected << QStringLiteral("pelvan");
    expected.sort();
    QCOMPARE(filesBelow(work.path() + "/target"), expected);
    for (const QString& name : filesBelow(data.path())) {
        QCOMPARE(readFile("target/" + name.toStdString()),
                 readFile(data.filePath(name).toStdString()));
    }
}

void TestInstaller::destinationShowsWhole() {
    TempWorkDir work;
    TempHome home;
    writeFile(
        "installb.cfg",
        "/home/novelist/Documents/Writing/Pelvan-installation-folder1\r\nPelvan\r\npelvan\r\n");
    copyFixture("listlist.txt", true);
    RecordingServices services;
    InstallerWindow form(services.services(), makeProgram(work.file("pelvan-build")));
    form.show();
    // The geometry checks below need the window really laid out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QLineEdit& edit = destinationEdit(form);
    QCOMPARE(edit.text().size(), 60);
    // With the end of the path in view, its beginning is still in view.
    edit.end(false);
    const QRect inside = edit.contentsRect();
    // A point three pixels inside the left edge maps to cursor position 0 only when the text is
    // not scrolled, so the whole path fits.
    QCOMPARE(edit.cursorPositionAt(QPoint(inside.left() + 3, inside.center().y())), 0);
    // The labels too, and the window follows its layout.
    for (const char* name : {"destinationLabel", "groupNameLabel"}) {
        const QLabel& label = control<QLabel>(&form, name);
        // A label narrower than its size hint would show its text cut off.
        QVERIFY(label.width() >= label.sizeHint().width());
    }
    // The window has exactly the size its layout asks for.
    QCOMPARE(form.size(), form.sizeHint());
}

void TestInstaller::loadConfig_data() {
    QTest::addColumn<QByteArray>("file"); // null: no installer file
    QTest::addColumn<QString>("newDir");
    QTest::addColumn<QString>("group");
    QTest::addColumn<std::string>("programFile"); // empty: the program source's name
    QTest::addColumn<bool>("error");
    // No installer file: both proposals are " " and one error naming installb.cfg is shown.
    QTest::newRow("missing") << QByteArray() << " "
                             << " " << std::string() << true;
    // Without a third line the program is stored under its source name, "pelvan-build".
    QTest::newRow("two lines") << QByteArray("/opt/x\r\nGroup\r\n") << "/opt/x"
                               << "Group" << std::string() << false;
    // QByteArray("") is empty but not null, so an empty installer file is written; it gives empty
    // proposals and no error.
    QTest::newRow("empty file") << QByteArray("") << ""
                                << "" << std::string() << false;
    // LF line ends are read the same as CRLF.
    QTest::newRow("lf line ends") << QByteArray("/opt/x\nGroup\nprog\n") << "/opt/x"
                                  << "Group" << std::string("prog") << false;
    // Only the last path part of the program name is kept, so "../../bin/evil" is stored as "evil"
    // inside the destination.
    QTest::newRow("program name with a directory")
        << QByteArray("/opt/x\r\nG\r\n../../bin/evil\r\n") << "/opt/x"
        << "G" << std::string("evil") << false;
    // A name of ".." falls back to the source name.
    QTest::newRow("program name dot dot") << QByteArray("/opt/x\r\nG\r\n..\r\n") << "/opt/x"
                                          << "G" << std::string() << false;
}

void TestInstaller::loadConfig() {
    QFETCH(QByteArray, file);
    QFETCH(QString, newDir);
    QFETCH(QString, group);
    QFETCH(std::string, programFile);
    QFETCH(bool, error);
    TempWorkDir work;
    TempHome home;
    RecordingDdeServer server;
    DdeServiceRegistration registration("progman", server);
    RecordingServices services;
    // A null QByteArray marks the row without an installer file.
    if (!file.isNull())
        writeFile("installb.cfg", file.toStdString());
    copyFixture("listlist.txt", true);
    InstallerWindow form(services.services(), makeProgram(work.file("pelvan-build")));
    QCOMPARE(destinationEdit(form).text(), newDir);
    QCOMPARE(groupNameEdit(form).text(), group);
    QCOMPARE(services.messages.shown.size(), std::size_t(error ? 1 : 0));
    if (error) {
        // This error carries the caption "Pelvan", unlike the install warnings captioned "Pelvan
        // Install".
        QCOMPARE(services.messages.shown[0].caption, QStringLiteral("Pelvan"));
        QVERIFY(services.messages.shown[0].text.contains(QStringLiteral("installb.cfg")));
    }

    // The program is stored under the name the file gives, inside the
    // destination.
    form.show();
    typeDestination(form, QStringLiteral("~/dest"));
    QVERIFY(trigger(&form, "installAction"));
    QCOMPARE(firstLine(services.messages.shown.back().text),
             QStringLiteral("Application Installed."));
    const std::string stored = programFile.empty() ? std::string("pelvan-build") : programFile;
    QCOMPARE(readFile(home.home() + "/dest/" + stored), kProgramBytes);
}

void TestInstaller::expandInstallDir_data() {
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("expected"); // @H home, @W working directory
    QTest::newRow("home prefix") << QByteArray("~/Pelvan") << QByteArray("@H/Pelvan");
    QTest::newRow("home alone") << QByteArray("~") << QByteArray("@H");
    QTest::newRow("relative") << QByteArray("sub/dir") << QByteArray("@W/sub/dir");
    QTest::newRow("trailing slash") << QByteArray("/opt/pelvan/") << QByteArray("/opt/pelvan");
    // "~user" is not expanded and is treated as a relative name below the working folder.
    QTest::newRow("other user is not expanded")
        << QByteArray("~user/x") << QByteArray("@W/~user/x");
    QTest::newRow("blank inside") << QByteArray("~/Writing Desk") << QByteArray("@H/Writing Desk");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    // A leading colon is nothing special; the name is relative.
    QTest::newRow("colon first") << QByteArray(":x") << QByteArray("@W/:x");
    // A folder named in another code page keeps its bytes.
    QTest::newRow("byte that is not UTF-8")
        << QByteArray("~/Caf\xe9//Notes/./") << QByteArray("@H/Caf\xe9/Notes");
}

void TestInstaller::expandInstallDir() {
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, expected);
    TempWorkDir work;
    TempHome home;
    // The placeholders are filled with the temporary paths as UTF-8, and the comparison is done on
    // bytes so the non-UTF-8 row is checked exactly.
    expected.replace("@H", home.path().toUtf8()).replace("@W", work.path().toUtf8());
    QCOMPARE(QByteArray::fromStdString(pelvan::expandInstallDir(typed.toStdString())), expected);
}

void TestInstaller::installEndToEnd() {
    TempWorkDir work;
    TempHome home;
    ProgramManagerService menus(programIcon().toStdString());
    DdeServiceRegistration registration("progman", menus);
    stageSourceFiles();
    const std::string program = makeProgram(work.file("pelvan-build"));

    RecordingServices services;
    InstallerWindow form(services.services(), program);
    QCOMPARE(destinationEdit(form).text(), QStringLiteral("~/Writing Desk"));
    QCOMPARE(groupNameEdit(form).text(), QStringLiteral("Writing"));
    form.show();
    QSignalSpy closed(&form, &InstallerWindow::closed);
    // Each flag starts at the opposite of its expected value, so the checks below pass only if
    // onShow really ran.
    bool configAtMessage = true, visibleAtMessage = false;
    // Called as each message is shown, recording whether the configuration already exists and
    // whether the window is still visible.
    services.messages.onShow = [&](const RecordingMessages::Shown&) {
        configAtMessage = fileExists(work.configFile());
        visibleAtMessage = form.isVisible();
    };
    // A real mouse click on the button, rather than triggering the action, so the button's own
    // wiring is tested.
    QTest::mouseClick(&control<QPushButton>(&form, "installButton"), Qt::LeftButton);

    QCOMPARE(services.messages.shown.size(), std::size_t(1));
    QCOMPARE(services.messages.shown[0].caption, QStringLiteral("Success"));
    QCOMPARE(firstLine(services.messages.shown[0].text), QStringLiteral("Application Installed."));
    QCOMPARE(services.messages.shown[0].buttons, MessageButtons::Ok);
    // The message comes before the close, the configuration after it.
    QVERIFY(visibleAtMessage);
    QVERIFY(!configAtMessage);
    QVERIFY(!form.isVisible());
    QCOMPARE(closed.count(), 1);

    const std::string installDir = home.home() + "/Writing Desk";
    QCOMPARE(readFile(work.configFile()), expectedConfig(installDir, home.home()));

    // The program under its name, then the data files, nothing else.
    QStringList expected = kCopiedData;
    expected << "pelvan";
    expected.sort();
    QCOMPARE(filesBelow(QString::fromStdString(installDir)), expected);
    for (const QString& name : kCopiedData)
        QCOMPARE(readFile(installDir + "/" + name.toStdString()), readFile(name.toStdString()));
    const std::string installed = installDir + "/pelvan";
    QCOMPARE(readFile(installed), kProgramBytes);
    QVERIFY(::access(installed.c_str(), X_OK) == 0);

    // The menu entry starts the installed program in the installation directory.
    const std::string desktop = home.dataHome() + "/applications/progman-writing-pelvan.desktop";
    const auto entry = readDesktopEntry(desktop);
    // The Exec value, once unescaped and split, must be exactly one argument: the installed
    // program's path.
    QCOMPARE(execArguments(unescapeDesktopValue(entry.at("Exec"))),
             QStringList{QString::fromStdString(installed)});
    QCOMPARE(unescapeDesktopValue(entry.at("Path")), installDir);
    QCOMPARE(unescapeDesktopValue(entry.at("Name")), std::string("Pelvan"));
    QCOMPARE(QByteArray::fromStdString(readFile(unescapeDesktopValue(entry.at("Icon")))),
             programIcon());
    const auto directory =
        readDesktopEntry(home.dataHome() + "/desktop-directories/progman-writing.directory");
    QCOMPARE(directory.at("Name"), std::string("Writing"));

    QString output;
    bool missing = false;
    // validateDesktopFile sets `missing` when the validator tool cannot be run, and the check is
    // then skipped rather than failed.
    const bool valid = validateDesktopFile(desktop, output, missing);
    if (missing)
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    QVERIFY2(valid, qPrintable(output));
}

void TestInstaller::refusedDirectory_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("exists already") << "~/existing";
    // ~/new does not exist, so ~/new/deeper would need two new levels, and it is refused.
    QTest::newRow("two levels below an existing directory") << "~/new/deeper";
    QTest::newRow("below a file") << "~/file/sub";
    QTest::newRow("empty") << "";
}

void TestInstaller::refusedDirectory() {
    QFETCH(QString, typed);
    TempWorkDir work;
    TempHome home;
    ProgramManagerService menus(programIcon().toStdString());
    DdeServiceRegistration registration("progman", menus);
    stageSourceFiles();
    QDir(home.path()).mkdir(QStringLiteral("existing"));
    writeFile(home.home() + "/file", "x");
    // Snapshot of the home, so the refused attempt can be shown to leave it unchanged.
    const QStringList before = filesBelow(home.path());

    RecordingServices services;
    InstallerWindow form(services.services(), makeProgram(work.file("pelvan-build")));
    form.show();
    QSignalSpy closed(&form, &InstallerWindow::closed);
    typeDestination(form, typed);
    QVERIFY(trigger(&form, "installAction"));

    QCOMPARE(services.messages.shown.size(), std::size_t(1));
    QCOMPARE(services.messages.shown[0].text, QStringLiteral("Cannot create directory"));
    QCOMPARE(services.messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(services.messages.shown[0].buttons, MessageButtons::Ok);
    // Nothing copied or written; the window stays open for another try.
    QCOMPARE(filesBelow(home.path()), before);
    QVERIFY(!fileExists(work.configFile()));
    QVERIFY(form.isVisible());
    QCOMPARE(closed.count(), 0);

    typeDestination(form, QStringLiteral("~/fresh"));
    // After a refusal the window still works: Return reaches the default button, the install
    // succeeds, and the configuration is written.
    QTest::keyClick(&destinationEdit(form), Qt::Key_Return); // the default button

    QCOMPARE(firstLine(services.messages.shown.back().text),
             QStringLiteral("Application Installed."));
    QVERIFY(fileExists(work.configFile()));
}

void TestInstaller::partialInstallationWarns_data() {
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("breakCopies");
    QTest::addColumn<bool>("breakGroup");
    QTest::addColumn<bool>("groupWarning");
    QTest::addColumn<int>("unreadable"); // data files that cannot be read
    // Each row chooses what fails: the file copies, the menu group, or both; unreadable counts the
    // broken data files made.
    QTest::newRow("files not copied") << "Pelvan" << true << false << false << 1;
    QTest::newRow("group not made") << "Pelvan" << false << true << true << 0;
    QTest::newRow("both") << "Pelvan" << true << true << true << 1;
    // The item line cannot carry a "," in the path: no entry that would start
    // another program.
    QTest::newRow("comma in the destination") << "Pel,van" << false << false << true << 0;
    // A long list would push the message past the screen: the details hold it.
    QTest::newRow("many files not copied") << "Pelvan" << true << false << false << 40;
}

void TestInstaller::partialInstallationWarns() {
    QFETCH(QString, destination);
    QFETCH(bool, breakCopies);
    QFETCH(bool, breakGroup);
    QFETCH(bool, groupWarning);
    QFETCH(int, unreadable);
    TempWorkDir work;
    TempHome home;
    ProgramManagerService menus(programIcon().toStdString());
    // When breakGroup is set no "progman" service is registered, so the group cannot be made.
    std::optional<DdeServiceRegistration> registration;
    if (!breakGroup)
        registration.emplace("progman", menus);
    stageSourceFiles();
    std::string program = makeProgram(work.file("pelvan-build"));
    if (breakCopies) {
        // A program path that does not exist makes the program's own copy fail, which is the first
        // failure.
        program = work.file("no-such-program");
        for (int i = 1; i <= unreadable; ++i) // each matches a pattern, cannot be read
            QVERIFY(::symlink("nowhere", qPrintable(QStringLiteral("broken%1.use").arg(i))) == 0);
        QDir().mkdir(QStringLiteral("folder.txt")); // a folder is no data file: skipped
    }

    RecordingServices services;
    InstallerWindow form(services.services(), program);
    form.show();
    typeDestination(form, "~/" + destination);
    // The group proposal is replaced by "My Group", which the group warning must quote.
    groupNameEdit(form).clear();
    QTest::keyClicks(&groupNameEdit(form), QStringLiteral("My Group"));
    QVERIFY(trigger(&form, "installAction"));

    QCOMPARE(services.messages.shown.size(), std::size_t(1));
    const auto& shown = services.messages.shown[0];
    QCOMPARE(shown.kind, MessageKind::Warning);
    QCOMPARE(shown.caption, QStringLiteral("Pelvan Install"));
    // The program is copied first: it leads the list of files not copied.
    QCOMPARE(shown.text.contains(QStringLiteral("\npelvan: ")), breakCopies);
    const QString all = shown.text + shown.details;
    for (int i = 1; i <= unreadable; ++i)
        QVERIFY(all.contains(QStringLiteral("broken%1.use: ").arg(i)));
    QVERIFY(!all.contains(QStringLiteral("folder.txt")));
    // The list is cut when more than ten files are unreadable; e.g. 40 gives 41 failures, the text
    // says "41 files were not copied", and the details hold 41 lines, while with 1 unreadable both
    // failures stay in the text and the details are empty.
    const bool cut = unreadable > 10;
    QVERIFY(shown.text.count(QLatin1Char('\n')) < 16);
    QCOMPARE(shown.text.contains(QStringLiteral("%1 files were not copied").arg(unreadable + 1)),
             cut);
    QCOMPARE(shown.details.count(QLatin1Char('\n')), cut ? unreadable + 1 : 0);
    QCOMPARE(shown.text.contains(QStringLiteral("\"My Group\"")), groupWarning);
    // The applications folder stays empty exactly when the group warning is shown, including for
    // the comma row.
    QCOMPARE(filesBelow(QString::fromStdString(home.dataHome() + "/applications")).isEmpty(),
             groupWarning);
    // The configuration is written all the same, so the next start is a normal run.
    const std::string installDir = home.home() + "/" + destination.toStdString();
    // Even after failures, the configuration is written with the chosen installation folder, and
    // the window closes.
    QCOMPARE(readFile(work.configFile()), expectedConfig(installDir, home.home()));
    QVERIFY(!form.isVisible());
}

void TestInstaller::installerSendsItsGroup() {
    TempWorkDir work;
    TempHome home;
    RecordingDdeServer server;
    DdeServiceRegistration registration("progman", server);
    stageSourceFiles();
    RecordingServices services;
    InstallerWindow form(services.services(), makeProgram(work.file("pelvan-build")));
    form.show();
    QVERIFY(trigger(&form, "installAction"));
    const std::string program = home.home() + "/Writing Desk/pelvan";
    // Exactly three commands in this order; AddItem carries the program path, the name Pelvan, and
    // the path again, the form programItemLine produces.
    QCOMPARE(server.commands,
             (std::vector<std::string>{"[CreateGroup(Writing)]\r\n", "[ShowGroup(Writing,1)]\r\n",
                                       "[AddItem(" + program + ",Pelvan," + program + ")]\r\n"}));
    // Every conversation with the service has been closed by the time the install returns.
    QCOMPARE(server.openConversations, 0);
}

void TestInstaller::configurationWriteFailureShownBeforeEnd() {
    TempWorkDir work;
    TempHome home;
    ProgramManagerService menus(programIcon().toStdString());
    DdeServiceRegistration registration("progman", menus);
    stageSourceFiles();
    // A plain file at "blocked" makes the configuration directory blocked/config impossible to
    // create.
    writeFile(work.file("blocked"), "a file where the configuration directory should be");
    qputenv("PELVAN_CONFIG_DIR", QByteArray::fromStdString(work.file("blocked/config")));

    RecordingServices services;
    InstallerWindow form(services.services(), makeProgram(work.file("pelvan-build")));
    form.show();
    QSignalSpy closed(&form, &InstallerWindow::closed);
    QList<int> closedAtMessage;
    // Records how often closed has been emitted at each message, showing whether the window had
    // closed by then.
    services.messages.onShow = [&](const RecordingMessages::Shown&) {
        closedAtMessage << int(closed.count());
    };
    QVERIFY(trigger(&form, "installAction"));

    // The error is shown while the program still runs; then it may end.
    QCOMPARE(services.messages.shown.size(), std::size_t(2));
    QCOMPARE(firstLine(services.messages.shown[0].text), QStringLiteral("Application Installed."));
    QCOMPARE(services.messages.shown[1].caption, QStringLiteral("Pelvan"));
    QVERIFY(services.messages.shown[1].text.startsWith(QStringLiteral("Unable to write to ")));
    // The success message and then the write error are both shown before the window closes, and it
    // closes once.
    QCOMPARE(closedAtMessage, (QList<int>{0, 0}));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!form.isVisible());
}

void TestInstaller::cancelWritesNothing_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel button") << false;
    QTest::newRow("Escape key") << true;
}

void TestInstaller::cancelWritesNothing() {
    QFETCH(bool, escape);
    TempWorkDir work;
    TempHome home;
    stageSourceFiles();
    const std::string program = makeProgram(work.file("pelvan-build"));
    const QStringList workBefore = filesBelow(work.path());
    RecordingServices services;
    InstallerWindow form(services.services(), program);
    form.show();
    QSignalSpy closed(&form, &InstallerWindow::closed);
    if (escape)
        QTest::keyClick(&destinationEdit(form), Qt::Key_Escape);
    else
        QTest::mouseClick(&control<QPushButton>(&form, "cancelButton"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!form.isVisible());
    QVERIFY(services.messages.shown.empty());
    QCOMPARE(filesBelow(home.path()), QStringList{});
    // Neither the home nor the working folder changes after a cancel.
    QCOMPARE(filesBelow(work.path()), workBefore);
}

void TestInstaller::copyNeverReplacesProgram() {
    TempWorkDir work;
    stageSourceFiles();
    const std::string program = makeProgram(work.file("pelvan-build"));
    QDir().mkdir(QStringLiteral("target"));
    // An existing program in the target is kept, while the data file female.use beside it is
    // replaced by the source copy.
    writeFile("target/pelvan", "older program");
    writeFile("target/female.use", "older list");
    // Broken links that match the *.txt and *.use patterns, so each produces a failure.
    QVERIFY(::symlink("nowhere", "a.txt") == 0);
    QVERIFY(::symlink("nowhere", "b.use") == 0);

    const std::vector<std::string> failures =
        copyInstallationFiles(program, "", work.file("target"), "pelvan");
    QCOMPARE(readFile("target/pelvan"), std::string("older program"));
    QCOMPARE(readFile("target/female.use"), readFile("female.use"));
    // The program first, then the patterns in their order: *.use before *.txt.
    QCOMPARE(failures.size(), std::size_t(3));
    QVERIFY(failures[0].starts_with("pelvan: "));
    QVERIFY(failures[1].starts_with("b.use: "));
    QVERIFY(failures[2].starts_with("a.txt: "));
    // programItemLine joins folder and name into the item's path, then gives path, "Pelvan", path
    // with commas.
    QCOMPARE(QString::fromStdString(programItemLine("/c/x", "p")),
             QStringLiteral("/c/x/p,Pelvan,/c/x/p"));
}

void TestInstaller::copyTakesTheOriginsFolders() {
    TempWorkDir work;
    stageSourceFiles();
    QVERIFY(QDir().mkpath("origins/Welsh"));
    // The "old" folder inside the Breton origin must not be copied.
    QVERIFY(QDir().mkpath("origins/Breton/old")); // a folder inside an origin is not copied
    writeFile("origins/Welsh/female.use", "Gwen\r\n");
    writeFile("origins/Welsh/letters.alp", "e\r\n");
    writeFile("origins/Welsh/SOURCES", "hand-made\r\n");
    writeFile("origins/Breton/female.use", "Nolwenn\r\n");
    // A plain file directly in origins is not an origin and is not copied.
    writeFile("origins/README", "not an origin\r\n");
    // An earlier installation's origin is brought up to date, the writer's own files kept.
    QVERIFY(QDir().mkpath("target/origins/Welsh"));
    writeFile("target/origins/Welsh/female.use", "older list");
    writeFile("target/origins/Welsh/mine.use", "the writer's own");

    // copyDataFiles takes a source folder, empty for the working folder, and a target, and returns
    // the failures.
    QCOMPARE(copyDataFiles("", work.file("target")), std::vector<std::string>{});
    // Breton arrives without "old", README is absent, and the writer's mine.use stays beside the
    // updated Welsh files.
    QCOMPARE(filesBelow(work.path() + "/target/origins"),
             (QStringList{"Breton/female.use", "Welsh/SOURCES", "Welsh/female.use",
                          "Welsh/letters.alp", "Welsh/mine.use"}));
    QCOMPARE(readFile("target/origins/Welsh/female.use"), std::string("Gwen\r\n"));
    QCOMPARE(readFile("target/origins/Welsh/mine.use"), std::string("the writer's own"));
    QVERIFY(fileExists("target/female.use")); // the lists beside the program as before

    // An origin that cannot be made is named among the failures; the others are copied.
    QVERIFY(QDir().mkpath("second"));
    // A file named "origins" in the target stops every origin folder from being made.
    writeFile("second/origins", "a file where the folder goes");
    const std::vector<std::string> failures = copyDataFiles("", work.file("second"));
    // One failure per origin, in name order (Breton before Welsh), each named by its folder.
    QCOMPARE(failures.size(), std::size_t(2));
    QVERIFY(failures[0].starts_with("origins/Breton: "));
    QVERIFY(failures[1].starts_with("origins/Welsh: "));
}

PELVAN_TEST_MAIN(TestInstaller)
#include "tst_installer.moc"
