#include "treewindowdriver.h"

#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"

#include <QTreeWidget>
#include <QtTest>

namespace pelvan::test {

namespace {

void appendLines(const QTreeWidgetItem* item, int depth, QStringList& lines) {
    lines << QString(depth, QLatin1Char('\t')) + item->text(0);
    for (int i = 0; i < item->childCount(); ++i)
        appendLines(item->child(i), depth + 1, lines);
}

} // namespace

QTreeWidget& treeView(const CharacterTreeWindow& window) {
    return control<QTreeWidget>(&window, QStringLiteral("characterTree"));
}

QStringList viewLines(const CharacterTreeWindow& window) {
    const QTreeWidget& tree = treeView(window);
    QStringList lines;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        appendLines(tree.topLevelItem(i), 0, lines);
    return lines;
}

QTreeWidgetItem* nameNode(const CharacterTreeWindow& window, const QString& group, int index) {
    const auto found = treeView(window).findItems(group, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front()->child(index);
}

void doubleClick(QTreeWidgetItem* node) {
    QVERIFY(node != nullptr);
    QTreeWidget* tree = node->treeWidget();
    for (QTreeWidgetItem* above = node->parent(); above != nullptr; above = above->parent())
        above->setExpanded(true);
    tree->scrollToItem(node);
    const QPoint at = tree->visualItemRect(node).center();
    // A click, then the second press comes with the double click.
    QWidget* viewport = tree->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void rebuild(const CharacterTreeWindow& window) {
    QVERIFY(trigger(&window, QStringLiteral("rebuildAction")));
}

} // namespace pelvan::test
