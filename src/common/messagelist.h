#pragma once

#include <string>
#include <vector>

namespace pelvan {

// A list of items (files not copied, say) as a message shows it: a few are
// named in the text itself; a longer list names its first items, says how
// many more there are, and goes whole into the details, which the writer
// opens and scrolls, so the message stays on the screen however long the list.
struct MessageList {
    std::string named;   // "\n"-led lines, then "and N more; ..." when cut
    std::string details; // every item, one a line; empty when all are named
    bool cut() const { return !details.empty(); }
};

MessageList messageList(const std::vector<std::string>& items);

} // namespace pelvan
