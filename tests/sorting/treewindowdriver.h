#pragma once

// Reading and using the character tree window as a user does, for the tests
// of the tree window alone and of the tree with the notebook.
#include <QModelIndex>
#include <QString>
#include <QStringList>

class QTreeView;

namespace pelvan {
class CharacterTreeWindow;
}

namespace pelvan::test {

QTreeView& treeView(const CharacterTreeWindow& window);

// The tree as the view shows it, in the saved form (TABs for depth).
QStringList viewLines(const CharacterTreeWindow& window);

// The number of groups shown.
int groupCount(const CharacterTreeWindow& window);

// The `index`th node below the group shown as `group`; invalid when there is
// none.
QModelIndex nameNode(const CharacterTreeWindow& window, const QString& group, int index);

// The first node shown as `text` at any level; invalid when there is none.
QModelIndex findNode(const CharacterTreeWindow& window, const QString& text);

// Double-clicks a node as the desktop delivers it, its group opened and the
// node scrolled into view.
void doubleClick(const CharacterTreeWindow& window, const QModelIndex& node);

// Triggers the window's Rebuild command.
void rebuild(const CharacterTreeWindow& window);

} // namespace pelvan::test
