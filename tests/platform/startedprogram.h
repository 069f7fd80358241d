#pragma once

// A program that tests really start: a small shell script that writes the
// arguments it was given, each followed by a zero byte, to "<script>.args".
// Used where what matters is what reaches a started program, which a
// recording launcher cannot show.

#include "support/testsupport.h"

#include <QtTest>

#include <QByteArray>

#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pelvan::test {

class StartedProgram final {
public:
    // Writes the script `name` into `folder` (which must exist).
    StartedProgram(const std::string& folder, const std::string& name)
        : path_(folder + "/" + name) {
        writeFile(path_, "#!/bin/sh\n"
                         "for a; do printf '%s\\0' \"$a\"; done > \"$0.args.tmp\" &&\n"
                         "command -p mv \"$0.args.tmp\" \"$0.args\"\n");
        ::chmod(path_.c_str(), 0755);
    }

    const std::string& path() const { return path_; }

    // The arguments of the program's run, once it has written them (a few
    // seconds at most); nothing when it did not run.
    std::optional<std::vector<std::string>> arguments() const {
        const std::string written = path_ + ".args";
        if (!QTest::qWaitFor([&] { return ::access(written.c_str(), F_OK) == 0; }))
            return std::nullopt;
        std::vector<std::string> arguments;
        const std::string bytes = readFile(written);
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = bytes.find('\0', at);
            arguments.push_back(bytes.substr(at, end - at));
            at = end + 1;
        }
        return arguments;
    }

private:
    std::string path_;
};

// PATH set to one folder for the lifetime of the object, so a program name
// finds only what the test put there.
class PathSetTo final {
public:
    explicit PathSetTo(const std::string& folder) : previous_(qgetenv("PATH")) {
        qputenv("PATH", QByteArray::fromStdString(folder));
    }
    ~PathSetTo() { qputenv("PATH", previous_); }
    PathSetTo(const PathSetTo&) = delete;
    PathSetTo& operator=(const PathSetTo&) = delete;

private:
    QByteArray previous_;
};

} // namespace pelvan::test
