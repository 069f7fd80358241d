#pragma once

#include "sorting/charactertree.h"

#include <QAbstractItemModel>

#include <string_view>

namespace pelvan {

// The character tree as a view shows it: one read-only column over the
// loaded nodes, each index naming its node by number, so a tree of 100,000
// names costs its flat arrays and no object per name. A level is sorted when
// the view first asks for a node of it, and a node's text is made only when
// the view shows it.
class CharacterTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit CharacterTreeModel(QObject* parent = nullptr);

    // Shows these nodes instead of the ones shown.
    void setNodes(TreeNodes nodes);
    // The nodes, their levels sorted as far as the view has reached (a
    // rebuilt tree is sorted whole).
    const TreeNodes& nodes() const { return nodes_; }

    // The bytes of the node at `index`, exactly as loaded: a shown text cannot
    // say every byte (a leading byte order mark).
    std::string_view nodeBytes(const QModelIndex& index) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    static TreeNodes::Index nodeOf(const QModelIndex& index) {
        return TreeNodes::Index(index.internalId());
    }
    QModelIndex indexOf(TreeNodes::Index node) const;

    // Sorted level by level as the view reaches it.
    mutable TreeNodes nodes_;
};

} // namespace pelvan
