#pragma once

#include <QCollator>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelvan {

// The saved tree and the saved name list, both in the working directory.
inline constexpr const char* kSavedTreeFile = "junk.obj";
inline constexpr const char* kSavedNamesFile = "junk.tmp";
// The character record file the tree is built from.
inline constexpr const char* kCharacterFile = "char.obj";

// One node of the character tree: a group ID at the top level, a character's
// name beneath it (and, where a name equals a group ID, further names below).
struct TreeNode {
    std::string text;
    std::vector<TreeNode> children;

    bool operator==(const TreeNode&) const = default;
};

// The order of node texts at every level of the tree: the locale-aware
// comparison of the default locale (QLocale()), made total by breaking its ties
// on the bytes, so two texts compare equal only when they are identical.
class NodeTextOrder final {
public:
    NodeTextOrder();

    int compare(const std::string& a, const std::string& b) const;
    bool operator()(const std::string& a, const std::string& b) const { return compare(a, b) < 0; }

    // The collation key of a text; comparing keys gives the locale-aware part
    // of compare() without converting the texts again.
    QCollatorSortKey sortKey(std::string_view text) const;

private:
    QCollator collator_;
};

// The tree of characters by group, with the name list that maps a name back to
// its record numbers.
struct CharacterTree {
    // The top-level nodes, every level in display order.
    std::vector<TreeNode> nodes;
    // Entry i of the name list (from 1) is characterNames[i - 1]: the name of
    // character record i as it was when the tree was built.
    std::vector<std::string> characterNames;

    std::size_t characterNameCount() const { return characterNames.size(); }

    // The record numbers (from 1) whose name equals `name` exactly, letter case
    // counting, in increasing order.
    std::vector<std::size_t> recordsNamed(const std::string& name) const;

    // The tree as saved: one line per node in display order, as many TABs as
    // the node's depth, then its text.
    std::vector<std::string> savedTreeLines() const;

    bool operator==(const CharacterTree&) const = default;
};

// The nodes of a character tree in a few flat arrays, the form the window
// shows: a tree of 100,000 names costs a few megabytes and no allocation per
// node. The top-level nodes are nodes 0 to topLevelCount() - 1; the children
// of a node are consecutive nodes. A level is put into display order when it
// is first needed (sortChildren()), so a saved tree loads without collating
// every name at start; a node's number and row hold once its level is sorted.
class TreeNodes final {
public:
    using Index = std::uint32_t;
    static constexpr Index kNone = UINT32_MAX;

    std::size_t size() const { return nodes_.size(); }
    bool empty() const { return nodes_.empty(); }
    std::size_t topLevelCount() const { return topLevelCount_; }

    std::string_view text(Index node) const {
        return std::string_view(texts_).substr(nodes_[node].textBegin, nodes_[node].textSize);
    }
    // kNone for a top-level node.
    Index parent(Index node) const { return nodes_[node].parent; }
    // The node's place among its siblings.
    std::size_t row(Index node) const;
    std::size_t childCount(Index node) const { return nodes_[node].childCount; }
    Index child(Index node, std::size_t row) const { return nodes_[node].firstChild + Index(row); }

    // Puts the children of `parent` (kNone: the top level) into display order,
    // once; the order of NodeTextOrder as it was when the nodes were made.
    void sortChildren(Index parent);
    void sortAll();

    // The same nodes, nested; every level sorted before.
    std::vector<TreeNode> nested() const;

private:
    friend class TreeAssembler;

    struct Node {
        Index textBegin;
        Index textSize;
        Index parent;
        Index firstChild;
        Index childCount;
    };

    std::shared_ptr<const NodeTextOrder> order_;
    std::string texts_;
    std::vector<Node> nodes_;
    std::size_t topLevelCount_ = 0;
    // Entry 0: the top level is sorted; entry n + 1: the children of node n.
    std::vector<bool> sortedLevels_;
};

// The name list in one buffer: entry i (from 1) is the name of character
// record i as it was when the tree was built.
class NameList final {
public:
    std::size_t size() const { return ends_.size(); }
    std::string_view name(std::size_t record) const;
    void append(std::string_view name);
    // Room for the names of a file of `bytes` bytes, one name a line.
    void reserveFor(std::size_t bytes);

    // The record numbers (from 1) whose name equals `name` exactly, letter
    // case counting, in increasing order.
    std::vector<std::size_t> recordsNamed(std::string_view name) const;

    std::vector<std::string> names() const;

private:
    std::string bytes_;
    std::vector<std::uint32_t> ends_;
};

// A tree as the window holds it.
struct CompactCharacterTree {
    TreeNodes nodes;
    NameList names;

    CharacterTree nested() const;
};

// The group node text of a group line: the letters a to z turned into A to Z,
// every other byte unchanged.
std::string groupText(const std::string& groupLine);

// Rebuilds the tree and the name list from a character record file. Each record
// is read as its first line ("#" and the name) and its second line (the group
// ID); the rest of it is stepped over up to the line ending it, exactly "#" or
// "##", as the notebook reads records. Every name goes under the first node in display order whose
// text equals its group text ignoring ASCII letter case (a name node as well as
// a group node), or under a new group node. `afterRecord` runs after each
// record. Throws FileError when the file cannot be opened or read.
CharacterTree buildCharacterTree(const std::string& recordFile,
                                 const std::function<void()>& afterRecord = {});
// The same tree in the form the window holds.
CompactCharacterTree buildCompactTree(const std::string& recordFile,
                                      const std::function<void()>& afterRecord = {});

// Writes the tree to treeFile, then the name list to namesFile, each replacing
// its file whole (CR LF line ends). Throws FileError; a file whose write failed
// keeps its old content, and the name list is not written after a failed tree.
void saveCharacterTree(const CharacterTree& tree, const std::string& treeFile = kSavedTreeFile,
                       const std::string& namesFile = kSavedNamesFile);
void saveCompactTree(const TreeNodes& nodes, const NameList& names,
                     const std::string& treeFile = kSavedTreeFile,
                     const std::string& namesFile = kSavedNamesFile);

// What loading the saved tree gave: the tree, and a message when the saved tree
// was damaged (its nodes up to the damage are kept, the name list is not read).
struct LoadedCharacterTree {
    CharacterTree tree;
    std::string error;
};

// Loads the saved tree and name list. A file that cannot be opened leaves its
// part empty. In the tree file the leading TABs and blanks of a line are the
// node's depth; a node goes under the nearest preceding node one level up; a
// line of a lone byte 26 is skipped; a line more than one level deeper than the
// line before it stops the load with `error` set. The nodes are then sorted at
// every level. Throws FileError when a file that opened cannot be read.
LoadedCharacterTree loadCharacterTree(const std::string& treeFile = kSavedTreeFile,
                                      const std::string& namesFile = kSavedNamesFile);

// The same, in the form the window holds.
struct LoadedCompactTree {
    CompactCharacterTree tree;
    std::string error;
};
LoadedCompactTree loadCompactTree(const std::string& treeFile = kSavedTreeFile,
                                  const std::string& namesFile = kSavedNamesFile);

} // namespace pelvan
