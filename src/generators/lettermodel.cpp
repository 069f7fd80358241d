/*
 * Generates invented words from a ranked letter order. A draw from 1 to 1000 is mapped through
 * fixed bands to a rank, and the letter at that rank is picked. Each syllable places one vowel,
 * taken from the five most likely vowels, among drawn consonants. probableWord joins syllables
 * into a word of at most 30 characters; in pronounceable mode it retries each syllable until the
 * word passes isPronounceable. Orders are checked by checkLetterOrder before they replace the
 * current one, and the steps reseed the shared random source through reseedFromClock or
 * reseedTimes.
 */
#include "generators/lettermodel.h"

#include "platform/randomsource.h"

#include <algorithm>

namespace pelvan {

namespace {

// Upper ends of the rank bands: rank r holds the draws up to kBandTop[r - 1].
// The weights are deliberately not monotonic (rank 7 outweighs rank 6).
constexpr std::array<int, 26> kBandTop = {110, 200, 290, 370, 440, 500, 568, 620, 664,
                                          700, 736, 767, 795, 823, 867, 888, 905, 920,
                                          935, 946, 957, 968, 979, 987, 995, 1000};

constexpr std::size_t kMaxWordLength = 30;

// The five vowel slots take 6, 5, 4, 3 and 2 chances in 20.
int vowelSlotOfDraw(int w) {
    // Draw w runs from 1 to 20: 1–6 give slot 0, 7–11 slot 1, 12–15 slot 2, 16–18 slot 3 and 19–20
    // slot 4.
    if (w <= 6)
        return 0;
    if (w <= 11)
        return 1;
    if (w <= 15)
        return 2;
    if (w <= 18)
        return 3;
    return 4;
}

bool isVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool isLowerLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A line of an opened file as a message quotes it; a damaged file may hold a
// line of any length, and the message must stay readable.
std::string quoted(const std::string& s) {
    constexpr std::size_t kShown = 40;
    // A 50-character line is shown as its first 40 characters followed by "...".
    return "\"" + (s.size() <= kShown ? s : s.substr(0, kShown) + "...") + "\"";
}

} // namespace

const std::vector<std::string>& initialLetterOrder() {
    static const std::vector<std::string> order = {"e", "a", "t", "i", "n", "o", "r", "s", "l",
                                                   "h", "d", "c", "m", "u", "f", "p", "g", "b",
                                                   "y", "w", "v", "k", "x", "j", "z", "q"};
    return order;
}

std::string checkLetterOrder(const std::vector<std::string>& items) {
    if (items.size() != 26)
        return "A letter order has 26 lines, one letter each; this one has " +
               std::to_string(items.size()) + ".";
    // Line numbers are stored 1-based, so 0 can mean the letter has not been seen.
    std::array<std::size_t, 26> lineOf{}; // 0: letter not met yet
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        const std::string line = "Line " + std::to_string(i + 1);
        // "E", "ab" and "" all fail here, because each line must be exactly one lowercase letter.
        if (item.size() != 1 || !isLowerLetter(item[0]))
            return line + " holds " + quoted(item) +
                   "; each line must be a single lowercase letter a to z.";
        std::size_t& first = lineOf[std::size_t(item[0] - 'a')];
        if (first != 0)
            return line + " repeats the letter " + quoted(item) + " of line " +
                   std::to_string(first) + "; each letter must appear once.";
        first = i + 1;
    }
    return {};
}

int rankOfDraw(int v) {
    // lower_bound finds the first top that is at least v. So v=110 gives rank 1, v=111 gives rank
    // 2 and v=1000 gives rank 26. A v of 0 or below gives rank 1, and a v past 1000 from an offset
    // falls off the end and gives 26.
    const auto band = std::lower_bound(kBandTop.begin(), kBandTop.end(), v);
    if (band == kBandTop.end())
        return 26;
    return int(band - kBandTop.begin()) + 1;
}

bool isPronounceable(const std::string& word, bool whole) {
    const auto consonant = [](char c) { return isLowerLetter(c) && !isVowel(c); };
    int run = 0;
    for (char c : word) {
        // Vowels and non-letters reset the run. In "strength", s, t and r make a run of 3, so the
        // word fails.
        run = consonant(c) ? run + 1 : 0;
        if (run > 2)
            return false;
    }
    const auto doubled = [&consonant](char a, char b) { return a == b && consonant(a); };
    const std::size_t n = word.size();
    // A doubled consonant at the start, such as "ll", is always rejected. Doubled vowels such as
    // "ee" pass.
    if (n >= 2 && doubled(word[0], word[1]))
        return false;
    // A doubled consonant at the end is rejected only for a whole word, since a later syllable may
    // still follow a partial one.
    return !(whole && n >= 2 && doubled(word[n - 2], word[n - 1]));
}

LetterModel::LetterModel() {
    setLetterOrder(initialLetterOrder());
}

void LetterModel::setLetterOrder(const std::vector<std::string>& items) {
    const std::string problem = checkLetterOrder(items);
    if (!problem.empty())
        throw LetterOrderError(problem);
    std::string letters;
    for (const std::string& item : items)
        letters += item[0];
    letters_ = letters;
}

std::string LetterModel::randomConsonant() {
    // Only a far-off draw offset can confine the draws to vowel ranks; refuse
    // that rather than draw for ever.
    const int lowest = rankOfDraw(1 + drawOffset_);
    const int highest = rankOfDraw(1000 + drawOffset_);
    bool reachable = false;
    for (int rank = lowest; rank <= highest && !reachable; ++rank)
        reachable = !isVowel(letterOfRank(rank));
    if (!reachable)
        throw LetterOrderError("No consonant can be drawn with this letter order.");

    RandomSource& random = randomSource();
    random.reseedFromClock();
    for (;;) {
        // randomBelow(1000) + 1 gives 1 to 1000 before the offset. A vowel is rejected and drawn
        // again.
        const char letter = letterOfRank(rankOfDraw(random.randomBelow(1000) + 1 + drawOffset_));
        if (!isVowel(letter))
            return std::string(1, letter);
    }
}

std::array<char, 5> LetterModel::vowelSlots() const {
    std::array<char, 5> slots{};
    std::size_t filled = 0;
    // For a valid order all five vowels are present, so all five slots fill in rank order. The
    // initial order gives e, a, i, o, u.
    for (int rank = 1; rank <= 26 && filled < slots.size(); ++rank) {
        if (isVowel(letterOfRank(rank)))
            slots[filled++] = letterOfRank(rank);
    }
    return slots;
}

std::string LetterModel::makeSyllable() {
    RandomSource& random = randomSource();
    for (;;) {
        // The length is 2 to 4, with the vowel at a random position from 1 to length. For example,
        // length 3 with position 2 gives consonant, vowel, consonant.
        const int length = random.randomBelow(3) + 2;
        const char vowel = vowelSlots()[std::size_t(vowelSlotOfDraw(random.randomBelow(20) + 1))];
        const int position = random.randomBelow(length) + 1;
        std::string syllable;
        for (int i = 1; i <= length; ++i) {
            random.reseedTimes(600);
            if (i == position)
                syllable += vowel;
            else
                syllable += randomConsonant();
        }
        if (isLowerLetter(syllable[0]))
            return syllable;
    }
}

std::string LetterModel::probableWord(std::uint8_t count) {
    // The offset is reset so each word draws consonants from the plain 1–1000 range; this happens
    // before the pronounceable branch, so both paths use it.
    drawOffset_ = 0;
    std::string word;
    if (pronounceable_)
        return pronounceableWord(count);
    for (int i = 0; i < count; ++i) {
        randomSource().reseedTimes(100);
        word += makeSyllable();
        // The word is cut after each syllable so it never exceeds 30 characters; later syllables
        // are still made and then cut away.
        if (word.size() > kMaxWordLength)
            word.resize(kMaxWordLength);
    }
    return word;
}

std::string LetterModel::pronounceableWord(std::uint8_t count) {
    // A two-letter syllable that starts with its vowel always fits, so each
    // syllable is found after a few draws.
    std::string word;
    // Adding syllables stops once the word reaches 30 characters, even if count is not yet
    // reached.
    for (int i = 0; i < count && word.size() < kMaxWordLength; ++i) {
        std::string candidate;
        do {
            randomSource().reseedTimes(100);
            // The candidate is the whole word with the new syllable added, so the consonant-run
            // test also covers the joint between syllables.
            candidate = (word + makeSyllable()).substr(0, kMaxWordLength);
        } while (!isPronounceable(candidate, i + 1 == count || candidate.size() == kMaxWordLength));
        word = std::move(candidate);
    }
    return word;
}

} // namespace pelvan
