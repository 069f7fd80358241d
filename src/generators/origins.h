#pragma once

#include <string>
#include <vector>

namespace pelvan {

// An origin ties the names, places and invented words a draw gives to one
// culture. "Any" draws from the lists in the working directory, as always;
// every other origin is a folder of "origins" holding its own lists:
// female.use, male.use, surname.use, femalesurname.use (where women take
// another form of the surname), place.use, letters.alp and, where names are
// written surname first, surnamefirst.
inline const std::string kAnyOrigin = "Any";
inline const std::string kOriginsFolder = "origins";

// The origins installed in the working directory: the folders of "origins"
// that hold a female.use, by name (ASCII letter case ignored).
std::vector<std::string> installedOrigins();

// True when `origin` names an installed origin's folder. "Any", an empty
// text and a name that could leave the "origins" folder are not one.
bool isInstalledOrigin(const std::string& origin);

// The list each draw of `origin` reads. An origin that is not installed
// draws as "Any", whose lists keep the names each caller always used.
std::string femaleNameList(const std::string& origin, const std::string& anyList);
std::string maleNameList(const std::string& origin);
std::string surnameList(const std::string& origin, bool female);
std::string placeList(const std::string& origin);

// A full name as the origin writes it: the given name first ("Ann Lee"), or
// the surname first where the origin's folder holds a file "surnamefirst"
// (Chinese and Vietnamese names, as English-language books print them).
std::string fullName(const std::string& origin, const std::string& given,
                     const std::string& surname);

// The origin's letter order for invented names (an alphabet file); "" for
// "Any", whose names take the Wordmaker's order.
std::string letterOrderFile(const std::string& origin);

} // namespace pelvan
