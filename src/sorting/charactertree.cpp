#include "sorting/charactertree.h"

#include "notebook/recordfile.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "common/wordlists.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace pelvan {

namespace {

// The text a node is collated by. It is never shown, so it need not give the
// bytes back: every byte that is not UTF-8 collates as U+FFFD, and the ties
// this makes are broken on the bytes (NodeTextOrder), which keeps the order
// of every tree shown and saved so far.
QString collatedText(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

// Puts nodes together into TreeNodes: each node is added under its parent
// (children in insertion order) and every level is sorted once at the end.
// The texts go into one buffer, and the nodes keep their collation keys only
// until the sort.
class TreeAssembler final {
public:
    using Index = TreeNodes::Index;
    static constexpr Index kNone = TreeNodes::kNone;

    explicit TreeAssembler(const NodeTextOrder& order) : order_(order) {}

    Index add(std::string_view text, Index parent) {
        const auto index = Index(nodes_.size());
        const auto begin = Index(texts_.size());
        texts_.append(text);
        const Index depth = parent == kNone ? 0 : nodes_[parent].depth + 1;
        nodes_.push_back(Node{begin, Index(text.size()), parent, depth, kNone, kNone, kNone});
        keys_.push_back(order_.sortKey(std::string(text)));
        Index& last = parent == kNone ? lastRoot_ : nodes_[parent].lastChild;
        Index& first = parent == kNone ? firstRoot_ : nodes_[parent].firstChild;
        if (last == kNone)
            first = index;
        else
            nodes_[last].nextSibling = index;
        last = index;
        return index;
    }

    std::string_view text(Index node) const {
        return std::string_view(texts_).substr(nodes_[node].textBegin, nodes_[node].textSize);
    }

    // Sibling order: the locale-aware order, then the bytes, then the order of
    // insertion (an added node goes after identical ones).
    bool siblingBefore(Index a, Index b) const {
        if (const int c = keys_[a].compare(keys_[b]); c != 0)
            return c < 0;
        if (const int c = text(a).compare(text(b)); c != 0)
            return c < 0;
        return a < b;
    }

    // True when a comes before b in display order (depth first, each level in
    // sibling order).
    bool displayBefore(Index a, Index b) const {
        if (a == b)
            return false;
        while (nodes_[a].depth > nodes_[b].depth) {
            a = nodes_[a].parent;
            if (a == b)
                return false; // b is an ancestor of a
        }
        while (nodes_[b].depth > nodes_[a].depth) {
            b = nodes_[b].parent;
            if (a == b)
                return true; // a is an ancestor of b
        }
        while (nodes_[a].parent != nodes_[b].parent) {
            a = nodes_[a].parent;
            b = nodes_[b].parent;
        }
        return siblingBefore(a, b);
    }

    // The nodes level by level, so that the children of a node lie side by
    // side, each level sorted.
    TreeNodes finish() {
        TreeNodes result;
        result.nodes_.reserve(nodes_.size());
        std::vector<Index> order; // order[i]: the node added that is result node i
        order.reserve(nodes_.size());
        std::vector<Index> level;
        const auto appendSorted = [&](Index first) {
            level.clear();
            for (Index n = first; n != kNone; n = nodes_[n].nextSibling)
                level.push_back(n);
            std::sort(level.begin(), level.end(),
                      [this](Index a, Index b) { return siblingBefore(a, b); });
            order.insert(order.end(), level.begin(), level.end());
            return Index(level.size());
        };
        result.topLevelCount_ = appendSorted(firstRoot_);
        for (std::size_t i = 0; i < result.topLevelCount_; ++i)
            result.nodes_.push_back(node(order[i], kNone));
        for (Index i = 0; i < Index(result.nodes_.size()); ++i) {
            result.nodes_[i].firstChild = Index(order.size());
            result.nodes_[i].childCount = appendSorted(nodes_[order[i]].firstChild);
            for (Index c = result.nodes_[i].firstChild; c < Index(order.size()); ++c)
                result.nodes_.push_back(node(order[c], i));
        }
        result.texts_ = std::move(texts_);
        return result;
    }

private:
    struct Node {
        Index textBegin;
        Index textSize;
        Index parent;
        Index depth;
        Index firstChild;
        Index lastChild;
        Index nextSibling;
    };

    TreeNodes::Node node(Index added, Index parent) const {
        return TreeNodes::Node{nodes_[added].textBegin, nodes_[added].textSize, parent, 0, 0};
    }

    const NodeTextOrder& order_;
    std::string texts_;
    std::vector<Node> nodes_;
    std::vector<QCollatorSortKey> keys_;
    Index firstRoot_ = kNone;
    Index lastRoot_ = kNone;
};

namespace {

// Upper-cased node texts, each mapped to one node: an open-addressing table
// over the builder's own buffer of keys, so the 100,000 names of a large
// notebook cost no allocation each.
class NodesByKey final {
public:
    using Index = TreeNodes::Index;

    // The node of `key`, or kNone.
    Index find(std::string_view key) const {
        if (slots_.empty())
            return TreeNodes::kNone;
        return slots_[slotOf(key, std::hash<std::string_view>()(key))].node;
    }

    // The node of `key`, which becomes `node` when it has none.
    Index& insert(std::string_view key, Index node) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        const std::size_t hash = std::hash<std::string_view>()(key);
        Slot& slot = slots_[slotOf(key, hash)];
        if (slot.node == TreeNodes::kNone) {
            slot = Slot{node, Index(keys_.size()), Index(key.size()), hash};
            keys_.append(key);
            ++count_;
        }
        return slot.node;
    }

private:
    struct Slot {
        Index node = TreeNodes::kNone;
        Index keyBegin = 0;
        Index keySize = 0;
        std::size_t hash = 0;
    };

    std::string_view keyOf(const Slot& slot) const {
        return std::string_view(keys_).substr(slot.keyBegin, slot.keySize);
    }

    // The slot holding `key`, or the empty slot where it goes.
    std::size_t slotOf(std::string_view key, std::size_t hash) const {
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.node == TreeNodes::kNone || (slot.hash == hash && keyOf(slot) == key))
                return i;
        }
    }

    void grow() {
        std::vector<Slot> old(std::max<std::size_t>(64, slots_.size() * 2));
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (slot.node == TreeNodes::kNone)
                continue;
            std::size_t i = slot.hash & mask;
            while (slots_[i].node != TreeNodes::kNone)
                i = (i + 1) & mask;
            slots_[i] = slot;
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::string keys_;
};

// Builds the tree of one rebuild. The search for the first node in display
// order only ever compares two nodes, and the relative display order of two
// nodes never changes when others are added. For every upper-cased text the
// builder remembers the node that comes first in display order, so each
// record costs a hash lookup and a few comparisons instead of a walk over the
// whole tree.
class TreeBuilder final {
public:
    explicit TreeBuilder(const NodeTextOrder& order) : nodes_(order) {}

    // `group` is the group text of the record's group line.
    void addCharacter(std::string_view group, std::string_view name) {
        TreeNodes::Index parent = firstByKey_.find(group);
        if (parent == TreeNodes::kNone) {
            parent = nodes_.add(group, TreeNodes::kNone);
            firstByKey_.insert(group, parent);
        }
        noteKey(nodes_.add(name, parent), name);
    }

    TreeNodes finish() { return nodes_.finish(); }

private:
    // Remembers `node` as the first node of its upper-cased text when it comes
    // before the one known so far.
    void noteKey(TreeNodes::Index node, std::string_view text) {
        key_.assign(text);
        for (char& c : key_)
            c = asciiUpper(c);
        TreeNodes::Index& first = firstByKey_.insert(key_, node);
        if (nodes_.displayBefore(node, first))
            first = node;
    }

    TreeAssembler nodes_;
    NodesByKey firstByKey_;
    std::string key_;
};

void appendSavedLines(const std::vector<TreeNode>& nodes, std::size_t depth,
                      std::vector<std::string>& lines) {
    for (const TreeNode& node : nodes) {
        lines.push_back(std::string(depth, '\t') + node.text);
        appendSavedLines(node.children, depth + 1, lines);
    }
}

std::string openError(const std::string& path, int errorNumber) {
    const std::string name = resolveName(path);
    return "Cannot open " + name + ": " + reasonText(directoryExists(name) ? EISDIR : errorNumber);
}

// A node's text as a message quotes it: a damaged file may hold a line of any
// length, and a message box must stay readable.
std::string shortened(const std::string& text) {
    constexpr std::size_t kShown = 60;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// Reads the saved tree into `nodes` in file order. Returns an error message
// when a line lies more than one level below the line before it; the nodes
// before that line stay.
std::string readSavedTree(const std::string& path, TreeAssembler& nodes) {
    // The saved tree is read to its physical end, so a lone end-of-file mark
    // on a line of its own is passed over and what follows it still loads,
    // and a name holding a zero byte comes back whole.
    TextReader reader(TextEnd::None);
    if (!reader.open(path))
        throw FileError(openError(path, errno));
    // latest[d] is the latest node of depth d, or none where a line went to
    // the top level for want of a node one level up.
    std::vector<TreeNodes::Index> latest;
    std::size_t previousDepth = 0;
    std::size_t lineNumber = 0;
    std::string line;
    while (reader.readLine(line)) {
        ++lineNumber;
        if (line == "\x1a")
            continue;
        const std::size_t depth = std::min(line.find_first_not_of("\t "), line.size());
        if (depth > previousDepth + 1) {
            return "The saved character tree " + path + " is damaged at line " +
                   std::to_string(lineNumber) + ": \"" + shortened(line.substr(depth)) +
                   "\" lies " + std::to_string(depth - previousDepth) +
                   " levels below the line before it. The tree is shown up to that line and "
                   "the names are not loaded; press Rebuild to make the tree anew.";
        }
        const TreeNodes::Index parent =
            depth > 0 && depth - 1 < latest.size() ? latest[depth - 1] : TreeNodes::kNone;
        latest.resize(depth + 1, TreeNodes::kNone);
        latest[depth] = nodes.add(std::string_view(line).substr(depth), parent);
        previousDepth = depth;
    }
    return {};
}

// Reads the name list, each line one entry.
NameList readNameList(const std::string& path) {
    TextReader reader;
    if (!reader.open(path))
        throw FileError(openError(path, errno));
    NameList names;
    std::string line;
    while (reader.readLine(line))
        names.append(line);
    return names;
}

void appendNested(const TreeNodes& tree, TreeNodes::Index first, std::size_t count,
                  std::vector<TreeNode>& level) {
    level.reserve(count);
    for (TreeNodes::Index node = first; node < first + count; ++node) {
        level.push_back(TreeNode{std::string(tree.text(node)), {}});
        if (tree.childCount(node) > 0)
            appendNested(tree, tree.child(node, 0), tree.childCount(node), level.back().children);
    }
}

// The saved tree's lines, each ended by CR LF, in display order.
void appendSavedBytes(const TreeNodes& tree, TreeNodes::Index first, std::size_t count,
                      std::size_t depth, std::string& bytes) {
    for (TreeNodes::Index node = first; node < first + count; ++node) {
        bytes.append(depth, '\t');
        bytes += tree.text(node);
        bytes += "\r\n";
        if (tree.childCount(node) > 0)
            appendSavedBytes(tree, tree.child(node, 0), tree.childCount(node), depth + 1, bytes);
    }
}

} // namespace

NodeTextOrder::NodeTextOrder() = default;

int NodeTextOrder::compare(const std::string& a, const std::string& b) const {
    // By the collation keys the tree is sorted with: the collator's direct
    // comparison can differ from them (in the C locale a key ends at a zero
    // byte, which a damaged character file can put into a name).
    if (const int c = sortKey(a).compare(sortKey(b)); c != 0)
        return c;
    return a.compare(b);
}

QCollatorSortKey NodeTextOrder::sortKey(const std::string& text) const {
    return collator_.sortKey(collatedText(text));
}

std::vector<std::size_t> CharacterTree::recordsNamed(const std::string& name) const {
    std::vector<std::size_t> records;
    for (std::size_t i = 0; i < characterNames.size(); ++i) {
        if (characterNames[i] == name)
            records.push_back(i + 1);
    }
    return records;
}

std::vector<std::string> CharacterTree::savedTreeLines() const {
    std::vector<std::string> lines;
    appendSavedLines(nodes, 0, lines);
    return lines;
}

std::string groupText(const std::string& groupLine) {
    std::string text = groupLine;
    for (char& c : text)
        c = asciiUpper(c);
    return text;
}

CompactCharacterTree buildCompactTree(const std::string& recordFile,
                                      const std::function<void()>& afterRecord) {
    TextReader reader;
    if (!reader.open(recordFile))
        throw FileError(openError(recordFile, errno));
    const NodeTextOrder order;
    TreeBuilder builder(order);
    CompactCharacterTree tree;
    // Records end where the notebook ends them, at a line that is exactly
    // "#" or "##", so the n-th name is always the notebook's record n. A
    // record may end at its very first or second line in a damaged file.
    std::string first, second, line;
    while (reader.readLine(first)) {
        bool ended = isTerminator(first);
        second.clear();
        if (!ended && reader.readLine(second))
            ended = isTerminator(second);
        const std::string_view name =
            first.empty() ? std::string_view() : std::string_view(first).substr(1);
        for (char& c : second)
            c = asciiUpper(c);
        builder.addCharacter(second, name);
        tree.names.append(name);
        if (afterRecord)
            afterRecord();
        while (!ended && reader.readLine(line))
            ended = isTerminator(line);
    }
    tree.nodes = builder.finish();
    return tree;
}

CharacterTree buildCharacterTree(const std::string& recordFile,
                                 const std::function<void()>& afterRecord) {
    return buildCompactTree(recordFile, afterRecord).nested();
}

void sortTreeNodes(std::vector<TreeNode>& nodes, const NodeTextOrder& order) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(nodes.size());
    for (const TreeNode& node : nodes)
        keys.push_back(order.sortKey(node.text));
    std::vector<std::size_t> permutation(nodes.size());
    std::iota(permutation.begin(), permutation.end(), std::size_t(0));
    std::stable_sort(permutation.begin(), permutation.end(), [&](std::size_t a, std::size_t b) {
        const int c = keys[a].compare(keys[b]);
        return c != 0 ? c < 0 : nodes[a].text < nodes[b].text;
    });
    std::vector<TreeNode> sorted;
    sorted.reserve(nodes.size());
    for (const std::size_t i : permutation)
        sorted.push_back(std::move(nodes[i]));
    nodes = std::move(sorted);
    for (TreeNode& node : nodes)
        sortTreeNodes(node.children, order);
}

void saveCharacterTree(const CharacterTree& tree, const std::string& treeFile,
                       const std::string& namesFile) {
    writeTextLines(treeFile, tree.savedTreeLines(), TextEnd::None);
    writeTextLines(namesFile, tree.characterNames);
}

void saveCompactTree(const TreeNodes& nodes, const NameList& names, const std::string& treeFile,
                     const std::string& namesFile) {
    // As writeTextLines() writes them: the tree to its physical end, the
    // names with a byte 26 written as a blank.
    std::string bytes;
    appendSavedBytes(nodes, 0, nodes.topLevelCount(), 0, bytes);
    writeFileBytes(treeFile, bytes);
    bytes.clear();
    for (std::size_t record = 1; record <= names.size(); ++record) {
        bytes += names.name(record);
        bytes += "\r\n";
    }
    std::replace(bytes.begin(), bytes.end(), '\x1a', ' ');
    writeFileBytes(namesFile, bytes);
}

LoadedCompactTree loadCompactTree(const std::string& treeFile, const std::string& namesFile) {
    LoadedCompactTree loaded;
    if (canOpenFile(treeFile)) {
        const NodeTextOrder order;
        TreeAssembler nodes(order);
        loaded.error = readSavedTree(treeFile, nodes);
        loaded.tree.nodes = nodes.finish();
        if (!loaded.error.empty())
            return loaded;
    }
    if (canOpenFile(namesFile))
        loaded.tree.names = readNameList(namesFile);
    return loaded;
}

LoadedCharacterTree loadCharacterTree(const std::string& treeFile, const std::string& namesFile) {
    LoadedCompactTree loaded = loadCompactTree(treeFile, namesFile);
    return LoadedCharacterTree{loaded.tree.nested(), std::move(loaded.error)};
}

std::size_t TreeNodes::row(Index node) const {
    const Index above = nodes_[node].parent;
    return above == kNone ? node : node - nodes_[above].firstChild;
}

std::vector<TreeNode> TreeNodes::nested() const {
    std::vector<TreeNode> top;
    appendNested(*this, 0, topLevelCount_, top);
    return top;
}

std::string_view NameList::name(std::size_t record) const {
    const std::size_t begin = record > 1 ? ends_[record - 2] : 0;
    return std::string_view(bytes_).substr(begin, ends_[record - 1] - begin);
}

void NameList::append(std::string_view name) {
    bytes_ += name;
    ends_.push_back(bytes_.size());
}

std::vector<std::size_t> NameList::recordsNamed(std::string_view wanted) const {
    std::vector<std::size_t> records;
    for (std::size_t record = 1; record <= size(); ++record) {
        if (name(record) == wanted)
            records.push_back(record);
    }
    return records;
}

std::vector<std::string> NameList::names() const {
    std::vector<std::string> all;
    all.reserve(size());
    for (std::size_t record = 1; record <= size(); ++record)
        all.emplace_back(name(record));
    return all;
}

CharacterTree CompactCharacterTree::nested() const {
    return CharacterTree{nodes.nested(), names.names()};
}

} // namespace pelvan
