// Every write path of the program under faults that root cannot bypass: the
// failure is an error naming the file, and the files that were there before
// are there afterwards, byte for byte, with nothing half-written beside them.
#include "faultinjection.h"
#include "generators/alphabetfile.h"
#include "install/installer.h"
#include "notebook/recordfile.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "research/groupfiles.h"
#include "brainstorm/backup.h"
#include "common/settings.h"
#include "sorting/charactertree.h"
#include "support/testsupport.h"

#include <QtTest>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Each value names one way the victim path is altered before the write runs. The int value of each
// value indexes faultName in the row lambda below, so the order of the values and of that array
// must match.
enum class Fault {
    FileSizeLimit,   // the victim's size plus a few bytes is all a write may reach
    DirectoryTarget, // the victim is a directory
    FileInPath,      // the victim, a directory the path runs through, is a file
    FullDevice,      // the victim is a link to a device that takes no data
};

// One write path: the files it must leave alone and the write itself, which
// throws when it fails.
struct WritePath {
    // Paths, relative to the work directory, whose on-disk state is recorded before the write and
    // compared afterwards. The look lambda always adds the victim on top of these.
    std::vector<std::string> kept;
    // Runs the write path. The test passes only if it throws a std::exception whose text contains
    // the named file. Under FileSizeLimit it is handed to runWithFileSizeLimit instead of being
    // called directly.
    std::function<void()> write;
    // Names a write of several files may add to its directory when the other
    // files go through.
    std::vector<std::string> mayAppear = {};
};

// Copies each C string into a std::string, so lines({"a", "b"}) gives a two-element vector.
std::vector<std::string> lines(std::initializer_list<const char*> list) {
    return {list.begin(), list.end()};
}

// Throws the text a window would show when a report is not complete.
void throwUnless(bool complete, const std::string& text) {
    // A complete report returns without throwing, and the test then fails with "the failure was
    // not reported".
    if (!complete)
        throw FileError(text);
}

// The old files of each path, put in place, and its write. Every write makes
// its file bigger than before, so a limit just above the old size stops it.
WritePath prepare(const std::string& path) {
    // The record path starts from a fixture renamed to char.obj. It rewrites record 2 with a
    // longer name and three notes, which makes the file grow.
    if (path == "record") {
        copyFixture("notebook/chars3.obj");
        QFile::rename("chars3.obj", "char.obj");
        return {{"char.obj"}, [] {
                    CharacterRecord grown;
                    grown.name = "Mary Jones-Whitfield of the Northern Marches";
                    grown.notes = lines({"a spy", "speaks French", "and Portuguese"});
                    writeRecord("char.obj", 2, storedLines(grown));
                }};
    }
    if (path == "configuration") {
        // The write adds more keys to a three-line ini, so the file grows.
        writeFile(configFilePath(), "[Paths]\r\nMain Path=/opt/pelvan\r\nBackup=/tmp\r\n");
        return {{configFilePath()}, [] {
                    Settings settings;
                    settings.backupDir = "/home/writer/backups/pelvan";
                    settings.characterDir = "/home/writer/people";
                    settings.traitFileName = "trait.obj";
                    ConfigFile ini(configFilePath());
                    writeSettings(ini, settings);
                }};
    }
    if (path == "traits") {
        // Two lines become four in the same file.
        QDir().mkdir("lists");
        writeFile("lists/trait.obj", "brave\r\nshy\r\n");
        return {{"lists/trait.obj"}, [] {
                    writeTextLines("lists/trait.obj", lines({"brave", "shy", "loyal", "vain"}));
                }};
    }
    // One line is appended to a group of one line.
    if (path == "group append") {
        writeFile("horses.pxt", "/home/w/arabian.txt #Arabian horses\r\n");
        return {{"horses.pxt"}, [] {
                    GroupAppender group("horses.pxt");
                    group.append("/home/w/shire.txt", "Shire horses and their history");
                }};
    }
    // Same append, but the old file ends with the end-mark byte after its last line. Only the
    // size-limit row uses this path.
    if (path == "group append over an end mark") {
        writeFile("horses.pxt", "/home/w/arabian.txt #Arabian horses\r\n\x1a");
        return {{"horses.pxt"}, [] {
                    GroupAppender group("horses.pxt");
                    group.append("/home/w/shire.txt", "Shire horses and their history");
                }};
    }
    // The whole group is rewritten with one more line than it had.
    if (path == "group save") {
        writeFile("horses.pxt", "/home/w/arabian.txt #Arabian\r\n");
        return {{"horses.pxt"}, [] {
                    saveGroupText("horses.pxt", lines({"/home/w/arabian.txt #Arabian",
                                                       "/home/w/shire.txt #Shire"}));
                }};
    }
    // junk.obj holds the tree and junk.tmp the name list. Only junk.tmp is in kept, so in a row
    // whose victim is junk.tmp the tree may be replaced while the name list must stay as it was.
    if (path == "tree") {
        writeFile("junk.obj", "NORTH\r\n\tAnna\r\n");
        writeFile("junk.tmp", "Anna\r\n");
        // The tree is written first; the name list is never written after a
        // failed tree.
        return {{"junk.tmp"}, [] {
                    CharacterTree tree;
                    tree.nodes = {TreeNode{"NORTH", {{"Anna Smith", {}}, {"Bob O'Neil", {}}}},
                                  TreeNode{"SOUTH", {{"Mary Jones", {}}}}};
                    tree.characterNames = lines({"Anna Smith", "Mary Jones", "Bob O'Neil"});
                    saveCharacterTree(tree);
                }};
    }
    // There is no old file here and kept is empty. For FileSizeLimit, bytesOf finds nothing, so
    // the limit stays at 4 bytes, which the write must go past.
    if (path == "alphabet") {
        QDir().mkdir("alphabets");
        return {{}, [] {
                    std::vector<std::string> order;
                    for (char c : std::string("eatinorslhdcmufpgbywvkxjzq"))
                        order.emplace_back(1, c);
                    writeAlphabetFile("alphabets/mine.alp", order);
                }};
    }
    // Old copies sit in backup so the victim copy has bytes to keep. The victim is one of these
    // copies or the backup directory itself.
    if (path == "backup") {
        copyFixture("notebook/chars3.obj");
        QFile::rename("chars3.obj", "char.obj");
        writeFile("horses.pxt", "/home/w/arabian.txt #Arabian horses\r\n");
        QDir().mkdir("backup");
        writeFile("backup/char.obj", "#old\r\n##\r\n");
        writeFile("backup/horses.pxt", "x #y\r\n");
        // The copies that go through replace their old copies; the victim is
        // the one that must stay.
        return {{}, [] {
                    const BackupReport report = backupFiles("backup", "trait.obj");
                    // The report only turns into a throw when it is incomplete. The failure text
                    // becomes the message that must name the file.
                    throwUnless(report.complete(), backupFailureText(report));
                }};
    }
    // mayAppear lets pelvan and installb.cfg appear in install while female.use fails, without
    // changing the recorded directory listings.
    if (path == "installer copies") {
        QDir().mkdir("source");
        writeFile("source/pelvan", "#!/bin/sh\necho pelvan\n");
        writeFile("source/female.use", "Anna\r\nMary\r\nJoan\r\n");
        writeFile("source/installb.cfg", "~/Pelvan\r\nPelvan\r\npelvan\r\n");
        QDir().mkdir("install");
        return {{},
                [] {
                    const std::vector<std::string> failed =
                        copyInstallationFiles("source/pelvan", "source", "install", "pelvan");
                    // Failure texts are joined one per line, so the named file may appear in any
                    // of them.
                    std::string text;
                    for (const std::string& failure : failed)
                        text += failure + "\n";
                    throwUnless(failed.empty(), text);
                },
                {"pelvan", "installb.cfg"}};
    }
    if (path == "installer configuration") {
        // Nothing exists beforehand. The ini is written fresh at the configuration path.
        return {{}, [] {
                    ConfigFile ini(configFilePath());
                    writeInstalledSettings(ini, "/home/writer/Pelvan", defaultMemoFont());
                }};
    }
    // A row naming a path not handled above throws before any fault is set up.
    throw std::logic_error("no write path " + path);
}

// What a path looks like on disk: the kind of entry and, for a file, its bytes.
std::string entryState(const std::string& path) {
    // lstat describes a link as a link instead of following it. The returned strings are compared
    // as a whole before and after the write.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "absent";
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        // readlink does not null-terminate its result, so only n bytes are used. A failed call
        // returns -1, which is clamped to 0 to give an empty target, and a longer target is cut at
        // 4096 bytes.
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        return "link to " + std::string(target, std::size_t(std::max<ssize_t>(n, 0))) +
               (isCharacterDevice(path) ? " (a device)" : " (no device)");
    }
    if (S_ISDIR(st.st_mode))
        return "directory";
    // The full contents are part of the state, so a change to any single byte shows up.
    if (S_ISREG(st.st_mode))
        return "file " + readFileBytes(path);
    return "other";
}

} // namespace

// Registering Fault as a metatype lets it be a QTest column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(Fault)

class TestWriteFaults final : public QObject {
    Q_OBJECT
private slots:
    void failureNamesTheFileAndKeepsTheOldOne_data();
    void failureNamesTheFileAndKeepsTheOldOne();
    void replacementKeepsNameLinkAndPermissions();
};

void TestWriteFaults::failureNamesTheFileAndKeepsTheOldOne_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("victim"); // "@config" is the configuration directory
    QTest::addColumn<QString>("named");  // the file the message names

    // Row names read like "record: size limit at char.obj", with faultName indexed by the enum's
    // int value.
    const auto row = [](const char* path, Fault fault, const char* victim, const char* named) {
        const char* faultName[] = {"size limit", "directory", "file in path", "full device"};
        QTest::addRow("%s: %s at %s", path, faultName[int(fault)], victim)
            << path << fault << victim << named;
    };
    // FileInPath rows appear only where the victim is a directory the written path runs through.
    row("record", Fault::FileSizeLimit, "char.obj", "char.obj");
    row("record", Fault::DirectoryTarget, "char.obj", "char.obj");
    row("record", Fault::FullDevice, "char.obj", "char.obj");
    row("configuration", Fault::FileSizeLimit, "@config/pelvan.ini", "pelvan.ini");
    row("configuration", Fault::DirectoryTarget, "@config/pelvan.ini", "pelvan.ini");
    row("configuration", Fault::FileInPath, "@config", "pelvan.ini");
    row("configuration", Fault::FullDevice, "@config/pelvan.ini", "pelvan.ini");
    row("traits", Fault::FileSizeLimit, "lists/trait.obj", "trait.obj");
    row("traits", Fault::DirectoryTarget, "lists/trait.obj", "trait.obj");
    row("traits", Fault::FileInPath, "lists", "trait.obj");
    row("traits", Fault::FullDevice, "lists/trait.obj", "trait.obj");
    row("group append", Fault::FileSizeLimit, "horses.pxt", "horses.pxt");
    row("group append", Fault::DirectoryTarget, "horses.pxt", "horses.pxt");
    row("group append", Fault::FullDevice, "horses.pxt", "horses.pxt");
    row("group append over an end mark", Fault::FileSizeLimit, "horses.pxt", "horses.pxt");
    row("group save", Fault::FileSizeLimit, "horses.pxt", "horses.pxt");
    row("group save", Fault::DirectoryTarget, "horses.pxt", "horses.pxt");
    row("group save", Fault::FullDevice, "horses.pxt", "horses.pxt");
    row("tree", Fault::FileSizeLimit, "junk.obj", "junk.obj");
    row("tree", Fault::DirectoryTarget, "junk.obj", "junk.obj");
    row("tree", Fault::DirectoryTarget, "junk.tmp", "junk.tmp");
    row("tree", Fault::FullDevice, "junk.obj", "junk.obj");
    row("tree", Fault::FullDevice, "junk.tmp", "junk.tmp");
    row("alphabet", Fault::FileSizeLimit, "alphabets/mine.alp", "mine.alp");
    row("alphabet", Fault::DirectoryTarget, "alphabets/mine.alp", "mine.alp");
    row("alphabet", Fault::FileInPath, "alphabets", "mine.alp");
    row("alphabet", Fault::FullDevice, "alphabets/mine.alp", "mine.alp");
    row("backup", Fault::FileSizeLimit, "backup/char.obj", "char.obj");
    row("backup", Fault::DirectoryTarget, "backup/horses.pxt", "horses.pxt");
    // Here the victim is the backup directory itself, so the message has to name "backup".
    row("backup", Fault::FileInPath, "backup", "backup");
    row("backup", Fault::FullDevice, "backup/char.obj", "char.obj");
    row("installer copies", Fault::FileSizeLimit, "install/female.use", "female.use");
    row("installer copies", Fault::DirectoryTarget, "install/female.use", "female.use");
    row("installer copies", Fault::FileInPath, "install", "female.use");
    row("installer copies", Fault::FullDevice, "install/female.use", "female.use");
    row("installer configuration", Fault::FileSizeLimit, "@config/pelvan.ini", "pelvan.ini");
    row("installer configuration", Fault::FileInPath, "@config", "pelvan.ini");
}

void TestWriteFaults::failureNamesTheFileAndKeepsTheOldOne() {
    QFETCH(QString, path);
    QFETCH(Fault, fault);
    QFETCH(QString, victim);
    QFETCH(QString, named);

    TempWorkDir dir;
    const WritePath write = prepare(path.toStdString());
    // substr(7) drops the seven characters of "@config". "@config/pelvan.ini" becomes the config
    // directory plus "/pelvan.ini", and "@config" alone becomes the config directory.
    std::string target = victim.toStdString();
    if (target.rfind("@config", 0) == 0)
        target = dir.configDir() + target.substr(7);

    // A write may go 4 bytes past the old size. A 30-byte victim gives a limit of 34, and an
    // absent victim gives 4.
    std::uint64_t limit = 4;
    switch (fault) {
    case Fault::FileSizeLimit:
        if (const auto old = bytesOf(target))
            limit += old->size();
        break;
    case Fault::DirectoryTarget:
        // The file is replaced by a directory holding one file, so the directory is not empty when
        // the write meets it.
        QFile::remove(QString::fromStdString(target));
        QVERIFY(QDir().mkdir(QString::fromStdString(target)));
        writeFile(joinPath(target, "inside"), "kept");
        break;
    case Fault::FileInPath:
        // The directory and everything under it are removed, and a regular file takes its name, so
        // no path below it can be opened.
        QVERIFY(QDir(QString::fromStdString(target)).removeRecursively());
        writeFile(target, "a file, not a directory");
        break;
    case Fault::FullDevice: {
        // An empty name means no device could be made. The row is then skipped rather than failed.
        const std::string device = fullDeviceIn(dir.path().toStdString());
        if (device.empty())
            QSKIP("no device that takes no data can be made safely here");
        QFile::remove(QString::fromStdString(target));
        // The victim becomes a link to the device, which entryState records as "link to ... (a
        // device)".
        QVERIFY(::symlink(device.c_str(), target.c_str()) == 0);
        break;
    }
    }

    // Everything that must survive: the kept files, the victim, and the
    // entries of the directories written to.
    std::map<std::string, std::string> before;
    // Records the kept files, the victim, and the entry listings of the work directory, the config
    // directory and the victim's directory, leaving out mayAppear names. A temporary file left in
    // any of them changes a listing. An empty directoryOf is listed as "." but keyed as "entries
    // of ".
    const auto look = [&](std::map<std::string, std::string>& into) {
        for (const std::string& file : write.kept)
            into[file] = entryState(file);
        into[target] = entryState(target);
        for (const std::string& d : {std::string("."), dir.configDir(), directoryOf(target)}) {
            std::string names;
            for (const std::string& name : entriesOf(d.empty() ? "." : d)) {
                if (std::find(write.mayAppear.begin(), write.mayAppear.end(), name) ==
                    write.mayAppear.end())
                    names += name + "|";
            }
            into["entries of " + d] = names;
        }
    };
    // The snapshot is taken after the fault is set up, so the fault itself is part of what must
    // survive.
    look(before);

    ChildOutcome outcome;
    if (fault == Fault::FileSizeLimit) {
        // Under the size limit, runWithFileSizeLimit fills outcome, including crashed. The other
        // faults run in this process, where only a std::exception is caught and crashed stays as
        // ChildOutcome starts it.
        outcome = runWithFileSizeLimit(limit, write.write);
    } else {
        try {
            write.write();
        } catch (const std::exception& error) {
            outcome.threw = true;
            outcome.message = error.what();
        }
    }

    QVERIFY2(!outcome.crashed, "the write did not come back");
    QVERIFY2(outcome.threw, "the failure was not reported");
    // The message must contain the bare file name, such as "pelvan.ini" for a victim under
    // @config. The message is printed when it does not.
    QVERIFY2(QString::fromStdString(outcome.message).contains(named), outcome.message.c_str());
    std::map<std::string, std::string> after;
    look(after);
    // Every key of before is compared, and a changed entry prints both its old and new state.
    for (const auto& [what, state] : before)
        QVERIFY2(after[what] == state, qPrintable(QString::fromStdString(what + " was: " + state +
                                                                         "\nis: " + after[what])));
}

// The writer behind the whole-file writes replaces the file the name leads
// to, by the name's own bytes, and keeps what the file was given.
void TestWriteFaults::replacementKeepsNameLinkAndPermissions() {
    TempWorkDir dir;
    const std::string latin = "caf\xe9.pxt";
    writeFileBytes(latin, "one\r\n");
    // Only the new file and the config directory are listed, so the write left no other file
    // beside them.
    QCOMPARE(entriesOf("."), (std::vector<std::string>{latin, "config"}));
    struct stat st {};
    QVERIFY(::stat(latin.c_str(), &st) == 0);
    // umask can only be read by setting it, so it is set to 0 and then restored. A new file gets
    // 0666 minus the mask; a mask of 022 gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    QCOMPARE(st.st_mode & 0777, 0666 & ~mask);

    // After chmod to 0640, a rewrite must still show 0640, so the replacement carries over the old
    // mode.
    QVERIFY(::chmod(latin.c_str(), 0640) == 0);
    writeFileBytes(latin, "two\r\n");
    QVERIFY(::stat(latin.c_str(), &st) == 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0640));
    QCOMPARE(readFile(latin), std::string("two\r\n"));

    // link.pxt points at the Latin-1 name, and dangling.pxt at later.pxt, which does not exist
    // yet.
    QVERIFY(::symlink(latin.c_str(), "link.pxt") == 0);
    QVERIFY(::symlink("later.pxt", "dangling.pxt") == 0);
    copyFile(latin, "link.pxt", true);
    // Writing through a dangling link creates its target, later.pxt, and both links stay links, as
    // the lstat checks show.
    writeFileBytes("dangling.pxt", "made\r\n");
    QVERIFY(::lstat("link.pxt", &st) == 0 && S_ISLNK(st.st_mode));
    QVERIFY(::lstat("dangling.pxt", &st) == 0 && S_ISLNK(st.st_mode));
    QCOMPARE(readFile("later.pxt"), std::string("made\r\n"));
    // No temporary names are left beside the links and their targets.
    QCOMPARE(entriesOf("."),
             (std::vector<std::string>{latin, "config", "dangling.pxt", "later.pxt", "link.pxt"}));
}

// Runs the tests with a QCoreApplication, without any windows.
QTEST_GUILESS_MAIN(TestWriteFaults)

#include "tst_writefaults.moc"
