/*
 * Sets up faults for the fault tests and inspects what a program left behind. It reads files and
 * directories, makes or finds a device that refuses every write, and limits how large a file a
 * process may write. runWithFileSizeLimit confines that limit to a forked child and reports back
 * through a pipe. FileSizeLimit lowers it for the whole test process until the object is
 * destroyed.
 */
#include "faultinjection.h"

#include "platform/fileio.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelvan::test {

// stat comes first, so a directory or a missing path gives nothing instead of reaching
// readFileBytes.
std::optional<std::string> bytesOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return readFileBytes(path);
}

std::vector<std::string> entriesOf(const std::string& directory) {
    std::vector<std::string> names;
    // A directory that cannot be opened gives an empty list.
    if (DIR* d = ::opendir(directory.c_str())) {
        while (dirent* entry = ::readdir(d)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool makeFullDevice(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) == 0;
}

bool isCharacterDevice(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}

std::string fullDeviceIn(const std::string& directory) {
    const std::string made = joinPath(directory, "full-device");
    // A device made inside the test directory is preferred; mknod normally needs privileges, so
    // this mostly succeeds for root.
    if (makeFullDevice(made))
        return made;
    // A writer that wrongly replaced its target would replace /dev/full
    // itself, which only root could do.
    if (::geteuid() != 0 && isCharacterDevice("/dev/full"))
        return "/dev/full";
    return {};
}

ChildOutcome runWithFileSizeLimit(std::uint64_t limit, const std::function<void()>& write) {
    int channel[2];
    if (::pipe(channel) != 0)
        return ChildOutcome{false, true, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{rlim_t(limit), rlim_t(limit)};
        // status starts at 3, the code for a limit that could not be set; the parent counts any
        // status above 1 as crashed.
        int status = 3;
        std::string message;
        if (::setrlimit(RLIMIT_FSIZE, &small) == 0) {
            try {
                write();
                status = 0;
            } catch (const std::exception& error) {
                status = 1;
                message = error.what();
            }
        }
        // Only the exception text goes up the pipe. _exit ends the child without running exit
        // handlers or flushing stdio buffers copied from the parent.
        [[maybe_unused]] const ssize_t sent = ::write(channel[1], message.data(), message.size());
        ::_exit(status);
    }
    ::close(channel[1]);
    ChildOutcome outcome;
    char buffer[4096];
    ssize_t got;
    // The parent reads until end of file, which comes once the child has exited and its end of the
    // pipe is closed.
    while ((got = ::read(channel[0], buffer, sizeof buffer)) > 0)
        outcome.message.append(buffer, std::size_t(got));
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > 1)
        outcome.crashed = true;
    else
        outcome.threw = WEXITSTATUS(status) == 1;
    return outcome;
}

FileSizeLimit::FileSizeLimit(std::uint64_t limit) {
    // Only the soft limit is lowered, and its old value is kept. The destructor restores that
    // value and the earlier SIGXFSZ handler.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit now{};
    ::getrlimit(RLIMIT_FSIZE, &now);
    previous_ = now.rlim_cur;
    now.rlim_cur = rlim_t(limit);
    ::setrlimit(RLIMIT_FSIZE, &now);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit now{};
    ::getrlimit(RLIMIT_FSIZE, &now);
    now.rlim_cur = rlim_t(previous_);
    ::setrlimit(RLIMIT_FSIZE, &now);
    std::signal(SIGXFSZ, previousHandler_);
}

} // namespace pelvan::test
