// The notebook's record files: counting, reading and writing record n, the
// blank files, and that no failure loses or corrupts a file.
#include "common/wordlists.h"
#include "notebook/recordfile.h"
#include "notebook/recordsearch.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace pelvan;
using namespace pelvan::test;

namespace {

std::vector<std::string> lines(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& line : list)
        out.push_back(line.toStdString());
    return out;
}

QStringList strings(const std::vector<std::string>& list) {
    QStringList out;
    for (const std::string& line : list)
        out << QString::fromStdString(line);
    return out;
}

// Opens a new TextReader on every call, so the read always starts from the file's first line and
// never from an earlier position; an unopenable file is turned into the same FileError the record
// readers throw, so one catch handles both.
CharacterRecord readCharacterAt(const std::string& file, int n, bool& last) {
    TextReader in;
    if (!in.open(file))
        throw FileError("cannot open " + file);
    return readCharacterRecord(in, n, last);
}

// Same as readCharacterAt but for the one-block text records; each call reads record n from the
// top of the file.
TextRecord readTextAt(const std::string& file, int n, bool& last) {
    TextReader in;
    if (!in.open(file))
        throw FileError("cannot open " + file);
    return readTextRecord(in, n, last);
}

// Fills the nine fields in the order they are stored, with eye colour before hair colour;
// QStringList::value returns an empty string past the end, so a shorter list leaves the later
// fields empty instead of failing.
CharacterRecord character(const QStringList& fields, const QStringList& notes) {
    CharacterRecord r;
    std::array<std::string*, 9> fieldPtrs{&r.name,      &r.group, &r.height, &r.weight, &r.eyeColor,
                                          &r.hairColor, &r.face,  &r.skin,   &r.sex};
    for (int i = 0; i < 9; ++i)
        *fieldPtrs[std::size_t(i)] = fields.value(i).toStdString();
    r.notes = lines(notes);
    return r;
}

// A read's outcome as one text: the record and whether it is the last, or the
// error.
QString shown(const CharacterRecord& r, bool last) {
    // Nine fields, then every note, joined with '|', so two reads print the same text only if
    // every field, note and the last flag agree; a mismatch shows both in the failure message.
    std::vector<std::string> all{r.name,      r.group, r.height, r.weight, r.eyeColor,
                                 r.hairColor, r.face,  r.skin,   r.sex};
    all.insert(all.end(), r.notes.begin(), r.notes.end());
    return strings(all).join('|') + (last ? " (last)" : "");
}
// The line count comes first so an empty record ("0:") differs from a record of one empty line
// ("1:"); a record holding just "Be" prints "1:Be".
QString shown(const TextRecord& r, bool last) {
    return QString::number(r.lines.size()) + ':' + strings(r.lines).join('|') +
           (last ? " (last)" : "");
}
// Turns a read into comparable text even when it fails: a FileError becomes "error: " plus its
// message, so a fresh read and a handle read that fail alike compare equal; last starts false for
// every read.
template <typename Read> QString outcome(Read read) {
    try {
        bool last = false;
        const auto record = read(last);
        return shown(record, last);
    } catch (const FileError& error) {
        return "error: " + QString::fromLocal8Bit(error.what());
    }
}

// Record n read from the first line of the kind's file.
QString freshRead(RecordKind kind, int n) {
    // The reference read: a new reader has no mark, so it walks from the first line; if the file
    // cannot be opened the whole run stops, since nothing could be compared.
    TextReader in;
    if (!in.open(kindInfo(kind).file))
        qFatal("cannot open %s", kindInfo(kind).file);
    if (kind == RecordKind::Characters)
        return outcome([&](bool& last) { return readCharacterRecord(in, n, last); });
    return outcome([&](bool& last) { return readTextRecord(in, n, last); });
}

// Record n read through the handle, on from its mark where it may.
QString handleRead(RecordFile& file, int n) {
    // Opens for reading, reads, then abandons, whether the read succeeded or not, because outcome
    // catches the FileError; the next call opens the same handle again, so what the handle keeps
    // across open and abandon is what gets tested.
    file.open(RecordFile::Mode::Read);
    const QString text = file.kind() == RecordKind::Characters
                             ? outcome([&](bool& last) { return file.readCharacter(n, last); })
                             : outcome([&](bool& last) { return file.readText(n, last); });
    file.abandon();
    return text;
}

// How a file changes between two reads.
enum Change { InPlaceNewTime, RenamedSameTime, InPlaceSameTime };

// st_mtim keeps nanoseconds, which changedFileIsReadAfresh needs to move the stamp by a single
// nanosecond.
timespec modificationTime(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        qFatal("cannot stat %s", path.c_str());
    return st.st_mtim;
}

void setModificationTime(const std::string& path, timespec time) {
    // UTIME_OMIT in the first slot leaves the access time alone; the second slot sets the
    // modification time exactly, so a changed file can carry the old stamp.
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        qFatal("cannot set the time of %s", path.c_str());
}

// Writes over the bytes of a file, keeping its inode.
void overwriteInPlace(const std::string& path, const std::string& bytes) {
    // O_TRUNC without O_CREAT: the file must already exist, and its device and inode stay the
    // same. A short write counts as a failure and stops the run.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()))
        qFatal("cannot write %s", path.c_str());
    ::close(fd);
}

// The files of the working folder, hidden ones included.
QStringList folderEntries() {
    // QDir() with no path is the current directory; hidden and system entries are listed too, so a
    // left-behind temporary file shows up even if its name starts with a dot. Directories are not
    // listed.
    return QDir().entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows its partner runs
// once each.
class TestRecordFile final : public QObject {
    Q_OBJECT
private slots:
    void kinds();
    void checkForFilesCreatesBlankFiles();
    void checkForFilesCopiesStarterTraits_data();
    void checkForFilesCopiesStarterTraits();
    void checkForFilesLeavesExistingFiles();
    void count_data();
    void count();
    void readCharacter_data();
    void readCharacter();
    void readText_data();
    void readText();
    void readingOnFromTheMark_data();
    void readingOnFromTheMark();
    void changedFileIsReadAfresh_data();
    void changedFileIsReadAfresh();
    void searchStepsAsReadingByNumber_data();
    void searchStepsAsReadingByNumber();
    void searchedText();
    void searchNeedle_data();
    void searchNeedle();
    void searchNeedleFoldsLetters_data();
    void searchNeedleFoldsLetters();
    void namesInLine_data();
    void namesInLine();
    void readBeyondTheCountFails_data();
    void readBeyondTheCountFails();
    void storedLinesEscapeTerminators_data();
    void storedLinesEscapeTerminators();
    void saveCharacter_data();
    void saveCharacter();
    void saveText_data();
    void saveText();
    void savedRecordReadsBack();
    void saveOutsideTheFileFails();
    void failedWriteKeepsRecordFile();
    void newCopyHasANameOfItsOwn();
    void linkedRecordFileOnAnotherFileSystem();
    void handleReplacesFileOnlyWhenClosed();
};

// Checks the kind table both ways: from kind to code, file, template and captions, and back from
// code and caption to kind.
void TestRecordFile::kinds() {
    const struct {
        RecordKind kind;
        char code;
        const char* file;
        const char* tem;
        const char* caption;
        const char* oneRecord;
    } expected[] = {
        {RecordKind::Characters, 'C', "char.obj", "char.tem", "Characters", "Character"},
        {RecordKind::Objects, 'O', "object.obj", nullptr, "Objects", "Object"},
        {RecordKind::Plots, 'P', "plot.obj", "plot.tem", "Plots", "Plot"},
        {RecordKind::Scenes, 'S', "scene.obj", nullptr, "Scenes", "Scene"},
        {RecordKind::Lessons, 'L', "less.obj", nullptr, "Lessons", "Lesson"},
    };
    for (const auto& e : expected) {
        const RecordKindInfo& info = kindInfo(e.kind);
        QCOMPARE(info.code, e.code);
        QCOMPARE(std::string(info.file), std::string(e.file));
        // Compares whether a template exists before comparing names, since building a std::string
        // from a null pointer is undefined.
        QCOMPARE(info.templateFile == nullptr, e.tem == nullptr);
        if (e.tem != nullptr)
            QCOMPARE(std::string(info.templateFile), std::string(e.tem));
        QCOMPARE(kindOfCode(e.code), std::optional<RecordKind>(e.kind));
        QCOMPARE(kindOfCaption(e.caption), std::optional<RecordKind>(e.kind));
        QCOMPARE(std::string(info.oneRecord), std::string(e.oneRecord));
    }
    // Lookups by code and by caption are case-sensitive: 'c' and "characters" find no kind, nor
    // does a caption the table lacks.
    QVERIFY(!kindOfCode('c'));
    QVERIFY(!kindOfCaption("Stimulate"));
    QVERIFY(!kindOfCaption("characters"));
}

// In an empty folder checkForFiles writes one blank record per kind: for characters the name
// "blank", eight "-" fields and the note "nothing"; for the others just "#blank" and the "##" end
// mark. The trait file is created empty.
void TestRecordFile::checkForFilesCreatesBlankFiles() {
    TempWorkDir dir;
    checkForFiles();
    QCOMPARE(readFile("char.obj"),
             std::string("#blank\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nnothing\r\n##\r\n"));
    for (const char* name : {"object.obj", "plot.obj", "scene.obj", "less.obj"})
        QCOMPARE(readFile(name), std::string("#blank\r\n##\r\n"));
    QCOMPARE(readFile("trait.obj"), std::string());

    // last starts false, so QVERIFY(last) proves the read set it.
    bool last = false;
    const CharacterRecord blank = readCharacterAt("char.obj", 1, last);
    QCOMPARE(blank.name, std::string("blank"));
    QCOMPARE(blank.sex, std::string("-"));
    QCOMPARE(strings(blank.notes), QStringList{"nothing"});
    QVERIFY(last);
    // Each blank file must count exactly one record, and each text kind's record must read back as
    // the single line "blank".
    for (RecordKind kind : kRecordKinds) {
        QCOMPARE(countRecords(kindInfo(kind).file), 1);
        if (kind != RecordKind::Characters) {
            QCOMPARE(strings(readTextAt(kindInfo(kind).file, 1, last).lines), QStringList{"blank"});
            QVERIFY(last);
        }
    }
}

// Rows for copying traits.use into trait.obj: lines starting with '#' and empty lines are dropped,
// and a lone LF ending ("shy\n") comes out as CR LF; a file of headings only gives an empty trait
// file.
void TestRecordFile::checkForFilesCopiesStarterTraits_data() {
    QTest::addColumn<QByteArray>("starter");
    QTest::addColumn<QByteArray>("traits");
    QTest::newRow("plain") << QByteArray("brave\r\nshy\r\n") << QByteArray("brave\r\nshy\r\n");
    QTest::newRow("heading and blank lines")
        << QByteArray("# traits\r\n# Source: by hand\r\nbrave\r\n\r\nshy\n#x\r\n")
        << QByteArray("brave\r\nshy\r\n");
    QTest::newRow("heading only") << QByteArray("# traits\r\n#\r\n") << QByteArray();
}

void TestRecordFile::checkForFilesCopiesStarterTraits() {
    QFETCH(QByteArray, starter);
    QFETCH(QByteArray, traits);
    TempWorkDir dir;
    writeFile("traits.use", starter.toStdString());
    checkForFiles();
    QCOMPARE(readFile("trait.obj"), traits.toStdString());
    // The starter file itself is left as it was.
    QCOMPARE(readFile("traits.use"), starter.toStdString());
}

// Existing files are found whatever their letter case and are never replaced: CHAR.OBJ keeps its
// bytes and no char.obj appears, an empty plot.obj stays empty, and trait.obj keeps its content
// even with traits.use present. Only the missing scene.obj gets a blank record.
void TestRecordFile::checkForFilesLeavesExistingFiles() {
    TempWorkDir dir;
    copyFixture("notebook/chars3.obj");
    QVERIFY(::rename("chars3.obj", "CHAR.OBJ") == 0); // found whatever its letter case
    writeFile("plot.obj", "");
    writeFile("trait.obj", "mine\r\n");
    writeFile("traits.use", "brave\r\n");
    checkForFiles();
    QCOMPARE(readFile("CHAR.OBJ"), readFile(fixturePath("notebook/chars3.obj")));
    QVERIFY(!QFileInfo::exists("char.obj"));
    QCOMPARE(readFile("plot.obj"), std::string());
    QCOMPARE(readFile("trait.obj"), std::string("mine\r\n"));
    QCOMPARE(readFile("scene.obj"), std::string("#blank\r\n##\r\n"));
}

// A record ends at a line that is exactly "#" or "##". Other lines starting with '#' ("#x", "# ",
// "###") are no terminators, so the fifth row counts 1; "##" in mid-file still counts, CR-only and
// LF-only endings count alike, and byte 26 ends the text, so the "#" lines after it add nothing.
void TestRecordFile::count_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::newRow("empty file") << QByteArray() << 0;
    QTest::newRow("no terminator lines") << QByteArray("just\r\nsome text\r\n") << 0;
    QTest::newRow("one record") << QByteArray("#a\r\n##\r\n") << 1;
    QTest::newRow("three records") << QByteArray("#a\r\n#\r\n#b\r\nx\r\n#\r\n#c\r\n##\r\n") << 3;
    QTest::newRow("lines beginning with #") << QByteArray("#a\r\n#x\r\n# \r\n###\r\n##\r\n") << 1;
    QTest::newRow("## anywhere counts") << QByteArray("#a\r\n##\r\n#b\r\n##\r\n") << 2;
    QTest::newRow("lf line ends") << QByteArray("#a\n#\n#b\n##\n") << 2;
    QTest::newRow("cr line ends") << QByteArray("#a\r#\r#b\r##") << 2;
    QTest::newRow("byte 26 ends the text") << QByteArray("#a\r\n##\r\n\x1a#\r\n#\r\n") << 1;
}

void TestRecordFile::count() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    TempWorkDir dir;
    writeFile("plot.obj", bytes.toStdString());
    QCOMPARE(countRecords("plot.obj"), count);
}

// Rows reading each record of chars3.obj; only record 3 reports that it is the last.
void TestRecordFile::readCharacter_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<bool>("last");
    QTest::newRow("first") << "chars3.obj" << 1
                           << QStringList{"Anna Smith", "north", "5 ft 4 in", "120",   "green",
                                          "red",        "oval",  "white",     "Female"}
                           << QStringList{"@anna.txt", "likes tea"} << false;
    // Eye colour is stored before hair colour.
    QTest::newRow("middle") << "chars3.obj" << 2
                            << QStringList{"Mary Jones", "south", "5 ft 8 in", "140",   "blue",
                                           "black",      "round", "oriental",  "Female"}
                            << QStringList{"a spy", "speaks French"} << false;
    QTest::newRow("last, empty notes")
        << "chars3.obj" << 3
        << QStringList{"Bob O'Neil",       "north", "6 ft", "200", "brown", "blond", "square",
                       "african american", "Male"}
        << QStringList{} << true;
}

void TestRecordFile::readCharacter() {
    QFETCH(QString, fixture);
    QFETCH(int, n);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, notes);
    QFETCH(bool, last);
    // wasLast starts as the opposite of the expected flag, so the comparison proves the reader set
    // it.
    bool wasLast = !last;
    const CharacterRecord record =
        readCharacterAt(fixturePath("notebook/" + fixture.toStdString()), n, wasLast);
    QCOMPARE(record, character(fields, notes));
    QCOMPARE(wasLast, last);
}

// texts.obj holds four records, two of them empty. A file ending in "#" still marks record 1 as
// last; in noend.obj record 1 is not last, yet readBeyondTheCountFails shows that no record 2 can
// be read from it.
void TestRecordFile::readText_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<bool>("last");
    QTest::newRow("two lines") << "texts.obj" << 1 << QStringList{"Alpha", "second line"} << false;
    QTest::newRow("empty, not last") << "texts.obj" << 2 << QStringList{} << false;
    QTest::newRow("one line") << "texts.obj" << 3 << QStringList{"Gamma"} << false;
    QTest::newRow("empty, last") << "texts.obj" << 4 << QStringList{} << true;
    QTest::newRow("lf line ends") << "lf.obj" << 2 << QStringList{"Two", "second"} << true;
    // Hand-edited files: one that ends in "#" instead of "##"; one whose
    // last lines are not a counted record.
    QTest::newRow("ends in #") << "noterm-end.obj" << 1 << QStringList{"One"} << true;
    QTest::newRow("lines after the last terminator")
        << "noend.obj" << 1 << QStringList{"One"} << false;
    QTest::newRow("before byte 26") << "ctrlz.obj" << 2 << QStringList{"Two"} << true;
    // An empty first line is kept as an empty line of record 2, not skipped.
    QTest::newRow("opens with an empty line")
        << "blankfirst.obj" << 2 << QStringList{"", "second"} << true;
}

void TestRecordFile::readText() {
    QFETCH(QString, fixture);
    QFETCH(int, n);
    QFETCH(QStringList, text);
    QFETCH(bool, last);
    bool wasLast = !last;
    const TextRecord record =
        readTextAt(fixturePath("notebook/" + fixture.toStdString()), n, wasLast);
    QCOMPARE(strings(record.lines), text);
    QCOMPARE(wasLast, last);
}

// Every fixture is read once as text records and once as character records; addRow formats the
// fixture name into the row name.
void TestRecordFile::readingOnFromTheMark_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("characters");
    // CR, LF and CR LF mixed, "##" inside the file, a record opening with an
    // empty line, byte 26, no final terminator, no record at all.
    for (const char* fixture :
         {"mixed.obj", "texts.obj", "lf.obj", "ctrlz.obj", "noend.obj", "noterm-end.obj",
          "blankfirst.obj", "chars3.obj", "chars-junk.obj", "noterm.txt"}) {
        QTest::addRow("%s as texts", fixture) << fixture << false;
        QTest::addRow("%s as characters", fixture) << fixture << true;
    }
}

// Copies the fixture under the kind's file name, then reads through one handle in a set order and
// checks each read against a fresh read from the start.
void TestRecordFile::readingOnFromTheMark() {
    QFETCH(QString, fixture);
    QFETCH(bool, characters);
    TempWorkDir dir;
    const RecordKind kind = characters ? RecordKind::Characters : RecordKind::Plots;
    const std::string file = kindInfo(kind).file;
    writeFile(file, readFile(fixturePath("notebook/" + fixture.toStdString())));
    const int count = countRecords(file);
    // Onwards one by one, each twice (the second read starts right at the
    // mark), and past the end, then back, and on again.
    std::vector<int> order;
    // With count 3 the order is 1,1,2,2,3,3,4,4 and then 3,1,3,5,0,3: each record twice, one past
    // the end, then jumps back, past the end, record 0, and forward again.
    for (int n = 1; n <= count + 1; ++n)
        order.insert(order.end(), {n, n});
    for (int n : {count, 1, count, count + 2, 0, count})
        order.push_back(n);
    RecordFile records(kind);
    int markedRecord = 0;
    std::int64_t markedAt = -1;
    for (const int n : order) {
        const QString fresh = freshRead(kind, n);
        const QString marked = handleRead(records, n);
        QVERIFY2(
            marked == fresh,
            qPrintable(QString("record %1: %2\nfrom the start: %3").arg(n).arg(marked, fresh)));
        // A failed read must leave no mark; markedRecord drops to 0 so the next success is not
        // compared with an offset from before the failure.
        if (fresh.startsWith("error: ")) {
            QVERIFY(!records.mark());
            markedRecord = 0;
            continue;
        }
        QVERIFY(records.mark());
        QCOMPARE(records.mark()->record, n);
        // Onwards the mark moves on in the file.
        if (markedRecord > 0 && n > markedRecord)
            QVERIFY(records.mark()->at.offset > markedAt);
        markedRecord = n;
        markedAt = records.mark()->at.offset;
    }
}

// Both new contents are exactly as long as the first, so the size alone cannot reveal the change.
void TestRecordFile::changedFileIsReadAfresh_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("record2");
    // Both the same size as the first content, with record 2 elsewhere.
    const QByteArray shifted = "#Al\r\n#\r\n#Be\r\n#\r\n#Gamma12345\r\n##\r\n";
    // In the first content and in this one the line "#Beta" starts at byte 11 ("#Alpha\r\n#\r\n"
    // is 11 bytes, as is "#\r\n#Al\r\n#\r\n"), while a fresh read of record 2 here gives "Al",
    // because the opening "#" is an empty record 1.
    const QByteArray split = "#\r\n#Al\r\n#\r\n#Beta\r\n#\r\n#Gamma\r\n##\r\n";
    QTest::newRow("edited in place, a nanosecond later")
        << int(InPlaceNewTime) << shifted << "1:Be";
    QTest::newRow("replaced by rename, same time") << int(RenamedSameTime) << shifted << "1:Be";
    // Device, inode, size and time alike are taken for the same file: read on
    // from the mark, where "Beta" still begins.
    QTest::newRow("bytes changed, stamp kept") << int(InPlaceSameTime) << split << "1:Beta";
}

// Reads record 2 to set a mark, changes the file one of three ways, and reads record 2 again
// through the same handle.
void TestRecordFile::changedFileIsReadAfresh() {
    QFETCH(int, change);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, record2);
    TempWorkDir dir;
    const std::string file = kindInfo(RecordKind::Plots).file;
    const std::string first = "#Alpha\r\n#\r\n#Beta\r\n#\r\n#Gamma\r\n##\r\n";
    QCOMPARE(std::size_t(bytes.size()), first.size());
    writeFile(file, first);
    RecordFile records(RecordKind::Plots);
    QCOMPARE(handleRead(records, 2), QString("1:Beta"));
    timespec time = modificationTime(file);
    if (change == RenamedSameTime) {
        writeFile("new.tmp", bytes.toStdString());
        setModificationTime("new.tmp", time);
        QCOMPARE(::rename("new.tmp", file.c_str()), 0);
    } else {
        overwriteInPlace(file, bytes.toStdString());
        // If adding a nanosecond reaches 1,000,000,000, which is not a valid value, subtracting 2
        // gives 999,999,998, still one off the old 999,999,999.
        if (change == InPlaceNewTime && ++time.tv_nsec == 1'000'000'000)
            time.tv_nsec -= 2;
        setModificationTime(file, time);
    }
    QCOMPARE(handleRead(records, 2), record2);
    // A handle that keeps reading from its stale mark cannot match fresh reads, so the further
    // checks are run only for the changes it should notice.
    if (change != InPlaceSameTime) {
        QCOMPARE(freshRead(RecordKind::Plots, 2), record2);
        QCOMPARE(handleRead(records, 3), freshRead(RecordKind::Plots, 3));
    }
}

// Each failure message must say what went wrong ("record N of", or "holds K records") and name the
// file.
void TestRecordFile::readBeyondTheCountFails_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("message");
    QTest::newRow("past the last") << "texts.obj" << 5 << "record 5 of ";
    QTest::newRow("record 0") << "texts.obj" << 0 << "record 0 of ";
    QTest::newRow("no record at all") << "noterm.txt" << 1 << "holds 0 records";
    QTest::newRow("lines that are no counted record") << "noend.obj" << 2 << "holds 1 records";
}

// QFAIL ends the test if no error is thrown; the fixture name is part of the opened path, so the
// message has to name the file it opened.
void TestRecordFile::readBeyondTheCountFails() {
    QFETCH(QString, fixture);
    QFETCH(int, n);
    QFETCH(QString, message);
    bool last = false;
    try {
        readTextAt(fixturePath("notebook/" + fixture.toStdString()), n, last);
        QFAIL("no error");
    } catch (const FileError& error) {
        const QString text = QString::fromLocal8Bit(error.what());
        QVERIFY2(text.contains(message), qPrintable(text));
        QVERIFY2(text.contains(fixture), qPrintable(text));
    }
}

// Only the stored first line gets a leading '#'. An empty first line becomes "# " and "#" becomes
// "## ", because "#" or "##" alone would end the record or the file; "##" becomes "###", which is
// no terminator. Later lines "#" and "##" get a trailing blank; all other lines stay as they are.
void TestRecordFile::storedLinesEscapeTerminators_data() {
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("empty text") << QStringList{} << QStringList{};
    QTest::newRow("plain") << QStringList{"Title", "body"} << QStringList{"#Title", "body"};
    QTest::newRow("empty first line") << QStringList{"", "x"} << QStringList{"# ", "x"};
    QTest::newRow("# first line") << QStringList{"#"} << QStringList{"## "};
    QTest::newRow("## first line") << QStringList{"##"} << QStringList{"###"};
    QTest::newRow("later terminators") << QStringList{"T", "#", "##", "###", "# ", ""}
                                       << QStringList{"#T", "# ", "## ", "###", "# ", ""};
}

void TestRecordFile::storedLinesEscapeTerminators() {
    QFETCH(QStringList, text);
    QFETCH(QStringList, stored);
    QCOMPARE(strings(storedLines(TextRecord{lines(text)})), stored);
}

// Writing record n replaces it, n equal to the count plus one appends, and lines after the end
// mark are not kept; each result must match its expected fixture byte for byte.
void TestRecordFile::saveCharacter_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle record")
        << "chars3.obj" << 2 << QStringList{"Maria Jones", "south", "5 ft 8 in", "141",   "grey",
                                            "black",       "round", "oriental",  "Female"}
        << QStringList{"a double agent"} << "chars3-save2.expected";
    QTest::newRow("last record") << "chars3.obj" << 3
                                 << QStringList{"Bob O'Neil", "north", "6 ft",   "200",
                                                "brown",      "blond", "square", "african american",
                                                "Male"}
                                 << QStringList{"an afterthought"} << "chars3-save3.expected";
    QTest::newRow("append N + 1") << "chars3.obj" << 4
                                  << QStringList{"Carl",  "east", "-", "-",    "hazel",
                                                 "brown", "-",    "-", "Other"}
                                  << QStringList{"new here"} << "chars3-append.expected";
    QTest::newRow("contents that look like terminators")
        << "chars3.obj" << 1
        << QStringList{"", "#", "5 ft 4 in", "120", "green", "red", "oval", "white", "Female"}
        << QStringList{"##", "ok", "#"} << "chars3-escape.expected";
    QTest::newRow("lines after the end marker are dropped")
        << "chars-junk.obj" << 1
        << QStringList{"Anna", "north", "-", "-", "-", "-", "-", "-", "Female"} << QStringList{}
        << "chars-junk-save1.expected";
}

// Writes one character record over the copied fixture and compares the whole file; the folder must
// hold only char.obj afterwards.
void TestRecordFile::saveCharacter() {
    QFETCH(QString, fixture);
    QFETCH(int, n);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, notes);
    QFETCH(QString, expected);
    TempWorkDir dir;
    writeFile("char.obj", readFile(fixturePath("notebook/" + fixture.toStdString())));
    writeRecord("char.obj", n, storedLines(character(fields, notes)));
    QCOMPARE(
        QByteArray::fromStdString(readFile("char.obj")),
        QByteArray::fromStdString(readFile(fixturePath("notebook/" + expected.toStdString()))));
    QCOMPARE(folderEntries(), QStringList{"char.obj"}); // no new copy left behind
}

// An empty memo is stored as the terminator alone, and an LF file is written back with CR LF
// throughout.
void TestRecordFile::saveText_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("n");
    QTest::addColumn<QStringList>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty record gets text")
        << "texts.obj" << 2 << QStringList{"Beta", "#", "##", "#x"} << "texts-save2.expected";
    QTest::newRow("empty memo: terminator alone")
        << "texts.obj" << 1 << QStringList{} << "texts-empty1.expected";
    QTest::newRow("blank title, last record")
        << "texts.obj" << 4 << QStringList{"", "body"} << "texts-blanktitle.expected";
    QTest::newRow("lf file comes back with CR LF")
        << "lf.obj" << 1 << QStringList{"Uno"} << "lf-save1.expected";
}

void TestRecordFile::saveText() {
    QFETCH(QString, fixture);
    QFETCH(int, n);
    QFETCH(QStringList, text);
    QFETCH(QString, expected);
    TempWorkDir dir;
    writeFile("scene.obj", readFile(fixturePath("notebook/" + fixture.toStdString())));
    writeRecord("scene.obj", n, storedLines(TextRecord{lines(text)}));
    QCOMPARE(
        QByteArray::fromStdString(readFile("scene.obj")),
        QByteArray::fromStdString(readFile(fixturePath("notebook/" + expected.toStdString()))));
    QCOMPARE(folderEntries(), QStringList{"scene.obj"});
}

// Record 4, the last, is saved empty, and record 5 is appended; record 4 then no longer reports
// being last.
void TestRecordFile::savedRecordReadsBack() {
    TempWorkDir dir;
    copyFixture("notebook/texts.obj");
    // Saved as the last record from an empty memo, and as an added record.
    writeRecord("texts.obj", 4, storedLines(TextRecord{}));
    writeRecord("texts.obj", 5, storedLines(TextRecord{{"Epsilon", "#", "line"}}));
    QCOMPARE(countRecords("texts.obj"), 5);
    // last starts true, so QVERIFY(!last) proves the read reset it.
    bool last = true;
    QCOMPARE(strings(readTextAt("texts.obj", 4, last).lines), QStringList{});
    QVERIFY(!last);
    // The stored "#" line comes back as "# ", the blank it got when stored.
    QCOMPARE(strings(readTextAt("texts.obj", 5, last).lines),
             (QStringList{"Epsilon", "# ", "line"}));
    QVERIFY(last);
    QCOMPARE(strings(readTextAt("texts.obj", 3, last).lines), QStringList{"Gamma"});

    // An appended character record with no notes must read back equal and report that it is the
    // last.
    copyFixture("notebook/chars3.obj");
    const CharacterRecord empty = character({"Zed", "g", "h", "w", "e", "hc", "f", "s", "x"}, {});
    writeRecord("chars3.obj", 4, storedLines(empty));
    QCOMPARE(readCharacterAt("chars3.obj", 4, last), empty);
    QVERIFY(last);
}

// texts.obj holds four records, so 5 is the highest number that can be written; 0 and 6 must throw
// and leave the bytes as they were. Saving to a missing file must throw without creating it.
void TestRecordFile::saveOutsideTheFileFails() {
    TempWorkDir dir;
    copyFixture("notebook/texts.obj");
    const std::string before = readFile("texts.obj");
    for (int n : {0, 6}) {
        QVERIFY_THROWS_EXCEPTION(FileError, writeRecord("texts.obj", n, {"#x"}));
        QCOMPARE(readFile("texts.obj"), before);
    }
    QVERIFY_THROWS_EXCEPTION(FileError, writeRecord("missing.obj", 1, {"#x"}));
    QVERIFY(!QFileInfo::exists("missing.obj"));
}

void TestRecordFile::failedWriteKeepsRecordFile() {
    // A disk that fills up while the new copy is written.
    TempWorkDir dir;
    std::string big;
    for (int i = 0; i < 4000; ++i)
        big += "#record " + std::to_string(i) + "\r\nsome text of the record\r\n#\r\n";
    big += "#end\r\n##\r\n";
    writeFile("plot.obj", big);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Ignoring SIGXFSZ keeps a write past the limit from ending the process; the write fails with
    // an error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered, so the old limit can be set back.
    small.rlim_cur = 20000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    QString message;
    try {
        writeRecord("plot.obj", 2, {"#changed"});
    } catch (const FileError& error) {
        message = QString::fromLocal8Bit(error.what());
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    QVERIFY2(message.contains("plot.obj"), qPrintable(message));
    QCOMPARE(readFile("plot.obj"), big);
    QCOMPARE(folderEntries(), QStringList{"plot.obj"}); // the part written is gone
}

void TestRecordFile::newCopyHasANameOfItsOwn() {
    // A fixed name for the new copy ("char2.tmp") was shared by every process
    // saving in the folder: two saving at once, or copies on two machines
    // sharing it, renamed each other's half-written file; a directory in
    // that old place made every save fail.
    TempWorkDir dir;
    copyFixture("notebook/chars3.obj");
    // A directory takes the name "char2.tmp"; the save must still succeed, and folderEntries
    // leaves directories out.
    QVERIFY(QDir().mkdir("char2.tmp"));
    // A one-line text record is written as record 3 of the character file; the file must still
    // count three records.
    writeRecord("chars3.obj", 3, storedLines(TextRecord{{"Robert"}}));
    QCOMPARE(countRecords("chars3.obj"), 3);
    QCOMPARE(folderEntries(), QStringList{"chars3.obj"});
}

void TestRecordFile::linkedRecordFileOnAnotherFileSystem() {
    // A record file kept elsewhere through a link: the link stays, the file it
    // points to gets the new contents, also across file systems.
    QTemporaryDir away(QStringLiteral("/dev/shm/pelvan-XXXXXX"));
    // /dev/shm is used as a folder on another file system and the test is skipped where it cannot
    // be created.
    if (!away.isValid())
        QSKIP("no /dev/shm");
    TempWorkDir dir;
    const QString target = away.filePath(QStringLiteral("scene.obj"));
    writeFile(target.toStdString(), readFile(fixturePath("notebook/texts.obj")));
    QVERIFY(::symlink(target.toLocal8Bit().constData(), "scene.obj") == 0);
    writeRecord("scene.obj", 1, {});
    // The link must still be a link, and the file it points to must hold the same bytes as an
    // empty record 1 written in place.
    QVERIFY(QFileInfo(QStringLiteral("scene.obj")).isSymLink());
    QCOMPARE(QByteArray::fromStdString(readFile(target.toStdString())),
             QByteArray::fromStdString(readFile(fixturePath("notebook/texts-empty1.expected"))));
    QCOMPARE(folderEntries(), QStringList{"scene.obj"});
}

// A handle open for Replace writes its lines somewhere other than the record file until close()
// puts them in its place; abandon() after Replace leaves the file as it was.
void TestRecordFile::handleReplacesFileOnlyWhenClosed() {
    TempWorkDir dir;
    checkForFiles();
    RecordFile file(RecordKind::Objects);
    file.open(RecordFile::Mode::Read);
    std::string line;
    QVERIFY(file.reader().readLine(line));
    QCOMPARE(line, std::string("#blank"));
    // Opening for Replace while the handle is still reading is allowed.
    file.open(RecordFile::Mode::Replace);
    file.writeLine("#new");
    // Halfway through writing, the record file still holds the old content.
    QCOMPARE(readFile("object.obj"), std::string("#blank\r\n##\r\n"));
    file.writeLine("##");
    file.close();
    QVERIFY(!file.isOpen());
    QCOMPARE(readFile("object.obj"), std::string("#new\r\n##\r\n"));
    file.open(RecordFile::Mode::Replace);
    file.abandon();
    QCOMPARE(readFile("object.obj"), std::string("#new\r\n##\r\n"));
}

// Rows for the search test, each fixture saved under a file of the kind it is read as.
void TestRecordFile::searchStepsAsReadingByNumber_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("kind");
    QTest::newRow("characters") << "chars3.obj" << int(RecordKind::Characters);
    QTest::newRow("texts") << "texts.obj" << int(RecordKind::Scenes);
    QTest::newRow("mixed line ends, ## inside") << "mixed.obj" << int(RecordKind::Scenes);
    QTest::newRow("no end marker") << "noend.obj" << int(RecordKind::Objects);
    QTest::newRow("last record without terminator") << "noterm-end.obj" << int(RecordKind::Plots);
    QTest::newRow("junk after the end") << "chars-junk.obj" << int(RecordKind::Characters);
}

// A search compares, record after record, what loading each record by its
// number gives, ends where that record says it is the last, and fails where
// loading it fails.
void TestRecordFile::searchStepsAsReadingByNumber() {
    QFETCH(QString, fixture);
    QFETCH(int, kind);
    const auto k = RecordKind(kind);
    TempWorkDir dir;
    writeFile(kindInfo(k).file, readFile(fixturePath("notebook/" + fixture.toStdString())));
    const int count = countRecords(kindInfo(k).file);
    // A one-byte needle that no record's title contains, so each search moves exactly one record.
    const std::string nothing = "\x01"; // matches no record
    for (int target = 1; target <= count; ++target) {
        RecordFile file(k);
        file.open(RecordFile::Mode::Read);
        bool last = false;
        std::string title;
        // Reads record target's title through the handle; if that read fails, a search starting
        // after record target - 1 must fail too.
        try {
            title =
                k == RecordKind::Characters
                    ? pelvan::searchedText(file.readCharacter(target, last), SearchField::NameTitle)
                    : pelvan::searchedText(file.readText(target, last), SearchField::NameTitle);
        } catch (const FileError&) {
            RecordSearch search(k, nothing, SearchField::NameTitle, target - 1);
            QVERIFY_THROWS_EXCEPTION(FileError, search.next());
            continue;
        }
        // Started after record target - 1, the search's first step lands on record target: Ended
        // if that record is the last, Passed otherwise.
        RecordSearch none(k, nothing, SearchField::NameTitle, target - 1);
        QCOMPARE(none.next(), last ? RecordSearch::Step::Ended : RecordSearch::Step::Passed);
        QCOMPARE(none.record(), target);
        // Searching for the record's own title from the same start must match at that record.
        RecordSearch search(k, title, SearchField::NameTitle, target - 1);
        QCOMPARE(search.next(), RecordSearch::Step::Matched);
        QCOMPARE(search.record(), target);
    }
}

// NameTitle gives a character's name or a text's first line; Group gives a character's group, but
// a text's first line again; RestOfText joins the notes with CR LF for a character (name left out)
// and every line for a text. An empty text record gives an empty string.
void TestRecordFile::searchedText() {
    CharacterRecord character;
    character.name = "Anna";
    character.group = "north";
    character.notes = {"likes tea", "", "sings"};
    QCOMPARE(pelvan::searchedText(character, SearchField::NameTitle), std::string("Anna"));
    QCOMPARE(pelvan::searchedText(character, SearchField::Group), std::string("north"));
    QCOMPARE(pelvan::searchedText(character, SearchField::RestOfText),
             std::string("likes tea\r\n\r\nsings"));
    const TextRecord text{{"Title", "more"}};
    QCOMPARE(pelvan::searchedText(text, SearchField::NameTitle), std::string("Title"));
    QCOMPARE(pelvan::searchedText(text, SearchField::Group), std::string("Title"));
    QCOMPARE(pelvan::searchedText(text, SearchField::RestOfText), std::string("Title\r\nmore"));
    QCOMPARE(pelvan::searchedText(TextRecord{}, SearchField::NameTitle), std::string());
}

// A needle with letters is compared by its letters alone, case ignored, so blanks, punctuation and
// digits drop out ("Colm 2" finds "Colm O'Reilly"). A needle without letters is looked for as
// typed, case ignored; an empty or blank needle finds only a field equal to it.
void TestRecordFile::searchNeedle_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("matches");
    QTest::newRow("whole name, any case") << "COLM o'reilly"
                                          << "Colm O'Reilly" << true;
    QTest::newRow("first name with a capital") << "Colm"
                                               << "Colm O'Reilly" << true;
    QTest::newRow("lower case inside") << "oreil"
                                       << "Colm O'Reilly" << true;
    QTest::newRow("blank and punctuation dropped") << "m O' R"
                                                   << "Colm O'Reilly" << true;
    QTest::newRow("digits of a needle with letters dropped") << "Colm 2"
                                                             << "Colm O'Reilly" << true;
    QTest::newRow("letters not in the field") << "Colin"
                                              << "Colm O'Reilly" << false;
    QTest::newRow("no letters: as typed, case ignored") << "42"
                                                        << "Chapter 42" << true;
    QTest::newRow("no letters, not there") << "43"
                                           << "Chapter 42" << false;
    QTest::newRow("no letters, equal") << "12"
                                       << "12" << true;
    QTest::newRow("empty finds empty") << ""
                                       << "" << true;
    QTest::newRow("empty finds nothing else") << ""
                                              << "Anna" << false;
    QTest::newRow("blank finds only its equal") << " "
                                                << "Anna Smith" << false;
    QTest::newRow("letters in an empty field") << "a"
                                               << "" << false;
}

// The search text is reduced as a field is (letters only, case ignored), so
// whatever matched the text as typed matches still.
void TestRecordFile::searchNeedle() {
    QFETCH(QString, needle);
    QFETCH(QString, field);
    QFETCH(bool, matches);
    // Both matchers are checked: SearchNeedle must give every row's result exactly, and whatever
    // matchesSearch accepts must be a row expected to match.
    QCOMPARE(SearchNeedle(needle.toStdString()).matches(field.toStdString()), matches);
    if (matchesSearch(needle.toStdString(), field.toStdString()))
        QVERIFY(matches);
}

// Letters beyond ASCII are letters, compared case folded and without their
// accents, in the field and the search text alike; bytes that are not UTF-8
// (a record in another code page) are no letters, as they always were.
void TestRecordFile::searchNeedleFoldsLetters_data() {
    // Rows on folding letters beyond ASCII, each described by its row name; the "other code page"
    // rows hold bytes that are not valid UTF-8 and count as no letters.
    QTest::addColumn<QByteArray>("needle");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<bool>("matches");
    QTest::newRow("plain finds accented") << QByteArray("zoe") << QByteArray("Zo\xc3\xab") << true;
    QTest::newRow("accented finds plain")
        << QByteArray("Zo\xc3\xab") << QByteArray("Zoe Ball") << true;
    QTest::newRow("capital accented finds small")
        << QByteArray("ZO\xc3\x8b") << QByteArray("zo\xc3\xab") << true;
    QTest::newRow("decomposed accent") << QByteArray("zoe") << QByteArray("Zoe\xcc\x88") << true;
    QTest::newRow("ring and umlaut")
        << QByteArray("\xc3\x85ngstr\xc3\xb6m") << QByteArray("Anders angstrom") << true;
    QTest::newRow("plain finds ring and umlaut")
        << QByteArray("angstrom") << QByteArray("\xc3\x85ngstr\xc3\xb6m") << true;
    QTest::newRow("sharp s") << QByteArray("STRASSE")
                             << QByteArray("Stra\xc3\x9f"
                                           "e")
                             << true;
    QTest::newRow("letter with a stroke")
        << QByteArray("soren") << QByteArray("S\xc3\xb8ren Kierkegaard") << true;
    QTest::newRow("polish l with a stroke")
        << QByteArray("michal wojcik") << QByteArray("Micha\xc5\x82 W\xc3\xb3jcik") << true;
    QTest::newRow("turkish dotless i")
        << QByteArray("yildiz") << QByteArray("\xc3\x96mer Y\xc4\xb1ld\xc4\xb1z") << true;
    QTest::newRow("greek, accent and final sigma")
        << QByteArray("\xce\xa3\xce\x9f\xce\xa6\xce\x99\xce\x91")
        << QByteArray("\xcf\x83\xce\xbf\xcf\x86\xce\xaf\xce\xb1") << true;
    QTest::newRow("cyrillic inside a name")
        << QByteArray("\xd0\xbd\xd0\xb0\xd1\x82\xd0\xb0")
        << QByteArray("\xd0\x9d\xd0\x90\xd0\xa2\xd0\x90\xd0\xa8\xd0\x90 R") << true;
    QTest::newRow("another letter stays another")
        << QByteArray("zoa") << QByteArray("Zo\xc3\xab") << false;
    QTest::newRow("marks and dashes are no letters")
        << QByteArray("josemaria")
        << QByteArray("Jos\xc3\xa9\xe2\x80\x93Mar\xc3\xad"
                      "a")
        << true;
    QTest::newRow("other code page: equal") << QByteArray("zo\xeb") << QByteArray("ZO\xeb") << true;
    QTest::newRow("other code page: ascii letters inside")
        << QByteArray("zo") << QByteArray("Zo\xeb") << true;
    QTest::newRow("other code page: the byte is no e")
        << QByteArray("zoe") << QByteArray("Zo\xeb") << false;
    QTest::newRow("other code page: a byte alone, as typed")
        << QByteArray("\xeb") << QByteArray("Zo\xeb") << true;
    QTest::newRow("cut sequence is no letter") << QByteArray("zob")
                                               << QByteArray("Zo\xc3"
                                                             "b")
                                               << true;
}

void TestRecordFile::searchNeedleFoldsLetters() {
    QFETCH(QByteArray, needle);
    QFETCH(QByteArray, field);
    QFETCH(bool, matches);
    QCOMPARE(SearchNeedle(needle.toStdString()).matches(field.toStdString()), matches);
    if (matchesSearch(needle.toStdString(), field.toStdString()))
        QVERIFY(matches);
}

// Names come out as the whole line, then what follows the last colon with blanks trimmed, then
// each run of words joined by one blank, longest first and left to right within a length.
void TestRecordFile::namesInLine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("a plain name") << "Mary Jones" << QStringList{"Mary Jones", "Mary", "Jones"};
    // Runs whose letters equal an earlier try are left out: the three-word run has the whole
    // line's letters, and "Bridget Flaherty" already came from after the colon; the double blank
    // shrinks to one in "PROTAGONIST: Bridget".
    QTest::newRow("after the last colon") << "PROTAGONIST:  Bridget Flaherty"
                                          << QStringList{"PROTAGONIST:  Bridget Flaherty",
                                                         "Bridget Flaherty",
                                                         "PROTAGONIST: Bridget",
                                                         "PROTAGONIST:",
                                                         "Bridget",
                                                         "Flaherty"};
    QTest::newRow("longest runs first, left to right") << "Colm meets Anna Smith"
                                                       << QStringList{"Colm meets Anna Smith",
                                                                      "Colm meets Anna",
                                                                      "meets Anna Smith",
                                                                      "Colm meets",
                                                                      "meets Anna",
                                                                      "Anna Smith",
                                                                      "Colm",
                                                                      "meets",
                                                                      "Anna",
                                                                      "Smith"};
    // A run whose letters were tried already, or holding none, is left out.
    QTest::newRow("no letters, or the same letters")
        << "-- Ann Lee --" << QStringList{"-- Ann Lee --", "-- Ann", "Lee --"};
    QTest::newRow("an empty line") << "" << QStringList{""};
}

// Jump to Character tries the whole line first, then what follows its last
// colon, then each run of its words, longest first.
void TestRecordFile::namesInLine() {
    QFETCH(QString, line);
    QFETCH(QStringList, names);
    QStringList tried;
    // Gathered into a QStringList so a mismatch prints both lists.
    for (const std::string& name : pelvan::namesInLine(line.toStdString()))
        tried << QString::fromStdString(name);
    QCOMPARE(tried, names);
}

// QTEST_GUILESS_MAIN runs these cases without a GUI application, since none of them shows a
// window.
QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
