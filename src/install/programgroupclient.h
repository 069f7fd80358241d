#pragma once

#include "platform/dde.h"

#include <functional>
#include <string>
#include <vector>

namespace pelvan {

// How the program manager shows a group after creating it.
enum GroupShowMode { activateNormalSize, activateAndIconize, activateMaximize, iconizeNoActivate };

// The number the show command carries for each way of showing: 1, 2, 3, 7.
int showGroupNumber(GroupShowMode show);

// The three fields of an item line: command line, name, icon file.
struct ProgramItemFields {
    std::string commandLine;
    std::string name;
    std::string iconFile;
    bool operator==(const ProgramItemFields&) const = default;
};

// Creates a program group with its items in the desktop's program manager,
// reached over a conversation with the service "progman".
class ProgramGroupClient final : public DdeClientConversation {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(ProgramGroupClient& Sender)>;

    explicit ProgramGroupClient(QObject* owner = nullptr);
    ~ProgramGroupClient() override;

    // One line per item, "command line,name,icon file"; the component's own
    // copy of whatever list is assigned.
    std::vector<std::string> programItems;
    std::string programGroup;
    GroupShowMode ShowGroup = activateNormalSize;
    // Raised when the group command, or an item command, cannot be sent.
    NotifyEvent onGroupError;
    NotifyEvent onItemError;

    // Opens the conversation, sends the group, then every item in order, and
    // closes the conversation. Reports nothing beyond the two events.
    void buildGroup();

    bool openProgramManager();
    void closeProgramManager();
    // The create command (onGroupError when it cannot be sent), then the show
    // command, whose outcome is ignored.
    void sendGroup(const std::string& group);
    // The add command; onItemError when it cannot be sent.
    void sendItem(const std::string& commandLine, const std::string& name,
                  const std::string& iconFile);

    // Splits an item line at its first two ","; the third field takes the
    // rest, further "," included. Missing fields are empty; nothing is trimmed.
    static ProgramItemFields splitItem(const std::string& item);

    // The command strings, each ending with CR LF.
    static std::string createGroupCommand(const std::string& group);
    static std::string showGroupCommand(const std::string& group, GroupShowMode show);
    static std::string addItemCommand(const std::string& commandLine, const std::string& name,
                                      const std::string& iconFile);
};

} // namespace pelvan
