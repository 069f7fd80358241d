#pragma once

#include "platform/dde.h"

#include <string>
#include <utility>
#include <vector>

namespace pelvan {

// How the program manager shows a group after creating it.
enum class GroupShowMode {
    ActivateNormalSize,
    ActivateAndIconize,
    ActivateMaximize,
    IconizeNoActivate
};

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
    explicit ProgramGroupClient(QObject* owner = nullptr);
    ~ProgramGroupClient() override;

    // One line per item, "command line,name,icon file".
    const std::vector<std::string>& programItems() const { return programItems_; }
    void setProgramItems(std::vector<std::string> items) { programItems_ = std::move(items); }
    const std::string& programGroup() const { return programGroup_; }
    void setProgramGroup(std::string group) { programGroup_ = std::move(group); }
    GroupShowMode showMode() const { return showMode_; }
    void setShowMode(GroupShowMode mode) { showMode_ = mode; }

    // Opens the conversation, sends the group, then every item in order, and
    // closes the conversation. Reports nothing beyond the two signals.
    void buildGroup();

    bool openProgramManager();
    void closeProgramManager();

    // Splits an item line at its first two ","; the third field takes the
    // rest, further "," included. Missing fields are empty; nothing is trimmed.
    static ProgramItemFields splitItem(const std::string& item);

    // The command strings, each ending with CR LF.
    static std::string createGroupCommand(const std::string& group);
    static std::string showGroupCommand(const std::string& group, GroupShowMode show);
    static std::string addItemCommand(const std::string& commandLine, const std::string& name,
                                      const std::string& iconFile);

signals:
    // The group command, or an item command, could not be sent.
    void groupFailed();
    void itemFailed();

private:
    // The create command (groupFailed when it cannot be sent), then the show
    // command, whose outcome is ignored.
    void sendGroup(const std::string& group);
    // The add command; itemFailed when it cannot be sent.
    void sendItem(const ProgramItemFields& item);

    std::vector<std::string> programItems_;
    std::string programGroup_;
    GroupShowMode showMode_ = GroupShowMode::ActivateNormalSize;
};

} // namespace pelvan
