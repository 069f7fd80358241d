#include "platform/launcher.h"

#include "platform/textfile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace pelvan {

CommandLine splitCommandLine(const std::string& commandLine) {
    CommandLine result;
    const auto blank = commandLine.find(' ');
    result.program = commandLine.substr(0, blank);
    if (blank == std::string::npos)
        return result;
    std::string rest = commandLine.substr(blank + 1);
    while (!rest.empty() && rest.back() == ' ')
        rest.pop_back();
    result.argument = rest;
    result.hasArgument = !rest.empty();
    return result;
}

CommandLine ProcessLauncher::resolve(const std::string& commandLine) {
    CommandLine command = splitCommandLine(commandLine);
    std::string lower;
    for (char c : command.program)
        lower += asciiLower(c);
    if (lower == "notepad" || lower == "notepad.exe") {
        const QString notepad = QStandardPaths::findExecutable(QStringLiteral("notepad"));
        command.program = notepad.isEmpty() ? std::string("xdg-open") : notepad.toStdString();
    }
    return command;
}

void ProcessLauncher::start(const std::string& commandLine) {
    const CommandLine command = resolve(commandLine);
    if (command.program.empty())
        return;
    QStringList arguments;
    if (command.hasArgument)
        arguments << QString::fromLocal8Bit(command.argument);
    QProcess::startDetached(QString::fromLocal8Bit(command.program), arguments);
}

} // namespace pelvan
