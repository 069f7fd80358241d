// Damaged input for every reader of a file a user or another program can
// write: odd line ends, end-of-file marks in the middle, huge lines, zero
// bytes, bytes that are not UTF-8, missing terminators and binary junk. Each
// reader gives its defined result; none crashes, hangs or loses what it does
// not understand.
#include "generators/alphabetfile.h"
#include "generators/lettermodel.h"
#include "generators/person.h"
#include "install/installer.h"
#include "notebook/recordfile.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "research/groupfiles.h"
#include "common/settings.h"
#include "common/wordlists.h"
#include "sorting/charactertree.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Both conversions keep the full size, so zero bytes in the test data survive the trip between Qt
// and std::string.
std::string bytes(const QByteArray& b) {
    return b.toStdString();
}
QByteArray array(const std::string& s) {
    return QByteArray::fromStdString(s);
}
// Lines are joined with "\n" and no final line end, the form in which the expected values below
// are written; an empty list gives an empty array.
QByteArray joined(const std::vector<std::string>& lines) {
    QByteArray out;
    for (std::size_t i = 0; i < lines.size(); ++i)
        out += (i > 0 ? "\n" : "") + array(lines[i]);
    return out;
}

// 1 << 20 is 1048576 bytes of 'x', used for the huge lines, entries and values below.
const QByteArray kMegabyte(1 << 20, 'x');

// A message shown to the user quotes at most a short part of a damaged line.
constexpr qsizetype kReadableMessage = 600;

// Every record of a text record file, read one by one.
QList<QByteArray> textRecords(const std::string& file, int count) {
    // A fresh TextReader is opened for each record, and each one reads record n from the start. A
    // file that cannot be opened throws FileError, which fails the row.
    QList<QByteArray> records;
    for (int n = 1; n <= count; ++n) {
        TextReader in;
        if (!in.open(file))
            throw FileError("cannot open " + file);
        bool last = false;
        records << joined(readTextRecord(in, n, last).lines);
    }
    return records;
}

// Nine fields come in a fixed order, followed by each note line, so a whole character compares as
// one joined array.
QByteArray characterText(const CharacterRecord& r) {
    std::vector<std::string> all = {r.name,      r.group, r.height, r.weight, r.eyeColor,
                                    r.hairColor, r.face,  r.skin,   r.sex};
    all.insert(all.end(), r.notes.begin(), r.notes.end());
    return joined(all);
}

} // namespace

class TestBadInput final : public QObject {
    Q_OBJECT
private slots:
    void recordFiles_data();
    void recordFiles();
    void characterFiles_data();
    void characterFiles();
    void configurationFiles_data();
    void configurationFiles();
    void wordLists_data();
    void wordLists();
    void hairTables_data();
    void hairTables();
    void groupFiles_data();
    void groupFiles();
    void savedTrees_data();
    void savedTrees();
    void alphabetFiles_data();
    void alphabetFiles();
    void installerFiles_data();
    void installerFiles();
};

void TestBadInput::recordFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("records");

    // Each expected list gives the lines of each counted record, joined by "\n". As these rows
    // expect, a line starting with # begins a record, a lone # ends it, and ## ends the file.
    QTest::newRow("CR only") << QByteArray("#a\rline\r#\r#b\r##\r")
                             << QList<QByteArray>{"a\nline", "b"};
    QTest::newRow("LF only") << QByteArray("#a\nline\n#\n#b\n##\n")
                             << QList<QByteArray>{"a\nline", "b"};
    // LF then CR is two line ends, with an empty line between them.
    QTest::newRow("mixed") << QByteArray("#a\r\nline\n#\r#b\n\r##")
                           << QList<QByteArray>{"a\nline", "b\n"};
    // Byte 26 ends the readable file, so the terminator of b and all of c lie beyond it and only a
    // is counted.
    QTest::newRow("byte 26 in the middle")
        << QByteArray("#a\r\n#\r\n#b\x1a\r\n#\r\n#c\r\n##\r\n") << QList<QByteArray>{"a"};
    QTest::newRow("1 MB line") << "#" + kMegabyte + "\r\nend\r\n##\r\n"
                               << QList<QByteArray>{kMegabyte + "\nend"};
    // The explicit length keeps the zero bytes that a plain C-string constructor would stop at;
    // the expected arrays give lengths for the same reason.
    QTest::newRow("zero bytes") << QByteArray("#a\0b\r\nx\0\r\n#\r\n#\0y\r\n##\r\n", 23)
                                << QList<QByteArray>{QByteArray("a\0b\nx\0", 6),
                                                     QByteArray("\0y", 2)};
    QTest::newRow("not UTF-8") << QByteArray("#caf\xe9\r\n\xff\xfe\xc3\r\n##\r\n")
                               << QList<QByteArray>{"caf\xe9\n\xff\xfe\xc3"};
    // A record with no line ending it is not counted, so this file has no records and the next one
    // has only a.
    QTest::newRow("no terminator at all") << QByteArray("#a\r\nline\r\n") << QList<QByteArray>{};
    QTest::newRow("last record unterminated")
        << QByteArray("#a\r\n#\r\n#b\r\nline") << QList<QByteArray>{"a"};
    // Junk bytes still make records: the row expects two, and the second one is empty.
    QTest::newRow("binary junk") << QByteArray("\x01\x02#\x80\r\n\xff\r\r\n#\r\n##")
                                 << QList<QByteArray>{"\x02#\x80\n\xff\n", ""};
}

// The counted records read as given; a record beyond the count is an error;
// saving any record unchanged leaves every record reading as before.
void TestBadInput::recordFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, records);
    TempWorkDir dir;
    writeFile("plot.obj", bytes(file));

    // The expected list's size checks count before every record is read by its number.
    const int count = countRecords("plot.obj");
    QCOMPARE(count, int(records.size()));
    QCOMPARE(textRecords("plot.obj", count), records);
    {
        TextReader in;
        QVERIFY(in.open("plot.obj"));
        bool last = false;
        // Asking for record count + 1, for example record 3 of the CR-only file, must throw
        // FileError rather than return an empty record.
        QVERIFY_THROWS_EXCEPTION(FileError, readTextRecord(in, count + 1, last));
    }
    for (int n = 1; n <= count; ++n) {
        TextReader in;
        QVERIFY(in.open("plot.obj"));
        bool last = false;
        const TextRecord record = readTextRecord(in, n, last);
        in.close();
        // Each record is written back in place from storedLines of what was read, and then the
        // whole file is read again. A rewrite that shifts or merges neighbouring records would
        // show up here.
        writeRecord("plot.obj", n, storedLines(record));
        QCOMPARE(countRecords("plot.obj"), count);
        QCOMPARE(textRecords("plot.obj", count), records);
    }
}

void TestBadInput::characterFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("characters");
    QTest::addColumn<bool>("roundTrip");

    QTest::newRow("CR only")
        << QByteArray("#Ann\rnorth\r5'4\r120\rgreen\rred\roval\rwhite\rFemale\rlikes tea\r##\r")
        << QList<QByteArray>{"Ann\nnorth\n5'4\n120\ngreen\nred\noval\nwhite\nFemale\nlikes tea"}
        << true;
    // A record cut short takes the eight lines after its name as its fields,
    // whatever they hold, so it reaches into the next record; missing fields
    // at the end of the file read empty. Saving it would make that for good
    // (the terminators it holds are stored escaped), so it is only read.
    QTest::newRow("short record") << QByteArray("#Ann\nnorth\n#\n#Bob\r\n##")
                                  << QList<QByteArray>{"Ann\nnorth\n#\n#Bob\n##\n\n\n\n",
                                                       "Bob\n##\n\n\n\n\n\n\n"}
                                  << false;
    QTest::newRow("zero bytes and not UTF-8")
        << QByteArray("#A\0n\xe9\r\n\xff\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nMale\r\n\0\r\n##\r\n", 41)
        << QList<QByteArray>{QByteArray("A\0n\xe9\n\xff\n-\n-\n-\n-\n-\n-\nMale\n\0", 25)} << true;
}

void TestBadInput::characterFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, characters);
    QFETCH(bool, roundTrip);
    TempWorkDir dir;
    writeFile("char.obj", bytes(file));
    const auto readAll = [] {
        QList<QByteArray> all;
        // count is taken once for each readAll call, before the loop, and the reader is reopened
        // for each record.
        for (int n = 1, count = countRecords("char.obj"); n <= count; ++n) {
            TextReader in;
            in.open("char.obj");
            bool last = false;
            all << characterText(readCharacterRecord(in, n, last));
        }
        return all;
    };
    QCOMPARE(readAll(), characters);
    // When roundTrip is false, the rewrite loop is skipped for rows whose reading is only checked.
    for (int n = 1; roundTrip && n <= int(characters.size()); ++n) {
        TextReader in;
        in.open("char.obj");
        bool last = false;
        const CharacterRecord record = readCharacterRecord(in, n, last);
        in.close();
        writeRecord("char.obj", n, storedLines(record));
        QCOMPARE(readAll(), characters);
    }
}

void TestBadInput::configurationFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("backup"); // "Paths" "Backup" as read, default "ERROR"
    QTest::addColumn<bool>("traits");       // "Options" "Traits" as read, default false

    // With a section name repeated, the first section wins even when the repeat differs in case.
    // The second [Paths] and the later [options] with Traits=1 are ignored, giving /a and false.
    QTest::newRow("duplicate sections")
        << QByteArray("[Paths]\r\nBackup=/a\r\n[Options]\r\nTraits=0\r\n[Paths]\r\nBackup=/b\r\n"
                      "[options]\r\nTraits=1\r\n")
        << QByteArray("/a") << false;
    // Keys behave the same way: the first Backup and the first Traits, which is 1, are the ones
    // read.
    QTest::newRow("duplicate keys")
        << QByteArray("[Paths]\r\nBackup=/a\r\nbackup=/b\r\n[Options]\r\nTraits=1\r\nTraits=0\r\n")
        << QByteArray("/a") << true;
    // Keys before any section header belong to no section, so both reads give their defaults.
    QTest::newRow("no sections") << QByteArray("Backup=/a\r\nTraits=1\r\n") << QByteArray("ERROR")
                                 << false;
    QTest::newRow("binary junk")
        << QByteArray("\xff\xfe\0junk\r\n[Paths]\r\nBackup=/a\r\n\0\0\x01\r\n[Options]\r\nTraits=1",
                      53)
        << QByteArray("/a") << true;
    QTest::newRow("byte 26 in the middle")
        << QByteArray("[Paths]\r\nBackup=/a\r\n\x1a\r\n[Options]\r\nTraits=1\r\n")
        << QByteArray("/a") << true;
    QTest::newRow("CR only") << QByteArray("[Paths]\rBackup=/a\r[Options]\rTraits=1\r")
                             << QByteArray("/a") << true;
    // "[Paths" without its closing bracket is no section, so Backup falls back to ERROR while
    // [Options] still reads.
    QTest::newRow("section never closed")
        << QByteArray("[Paths\r\nBackup=/a\r\n[Options]\r\nTraits=1\r\n") << QByteArray("ERROR")
        << true;
    // The row expects only the first 1023 bytes of the megabyte value. With no [Options] section,
    // traits is the default false.
    QTest::newRow("1 MB value") << "[Paths]\r\nBackup=" + kMegabyte + "\r\n"
                                << QByteArray(1023, 'x') << false;
    QTest::newRow("not UTF-8") << QByteArray("[Paths]\r\nBackup=/caf\xe9\r\n")
                               << QByteArray("/caf\xe9") << false;
}

// The reads give the first section and key of a name; a write changes that
// one key and keeps every other line of the file, junk included.
void TestBadInput::configurationFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, backup);
    QFETCH(bool, traits);
    TempWorkDir dir;
    writeFile(dir.configFile(), bytes(file));
    ConfigFile ini(dir.configFile());
    QCOMPARE(array(ini.readString("Paths", "Backup", "ERROR")), backup);
    QCOMPARE(ini.readBool("Options", "Traits", false), traits);

    // The original lines are split before the write, so the order check below compares against the
    // untouched file.
    const std::vector<std::string> before = splitTextLines(bytes(file));
    ini.writeString("Paths", "Backup", "/new");
    QCOMPARE(ini.readString("Paths", "Backup", "ERROR"), std::string("/new"));
    QCOMPARE(ini.readBool("Options", "Traits", false), traits);
    // Every line but the one replaced is still there, in its order.
    const std::vector<std::string> after = splitTextLines(readFile(dir.configFile()));
    // at walks the new file forward, and each old line must be found at or after the previous
    // match. An old Backup= line may instead be matched by Backup=/new at the current place.
    std::size_t at = 0;
    for (const std::string& line : before) {
        if (line.rfind("Backup=", 0) == 0 && at < after.size() && after[at] == "Backup=/new") {
            ++at;
            continue;
        }
        while (at < after.size() && after[at] != line)
            ++at;
        // An old line missing from the rest of the new file fails the row, and the message shows
        // up to 40 bytes of it.
        QVERIFY2(at < after.size(), ("lost: " + line.substr(0, 40)).c_str());
        ++at;
    }
}

void TestBadInput::wordLists_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("pick"); // the one line that can come up; "error" for an error

    // A file in which every line is a comment holds nothing to draw and must throw FileError. Byte
    // 26 hides the word after it, so that row counts the same.
    QTest::newRow("only comments")
        << QByteArray("# list\r\n#of nothing\r\n") << QByteArray("error");
    QTest::newRow("only comments, CR only") << QByteArray("#a\r#b\r") << QByteArray("error");
    QTest::newRow("only comments, no last line end") << QByteArray("#a\n#b") << QByteArray("error");
    QTest::newRow("only comments before byte 26")
        << QByteArray("#a\r\n\x1aword\r\n") << QByteArray("error");
    // A blank line, an empty file, or byte 26 as the first byte each give an empty string rather
    // than an error.
    QTest::newRow("comments and a blank line") << QByteArray("#a\r\n\r\n#b\r\n") << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("byte 26 first") << QByteArray("\x1aword\r\n") << QByteArray("");
    QTest::newRow("zero bytes") << QByteArray("#a\r\n\0x\0\r\n#b", 12) << QByteArray("\0x\0", 3);
    QTest::newRow("1 MB entry") << "#a\r\n" + kMegabyte + "\n#b\r" << kMegabyte;
    QTest::newRow("not UTF-8") << QByteArray("#\xe9\r\n\xff\xfe\r\n") << QByteArray("\xff\xfe");
}

// A list that holds nothing to draw is an error naming it, never a loop.
void TestBadInput::wordLists() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, pick);
    TempWorkDir dir;
    fixClock(1000);
    writeFile("odd.use", bytes(file));
    // Twenty draws alternate the second argument. Each draw must give the one expected line, or,
    // for rows marked error, a FileError whose text names odd.use.
    for (int draw = 0; draw < 20; ++draw) {
        try {
            QCOMPARE(array(pickRandomLine("odd.use", draw % 2 == 0)), pick);
        } catch (const FileError& error) {
            QCOMPARE(pick, QByteArray("error"));
            QVERIFY(QString::fromLocal8Bit(error.what()).contains("odd.use"));
        }
    }
    restoreClock();
}

void TestBadInput::hairTables_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("hair"); // the one entry of "#European" ("" for none)

    // Each file should give the single entry under its #European header. A header with a trailing
    // space, or no such header at all, gives "".
    QTest::newRow("CR only") << QByteArray("#European\rblond\r#African\rblack\r#")
                             << QByteArray("blond");
    QTest::newRow("LF only, section at the end")
        << QByteArray("#African\nblack\n#European\nred") << QByteArray("red");
    QTest::newRow("blank lines in the section")
        << QByteArray("#European\r\n\r\nauburn\r\n\r\n#\r\n") << QByteArray("auburn");
    QTest::newRow("only blank lines") << QByteArray("#European\r\n\r\n\r\n#\r\n") << QByteArray("");
    QTest::newRow("header with a trailing blank")
        << QByteArray("#European \r\nred\r\n#\r\n") << QByteArray("");
    // Byte 26 ends the entry inside its line, so red is kept and grey is not.
    QTest::newRow("byte 26 inside the section")
        << QByteArray("#European\r\nred\x1agrey\r\n#\r\n") << QByteArray("red");
    QTest::newRow("zero bytes") << QByteArray("#European\r\n\0\r\n#", 15) << QByteArray("\0", 1);
    QTest::newRow("only comments") << QByteArray("#a\r\n#b\r\n") << QByteArray("");
    QTest::newRow("1 MB entry") << "#European\n" + kMegabyte + "\n#" << kMegabyte;
}

// The section's entry, or "" when it has none; the scratch file never stays.
void TestBadInput::hairTables() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, hair);
    TempWorkDir dir;
    writeFile("hair.tab", bytes(file));
    Person person;
    QCOMPARE(array(person.drawHairColour()), hair);
    QVERIFY(!QFile::exists("temp.tmp"));
}

void TestBadInput::groupFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QList<QByteArray>>("entries"); // path part, "|", description part

    // The path keeps the space before #, as in "a |x"; CR, LF and CR LF each end an entry.
    QTest::newRow("CR only") << QByteArray("a #x\rb #y\r") << QList<QByteArray>{"a |x", "b |y"};
    QTest::newRow("LF only") << QByteArray("a #x\nb #y\n") << QList<QByteArray>{"a |x", "b |y"};
    QTest::newRow("mixed") << QByteArray("a #x\nb #y\r\nc #z\r")
                           << QList<QByteArray>{"a |x", "b |y", "c |z"};
    // The literal is split after \x1a because a b right after it would be read as one more hex
    // digit of the escape.
    QTest::newRow("byte 26 in the middle") << QByteArray("a #x\r\n\x1a"
                                                         "b #y\r\n")
                                           << QList<QByteArray>{"a |x"};
    QTest::newRow("byte 26 at the end") << QByteArray("a #x\r\n\x1a") << QList<QByteArray>{"a |x"};
    QTest::newRow("zero bytes") << QByteArray("a\0 #x\0\r\n", 8)
                                << QList<QByteArray>{QByteArray("a\0 |x\0", 6)};
    // With no # in the file, the whole file, line end included, reads as one path with an empty
    // description.
    QTest::newRow("no # at all") << QByteArray("path only\r\n")
                                 << QList<QByteArray>{"path only\r\n|"};
    QTest::newRow("no last line end") << QByteArray("a #x") << QList<QByteArray>{"a |x"};
    QTest::newRow("not UTF-8") << QByteArray("\xe9t\xe9 #caf\xe9\r\n")
                               << QList<QByteArray>{"\xe9t\xe9 |caf\xe9"};
    QTest::newRow("1 MB description") << "a #" + kMegabyte << QList<QByteArray>{"a |" + kMegabyte};
    QTest::newRow("empty") << QByteArray() << QList<QByteArray>{};
}

// The entries read as given; filing a document keeps every byte of the text
// before it and reads back as the last entry.
void TestBadInput::groupFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QList<QByteArray>, entries);
    TempWorkDir dir;
    writeFile("g.pxt", bytes(file));
    const auto read = [] {
        QList<QByteArray> out;
        for (const GroupEntry& e : readGroupEntries("g.pxt"))
            out << array(e.path) + "|" + array(e.description);
        return out;
    };
    QCOMPARE(read(), entries);

    GroupAppender("g.pxt").append("/docs/new.txt", "filed");
    const QByteArray after = array(readFile("g.pxt"));
    // The bytes before the first byte 26, or the whole file when there is none, must come through
    // the append unchanged at the start of the new file.
    const QByteArray text =
        file.left(file.indexOf('\x1a') < 0 ? file.size() : file.indexOf('\x1a'));
    QVERIFY(after.startsWith(text));
    const QList<QByteArray> now = read();
    QVERIFY(!now.isEmpty());
    QVERIFY(now.last().endsWith("/docs/new.txt |filed"));
    // There is one more entry only when the file had a # or was empty. In the no-# row, the single
    // path-only entry must itself end with the filed document.
    QCOMPARE(now.size(), entries.size() + (file.contains('#') || file.isEmpty() ? 1 : 0));
}

void TestBadInput::savedTrees_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("tree"); // the nodes loaded, as saved lines
    QTest::addColumn<bool>("damaged");    // an error message is given

    // Expected trees are savedTreeLines joined by "\n", with one leading tab for each level; lines
    // holding only byte 26 are dropped without an error.
    QTest::newRow("CR only") << QByteArray("NORTH\r\tAnna\rSOUTH\r\tMary\r")
                             << QByteArray("NORTH\n\tAnna\nSOUTH\n\tMary") << false;
    QTest::newRow("lone byte 26 lines")
        << QByteArray("NORTH\r\n\x1a\r\n\tAnna\r\n\x1a") << QByteArray("NORTH\n\tAnna") << false;
    QTest::newRow("zero byte in a name") << QByteArray("NORTH\r\n\tAn\0na\r\n\tBob\r\n", 21)
                                         << QByteArray("NORTH\n\tAn\0na\n\tBob", 17) << false;
    // The row expects the blank name to be saved first, followed by Anna, with NORTH last.
    QTest::newRow("blank line") << QByteArray("NORTH\r\n\r\n\tAnna\r\n")
                                << QByteArray("\n\tAnna\nNORTH") << false;
    QTest::newRow("not UTF-8") << QByteArray("\xe9\r\n\t\xff\r\n") << QByteArray("\xe9\n\t\xff")
                               << false;
    // Three tabs under NORTH is deeper than a load accepts, so the row expects an error and only
    // NORTH loaded.
    QTest::newRow("too deep") << QByteArray("NORTH\r\n\t\t\tAnna\r\nSOUTH\r\n")
                              << QByteArray("NORTH") << true;
    QTest::newRow("too deep, 1 MB line") << "A\r\n\t\t" + kMegabyte << QByteArray("A") << true;
    QTest::newRow("binary junk") << QByteArray("\x01\x02\r\n\t\x7f\x80\r\n")
                                 << QByteArray("\x01\x02\n\t\x7f\x80") << false;
}

// What loads is shown; damage gives a short message naming the file and
// keeps the name list from loading.
void TestBadInput::savedTrees() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, tree);
    QFETCH(bool, damaged);
    TempWorkDir dir;
    writeFile("junk.obj", bytes(file));
    // junk.tmp holds two names. The checks below require a name count of 2 after a clean load and
    // 0 after a damaged one.
    writeFile("junk.tmp", "Anna\r\nMary\r\n");
    const LoadedCharacterTree loaded = loadCharacterTree();
    QCOMPARE(joined(loaded.tree.savedTreeLines()), tree);
    QCOMPARE(!loaded.error.empty(), damaged);
    if (damaged) {
        QVERIFY(QString::fromStdString(loaded.error).contains("junk.obj"));
        // A damaged file must give a message under 600 characters that names junk.obj, even when
        // the bad line is a megabyte long.
        QVERIFY2(qsizetype(loaded.error.size()) < kReadableMessage,
                 loaded.error.substr(0, 200).c_str());
        QCOMPARE(loaded.tree.characterNameCount(), std::size_t(0));
    } else {
        QCOMPARE(loaded.tree.characterNameCount(), std::size_t(2));
    }
}

void TestBadInput::alphabetFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("accepted");

    // order holds the 26 letters, each on its own CR LF line; each row below changes one thing in
    // it.
    QByteArray order;
    for (char c : QByteArray("eatinorslhdcmufpgbywvkxjzq"))
        order += QByteArray(1, c) + "\r\n";
    QTest::newRow("as written") << order << true;
    QTest::newRow("CR only") << QByteArray(order).replace("\r\n", "\r") << true;
    QTest::newRow("LF only, no last line end")
        << QByteArray(order).replace("\r\n", "\n").chopped(1) << true;
    QTest::newRow("junk after byte 26") << order + "\x1a\x01\x02\xff" << true;
    // Dropping the last three bytes removes q and its line end, which leaves 25 letters.
    QTest::newRow("one letter short") << order.left(order.size() - 3) << false;
    QTest::newRow("an empty line more") << order + "\r\n" << false;
    QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + order << false;
    QTest::newRow("capital letter") << QByteArray(order).replace("q", "Q") << false;
    QTest::newRow("zero byte") << QByteArray(order).replace("q", QByteArray("\0", 1)) << false;
    // mid(3) drops the first line, e, and a megabyte line takes its place; the message must still
    // stay short.
    QTest::newRow("1 MB line") << kMegabyte + "\r\n" + order.mid(3) << false;
    QTest::newRow("only comments") << QByteArray("#a\r\n#b\r\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// A file that is not a letter order is refused with a short message naming
// it; the list it would replace is not touched.
void TestBadInput::alphabetFiles() {
    QFETCH(QByteArray, file);
    QFETCH(bool, accepted);
    TempWorkDir dir;
    writeFile("odd.alp", bytes(file));
    try {
        const std::vector<std::string> order = readAlphabetFile("odd.alp");
        QVERIFY(accepted);
        // An accepted file must also pass checkLetterOrder with no complaint.
        QCOMPARE(checkLetterOrder(order), std::string());
    } catch (const LetterOrderError& error) {
        QVERIFY(!accepted);
        const QString message = QString::fromStdString(error.what());
        QVERIFY(message.contains("odd.alp"));
        QVERIFY2(message.size() < kReadableMessage, qPrintable(message.left(200)));
    }
}

void TestBadInput::installerFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("dir");
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QByteArray>("program"); // the file name the program is stored under

    // The three lines are the install directory, the group name and the program file, and missing
    // lines read empty.
    QTest::newRow("CR only") << QByteArray("~/P\rPel\rpel\r") << QByteArray("~/P")
                             << QByteArray("Pel") << QByteArray("pel");
    QTest::newRow("LF only") << QByteArray("~/P\nPel\npel") << QByteArray("~/P")
                             << QByteArray("Pel") << QByteArray("pel");
    // When the program line is missing, empty or unusable, the name comes from the running
    // program's path given as the second argument, here running.
    QTest::newRow("one line") << QByteArray("~/P\r\n") << QByteArray("~/P") << QByteArray()
                              << QByteArray("running");
    QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray() << QByteArray("running");
    // Byte 26 after the first line ends the file, so the group and the program are both missing.
    QTest::newRow("byte 26 after line 1")
        << QByteArray("~/P\r\n\x1aPel\r\npel\r\n") << QByteArray("~/P") << QByteArray()
        << QByteArray("running");
    // A program path that climbs out of the directory keeps only its last part, sh.
    QTest::newRow("program leaves the directory")
        << QByteArray("~/P\r\nPel\r\n../../bin/sh\r\n") << QByteArray("~/P") << QByteArray("Pel")
        << QByteArray("sh");
    QTest::newRow("program is a directory")
        << QByteArray("~/P\r\nPel\r\n/\r\n") << QByteArray("~/P") << QByteArray("Pel")
        << QByteArray("running");
    QTest::newRow("zero bytes") << QByteArray("~/\0P\r\nP\0\r\n\0\r\n", 14)
                                << QByteArray("~/\0P", 4) << QByteArray("P\0", 2)
                                << QByteArray("running");
    // Only the first three lines count, and extra is ignored.
    QTest::newRow("binary junk") << QByteArray("\xff\xfe\r\n\x01\r\n\x80\x81\r\nextra\r\n")
                                 << QByteArray("\xff\xfe") << QByteArray("\x01")
                                 << QByteArray("\x80\x81");
}

void TestBadInput::installerFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, dir);
    QFETCH(QByteArray, group);
    QFETCH(QByteArray, program);
    TempWorkDir work;
    writeFile("installb.cfg", bytes(file));
    const InstallerFile read = readInstallerFile("installb.cfg");
    QCOMPARE(array(read.installDir), dir);
    QCOMPARE(array(read.groupName), group);
    QCOMPARE(array(programFileName(read.programFile, "/usr/bin/running")), program);
}

QTEST_GUILESS_MAIN(TestBadInput)

#include "tst_badinput.moc"
