#pragma once

#include "platform/dde.h"

#include <functional>
#include <string>
#include <vector>

namespace pelvan {

// How the program manager shows a group after creating it.
enum TActivateType { activateNormalSize, activateAndIconize, activateMaximize, iconizeNoActivate };

// The number the show command carries for each way of showing: 1, 2, 3, 7.
int ShowGroupNumber(TActivateType show);

// The three fields of an item line: command line, name, icon file.
struct ProgramItemFields {
    std::string commandLine;
    std::string name;
    std::string iconFile;
    bool operator==(const ProgramItemFields&) const = default;
};

// Creates a program group with its items in the desktop's program manager,
// reached over a conversation with the service "progman".
class TProgMan final : public TDdeClientConv {
    Q_OBJECT
public:
    using NotifyEvent = std::function<void(TProgMan& Sender)>;

    explicit TProgMan(QObject* owner = nullptr);
    ~TProgMan() override;

    // One line per item, "command line,name,icon file"; the component's own
    // copy of whatever list is assigned.
    std::vector<std::string> programItems;
    std::string programGroup;
    TActivateType ShowGroup = activateNormalSize;
    // Raised when the group command, or an item command, cannot be sent.
    NotifyEvent OnGroupError;
    NotifyEvent OnItemError;

    // Opens the conversation, sends the group, then every item in order, and
    // closes the conversation. Reports nothing beyond the two events.
    void BuildGroup();

    bool OpenProgMan();
    void CloseProgMan();
    // The create command (OnGroupError when it cannot be sent), then the show
    // command, whose outcome is ignored.
    void SendGroup(const std::string& group);
    // The add command; OnItemError when it cannot be sent.
    void SendItem(const std::string& commandLine, const std::string& name,
                  const std::string& iconFile);

    // Splits an item line at its first two ","; the third field takes the
    // rest, further "," included. Missing fields are empty; nothing is trimmed.
    static ProgramItemFields SplitItem(const std::string& item);

    // The command strings, each ending with CR LF.
    static std::string CreateGroupCommand(const std::string& group);
    static std::string ShowGroupCommand(const std::string& group, TActivateType show);
    static std::string AddItemCommand(const std::string& commandLine, const std::string& name,
                                      const std::string& iconFile);
};

} // namespace pelvan
