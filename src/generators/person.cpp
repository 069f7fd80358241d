/*
 * Draws one fictional person's particulars from the shared random source: height and weight are
 * arithmetic on draws, the name comes from the lists the origin picks, and eyes, nose, lips and
 * face are single lines of their tables. Hair colour reads only one section of hair.tab.
 * pickSectionLine gathers that section's entries, writes them to the scratch file and lets
 * pickRandomLine choose one, with ScratchFile removing the file on every way out. Some draws
 * reseed from the clock first, so the order of calls changes which values come out.
 */
#include "generators/person.h"

#include "generators/origins.h"

#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "common/wordlists.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace pelvan {

namespace {

constexpr const char* kHairTable = "hair.tab";

// Removes the scratch file when a section pick ends, however it ends.
class ScratchFile final {
public:
    ScratchFile() = default;
    // The unlink result is ignored, so the destructor also runs quietly when the file was never
    // written because reading the table threw first.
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
        // A write cut short by a signal is tried again; a short write moves on by the count
        // written until every byte is out.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // errno is kept before close, which could overwrite it, so the message names the
            // write's own failure.
            const int reason = errno;
            ::close(fd);
            throw FileError("Cannot write " + name + ": " + reasonText(reason));
        }
        written += std::size_t(n);
    }
    if (::close(fd) != 0)
        throw FileError("Cannot write " + name + ": " + reasonText(errno));
}

// An entry of a plain table: any line of it.
std::string pickTable(const char* name) {
    return pickRandomLine(name, true);
}

} // namespace

Person::Person() {
    randomSource().reseedFromClock();
}

std::int32_t Person::drawHeight() {
    RandomSource& random = randomSource();
    const std::int32_t base = female_ ? 59 : 60;
    // a and b each run 1 to 10, so a man gets 60 + 2 to 60 + 20: with a = 3 and b = 7 that is 70
    // inches.
    const std::int32_t a = random.randomBelow(10) + 1;
    random.reseedFromClock();
    const std::int32_t b = random.randomBelow(10) + 1;
    heightInches_ = base + a + b;
    return heightInches_;
}

std::int32_t Person::drawWeight() {
    RandomSource& random = randomSource();
    random.reseedFromClock();
    // randomBelow(55) gives 0 to 54, so 6 to 60 is added to the base: a draw of 20 gives a man 140
    // + 26 = 166 pounds.
    weightPounds_ = random.randomBelow(55) + 6 + (female_ ? 100 : 140);
    return weightPounds_;
}

std::string Person::drawName() {
    firstName_ = pickRandomLine(
        female_ ? femaleNameList(origin_, "Female.use") : maleNameList(origin_), true);
    surname_ = pickRandomLine(surnameList(origin_, female_), true);
    return fullName(origin_, firstName_, surname_);
}

std::string Person::drawHairColour() {
    return pickSectionLine(kHairTable, "#European");
}

std::string AfricanAmericanPerson::drawHairColour() {
    return pickSectionLine(kHairTable, "#African");
}

std::string NativeAmericanPerson::drawHairColour() {
    return pickSectionLine(kHairTable, "#NativeAm");
}

std::string OrientalPerson::drawHairColour() {
    return pickSectionLine(kHairTable, "#Oriental");
}

std::string Person::drawHeightText() {
    const std::int32_t h = drawHeight();
    // No padding is added to the inches: 61 inches gives "5'1" and 72 gives "6'0".
    return std::to_string(h / 12) + "'" + std::to_string(h % 12);
}

std::string Person::drawBirthday() {
    static constexpr std::array<const char*, 12> kMonths = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    RandomSource& random = randomSource();
    const int month = random.randomBelow(12);
    // The day runs 1 to the month's length from kDays, so a February draw is 1 to 28 and never 29.
    const int day = random.randomBelow(kDays[std::size_t(month)]) + 1;
    return std::string(kMonths[std::size_t(month)]) + " " + std::to_string(day);
}

std::string Person::drawEyeColour() {
    return pickTable("eyec.tab");
}
std::string Person::drawEyes() {
    return pickTable("eyes.tab");
}
std::string Person::drawNose() {
    return pickTable("nose.tab");
}
std::string Person::drawLips() {
    return pickTable("lips.tab");
}
std::string Person::drawFace() {
    return pickTable("face.tab");
}

std::string pickSectionLine(const std::string& table, const std::string& header) {
    // Declared before any check, so the scratch file is removed even when the table is missing or
    // cannot be opened.
    const ScratchFile scratch;
    TextReader reader;
    if (!fileExists(table))
        throw FileError("File not found: " + resolveName(table));
    if (!reader.open(table))
        throw FileError("Cannot open " + resolveName(table) + ": " + reasonText(errno));

    std::vector<std::string> entries;
    std::string line;
    // The outer loop carries on after a section, so entries of every section with the same header
    // are gathered together.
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

    // When no entry was found, the scratch file is written empty and the pick is made from that.
    writeScratchFile(entries);
    return pickRandomLine(kScratchFile, true);
}

std::unique_ptr<Person> personForRace(const std::string& race) {
    if (race == "african american")
        return std::make_unique<AfricanAmericanPerson>();
    if (race == "native american")
        return std::make_unique<NativeAmericanPerson>();
    if (race == "oriental")
        return std::make_unique<OrientalPerson>();
    return std::make_unique<Person>();
}

} // namespace pelvan
