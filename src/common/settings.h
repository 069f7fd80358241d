#pragma once

#include "platform/profilefile.h"
#include "common/fontentry.h"

#include <string>

namespace pelvan {

// The configuration file class: a profile file plus the notes font entry.
class ConfigFile final : public ProfileFile {
public:
    using ProfileFile::ProfileFile;

    // Writes the entry of `font` as the value of `key` in `section`.
    void writeFont(const std::string& section, const std::string& key, const FontSetting& font);

    // Gives `font` all properties of a complete, valid entry; leaves it as it
    // was otherwise. Returns `font`.
    FontSetting& readFont(const std::string& section, const std::string& key,
                          FontSetting& font) const;
};

// The settings in force while the program runs, as bytes. Each names its
// entry of the configuration file ([section] key).
struct Settings {
    std::string mainPath;         // [Paths] Main Path: the installation directory
    std::string listListPath;     // the list of lists in the installation directory
    std::string backupDir;        // [Paths] Backup
    std::string characterDir;     // [Paths] Character Files
    bool traitsOn = false;        // [Options] Traits
    std::string traitFileName;    // [Paths] Traits
    std::string loaderProgram;    // [Paths] Loader
    std::string startPage;        // [Paths] Page: the notebook page shown first
    bool birthdaysOn = false;     // [Options] Birthdays
    bool facialOn = false;        // [Options] Facial Desc
    std::string origin = "Any";   // [Options] Origin: whose names and places are drawn
    bool pronounceableOn = false; // [Options] Pronounceable: the Wordmaker's smoother words

    bool operator==(const Settings&) const = default;
};

// The backup folder of an installation: "Backups" in it, which lasts (the
// temporary folder is emptied by the system).
std::string defaultBackupFolder(const std::string& mainPath);

// The backup folder a "Backup" setting names: the defaults earlier versions
// installed ("c:\temp", and the "/tmp" it became) give defaultBackupFolder();
// any other path is the writer's choice, mapped by mapDrivePath().
std::string backupFolderOf(const std::string& setting, const std::string& mainPath);

// Reads "Main Path" (default "c:\", that is "/") and sets listListPath.
void readMainPath(const ConfigFile& ini, Settings& settings);

// Reads the other settings in their order, then writes "Backup" and
// "Character Files" back with the values read, so a file that lacked them
// gains them. Throws FileError when that write fails; the values read stay.
void readSettings(ConfigFile& ini, Settings& settings);

// Writes the settings back when the main window closes ("Main Path" is never
// written after installation). "Origin" and "Pronounceable" are written once
// an origin was chosen or the box turned on, so the file of a writer who never
// used them stays as it was. Throws FileError on the first failed write; the
// writes after it are not made.
void writeSettings(ConfigFile& ini, const Settings& settings);

// The first configuration, written once by the installer.
void writeInstalledSettings(ConfigFile& ini, const std::string& mainPath,
                            const FontSetting& memoFont);

// The notebook memo's design font: the first "Fonts"/"Memos" entry and the
// font the memo has before any entry is read.
FontSetting defaultMemoFont();

} // namespace pelvan
