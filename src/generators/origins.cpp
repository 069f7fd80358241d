/*
 * Maps an origin name to the list files that a draw of names, places and invented words reads. An
 * origin counts as installed only while its folder under "origins" holds a female.use, and every
 * lookup checks this on disk again; any other origin falls back to the working-directory lists.
 * isFolderName screens each name before it becomes part of a path, and ownList builds
 * "origins/<origin>/<list>". installedOrigins scans the folder and sorts what it finds with ASCII
 * case ignored.
 */
#include "generators/origins.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pelvan {

namespace {

// A folder name of the origins folder itself: a name with a "/" or a dot
// folder could reach files outside it.
bool isFolderName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

std::string ownList(const std::string& origin, const char* list) {
    return joinPath(joinPath(kOriginsFolder, origin), list);
}

} // namespace

// With the error_code form, a missing or unreadable "origins" folder gives an empty list instead
// of throwing, and an error part way through stops the scan but keeps the names found so far.
std::vector<std::string> installedOrigins() {
    std::vector<std::string> origins;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(kOriginsFolder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (isFolderName(name) && name != kAnyOrigin && fileExists(ownList(name, "female.use")))
            origins.push_back(name);
    }
    // A tie on the lowered name is broken by the exact name, so the order is fixed: "Abc" and
    // "abc" both lower to "abc", and "Abc" comes first because 'A' (65) sorts before 'a' (97).
    std::sort(origins.begin(), origins.end(), [](const std::string& a, const std::string& b) {
        return std::make_pair(asciiLowered(a), a) < std::make_pair(asciiLowered(b), b);
    });
    return origins;
}

bool isInstalledOrigin(const std::string& origin) {
    return isFolderName(origin) && origin != kAnyOrigin &&
           fileExists(ownList(origin, "female.use"));
}

std::string femaleNameList(const std::string& origin, const std::string& anyList) {
    return isInstalledOrigin(origin) ? ownList(origin, "female.use") : anyList;
}

std::string maleNameList(const std::string& origin) {
    return isInstalledOrigin(origin) ? ownList(origin, "male.use") : "male.use";
}

std::string surnameList(const std::string& origin, bool female) {
    if (!isInstalledOrigin(origin))
        return "surname.use";
    const std::string womens = ownList(origin, "femalesurname.use");
    // A woman of an origin without femalesurname.use takes surname.use, and a man always does.
    return female && fileExists(womens) ? womens : ownList(origin, "surname.use");
}

std::string placeList(const std::string& origin) {
    return isInstalledOrigin(origin) ? ownList(origin, "place.use") : "country.use";
}

std::string fullName(const std::string& origin, const std::string& given,
                     const std::string& surname) {
    // Only the file's presence counts; its contents are never read.
    if (isInstalledOrigin(origin) && fileExists(ownList(origin, "surnamefirst")))
        return surname + " " + given;
    return given + " " + surname;
}

std::string letterOrderFile(const std::string& origin) {
    return isInstalledOrigin(origin) ? ownList(origin, "letters.alp") : std::string();
}

} // namespace pelvan
