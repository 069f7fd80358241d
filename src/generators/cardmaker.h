#pragma once

#include <string>
#include <vector>

namespace pelvan {

class LetterModel;
struct Settings;

// The fields of the notebook's character card that the random character reads
// and writes, as text.
struct CharacterCard {
    std::string skin; // race
    std::string sex;
    std::string name;
    std::string height;
    std::string weight;
    std::string eyeColor;
    std::string hairColor;
    std::string face;
};

// True for the texts that stand for "no race chosen yet": "", " " and "-".
bool isRacePlaceholder(const std::string& skin);

// Invents a person on the card, named from the lists of the settings' origin: a race when `skin`
// holds a placeholder, then name, height, weight, eye colour, hair colour and face in this order.
// Returns the lines to append to the card's notes, by the settings' switches: "TRAIT: ..." (only
// when the trait file exists; "none" when the drawn line has no letter or the file has only "#"
// lines), "BIRTHDAY: ...", "FACE DESCRIPTION: ...". The fields are filled in place, so when the
// hair table fails (FileError) the card holds what was filled before it and no line is returned.
std::vector<std::string> randomCharacter(CharacterCard& card, const Settings& settings);

// A realistic full name for the card's sex from the lists of `origin` (the
// race does not matter).
std::string newName(const std::string& skin, const std::string& sex,
                    const std::string& origin = "Any");

// An invented two-word name, each word capitalised, made by `language` from
// the letter order `order`. Throws LetterOrderError for an invalid order.
std::string oddName(LetterModel& language, const std::vector<std::string>& order);

} // namespace pelvan
