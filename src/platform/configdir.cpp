/*
 * Finds the home and configuration directories from the environment and maps the drive paths the
 * defaults are written with to local ones. homeDirectory falls back from $HOME to the password
 * database and then to "/", and configDirectory and mapDrivePath both build on it through
 * joinPath.
 */
#include "platform/configdir.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace pelvan {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace

std::string homeDirectory() {
    std::string home = environment("HOME");
    if (home.empty()) {
        // Only when HOME is unset or empty does the account's password entry give the home
        // directory.
        if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
            home = pw->pw_dir;
    }
    return home.empty() ? std::string("/") : home;
}

std::string configDirectory() {
    if (std::string dir = environment("PELVAN_CONFIG_DIR"); !dir.empty())
        return dir;
    // An XDG_CONFIG_HOME that is not absolute is passed over, so the configuration never follows
    // the current directory.
    if (std::string xdg = environment("XDG_CONFIG_HOME"); !xdg.empty() && xdg.front() == '/')
        return joinPath(xdg, "pelvan");
    return joinPath(joinPath(homeDirectory(), ".config"), "pelvan");
}

std::string configFilePath() {
    return joinPath(configDirectory(), "pelvan.ini");
}

std::string mapDrivePath(const std::string& path) {
    std::string key;
    key.reserve(path.size());
    for (char c : path)
        key += asciiLower(c);
    // Trailing backslashes go, but never below three characters, so "c:\" keeps its own;
    // "C:\Temp\\" becomes "c:\temp".
    while (key.size() > 3 && key.back() == '\\')
        key.pop_back();
    if (key == "c:\\" || key == "c:")
        return "/";
    if (key == "c:\\temp")
        return "/tmp";
    if (key == "c:\\people")
        return joinPath(homeDirectory(), "people");
    if (key == "c:\\research")
        return joinPath(homeDirectory(), "research");
    return expandHome(path);
}

std::string expandHome(const std::string& path) {
    if (path == "~")
        return homeDirectory();
    if (path.starts_with("~/"))
        return joinPath(homeDirectory(), path.substr(2));
    return path;
}

} // namespace pelvan
