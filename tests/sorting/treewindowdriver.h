#pragma once

// Reading and using the character tree window as a user does, for the tests
// of the tree window alone and of the tree with the notebook.
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace pelvan {
class CharacterTreeWindow;
}

namespace pelvan::test {

QTreeWidget& treeView(const CharacterTreeWindow& window);

// The tree as the view shows it, in the saved form (TABs for depth).
QStringList viewLines(const CharacterTreeWindow& window);

// The `index`th node below the group shown as `group`; null when there is
// none.
QTreeWidgetItem* nameNode(const CharacterTreeWindow& window, const QString& group, int index);

// Double-clicks a node as the desktop delivers it, its group opened and the
// node scrolled into view.
void doubleClick(QTreeWidgetItem* node);

// Triggers the window's Rebuild command.
void rebuild(const CharacterTreeWindow& window);

} // namespace pelvan::test
