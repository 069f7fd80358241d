#pragma once

// Faults that hold for root as well as for a user: permission bits stop
// nothing for root, so the tests use a file where a directory is expected, a
// directory where a file is expected, a device that is always full, a limit on
// the size of files a process may write, and files removed under the program.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelvan::test {

// The bytes of a file, or nothing when there is no regular file of that name.
std::optional<std::string> bytesOf(const std::string& path);

// The names in a directory, sorted ("." and ".." left out).
std::vector<std::string> entriesOf(const std::string& directory);

// Makes `path` a character device that takes no data, like /dev/full (every
// write fails with ENOSPC). False when this process may not make devices.
bool makeFullDevice(const std::string& path);
bool isCharacterDevice(const std::string& path);

// A path that behaves like /dev/full, for a link to point at: a device made
// under `directory`, or /dev/full itself when this process cannot make one and
// cannot replace /dev/full either (not root). Empty when neither is safe.
std::string fullDeviceIn(const std::string& directory);

// What a write run in a child process did.
struct ChildOutcome {
    bool threw = false;   // it threw a FileError (or another std::exception)
    bool crashed = false; // it died or left in some other way
    std::string message;  // the exception's text
};

// Runs `write` in a forked child process whose file-size limit is `limit`
// bytes, with SIGXFSZ ignored, so a write past the limit fails with EFBIG
// instead of killing the process. Only the child is limited.
ChildOutcome runWithFileSizeLimit(std::uint64_t limit, const std::function<void()>& write);

// Lowers this process's soft file-size limit for as long as the object lives
// (SIGXFSZ ignored meanwhile), for tests that drive windows. Every file the
// process writes in that time is limited, so keep the scope short.
class FileSizeLimit final {
public:
    explicit FileSizeLimit(std::uint64_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t previous_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

} // namespace pelvan::test
