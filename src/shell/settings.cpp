/*
 * Maps the program's settings record and its fonts to the configuration file. ReadMainPath is used
 * on its own at start-up so the program can enter the installation directory; ReadSettings and
 * WriteSettings read and save the rest, and WriteInstalledSettings writes the first configuration
 * once. A font is kept as one encoded string entry.
 */
#include "shell/settings.h"

#include "platform/configdir.h"
#include "platform/fileio.h"

namespace pelvan {

TAppSettings AppSettings;

void TNewIniFile::WriteFont(const std::string& section, const std::string& ident,
                            const FontSetting& font) {
    WriteString(section, ident, encodeFontEntry(font));
}

FontSetting& TNewIniFile::ReadFont(const std::string& section, const std::string& ident,
                                FontSetting& font) const {
    // An absent or undecodable entry yields nothing, and `font` keeps what the caller put in it,
    // such as defaultMemoFont().
    if (const auto entry = decodeFontEntry(ReadString(section, ident, "")))
        font = *entry;
    return font;
}

void ReadMainPath(const TNewIniFile& ini, TAppSettings& settings) {
    settings.MainPath = mapDrivePath(ini.ReadString("Paths", "Main Path", "c:\\"));
    // ListListPath is derived from the main path only here, so changing MainPath later does not
    // update it.
    settings.ListListPath = joinPath(settings.MainPath, "listlist.txt");
}

void ReadSettings(TNewIniFile& ini, TAppSettings& settings) {
    settings.BackupDir = mapDrivePath(ini.ReadString("Paths", "Backup", "ERROR"));
    settings.CharacterDir = mapDrivePath(ini.ReadString("Paths", "Character Files", "Error"));
    settings.TraitsOn = ini.ReadBool("Options", "Traits", false);
    // Unlike the two directories, the traits file name, loader and start page are kept as read,
    // without drive mapping.
    settings.TraitFileName = ini.ReadString("Paths", "Traits", "ERROR");
    settings.LoaderProgram = ini.ReadString("Paths", "Loader", "Error");
    settings.StartPage = ini.ReadString("Paths", "Page", "Error");
    settings.BirthdaysOn = ini.ReadBool("Options", "Birthdays", false);
    settings.FacialOn = ini.ReadBool("Options", "Facial Desc", false);
    // Written after all reads, so a failed write cannot leave settings unread.
    ini.WriteString("Paths", "Backup", settings.BackupDir);
    ini.WriteString("Paths", "Character Files", settings.CharacterDir);
}

void WriteSettings(TNewIniFile& ini, const TAppSettings& settings) {
    ini.WriteString("Paths", "Backup", settings.BackupDir);
    ini.WriteString("Paths", "Character Files", settings.CharacterDir);
    ini.WriteBool("Options", "Traits", settings.TraitsOn);
    ini.WriteBool("Options", "Birthdays", settings.BirthdaysOn);
    ini.WriteBool("Options", "Facial Desc", settings.FacialOn);
    ini.WriteString("Paths", "Traits", settings.TraitFileName);
    ini.WriteString("Paths", "Loader", settings.LoaderProgram);
    ini.WriteString("Paths", "Page", settings.StartPage);
}

void WriteInstalledSettings(TNewIniFile& ini, const std::string& mainPath,
                            const FontSetting& memoFont) {
    ini.WriteString("Paths", "Main Path", mainPath);
    // Main Path is written as given; only the backup and character directories pass through drive
    // mapping.
    ini.WriteString("Paths", "Backup", mapDrivePath("c:\\temp"));
    ini.WriteString("Paths", "Character Files", mapDrivePath("c:\\people"));
    ini.WriteString("Paths", "Traits", "trait.obj");
    ini.WriteString("Paths", "Loader", "notepad");
    ini.WriteString("Paths", "Page", "Characters");
    ini.WriteBool("Options", "Traits", true);
    ini.WriteBool("Options", "Birthdays", true);
    ini.WriteBool("Options", "Facial Desc", true);
    ini.WriteFont("Fonts", "Memos", memoFont);
}

FontSetting defaultMemoFont() {
    FontSetting font;
    font.name = "MS Sans Serif";
    font.colour = 0x80000008; // clWindowText
    font.size = 10;
    font.pitch = FontPitch::Default;
    return font;
}

} // namespace pelvan
