#pragma once

#include "platform/profilefile.h"
#include "common/fontentry.h"

#include <string>

namespace pelvan {

// The configuration file class: a profile file plus the notes font entry.
class ConfigFile final : public ProfileFile {
public:
    using ProfileFile::ProfileFile;

    // Writes the entry of `font` as the value of ident in section.
    void writeFont(const std::string& section, const std::string& ident, const FontSetting& font);

    // Gives `font` all properties of a complete, valid entry; leaves it as it
    // was otherwise. Returns `font`.
    FontSetting& readFont(const std::string& section, const std::string& ident, FontSetting& font) const;
};

// The settings in force while the program runs.
struct Settings {
    std::string mainPath;
    std::string listListPath;
    std::string backupDir;
    std::string characterDir;
    bool traitsOn = false;
    std::string traitFileName;
    std::string loaderProgram;
    std::string startPage;
    bool birthdaysOn = false;
    bool facialOn = false;

    bool operator==(const Settings&) const = default;
};

// Reads "Main Path" (default "c:\", that is "/") and sets listListPath.
void readMainPath(const ConfigFile& ini, Settings& settings);

// Reads the other settings in their order, then writes "Backup" and
// "Character Files" back with the values read, so a file that lacked them
// gains them. Throws FileError when that write fails; the values read stay.
void readSettings(ConfigFile& ini, Settings& settings);

// Writes the settings back when the main window closes ("Main Path" is never
// written after installation). Throws FileError on the first failed write;
// the writes after it are not made.
void writeSettings(ConfigFile& ini, const Settings& settings);

// The first configuration, written once by the installer.
void writeInstalledSettings(ConfigFile& ini, const std::string& mainPath, const FontSetting& memoFont);

// The notebook memo's design font: the first "Fonts"/"Memos" entry and the
// font the memo has before any entry is read.
FontSetting defaultMemoFont();

} // namespace pelvan
