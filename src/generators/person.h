#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pelvan {

// A fictional person's physical particulars, drawn from the name lists and the
// table files (*.tab) of the working directory. The race shows only in the hair
// colour: CHuman stands for "white" and the classes below it each draw hair
// from their own section of "hair.tab". One object serves one command.
class Person {
public:
    // Reseeds the random source from the clock.
    Person();
    virtual ~Person() = default;
    Person(const Person&) = delete;
    Person& operator=(const Person&) = delete;

    std::int32_t weightPounds = 0; // last weight drawn
    std::int32_t heightInches = 0; // last height drawn
    bool isFemale = false;
    std::string tableDir; // put in front of every table-file name
    std::string nameDir;  // put in front of every name-list name
    std::string surname;
    std::string firstName;

    // 62 to 80 inches for a man, 61 to 79 for a woman (sum of two draws).
    virtual std::int32_t drawHeight();
    // 146 to 200 pounds for a man, 106 to 160 for a woman.
    virtual std::int32_t drawWeight();
    // First name ("Female.use" or "male.use"), a blank, surname ("surname.use").
    virtual std::string drawName();
    // An entry of the person's section of "hair.tab". Throws FileError when the
    // table cannot be read or the scratch file cannot be written.
    virtual std::string drawHairColour();

    void setFemale(bool female) { isFemale = female; }

    // A new height as feet and inches, "5'10" or "6'0".
    std::string drawHeightText();
    // "Mar 7": a month and a day of it (February has 28).
    std::string drawBirthday();

    std::string drawEyeColour(); // "eyec.tab"
    std::string drawEyes(); // "eyes.tab"
    std::string drawNose(); // "nose.tab"
    std::string drawLips(); // "lips.tab"
    std::string drawFace(); // "face.tab"

    // One random entry of the sections of `table` whose header line is exactly
    // `header`, by way of the scratch file "temp.tmp", which is always removed
    // again. A section runs to the next line beginning with "#" or to the end
    // of the file; empty lines in it are passed over. "" when no entry is
    // found. Throws FileError ("File not found: ..." for a missing table).
    std::string pickSectionLine(const std::string& table, const std::string& header);

protected:
    std::string pickTable(const char* name);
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
// exactly, letter case included) give CHuman.
std::unique_ptr<Person> personForRace(const std::string& race);

} // namespace pelvan
