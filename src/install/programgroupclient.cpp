/*
 * Builds program manager command strings and sends them over a conversation with the service
 * "progman". buildGroup is the one path that sends: it opens the link, sends the create and show
 * commands for programGroup_, then one add command per stored item line, and closes the link. Item
 * lines are kept as comma-joined text and split back into their three fields by splitItem just
 * before sending. Send failures surface only as the groupFailed and itemFailed signals. The
 * destructor closes a link that is still open.
 */
#include "install/programgroupclient.h"

namespace pelvan {

int showGroupNumber(GroupShowMode show) {
    switch (show) {
    case GroupShowMode::ActivateNormalSize:
        return 1;
    case GroupShowMode::ActivateAndIconize:
        return 2;
    case GroupShowMode::ActivateMaximize:
        return 3;
    case GroupShowMode::IconizeNoActivate:
        return 7;
    }
    // Reached only by a value outside the four enumerators, such as an integer cast to
    // GroupShowMode; it falls back to normal size.
    return 1;
}

ProgramGroupClient::ProgramGroupClient(QObject* owner) : DdeClientConversation(owner) {}

ProgramGroupClient::~ProgramGroupClient() {
    if (isOpen())
        closeProgramManager();
}

std::string ProgramGroupClient::createGroupCommand(const std::string& group) {
    return "[CreateGroup(" + group + ")]\r\n";
}

std::string ProgramGroupClient::showGroupCommand(const std::string& group, GroupShowMode show) {
    return "[ShowGroup(" + group + "," + std::to_string(showGroupNumber(show)) + ")]\r\n";
}

std::string ProgramGroupClient::addItemCommand(const std::string& commandLine,
                                               const std::string& name,
                                               const std::string& iconFile) {
    // An empty name or icon file leaves out both its text and its comma: ("a","","") gives
    // "[AddItem(a)]\r\n", and ("a","Pelvan","a") gives "[AddItem(a,Pelvan,a)]\r\n".
    std::string command = "[AddItem(" + commandLine;
    if (!name.empty())
        command += "," + name;
    if (!iconFile.empty())
        command += "," + iconFile;
    return command + ")]\r\n";
}

ProgramItemFields ProgramGroupClient::splitItem(const std::string& item) {
    ProgramItemFields fields;
    std::string* const parts[] = {&fields.commandLine, &fields.name, &fields.iconFile};
    std::size_t start = 0;
    // Only the first two fields end at a comma: "p,Pelvan,x,y" gives "p", "Pelvan" and "x,y", and
    // "p" alone gives "p" with two empty fields.
    for (std::size_t i = 0; i < 2; ++i) {
        const auto comma = item.find(',', start);
        if (comma == std::string::npos) {
            *parts[i] = item.substr(start);
            return fields;
        }
        *parts[i] = item.substr(start, comma - start);
        start = comma + 1;
    }
    fields.iconFile = item.substr(start);
    return fields;
}

bool ProgramGroupClient::openProgramManager() {
    setConnectMode(DdeConnectMode::Automatic);
    // The result of setLink is returned; buildGroup does not consult it.
    return setLink("progman", "");
}

void ProgramGroupClient::closeProgramManager() {
    closeLink();
}

void ProgramGroupClient::sendGroup(const std::string& group) {
    if (!executeMacro(createGroupCommand(group).c_str()))
        emit groupFailed();
    // Sent even when the create command failed.
    executeMacro(showGroupCommand(group, showMode_).c_str());
}

void ProgramGroupClient::sendItem(const ProgramItemFields& item) {
    if (!executeMacro(addItemCommand(item.commandLine, item.name, item.iconFile).c_str()))
        emit itemFailed();
}

void ProgramGroupClient::buildGroup() {
    // The commands below are sent whatever opening returned.
    openProgramManager();
    sendGroup(programGroup_);
    // A copy, so a receiver of itemFailed that changes the list cannot upset
    // the loop.
    const std::vector<std::string> items = programItems_;
    for (const std::string& item : items)
        sendItem(splitItem(item));
    closeProgramManager();
}

} // namespace pelvan
