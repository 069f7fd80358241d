/*
 * Drives the character tree window through its tree view, found by the object name
 * "characterTree". It reads the view's model into TAB-indented lines, finds nodes by their exact
 * shown text, and delivers a double click or the Rebuild action as user input would. Each helper
 * reads the model the view holds at the time of the call.
 */
#include "treewindowdriver.h"

#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"

#include <QTreeView>
#include <QtTest>

namespace pelvan::test {

namespace {

// Pre-order walk over column 0 only: a node's line comes before its children's, with one TAB per
// level, so group "G" with child "a" gives "G" then "\ta".
void appendLines(const QModelIndex& node, int depth, QStringList& lines) {
    lines << QString(depth, QLatin1Char('\t')) + node.data().toString();
    const QAbstractItemModel* model = node.model();
    for (int i = 0; i < model->rowCount(node); ++i)
        appendLines(model->index(i, 0, node), depth + 1, lines);
}

QModelIndex firstShownAs(const CharacterTreeWindow& window, const QString& text,
                         Qt::MatchFlags flags) {
    const QAbstractItemModel& model = *treeView(window).model();
    // Searches from the first top-level row and stops at one hit; without Qt::MatchRecursive only
    // top-level rows are looked at.
    const QModelIndexList found =
        model.match(model.index(0, 0), Qt::DisplayRole, text, 1, flags | Qt::MatchExactly);
    return found.isEmpty() ? QModelIndex() : found.front();
}

} // namespace

QTreeView& treeView(const CharacterTreeWindow& window) {
    return control<QTreeView>(&window, QStringLiteral("characterTree"));
}

QStringList viewLines(const CharacterTreeWindow& window) {
    const QAbstractItemModel& model = *treeView(window).model();
    QStringList lines;
    for (int i = 0; i < model.rowCount(); ++i)
        appendLines(model.index(i, 0), 0, lines);
    return lines;
}

int groupCount(const CharacterTreeWindow& window) {
    return treeView(window).model()->rowCount();
}

QModelIndex nameNode(const CharacterTreeWindow& window, const QString& group, int index) {
    const QModelIndex found = firstShownAs(window, group, {});
    // The group is searched among top-level rows only, so a name node with the same text never
    // stands in for a group.
    return found.isValid() ? found.model()->index(index, 0, found) : QModelIndex();
}

QModelIndex findNode(const CharacterTreeWindow& window, const QString& text) {
    return firstShownAs(window, text, Qt::MatchRecursive);
}

void doubleClick(const CharacterTreeWindow& window, const QModelIndex& node) {
    // QVERIFY returns on failure, so no events are sent for an invalid node.
    QVERIFY(node.isValid());
    QTreeView& tree = treeView(window);
    // A node under a collapsed parent has an empty visual rect, so every ancestor is expanded
    // first.
    for (QModelIndex above = node.parent(); above.isValid(); above = above.parent())
        tree.expand(above);
    tree.scrollTo(node);
    // visualRect is in viewport coordinates, which is why the events go to the viewport rather
    // than to the tree.
    const QPoint at = tree.visualRect(node).center();
    // A click, then the second press comes with the double click.
    QWidget* viewport = tree.viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mousePress(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

void rebuild(const CharacterTreeWindow& window) {
    // Fails the test when trigger reports false.
    QVERIFY(trigger(&window, QStringLiteral("rebuildAction")));
}

} // namespace pelvan::test
