#pragma once

#include "platform/dde.h"

#include <memory>
#include <string>
#include <vector>

namespace pelvan {

// Where the desktop's menus are kept for the user (freedesktop menu and
// desktop-entry standards): $XDG_DATA_HOME (else ~/.local/share) and
// $XDG_CONFIG_HOME (else ~/.config); relative values are ignored.
struct MenuDirectories {
    std::string applications;       // <data>/applications: the .desktop entries
    std::string desktopDirectories; // <data>/desktop-directories: the .directory entries
    std::string mergedMenus;        // <config>/menus/applications-merged: the .menu files
    std::string icons;              // <data>/icons: icons written for entries
};
MenuDirectories menuDirectories();

// The data folders whose applications/ the menus are made from, first found
// first: $XDG_DATA_HOME (else ~/.local/share), then every absolute folder of
// $XDG_DATA_DIRS (else /usr/local/share and /usr/share).
std::vector<std::string> menuDataDirectories();

// True when the menus show the desktop entry that a package installed beside
// its data folder (<share>/pelvan: <share>/applications/<application id>.desktop):
// the entry is there and <share> is one of menuDataDirectories().
bool packagedEntryInMenus(const std::string& packagedDataFolder);

// The part of a file name that stands for a group or item name. Only ASCII
// letters (lower-cased: like the program manager's, group and item names
// ignore letter case), digits and "_" survive, so the name can neither leave
// its directory nor hide behind a leading dot; every other byte becomes "_"
// and the text is cut to 64 characters. When a byte was replaced or cut, "_"
// and eight hexadecimal digits of the name's hash follow, so different names
// keep different files.
std::string menuFileStem(const std::string& name);

// One argument of an Exec line, quoted when it holds a reserved character
// ("\"", "`", "$" and "\" escaped inside the quotes) and "%" doubled.
std::string quoteExecArgument(const std::string& argument);

// The escaping of a desktop-entry string value: "\" doubled, tab, newline and
// carriage return as "\t", "\n", "\r", a leading blank as "\s".
std::string escapeDesktopValue(const std::string& value);

// The program manager service "progman", carried out with freedesktop menus.
// It takes the three commands exactly as they are sent:
//   "[CreateGroup(name)]" CR LF: a submenu: <stem>.menu in applications-merged
//       and a .directory entry carrying the name; items already made for the
//       group stay in it;
//   "[ShowGroup(name,n)]" CR LF, n from 1 to 8: accepted for an existing group,
//       which it makes current; a menu needs no visible action;
//   "[AddItem(command line[,name[,icon file]])]" CR LF: a .desktop entry in the
//       current group. Its Exec is the command line (the whole line when it
//       names an existing file, else the program up to the first blank and the
//       rest as one argument), its Path the program's directory, its Name the
//       name (the program's file name when empty). Its Icon is the icon file
//       when that is a PNG, SVG or XPM image; a program file carries no icon
//       the desktop can read, so then the entry shows the icon this service
//       was given (the icon of the program that made the group).
// Anything else is refused, as is a command that cannot be carried out (a
// file that cannot be written).
class ProgramManagerService final : public DdeServer {
public:
    // programIconPng: the PNG bytes of the running program's icon (may be empty).
    explicit ProgramManagerService(std::string programIconPng);

    // Conversations are opened on the empty topic or "PROGMAN".
    std::unique_ptr<DdeServerConversation> openConversation(const std::string& topic) override;

private:
    std::shared_ptr<const std::string> icon_;
};

} // namespace pelvan
