#include "generators/person.h"

#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "shell/wordlists.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace pelvan {

namespace {

constexpr const char* kScratchFile = "temp.tmp";
constexpr const char* kHairTable = "hair.tab";

// Removes the scratch file when a section pick ends, however it ends.
class ScratchFile final {
public:
    ScratchFile() = default;
    ~ScratchFile() { ::unlink(resolveName(kScratchFile).c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
};

// Writes the scratch file. It lives for one draw and is removed at once, so it
// is written plainly: the atomic, synced replace of user files would only
// slow every hair draw down.
void writeScratchFile(const std::vector<std::string>& entries) {
    std::string bytes;
    for (const std::string& entry : entries)
        bytes += entry + "\r\n";
    const std::string name = resolveName(kScratchFile);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        throw FileError("Cannot write " + name + ": " + reasonText(errno));
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int reason = errno;
            ::close(fd);
            throw FileError("Cannot write " + name + ": " + reasonText(reason));
        }
        written += std::size_t(n);
    }
    if (::close(fd) != 0)
        throw FileError("Cannot write " + name + ": " + reasonText(errno));
}

} // namespace

CHuman::CHuman() {
    randomSource().ReseedFromClock();
}

std::int32_t CHuman::GetHeight() {
    RandomSource& random = randomSource();
    const std::int32_t base = IsFemale ? 59 : 60;
    const std::int32_t a = random.RandomBelow(10) + 1;
    random.ReseedFromClock();
    const std::int32_t b = random.RandomBelow(10) + 1;
    HeightInches = base + a + b;
    return HeightInches;
}

std::int32_t CHuman::GetWeight() {
    RandomSource& random = randomSource();
    random.ReseedFromClock();
    WeightPounds = random.RandomBelow(55) + 6 + (IsFemale ? 100 : 140);
    return WeightPounds;
}

std::string CHuman::GetName() {
    FirstName = PickRandomLine(NameDir + (IsFemale ? "Female.use" : "male.use"), true);
    Surname = PickRandomLine(NameDir + "surname.use", true);
    return FirstName + " " + Surname;
}

std::string CHuman::GetHairC() {
    return PickSectionLine(TableDir + kHairTable, "#European");
}

std::string CAfrican::GetHairC() {
    return PickSectionLine(TableDir + kHairTable, "#African");
}

std::string CNativeAm::GetHairC() {
    return PickSectionLine(TableDir + kHairTable, "#NativeAm");
}

std::string COriental::GetHairC() {
    return PickSectionLine(TableDir + kHairTable, "#Oriental");
}

std::string CHuman::GetHeightText() {
    const std::int32_t h = GetHeight();
    return std::to_string(h / 12) + "'" + std::to_string(h % 12);
}

std::string CHuman::GetBirthday() {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    RandomSource& random = randomSource();
    const int month = random.RandomBelow(12);
    const int day = random.RandomBelow(kDays[std::size_t(month)]) + 1;
    return std::string(kMonths[std::size_t(month)]) + " " + std::to_string(day);
}

std::string CHuman::pickTable(const char* name) {
    return PickRandomLine(TableDir + name, true);
}

std::string CHuman::GetEyeC() {
    return pickTable("eyec.tab");
}
std::string CHuman::GetEyes() {
    return pickTable("eyes.tab");
}
std::string CHuman::GetNose() {
    return pickTable("nose.tab");
}
std::string CHuman::GetLips() {
    return pickTable("lips.tab");
}
std::string CHuman::GetFace() {
    return pickTable("face.tab");
}

std::string CHuman::PickSectionLine(const std::string& table, const std::string& header) {
    const ScratchFile scratch;
    TextReader reader;
    if (!fileExists(table))
        throw FileError("File not found: " + resolveName(table));
    if (!reader.open(table))
        throw FileError("Cannot open " + resolveName(table) + ": " + reasonText(errno));

    std::vector<std::string> entries;
    std::string line;
    while (reader.readLine(line)) {
        if (line != header)
            continue;
        // The line that ends the section is consumed here, so it is never
        // taken for a header itself.
        while (reader.readLine(line) && (line.empty() || line[0] != '#')) {
            if (!line.empty())
                entries.push_back(line);
        }
    }
    reader.close();

    writeScratchFile(entries);
    return PickRandomLine(kScratchFile, true);
}

std::unique_ptr<CHuman> ClassForRace(const std::string& race) {
    if (race == "african american")
        return std::make_unique<CAfrican>();
    if (race == "native american")
        return std::make_unique<CNativeAm>();
    if (race == "oriental")
        return std::make_unique<COriental>();
    return std::make_unique<CHuman>();
}

} // namespace pelvan
