#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace pelvan::test {

// The keys of a desktop entry file's "[Desktop Entry]" group, values as
// written (still escaped).
std::map<std::string, std::string> readDesktopEntry(const std::string& path);

// A string value with its escapes (\s \n \t \r \\) undone.
std::string unescapeDesktopValue(const std::string& value);

// The arguments of an Exec value (already unescaped) by the desktop-entry
// quoting rules, "%%" read as "%".
QStringList execArguments(const std::string& exec);

// Runs desktop-file-validate; true with empty output when it accepts the file.
// Sets `missing` when the tool is not installed.
bool validateDesktopFile(const std::string& path, QString& output, bool& missing);

// Every file below `root`, as paths relative to it.
QStringList filesBelow(const QString& root);

} // namespace pelvan::test
