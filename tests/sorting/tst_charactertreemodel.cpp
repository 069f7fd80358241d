// The model the tree window shows: the saved tree and a rebuilt one as the
// view reaches them, level by level, byte for byte.
#include "platform/bytetext.h"
#include "platform/textfile.h"
#include "sorting/charactertree.h"
#include "sorting/charactertreemodel.h"
#include "support/testsupport.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Walks the model depth first, parent before children, and prefixes each node with one tab per
// level, so a group's children follow it at once as they do in a saved tree file.
void appendLines(const QAbstractItemModel& model, const QModelIndex& parent, int depth,
                 QStringList& lines) {
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex node = model.index(row, 0, parent);
        // The default display role is read, so these lines are what the view shows, not the node's
        // stored bytes.
        lines << QString(depth, QLatin1Char('\t')) + node.data().toString();
        appendLines(model, node, depth + 1, lines);
    }
}

// The model's nodes as the view walks them, in the saved form.
QStringList shownLines(const QAbstractItemModel& model) {
    QStringList lines;
    // An invalid parent index stands for the model's root, so the walk starts at the top-level
    // rows with no tabs.
    appendLines(model, {}, 0, lines);
    return lines;
}

// Turns expected byte lines into display text with the same textOfBytes conversion the model's
// text goes through, so byte-level expectations, such as names that are not UTF-8, compare as
// shown strings.
QStringList shown(const QList<QByteArray>& lines) {
    QStringList texts;
    for (const QByteArray& line : lines)
        texts << textOfBytes(line.toStdString());
    return texts;
}

} // namespace

class TestCharacterTreeModel final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsTheSavedTreeSorted_data();
    void showsTheSavedTreeSorted();
    void showsARebuiltTreeAsSaved();
    void nodesKeepTheirBytes();
    void aLargeSavedTreeLoadsWhole();
};

void TestCharacterTreeModel::initTestCase() {
    // Fixes the default locale for every test so any locale-dependent text ordering gives the same
    // result on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestCharacterTreeModel::showsTheSavedTreeSorted_data() {
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QList<QByteArray>>("lines");

    // The fixture serves as both input and expected output: it is already in display order, so
    // loading it must show it line for line.
    const std::string fixture = readFile(fixturePath("sorting/expected-junk.obj"));
    QList<QByteArray> fixtureLines;
    for (const std::string& line : splitTextLines(fixture, TextEnd::None))
        fixtureLines << QByteArray::fromStdString(line);
    QTest::newRow("the saved tree of the fixture, in display order already")
        << QByteArray::fromStdString(fixture) << fixtureLines;
    QTest::newRow("the fixture damaged: the nodes up to the damage")
        << QByteArray::fromStdString(readFile(fixturePath("sorting/damaged-junk.obj")))
        << QList<QByteArray>{"DWARVES", "\tGimli", "ELVES", "\tLegolas"};
    // Top level ann, Ben, Zed sorts ignoring case; under Zed, a moves ahead of b and takes no
    // children, while b keeps y and x but reorders them to x, y, so each subtree moves with its
    // parent.
    QTest::newRow("every level out of order")
        << QByteArray("Zed\r\n\tb\r\n\t\ty\r\n\t\tx\r\n\ta\r\nann\r\n\tq\r\n\tp\r\nBen\r\n")
        << QList<QByteArray>{"ann", "\tp", "\tq", "Ben", "Zed", "\ta", "\tb", "\t\tx", "\t\ty"};
    // The two Sam nodes compare equal, so a stable sort keeps the one with child 2 ahead of the
    // one with child 1 and only Ann moves to the front.
    QTest::newRow("identical texts keep their order, their children with them")
        << QByteArray("G\r\n\tSam\r\n\t\t2\r\n\tAnn\r\n\tSam\r\n\t\t1\r\n")
        << QList<QByteArray>{"G", "\tAnn", "\tSam", "\t\t2", "\tSam", "\t\t1"};
    // A leading blank counts as one level like a tab: " b2" is depth 1 and "  x" depth 2, both
    // under B. The line holding only byte 26 yields no node, and A then sorts ahead of B.
    QTest::newRow("blanks count as depth, a lone byte 26 is skipped")
        << QByteArray("B\r\n\x1a\r\n b2\r\n  x\r\nA\r\n")
        << QList<QByteArray>{"A", "B", "\tb2", "\t\tx"};
    // Saved with the 0xE9 name first, the group shows the 0xE8 name first, so names that are not
    // UTF-8 are still ordered rather than left in file order.
    QTest::newRow("a name that is not UTF-8") << QByteArray("ELVES\r\n\tRen\xe9"
                                                            "e\r\n\tRen\xe8"
                                                            "e\r\n")
                                              << QList<QByteArray>{"ELVES",
                                                                   "\tRen\xe8"
                                                                   "e",
                                                                   "\tRen\xe9"
                                                                   "e"};
    // An empty file gives no nodes, so the walk yields no lines.
    QTest::newRow("empty file") << QByteArray() << QList<QByteArray>{};
}

void TestCharacterTreeModel::showsTheSavedTreeSorted() {
    QFETCH(QByteArray, saved);
    QFETCH(QList<QByteArray>, lines);
    // The tree is loaded from the junk.obj written just below into the temporary working
    // directory.
    TempWorkDir dir;
    writeFile("junk.obj", saved.toStdString());
    CharacterTreeModel model;
    // Created before setNodes so the tester checks the reset and every index the walk asks for,
    // failing the test through QtTest.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setNodes(loadCompactTree().tree.nodes);
    QCOMPARE(shownLines(model), shown(lines));
    // The same as the whole tree sorted at once.
    QStringList nested;
    // A second load path, the full character tree's savedTreeLines, must show the same nodes in
    // the same order as the compact tree.
    for (const std::string& line : loadCharacterTree().tree.savedTreeLines())
        nested << textOfBytes(line);
    QCOMPARE(shownLines(model), nested);
}

void TestCharacterTreeModel::showsARebuiltTreeAsSaved() {
    TempWorkDir dir;
    copyFixture("sorting/char.obj");
    // Rebuilt from the record file, the compact tree must show exactly the lines of the saved
    // fixture.
    const CompactCharacterTree tree = buildCompactTree("char.obj");
    CharacterTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setNodes(tree.nodes);
    QStringList expected;
    for (const std::string& line : readTextLines(fixturePath("sorting/expected-junk.obj")))
        expected << textOfBytes(line);
    QCOMPARE(shownLines(model), expected);
    // Setting an empty node list must leave no top-level rows while the tester still watches.
    model.setNodes({});
    QCOMPARE(model.rowCount(), 0);
}

void TestCharacterTreeModel::nodesKeepTheirBytes() {
    TempWorkDir dir;
    // A byte order mark, which no shown text keeps, and a Latin-1 name.
    const std::string marked = "\xef\xbb\xbf"
                               "Bo",
                      latin = "Ren\xe9"
                              "e";
    // Under MEN the mark-prefixed name sorts as Bo ahead of the 0xE9 name, so rows 0 and 1 keep
    // the order written here.
    writeFile("junk.obj", "MEN\r\n\t" + marked + "\r\n\t" + latin + "\r\n");
    CharacterTreeModel model;
    model.setNodes(loadCompactTree().tree.nodes);
    const QModelIndex men = model.index(0, 0);
    // nodeBytes gives the node's raw bytes, so the mark that the display text drops must still be
    // there in row 0.
    QCOMPARE(model.nodeBytes(men), std::string_view("MEN"));
    QCOMPARE(model.nodeBytes(model.index(0, 0, men)), std::string_view(marked));
    QCOMPARE(model.nodeBytes(model.index(1, 0, men)), std::string_view(latin));
    // A child's parent() must give back the same group index the child was made from.
    QCOMPARE(model.index(1, 0, men).parent(), men);
    // The root index has no node and gives empty bytes.
    QCOMPARE(model.nodeBytes({}), std::string_view());
    // MEN has only two children and the model a single column, so row 2 and column 1 are both
    // invalid.
    QVERIFY(!model.index(2, 0, men).isValid());
    QVERIFY(!model.index(0, 1, men).isValid());
}

void TestCharacterTreeModel::aLargeSavedTreeLoadsWhole() {
    // 100,000 characters in 60 groups, saved as a rebuild saves them.
    constexpr int kCharacters = 100'000, kGroups = 60;
    TempWorkDir dir;
    std::string tree, names;
    // Group g takes every 60th character starting at c = g: groups 0 to 39 get 1,667 characters
    // and groups 40 to 59 get 1,666, which add up to 100,000.
    for (int g = 0; g < kGroups; ++g) {
        tree += "GROUP " + std::to_string(1000 + g) + "\r\n";
        for (int c = g; c < kCharacters; c += kGroups)
            tree += "\tCharacter " + std::to_string(100'000 + c) + "\r\n";
    }
    // The name list holds every character once in record order, so the last name, Character
    // 199999, is record 100,000.
    for (int c = 0; c < kCharacters; ++c)
        names += "Character " + std::to_string(100'000 + c) + "\r\n";
    writeFile("junk.obj", tree);
    writeFile("junk.tmp", names);

    // loadCompactTree reads both junk.obj and the junk.tmp name list; an empty error means neither
    // was rejected.
    LoadedCompactTree loaded = loadCompactTree();
    QVERIFY(loaded.error.empty());
    QCOMPARE(loaded.tree.names.size(), std::size_t(kCharacters));
    QCOMPARE(loaded.tree.names.recordsNamed("Character 199999"),
             std::vector<std::size_t>{kCharacters});
    CharacterTreeModel model;
    // The nodes are moved into the model instead of copied, as the window would hand over a large
    // tree.
    model.setNodes(std::move(loaded.tree.nodes));
    QCOMPARE(model.rowCount(), kGroups);
    int characters = 0;
    for (int g = 0; g < kGroups; ++g) {
        const QModelIndex group = model.index(g, 0);
        // Groups GROUP 1000 to GROUP 1059 are written in sorted order, so row g holds GROUP 1000 +
        // g.
        QCOMPARE(group.data().toString(), QStringLiteral("GROUP %1").arg(1000 + g));
        characters += model.rowCount(group);
    }
    QCOMPARE(characters, kCharacters);
    // The last group's last character: 59 + 1,665 * 60.
    const QModelIndex last = model.index(kGroups - 1, 0);
    // The last group, 59, has 1,666 children, so its last row is 1,665.
    QCOMPARE(model.index(model.rowCount(last) - 1, 0, last).data().toString(),
             QStringLiteral("Character 199959"));
}

// The model needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCharacterTreeModel)
#include "tst_charactertreemodel.moc"
