#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelvan {

// A letter order that is not the 26 lowercase letters a to z, each once. The
// message says what is wrong and is meant for the user.
class LetterOrderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The Wordmaker's starting order: roughly the letters of English by frequency.
const std::vector<std::string>& initialLetterOrder();

// Empty when `items` is a valid letter order: exactly 26 items, each a single
// lowercase letter a to z, each letter once. Otherwise a sentence naming the
// first thing wrong (lines are counted from 1).
std::string checkLetterOrder(const std::vector<std::string>& items);

// The rank (1..26) whose band of the 1000 rank-draw points holds v. Values
// below 1 count as rank 1 and values above 1000 as rank 26.
int rankOfDraw(int v);

// True when `word` reads aloud without a stumble: no run of more than two
// consonants (y counts as one), and no doubled consonant as its first two or
// last two letters. With `whole` false the word may go on, so its end is not
// judged yet.
bool isPronounceable(const std::string& word, bool whole = true);

// The letter-weight language model: invents pronounceable words from a letter
// order of likelihood. Rank 1 is the most likely letter.
class LetterModel final {
public:
    LetterModel();

    // The 26 letters a to z, each once, most likely first: the starting order
    // until setLetterOrder replaces it.
    const std::string& letters() const { return letters_; }

    // Takes the order from the Wordmaker's list. Throws LetterOrderError (and
    // keeps the order it had) unless checkLetterOrder accepts the list.
    void setLetterOrder(const std::vector<std::string>& items);

    // Added to every rank draw of randomConsonant; probableWord sets it to 0.
    std::int32_t drawOffset() const { return drawOffset_; }
    void setDrawOffset(std::int32_t offset) { drawOffset_ = offset; }

    // One consonant (y counts as one), drawn by rank weight. Throws
    // LetterOrderError when the draw offset keeps every consonant out of reach.
    std::string randomConsonant();

    // Two to four letters holding exactly one vowel; throws as randomConsonant.
    std::string makeSyllable();

    // `count` syllables run together, cut to 30 characters. While
    // pronounceable words are asked for, a syllable that would leave the word
    // not isPronounceable() is drawn again; otherwise every syllable drawn is
    // kept, as it always was.
    std::string probableWord(std::uint8_t count);

    bool pronounceable() const { return pronounceable_; }
    void setPronounceable(bool on) { pronounceable_ = on; }

private:
    char letterOfRank(int rank) const { return letters_[std::size_t(rank - 1)]; }
    std::array<char, 5> vowelSlots() const;
    std::string pronounceableWord(std::uint8_t count);

    std::string letters_;
    std::int32_t drawOffset_ = 0;
    bool pronounceable_ = false;
};

} // namespace pelvan
