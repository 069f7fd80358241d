/*
 * Checks the platform layer one behaviour at a time. Text comes in as lines ended by CR, LF or CR
 * LF and cut off by an end byte, read whole or through the buffered TextReader with its saved
 * places, and goes out as whole-file writes. The tests also cover file names that ignore case, the
 * seeded random source, profile sections and keys, where the configuration lives, drive paths,
 * command lines, wildcards, and bytes turned into shown text and back. Tests that touch files make
 * a TempWorkDir and write their input there first, so bare names such as f.txt refer to that
 * folder.
 */
#include "platform/bytetext.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/launcher.h"
#include "platform/profilefile.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QtTest>

#include <limits>
#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

Q_DECLARE_METATYPE(std::string)

class TestPlatform final : public QObject {
    Q_OBJECT
private slots:
    void textLines_data();
    void textLines();
    void streamingMatchesWholeRead_data();
    void streamingMatchesWholeRead();
    void skippingNoLinesKeepsThePlace();
    void positionRoundTrip_data();
    void positionRoundTrip();
    void listOfListsEndsAtNul();
    void writesCrLfAtomically();
    void failedWriteKeepsOldFile();
    void bareNameIgnoresCaseOnlyWhenExactIsMissing();
    void randomSourceIsExact();
    void reseedWithinOneTickKeepsRunning();
    void profileReadsAndWrites();
    void profileIntegers_data();
    void profileIntegers();
    void profileValueLimitAndOtherLinesKept();
    void profileWriteFailure();
    void configDirectoryOrder();
    void drivePaths();
    void commandLineSplit_data();
    void textKeepsEveryByte_data();
    void textKeepsEveryByte();
    void commandLineSplit();
    void wildcard();
};

// A CR, an LF or a CR LF each end one line, but LF then CR is two ends; Ctrl-Z ends the text, so
// nothing after it counts; a NUL stays inside its line; an empty file has no lines, while a lone
// CR LF is one empty line.
void TestPlatform::textLines_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << QByteArray() << QStringList{};
    QTest::newRow("only a line end") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
    QTest::newRow("last line without end") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("bare lf") << QByteArray("a\nb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("bare cr") << QByteArray("a\rb\r") << QStringList{"a", "b"};
    QTest::newRow("mixed") << QByteArray("a\r\n\nb\r\rc") << QStringList{"a", "", "b", "", "c"};
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("ctrl-z ends") << QByteArray("a\r\nb\x1a\r\nc\r\n") << QStringList{"a", "b"};
    QTest::newRow("ctrl-z first") << QByteArray("\x1a"
                                                "a")
                                  << QStringList{};
    QTest::newRow("nul is ordinary")
        << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromLatin1("a\0b", 3)};
}

// The same bytes go through readTextLines, the streaming TextReader and splitTextLines, which must
// agree on the count; fromLatin1 keeps each byte as one character so NUL and high bytes compare.
void TestPlatform::textLines() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    TempWorkDir dir;
    writeFile("f.txt", bytes.toStdString());
    QStringList got;
    for (const auto& line : readTextLines("f.txt"))
        got << QString::fromLatin1(line.data(), qsizetype(line.size()));
    QCOMPARE(got, lines);

    TextReader reader;
    QVERIFY(reader.open("f.txt"));
    QCOMPARE(reader.countLines(), std::size_t(lines.size()));
    QCOMPARE(splitTextLines(bytes.toStdString()).size(), std::size_t(lines.size()));
}

void TestPlatform::streamingMatchesWholeRead_data() {
    QTest::addColumn<int>("lineLength");
    QTest::addColumn<QByteArray>("ending");
    // Lines that straddle the 128 KiB buffer in every way, CR LF split included.
    QTest::newRow("short crlf") << 7 << QByteArray("\r\n");
    QTest::newRow("short cr") << 7 << QByteArray("\r");
    QTest::newRow("long crlf") << 70000 << QByteArray("\r\n");
    QTest::newRow("long lf") << 300000 << QByteArray("\n");
    QTest::newRow("odd crlf") << 131069 << QByteArray("\r\n");
}

void TestPlatform::streamingMatchesWholeRead() {
    QFETCH(int, lineLength);
    QFETCH(QByteArray, ending);
    TempWorkDir dir;
    std::string bytes;
    // At least three lines, otherwise about 2 MB of text: 7-letter lines give 2000000 / 9 = 222222
    // lines, 300000-letter ones only 6.
    const int count = std::max(3, 2'000'000 / (lineLength + 2));
    for (int i = 0; i < count; ++i) {
        std::string line(std::size_t(lineLength), char('a' + i % 26));
        line += std::to_string(i);
        bytes += line + ending.toStdString();
    }
    // A last line with no end, so the split gives count + 1 lines.
    bytes += "tail";
    writeFile("big.txt", bytes);
    const auto lines = splitTextLines(bytes);
    QCOMPARE(lines.size(), std::size_t(count + 1));

    TextReader reader;
    QVERIFY(reader.open("big.txt"));
    QCOMPARE(reader.countLines(), lines.size());
    // Skipping from a rewound reader to the first, second, middle and last line must land on the
    // line splitTextLines finds there; skipping past the end stops at the number of lines there
    // are.
    for (std::size_t k : {std::size_t(0), std::size_t(1), lines.size() / 2, lines.size() - 1}) {
        reader.rewind();
        QCOMPARE(reader.skipLines(k), k);
        std::string line;
        QVERIFY(reader.readLine(line));
        QCOMPARE(line, lines[k]);
    }
    reader.rewind();
    QCOMPARE(reader.skipLines(lines.size() + 5), lines.size());
}

void TestPlatform::skippingNoLinesKeepsThePlace() {
    TempWorkDir dir;
    writeFile("t.txt", "a\r\nb\r\n");
    TextReader reader;
    QVERIFY(reader.open("t.txt"));
    std::string line;
    QVERIFY(reader.readLine(line));
    // The LF of "a"'s CR LF is still unread here; skipping nothing must not
    // turn it into a line of its own.
    QCOMPARE(reader.skipLines(0), std::size_t(0));
    char first = 0;
    QVERIFY(reader.peekLineStart(first));
    QCOMPARE(first, 'b');
    QVERIFY(reader.readLine(line));
    QCOMPARE(line, std::string("b"));
    // The final CR LF only ends b; it does not begin an empty third line.
    QVERIFY(!reader.readLine(line));
}

void TestPlatform::positionRoundTrip_data() {
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<QByteArray>("after");
    // The first line's end begins with the last byte of the reader's 128 KiB
    // buffer; what follows it is only read with the next buffer.
    QTest::newRow("CR LF split") << QByteArray("\r\n") << QByteArray("b\r\n");
    QTest::newRow("CR then an empty line") << QByteArray("\r") << QByteArray("\nb\r\n");
    QTest::newRow("CR then text") << QByteArray("\r") << QByteArray("b\r\n");
    QTest::newRow("CR then CR") << QByteArray("\r") << QByteArray("\rb\n");
    QTest::newRow("LF") << QByteArray("\n") << QByteArray("\nb\r");
    QTest::newRow("CR LF then the end byte") << QByteArray("\r\n") << QByteArray("\x1a#\r\n");
}

void TestPlatform::positionRoundTrip() {
    QFETCH(QByteArray, ending);
    QFETCH(QByteArray, after);
    TempWorkDir dir;
    // 131071 letters put the first byte of the line end on the last byte of the first buffer.
    const std::size_t bufferSize = 128 * 1024;
    const std::string bytes =
        std::string(bufferSize - 1, 'a') + ending.toStdString() + after.toStdString() + "c\rlast";
    writeFile("t.txt", bytes);
    const std::vector<std::string> lines = splitTextLines(bytes);

    TextReader reader;
    QVERIFY(reader.open("t.txt"));
    std::string line;
    QVERIFY(reader.readLine(line));
    // The offset is just past the end's first byte, 131072, and pendingLf records that an LF
    // coming next would still belong to that end; after a bare LF it is false.
    const TextReader::Position at = reader.position();
    QCOMPARE(at.offset, std::int64_t(bufferSize));
    QCOMPARE(at.pendingLf, ending.startsWith('\r'));
    const auto rest = [](TextReader& in) {
        std::vector<std::string> read;
        std::string text;
        while (in.readLine(text))
            read.push_back(text);
        return read;
    };
    const std::vector<std::string> expected(lines.begin() + 1, lines.end());
    QCOMPARE(rest(reader), expected);
    const TextReader::Position end = reader.position();
    // Going back to the saved place must read the same lines again and finish at the same end
    // position.
    reader.seek(at);
    QCOMPARE(rest(reader), expected);
    QCOMPARE(reader.position(), end);
    // The same place in the same file, opened again.
    TextReader again;
    QVERIFY(again.open("t.txt"));
    again.seek(at);
    QCOMPARE(rest(again), expected);
    // At the end position no line is left to read.
    again.seek(end);
    QVERIFY(!again.readLine(line));
}

// With TextEnd::Nul a NUL ends the text and Ctrl-Z is an ordinary byte: the 12 bytes, their length
// given because of the NUL, read as a Ctrl-Z b, c and d.
void TestPlatform::listOfListsEndsAtNul() {
    TempWorkDir dir;
    writeFile("l.txt", std::string("a\x1a"
                                   "b\r\nc\nd\0e\r\n",
                                   12));
    const auto lines = readTextLines("l.txt", TextEnd::Nul);
    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0], std::string("a\x1a"
                                   "b"));
    QCOMPARE(lines[2], std::string("d"));
}

// Every line, the last and the empty one too, ends in CR LF, and only the target is left in the
// folder, no half-written file beside it.
void TestPlatform::writesCrLfAtomically() {
    TempWorkDir dir;
    writeTextLines("out.txt", {"one", "", "three"});
    QCOMPARE(readFile("out.txt"), std::string("one\r\n\r\nthree\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"});
}

// A target that is a folder, or a path under a plain file, throws FileError, the latter naming the
// path, and keep.txt written before stays as it was.
void TestPlatform::failedWriteKeepsOldFile() {
    TempWorkDir dir;
    writeFile("keep.txt", "old\r\n");
    QDir(dir.path()).mkdir("target-is-dir");
    QVERIFY_THROWS_EXCEPTION(FileError, writeTextLines("target-is-dir", {"x"}));
    writeFile("plain", "x");
    try {
        writeTextLines("plain/under-a-file.txt", {"x"});
        QFAIL("a path under a regular file was written");
    } catch (const FileError& error) {
        QVERIFY(std::string(error.what()).find("plain/under-a-file.txt") != std::string::npos);
    }
    QCOMPARE(readFile("keep.txt"), std::string("old\r\n"));
}

// An exact entry wins; otherwise an entry differing only in case is used, and a name with no match
// comes back unchanged. Female.use resolves to itself only once that spelling exists too, and a
// case-only match also works for a file inside a folder.
void TestPlatform::bareNameIgnoresCaseOnlyWhenExactIsMissing() {
    TempWorkDir dir;
    writeFile("female.use", "a\r\n");
    QCOMPARE(resolveName("Female.use"), std::string("female.use"));
    QCOMPARE(resolveName("FEMALE.USE"), std::string("female.use"));
    QCOMPARE(resolveName("new.use"), std::string("new.use"));
    // Replacing goes to the existing entry too; it does not make a second file.
    writeFile("Female.use", "b\r\n");
    QCOMPARE(readFile("female.use"), std::string("b\r\n"));
    QFile exact(dir.path() + "/Female.use");
    QVERIFY(exact.open(QIODevice::WriteOnly));
    exact.close();
    QCOMPARE(resolveName("Female.use"), std::string("Female.use"));
    QDir(dir.path()).mkdir("sub");
    writeFile("sub/Listhelp.hlp", "x");
    QCOMPARE(resolveName("sub/listhelp.hlp"), std::string("sub/Listhelp.hlp"));
}

// The seed steps as seed * 134775813 + 1 in 32 bits, and a draw below n is (new seed * n) >> 32,
// so n of 0 or 1 gives 0.
void TestPlatform::randomSourceIsExact() {
    RandomSource r;
    r.setSeed(0);
    // seed 1 after the first draw; 1 * 10 >> 32 == 0
    QCOMPARE(r.randomBelow(10), 0);
    QCOMPARE(r.seed(), 1u);
    // A draw below 0 still steps the seed: 1 * 134775813 + 1 = 134775814.
    QCOMPARE(r.randomBelow(0), 0);
    QCOMPARE(r.seed(), 134775814u);
    r.setSeed(0xFFFFFFFFu);
    // From 0xFFFFFFFF the product wraps in 32 bits before it is multiplied by 1000 in 64.
    const std::uint32_t next = 0xFFFFFFFFu * 134775813u + 1u;
    QCOMPARE(r.randomBelow(1000), int((std::uint64_t(next) * 1000u) >> 32));
    QCOMPARE(r.randomBelow(1), 0);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.randomBelow(7);
        QVERIFY(v >= 0 && v < 7);
    }
}

// reseedFromClock takes the clock's value as the seed unless the clock still shows the tick of the
// last reseed; then the seed that draws have moved on stays.
void TestPlatform::reseedWithinOneTickKeepsRunning() {
    RandomSource r;
    std::uint32_t now = 12 * 3600 * 1000 + 345;
    r.setClock([&now] { return now; });
    r.reseedFromClock();
    QCOMPARE(r.seed(), now);
    r.randomBelow(5);
    const std::uint32_t running = r.seed();
    r.reseedFromClock(); // same tick: keeps running
    QCOMPARE(r.seed(), running);
    now += 1;
    r.reseedFromClock();
    QCOMPARE(r.seed(), now);
    // A count of 0 or less leaves the seed as it is; once the clock is a tick on, three reseeds
    // end at the new clock value.
    r.reseedTimes(0);
    r.reseedTimes(-3);
    QCOMPARE(r.seed(), now);
    now += 1;
    r.reseedTimes(3);
    QCOMPARE(r.seed(), now);
}

// Sections and keys match whatever their case, and blanks around keys and values are dropped on
// reading. A write rewrites the line as key=value in the spelling the write gives, adds a new key
// after the section's last non-blank line and a new section at the end after a blank line, and
// keeps comments and other lines; every line then ends in CR LF.
void TestPlatform::profileReadsAndWrites() {
    TempWorkDir dir;
    writeFile(
        "p.ini",
        "; comment\r\n[Paths]\r\nMain Path = /opt/x \r\nother line\r\n\r\n[options]\nTraits=1\n");
    ProfileFile ini("p.ini");
    QCOMPARE(ini.readString("paths", "MAIN PATH", "d"), std::string("/opt/x"));
    QCOMPARE(ini.readString("Paths", "Missing", "dflt"), std::string("dflt"));
    QCOMPARE(ini.readBool("Options", "Traits", false), true);
    ini.writeString("PATHS", "main path", "/new");
    ini.writeString("Paths", "Backup", "/b");
    ini.writeBool("Fonts", "Flag", false);
    const std::string written =
        "; comment\r\n[Paths]\r\nmain path=/new\r\nother line\r\nBackup=/b\r\n\r\n"
        "[options]\r\nTraits=1\r\n\r\n[Fonts]\r\nFlag=0\r\n";
    QCOMPARE(readFile("p.ini"), written);

    // Several entries in one write land as the same writes one by one, a
    // later entry seeing what an earlier one added.
    writeFile(
        "q.ini",
        "; comment\r\n[Paths]\r\nMain Path = /opt/x \r\nother line\r\n\r\n[options]\nTraits=1\n");
    ProfileFile("q.ini").writeStrings({{"PATHS", "main path", "/new"},
                                       {"Paths", "Backup", "/b"},
                                       {"Fonts", "Flag", "1"},
                                       {"fonts", "Flag", "0"}});
    QCOMPARE(readFile("q.ini"), written);

    // Values it holds already leave the file as it is, not replaced by a copy.
    struct stat before {};
    QCOMPARE(::stat("q.ini", &before), 0);
    ProfileFile("q.ini").writeStrings({{"Paths", "Backup", "/b"}, {"Fonts", "Flag", "0"}});
    struct stat after {};
    QCOMPARE(::stat("q.ini", &after), 0);
    // The same inode shows the file was not replaced; the next write changes Flag, so it must
    // reach the file.
    QCOMPARE(after.st_ino, before.st_ino);
    ProfileFile("q.ini").writeStrings({{"Paths", "Backup", "/b"}, {"Fonts", "Flag", "1"}});
    QVERIFY(readFile("q.ini").find("Flag=1") != std::string::npos);
}

// Numbers are decimal or hexadecimal after 0x or $, optionally negative; text that is empty, has
// trailing letters or is no number gives the default. Negation works in 32 bits, so -$FFFFFFFF,
// minus the pattern of -1, is 1.
void TestPlatform::profileIntegers_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("0x1") << "0x1" << 1;
    QTest::newRow("2") << "2" << 2;
    QTest::newRow("yes") << "yes" << -7;
    QTest::newRow("0x alone") << "0x" << -7;
    QTest::newRow("dollar") << "$1F" << 31;
    QTest::newRow("negative") << "-12" << -12;
    QTest::newRow("empty") << "" << -7;
    QTest::newRow("trailing junk") << "12a" << -7;
    // A negated hexadecimal pattern stays within 32 bits, the smallest
    // integer included.
    QTest::newRow("negative dollar") << "-$1F" << -31;
    QTest::newRow("negative smallest") << "-$80000000" << std::numeric_limits<int>::min();
    QTest::newRow("negative all bits") << "-$FFFFFFFF" << 1;
}

// readBool is true for a stored number other than 0; with -7 as the marker default, text that is
// no number reads as the default false.
void TestPlatform::profileIntegers() {
    QFETCH(QString, stored);
    QFETCH(int, expected);
    TempWorkDir dir;
    writeFile("p.ini", "[Options]\r\nTraits=" + stored.toStdString() + "\r\n");
    ProfileFile ini("p.ini");
    QCOMPARE(ini.readInteger("Options", "Traits", -7), expected);
    QCOMPARE(ini.readBool("Options", "Traits", false), expected != -7 && expected != 0);
}

// A value is cut to 1023 bytes, and of two sections with the same name the first is the one read.
void TestPlatform::profileValueLimitAndOtherLinesKept() {
    TempWorkDir dir;
    const std::string longValue(1500, 'v');
    writeFile("p.ini", "[Paths]\r\nMain Path=" + longValue + "\r\n[Paths]\r\nMain Path=second\r\n");
    ProfileFile ini("p.ini");
    QCOMPARE(ini.readString("Paths", "Main Path", ""), longValue.substr(0, 1023));
}

// The path lies under a plain file, so the write fails with a message naming the full path.
void TestPlatform::profileWriteFailure() {
    TempWorkDir dir;
    writeFile("file", "x");
    ProfileFile ini(dir.file("file/pelvan.ini"));
    try {
        ini.writeStrings({{"Paths", "Main Path", "/m"}, {"Paths", "Backup", "x"}});
        QFAIL("write under a regular file succeeded");
    } catch (const FileError& error) {
        QCOMPARE(QString::fromStdString(error.what()),
                 QString::fromStdString("Unable to write to " + dir.file("file/pelvan.ini")));
    }
}

// The folder comes from PELVAN_CONFIG_DIR first, then XDG_CONFIG_HOME with pelvan added, then
// .config/pelvan in the home folder; configFilePath adds pelvan.ini to it.
void TestPlatform::configDirectoryOrder() {
    const QByteArray saved = qgetenv("PELVAN_CONFIG_DIR");
    const QByteArray savedXdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("PELVAN_CONFIG_DIR", "/x/pelvan-test");
    QCOMPARE(configFilePath(), std::string("/x/pelvan-test/pelvan.ini"));
    qunsetenv("PELVAN_CONFIG_DIR");
    qputenv("XDG_CONFIG_HOME", "/xdg");
    QCOMPARE(configDirectory(), std::string("/xdg/pelvan"));
    qunsetenv("XDG_CONFIG_HOME");
    QCOMPARE(configDirectory(), homeDirectory() + "/.config/pelvan");
    qputenv("PELVAN_CONFIG_DIR", saved);
    if (!savedXdg.isEmpty())
        qputenv("XDG_CONFIG_HOME", savedXdg);
}

void TestPlatform::drivePaths() {
    QCOMPARE(mapDrivePath("c:\\"), std::string("/"));
    QCOMPARE(mapDrivePath("C:\\TEMP"), std::string("/tmp"));
    QCOMPARE(mapDrivePath("c:\\people"), homeDirectory() + "/people");
    QCOMPARE(mapDrivePath("c:\\research\\"), homeDirectory() + "/research");
    QCOMPARE(mapDrivePath("ERROR"), std::string("ERROR"));
    QCOMPARE(mapDrivePath("/home/me"), std::string("/home/me"));
}

// Here no ./ is put in front: the program is the text up to the first blank and the rest, trailing
// blanks dropped, is the argument, kept whole even when it holds shell text.
void TestPlatform::commandLineSplit_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    QTest::newRow("program only") << "notepad"
                                  << "notepad"
                                  << "";
    QTest::newRow("path with blanks") << "notepad /home/me/My Notes/a b.txt  "
                                      << "notepad"
                                      << "/home/me/My Notes/a b.txt";
    QTest::newRow("trailing blank only") << "kate "
                                         << "kate"
                                         << "";
    QTest::newRow("shell text stays one argument") << "notepad a; rm -rf x"
                                                   << "notepad"
                                                   << "a; rm -rf x";
}

void TestPlatform::commandLineSplit() {
    QFETCH(QString, line);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    const CommandLine split = splitCommandLine(line.toStdString());
    QCOMPARE(QString::fromStdString(split.program), program);
    QCOMPARE(QString::fromStdString(split.argument), argument);
    QCOMPARE(split.hasArgument, !argument.isEmpty());
}

// Matching ignores case, * must cover the rest of the name so a trailing ~ fails, ? stands for one
// character and * matches an empty name; findFiles lists only the folder's matching names, sorted.
void TestPlatform::wildcard() {
    QVERIFY(wildcardMatch("*.pxt", "Group.PXT"));
    QVERIFY(!wildcardMatch("*.pxt", "group.pxt~"));
    QVERIFY(wildcardMatch("*.h?p", "listhelp.hlp"));
    QVERIFY(wildcardMatch("*", ""));
    TempWorkDir dir;
    writeFile("b.pxt", "");
    writeFile("a.pxt", "");
    writeFile("c.txt", "");
    QCOMPARE(findFiles(".", "*.pxt"), (std::vector<std::string>{"a.pxt", "b.pxt"}));
}

// Valid UTF-8 is shown decoded, a leading byte order mark kept as U+FEFF; for the other rows only
// the way back to the same bytes is checked.
void TestPlatform::textKeepsEveryByte_data() {
    // What a window shows of a file's bytes turns back into the same bytes,
    // whether or not they are UTF-8.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shownAs"); // empty: not checked
    QTest::newRow("ASCII") << QByteArray("Anna Smith") << QStringLiteral("Anna Smith");
    QTest::newRow("UTF-8") << QByteArray("Ren\xc3\xa9"
                                         "e")
                           << QStringLiteral("Ren\u00e9e");
    QTest::newRow("Latin-1 byte") << QByteArray("Ren\xe9"
                                                "e")
                                  << QString();
    QTest::newRow("byte order mark first") << QByteArray("\xef\xbb\xbf"
                                                         "Anna")
                                           << QStringLiteral("\ufeffAnna");
    QTest::newRow("byte order mark after a Latin-1 byte") << QByteArray("\xe9\xef\xbb\xbf"
                                                                        "a")
                                                          << QString();
    QTest::newRow("lone continuation byte") << QByteArray("a\x80"
                                                          "b")
                                            << QString();
    QTest::newRow("overlong zero") << QByteArray("a\xc0\x80"
                                                 "b")
                                   << QString();
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << QString();
    QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x93\x96") << QString();
    QTest::newRow("cut-off sequence at the end") << QByteArray("ab\xe2\x82") << QString();
}

void TestPlatform::textKeepsEveryByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shownAs);
    const QString text = textOfBytes(std::string_view(bytes.constData(), bytes.size()));
    if (!shownAs.isEmpty())
        QCOMPARE(text, shownAs);
    QCOMPARE(QByteArray::fromStdString(bytesOfText(text)), bytes);
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
