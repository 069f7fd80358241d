// Whole-file replacement as seen from outside the process: the names its
// half-written files carry, the folder synced after the rename, and the
// half-written files a killed save leaves behind, cleared at the next start.
#include "endedprocess.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QtTest>

#include <cerrno>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Every fsync of a directory in this process: the folder, and what the
// watched file held at that moment.
struct FolderSync {
    std::string folder;
    std::string watchedBytes;
};
std::vector<FolderSync> folderSyncs;
std::string watchedFile;

std::string canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath().toStdString();
}

QString hostName() {
    return QSysInfo::machineHostName();
}

// The entries of a folder, hidden ones included; the configuration folder
// of a TempWorkDir left out.
QStringList entries(const QString& folder) {
    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    names.removeOne(QStringLiteral("config"));
    return names;
}

} // namespace

// Stands in for the C library's fsync in this test program, noting the
// directories synced.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto realFsync = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        char path[4096];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t length = ::readlink(link.c_str(), path, sizeof path);
        FolderSync sync;
        if (length > 0)
            sync.folder.assign(path, std::size_t(length));
        if (!watchedFile.empty() && fileExists(watchedFile))
            sync.watchedBytes = readFileBytes(watchedFile);
        folderSyncs.push_back(sync);
    }
    return realFsync(fd);
}

class TestFileReplacement final : public QObject {
    Q_OBJECT
private slots:
    void init() {
        folderSyncs.clear();
        watchedFile.clear();
    }

    void halfWrittenFileNamesHostAndProcess();
    void longestNameIsStillReplaced();
    void folderIsSyncedAfterTheRename_data();
    void folderIsSyncedAfterTheRename();
    void staleReplacementsAreRemoved_data();
    void staleReplacementsAreRemoved();
    void onlyFilesAreRemoved();
};

void TestFileReplacement::halfWrittenFileNamesHostAndProcess() {
    // Copies of the program on two machines sharing a folder never pick the
    // same name for the new content of a file, nor two processes on one.
    TempWorkDir dir;
    writeFile("char.obj", "old\r\n");
    FileReplacement replacement("char.obj");
    replacement.write("new\r\n", 5);
    const QRegularExpression pattern(QStringLiteral("^\\.char\\.obj\\.%1\\.%2\\.[A-Za-z0-9]{6}$")
                                         .arg(QRegularExpression::escape(hostName()))
                                         .arg(QCoreApplication::applicationPid()));
    const QStringList names = entries(dir.path()).filter(pattern);
    QVERIFY2(names.size() == 1, qPrintable(entries(dir.path()).join(' ')));
    replacement.commit();
    QCOMPARE(entries(dir.path()), QStringList{"char.obj"});
    QCOMPARE(readFileBytes("char.obj"), std::string("new\r\n"));
}

void TestFileReplacement::longestNameIsStillReplaced() {
    // The longest name a folder takes: the new content's name is shortened,
    // not refused.
    TempWorkDir dir;
    const std::string name = std::string(251, 'n') + ".pxt";
    writeFile(name, "old\r\n");
    QVERIFY_THROWS_NO_EXCEPTION(writeTextLines(name, {"new"}));
    QCOMPARE(readFileBytes(name), std::string("new\r\n"));
    QCOMPARE(entries(dir.path()).size(), 1);
}

void TestFileReplacement::folderIsSyncedAfterTheRename_data() {
    QTest::addColumn<bool>("copy");
    QTest::newRow("replaced in place") << false;
    QTest::newRow("copied into another folder") << true;
}

void TestFileReplacement::folderIsSyncedAfterTheRename() {
    // Once the new content has its name, the folder's entry is forced to disk
    // too: a power cut cannot bring the old file back.
    QFETCH(bool, copy);
    TempWorkDir dir;
    QVERIFY(QDir().mkdir("backup"));
    writeFile("char.obj", "new\r\n");
    const std::string target = copy ? "backup/char.obj" : "char.obj";
    if (copy)
        writeFile(target, "old\r\n");
    watchedFile = target;
    if (copy) {
        copyFile("char.obj", target, true);
    } else {
        FileReplacement replacement(target);
        replacement.write("new\r\n", 5);
        replacement.commit();
    }
    const std::string folder = canonical(copy ? dir.path() + "/backup" : dir.path());
    bool synced = false;
    for (const FolderSync& sync : folderSyncs)
        synced = synced || (sync.folder == folder && sync.watchedBytes == "new\r\n");
    QVERIFY2(synced, folderSyncs.empty() ? "no folder synced" : folderSyncs.back().folder.c_str());
}

void TestFileReplacement::staleReplacementsAreRemoved_data() {
    // {host}: this machine; {ended}: a process that has ended; {self}: this one.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("killed save of a record") << ".char.obj.{host}.{ended}.AbC123" << true;
    QTest::newRow("killed save of the settings") << ".pelvan.ini.{host}.{ended}.x9Y8z7" << true;
    QTest::newRow("save still running") << ".char.obj.{host}.{self}.AbC123" << false;
    QTest::newRow("another machine's") << ".char.obj.{host}x.{ended}.AbC123" << false;
    QTest::newRow("a writer's notes.tmp") << "notes.tmp" << false;
    QTest::newRow("a writer's hidden draft") << ".notes.draft1" << false;
    QTest::newRow("a writer's numbered copy") << ".notes.{ended}.AbC123" << false;
    QTest::newRow("no name before the host") << ".{host}.{ended}.AbC123" << false;
    QTest::newRow("random letters too few") << ".char.obj.{host}.{ended}.AbC12" << false;
    QTest::newRow("random letters with a dash") << ".char.obj.{host}.{ended}.AbC-12" << false;
    QTest::newRow("not hidden") << "char.obj.{host}.{ended}.AbC123" << false;
}

void TestFileReplacement::staleReplacementsAreRemoved() {
    QFETCH(QString, name);
    QFETCH(bool, removed);
    TempWorkDir dir;
    name.replace("{host}", hostName())
        .replace("{ended}", QString::number(endedProcess()))
        .replace("{self}", QString::number(QCoreApplication::applicationPid()));
    writeFile("char.obj", "#blank\r\n##\r\n");
    writeFile(name.toStdString(), "#half\r\n");
    const std::vector<std::string> gone = removeStaleReplacements(dir.path().toStdString());
    QCOMPARE(QFileInfo::exists(name), !removed);
    QCOMPARE(gone,
             removed ? std::vector<std::string>{name.toStdString()} : std::vector<std::string>{});
    QVERIFY(QFileInfo::exists("char.obj"));
}

void TestFileReplacement::onlyFilesAreRemoved() {
    TempWorkDir dir;
    const QString stale = QStringLiteral(".char.obj.%1.%2.").arg(hostName()).arg(endedProcess());
    QVERIFY(QDir().mkdir(stale + "Folder"));
    writeFile("notes.txt", "a writer's own\r\n");
    QVERIFY(QFile::link("notes.txt", stale + "Link01"));
    QCOMPARE(removeStaleReplacements("."), std::vector<std::string>{});
    QCOMPARE(entries(dir.path()), (QStringList{stale + "Folder", stale + "Link01", "notes.txt"}));
    QCOMPARE(readFileBytes("notes.txt"), std::string("a writer's own\r\n"));
}

PELVAN_TEST_MAIN(TestFileReplacement)
#include "tst_filereplacement.moc"
