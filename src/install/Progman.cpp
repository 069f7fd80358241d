/*
 * Builds the program manager's macro commands as text and sends them over a DDE conversation with
 * the service "progman". BuildGroup runs the whole sequence: open the link, create and show the
 * group, split each item line into its three fields and send one add command for it, then close.
 * The destructor closes a link still open.
 */
#include "install/Progman.h"

namespace pelvan {

int ShowGroupNumber(TActivateType show) {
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
    // Reached only by a value outside the enumeration, which is then shown at normal size.
    return 1;
}

TProgMan::TProgMan(QObject* owner) : TDdeClientConv(owner) {}

TProgMan::~TProgMan() {
    if (IsOpen())
        CloseProgMan();
}

std::string TProgMan::CreateGroupCommand(const std::string& group) {
    return "[CreateGroup(" + group + ")]\r\n";
}

std::string TProgMan::ShowGroupCommand(const std::string& group, TActivateType show) {
    return "[ShowGroup(" + group + "," + std::to_string(ShowGroupNumber(show)) + ")]\r\n";
}

std::string TProgMan::AddItemCommand(const std::string& commandLine, const std::string& name,
                                     const std::string& iconFile) {
    std::string command = "[AddItem(" + commandLine;
    // An empty field is left out together with its comma: ("/opt/p", "Pelvan", "") gives
    // "[AddItem(/opt/p,Pelvan)]\r\n".
    if (!name.empty())
        command += "," + name;
    if (!iconFile.empty())
        command += "," + iconFile;
    return command + ")]\r\n";
}

ProgramItemFields TProgMan::SplitItem(const std::string& item) {
    ProgramItemFields fields;
    std::string* const parts[] = {&fields.commandLine, &fields.name, &fields.iconFile};
    std::size_t start = 0;
    // Two passes peel off the first two fields, and a line with fewer commas stops early, leaving
    // later fields empty: "a,b,c,d" gives "a", "b" and "c,d", while "a" gives "a", "" and "".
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

bool TProgMan::OpenProgMan() {
    SetConnectMode(ddeAutomatic);
    return SetLink("progman", "");
}

void TProgMan::CloseProgMan() {
    CloseLink();
}

void TProgMan::SendGroup(const std::string& group) {
    if (!ExecuteMacro(CreateGroupCommand(group).c_str()) && OnGroupError)
        OnGroupError(*this);
    // Sent even when the create command failed.
    ExecuteMacro(ShowGroupCommand(group, ShowGroup).c_str());
}

void TProgMan::SendItem(const std::string& commandLine, const std::string& name,
                        const std::string& iconFile) {
    if (!ExecuteMacro(AddItemCommand(commandLine, name, iconFile).c_str()) && OnItemError)
        OnItemError(*this);
}

void TProgMan::BuildGroup() {
    OpenProgMan();
    SendGroup(programGroup);
    // A copy, so an error handler that changes the list cannot upset the loop.
    const std::vector<std::string> items = programItems;
    for (const std::string& item : items) {
        const ProgramItemFields fields = SplitItem(item);
        SendItem(fields.commandLine, fields.name, fields.iconFile);
    }
    CloseProgMan();
}

} // namespace pelvan
