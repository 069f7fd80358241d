/*
 * Fills a character card from a Person chosen by race and builds the note lines for the card. It
 * also makes names, either realistic ones from a Person or invented ones from a LetterModel's
 * letter order. Trait lines come from a text file through pickRandomLine; an unreadable file is
 * told apart from one holding only headings.
 */
#include "generators/cardmaker.h"

#include "generators/lettermodel.h"
#include "generators/person.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "common/settings.h"
#include "common/wordlists.h"

#include <array>
#include <memory>

namespace pelvan {

namespace {

std::string capitalised(std::string word) {
    if (!word.empty())
        word[0] = asciiUpper(word[0]);
    return word;
}

bool onlyCommentLines(const std::string& path) {
    for (const std::string& line : readTextLines(path)) {
        // An empty line counts as an entry, so a file with blank lines is not treated as headings
        // only. A file with no lines at all returns true.
        if (line.empty() || line[0] != '#')
            return false;
    }
    return true;
}

// A trait list holding nothing but "#" headings has no trait to give, like an
// empty one; any other failure to read it is an error.
std::string drawTrait(const std::string& path) {
    try {
        // pickRandomLine throws FileError both for a file of only comments and for a read failure.
        // Reading the whole file again tells the two apart.
        return pickRandomLine(path, false);
    } catch (const FileError&) {
        if (onlyCommentLines(path))
            return {};
        throw;
    }
}

} // namespace

bool isRacePlaceholder(const std::string& skin) {
    return skin.empty() || skin == " " || skin == "-";
}

std::vector<std::string> randomCharacter(CharacterCard& card, const Settings& settings) {
    static const std::array<const char*, 4> kRaces = {"white", "african american",
                                                      "native american", "oriental"};
    if (isRacePlaceholder(card.skin))
        card.skin = kRaces[std::size_t(randomSource().randomBelow(4))];

    const std::unique_ptr<Person> person = personForRace(card.skin);
    // Any sex text other than exactly "Female" draws a male.
    person->setFemale(card.sex == "Female");
    person->setOrigin(settings.origin);
    card.name = person->drawName();
    card.height = person->drawHeightText();
    card.weight = std::to_string(person->drawWeight());
    card.eyeColor = person->drawEyeColour();
    card.hairColor = person->drawHairColour();
    card.face = person->drawFace();

    std::vector<std::string> notes;
    // A trait is drawn only to be shown: with the switch off the file is not read.
    if (settings.traitsOn && fileExists(settings.traitFileName)) {
        std::string trait = drawTrait(settings.traitFileName);
        // A line with no ASCII letter shows as "none". This covers the "" of an empty or
        // headings-only file and the " " that pickRandomLine gives when the file cannot be opened.
        if (lettersOnly(trait).empty())
            trait = "none";
        notes.push_back("TRAIT: " + trait);
    }
    if (settings.birthdaysOn)
        notes.push_back("BIRTHDAY: " + person->drawBirthday());
    if (settings.facialOn) {
        // For example, eyes "blue", nose "small" and lips "thin" give "FACE DESCRIPTION: blue eye,
        // small nose, thin mouth."
        std::string line = "FACE DESCRIPTION: " + person->drawEyes();
        line += " eye, " + person->drawNose();
        line += " nose, " + person->drawLips();
        line += " mouth.";
        notes.push_back(line);
    }
    return notes;
}

std::string newName(const std::string& skin, const std::string& sex, const std::string& origin) {
    const std::unique_ptr<Person> person = personForRace(skin);
    person->setFemale(sex == "Female");
    person->setOrigin(origin);
    return person->drawName();
}

std::string oddName(LetterModel& language, const std::vector<std::string>& order) {
    // setLetterOrder checks the order before assigning it, so an invalid order throws and leaves
    // the model's previous order in place.
    language.setLetterOrder(order);
    // The first word is built from two syllables and the second from three; probableWord limits
    // each to 30 characters.
    const std::string first = capitalised(language.probableWord(2));
    const std::string second = capitalised(language.probableWord(3));
    return first + " " + second;
}

} // namespace pelvan
