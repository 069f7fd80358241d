#pragma once

#include "platform/dde.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pelvan::test {

// A DDE service that records what it is sent and answers by a rule.
class RecordingDdeServer final : public DdeServer {
public:
    std::unique_ptr<DdeServerConversation> openConversation(const std::string& topic) override;

    std::vector<std::string> topics;   // one per conversation opened
    std::vector<std::string> commands; // every command, refused ones included
    int openConversations = 0;
    // Whether a command is taken; every command by default.
    std::function<bool(const std::string&)> accepts;
};

} // namespace pelvan::test
