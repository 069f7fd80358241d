#pragma once

#include "platform/profilefile.h"
#include "shell/fontentry.h"

#include <string>

namespace pelvan {

// The configuration file class: a profile file plus the notes font entry.
class TNewIniFile final : public ProfileFile {
public:
    using ProfileFile::ProfileFile;

    // Writes the entry of `font` as the value of ident in section.
    void WriteFont(const std::string& section, const std::string& ident, const FontSetting& font);

    // Gives `font` all properties of a complete, valid entry; leaves it as it
    // was otherwise. Returns `font`.
    FontSetting& ReadFont(const std::string& section, const std::string& ident, FontSetting& font) const;
};

// The settings in force while the program runs.
struct TAppSettings {
    std::string MainPath;
    std::string ListListPath;
    std::string BackupDir;
    std::string CharacterDir;
    bool TraitsOn = false;
    std::string TraitFileName;
    std::string LoaderProgram;
    std::string StartPage;
    bool BirthdaysOn = false;
    bool FacialOn = false;

    bool operator==(const TAppSettings&) const = default;
};

// The one settings record of the process, filled when the main window is created.
extern TAppSettings AppSettings;

// Reads "Main Path" (default "c:\", that is "/") and sets ListListPath.
void ReadMainPath(const TNewIniFile& ini, TAppSettings& settings);

// Reads the other settings in their order, then writes "Backup" and
// "Character Files" back with the values read, so a file that lacked them
// gains them. Throws FileError when that write fails; the values read stay.
void ReadSettings(TNewIniFile& ini, TAppSettings& settings);

// Writes the settings back when the main window closes ("Main Path" is never
// written after installation). Throws FileError on the first failed write;
// the writes after it are not made.
void WriteSettings(TNewIniFile& ini, const TAppSettings& settings);

// The first configuration, written once by the installer.
void WriteInstalledSettings(TNewIniFile& ini, const std::string& mainPath, const FontSetting& memoFont);

// The notebook memo's design font: the first "Fonts"/"Memos" entry and the
// font the memo has before any entry is read.
FontSetting defaultMemoFont();

} // namespace pelvan
