#pragma once

#include <string>

namespace pelvan {

// One name for Pelvan on the desktop: a packaged copy's desktop entry
// (<id>.desktop), its icon and its AppStream metadata all carry it.
inline constexpr const char* kApplicationId = "io.github.pelvan.Pelvan";

// The files the program comes with (word lists, tables, templates, alphabets,
// help, the installer file, the notice and the icon), and where they are.
struct ShippedFiles {
    std::string folder;    // absolute
    bool packaged = false; // the package's data folder, away from the program
};

// Where the program `program` finds its shipped files: beside it (a staged or
// self-installed copy) when that folder holds them, else in the package's
// data folder reached from the program's folder (../share/pelvan, a packaged
// copy) when that one does, else beside it all the same, where the installer
// says they are missing. A relative `program` is taken from the working
// folder; nothing else about the working folder counts.
ShippedFiles findShippedFiles(const std::string& program);

// The same for the running program.
ShippedFiles runningProgramFiles();

} // namespace pelvan
