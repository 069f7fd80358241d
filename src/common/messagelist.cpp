#include "common/messagelist.h"

namespace pelvan {

namespace {

// Up to this many items are all named; of a longer list, the first few.
constexpr std::size_t kNamedWhole = 5;
constexpr std::size_t kNamedBeforeTheRest = 3;

} // namespace

MessageList messageList(const std::vector<std::string>& items) {
    MessageList list;
    const bool cut = items.size() > kNamedWhole;
    const std::size_t named = cut ? kNamedBeforeTheRest : items.size();
    for (std::size_t i = 0; i < named; ++i)
        list.named += "\n" + items[i];
    if (cut) {
        list.named += "\n\nand " + std::to_string(items.size() - named) +
                      " more; the details list every file.";
        for (const std::string& item : items)
            list.details += item + "\n";
    }
    return list;
}

} // namespace pelvan
