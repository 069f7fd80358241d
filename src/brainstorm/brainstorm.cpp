/*
 * Draws random text for the brainstormer from word-list files and adds prompts to the notebook's
 * record files. drawSentence and drawListNames each pick one random line per chooser and report
 * progress through an optional gauge callback. The name and place functions pick lines from the
 * lists that the origin selects, and addNotebookRecord numbers a new record after the existing
 * ones.
 */
#include "brainstorm/brainstorm.h"

#include "generators/origins.h"
#include "common/wordlists.h"

namespace pelvan {

namespace {

// After chooser 8 the steps shrink from 10 to 5.
constexpr std::array<int, kChooserCount> kGenerateSteps{10, 20, 30, 40, 50, 60,
                                                        70, 80, 85, 90, 95, 100};

} // namespace

std::string drawSentence(const ChooserTexts& choosers, const GaugeStep& gauge) {
    std::string sentence;
    for (int i = 0; i < kChooserCount; ++i) {
        const std::string& list = choosers[std::size_t(i)];
        if (list != kNoList) {
            sentence += pickRandomLine(list + ".use", false);
            sentence += ' ';
        }
        // The gauge moves even for a skipped chooser, so it always reaches 100 after the twelfth;
        // for example, the ninth chooser (index 8) reports 85 whether or not it named a list.
        if (gauge)
            gauge(kGenerateSteps[std::size_t(i)]);
    }
    return sentence;
}

ChooserTexts drawListNames(const GaugeStep& gauge) {
    ChooserTexts texts;
    for (int i = 0; i < kChooserCount; ++i) {
        texts[std::size_t(i)] = pickRandomLine("listlist.txt", false);
        // Only the first ten choosers move the gauge, to 10, 20 … 100; the last two draw a name
        // but report nothing more.
        if (gauge && i < 10)
            gauge(10 * (i + 1));
    }
    return texts;
}

std::string femaleName(const std::string& origin) {
    const std::string given = pickRandomLine(femaleNameList(origin, "female.use"), false);
    return fullName(origin, given, pickRandomLine(surnameList(origin, true), false));
}

std::string maleName(const std::string& origin) {
    const std::string given = pickRandomLine(maleNameList(origin), false);
    return fullName(origin, given, pickRandomLine(surnameList(origin, false), false));
}

std::string placeName(const std::string& origin) {
    return pickRandomLine(placeList(origin), false);
}

int addNotebookRecord(RecordKind kind, const std::vector<std::string>& lines) {
    checkForFiles();
    const char* file = kindInfo(kind).file;
    // The number is one past the current count, so a file holding 4 records gets record 5.
    const int number = countRecords(file) + 1;
    writeRecord(file, number, storedLines(TextRecord{lines}));
    return number;
}

} // namespace pelvan
