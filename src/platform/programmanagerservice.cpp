/*
 * Carries out the program manager's DDE commands by writing the user's freedesktop menu files.
 * openConversation gives each accepted conversation a ProgramManagerConversation that shares the
 * service's icon bytes. execute strips the command frame and sends the arguments to createGroup,
 * showGroup or addItem. A group is a .directory entry plus a merged .menu file, and an item is a
 * .desktop entry named "progman-<group stem>-<item stem>". writeMenu rebuilds the group's menu
 * from the entries on disk after each change. The current group is kept in the conversation, so
 * AddItem succeeds only after a CreateGroup or ShowGroup in that same conversation.
 */
#include "platform/programmanagerservice.h"

#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/launcher.h"
#include "platform/shippedfiles.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pelvan {

namespace {

constexpr std::size_t kMaxStemLength = 64;
constexpr const char* kVendor = "progman-";

// Only an absolute value is taken. An unset, empty or relative variable gives the folder below the
// home directory; for example, an unset XDG_DATA_HOME gives <home>/.local/share.
std::string environmentDirectory(const char* name, const char* fallbackBelowHome) {
    const char* value = std::getenv(name);
    if (value != nullptr && value[0] == '/')
        return value;
    return joinPath(homeDirectory(), fallbackBelowHome);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool isControl(char c) {
    // The cast stops bytes of 0x80 and above, such as UTF-8 sequences, from counting; only
    // 0x00–0x1f and DEL are control characters.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool hasControl(const std::string& text) {
    for (char c : text) {
        if (isControl(c))
            return true;
    }
    return false;
}

// A name as the menu shows it: control characters become blanks.
std::string displayName(const std::string& name) {
    std::string shown = name;
    for (char& c : shown) {
        if (isControl(c))
            c = ' ';
    }
    return escapeDesktopValue(shown);
}

std::string lowerExtension(const std::string& path) {
    const std::string name = fileNameOf(path);
    const auto dot = name.rfind('.');
    std::string extension;
    // A name without a dot, or whose only dot comes first (".png"), has no extension and so is
    // never taken as an image.
    if (dot == std::string::npos || dot == 0)
        return extension;
    for (char c : name.substr(dot + 1))
        extension += asciiLower(c);
    return extension;
}

bool isIconImage(const std::string& path) {
    const std::string extension = lowerExtension(path);
    // The extension is compared lower-cased, so "Logo.PNG" counts, but the file must also exist.
    return (extension == "png" || extension == "svg" || extension == "xpm") && fileExists(path);
}

std::string absolutePath(const std::string& path) {
    return QFileInfo(QString::fromLocal8Bit(path)).absoluteFilePath().toLocal8Bit().toStdString();
}

void makePath(const std::string& directory) {
    // mkpath creates every missing parent and succeeds when the directory already exists. A
    // failure becomes a FileError, which execute turns into a refused command.
    if (!QDir().mkpath(QString::fromLocal8Bit(directory)))
        throw FileError("Cannot create directory " + directory);
}

std::string groupMenuName(const std::string& groupStem) {
    // Every file this service writes carries this prefix, which keeps its files apart from other
    // entries in the same folders.
    return kVendor + groupStem;
}

std::string directoryFile(const MenuDirectories& dirs, const std::string& groupStem) {
    return joinPath(dirs.desktopDirectories, groupMenuName(groupStem) + ".directory");
}

// The submenu of one group, holding every entry made for the group so far.
void writeMenu(const MenuDirectories& dirs, const std::string& groupStem) {
    const std::string prefix = groupMenuName(groupStem) + "-";
    std::string includes;
    // The list is rebuilt from the files on disk, so entries written in earlier sessions stay in
    // the menu. Stems hold no "-", so the prefix "progman-games-" cannot match entries of a group
    // such as "games_2", whose prefix is "progman-games_2-".
    for (const std::string& name : findFiles(dirs.applications, prefix + "*.desktop")) {
        if (startsWith(name, prefix))
            includes += "      <Filename>" + name + "</Filename>\n";
    }
    const std::string menuName = groupMenuName(groupStem);
    makePath(dirs.mergedMenus);
    // No document type: the desktops' menu readers neither validate a merged
    // menu nor fetch its DTD, and the file is complete without one.
    const std::string menu = "<Menu>\n"
                             "  <Name>Applications</Name>\n"
                             "  <Menu>\n"
                             "    <Name>" +
                             menuName +
                             "</Name>\n"
                             "    <Directory>" +
                             menuName +
                             ".directory</Directory>\n"
                             "    <Include>\n" +
                             includes +
                             "    </Include>\n"
                             "  </Menu>\n"
                             "</Menu>\n";
    writeFileBytes(joinPath(dirs.mergedMenus, menuName + ".menu"), menu);
}

class ProgramManagerConversation final : public DdeServerConversation {
public:
    explicit ProgramManagerConversation(std::shared_ptr<const std::string> icon)
        : icon_(std::move(icon)) {}

    bool execute(const std::string& command) override {
        // Every command must end with ")]" CR LF. The frame is cut off so that each handler sees
        // only its arguments: "[ShowGroup(Games,1)]\r\n" leaves "Games,1" for showGroup.
        static const std::string end = ")]\r\n";
        if (!endsWith(command, end))
            return false;
        const std::string body = command.substr(0, command.size() - end.size());
        // The offsets 13, 11 and 9 are the lengths of "[CreateGroup(", "[ShowGroup(" and
        // "[AddItem(". Matching is case-sensitive.
        try {
            if (startsWith(body, "[CreateGroup("))
                return createGroup(body.substr(13));
            if (startsWith(body, "[ShowGroup("))
                return showGroup(body.substr(11));
            if (startsWith(body, "[AddItem("))
                return addItem(body.substr(9));
        } catch (const FileError&) {
            return false;
        }
        return false;
    }

private:
    bool createGroup(const std::string& name) {
        if (name.empty())
            return false;
        const MenuDirectories dirs = menuDirectories();
        const std::string stem = menuFileStem(name);
        // Writing the .directory file again for an existing group only replaces its name. The
        // items already made keep their files, and writeMenu lists them again.
        makePath(dirs.desktopDirectories);
        writeFileBytes(directoryFile(dirs, stem), "[Desktop Entry]\n"
                                                  "Version=1.0\n"
                                                  "Type=Directory\n"
                                                  "Name=" +
                                                      displayName(name) +
                                                      "\n"
                                                      "Icon=folder\n");
        writeMenu(dirs, stem);
        // The group becomes current only after both files are written, so a CreateGroup that fails
        // leaves the previous group current.
        group_ = stem;
        return true;
    }

    bool showGroup(const std::string& arguments) {
        // The last comma splits off the number, so a group name may itself hold commas: "A,B,3"
        // names the group "A,B". An empty name is refused.
        const auto comma = arguments.rfind(',');
        if (comma == std::string::npos || comma == 0)
            return false;
        const std::string number = arguments.substr(comma + 1);
        if (number.size() != 1 || number[0] < '1' || number[0] > '8')
            return false;
        // The group is found by its stem, so the name matches ignoring ASCII case. Showing a group
        // that was never made is refused.
        const std::string stem = menuFileStem(arguments.substr(0, comma));
        if (!fileExists(directoryFile(menuDirectories(), stem)))
            return false;
        group_ = stem;
        return true;
    }

    bool addItem(const std::string& arguments) {
        if (group_.empty())
            return false;
        const ProgramItem item = splitArguments(arguments);
        if (item.commandLine.empty() || hasControl(item.commandLine))
            return false;

        std::vector<std::string> argv;
        // A command line that names an existing file is kept whole as one argument, so a path with
        // blanks such as "/opt/My App/run" is not split.
        if (fileExists(item.commandLine)) {
            argv.push_back(item.commandLine);
        } else {
            const CommandLine split = splitCommandLine(item.commandLine);
            if (split.program.empty())
                return false;
            argv.push_back(split.program);
            if (split.hasArgument)
                argv.push_back(split.argument);
        }
        std::string exec;
        for (const std::string& argument : argv)
            exec += (exec.empty() ? "" : " ") + quoteExecArgument(argument);

        // Without a name, the item takes the program's file name; for example, "/usr/bin/xterm"
        // gives "xterm".
        const std::string name = item.name.empty() ? fileNameOf(argv.front()) : item.name;
        const MenuDirectories dirs = menuDirectories();
        // The same group and item names give the same id, so adding an item again replaces its
        // .desktop file instead of making a second one.
        const std::string id = groupMenuName(group_) + "-" + menuFileStem(name);

        std::string entry = "[Desktop Entry]\n"
                            "Version=1.0\n"
                            "Type=Application\n"
                            "Name=" +
                            displayName(name) + "\nExec=" + escapeDesktopValue(exec) + "\n";
        const std::string directory = directoryOf(argv.front());
        // Only an absolute program directory becomes the working directory. A bare program name
        // gets no Path line.
        if (!directory.empty() && directory.front() == '/')
            entry += "Path=" + escapeDesktopValue(directory) + "\n";
        if (const std::string icon = iconFor(item.iconFile, dirs, id); !icon.empty())
            entry += "Icon=" + escapeDesktopValue(icon) + "\n";
        entry += "Terminal=false\n";

        makePath(dirs.applications);
        writeFileBytes(joinPath(dirs.applications, id + ".desktop"), entry);
        writeMenu(dirs, group_);
        return true;
    }

    struct ProgramItem {
        std::string commandLine, name, iconFile;
    };

    // The fields as the add command joins them: command line, then name, then
    // the icon file with whatever follows.
    static ProgramItem splitArguments(const std::string& arguments) {
        ProgramItem item;
        // Only the first two commas split, so the icon field keeps any further commas. A line
        // without commas gives only a command line, and "prog,,icon.png" gives an empty name.
        const auto first = arguments.find(',');
        item.commandLine = arguments.substr(0, first);
        if (first == std::string::npos)
            return item;
        const auto second = arguments.find(',', first + 1);
        item.name = arguments.substr(first + 1, second == std::string::npos ? std::string::npos
                                                                            : second - first - 1);
        if (second != std::string::npos)
            item.iconFile = arguments.substr(second + 1);
        return item;
    }

    std::string iconFor(const std::string& iconFile, const MenuDirectories& dirs,
                        const std::string& id) const {
        if (!iconFile.empty() && isIconImage(iconFile))
            return absolutePath(resolveName(iconFile));
        if (icon_ == nullptr || icon_->empty())
            return {};
        // The program icon is copied once per entry under the entry's id, so each item has its own
        // file. An empty icon writes nothing, and the entry then has no Icon line.
        makePath(dirs.icons);
        const std::string path = joinPath(dirs.icons, id + ".png");
        writeFileBytes(path, *icon_);
        return path;
    }

    std::shared_ptr<const std::string> icon_;
    std::string group_; // stem of the current group; empty before one is made or shown
};

} // namespace

MenuDirectories menuDirectories() {
    const std::string data = environmentDirectory("XDG_DATA_HOME", ".local/share");
    const std::string config = environmentDirectory("XDG_CONFIG_HOME", ".config");
    MenuDirectories dirs;
    dirs.applications = joinPath(data, "applications");
    dirs.desktopDirectories = joinPath(data, "desktop-directories");
    dirs.mergedMenus = joinPath(config, "menus/applications-merged");
    dirs.icons = joinPath(data, "icons");
    return dirs;
}

std::vector<std::string> menuDataDirectories() {
    std::vector<std::string> folders{environmentDirectory("XDG_DATA_HOME", ".local/share")};
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // An unset or empty XDG_DATA_DIRS falls back to the two standard folders. Empty items and
    // relative folders in the list are skipped.
    const QString list = QString::fromLocal8Bit(
        dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share:/usr/share");
    for (const QString& folder : list.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (folder.startsWith(QLatin1Char('/')))
            folders.push_back(folder.toLocal8Bit().toStdString());
    }
    return folders;
}

bool packagedEntryInMenus(const std::string& packagedDataFolder) {
    // The data folder sits in <share>, so its parent is the folder whose applications/ should hold
    // the packaged entry.
    const std::string share = directoryOf(packagedDataFolder);
    const std::string entry =
        joinPath(share, "applications/" + std::string(kApplicationId) + ".desktop");
    if (!fileExists(entry))
        return false;
    // The same folder however it is written (a trailing "/", a link).
    const QString shown = QFileInfo(QString::fromLocal8Bit(share)).canonicalFilePath();
    for (const std::string& folder : menuDataDirectories()) {
        if (QFileInfo(QString::fromLocal8Bit(folder)).canonicalFilePath() == shown)
            return true;
    }
    return false;
}

std::string menuFileStem(const std::string& name) {
    std::string stem;
    // An over-long or empty name always gets the hash, so the stem is never empty.
    bool changed = name.size() > kMaxStemLength || name.empty();
    for (std::size_t i = 0; i < name.size() && i < kMaxStemLength; ++i) {
        const char c = name[i];
        const bool kept =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        // Uppercase letters count as kept and are lowered without setting changed. So "Games"
        // gives "games", exactly like "games", and the two share one file.
        stem += kept ? asciiLower(c) : '_';
        changed = changed || !kept;
    }
    if (!changed)
        return stem;
    // For example, "My Apps" has its blank replaced, giving "my_apps", then "_" and eight hex
    // digits; "games" gets no hash. The hash covers the whole name, including any part past the
    // 64-character cut.
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", hash);
    return stem + "_" + digits;
}

std::string quoteExecArgument(const std::string& argument) {
    static const std::string reserved = " \t\n\"'\\><~|&;$*?#()`";
    // Quoting happens only when a reserved character appears, or when the argument is empty and
    // would otherwise vanish. "my file" becomes "\"my file\"", while "ls" stays as it is.
    const bool quote = argument.empty() || argument.find_first_of(reserved) != std::string::npos;
    std::string out = quote ? "\"" : "";
    for (char c : argument) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\'))
            out += '\\';
        out += c;
        // A "%" is doubled inside or outside quotes, because a single "%" starts a field code in
        // Exec: "100%" becomes "100%%".
        if (c == '%')
            out += '%';
    }
    if (quote)
        out += '"';
    return out;
}

std::string escapeDesktopValue(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else if (c == ' ' && i == 0)
            out += "\\s";
        else
            out += c;
    }
    return out;
}

ProgramManagerService::ProgramManagerService(std::string programIconPng)
    : icon_(std::make_shared<const std::string>(std::move(programIconPng))) {}

std::unique_ptr<DdeServerConversation>
ProgramManagerService::openConversation(const std::string& topic) {
    std::string lower;
    for (char c : topic)
        lower += asciiLower(c);
    // The topic is compared lower-cased, so "PROGMAN" and "progman" both open a conversation, and
    // so does the empty topic. Any other topic gets nullptr, which refuses the conversation.
    if (!topic.empty() && lower != "progman")
        return nullptr;
    return std::make_unique<ProgramManagerConversation>(icon_);
}

} // namespace pelvan
