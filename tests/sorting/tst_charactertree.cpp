/*
 * Tests building the character tree from a record file, saving it to junk.obj and junk.tmp,
 * loading it back and looking records up by name. Each test that touches files first creates a
 * TempWorkDir and then uses bare file names. The data-driven tests feed raw bytes and compare the
 * tree in its saved text form, one TAB per level. Node order depends on the default QLocale.
 * initTestCase sets it to US English, and the last test switches it to C and back.
 */
#include "platform/fileio.h"
#include "sorting/charactertree.h"
#include "support/testsupport.h"

#include <QDir>
#include <QLocale>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Converts to QStringList so that QCOMPARE prints both sides readably when they differ.
QStringList listOf(const std::vector<std::string>& lines) {
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromUtf8(line);
    return list;
}

} // namespace

class TestCharTree final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rebuildMatchesGoldenFiles();
    void stepping_data();
    void stepping();
    void afterRecordRunsOncePerRecord();
    void missingRecordFileIsAnError();
    void loading_data();
    void loading();
    void missingSavedFilesLeaveTheirPartEmpty();
    void savedTreeComesBackAsBuilt();
    void failedTreeWriteKeepsBothOldFiles();
    void recordsNamedMatchesExactly();
    void orderIsTheOrderTheTreeIsSortedBy();
};

void TestCharTree::initTestCase() {
    // Node order follows the locale; the fixtures are written for English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Both saved files are compared byte for byte, so line endings, order and case must all match the
// golden copies.
void TestCharTree::rebuildMatchesGoldenFiles() {
    TempWorkDir dir;
    copyFixture("sorting/char.obj");
    const CharacterTree tree = buildCharacterTree("char.obj");
    saveCharacterTree(tree);
    QCOMPARE(QByteArray::fromStdString(readFile("junk.obj")),
             QByteArray::fromStdString(readFile(fixturePath("sorting/expected-junk.obj"))));
    QCOMPARE(QByteArray::fromStdString(readFile("junk.tmp")),
             QByteArray::fromStdString(readFile(fixturePath("sorting/expected-junk.tmp"))));
}

// A record is a "#name" line, then a group line, then notes up to a line that is exactly "#" or
// "##". A group's text is upper-cased to make its node, and names sit under it in sorted order.
// The names column stays in record order.
void TestCharTree::stepping_data() {
    QTest::addColumn<QByteArray>("records");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("groups differing in case share one node")
        << QByteArray("#Legolas\r\nelves\r\n-\r\n#\r\n#Galadriel\r\nElves\r\n##\r\n")
        << QStringList{"ELVES", "\tGaladriel", "\tLegolas"} << QStringList{"Legolas", "Galadriel"};
    QTest::newRow("empty group line gives an empty group node")
        << QByteArray("#Bob\r\n\r\nnotes\r\n##\r\n") << QStringList{"", "\tBob"}
        << QStringList{"Bob"};
    QTest::newRow("same name twice gives two nodes")
        << QByteArray("#Sam\r\ng\r\n#\r\n#Sam\r\ng\r\n##\r\n") << QStringList{"G", "\tSam", "\tSam"}
        << QStringList{"Sam", "Sam"};
    // Ann's group ZED matches both the name node Zed under AARDVARK and the group node ZED. The
    // one earlier in the sorted tree wins, so Ann goes under Zed. In the next row, Zed sits under
    // ZOO, after ZED, so Ann joins ZED.
    QTest::newRow("a name before its group's node takes the later members")
        << QByteArray("#Carl\r\nzed\r\n#\r\n#Zed\r\naardvark\r\n#\r\n#Ann\r\nZED\r\n##\r\n")
        << QStringList{"AARDVARK", "\tZed", "\t\tAnn", "ZED", "\tCarl"}
        << QStringList{"Carl", "Zed", "Ann"};
    QTest::newRow("a name after its group's node takes nothing")
        << QByteArray("#Carl\r\nzed\r\n#\r\n#Zed\r\nzoo\r\n#\r\n#Ann\r\nzed\r\n##\r\n")
        << QStringList{"ZED", "\tAnn", "\tCarl", "ZOO", "\tZed"}
        << QStringList{"Carl", "Zed", "Ann"};
    // "élan 3x-y" becomes "éLAN 3X-Y": é, digits and punctuation are kept as they are.
    QTest::newRow("only a to z are upper-cased")
        << QByteArray("#a\r\n\xc3\xa9lan 3x-y\r\n##\r\n")
        << QStringList{QString::fromUtf8("\xc3\xa9LAN 3X-Y"), "\ta"} << QStringList{"a"};
    QTest::newRow("order is the locale's at every level")
        << QByteArray("#bob\r\nelves\r\n#\r\n#Carl\r\nElves\r\n#\r\n#Alice\r\nelves\r\n#\r\n"
                      "#\xc3\xa9mile\r\nelves\r\n#\r\n#x\r\ndwarves\r\n##\r\n")
        << QStringList{"DWARVES",
                       "\tx",
                       "ELVES",
                       "\tAlice",
                       "\tbob",
                       "\tCarl",
                       QString::fromUtf8("\t\xc3\xa9mile")}
        << QStringList{"bob", "Carl", "Alice", QString::fromUtf8("\xc3\xa9mile"), "x"};
    // Records end only at a line that is exactly "#" or "##", as in the
    // notebook: the n-th name is record n's.
    QTest::newRow("a hash inside the notes is text")
        << QByteArray("#a\r\ng\r\nnote #1\r\n##x\r\n#\r\n#b\r\ng\r\n##\r\n")
        << QStringList{"G", "\ta", "\tb"} << QStringList{"a", "b"};
    // The line after the name is always the group line, even when it is "#", so record a gets
    // group "#" and "#b" starts the next record.
    QTest::newRow("a record ending at its group line")
        << QByteArray("#a\r\n#\r\n#b\r\ng\r\n##\r\n") << QStringList{"#", "\ta", "G", "\tb"}
        << QStringList{"a", "b"};
    QTest::newRow("a file ending inside a record keeps what was read")
        << QByteArray("#a\r\ng\r\n#\r\n#b\r\nh\r\nnotes") << QStringList{"G", "\ta", "H", "\tb"}
        << QStringList{"a", "b"};
    // With no group line, the name goes under an empty group node.
    QTest::newRow("a file ending after the name line")
        << QByteArray("#a") << QStringList{"", "\ta"} << QStringList{"a"};
    QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("bare line feeds end lines")
        << QByteArray("#a\ng\n#\n#b\ng\n##\n") << QStringList{"G", "\ta", "\tb"}
        << QStringList{"a", "b"};
    // Byte 26 ends input, so record b after it is never read.
    QTest::newRow("byte 26 ends the file") << QByteArray("#a\r\ng\r\n##\r\n\x1a#b\r\nh\r\n##\r\n")
                                           << QStringList{"G", "\ta"} << QStringList{"a"};
}

// Checks the sorted tree, the names in record order, and that the count agrees with the name list.
void TestCharTree::stepping() {
    QFETCH(QByteArray, records);
    QFETCH(QStringList, tree);
    QFETCH(QStringList, names);
    TempWorkDir dir;
    writeFile("char.obj", records.toStdString());
    const CharacterTree built = buildCharacterTree("char.obj");
    QCOMPARE(listOf(built.savedTreeLines()), tree);
    QCOMPARE(listOf(built.characterNames), names);
    QCOMPARE(built.characterNameCount(), std::size_t(names.size()));
}

// The fixture holds 11 records, and the callback must run exactly once for each of them.
void TestCharTree::afterRecordRunsOncePerRecord() {
    TempWorkDir dir;
    copyFixture("sorting/char.obj");
    int calls = 0;
    const CharacterTree tree = buildCharacterTree("char.obj", [&calls] { ++calls; });
    QCOMPARE(std::size_t(calls), tree.characterNameCount());
    QCOMPARE(calls, 11);
}

// No char.obj is created, so building must throw a FileError whose message names the file.
void TestCharTree::missingRecordFileIsAnError() {
    TempWorkDir dir;
    try {
        buildCharacterTree("char.obj");
        QFAIL("no error for a missing record file");
    } catch (const FileError& error) {
        QVERIFY(QString::fromLocal8Bit(error.what()).contains("char.obj"));
    }
}

// Leading TABs and blanks each count as one level, and every level is sorted on load. Depth may
// grow by at most one per line; a deeper line stops the load, keeps what came before and reports
// an error.
void TestCharTree::loading_data() {
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("tree");
    QTest::addColumn<bool>("damaged");

    QTest::newRow("tabs and blanks count as depth")
        << QByteArray("B\r\n\tb2\r\n  x\r\nA\r\n a1\r\n")
        << QStringList{"A", "\ta1", "B", "\tb2", "\t\tx"} << false;
    // " DWARVES" is one level deep under ELVES, and it sorts before Legolas.
    QTest::newRow("a group beginning with a blank comes back as a name")
        << QByteArray("ELVES\r\n\tLegolas\r\n DWARVES\r\n\tGimli\r\n")
        << QStringList{"ELVES", "\tDWARVES", "\tGimli", "\tLegolas"} << false;
    QTest::newRow("a lone byte 26 line is skipped")
        << QByteArray("A\r\n\x1a\r\n\ta\r\nB\r\n") << QStringList{"A", "\ta", "B"} << false;
    QTest::newRow("an unsorted file comes back sorted")
        << QByteArray("Zed\r\n\tb\r\n\ta\r\nann\r\nBen\r\n")
        << QStringList{"ann", "Ben", "Zed", "\ta", "\tb"} << false;
    QTest::newRow("back up several levels at once")
        << QByteArray("A\r\n\tb\r\n\t\tc\r\nD\r\n\te\r\n")
        << QStringList{"A", "\tb", "\t\tc", "D", "\te"} << false;
    // A first line one level deep has no parent, so it is placed at the top, and "b" becomes its
    // child.
    QTest::newRow("a first line one level deep goes to the top")
        << QByteArray("\tA\r\n\t\tb\r\n") << QStringList{"A", "\tb"} << false;
    QTest::newRow("two levels deeper stops the load")
        << QByteArray("A\r\n\ta\r\nB\r\n\t\t\tb\r\nC\r\n") << QStringList{"A", "\ta", "B"} << true;
    QTest::newRow("a first line two levels deep stops the load")
        << QByteArray("\t\tA\r\nB\r\n") << QStringList{} << true;
    QTest::newRow("empty file") << QByteArray() << QStringList{} << false;
}

// junk.tmp always holds two names, so a count of 0 shows that the names file was not read after
// damage.
void TestCharTree::loading() {
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, tree);
    QFETCH(bool, damaged);
    TempWorkDir dir;
    writeFile("junk.obj", saved.toStdString());
    writeFile("junk.tmp", "Legolas\r\nGimli\r\n");
    const LoadedCharacterTree loaded = loadCharacterTree();
    QCOMPARE(listOf(loaded.tree.savedTreeLines()), tree);
    QCOMPARE(!loaded.error.empty(), damaged);
    // The name list is read only from an undamaged tree.
    QCOMPARE(loaded.tree.characterNameCount(), damaged ? std::size_t(0) : std::size_t(2));
    if (damaged)
        QVERIFY(QString::fromStdString(loaded.error).contains("junk.obj"));
}

// Missing files are not an error: with neither file, everything is empty, and with only junk.tmp,
// names load while the tree stays empty.
void TestCharTree::missingSavedFilesLeaveTheirPartEmpty() {
    TempWorkDir dir;
    LoadedCharacterTree loaded = loadCharacterTree();
    QVERIFY(loaded.tree.nodes.empty());
    QCOMPARE(loaded.tree.characterNameCount(), std::size_t(0));
    QVERIFY(loaded.error.empty());

    writeFile("junk.tmp", "Legolas\r\nGimli\r\n");
    loaded = loadCharacterTree();
    QVERIFY(loaded.tree.nodes.empty());
    QCOMPARE(listOf(loaded.tree.characterNames), (QStringList{"Legolas", "Gimli"}));
}

// The build, save and load round trip must give a tree equal to the built one under operator==.
void TestCharTree::savedTreeComesBackAsBuilt() {
    TempWorkDir dir;
    copyFixture("sorting/char.obj");
    const CharacterTree built = buildCharacterTree("char.obj");
    saveCharacterTree(built);
    const LoadedCharacterTree loaded = loadCharacterTree();
    QVERIFY(loaded.error.empty());
    QVERIFY(loaded.tree == built);
}

// A directory named junk.obj makes the tree write fail. junk.tmp must still hold its old bytes
// afterwards.
void TestCharTree::failedTreeWriteKeepsBothOldFiles() {
    TempWorkDir dir;
    writeFile("char.obj", "#a\r\ng\r\n##\r\n");
    writeFile("junk.tmp", "old\r\n");
    QVERIFY(QDir().mkdir("junk.obj")); // the tree file cannot be replaced
    const CharacterTree built = buildCharacterTree("char.obj");
    QVERIFY_THROWS_EXCEPTION(FileError, saveCharacterTree(built));
    QCOMPARE(readFile("junk.tmp"), std::string("old\r\n"));
}

// Record numbers start at 1, and matching is case-sensitive: "Legolas" is found at 1 and 4,
// "legolas" and "LEGOLAS" are not matched, and Gimli is at 3.
void TestCharTree::recordsNamedMatchesExactly() {
    CharacterTree tree;
    tree.characterNames = {"Legolas", "legolas", "Gimli", "Legolas"};
    QCOMPARE(tree.recordsNamed("Legolas"), (std::vector<std::size_t>{1, 4}));
    QCOMPARE(tree.recordsNamed("LEGOLAS"), std::vector<std::size_t>{});
    QCOMPARE(tree.recordsNamed("Gimli"), std::vector<std::size_t>{3});
}

void TestCharTree::orderIsTheOrderTheTreeIsSortedBy() {
    // In the C locale a collation key ends at a zero byte, so two names that
    // agree up to one tie on their keys and are sorted by their bytes: U+E000
    // before U+1F600, which UTF-16 puts the other way round.
    QLocale::setDefault(QLocale::c());
    TempWorkDir dir;
    // Explicit lengths keep the embedded zero byte; construction from the literal alone would stop
    // at it.
    const std::string first("x\0\xEE\x80\x80", 5), second("x\0\xF0\x9F\x98\x80", 6);
    writeFile("char.obj", "#" + second + "\r\nelves\r\n#\r\n#" + first + "\r\nelves\r\n##\r\n");
    const CharacterTree tree = buildCharacterTree("char.obj");
    // The locale is restored before any QCOMPARE, because a failing compare returns and would
    // leave the C locale set for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(tree.nodes.size(), std::size_t(1));
    const std::vector<TreeNode>& names = tree.nodes[0].children;
    QCOMPARE(names.size(), std::size_t(2));
    QVERIFY(names[0].text == first && names[1].text == second);
    QLocale::setDefault(QLocale::c());
    // The order is made under the C locale and used after the default changes back. The checks
    // below expect it to keep the C-locale order.
    const NodeTextOrder order;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(order.compare(first, second) < 0);
    QVERIFY(order.compare(second, first) > 0);
}

// Runs without a GUI application, which is enough here since no widgets are made.
QTEST_GUILESS_MAIN(TestCharTree)
#include "tst_charactertree.moc"
