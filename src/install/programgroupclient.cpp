#include "install/programgroupclient.h"

namespace pelvan {

int showGroupNumber(GroupShowMode show) {
    switch (show) {
    case activateNormalSize:
        return 1;
    case activateAndIconize:
        return 2;
    case activateMaximize:
        return 3;
    case iconizeNoActivate:
        return 7;
    }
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

std::string ProgramGroupClient::addItemCommand(const std::string& commandLine, const std::string& name,
                                     const std::string& iconFile) {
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
    setConnectMode(ddeAutomatic);
    return setLink("progman", "");
}

void ProgramGroupClient::closeProgramManager() {
    closeLink();
}

void ProgramGroupClient::sendGroup(const std::string& group) {
    if (!executeMacro(createGroupCommand(group).c_str()) && onGroupError)
        onGroupError(*this);
    executeMacro(showGroupCommand(group, ShowGroup).c_str());
}

void ProgramGroupClient::sendItem(const std::string& commandLine, const std::string& name,
                        const std::string& iconFile) {
    if (!executeMacro(addItemCommand(commandLine, name, iconFile).c_str()) && onItemError)
        onItemError(*this);
}

void ProgramGroupClient::buildGroup() {
    openProgramManager();
    sendGroup(programGroup);
    // A copy, so an error handler that changes the list cannot upset the loop.
    const std::vector<std::string> items = programItems;
    for (const std::string& item : items) {
        const ProgramItemFields fields = splitItem(item);
        sendItem(fields.commandLine, fields.name, fields.iconFile);
    }
    closeProgramManager();
}

} // namespace pelvan
