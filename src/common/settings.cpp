/*
 * Reads and writes the program's settings in the configuration file. readMainPath must run before
 * readSettings, because the backup folder is resolved against mainPath. writeSettings stores the
 * settings back, and writeInstalledSettings writes the first file. Paths pass through mapDrivePath
 * or expandHome as they are read, and font entries go through encodeFontEntry and decodeFontEntry.
 * Groups of values go to the file in one writeStrings call.
 */
#include "common/settings.h"

#include "platform/configdir.h"
#include "platform/fileio.h"

#include <vector>

namespace pelvan {

void ConfigFile::writeFont(const std::string& section, const std::string& key,
                           const FontSetting& font) {
    writeString(section, key, encodeFontEntry(font));
}

FontSetting& ConfigFile::readFont(const std::string& section, const std::string& key,
                                  FontSetting& font) const {
    // A missing key reads as "", which has no comma, so decodeFontEntry rejects it and the
    // caller's font stays as it was.
    if (const auto entry = decodeFontEntry(readString(section, key, "")))
        font = *entry;
    return font;
}

void readMainPath(const ConfigFile& ini, Settings& settings) {
    settings.mainPath = mapDrivePath(ini.readString("Paths", "Main Path", "c:\\"));
    // listListPath is derived here so it always follows the mainPath just read.
    settings.listListPath = joinPath(settings.mainPath, "listlist.txt");
}

std::string defaultBackupFolder(const std::string& mainPath) {
    return joinPath(mainPath, "Backups");
}

std::string backupFolderOf(const std::string& setting, const std::string& mainPath) {
    const std::string mapped = mapDrivePath(setting);
    std::string folder = mapped;
    // Trailing slashes are dropped only for the comparison, so "/tmp/" and "/tmp" both match. A
    // path of one character, such as "/", is kept whole. The value returned is the unstripped
    // mapped path.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    // The comparison is against the mapping of the old default, so it follows whatever
    // mapDrivePath makes of it.
    return folder == mapDrivePath("c:\\temp") ? defaultBackupFolder(mainPath) : mapped;
}

void readSettings(ConfigFile& ini, Settings& settings) {
    // settings.mainPath must already be set by readMainPath, since an old default backup setting
    // is replaced by a folder built from it.
    settings.backupDir =
        backupFolderOf(ini.readString("Paths", "Backup", "ERROR"), settings.mainPath);
    // A missing key yields the mapped default text, and the write at the end of this function then
    // stores that value in the file.
    settings.characterDir = mapDrivePath(ini.readString("Paths", "Character Files", "Error"));
    settings.traitsOn = ini.readBool("Options", "Traits", false);
    settings.traitFileName = expandHome(ini.readString("Paths", "Traits", "ERROR"));
    settings.loaderProgram = expandHome(ini.readString("Paths", "Loader", "Error"));
    settings.startPage = ini.readString("Paths", "Page", "Error");
    settings.birthdaysOn = ini.readBool("Options", "Birthdays", false);
    settings.facialOn = ini.readBool("Options", "Facial Desc", false);
    settings.origin = ini.readString("Options", "Origin", "Any");
    settings.pronounceableOn = ini.readBool("Options", "Pronounceable", false);
    // Both in one write: this runs as the program starts.
    ini.writeStrings({{"Paths", "Backup", settings.backupDir},
                      {"Paths", "Character Files", settings.characterDir}});
}

void writeSettings(ConfigFile& ini, const Settings& settings) {
    // The entries are written in this order by one writeStrings call, so a failure leaves only the
    // later entries unwritten.
    std::vector<ProfileFile::Entry> entries = {
        {"Paths", "Backup", settings.backupDir},
        {"Paths", "Character Files", settings.characterDir},
        {"Options", "Traits", ProfileFile::boolValue(settings.traitsOn)},
        {"Options", "Birthdays", ProfileFile::boolValue(settings.birthdaysOn)},
        {"Options", "Facial Desc", ProfileFile::boolValue(settings.facialOn)},
        {"Paths", "Traits", settings.traitFileName},
        {"Paths", "Loader", settings.loaderProgram},
        {"Paths", "Page", settings.startPage}};
    // The origin is stored once one was chosen: until then the file stays as
    // earlier versions wrote it, and its absence reads as "Any".
    if (settings.origin != "Any" || !ini.readString("Options", "Origin", "").empty())
        entries.push_back({"Options", "Origin", settings.origin});
    // The key is written whenever it already exists, as well as when the box is on. Turning the
    // box off after using it therefore stores false instead of leaving the old true in place.
    if (settings.pronounceableOn || !ini.readString("Options", "Pronounceable", "").empty())
        entries.push_back(
            {"Options", "Pronounceable", ProfileFile::boolValue(settings.pronounceableOn)});
    ini.writeStrings(entries);
}

void writeInstalledSettings(ConfigFile& ini, const std::string& mainPath,
                            const FontSetting& memoFont) {
    // Backup is written already resolved to the Backups folder, so a fresh file never holds the
    // old default that backupFolderOf replaces.
    ini.writeStrings({{"Paths", "Main Path", mainPath},
                      {"Paths", "Backup", defaultBackupFolder(mainPath)},
                      {"Paths", "Character Files", mapDrivePath("c:\\people")},
                      {"Paths", "Traits", "trait.obj"},
                      {"Paths", "Loader", "notepad"},
                      {"Paths", "Page", "Characters"},
                      {"Options", "Traits", ProfileFile::boolValue(true)},
                      {"Options", "Birthdays", ProfileFile::boolValue(true)},
                      {"Options", "Facial Desc", ProfileFile::boolValue(true)},
                      {"Fonts", "Memos", encodeFontEntry(memoFont)}});
}

// Only the size differs from FontSetting's defaults (10 instead of 8); name, colour and pitch are
// set explicitly to the same values.
FontSetting defaultMemoFont() {
    FontSetting font;
    font.name = "MS Sans Serif";
    font.colour = 0x80000008; // clWindowText
    font.size = 10;
    font.pitch = FontPitch::Default;
    return font;
}

} // namespace pelvan
