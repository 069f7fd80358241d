/*
 * Gives every conversation the server opens a record of its topic. While alive, a conversation
 * counts itself in openConversations. Each command it executes is stored before the accepts rule
 * decides it.
 */
#include "recordingdde.h"

namespace pelvan::test {

namespace {

class RecordingConversation final : public DdeServerConversation {
public:
    explicit RecordingConversation(RecordingDdeServer& server) : server_(server) {
        ++server_.openConversations;
    }
    ~RecordingConversation() override { --server_.openConversations; }

    bool execute(const std::string& command) override {
        server_.commands.push_back(command);
        // With no accepts rule set, every command is taken.
        return !server_.accepts || server_.accepts(command);
    }

private:
    RecordingDdeServer& server_;
};

} // namespace

std::unique_ptr<DdeServerConversation>
RecordingDdeServer::openConversation(const std::string& topic) {
    topics.push_back(topic);
    return std::make_unique<RecordingConversation>(*this);
}

} // namespace pelvan::test
