#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pelvan {

// A fictional person's physical particulars, drawn from the name lists and the
// table files (*.tab) of the working directory. The race shows only in the hair
// colour: Person itself stands for "white" and the classes below it each draw
// hair from their own section of "hair.tab". One object serves one command.
class Person {
public:
    // Reseeds the random source from the clock.
    Person();
    virtual ~Person() = default;
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    bool isFemale() const { return female_; }
    void setFemale(bool female) { female_ = female; }
    // The origin whose lists the name is drawn from ("Any" until set).
    void setOrigin(const std::string& origin) { origin_ = origin; }

    // What the last draw of each gave.
    std::int32_t heightInches() const { return heightInches_; }
    std::int32_t weightPounds() const { return weightPounds_; }
    const std::string& firstName() const { return firstName_; }
    const std::string& surname() const { return surname_; }

    // 62 to 80 inches for a man, 61 to 79 for a woman (sum of two draws).
    std::int32_t drawHeight();
    // 146 to 200 pounds for a man, 106 to 160 for a woman.
    std::int32_t drawWeight();
    // First name ("Female.use" or "male.use"), a blank, surname ("surname.use"),
    // or the origin's own lists, a woman taking the women's form of the surname.
    std::string drawName();
    // An entry of the person's section of "hair.tab". Throws FileError when the
    // table cannot be read or the scratch file cannot be written.
    virtual std::string drawHairColour();

    // A new height as feet and inches, "5'10" or "6'0".
    std::string drawHeightText();
    // "Mar 7": a month and a day of it (February has 28).
    std::string drawBirthday();

    std::string drawEyeColour(); // "eyec.tab"
    std::string drawEyes();      // "eyes.tab"
    std::string drawNose();      // "nose.tab"
    std::string drawLips();      // "lips.tab"
    std::string drawFace();      // "face.tab"

private:
    bool female_ = false;
    std::string origin_ = "Any";
    std::int32_t heightInches_ = 0;
    std::int32_t weightPounds_ = 0;
    std::string firstName_;
    std::string surname_;
};

class AfricanAmericanPerson : public Person {
public:
    std::string drawHairColour() override;
};

class NativeAmericanPerson : public Person {
public:
    std::string drawHairColour() override;
};

class OrientalPerson : public Person {
public:
    std::string drawHairColour() override;
};

// A person of the class for a race text: "african american", "native american"
// and "oriental" give their classes; "white" and any other text (compared
// exactly, letter case included) give Person itself.
std::unique_ptr<Person> personForRace(const std::string& race);

// The scratch file of pickSectionLine(), in the working directory.
inline constexpr const char* kScratchFile = "temp.tmp";

// One random entry of the sections of `table` whose header line is exactly
// `header`, by way of the scratch file "temp.tmp", which is always removed
// again. A section runs to the next line beginning with "#" or to the end of
// the file; empty lines in it are passed over. "" when no entry is found.
// Throws FileError ("File not found: ..." for a missing table).
std::string pickSectionLine(const std::string& table, const std::string& header);

} // namespace pelvan
