/*
 * Checks pickRandomLine, which draws one entry of a word-list file with the shared randomSource,
 * and the helpers lettersOnly, matchesSearch and canOpenFile. init fixes the clock before each
 * test and cleanup restores it, so seeds taken from the clock repeat from run to run. Tests that
 * need a moving clock install their own. Files are written by relative name inside a TempWorkDir.
 */
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "common/wordlists.h"
#include "support/testsupport.h"

#include <QtTest>

#include <map>
#include <set>

using namespace pelvan;
using namespace pelvan::test;

class TestWordLists final : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with the clock reading 1000.
    void init() { fixClock(1000); }
    void cleanup() { restoreClock(); }

    void neverDrawsCommentsAndIsFair();
    void everyLineOfALongListCanComeUp();
    void picks_data();
    void picks();
    void reseedFirstWithinOneTickKeepsRunning();
    void onlyCommentsIsAnErrorNamingTheFile();
    void pickStreamsAndFollowsTheGenerator();
    void keepsOnlyAsciiLetters();
    void searchMatches_data();
    void searchMatches();
    void opensOnlyReadableFiles();
};

void TestWordLists::neverDrawsCommentsAndIsFair() {
    TempWorkDir dir;
    writeFile("l.use", "alpha\r\n#comment\r\nbeta\r\n");
    std::map<std::string, int> seen;
    // Comment draws reseed from the clock; let it move so the draws go on.
    std::uint32_t now = 5000;
    // The lambda holds now by reference and returns 5000, 5001, and so on, so each reseed gets a
    // new seed.
    randomSource().setClock([&now] { return now++; });
    for (int i = 0; i < 4000; ++i)
        ++seen[pickRandomLine("l.use", false)];
    // Exactly two distinct results means the comment line never came up.
    QCOMPARE(seen.size(), std::size_t(2));
    // Each of the two entries has probability 1/2: 4000 draws stay well within 1700..2300.
    QVERIFY2(seen["alpha"] > 1700 && seen["alpha"] < 2300, std::to_string(seen["alpha"]).c_str());
}

void TestWordLists::everyLineOfALongListCanComeUp() {
    TempWorkDir dir;
    std::string bytes;
    for (int i = 1; i <= 300; ++i)
        bytes += "w" + std::to_string(i) + "\r\n";
    writeFile("l.use", bytes);
    std::set<std::string> seen;
    // Collecting all 300 lines takes about 300 × 6.28 ≈ 1900 draws on average, so 20000 is ample;
    // the loop stops as soon as all 300 are seen.
    for (int i = 0; i < 20000 && seen.size() < 300; ++i)
        seen.insert(pickRandomLine("l.use", false));
    QCOMPARE(seen.size(), std::size_t(300));
    // w300 is the last line, so the end of the file is reachable too.
    QVERIFY(seen.count("w300"));
}

void TestWordLists::picks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("blank before # is an entry") << QByteArray(" #tag\r\n") << " #tag";
    QTest::newRow("blank line is empty text") << QByteArray("\r\n") << "";
    QTest::newRow("bare line feeds end lines") << QByteArray("one\n") << "one";
    QTest::newRow("ctrl-z cuts the file") << QByteArray("only\r\n\x1a" "after\r\n") << "only";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("phrase kept whole") << QByteArray("a dark and stormy night") << "a dark and stormy night";
    // clang-format on
}

void TestWordLists::picks() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    TempWorkDir dir;
    writeFile("l.use", bytes.toStdString());
    QCOMPARE(QString::fromStdString(pickRandomLine("l.use", false)), expected);
    // A missing file and a directory both yield a single blank instead of throwing.
    QCOMPARE(QString::fromStdString(pickRandomLine("missing.use", false)), QString(" "));
    QCOMPARE(QString::fromStdString(pickRandomLine(".", false)), QString(" "));
}

void TestWordLists::reseedFirstWithinOneTickKeepsRunning() {
    TempWorkDir dir;
    std::string bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += std::to_string(i) + "\r\n";
    writeFile("l.use", bytes);
    fixClock(43'200'123);
    RandomSource expected;
    expected.setSeed(43'200'123);
    // With reseed on, the first draw seeds from the clock, so a generator seeded with the same
    // value names the same line.
    QCOMPARE(pickRandomLine("l.use", true), std::to_string(expected.randomBelow(1000)));
    // Within the same tick the reseed leaves the generator running, so a
    // second draw does not simply repeat the first.
    QCOMPARE(pickRandomLine("l.use", true), std::to_string(expected.randomBelow(1000)));
}

void TestWordLists::onlyCommentsIsAnErrorNamingTheFile() {
    TempWorkDir dir;
    writeFile("c.use", "#one\r\n#two\r\n");
    try {
        pickRandomLine("c.use", false);
        QFAIL("a list of comments yielded a line");
    } catch (const FileError& error) {
        // Unlike a missing file, a list with no entries throws, and the message names the file.
        QVERIFY(std::string(error.what()).find("c.use") != std::string::npos);
    }
}

void TestWordLists::pickStreamsAndFollowsTheGenerator() {
    // The k-th line is the one randomBelow(n) names, counted on the same seed.
    TempWorkDir dir;
    // Four lines ended by CR, LF, CR LF and the end of file, so each of these terminators ends a
    // line.
    writeFile("l.use", "a\rb\nc\r\nd");
    randomSource().setSeed(777);
    RandomSource copy;
    copy.setSeed(777);
    const int k = copy.randomBelow(4);
    // The line drawn is the one at the index of a single randomBelow(n) call, where n is the line
    // count.
    QCOMPARE(pickRandomLine("l.use", false), std::string(1, char('a' + k)));
}

void TestWordLists::keepsOnlyAsciiLetters() {
    // Only ASCII letters survive: blanks, digits, apostrophes and hyphens are dropped, so "2nd"
    // leaves "nd".
    QCOMPARE(lettersOnly("O'Brien 2nd-Mate"), std::string("OBrienndMate"));
    QCOMPARE(lettersOnly(""), std::string());
    // The 0xE9 bytes are not ASCII letters and are dropped.
    QCOMPARE(lettersOnly("\xe9t\xe9"), std::string("t"));
}

void TestWordLists::searchMatches_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("matches");
    // clang-format off
    QTest::newRow("lower needle inside two words") << "nnesmi" << "Anne Smith" << true;
    QTest::newRow("capital needle inside") << "Nnesmi" << "Anne Smith" << false;
    QTest::newRow("capital needle whole field") << "anne SMITH" << "Anne Smith" << true;
    QTest::newRow("blank never inside") << "e s" << "Anne Smith" << false;
    QTest::newRow("digit only whole") << "r2" << "R2" << true;
    // An empty needle matches only an empty field.
    QTest::newRow("empty needle empty field") << "" << "" << true;
    QTest::newRow("empty needle other field") << "" << "Anne" << false;
    // clang-format on
}

void TestWordLists::searchMatches() {
    QFETCH(QString, needle);
    QFETCH(QString, field);
    QFETCH(bool, matches);
    QCOMPARE(matchesSearch(needle.toStdString(), field.toStdString()), matches);
}

void TestWordLists::opensOnlyReadableFiles() {
    TempWorkDir dir;
    writeFile("x.txt", "");
    QVERIFY(canOpenFile("x.txt"));
    // The name is matched without regard to case, so "X.TXT" opens x.txt.
    QVERIFY(canOpenFile("X.TXT"));
    QVERIFY(!canOpenFile("nothing.txt"));
    // A directory is not a file that can be opened.
    QVERIFY(!canOpenFile(dir.path().toStdString()));
}

QTEST_GUILESS_MAIN(TestWordLists)
#include "tst_wordlists.moc"
