#pragma once

#include <stdexcept>
#include <string>

namespace pelvan {

// A command line split the way the program starts programs: the text up to
// the first blank is the program, the rest without trailing blanks is one
// argument (so a path may hold blanks). No shell ever sees it.
struct CommandLine {
    std::string program;
    std::string argument;
    bool hasArgument = false;
};

CommandLine splitCommandLine(const std::string& commandLine);

// A program that could not be started; the message names it and the reason.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Starts programs by command line. Throws LaunchError when the program cannot
// be started; what it does once started is its own affair.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void start(const std::string& commandLine) = 0;
};

// Starts the program detached, in the working folder, its argument exactly the
// bytes of the command line (file names need not be UTF-8). The program name
// "notepad" stands for the desktop's text editor: a "notepad" on PATH if there
// is one, else xdg-open.
class ProcessLauncher final : public Launcher {
public:
    void start(const std::string& commandLine) override;

    // The executable and argument that start() would use. The argument is a
    // path; one that is not absolute is given from the working folder ("./"
    // in front, unless it starts with "./" or "../"), so that whatever it
    // begins with ("-", a web address) it never reads as an option or as
    // anything but a file.
    static CommandLine resolve(const std::string& commandLine);
};

} // namespace pelvan
