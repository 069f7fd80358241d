// The character tree's files. The saved tree "junk.obj" (and the name list
// "junk.tmp") load from any bytes: every line up to a damaged one becomes one
// node, each level sorted, the names load only when the tree was whole, and
// the tree saved again loads again unchanged. The same bytes read as a
// character file "char.obj" rebuild a tree holding every name once below a
// group node, which also saves and loads unchanged.
//
// Input: the bytes of all three files.

#include "fuzzsupport.h"

#include "platform/fileio.h"
#include "platform/textfile.h"
#include "sorting/charactertree.h"

#include <algorithm>

using namespace pelvan;
using namespace pelvan::fuzz;

namespace {

void collect(const std::vector<TreeNode>& nodes, std::size_t depth, std::vector<std::string>& names,
             std::size_t& count, bool& savable, const NodeTextOrder& order) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TreeNode& node = nodes[i];
        ++count;
        if (depth > 0)
            names.push_back(node.text);
        if (i > 0)
            FUZZ_CHECK(order.compare(nodes[i - 1].text, node.text) <= 0,
                       "siblings out of order: " + shown(nodes[i - 1].text) + " " +
                           shown(node.text));
        // A saved line is depth TABs and the text: a text that begins with a
        // blank or TAB reads back deeper. (A zero byte is an ordinary
        // character: the saved tree is read to its physical end.)
        if (!node.text.empty() && (node.text[0] == ' ' || node.text[0] == '\t'))
            savable = false;
        collect(node.children, depth + 1, names, count, savable, order);
    }
}

void checkSavesAndLoads(const CharacterTree& tree, const std::string& context) {
    saveCharacterTree(tree, "again.obj", "again.tmp");
    const LoadedCharacterTree back = loadCharacterTree("again.obj", "again.tmp");
    FUZZ_CHECK(back.error.empty(), context + ": " + back.error);
    FUZZ_CHECK(back.tree == tree, context + "\nsaved as " + shown(getFile("again.obj"), 400));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("chartree", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = bytesOf(data, size);
    const NodeTextOrder order;

    // Loading the saved tree.
    putFile(kSavedTreeFile, input);
    putFile(kSavedNamesFile, input);
    const LoadedCharacterTree loaded = loadCharacterTree();
    const std::string context = "saved tree " + shown(input);
    std::vector<std::string> names;
    std::size_t count = 0;
    bool savable = true;
    collect(loaded.tree.nodes, 0, names, count, savable, order);
    std::vector<std::string> lines = splitTextLines(input, TextEnd::None);
    std::erase(lines, std::string("\x1a"));
    if (loaded.error.empty()) {
        FUZZ_CHECK(count == lines.size(), context + ": " + std::to_string(count) + " nodes");
        FUZZ_CHECK(loaded.tree.characterNames == splitTextLines(input), context + ": names");
    } else {
        FUZZ_CHECK(count < lines.size(), context + ": " + loaded.error);
        FUZZ_CHECK(loaded.tree.characterNames.empty(), context + ": names after damage");
    }
    for (const TreeNode& node : loaded.tree.nodes)
        FUZZ_CHECK(node.text != "\x1a", context);
    if (savable)
        checkSavesAndLoads(loaded.tree, context);

    // Rebuilding from a character file.
    putFile(kCharacterFile, input);
    std::size_t records = 0;
    const CharacterTree built = buildCharacterTree(kCharacterFile, [&] { ++records; });
    const std::string builtContext = "character file " + shown(input);
    FUZZ_CHECK(records == built.characterNameCount(), builtContext);
    names.clear();
    count = 0;
    savable = true;
    collect(built.nodes, 0, names, count, savable, order);
    for (const TreeNode& group : built.nodes) {
        FUZZ_CHECK(groupText(group.text) == group.text,
                   builtContext + ": group " + shown(group.text));
        FUZZ_CHECK(!group.children.empty(), builtContext + ": empty group " + shown(group.text));
    }
    std::vector<std::string> listed = built.characterNames;
    std::sort(names.begin(), names.end());
    std::sort(listed.begin(), listed.end());
    FUZZ_CHECK(names == listed, builtContext + ": names in the tree " + shown(names) +
                                    "\nname list " + shown(listed));
    for (std::size_t i = 0; i < built.characterNames.size(); ++i) {
        const auto numbers = built.recordsNamed(built.characterNames[i]);
        FUZZ_CHECK(std::find(numbers.begin(), numbers.end(), i + 1) != numbers.end(), builtContext);
    }
    if (savable)
        checkSavesAndLoads(built, builtContext);
    return 0;
}
