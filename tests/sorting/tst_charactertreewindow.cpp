#include "platform/fileio.h"
#include "platform/textfile.h"
#include "app/application.h"
#include "brainstorm/aboutbox.h"
#include "brainstorm/setupdialog.h"
#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The tree as the view shows it, in the saved form (TABs for depth).
void appendLines(const QTreeWidgetItem* item, int depth, QStringList& lines) {
    lines << QString(depth, QLatin1Char('\t')) + item->text(0);
    for (int i = 0; i < item->childCount(); ++i)
        appendLines(item->child(i), depth + 1, lines);
}

QStringList viewLines(const QTreeWidget* tree) {
    QStringList lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        appendLines(tree->topLevelItem(i), 0, lines);
    return lines;
}

QStringList fileLines(const std::string& path) {
    QStringList lines;
    for (const std::string& line : readTextLines(path))
        lines << QString::fromUtf8(line);
    return lines;
}

// Every level of the view in the locale's order.
bool sortedAtEveryLevel(const QList<const QTreeWidgetItem*>& level, const NodeTextOrder& order) {
    for (qsizetype i = 0; i < level.size(); ++i) {
        if (i > 0 && order(CharacterTreeWindow::nodeText(level[i]), CharacterTreeWindow::nodeText(level[i - 1])))
            return false;
        QList<const QTreeWidgetItem*> children;
        for (int c = 0; c < level[i]->childCount(); ++c)
            children << level[i]->child(c);
        if (!sortedAtEveryLevel(children, order))
            return false;
    }
    return true;
}

} // namespace

class TestUnTree final : public QObject {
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
    void helpAndExit();
    void createdAmongTheWindows();
};

void TestUnTree::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestUnTree::controls() {
    TempWorkDir dir;
    RecordingServices recording;
    AppWindows windows;
    CharacterTreeWindow tree(recording.services(), windows);
    QCOMPARE(tree.windowTitle(), QStringLiteral("Sort Character"));
    QVERIFY(!tree.isVisible());
    QVERIFY(!tree.isModal());
    QCOMPARE(tree.findChild<QTreeWidget*>("T"), tree.T);
    QCOMPARE(tree.findChild<QProgressBar*>("P"), tree.P);
    QCOMPARE(shownCaption(tree.findChild<QPushButton*>("Rebuild")->text()), QStringLiteral("Rebuild"));
    QCOMPARE(shownCaption(tree.findChild<QPushButton*>("Exit")->text()), QStringLiteral("Exit"));
    QCOMPARE(tree.findChild<QMenu*>("PopupMenu1")->actions(), QList<QAction*>{tree.Help1});
    QCOMPARE(tree.Help1->text(), QStringLiteral("Help"));
    QCOMPARE(tree.T->indentation(), 19);
    QCOMPARE(tree.T->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(tree.P->minimum(), 0);
    QCOMPARE(tree.P->maximum(), 100);
    QCOMPARE(tree.P->value(), 0);
    QVERIFY(recording.messages.shown.empty());
}

void TestUnTree::creationLoadsTheSavedTree() {
    TempWorkDir dir;
    copyFixture("sorting/expected-junk.obj");
    copyFixture("sorting/expected-junk.tmp");
    QVERIFY(QFile::rename("expected-junk.obj", "junk.obj"));
    QVERIFY(QFile::rename("expected-junk.tmp", "junk.tmp"));
    RecordingServices recording;
    AppWindows windows;
    CharacterTreeWindow tree(recording.services(), windows);
    QCOMPARE(viewLines(tree.T), fileLines("junk.obj"));
    QCOMPARE(tree.tree().characterNameCount(), std::size_t(11));
    QVERIFY(recording.messages.shown.empty());
}

void TestUnTree::damagedSavedTreeIsReported() {
    TempWorkDir dir;
    copyFixture("sorting/damaged-junk.obj");
    QVERIFY(QFile::rename("damaged-junk.obj", "junk.obj"));
    copyFixture("sorting/expected-junk.tmp");
    QVERIFY(QFile::rename("expected-junk.tmp", "junk.tmp"));
    RecordingServices recording;
    AppWindows windows;
    CharacterTreeWindow tree(recording.services(), windows);
    // The nodes before the damage stay; the name list is not loaded.
    QCOMPARE(viewLines(tree.T), (QStringList{"DWARVES", "\tGimli", "ELVES", "\tLegolas"}));
    QCOMPARE(tree.tree().characterNameCount(), std::size_t(0));
    QCOMPARE(recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(recording.messages.shown[0].text.contains("junk.obj"));
    QVERIFY(recording.messages.shown[0].text.contains("line 5"));
}

void TestUnTree::rebuildShowsAndSavesTheTree() {
    TempWorkDir dir;
    copyFixture("sorting/char.obj");
    writeFile("junk.obj", "OLD\r\n\tnode\r\n");
    RecordingServices recording;
    AppWindows windows;
    CharacterTreeWindow tree(recording.services(), windows);
    QCOMPARE(viewLines(tree.T), (QStringList{"OLD", "\tnode"}));

    tree.Rebuild->click();
    QCOMPARE(readFile("junk.obj"), readFile(fixturePath("sorting/expected-junk.obj")));
    QCOMPARE(readFile("junk.tmp"), readFile(fixturePath("sorting/expected-junk.tmp")));
    QCOMPARE(viewLines(tree.T), fileLines("junk.obj"));
    QList<const QTreeWidgetItem*> top;
    for (int i = 0; i < tree.T->topLevelItemCount(); ++i)
        top << tree.T->topLevelItem(i);
    QVERIFY(sortedAtEveryLevel(top, NodeTextOrder()));
    QCOMPARE(tree.P->value(), 0);
}

void TestUnTree::progressAdvancesByTheStep_data() {
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("highest");
    QTest::newRow("25 records move the bar by 2 each") << 25 << 50;
    QTest::newRow("fewer than 10 records leave it still") << 9 << 0;
    QTest::newRow("a step past the end shows a full bar") << 2000 << 100;
}

void TestUnTree::progressAdvancesByTheStep() {
    QFETCH(int, records);
    QFETCH(int, highest);
    TempWorkDir dir;
    std::string file;
    for (int i = 1; i <= records; ++i)
        file += "#c" + std::to_string(i) + "\r\ng\r\n" + (i == records ? "##\r\n" : "#\r\n");
    writeFile("char.obj", file);
    RecordingServices recording;
    AppWindows windows;
    CharacterTreeWindow tree(recording.services(), windows);
    QList<int> shown;
    connect(tree.P, &QProgressBar::valueChanged, this, [&shown](int value) { shown << value; });
    tree.RebuildClick();
    const int top = shown.isEmpty() ? 0 : *std::max_element(shown.begin(), shown.end());
    QCOMPARE(top, highest);
    QCOMPARE(tree.P->value(), 0);
    if (records == 25)
        QCOMPARE(shown.mid(0, 3), (QList<int>{2, 4, 6}));
}

void TestUnTree::rebuildWithoutRecordFileReportsAndEmpties() {
    TempWorkDir dir;
    writeFile("junk.obj", "OLD\r\n\tnode\r\n");
    RecordingServices recording;
    AppWindows windows;
    CharacterTreeWindow tree(recording.services(), windows);
    QVERIFY_THROWS_EXCEPTION(FileError, tree.RebuildClick());
    QCOMPARE(tree.T->topLevelItemCount(), 0);
    QCOMPARE(tree.P->value(), 0);
    // Only a rebuild that read the record file replaces the saved tree.
    QCOMPARE(readFile("junk.obj"), std::string("OLD\r\n\tnode\r\n"));
}

void TestUnTree::helpAndExit() {
    TempWorkDir dir;
    RecordingServices recording;
    AppWindows windows;
    CharacterTreeWindow tree(recording.services(), windows);
    tree.Help1->trigger();
    QCOMPARE(recording.help.topics, std::vector<int>{32});
    tree.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tree));
    // A right-click on the tree itself opens the window's popup menu.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                            tree.T->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(tree.T->viewport(), &click);
    QTRY_VERIFY(tree.PopupMenu1->isVisible());
    tree.PopupMenu1->hide();
    tree.Exit->click();
    QVERIFY(!tree.isVisible());
}

void TestUnTree::createdAmongTheWindows() {
    TempWorkDir dir;
    writeFile("junk.obj", "ELVES\r\n\tLegolas\r\n");
    RecordingServices recording;
    AppWindows windows;
    CreateWindows(recording.services(), windows);
    const std::unique_ptr<SetupDialog> setup(windows.Setup);
    const std::unique_ptr<CharacterTreeWindow> tree(windows.FTree);
    const std::unique_ptr<AboutBox> about(windows.AboutBox);
    QVERIFY(tree != nullptr);
    QVERIFY(!tree->isVisible());
    QCOMPARE(viewLines(tree->T), (QStringList{"ELVES", "\tLegolas"}));
}

QTEST_MAIN(TestUnTree)
#include "tst_charactertreewindow.moc"
