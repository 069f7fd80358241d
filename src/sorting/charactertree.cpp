#include "sorting/charactertree.h"

#include "notebook/recordfile.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "common/wordlists.h"

#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace pelvan {

namespace {

// The text a node is collated by. It is never shown, so it need not give the
// bytes back: every byte that is not UTF-8 collates as U+FFFD, and the ties
// this makes are broken on the bytes (NodeTextOrder), which keeps the order
// of every tree shown and saved so far.
QString collatedText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The order of two texts by their keys: the locale-aware order, then the
// bytes. Siblings that tie on both keep the order they came in.
int compareTexts(const QCollatorSortKey& keyA, std::string_view a, const QCollatorSortKey& keyB,
                 std::string_view b) {
    if (const int c = keyA.compare(keyB); c != 0)
        return c;
    return a.compare(b);
}

} // namespace

// Puts nodes together into TreeNodes: each node is added under its parent,
// children in insertion order, into one buffer of texts. The levels are left
// for TreeNodes to sort.
class TreeAssembler final {
public:
    using Index = TreeNodes::Index;
    static constexpr Index kNone = TreeNodes::kNone;

    TreeAssembler() : order_(std::make_shared<const NodeTextOrder>()) {}

    // Room for the nodes of a file of `bytes` bytes, one node a line.
    void reserveFor(std::size_t bytes) {
        texts_.reserve(bytes);
        nodes_.reserve(bytes / 8);
    }

    Index add(std::string_view text, Index parent) {
        const auto index = Index(nodes_.size());
        const auto begin = Index(texts_.size());
        texts_.append(text);
        const Index depth = parent == kNone ? 0 : nodes_[parent].depth + 1;
        nodes_.push_back(Node{begin, Index(text.size()), parent, depth, kNone, kNone, kNone});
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

    // True when a comes before b in display order (depth first, each level in
    // the order TreeNodes sorts it by).
    bool displayBefore(Index a, Index b) {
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
        const int c = compareTexts(key(a), text(a), key(b), text(b));
        return c != 0 ? c < 0 : a < b;
    }

    // The nodes level by level, so that the children of a node lie side by
    // side, each level in insertion order.
    TreeNodes finish() {
        TreeNodes result;
        result.order_ = order_;
        result.nodes_.reserve(nodes_.size());
        std::vector<Index> order; // order[i]: the node added that is result node i
        order.reserve(nodes_.size());
        const auto appendLevel = [&](Index first) {
            const auto begin = Index(order.size());
            for (Index n = first; n != kNone; n = nodes_[n].nextSibling)
                order.push_back(n);
            return Index(order.size()) - begin;
        };
        result.topLevelCount_ = appendLevel(firstRoot_);
        for (std::size_t i = 0; i < result.topLevelCount_; ++i)
            result.nodes_.push_back(node(order[i], kNone));
        for (Index i = 0; i < Index(result.nodes_.size()); ++i) {
            result.nodes_[i].firstChild = Index(order.size());
            result.nodes_[i].childCount = appendLevel(nodes_[order[i]].firstChild);
            for (Index c = result.nodes_[i].firstChild; c < Index(order.size()); ++c)
                result.nodes_.push_back(node(order[c], i));
        }
        result.texts_ = std::move(texts_);
        result.sortedLevels_.assign(result.nodes_.size() + 1, false);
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

    // A node's collation key, made when first compared.
    const QCollatorSortKey& key(Index node) {
        auto found = keys_.find(node);
        if (found == keys_.end())
            found = keys_.emplace(node, order_->sortKey(text(node))).first;
        return found->second;
    }

    TreeNodes::Node node(Index added, Index parent) const {
        return TreeNodes::Node{nodes_[added].textBegin, nodes_[added].textSize, parent, 0, 0};
    }

    std::shared_ptr<const NodeTextOrder> order_;
    std::string texts_;
    std::vector<Node> nodes_;
    // Few nodes are ever compared before the levels are sorted.
    std::unordered_map<Index, QCollatorSortKey> keys_;
    Index firstRoot_ = kNone;
    Index lastRoot_ = kNone;
};

namespace {

// A hash of text that finds a std::string key by a string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};

// Builds the tree of one rebuild from the records' names and group texts.
// The search for the first node in display order only ever compares two
// nodes, and the relative display order of two nodes never changes when
// others are added. For every group text the builder remembers the node that
// comes first in display order with that text (ignoring ASCII letter case),
// so each record costs a hash lookup and a few comparisons instead of a walk
// over the whole tree. Only texts that are some record's group text can ever
// be looked up, so only those are kept: a handful, however many names.
class TreeBuilder final {
public:
    using Index = TreeNodes::Index;

    explicit TreeBuilder(const NameList& groups) {
        for (std::size_t record = 1; record <= groups.size(); ++record)
            firstByKey_.try_emplace(std::string(groups.name(record)), TreeNodes::kNone);
    }

    // `group` is the group text of the record's group line.
    void addCharacter(std::string_view group, std::string_view name) {
        Index& first = firstByKey_.find(group)->second;
        if (first == TreeNodes::kNone)
            first = nodes_.add(group, TreeNodes::kNone);
        noteKey(nodes_.add(name, first), name);
    }

    TreeNodes finish() {
        TreeNodes tree = nodes_.finish();
        tree.sortAll();
        return tree;
    }

private:
    // Remembers `node` as the first node of its upper-cased text when that is
    // a group text and the node comes before the one known so far.
    void noteKey(Index node, std::string_view text) {
        key_.assign(text);
        for (char& c : key_)
            c = asciiUpper(c);
        const auto found = firstByKey_.find(std::string_view(key_));
        if (found == firstByKey_.end())
            return;
        Index& first = found->second;
        if (first == TreeNodes::kNone || nodes_.displayBefore(node, first))
            first = node;
    }

    TreeAssembler nodes_;
    std::unordered_map<std::string, Index, TextHash, std::equal_to<>> firstByKey_;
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
    nodes.reserveFor(std::size_t(std::max<std::int64_t>(0, reader.stamp().size)));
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
    names.reserveFor(std::size_t(std::max<std::int64_t>(0, reader.stamp().size)));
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
    return compareTexts(sortKey(a), a, sortKey(b), b);
}

QCollatorSortKey NodeTextOrder::sortKey(std::string_view text) const {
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
    CompactCharacterTree tree;
    NameList groups;
    // Records end where the notebook ends them, at a line that is exactly
    // "#" or "##", so the n-th name is always the notebook's record n. A
    // record may end at its very first or second line in a damaged file.
    std::string first, second, line;
    while (reader.readLine(first)) {
        bool ended = isTerminator(first);
        second.clear();
        if (!ended && reader.readLine(second))
            ended = isTerminator(second);
        tree.names.append(first.empty() ? std::string_view() : std::string_view(first).substr(1));
        for (char& c : second)
            c = asciiUpper(c);
        groups.append(second);
        if (afterRecord)
            afterRecord();
        while (!ended && reader.readLine(line))
            ended = isTerminator(line);
    }
    TreeBuilder builder(groups);
    for (std::size_t record = 1; record <= groups.size(); ++record)
        builder.addCharacter(groups.name(record), tree.names.name(record));
    tree.nodes = builder.finish();
    return tree;
}

CharacterTree buildCharacterTree(const std::string& recordFile,
                                 const std::function<void()>& afterRecord) {
    return buildCompactTree(recordFile, afterRecord).nested();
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
        TreeAssembler nodes;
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
    loaded.tree.nodes.sortAll();
    return LoadedCharacterTree{loaded.tree.nested(), std::move(loaded.error)};
}

std::size_t TreeNodes::row(Index node) const {
    const Index above = nodes_[node].parent;
    return above == kNone ? node : node - nodes_[above].firstChild;
}

void TreeNodes::sortChildren(Index parent) {
    const std::size_t level = parent == kNone ? 0 : std::size_t(parent) + 1;
    if (sortedLevels_.empty() || sortedLevels_[level])
        return;
    sortedLevels_[level] = true;
    const Index first = parent == kNone ? 0 : nodes_[parent].firstChild;
    const Index count = parent == kNone ? Index(topLevelCount_) : nodes_[parent].childCount;
    if (count < 2)
        return;
    // Ties keep the order the nodes came in: their order now, as no level is
    // sorted twice.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(count);
    for (Index i = 0; i < count; ++i)
        keys.push_back(order_->sortKey(text(first + i)));
    const auto before = [&](Index a, Index b) {
        const int c = compareTexts(keys[a], text(first + a), keys[b], text(first + b));
        return c != 0 ? c < 0 : a < b;
    };
    std::vector<Index> permutation(count);
    std::iota(permutation.begin(), permutation.end(), Index(0));
    // A saved tree comes in display order: most levels need no sort.
    if (std::is_sorted(permutation.begin(), permutation.end(), before))
        return;
    std::sort(permutation.begin(), permutation.end(), before);
    std::vector<Node> sorted;
    sorted.reserve(count);
    for (const Index i : permutation)
        sorted.push_back(nodes_[first + i]);
    std::vector<bool> sortedBelow(count);
    for (Index i = 0; i < count; ++i)
        sortedBelow[i] = sortedLevels_[first + permutation[i] + 1];
    for (Index i = 0; i < count; ++i) {
        nodes_[first + i] = sorted[i];
        sortedLevels_[first + i + 1] = sortedBelow[i];
        for (Index c = 0; c < sorted[i].childCount; ++c)
            nodes_[sorted[i].firstChild + c].parent = first + i;
    }
}

void TreeNodes::sortAll() {
    sortChildren(kNone);
    for (Index node = 0; node < Index(nodes_.size()); ++node)
        sortChildren(node);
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

void NameList::reserveFor(std::size_t bytes) {
    bytes_.reserve(bytes);
    ends_.reserve(bytes / 8);
}

void NameList::append(std::string_view name) {
    bytes_ += name;
    ends_.push_back(std::uint32_t(bytes_.size()));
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
