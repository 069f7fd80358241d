/*
 * Exposes TreeNodes to Qt views as a one-column read-only model whose indexes carry their node
 * number as internal id. index() sorts a level the first time a row of it is asked for, so nodes_
 * is mutable and rows match node numbers only after that sort; setNodes() swaps the whole tree
 * inside a model reset.
 */
#include "sorting/charactertreemodel.h"

#include "platform/bytetext.h"

#include <utility>

namespace pelvan {

CharacterTreeModel::CharacterTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

void CharacterTreeModel::setNodes(TreeNodes nodes) {
    // The reset makes views drop every index, whose node numbers would name other nodes in the new
    // arrays.
    beginResetModel();
    nodes_ = std::move(nodes);
    endResetModel();
}

std::string_view CharacterTreeModel::nodeBytes(const QModelIndex& index) const {
    return index.isValid() ? nodes_.text(nodeOf(index)) : std::string_view();
}

QModelIndex CharacterTreeModel::indexOf(TreeNodes::Index node) const {
    return createIndex(int(nodes_.row(node)), 0, quintptr(node));
}

QModelIndex CharacterTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0 || std::size_t(row) >= std::size_t(rowCount(parent)))
        return {};
    if (!parent.isValid()) {
        // Once the top level is sorted, a top-level node's number equals its row, so the row
        // serves as the internal id.
        nodes_.sortChildren(TreeNodes::kNone);
        return createIndex(row, 0, quintptr(row));
    }
    // Sorting must come before child(), because reordering a level changes which node each row
    // names.
    nodes_.sortChildren(nodeOf(parent));
    const TreeNodes::Index node = nodes_.child(nodeOf(parent), std::size_t(row));
    return createIndex(row, 0, quintptr(node));
}

QModelIndex CharacterTreeModel::parent(const QModelIndex& child) const {
    if (!child.isValid())
        return {};
    const TreeNodes::Index above = nodes_.parent(nodeOf(child));
    return above == TreeNodes::kNone ? QModelIndex() : indexOf(above);
}

int CharacterTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(nodes_.topLevelCount());
    return parent.column() == 0 ? int(nodes_.childCount(nodeOf(parent))) : 0;
}

int CharacterTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool CharacterTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant CharacterTreeModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return textOfBytes(nodeBytes(index));
}

Qt::ItemFlags CharacterTreeModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace pelvan
