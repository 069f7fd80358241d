// The character tree window, driven by its buttons, actions, keys and mouse.
#include "app/application.h"
#include "platform/bytetext.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"
#include "treewindowdriver.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <vector>

using namespace pelvan;
using namespace pelvan::test;

namespace {

using Records = std::vector<std::size_t>;

// Finds the window's progress bar by its object name, rebuildProgress.
QProgressBar& progressBar(const CharacterTreeWindow& window) {
    return control<QProgressBar>(&window, "rebuildProgress");
}

// Reads a file's lines and converts each from bytes to display text, ready to compare with the
// view.
QStringList fileLines(const std::string& path) {
    QStringList lines;
    for (const std::string& line : readTextLines(path))
        lines << textOfBytes(line);
    return lines;
}

// Every level of the view in the locale's order.
bool sortedAtEveryLevel(const QAbstractItemModel& model, const QModelIndex& parent,
                        const NodeTextOrder& order) {
    // Each node is checked against its previous sibling: the level fails only when order says the
    // node sorts strictly before that sibling, so equal neighbours pass. Then the node's own
    // children are checked recursively.
    for (int i = 0; i < model.rowCount(parent); ++i) {
        const QModelIndex node = model.index(i, 0, parent);
        if (i > 0 && order(bytesOfText(node.data().toString()),
                           bytesOfText(model.index(i - 1, 0, parent).data().toString())))
            return false;
        if (!sortedAtEveryLevel(model, node, order))
            return false;
    }
    return true;
}

// The records each choice asked the notebook for.
QList<Records> chosen(const QSignalSpy& spy) {
    // The spy keeps one argument list per emission, and the first argument carries the vector of
    // record numbers.
    QList<Records> all;
    for (const QList<QVariant>& arguments : spy)
        all << arguments.at(0).value<Records>();
    return all;
}

// A character file of records (name, group), each closed by "#".
std::string characterFile(const std::vector<std::pair<std::string, std::string>>& records) {
    // For {"Ann", "elves"} this gives "#Ann\r\nelves\r\n#\r\n"; records follow each other with no
    // final "##" closing the file.
    std::string file;
    for (const auto& [name, group] : records)
        file += "#" + name + "\r\n" + group + "\r\n#\r\n";
    return file;
}

} // namespace

class TestCharacterTreeWindow final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controls();
    void creationLoadsTheSavedTree();
    void damagedSavedTreeIsReported();
    void rebuildShowsAndSavesTheTree();
    void progressAdvancesByTheStep_data();
    void progressAdvancesByTheStep();
    void rebuildWithoutRecordFileReportsAndEmpties();
    void doubleClickOrEnterChoosesEveryRecordOfTheName();
    void namesChooseTheirOwnRecordsByteForByte();
    void helpPopupAndExit();
    void createdAmongTheWindows();
};

void TestCharacterTreeWindow::initTestCase() {
    // Fixes the default locale so the locale's text order, which the sortedness check relies on,
    // is the same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// With no files in the working directory, the window starts with an empty tree and shows no
// message.
void TestCharacterTreeWindow::controls() {
    TempWorkDir dir;
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    QCOMPARE(window.objectName(), QStringLiteral("CharacterTreeWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Sort Character"));
    QVERIFY(!window.isVisible());
    QVERIFY(!window.isModal());
    QCOMPARE(shownCaption(control<QPushButton>(&window, "rebuildButton").text()),
             QStringLiteral("Rebuild"));
    QCOMPARE(shownCaption(control<QPushButton>(&window, "exitButton").text()),
             QStringLiteral("Exit"));
    auto& help = control<QAction>(&window, "helpAction");
    QCOMPARE(control<QMenu>(&window, "popupMenu").actions(), QList<QAction*>{&help});
    QCOMPARE(help.text(), QStringLiteral("Help"));
    QCOMPARE(treeView(window).indentation(), 19);
    QCOMPARE(treeView(window).editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(progressBar(window).minimum(), 0);
    QCOMPARE(progressBar(window).maximum(), 100);
    QCOMPARE(progressBar(window).value(), 0);
    QCOMPARE(groupCount(window), 0);
    QVERIFY(recording.messages.shown.empty());
}

void TestCharacterTreeWindow::creationLoadsTheSavedTree() {
    TempWorkDir dir;
    // The fixtures are renamed to junk.obj and junk.tmp, the names the window loads when it is
    // constructed.
    copyFixture("sorting/expected-junk.obj");
    copyFixture("sorting/expected-junk.tmp");
    QVERIFY(QFile::rename("expected-junk.obj", "junk.obj"));
    QVERIFY(QFile::rename("expected-junk.tmp", "junk.tmp"));
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    QCOMPARE(viewLines(window), fileLines("junk.obj"));
    QVERIFY(recording.messages.shown.empty());

    // The name list came with it: a name asks for its records by the list.
    window.show();
    QSignalSpy chose(&window, &CharacterTreeWindow::charactersChosen);
    doubleClick(window, nameNode(window, "ELVES", 1));
    doubleClick(window, nameNode(window, "HOBBITS", 1));
    // ELVES row 1 has two records sharing its name, 2 and 8, and both come in one emission; the
    // HOBBITS name has only record 11.
    QCOMPARE(chosen(chose), (QList<Records>{{2, 8}, {11}}));
}

void TestCharacterTreeWindow::damagedSavedTreeIsReported() {
    TempWorkDir dir;
    copyFixture("sorting/damaged-junk.obj");
    QVERIFY(QFile::rename("damaged-junk.obj", "junk.obj"));
    copyFixture("sorting/expected-junk.tmp");
    QVERIFY(QFile::rename("expected-junk.tmp", "junk.tmp"));
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    // The nodes before the damage stay; the name list is not loaded.
    QCOMPARE(viewLines(window), (QStringList{"DWARVES", "\tGimli", "ELVES", "\tLegolas"}));
    QCOMPARE(recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(recording.messages.shown[0].text.contains("junk.obj"));
    QVERIFY(recording.messages.shown[0].text.contains("line 5"));

    window.show();
    QSignalSpy chose(&window, &CharacterTreeWindow::charactersChosen);
    doubleClick(window, nameNode(window, "DWARVES", 0));
    // With no name list loaded, a choice still emits once, with an empty record list.
    QCOMPARE(chosen(chose), QList<Records>{Records{}});
}

void TestCharacterTreeWindow::rebuildShowsAndSavesTheTree() {
    TempWorkDir dir;
    copyFixture("sorting/char.obj");
    // The old saved tree is shown at construction and must be wholly replaced by the rebuild.
    writeFile("junk.obj", "OLD\r\n\tnode\r\n");
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    QCOMPARE(viewLines(window), (QStringList{"OLD", "\tnode"}));
    QSignalSpy starting(&window, &CharacterTreeWindow::rebuildStarting);

    // The checks run right after the click, so the rebuild has finished, saved both files and
    // refreshed the view within it.
    QTest::mouseClick(&control<QPushButton>(&window, "rebuildButton"), Qt::LeftButton);
    QCOMPARE(starting.count(), 1);
    QCOMPARE(readFile("junk.obj"), readFile(fixturePath("sorting/expected-junk.obj")));
    QCOMPARE(readFile("junk.tmp"), readFile(fixturePath("sorting/expected-junk.tmp")));
    QCOMPARE(viewLines(window), fileLines("junk.obj"));
    // A default NodeTextOrder is taken to give the locale's order, which every level of the
    // rebuilt view must follow.
    QVERIFY(sortedAtEveryLevel(*treeView(window).model(), {}, NodeTextOrder()));
    // The bar returns to 0 once the rebuild ends.
    QCOMPARE(progressBar(window).value(), 0);
    QVERIFY(recording.messages.shown.empty());
}

void TestCharacterTreeWindow::progressAdvancesByTheStep_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("highest");
    // 25 records move the bar 2 each, 25 × 2 = 50; 9 records never move it; 2,000 records stop at
    // the bar's maximum of 100.
    QTest::newRow("25 records move the bar by 2 each") << 25 << 50;
    QTest::newRow("fewer than 10 records leave it still") << 9 << 0;
    QTest::newRow("a step past the end shows a full bar") << 2000 << 100;
}

void TestCharacterTreeWindow::progressAdvancesByTheStep() {
    QFETCH(int, records);
    QFETCH(int, highest);
    TempWorkDir dir;
    std::string file;
    // Records c1 to cN all in group g; only the last is closed by "##".
    for (int i = 1; i <= records; ++i)
        file += "#c" + std::to_string(i) + "\r\ng\r\n" + (i == records ? "##\r\n" : "#\r\n");
    writeFile("char.obj", file);
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    QList<int> shown;
    // Collects every value the bar takes during the rebuild; QProgressBar emits only on a change,
    // so a bar that never moves leaves the list empty.
    connect(&progressBar(window), &QProgressBar::valueChanged, this,
            [&shown](int value) { shown << value; });
    rebuild(window);
    // An empty list means the bar never left 0; the final reset to 0 is recorded too but cannot
    // raise the maximum.
    const int top = shown.isEmpty() ? 0 : *std::max_element(shown.begin(), shown.end());
    QCOMPARE(top, highest);
    QCOMPARE(progressBar(window).value(), 0);
    // With 25 records the bar moves in steps of 2 from the first record: 2, 4, 6.
    if (records == 25)
        QCOMPARE(shown.mid(0, 3), (QList<int>{2, 4, 6}));
}

void TestCharacterTreeWindow::rebuildWithoutRecordFileReportsAndEmpties() {
    TempWorkDir dir;
    // No char.obj exists here, so the rebuild cannot read any records.
    writeFile("junk.obj", "OLD\r\n\tnode\r\n");
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    rebuild(window);
    QCOMPARE(recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    // One message, in the program's caption, naming the record file it failed to open.
    QVERIFY(recording.messages.shown[0].text.startsWith(QStringLiteral("Cannot open char.obj")));
    QCOMPARE(groupCount(window), 0);
    QCOMPARE(progressBar(window).value(), 0);
    // Only a rebuild that read the record file replaces the saved tree.
    QCOMPARE(readFile("junk.obj"), std::string("OLD\r\n\tnode\r\n"));
}

void TestCharacterTreeWindow::doubleClickOrEnterChoosesEveryRecordOfTheName() {
    TempWorkDir dir;
    // Groups "elves" and "Elves" merge into one ELVES group, and Ann is records 1 and 3.
    writeFile("char.obj", characterFile({{"Ann", "elves"}, {"Bo", "Elves"}, {"Ann", "men"}}));
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    rebuild(window);
    QCOMPARE(viewLines(window), (QStringList{"ELVES", "\tAnn", "\tBo", "MEN", "\tAnn"}));
    window.show();
    window.activateWindow();
    // Key clicks reach the tree only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy chose(&window, &CharacterTreeWindow::charactersChosen);

    // Two characters of the same name: both are asked for.
    doubleClick(window, nameNode(window, "MEN", 0));
    // ELVES row 1 is Bo, record 2 alone.
    doubleClick(window, nameNode(window, "ELVES", 1));
    QCOMPARE(chosen(chose), (QList<Records>{{1, 3}, {2}}));

    // Enter on a name does what a double click does; on a group nothing.
    QTreeView& tree = treeView(window);
    // From Bo, the last node double-clicked, Up reaches Ann and Enter asks for records 1 and 3; a
    // second Up reaches the ELVES group, where Return adds nothing.
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Up);
    QCOMPARE(tree.currentIndex().data().toString(), QStringLiteral("Ann"));
    QTest::keyClick(&tree, Qt::Key_Enter);
    QTest::keyClick(&tree, Qt::Key_Up);
    QCOMPARE(tree.currentIndex().data().toString(), QStringLiteral("ELVES"));
    QTest::keyClick(&tree, Qt::Key_Return);
    QCOMPARE(chosen(chose), (QList<Records>{{1, 3}, {2}, {1, 3}}));
}

void TestCharacterTreeWindow::namesChooseTheirOwnRecordsByteForByte() {
    TempWorkDir dir;
    // Names written in another code page, and one whose first character is a
    // byte order mark, which no shown text keeps.
    writeFile("char.obj", characterFile({{"Ren\xe9"
                                          "e",
                                          "elves"},
                                         {"Ren\xe8"
                                          "e",
                                          "elves"},
                                         {"Ren\xe9"
                                          "e",
                                          "men"},
                                         {"\xef\xbb\xbf"
                                          "Bo",
                                          "men"},
                                         {"Bo", "dwarves"}}));
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    rebuild(window);
    // The rebuild saves names as their raw bytes, not converted text, and writes the name list in
    // record order.
    QVERIFY(readFile("junk.obj")
                .find("\tRen\xe9"
                      "e\r\n") != std::string::npos);
    QVERIFY(readFile("junk.tmp")
                .starts_with("Ren\xe9"
                             "e\r\nRen\xe8"
                             "e\r\n"));

    // Each name shows with its own text, and a double click asks for its own
    // records.
    window.show();
    QSignalSpy chose(&window, &CharacterTreeWindow::charactersChosen);
    // Though the 0xE8 name is record 2, it sorts first under ELVES.
    const QModelIndex renE8 = nameNode(window, "ELVES", 0);
    const QModelIndex renE9 = nameNode(window, "ELVES", 1);
    QVERIFY(renE8.isValid() && renE9.isValid());
    QCOMPARE(renE8.data().toString(), textOfBytes("Ren\xe8"
                                                  "e"));
    QCOMPARE(renE9.data().toString(), textOfBytes("Ren\xe9"
                                                  "e"));
    // The two names differ by one byte and must not display the same text.
    QVERIFY(renE8.data().toString() != renE9.data().toString());
    doubleClick(window, renE8);
    doubleClick(window, renE9);
    doubleClick(window, nameNode(window, "DWARVES", 0));
    doubleClick(window, nameNode(window, "MEN", 0)); // the mark is not collated: "Bo"
    doubleClick(window, nameNode(window, "MEN", 1));
    // The 0xE8 name gives {2}; the 0xE9 name gives records 1 and 3, which share its bytes; DWARVES
    // Bo gives {5}; the mark-prefixed Bo gives {4} alone, not record 5, because choices match
    // bytes, not collated text.
    QCOMPARE(chosen(chose), (QList<Records>{{2}, {1, 3}, {5}, {4}, {1, 3}}));
}

void TestCharacterTreeWindow::helpPopupAndExit() {
    TempWorkDir dir;
    RecordingServices recording;
    CharacterTreeWindow window(recording.services());
    // The Help action asks the help service for topic 32.
    QVERIFY(trigger(&window, "helpAction"));
    QCOMPARE(recording.help.topics, std::vector<int>{32});
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // F1 on the tree view asks for the same topic.
    QTest::keyClick(&treeView(window), Qt::Key_F1);
    QCOMPARE(recording.help.topics, (std::vector<int>{32, 32}));
    // A right-click on the tree itself opens the window's popup menu.
    QWidget* viewport = treeView(window).viewport();
    // The event carries a position inside the viewport and the matching global position, as a
    // right-click would.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                            viewport->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(viewport, &click);
    auto& popup = control<QMenu>(&window, "popupMenu");
    // The popup is polled because it may become visible only after the event loop runs.
    QTRY_VERIFY(popup.isVisible());
    popup.hide();
    // Exit hides the window.
    QTest::mouseClick(&control<QPushButton>(&window, "exitButton"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

void TestCharacterTreeWindow::createdAmongTheWindows() {
    TempWorkDir dir;
    writeFile("junk.obj", "ELVES\r\n\tLegolas\r\n");
    RecordingServices recording;
    Settings settings;
    // Building the program's windows creates the character tree, loaded from junk.obj, but does
    // not show it.
    ProgramWindows windows(recording.services(), settings, {}, BrainstormWindow::StartMode::Normal);
    const CharacterTreeWindow& tree = windows.characterTree();
    QVERIFY(!tree.isVisible());
    QCOMPARE(viewLines(tree), (QStringList{"ELVES", "\tLegolas"}));
}

PELVAN_TEST_MAIN(TestCharacterTreeWindow)
#include "tst_charactertreewindow.moc"
