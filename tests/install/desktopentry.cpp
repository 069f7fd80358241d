/*
 * Checks a desktop entry file. It reads the keys of the "[Desktop Entry]" group, undoes value
 * escapes and splits an Exec value into arguments. It can also run desktop-file-validate and list
 * the files under a folder. A caller unescapes a value before passing it to execArguments.
 */
#include "desktopentry.h"

#include "platform/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

namespace pelvan::test {

std::map<std::string, std::string> readDesktopEntry(const std::string& path) {
    std::map<std::string, std::string> keys;
    bool inEntry = false;
    for (const std::string& line : readTextLines(path)) {
        // Each header line resets inEntry, so only keys between "[Desktop Entry]" and the next
        // header are kept.
        if (!line.empty() && line.front() == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        // The split is at the first '=', so "Exec=a=b" gives the value "a=b". Spaces around the
        // key stay, and a repeated key keeps its last value.
        if (inEntry && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

std::string unescapeDesktopValue(const std::string& value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end is copied as it is.
        if (value[i] != '\\' || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        const char next = value[++i];
        // Any other escaped character is kept as itself, so "\\\\" gives one backslash and "a\\sb"
        // gives "a b".
        out += next == 's'   ? ' '
               : next == 'n' ? '\n'
               : next == 't' ? '\t'
               : next == 'r' ? '\r'
                             : next;
    }
    return out;
}

QStringList execArguments(const std::string& exec) {
    QStringList arguments;
    std::string current;
    bool inArgument = false, quoted = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            // Inside quotes a backslash takes the next character literally.
            if (c == '\\' && i + 1 < exec.size())
                current += exec[++i];
            else if (c == '"')
                quoted = false;
            else
                current += c;
        } else if (c == ' ') {
            // Runs of spaces give no empty arguments, but "" does, because the opening quote sets
            // inArgument.
            if (inArgument)
                arguments << QString::fromStdString(current);
            current.clear();
            inArgument = false;
        } else if (c == '"') {
            quoted = inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
        // The first '%' has already been copied, so the second is skipped: "100%%" gives "100%".
        if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%')
            ++i;
    }
    if (inArgument)
        arguments << QString::fromStdString(current);
    return arguments;
}

bool validateDesktopFile(const std::string& path, QString& output, bool& missing) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    missing = tool.isEmpty();
    if (missing)
        return false;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, {QString::fromStdString(path)});
    // Waits up to 60 s; the output holds stdout and stderr merged.
    process.waitForFinished(60000);
    output = QString::fromUtf8(process.readAll()).trimmed();
    // A normal exit with code 0 fails if any output was printed, so warnings also count as
    // failures.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 &&
           output.isEmpty();
}

QStringList filesBelow(const QString& root) {
    QStringList files;
    // Hidden and system files are included so stray dotfiles show up; the sorted list compares
    // directly.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

} // namespace pelvan::test
