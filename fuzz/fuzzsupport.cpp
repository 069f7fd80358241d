/*
 * Sets up each fuzz target's private working directory, writes and reads the fixture files,
 * renders bytes for failure reports and deals input bytes to recipe-driven targets.
 * enterPrivateDirectory must run first: it makes command-line paths absolute before changing
 * directory and stores the directory in shared state that the exit handler removes. failed aborts,
 * so libFuzzer keeps the input. Recipe hands out bytes from the front and falls back to defaults
 * once they run out.
 */
#include "fuzzsupport.h"

#include "platform/randomsource.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace pelvan::fuzz {

namespace {

// Empty until enterPrivateDirectory sets it; until then removePrivateDirectory does nothing.
std::filesystem::path privateDirectory;

void removePrivateDirectory() {
    if (privateDirectory.empty())
        return;
    std::error_code ignored;
    // Steps out to the parent first so the working directory is not inside what gets removed;
    // errors are ignored because this runs at exit.
    std::filesystem::current_path(privateDirectory.parent_path(), ignored);
    std::filesystem::remove_all(privateDirectory, ignored);
}

std::string baseDirectory() {
    if (const char* chosen = std::getenv("PELVAN_FUZZ_TMPDIR"); chosen != nullptr && *chosen)
        return chosen;
    if (::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    if (const char* tmp = std::getenv("TMPDIR"); tmp != nullptr && *tmp)
        return tmp;
    return "/tmp";
}

// The command line with its paths made absolute against `from`.
void absolutePaths(int* argc, char*** argv, const std::string& from) {
    // Static so the pointers handed back through argv outlive this call.
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    const auto absolute = [&](const std::string& path) {
        return path.empty() || path[0] == '/' ? path : from + "/" + path;
    };
    bool havePrefix = false;
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        // After the program name, any argument not starting with '-' is a corpus or input path.
        if (i > 0 && !arg.empty() && arg[0] != '-') {
            arg = absolute(arg);
        } else {
            for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
                const std::string f = flag;
                if (arg.compare(0, f.size(), f) == 0)
                    arg = f + absolute(arg.substr(f.size()));
            }
            // 17 is the length of "-artifact_prefix=".
            havePrefix = havePrefix || arg.compare(0, 17, "-artifact_prefix=") == 0;
        }
        args.push_back(arg);
    }
    // Without a prefix, findings would be saved in the working directory, which is the private one
    // removed at exit.
    if (!havePrefix)
        args.push_back("-artifact_prefix=" + from + "/");
    // Pointers are taken only after args stops growing, since growth may move the strings' bytes.
    for (std::string& arg : args)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);
    *argc = int(args.size());
    *argv = pointers.data();
}

} // namespace

void enterPrivateDirectory(const char* targetName, int* argc, char*** argv) {
    // Must run before the directory changes, because relative paths are resolved against the
    // starting one.
    absolutePaths(argc, argv, std::filesystem::current_path().string());
    std::string pattern = baseDirectory() + "/pelvan-" + targetName + ".XXXXXX";
    // mkdtemp fills in the XXXXXX in place, hence the writable buffer.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror(pattern.c_str());
        std::abort();
    }
    privateDirectory = pattern;
    std::filesystem::current_path(privateDirectory);
    std::filesystem::create_directory(privateDirectory / "config");
    ::setenv("PELVAN_CONFIG_DIR", (privateDirectory / "config").c_str(), 1);
    std::atexit(removePrivateDirectory);
    // The same input always draws the same lines.
    randomSource().setClock([] { return std::uint32_t(45296789); });
}

void putFile(const std::string& name, std::string_view bytes) {
    std::FILE* f = std::fopen(name.c_str(), "wb");
    // A failed open, short write or failed close aborts, so no check ever runs against a partial
    // fixture.
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
        std::fclose(f) != 0) {
        std::perror(name.c_str());
        std::abort();
    }
}

std::string getFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        std::perror(name.c_str());
        std::abort();
    }
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool haveFile(const std::string& name) {
    return ::access(name.c_str(), F_OK) == 0;
}

void removeFile(const std::string& name) {
    std::error_code ignored;
    std::filesystem::remove_all(name, ignored);
}

std::string shown(std::string_view bytes, std::size_t limit) {
    std::string out = "\"";
    for (std::size_t i = 0; i < bytes.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // For example, a quote becomes \" and byte 10 becomes \x0A.
        if (c == '\\' || c == '"') {
            out += '\\';
            out += char(c);
        } else if (c >= 32 && c < 127) {
            out += char(c);
        } else {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02X", c);
            out += esc;
        }
    }
    if (bytes.size() > limit)
        out += "...";
    return out + "\"";
}

std::string shown(const std::vector<std::string>& lines, std::size_t limit) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The limit is checked before each element, so the text can pass it by one element; the
        // line count is always added.
        if (out.size() > limit) {
            out += " ...";
            break;
        }
        out += (i ? ", " : "") + shown(lines[i], 60);
    }
    return out + "] (" + std::to_string(lines.size()) + " lines)";
}

void failed(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "\n==== property broken at %s:%d\n%s\n", file, line, what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::uint8_t Recipe::byte(std::uint8_t otherwise) {
    // A short input still yields values: the caller's fallback, 0 by default.
    if (left_ == 0)
        return otherwise;
    --left_;
    return *p_++;
}

int Recipe::inRange(int lo, int hi) {
    // For inRange(1, 8) the span is 8 and one byte is drawn: byte 13 gives 1 + 13 % 8 = 6. Spans
    // over 256 draw a second byte.
    const unsigned span = unsigned(hi - lo) + 1;
    unsigned v = byte();
    if (span > 256)
        v = v << 8 | byte();
    return lo + int(v % span);
}

std::string Recipe::text(std::size_t limit) {
    std::string s;
    while (left_ > 0 && s.size() < limit) {
        const std::uint8_t c = byte();
        // The 0xFF byte is consumed but left out of the text.
        if (c == 0xFF)
            break;
        s += char(c);
    }
    return s;
}

std::string Recipe::rest() {
    std::string s(reinterpret_cast<const char*>(p_), left_);
    p_ += left_;
    left_ = 0;
    return s;
}

} // namespace pelvan::fuzz
