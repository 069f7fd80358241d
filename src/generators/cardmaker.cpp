#include "generators/cardmaker.h"

#include "generators/language.h"
#include "generators/person.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "shell/settings.h"
#include "shell/wordlists.h"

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
        if (line.empty() || line[0] != '#')
            return false;
    }
    return true;
}

// A trait list holding nothing but "#" headings has no trait to give, like an
// empty one; any other failure to read it is an error.
std::string drawTrait(const std::string& path) {
    try {
        return PickRandomLine(path, false);
    } catch (const FileError&) {
        if (onlyCommentLines(path))
            return {};
        throw;
    }
}

} // namespace

bool IsRacePlaceholder(const std::string& skin) {
    return skin.empty() || skin == " " || skin == "-";
}

std::vector<std::string> RandomCharacter(CharacterCard& card, const TAppSettings& settings) {
    static const std::array<const char*, 4> kRaces = {"white", "african american",
                                                      "native american", "oriental"};
    if (IsRacePlaceholder(card.Skin))
        card.Skin = kRaces[std::size_t(randomSource().RandomBelow(4))];

    const std::unique_ptr<CHuman> person = ClassForRace(card.Skin);
    person->SetSex(card.Sex == "Female");
    card.Name = person->GetName();
    card.Height = person->GetHeightText();
    card.Weight = std::to_string(person->GetWeight());
    card.EyeColor = person->GetEyeC();
    card.HairColor = person->GetHairC();
    card.Face = person->GetFace();

    std::vector<std::string> notes;
    // A trait is drawn only to be shown: with the switch off the file is not read.
    if (settings.TraitsOn && fileExists(settings.TraitFileName)) {
        std::string trait = drawTrait(settings.TraitFileName);
        if (LettersOnly(trait).empty())
            trait = "none";
        notes.push_back("TRAIT: " + trait);
    }
    if (settings.BirthdaysOn)
        notes.push_back("BIRTHDAY: " + person->GetBirthday());
    if (settings.FacialOn) {
        std::string line = "FACE DESCRIPTION: " + person->GetEyes();
        line += " eye, " + person->GetNose();
        line += " nose, " + person->GetLips();
        line += " mouth.";
        notes.push_back(line);
    }
    return notes;
}

std::string NewName(const std::string& skin, const std::string& sex) {
    const std::unique_ptr<CHuman> person = ClassForRace(skin);
    person->SetSex(sex == "Female");
    return person->GetName();
}

std::string OddName(TLanguage& language, const std::vector<std::string>& order) {
    language.ProbOrder(order);
    const std::string first = capitalised(language.ProbableWord(2));
    const std::string second = capitalised(language.ProbableWord(3));
    return first + " " + second;
}

} // namespace pelvan
