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

// Builds the tree of one rebuild. Children are kept in insertion order while
// building and sorted once at the end: the search for the first node in
// display order only ever compares two nodes, and the relative display order
// of two nodes never changes when others are added. For every upper-cased text
// the builder remembers the node that comes first in display order, so each
// record costs a hash lookup and a few comparisons instead of a walk over the
// whole tree.
class TreeBuilder final {
public:
    explicit TreeBuilder(const NodeTextOrder& order) : order_(order) {}

    void addCharacter(const std::string& group, const std::string& name) {
        const auto found = firstByKey_.find(group);
        std::uint32_t parent;
        if (found != firstByKey_.end()) {
            parent = found->second;
        } else {
            parent = add(group, kNone);
            firstByKey_.emplace(group, parent);
        }
        noteKey(add(name, parent));
    }

    std::vector<TreeNode> finish() { return take(roots_); }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Node {
        std::string text;
        QCollatorSortKey key;
        std::uint32_t parent;
        std::uint32_t depth;
        std::vector<std::uint32_t> children;
    };

    std::uint32_t add(const std::string& text, std::uint32_t parent) {
        const auto index = std::uint32_t(nodes_.size());
        const std::uint32_t depth = parent == kNone ? 0 : nodes_[parent].depth + 1;
        nodes_.push_back(Node{text, order_.sortKey(text), parent, depth, {}});
        (parent == kNone ? roots_ : nodes_[parent].children).push_back(index);
        return index;
    }

    // Remembers `node` as the first node of its upper-cased text when it comes
    // before the one known so far.
    void noteKey(std::uint32_t node) {
        const auto [at, inserted] = firstByKey_.try_emplace(groupText(nodes_[node].text), node);
        if (!inserted && displayBefore(node, at->second))
            at->second = node;
    }

    // Sibling order: the locale-aware order, then the bytes, then the order of
    // insertion (an added child goes after identical ones).
    bool siblingBefore(std::uint32_t a, std::uint32_t b) const {
        if (const int c = nodes_[a].key.compare(nodes_[b].key); c != 0)
            return c < 0;
        if (const int c = nodes_[a].text.compare(nodes_[b].text); c != 0)
            return c < 0;
        return a < b;
    }

    // True when a comes before b in display order (depth first, each level in
    // sibling order).
    bool displayBefore(std::uint32_t a, std::uint32_t b) const {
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

    std::vector<TreeNode> take(std::vector<std::uint32_t>& level) {
        std::sort(level.begin(), level.end(),
                  [this](std::uint32_t a, std::uint32_t b) { return siblingBefore(a, b); });
        std::vector<TreeNode> result;
        result.reserve(level.size());
        for (const std::uint32_t index : level) {
            Node& node = nodes_[index];
            result.push_back(TreeNode{std::move(node.text), take(node.children)});
        }
        return result;
    }

    const NodeTextOrder& order_;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> roots_;
    std::unordered_map<std::string, std::uint32_t> firstByKey_;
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
std::string readSavedTree(const std::string& path, std::vector<TreeNode>& nodes) {
    // The saved tree is read to its physical end, so a lone end-of-file mark
    // on a line of its own is passed over and what follows it still loads,
    // and a name holding a zero byte comes back whole.
    TextReader reader(TextEnd::None);
    if (!reader.open(path))
        throw FileError(openError(path, errno));
    // latest[d] is the latest node of depth d, or null where a line went to
    // the top level for want of a node one level up.
    std::vector<TreeNode*> latest;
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
        TreeNode* parent = depth > 0 && depth - 1 < latest.size() ? latest[depth - 1] : nullptr;
        std::vector<TreeNode>& level = parent != nullptr ? parent->children : nodes;
        level.push_back(TreeNode{line.substr(depth), {}});
        latest.resize(depth + 1, nullptr);
        latest[depth] = &level.back();
        previousDepth = depth;
    }
    return {};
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

CharacterTree buildCharacterTree(const std::string& recordFile,
                                 const std::function<void()>& afterRecord) {
    TextReader reader;
    if (!reader.open(recordFile))
        throw FileError(openError(recordFile, errno));
    const NodeTextOrder order;
    TreeBuilder builder(order);
    CharacterTree tree;
    // Records end where the notebook ends them, at a line that is exactly
    // "#" or "##", so the n-th name is always the notebook's record n. A
    // record may end at its very first or second line in a damaged file.
    std::string first, second, line;
    while (reader.readLine(first)) {
        bool ended = isTerminator(first);
        second.clear();
        if (!ended && reader.readLine(second))
            ended = isTerminator(second);
        std::string name = first.empty() ? first : first.substr(1);
        builder.addCharacter(groupText(second), name);
        tree.characterNames.push_back(std::move(name));
        if (afterRecord)
            afterRecord();
        while (!ended && reader.readLine(line))
            ended = isTerminator(line);
    }
    tree.nodes = builder.finish();
    return tree;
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

LoadedCharacterTree loadCharacterTree(const std::string& treeFile, const std::string& namesFile) {
    LoadedCharacterTree loaded;
    if (canOpenFile(treeFile)) {
        loaded.error = readSavedTree(treeFile, loaded.tree.nodes);
        sortTreeNodes(loaded.tree.nodes, NodeTextOrder());
        if (!loaded.error.empty())
            return loaded;
    }
    if (canOpenFile(namesFile))
        loaded.tree.characterNames = readTextLines(namesFile);
    return loaded;
}

} // namespace pelvan
