#pragma once

#include <string>

namespace pelvan {

// The per-machine directory holding the configuration file:
// $PELVAN_CONFIG_DIR when set, else $XDG_CONFIG_HOME/pelvan, else
// ~/.config/pelvan. It is created when the file is first written.
std::string configDirectory();

// The configuration file, "pelvan.ini" in configDirectory().
std::string configFilePath();

// Maps the drive paths that the program's defaults are written with to this
// platform: "c:\" to "/", "c:\temp" to "/tmp", "c:\people" to "$HOME/people",
// "c:\research" to "$HOME/research" (letter case and a trailing "\" ignored).
// Any other text is returned as expandHome() gives it.
std::string mapDrivePath(const std::string& path);

// A path whose leading "~" (alone or before a "/") stands for the home
// directory, with the home directory in its place; any other text unchanged.
std::string expandHome(const std::string& path);

// The user's home directory.
std::string homeDirectory();

} // namespace pelvan
