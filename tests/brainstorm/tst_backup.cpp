/*
 * Tests the backup of the writer's data: the five record files, the trait file and every ".pxt"
 * research group of the working directory. `backupFiles` copies straight into a given folder and
 * returns a `BackupReport` whose `copied` and `failed` lists the tests read. `backUp` makes a
 * dated folder of its own for each run under the backup folder and removes the oldest backups. The
 * window's "backupAction" runs the backup and shows one message built from `backupSuccessText`,
 * `backupFailureText` and `backupFailureDetails`. `setBackupClock` fixes the time that names the
 * dated folders, and `cleanup` resets it after every test.
 */
#include "platform/bytetext.h"
#include "platform/fileio.h"
#include "app/application.h"
#include "brainstorm/brainstormwindow.h"
#include "brainstorm/backup.h"
#include "common/settings.h"
#include "foreignnamedfile.h"
#include "platform/sessionend.h"
#include "support/testsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The five record files that the tests expect to be backed up; other tests add the trait file and
// research groups to this list.
const QStringList kRecordFiles{"plot.obj", "scene.obj", "char.obj", "object.obj", "less.obj"};

// The user's data in the working directory, each file with content of its own.
void writeSources(const QStringList& names) {
    // Each file's content names the file itself, so a copy taken from the wrong source fails
    // `sameContent`.
    for (const QString& name : names)
        writeFile(name.toStdString(), "content of " + name.toStdString() + "\r\n");
}

// Short-circuits: a missing copy, or a directory under the copy's name, is false before either
// file is read.
bool sameContent(const QString& source, const QString& copy) {
    return QFileInfo(copy).isFile() &&
           readFile(source.toStdString()) == readFile(copy.toStdString());
}

// Keeps the report's order, so a `QCOMPARE` against this list also checks the order in which
// failures were recorded.
QStringList failedFiles(const BackupReport& report) {
    QStringList files;
    for (const BackupFailure& failure : report.failed)
        files << QString::fromStdString(failure.file);
    return files;
}

// Records messages with their details kept apart from their text.
class DetailedMessages final : public MessageBoxes {
public:
    struct Shown {
        QString caption;
        QString text;
        QString details;
    };
    // Forwards with empty details, so every message ends up in `shown` in the same form.
    MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                       MessageKind kind, MessageButtons buttons) override {
        return showDetailed(parent, caption, text, {}, kind, buttons);
    }
    MessageAnswer showDetailed(QWidget*, const QString& caption, const QString& text,
                               const QString& details, MessageKind, MessageButtons) override {
        // Every message is answered with Ok, whatever buttons were asked for.
        shown.push_back({caption, text, details});
        return MessageAnswer::Ok;
    }
    std::vector<Shown> shown;
};

// The research groups "g001.pxt" ... of the working directory, `count` of them.
QStringList writeGroups(int count) {
    QStringList groups;
    // Field width 3, base 10, zero padding: i = 7 gives "g007.pxt" and 99 gives "g099.pxt", so
    // name order matches number order.
    for (int i = 1; i <= count; ++i)
        groups << QStringLiteral("g%1.pxt").arg(i, 3, 10, QLatin1Char('0'));
    writeSources(groups);
    return groups;
}

// Hands messages on to `to` once it is set; until then (the window's start,
// which finds no word lists here) they go nowhere.
class LaterMessages final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                       MessageKind kind, MessageButtons buttons) override {
        // With no target set, the message is dropped and Ok is returned as though it had been
        // shown.
        return to == nullptr ? MessageAnswer::Ok : to->show(parent, caption, text, kind, buttons);
    }
    MessageAnswer showDetailed(QWidget* parent, const QString& caption, const QString& text,
                               const QString& details, MessageKind kind,
                               MessageButtons buttons) override {
        return to == nullptr ? MessageAnswer::Ok
                             : to->showDetailed(parent, caption, text, details, kind, buttons);
    }
    MessageBoxes* to = nullptr;
};

// Runs the menu item with `messages` answering, the backup going to `backupDir`.
void backUpThroughTheMenu(MessageBoxes& messages, const std::string& backupDir) {
    RecordingServices recording;
    LaterMessages later;
    Settings settings;
    // The window is built with `later` before it has a target, so messages shown while the window
    // starts are dropped.
    BrainstormWindow window(Services{recording.launcher, recording.help, later}, settings, {});
    // Set only after construction, so `messages` receives just what the backup itself shows.
    later.to = &messages;
    settings.backupDir = backupDir;
    settings.traitFileName = "trait.obj";
    // A failing `QVERIFY` here only returns from this helper; the calling test then fails on its
    // own checks.
    QVERIFY(trigger(&window, "backupAction"));
}

// A time of the backups in these tests.
QDateTime at(const char* text) {
    // Seconds are parsed too, because a second backup within one minute adds them to its folder
    // name.
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The entries of a folder, by name.
QStringList entriesOf(const QString& folder) {
    // `QDir::System` also lists entries that are neither files nor folders, such as pipes; sorting
    // by name keeps comparisons independent of directory order.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestBackup final : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test slot, so a clock fixed by one test never reaches the next.
    void cleanup() { setBackupClock({}); }

    void copiesEverythingOverOlderCopies();
    void missingSourcesAreNotFailures();
    void namesDifferingInCaseKeepTheirOwnCopies();
    void failuresAreListed_data();
    void failuresAreListed();
    void traitFileKeepsOnlyItsOwnName();
    void traitFileDoesNotReplaceARecordCopy();
    void menuItemSaysWhatWasCopiedAndWhere();
    void backupFolderOfTheSettings_data();
    void backupFolderOfTheSettings();
    void eachBackupHasAFolderOfItsOwn();
    void onlyTheNewestBackupsAreKept();
    void menuItemShowsOneMessageOnFailure();
    void manyFailuresGoIntoTheDetails_data();
    void manyFailuresGoIntoTheDetails();
    void theMessageOfManyFailuresFitsTheScreen();
};

// `backupFiles` copies into the folder itself, overwriting older copies and leaving unrelated
// files alone.
void TestBackup::copiesEverythingOverOlderCopies() {
    TempWorkDir dir;
    writeSources(kRecordFiles + QStringList{"trait.obj", "Greece.pxt", "ROME.PXT", "notes.txt"});
    QVERIFY(QDir().mkdir("bk"));
    writeFile("bk/char.obj", "an older copy\r\n");
    writeFile("bk/Greece.pxt", "an older copy\r\n");
    writeFile("bk/keep.me", "untouched\r\n");

    // The second argument is the trait file's name; the trait file is copied along with the
    // records.
    const BackupReport report = backupFiles("bk", "trait.obj");
    QVERIFY(report.complete());
    QVERIFY(backupFailureText(report).empty());
    for (const QString& name : kRecordFiles + QStringList{"trait.obj", "Greece.pxt", "ROME.PXT"})
        QVERIFY2(sameContent(name, "bk/" + name), qPrintable(name));
    QVERIFY(!QFileInfo::exists("bk/notes.txt"));
    QCOMPARE(readFile("bk/keep.me"), std::string("untouched\r\n"));
    // 8 copies = 5 record files + trait.obj + two groups; "ROME.PXT" counts although its extension
    // is upper case, and notes.txt does not count.
    QCOMPARE(report.copied.size(), std::size_t(8));
}

void TestBackup::namesDifferingInCaseKeepTheirOwnCopies() {
    // Two groups whose names differ only in letter case are two groups: each
    // is copied to exactly its own name, and an older copy under the other
    // spelling is neither replaced nor taken for it.
    TempWorkDir dir;
    // Made by their exact names: the program's own writes would take an
    // existing file of another letter case for the one named.
    const auto makeExactly = [](const char* name, const QByteArray& bytes) {
        QFile file(QString::fromLatin1(name));
        // True only if the file opened and every byte was written.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(makeExactly("Ships.pxt", "/tmp/galleons.txt#Galleons\r\n"));
    QVERIFY(makeExactly("ships.pxt", "/tmp/rafts.txt#Rafts\r\n"));
    QVERIFY(makeExactly("Boats.pxt", "/tmp/dinghies.txt#Dinghies\r\n"));
    QVERIFY(QDir().mkdir("bk"));
    QVERIFY(makeExactly("bk/BOATS.pxt", "an older group of another name\r\n"));

    // An empty trait name means that no trait file is copied.
    const BackupReport report = backupFiles("bk", "");
    QVERIFY2(report.complete(), backupFailureText(report).c_str());
    QCOMPARE(readFile("bk/Ships.pxt"), readFile("Ships.pxt"));
    QCOMPARE(readFile("bk/ships.pxt"), readFile("ships.pxt"));
    QCOMPARE(readFile("bk/Boats.pxt"), readFile("Boats.pxt"));
    QCOMPARE(readFile("bk/BOATS.pxt"), std::string("an older group of another name\r\n"));
    // Exactly four files: the older BOATS.pxt stays beside the new Boats.pxt.
    QCOMPARE(QDir("bk").entryList(QDir::Files, QDir::Name),
             (QStringList{"BOATS.pxt", "Boats.pxt", "Ships.pxt", "ships.pxt"}));
}

void TestBackup::missingSourcesAreNotFailures() {
    TempWorkDir dir;
    writeSources({"plot.obj", "scene.obj", "char.obj", "object.obj", "trait.obj"});
    QVERIFY(QDir().mkdir("bk"));
    // Besides this folder, less.obj is also missing here, and neither counts as a failure.
    QVERIFY(QDir().mkdir("folder.pxt")); // a directory is no research group
    const BackupReport report = backupFiles("bk", "trait.obj");
    QVERIFY(report.complete());
    QCOMPARE(QDir("bk").entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
             (QStringList{"char.obj", "object.obj", "plot.obj", "scene.obj", "trait.obj"}));
}

void TestBackup::failuresAreListed_data() {
    QTest::addColumn<QString>("backupDir");
    QTest::addColumn<QStringList>("notCopied");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QString>("says");

    // Failures are listed in this order: records, then the trait file, then groups.
    const QStringList all = kRecordFiles + QStringList{"trait.obj", "a.pxt"};
    // With no backup folder, every file fails, and the system's error text appears in the message.
    QTest::newRow("backup directory does not exist")
        << "nowhere" << all << QStringList{} << "No such file or directory";
    QTest::newRow("a path component is a regular file")
        << "afile/backup" << all << QStringList{} << "Not a directory";
    QTest::newRow("the backup directory is a file")
        << "afile" << all << QStringList{} << "Not a directory";
    // The test makes bk/char.obj a directory, so only that copy fails and its message names the
    // target path.
    QTest::newRow("a target name is a directory")
        << "bk" << QStringList{"char.obj"}
        << QStringList{"plot.obj", "scene.obj", "object.obj", "less.obj", "trait.obj", "a.pxt"}
        << "bk/char.obj";
}

void TestBackup::failuresAreListed() {
    QFETCH(QString, backupDir);
    QFETCH(QStringList, notCopied);
    QFETCH(QStringList, copied);
    QFETCH(QString, says);
    TempWorkDir dir;
    writeSources(kRecordFiles + QStringList{"trait.obj", "a.pxt"});
    writeFile("afile", "a plain file\r\n");
    // `mkpath` also creates "bk" itself, so the other rows find their folder (or not)
    // independently of this one.
    QVERIFY(QDir().mkpath("bk/char.obj"));

    const BackupReport report = backupFiles(backupDir.toStdString(), "trait.obj");
    QVERIFY(!report.complete());
    // Compared as ordered lists, so the report must list failures in the order the files were
    // backed up.
    QCOMPARE(failedFiles(report), notCopied);
    for (const QString& name : copied)
        QVERIFY2(sameContent(name, backupDir + "/" + name), qPrintable(name));
    const QString text = QString::fromStdString(backupFailureText(report));
    const QString details = QString::fromStdString(backupFailureDetails(report));
    QVERIFY2(text.contains(says), qPrintable(text));
    for (const QString& name : notCopied)
        QVERIFY2(text.contains(name) || details.contains(name), qPrintable(text + details));
    // One file not copied is named in the message itself, with nothing behind it.
    if (notCopied.size() == 1)
        QVERIFY2(details.isEmpty(), qPrintable(details));
    // No directory is ever created.
    QVERIFY(!QFileInfo::exists("nowhere"));
    // The plain file that stood in for a folder is still a plain file after the attempt.
    QVERIFY(QFileInfo("afile").isFile());
}

void TestBackup::traitFileKeepsOnlyItsOwnName() {
    TempWorkDir dir;
    QVERIFY(QDir().mkpath("lists/traits"));
    writeFile("lists/traits/mine.trt", "brave\r\n");
    QVERIFY(QDir().mkdir("bk"));
    const BackupReport report =
        backupFiles("bk", QDir::current().absoluteFilePath("lists/traits/mine.trt").toStdString());
    QVERIFY(report.complete());
    QCOMPARE(readFile("bk/mine.trt"), std::string("brave\r\n"));
}

// The trait file's base name collides with the record copy bk/char.obj; the record copy wins and
// the trait file is reported as the failure.
void TestBackup::traitFileDoesNotReplaceARecordCopy() {
    TempWorkDir dir;
    writeSources(kRecordFiles);
    QVERIFY(QDir().mkpath("elsewhere"));
    writeFile("elsewhere/char.obj", "traits, not characters\r\n");
    QVERIFY(QDir().mkdir("bk"));
    const BackupReport report = backupFiles("bk", "elsewhere/char.obj");
    QVERIFY(sameContent("char.obj", "bk/char.obj"));
    QCOMPARE(failedFiles(report), QStringList{"elsewhere/char.obj"});

    // The same file named twice is copied once and is no failure.
    QVERIFY(backupFiles("bk", "./char.obj").complete());
}

void TestBackup::menuItemSaysWhatWasCopiedAndWhere() {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    BrainstormWindow window(recording.services(), settings, {});
    // Drops whatever the window showed while starting, so the count below covers only the backup.
    recording.messages.shown.clear();
    writeSources(kRecordFiles);
    QVERIFY(QDir().mkdir("bk"));
    settings.backupDir = "bk";
    settings.traitFileName = "trait.obj"; // not there: no failure
    // The fixed time 08:12:40 gives the dated folder "2026-12-16 0812": date, then hours and
    // minutes.
    setBackupClock([] { return at("2026-12-16 08:12:40"); });

    QVERIFY(trigger(&window, "backupAction"));
    QCOMPARE(recording.messages.shown.size(), std::size_t(1));
    const auto& shown = recording.messages.shown.front();
    QCOMPARE(shown.caption, QStringLiteral("Backup"));
    QCOMPARE(shown.kind, MessageKind::Information);
    // Five copied files; trait.obj is absent, so it is neither counted nor reported.
    QVERIFY2(shown.text.startsWith("Backed up 5 files to \"bk/2026-12-16 0812\":"),
             qPrintable(shown.text));
    // Five files are all named; a longer list would go into the details.
    for (const QString& name : kRecordFiles) {
        QVERIFY2(shown.text.contains(name), qPrintable(shown.text));
        QVERIFY(sameContent(name, "bk/2026-12-16 0812/" + name));
    }
}

void TestBackup::backupFolderOfTheSettings_data() {
    // Each row writes this setting over the installed one; "<work>" is replaced by the temporary
    // folder.
    QTest::addColumn<QString>("setting"); // "" for an installation made now
    QTest::addColumn<QString>("folder");  // where the backup goes, under the working folder
    QTest::newRow("installed now") << ""
                                   << "Backups";
    // Both this row and the next name "Backups" under the working folder, not the setting's own
    // folder.
    QTest::newRow("installed by an earlier version") << "/tmp"
                                                     << "Backups";
    QTest::newRow("the old default unmapped") << "C:\\TEMP\\"
                                              << "Backups";
    QTest::newRow("the writer's own folder") << "<work>/mine"
                                             << "mine";
    // "~" is resolved against `HOME`, which this test points at the temporary folder, so the
    // backup lands in <work>/mine.
    QTest::newRow("in the home folder") << "~/mine"
                                        << "mine";
}

void TestBackup::backupFolderOfTheSettings() {
    // The program as installed: the settings read from the configuration
    // file, the backup made from the menu. The default folder lasts (the
    // temporary folder is emptied by the system) and is made on first use.
    QFETCH(QString, setting);
    QFETCH(QString, folder);
    TempWorkDir dir;
    const QByteArray home = qgetenv("HOME");
    // Points `HOME` at the temporary folder so a "~" setting resolves inside it; it is restored
    // after the window is gone.
    qputenv("HOME", dir.path().toLocal8Bit());
    QVERIFY(QDir().mkdir("mine"));
    const std::string work = dir.path().toStdString();
    {
        // The block closes the `ConfigFile` before the window reads the settings.
        ConfigFile ini(dir.configFile());
        writeInstalledSettings(ini, work, defaultMemoFont());
        if (!setting.isEmpty())
            ini.writeString("Paths", "Backup", setting.replace("<work>", dir.path()).toStdString());
    }
    writeSources(kRecordFiles + QStringList{"trait.obj", "ships.pxt"});
    setBackupClock([] { return at("2026-12-16 08:12:40"); });
    RecordingServices recording;
    Settings settings;
    {
        // The window lives only inside this block, so it is closed and destroyed before the
        // settings file is checked below.
        BrainstormWindow window(recording.services(), settings, {});
        QVERIFY(trigger(&window, "backupAction"));
        window.close();
    }
    qputenv("HOME", home);

    // The expected dated folder is an absolute path, because the setting was resolved against the
    // working folder.
    const QString dated = dir.path() + "/" + folder + "/2026-12-16 0812";
    for (const QString& name : kRecordFiles + QStringList{"trait.obj", "ships.pxt"})
        QVERIFY2(sameContent(name, dated + "/" + name), qPrintable(dated + "/" + name));
    QCOMPARE(recording.messages.shown.back().kind, MessageKind::Information);
    QVERIFY2(recording.messages.shown.back().text.contains("\"" + dated + "\""),
             qPrintable(recording.messages.shown.back().text));
    // Setup shows the folder the backups go to, and the file keeps it.
    QCOMPARE(textOfBytes(settings.backupDir), dir.path() + "/" + folder);
    QVERIFY(
        readFile(dir.configFile()).find("Backup=" + work + "/" + folder.toStdString() + "\r\n") !=
        std::string::npos);
}

void TestBackup::eachBackupHasAFolderOfItsOwn() {
    TempWorkDir dir;
    QVERIFY(QDir().mkdir("bk"));
    // Nothing to copy leaves nothing behind.
    BackupReport report = backUp("bk", "trait.obj", at("2026-12-16 08:12:05"), false);
    QVERIFY(report.complete());
    QVERIFY(report.copied.empty());
    QVERIFY(entriesOf("bk").isEmpty());
    // Copying nothing still yields a success text, but no dated folder is made.
    QVERIFY(!backupSuccessText(report).empty());

    // Three backups in one minute, the writer's work changing between them:
    // none replaces the one before.
    QStringList made;
    // 08:12:05 takes "0812"; 08:12:30 finds that taken and adds its seconds, "081230"; the same
    // second again adds "-2".
    for (const char* when : {"2026-12-16 08:12:05", "2026-12-16 08:12:30", "2026-12-16 08:12:30"}) {
        writeFile("char.obj", std::string("characters at ") + when + "\r\n");
        report = backUp("bk", "trait.obj", at(when), false);
        QVERIFY(report.complete());
        made << QString::fromStdString(report.directory);
    }
    QCOMPARE(made,
             (QStringList{"bk/2026-12-16 0812", "bk/2026-12-16 081230", "bk/2026-12-16 081230-2"}));
    QCOMPARE(readFile("bk/2026-12-16 0812/char.obj"),
             std::string("characters at 2026-12-16 08:12:05\r\n"));
    QCOMPARE(readFile("bk/2026-12-16 081230/char.obj"),
             std::string("characters at 2026-12-16 08:12:30\r\n"));

    // A missing folder that is no default is reported, never made.
    report = backUp("nowhere", "trait.obj", at("2026-12-16 08:13:00"), false);
    // With false as the last argument, a missing folder only sets `directoryMissing`.
    QVERIFY(report.directoryMissing);
    QVERIFY(!QFileInfo::exists("nowhere"));
    report = backUp("made", "trait.obj", at("2026-12-16 08:13:00"), true);
    QVERIFY(report.complete());
    // With true, the folder is made, and only char.obj (left from the loop above) is there to
    // copy.
    QCOMPARE(entriesOf("made/2026-12-16 0813"), QStringList{"char.obj"});
}

void TestBackup::onlyTheNewestBackupsAreKept() {
    TempWorkDir dir;
    writeSources({"char.obj"});
    // Eleven earlier backups, three of them in one minute, beside what else
    // the writer keeps there: a file, a folder of another name, and a link
    // named like a backup that leads to a folder of theirs.
    const QStringList earlier{"2025-01-01 0900",      "2025-01-01 090005", "2025-01-01 090005-2",
                              "2025-01-01 090005-10", "2025-02-01 1000",   "2025-03-01 1000",
                              "2025-04-01 1000",      "2025-05-01 1000",   "2025-06-01 1000",
                              "2025-07-01 1000",      "2025-08-01 1000"};
    for (const QString& name : earlier) {
        QVERIFY(QDir().mkpath("bk/" + name));
        writeFile(("bk/" + name + "/char.obj").toStdString(), "old\r\n");
    }
    QVERIFY(QDir().mkpath("bk/2019-01-01 0000 before the move"));
    writeFile("bk/notes.txt", "mine\r\n");
    QVERIFY(QDir().mkpath("theirs"));
    writeFile("theirs/keep.txt", "mine\r\n");
    // An absolute target, so the link resolves no matter which folder it is read from.
    QVERIFY(QFile::link(QDir::current().absoluteFilePath("theirs"), "bk/2000-01-01 0000"));

    QVERIFY(backUp("bk", "", at("2026-12-16 08:12:00"), false).complete());
    // Eleven earlier backups plus the new one, minus the two oldest, leaves ten backups kept.
    const QStringList kept = earlier.mid(2) + QStringList{"2026-12-16 0812"};
    // Ties the expected list to the program's own limit, so the count checked above is
    // `kBackupsKept`.
    QCOMPARE(kept.size(), int(kBackupsKept));
    QStringList expected =
        kept + QStringList{"2000-01-01 0000", "2019-01-01 0000 before the move", "notes.txt"};
    expected.sort();
    QCOMPARE(entriesOf("bk"), expected);
    // The folder the link leads to keeps its content.
    QCOMPARE(readFile("theirs/keep.txt"), std::string("mine\r\n"));
}

void TestBackup::menuItemShowsOneMessageOnFailure() {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    BrainstormWindow window(recording.services(), settings, {});
    recording.messages.shown.clear();
    writeSources(kRecordFiles + QStringList{"trait.obj"});
    // A group whose name bytes are not UTF-8; it must still be named in the failure details.
    const ForeignNamedFile group("r\xe9sum\xe9.pxt", "a group named in another code page\r\n");
    // "ERROR" does not exist here, so every file fails and the folder is never created.
    settings.backupDir = "ERROR"; // the default when the setting is missing
    settings.traitFileName = "trait.obj";

    QVERIFY(trigger(&window, "backupAction"));
    // Seven failures make one warning, not one message per file.
    QCOMPARE(recording.messages.shown.size(), std::size_t(1));
    const auto& shown = recording.messages.shown.front();
    QCOMPARE(shown.caption, QStringLiteral("Backup"));
    QCOMPARE(shown.kind, MessageKind::Warning);
    QVERIFY(shown.text.contains("\"ERROR\""));
    // Seven files: the message names the first, its details every one.
    QVERIFY2(shown.text.contains(kRecordFiles.front()), qPrintable(shown.text));
    for (const QString& name : kRecordFiles + QStringList{"trait.obj"})
        QVERIFY2(shown.details.contains(name), qPrintable(shown.details));
    // The foreign name is compared in the same decoded form that the details use.
    QVERIFY2(shown.details.contains(textOfBytes("r\xe9sum\xe9.pxt")), qPrintable(shown.details));
    QVERIFY(!QFileInfo::exists("ERROR"));
}

void TestBackup::manyFailuresGoIntoTheDetails_data() {
    QTest::addColumn<QString>("backupDir");
    QTest::addColumn<QString>("shownFolder");
    QTest::addColumn<bool>("recordsCopied");
    // Without the folder, every file fails, and the message names the folder as configured.
    QTest::newRow("backup directory does not exist") << "nowhere"
                                                     << "nowhere" << false;
    // With the folder present, the records are copied into the dated folder and only the 99 groups
    // fail.
    QTest::newRow("files not copied into the directory") << "bk"
                                                         << "bk/2026-12-16 0812" << true;
}

void TestBackup::manyFailuresGoIntoTheDetails() {
    QFETCH(QString, backupDir);
    QFETCH(QString, shownFolder);
    QFETCH(bool, recordsCopied);
    TempWorkDir dir;
    writeSources(kRecordFiles + QStringList{"trait.obj"});
    // Each group is a pipe, which is no file to copy.
    QStringList groups;
    for (int i = 1; i <= 99; ++i) {
        groups << QStringLiteral("g%1.pxt").arg(i, 3, 10, QLatin1Char('0'));
        // A named pipe with mode 0600 stands where each group would be; the backup reports each
        // one as a file not copied.
        QVERIFY(::mkfifo(groups.back().toLocal8Bit().constData(), 0600) == 0);
    }
    QVERIFY(QDir().mkdir("bk"));
    setBackupClock([] { return at("2026-12-16 08:12:40"); });
    // Either 99 or 105 names, in the order the backup tries them: records, trait file, groups.
    const QStringList notCopied =
        recordsCopied ? groups : kRecordFiles + QStringList{"trait.obj"} + groups;

    DetailedMessages messages;
    backUpThroughTheMenu(messages, backupDir.toStdString());
    QCOMPARE(messages.shown.size(), std::size_t(1));
    const DetailedMessages::Shown& shown = messages.shown.front();
    QCOMPARE(shown.caption, QStringLiteral("Backup"));
    // The message says how many and where, and names the first few.
    QVERIFY2(shown.text.count(QLatin1Char('\n')) < 12, qPrintable(shown.text));
    QVERIFY2(shown.text.contains(QStringLiteral("%1 files").arg(notCopied.size())),
             qPrintable(shown.text));
    QVERIFY2(shown.text.contains("\"" + shownFolder + "\""), qPrintable(shown.text));
    QVERIFY2(shown.text.contains(notCopied.front()), qPrintable(shown.text));
    // The last failure is named only in the details, not in the message body.
    QVERIFY2(!shown.text.contains(notCopied.back()), qPrintable(shown.text));
    // The details list every file, one a line, in the order of the backup.
    const QStringList lines = shown.details.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), notCopied.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        QVERIFY2(lines[i].startsWith(notCopied[i]), qPrintable(lines[i]));
    for (const QString& name : kRecordFiles)
        QCOMPARE(sameContent(name, shownFolder + "/" + name), recordsCopied);
}

void TestBackup::theMessageOfManyFailuresFitsTheScreen() {
    // The real message box, reached as the program reaches it, on a screen of
    // 1024 by 768: its details opened or not, it fits, and OK stays on it.
    TempWorkDir dir;
    writeSources(kRecordFiles);
    // These groups are plain files; they fail only because the backup folder "nowhere" does not
    // exist, giving 104 failures in all.
    writeGroups(99);
    DesktopMessageBoxes boxes;
    // The message goes through the session's wrapper to the real desktop boxes, as the program
    // shows it.
    SessionMessages messages(boxes);
    // Shared between the handler and the test, so what the handler records is still readable after
    // it runs.
    auto seen = std::make_shared<QStringList>();
    whenModal([seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // Any other modal window is closed so the run is not held up waiting for it.
        if (box == nullptr) {
            modal->close();
            return;
        }
        const auto fits = [](QSize size) { return size.width() <= 1024 && size.height() <= 768; };
        *seen << box->detailedText();
        if (!fits(box->sizeHint()))
            *seen << QStringLiteral("too big: %1x%2")
                         .arg(box->sizeHint().width())
                         .arg(box->sizeHint().height());
        // The `ActionRole` button is the box's own "Show Details..." button; clicking it expands
        // the details.
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click(); // "Show Details..."
        const auto* details = box->findChild<QTextEdit*>();
        if (details == nullptr || !details->isVisible())
            *seen << QStringLiteral("details not shown");
        // Recomputes the box's size with the details expanded before measuring again.
        box->adjustSize();
        if (!fits(box->size()))
            *seen << QStringLiteral("too big with details: %1x%2")
                         .arg(box->width())
                         .arg(box->height());
        // Closing with OK returns control to the backup, so the menu action can finish.
        box->button(QMessageBox::Ok)->click();
    });
    backUpThroughTheMenu(messages, "nowhere");
    QVERIFY(!seen->isEmpty());
    // "g099.pxt" is the last file backed up, so it appears only if the details list every failure.
    QVERIFY2(seen->front().contains(QStringLiteral("g099.pxt")), qPrintable(seen->join('\n')));
    // A list of one means no size or visibility problem was recorded.
    QCOMPARE(seen->size(), 1);
}

PELVAN_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
