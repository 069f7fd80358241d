#include "platform/launcher.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace pelvan {

namespace {

bool isExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// The executable a program name stands for: a name holding "/" as it is, else
// the first executable file of that name in a folder of PATH (an empty entry
// is the working folder). "" when there is none.
std::string findProgram(const std::string& name) {
    if (name.find('/') != std::string::npos)
        return name;
    const char* path = std::getenv("PATH");
    const std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    for (std::size_t at = 0; at <= folders.size();) {
        std::size_t end = folders.find(':', at);
        if (end == std::string_view::npos)
            end = folders.size();
        const std::string folder(folders.substr(at, end - at));
        const std::string candidate = folder.empty() ? "./" + name : joinPath(folder, name);
        if (isExecutableFile(candidate))
            return candidate;
        at = end + 1;
    }
    return {};
}

// The one error a start reports: the program as the command names it, the
// argument it was for, the reason.
LaunchError cannotStart(const CommandLine& command, int error) {
    std::string text = "Cannot start " + command.program;
    if (command.hasArgument)
        text += " with " + command.argument;
    return LaunchError(text + ": " + reasonText(error));
}

// Starts `command` as a grandchild that nobody waits for, in a session of its
// own so it outlives this program and its terminal. Everything the child
// needs is made before the fork, because a child of a threaded process may
// only call async-signal-safe functions; a failed exec sends its errno back
// through a pipe that a successful exec closes.
void startDetached(const CommandLine& command) {
    std::string executable = findProgram(command.program);
    if (executable.empty())
        throw cannotStart(command, ENOENT);
    std::vector<char*> argv{executable.data()};
    std::string argument = command.argument;
    if (command.hasArgument)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    sigset_t noSignalsBlocked;
    sigemptyset(&noSignalsBlocked);

    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        throw cannotStart(command, errno);
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        throw cannotStart(command, error);
    }
    if (child == 0) {
        ::close(report[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            // The program starts with the signals a program expects, not
            // those this one blocks or ignores.
            ::sigprocmask(SIG_SETMASK, &noSignalsBlocked, nullptr);
            ::signal(SIGPIPE, SIG_DFL);
            ::execve(executable.c_str(), argv.data(), environ);
        }
        if (grandchild <= 0) {
            const int error = errno; // of execve, or of the fork
            [[maybe_unused]] const ssize_t sent = ::write(report[1], &error, sizeof error);
        }
        ::_exit(grandchild == 0 ? 127 : 0);
    }
    ::close(report[1]);
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    do {
        got = ::read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    if (got == ssize_t(sizeof error))
        throw cannotStart(command, error);
}

} // namespace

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
        const std::string notepad = findProgram("notepad");
        command.program = notepad.empty() ? std::string("xdg-open") : notepad;
    }
    const std::string_view argument = command.argument;
    if (command.hasArgument && !argument.starts_with('/') && !argument.starts_with("./") &&
        !argument.starts_with("../"))
        command.argument.insert(0, "./");
    return command;
}

void ProcessLauncher::start(const std::string& commandLine) {
    const CommandLine command = resolve(commandLine);
    if (command.program.empty())
        throw LaunchError(command.hasArgument ? "No program is named to open " + command.argument
                                              : std::string("No program is named"));
    startDetached(command);
}

} // namespace pelvan
