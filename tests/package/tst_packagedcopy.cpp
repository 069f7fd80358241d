// Where the program finds its shipped files, staged beside it or packaged in
// ../share/pelvan, from whatever folder it is started; and what the first run
// of a packaged copy installs: the writer's working folder, with the program
// left where the package put it and Pelvan once in the menus.
#include "install/desktopentry.h"
#include "install/installer.h"
#include "install/installerwindow.h"
#include "install/temphome.h"
#include "packagedrun.h"
#include "platform/dde.h"
#include "platform/fileio.h"
#include "platform/programmanagerservice.h"
#include "platform/shippedfiles.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

const std::string kProgramBytes = "#!/bin/sh\necho pelvan\n";

void makeProgram(const std::string& path) {
    QVERIFY(QDir().mkpath(QString::fromStdString(directoryOf(path))));
    writeFile(path, kProgramBytes);
    QFile::setPermissions(QString::fromStdString(path),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The fixture's data files (with an installer file proposing ~/Writing Desk)
// put into `folder`.
void shipDataFiles(const std::string& folder) {
    QVERIFY(QDir().mkpath(QString::fromStdString(folder)));
    const QDir source(QString::fromStdString(fixturePath("install/source")));
    for (const QString& name : source.entryList(QDir::Files))
        QVERIFY(QFile::copy(source.filePath(name), QString::fromStdString(folder) + "/" + name));
}

// The package's menu entry beside its data folder <share>/pelvan.
void shipMenuEntry(const std::string& share) {
    QVERIFY(QDir().mkpath(QString::fromStdString(share + "/applications")));
    writeFile(share + "/applications/" + kApplicationId + ".desktop",
              "[Desktop Entry]\nType=Application\nName=Pelvan\nExec=pelvan\n");
}

// XDG_DATA_DIRS for the lifetime of the object.
class DataDirs final {
public:
    explicit DataDirs(const std::string& value)
        : wasSet_(qEnvironmentVariableIsSet("XDG_DATA_DIRS")), saved_(qgetenv("XDG_DATA_DIRS")) {
        qputenv("XDG_DATA_DIRS", QByteArray::fromStdString(value));
    }
    ~DataDirs() {
        if (wasSet_)
            qputenv("XDG_DATA_DIRS", saved_);
        else
            qunsetenv("XDG_DATA_DIRS");
    }
    DataDirs(const DataDirs&) = delete;
    DataDirs& operator=(const DataDirs&) = delete;

private:
    bool wasSet_;
    QByteArray saved_;
};

} // namespace

class TestPackagedCopy final : public QObject {
    Q_OBJECT
private slots:
    void findsShippedFiles_data();
    void findsShippedFiles();
    void plansInstallation_data();
    void plansInstallation();
    void packagedFirstRunInstallsWorkingFolder_data();
    void packagedFirstRunInstallsWorkingFolder();
};

void TestPackagedCopy::findsShippedFiles_data() {
    QTest::addColumn<QStringList>("listsOfLists"); // folders below the root holding one
    QTest::addColumn<QString>("program");          // as started, from <root>/elsewhere
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("packaged");

    const QString staged = "stage/listlist.txt";
    const QString packaged = "usr/share/pelvan/listlist.txt";
    // The folder it is started from holds Pelvan's files too: they are not
    // the program's.
    const QString decoys = "elsewhere/listlist.txt";
    QTest::newRow("staged, by full path") << QStringList{staged, decoys} << "@/stage/pelvan"
                                          << "stage" << false;
    QTest::newRow("staged, by relative path") << QStringList{staged, decoys} << "../stage/pelvan"
                                              << "stage" << false;
    QTest::newRow("packaged, by full path") << QStringList{packaged, decoys} << "@/usr/bin/pelvan"
                                            << "usr/share/pelvan" << true;
    QTest::newRow("packaged, by relative path")
        << QStringList{packaged, decoys} << "../usr/bin/pelvan"
        << "usr/share/pelvan" << true;
    QTest::newRow("packaged, started in its own folder") << QStringList{packaged} << "pelvan"
                                                         << "usr/share/pelvan" << true;
    // A copy staged beside the program is the one in use.
    QTest::newRow("files beside a packaged program")
        << QStringList{packaged, "usr/bin/listlist.txt"} << "@/usr/bin/pelvan"
        << "usr/bin" << false;
    QTest::newRow("no files anywhere: beside the program")
        << QStringList{decoys} << "@/usr/bin/pelvan"
        << "usr/bin" << false;
}

void TestPackagedCopy::findsShippedFiles() {
    QFETCH(QStringList, listsOfLists);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QFETCH(bool, packaged);

    TempWorkDir work;
    const QString root = work.path();
    for (const QString& file : listsOfLists) {
        QVERIFY(QDir().mkpath(QFileInfo(root + "/" + file).path()));
        writeFile((root + "/" + file).toStdString(), "Nouns\r\n");
    }
    QVERIFY(QDir().mkpath(root + "/elsewhere") && QDir().mkpath(root + "/usr/bin"));
    const bool ownFolder = !program.contains('/');
    QVERIFY(QDir::setCurrent(root + (ownFolder ? "/usr/bin" : "/elsewhere")));
    program.replace("@", root);

    const ShippedFiles found = findShippedFiles(program.toStdString());
    QCOMPARE(QString::fromStdString(found.folder), root + "/" + expected);
    QCOMPARE(found.packaged, packaged);
}

void TestPackagedCopy::plansInstallation_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("copyProgram");
    QTest::addColumn<bool>("makeProgramGroup");

    QTest::newRow("staged") << "staged" << true << true;
    QTest::newRow("packaged, entry in the menus") << "packaged" << false << false;
    QTest::newRow("packaged, entry in the menus by a link") << "linked" << false << false;
    // Unpacked where the desktop does not look, or without its entry: the
    // group is the only way into the menus.
    QTest::newRow("packaged, entry not in the menus") << "unseen" << false << true;
    QTest::newRow("packaged without an entry") << "no entry" << false << true;
}

void TestPackagedCopy::plansInstallation() {
    QFETCH(QString, layout);
    QFETCH(bool, copyProgram);
    QFETCH(bool, makeProgramGroup);

    TempWorkDir work;
    TempHome home;
    const std::string root = work.path().toStdString();
    const std::string share = root + "/usr/share";
    const std::string program = root + (layout == "staged" ? "/stage/pelvan" : "/usr/bin/pelvan");
    makeProgram(program);
    shipDataFiles(layout == "staged" ? root + "/stage" : share + "/pelvan");
    if (layout != "no entry")
        shipMenuEntry(share);
    std::string dataDirs = "/usr/share:" + share + "/";
    if (layout == "linked") {
        QVERIFY(QFile::link(QString::fromStdString(share), work.path() + "/share-link"));
        dataDirs = root + "/share-link";
    } else if (layout == "unseen") {
        dataDirs = "/usr/share";
    }
    const DataDirs menus(dataDirs);

    const InstallationPlan plan = planInstallation(program);
    QCOMPARE(plan.copyProgram, copyProgram);
    QCOMPARE(plan.makeProgramGroup, makeProgramGroup);
    QCOMPARE(plan.sourceDir, layout == "staged" ? root + "/stage" : share + "/pelvan");
    // The menu entry starts the copy, or the packaged program where it is.
    QCOMPARE(installedProgram(plan, program, "/home/w/Pelvan", "pelvan"),
             copyProgram ? std::string("/home/w/Pelvan/pelvan") : program);
}

void TestPackagedCopy::packagedFirstRunInstallsWorkingFolder_data() {
    QTest::addColumn<bool>("entryInMenus");
    QTest::newRow("installed by the package manager") << true;
    QTest::newRow("unpacked elsewhere") << false;
}

void TestPackagedCopy::packagedFirstRunInstallsWorkingFolder() {
    QFETCH(bool, entryInMenus);

    TempWorkDir work;
    TempHome home;
    ProgramManagerService menus(std::string("icon"));
    const DdeServiceRegistration registration("progman", menus);
    const std::string root = work.file("root");
    const std::string program = root + "/usr/bin/pelvan";
    makeProgram(program);
    shipDataFiles(root + "/usr/share/pelvan");
    shipMenuEntry(root + "/usr/share");
    const DataDirs dataDirs(entryInMenus ? root + "/usr/share" : std::string("/nowhere"));
    // Started from a folder of the writer's, as a desktop starts it.
    QVERIFY(QDir().mkpath(work.path() + "/writer"));
    QVERIFY(QDir::setCurrent(work.path() + "/writer"));

    RecordingServices services;
    InstallerWindow form(services.services(), program);
    QVERIFY(services.messages.shown.empty());
    form.show();
    QVERIFY(trigger(&form, "installAction"));
    QCOMPARE(services.messages.shown.size(), std::size_t(1));
    // It says where to start Pelvan: the package's own entry, or the group made.
    QCOMPARE(services.messages.shown[0].text,
             entryInMenus ? QStringLiteral("Application Installed.\n\nTo start Pelvan, open your "
                                           "desktop's applications menu and choose Pelvan.")
                          : QStringLiteral("Application Installed.\n\nTo start Pelvan, open your "
                                           "desktop's applications menu, then its submenu "
                                           "\"Writing\", and choose Pelvan."));

    // The working folder gets the data files, not the program, which stays
    // as the package put it.
    const std::string installDir = home.home() + "/Writing Desk";
    QStringList shipped = QDir(QString::fromStdString(root + "/usr/share/pelvan"))
                              .entryList({"*.tem", "*.use", "*.cfg", "*.txt", "*.TXT", "*.tab",
                                          "*.hlp", "*.alp", "NOTICE"},
                                         QDir::Files);
    shipped.sort();
    QCOMPARE(filesBelow(QString::fromStdString(installDir)), shipped);
    QCOMPARE(readFile(program), kProgramBytes);
    QVERIFY(QString::fromStdString(readFile(work.configFile()))
                .contains(QString::fromStdString("Main Path=" + installDir + "\r\n")));

    const QString applications = QString::fromStdString(home.dataHome() + "/applications");
    if (entryInMenus) {
        // The package's entry is the one Pelvan in the menus.
        QCOMPARE(filesBelow(QString::fromStdString(home.dataHome())), QStringList{});
        QVERIFY(!QDir(QString::fromStdString(home.configHome() + "/menus")).exists());
        return;
    }
    const QStringList entries = QDir(applications).entryList(QDir::Files);
    QCOMPARE(entries.size(), 1);
    const std::string desktop = applications.toStdString() + "/" + entries[0].toStdString();
    const auto entry = readDesktopEntry(desktop);
    QCOMPARE(execArguments(unescapeDesktopValue(entry.at("Exec"))),
             QStringList{QString::fromStdString(program)});
    checkValidated("desktop-file-validate", {QString::fromStdString(desktop)},
                   "desktop-file-utils");
}

PELVAN_TEST_MAIN(TestPackagedCopy)
#include "tst_packagedcopy.moc"
