#pragma once

#include <array>
#include <string>
#include <vector>

namespace pelvan {

// The installer file's three values.
struct InstallerFile {
    std::string installDir;  // proposed destination directory
    std::string groupName;   // proposed program group name
    std::string programFile; // name of the program file in the destination
};

// The installer file shipped beside the program.
inline constexpr const char* kInstallerFileName = "installb.cfg";

// The data files copied beside the program, in their order: the word lists,
// tables, templates and help, the Wordmaker's alphabets, the word lists'
// licences and the menu entry's icon.
inline constexpr std::array<const char*, 9> kDataPatterns = {
    "*.tem", "*.use", "*.cfg", "*.txt", "*.tab", "*.hlp", "*.alp", "NOTICE", "pelvan.png"};

// What a first run of `programSource` installs, decided by where its shipped
// files are (findShippedFiles), whatever the working directory (a file
// manager or a desktop starts a program in some other folder).
struct InstallationPlan {
    // The folder the data files are copied from.
    std::string sourceDir;
    // A staged or unpacked copy copies itself into the installation; a
    // packaged one stays where the package put it (its package manager
    // updates and removes it there) and the installation is the writer's
    // working folder alone.
    bool copyProgram = true;
    // The package's own menu entry starts the same program, and the program
    // finds its installation from the configuration file: a group made for
    // the user would show Pelvan twice. A package unpacked where the desktop
    // does not look (its entry not in a data folder of the menus) still gets
    // the group.
    bool makeProgramGroup = true;
};
InstallationPlan planInstallation(const std::string& programSource);

// The folder the installation is taken from (planInstallation's sourceDir).
std::string installationSource(const std::string& programSource);

// The program the installation's menu entry starts: the copy in installDir,
// or the packaged program itself.
std::string installedProgram(const InstallationPlan& plan, const std::string& programSource,
                             const std::string& installDir, const std::string& programFile);

// True when `sourceDir` holds any of the data files the patterns take, the
// installer file apart: with none there is nothing worth installing.
bool holdsProgramData(const std::string& sourceDir);

// Reads the installer file (a bare name resolves in the working directory). A
// file with fewer than three lines leaves the missing values empty. Throws
// FileError when it cannot be read.
InstallerFile readInstallerFile(const std::string& path);

// The file name the program is stored under: the name part of the installer
// file's value, so it cannot point outside the destination; the running
// program's own file name when that leaves nothing usable (nothing, "." or
// "..", or a name holding a zero byte).
std::string programFileName(const std::string& fromInstallerFile,
                            const std::string& runningProgram);

// The destination as the user means it: a leading "~/" (or a lone "~") is the
// home directory, and a relative path is taken from the working directory.
// Empty text stays empty.
std::string expandInstallDir(const std::string& typed);

// Makes the destination directory, one level below an existing directory.
// False when it cannot be made: it exists already, its parent is missing, or
// the system refuses.
bool makeInstallDirectory(const std::string& installDir);

// Copies every regular file of sourceDir that matches each of kDataPatterns
// in turn to installDir, replacing targets, then the files of each folder of
// sourceDir's "origins" into the same folders of installDir. Returns one line per copy that
// failed, the file's name and the error ("female.use: Cannot read ...");
// empty when everything was copied.
std::vector<std::string> copyDataFiles(const std::string& sourceDir, const std::string& installDir);

// Copies the program file to installDir/programFile, never replacing an
// existing target (the copy keeps the program's permission bits), then the
// data files as copyDataFiles does; failures of both, the program's first.
std::vector<std::string> copyInstallationFiles(const std::string& programSource,
                                               const std::string& sourceDir,
                                               const std::string& installDir,
                                               const std::string& programFile);

// The program group's item: "<program>,Pelvan,<program>" (command line, name,
// icon file), the program being "<dir>/<program file>" in the second form.
std::string programItemLine(const std::string& program);
std::string programItemLine(const std::string& installDir, const std::string& programFile);

} // namespace pelvan
