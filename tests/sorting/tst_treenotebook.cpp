// The character tree together with the real notebook: opening it from the
// notebook, rebuilding from the notebook's latest edits, jumping to records.
#include "notebook/notebookfixture.h"
#include "sorting/charactertreewindow.h"

#include <QAction>
#include <QTreeWidget>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

QTreeWidgetItem* findNode(QTreeWidget* tree, const QString& text) {
    const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.front();
}

struct TreeFixture : NotebookFixture {
    std::unique_ptr<CharacterTreeWindow> tree;
    TreeFixture() { createTree(); }
    // A new tree window loads the saved tree of the working directory.
    void createTree() {
        tree = std::make_unique<CharacterTreeWindow>(recording.services(), windows, notebook.get());
        windows.FTree = tree.get();
    }
    void doubleClick(const QString& text) {
        QTreeWidgetItem* node = findNode(tree->T, text);
        QVERIFY2(node != nullptr, qPrintable(text));
        tree->T->setCurrentItem(node);
        tree->TDblClick();
    }
};

} // namespace

class TestTreeNotebook final : public QObject {
    Q_OBJECT
private slots:
    void sortCharacterShowsTheTreeBesideTheNotebook();
    void rebuildStoresTheShownCharacterFirst();
    void doubleClickJumpsToEveryMatchingRecord();
};

void TestTreeNotebook::sortCharacterShowsTheTreeBesideTheNotebook() {
    TreeFixture f;
    NotebookWindow& notebook = f.activated();
    notebook.GlobalPopupPopup();
    QVERIFY(notebook.SortCharacter1->isEnabled());
    notebook.SortCharacter1->trigger();
    QVERIFY(f.tree->isVisible());
    QVERIFY(!f.tree->isModal());

    // One character only: nothing to sort.
    writeFile("char.obj", "#Solo\r\ngroup\r\n##\r\n");
    notebook.GlobalPopupPopup();
    QVERIFY(!notebook.SortCharacter1->isEnabled());
}

void TestTreeNotebook::rebuildStoresTheShownCharacterFirst() {
    TreeFixture f;
    NotebookWindow& notebook = f.activated();
    notebook.Name->setText("Anne Smythe");
    f.tree->RebuildClick();
    QVERIFY(findNode(f.tree->T, "Anne Smythe") != nullptr);
    QVERIFY(findNode(f.tree->T, "Anna Smith") == nullptr);
    QVERIFY(readFile("char.obj").starts_with("#Anne Smythe\r\n"));
}

void TestTreeNotebook::doubleClickJumpsToEveryMatchingRecord() {
    TreeFixture f;
    // Two characters of the same name: both are visited, the later one stays.
    writeFile("char.obj", "#Ann\r\nelves\r\n#\r\n#Bo\r\nElves\r\n#\r\n#Ann\r\nmen\r\n##\r\n");
    NotebookWindow& notebook = *f.notebook;
    notebook.show();
    f.tree->RebuildClick();
    notebook.ShowPage("Plots");
    f.doubleClick("Ann");
    QCOMPARE(notebook.TabNote->tabText(notebook.TabNote->currentIndex()), QString("Characters"));
    QCOMPARE(notebook.CharSpin->value(), 3);
    QCOMPARE(notebook.group->text(), QString("men"));

    f.doubleClick("Bo");
    QCOMPARE(notebook.CharSpin->value(), 2);
    QCOMPARE(notebook.Name->text(), QString("Bo"));

    // Enter on a name does what a double-click does.
    f.tree->show();
    f.tree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.tree.get()));
    f.tree->T->setCurrentItem(findNode(f.tree->T, "Ann"));
    f.tree->T->setFocus();
    QTest::keyClick(f.tree->T, Qt::Key_Enter);
    QCOMPARE(notebook.CharSpin->value(), 3);

    // A group node does nothing; a name no longer in the list only turns the page.
    notebook.ShowPage("Plots");
    f.doubleClick("ELVES");
    QCOMPARE(notebook.TabNote->tabText(notebook.TabNote->currentIndex()), QString("Plots"));
    writeFile("junk.obj", "ELVES\r\n\tGhost\r\n");
    writeFile("junk.tmp", "Ann\r\nBo\r\n");
    f.createTree();
    f.doubleClick("Ghost");
    QCOMPARE(notebook.TabNote->tabText(notebook.TabNote->currentIndex()), QString("Characters"));
    QCOMPARE(notebook.CharSpin->value(), 3);
}

PELVAN_TEST_MAIN(TestTreeNotebook)
#include "tst_treenotebook.moc"
