#pragma once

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

// Starts programs by command line; the outcome is not reported.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void start(const std::string& commandLine) = 0;
};

// Starts the program detached. The program name "notepad" stands for the
// desktop's text editor: a "notepad" on PATH if there is one, else xdg-open.
class ProcessLauncher final : public Launcher {
public:
    void start(const std::string& commandLine) override;

    // The executable and argument that Start would use, for inspection.
    static CommandLine resolve(const std::string& commandLine);
};

} // namespace pelvan
