#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace pelvan {

// A fictional person's physical particulars, drawn from the name lists and the
// table files (*.tab) of the working directory. The race shows only in the hair
// colour: CHuman stands for "white" and the classes below it each draw hair
// from their own section of "hair.tab". One object serves one command.
class CHuman {
public:
    // Reseeds the random source from the clock.
    CHuman();
    virtual ~CHuman() = default;
    CHuman(const CHuman&) = delete;
    CHuman& operator=(const CHuman&) = delete;

    std::int32_t WeightPounds = 0; // last weight drawn
    std::int32_t HeightInches = 0; // last height drawn
    bool IsFemale = false;
    std::string TableDir; // put in front of every table-file name
    std::string NameDir;  // put in front of every name-list name
    std::string Surname;
    std::string FirstName;

    // 62 to 80 inches for a man, 61 to 79 for a woman (sum of two draws).
    virtual std::int32_t GetHeight();
    // 146 to 200 pounds for a man, 106 to 160 for a woman.
    virtual std::int32_t GetWeight();
    // First name ("Female.use" or "male.use"), a blank, surname ("surname.use").
    virtual std::string GetName();
    // An entry of the person's section of "hair.tab". Throws FileError when the
    // table cannot be read or the scratch file cannot be written.
    virtual std::string GetHairC();

    void SetSex(bool female) { IsFemale = female; }

    // A new height as feet and inches, "5'10" or "6'0".
    std::string GetHeightText();
    // "Mar 7": a month and a day of it (February has 28).
    std::string GetBirthday();

    std::string GetEyeC(); // "eyec.tab"
    std::string GetEyes(); // "eyes.tab"
    std::string GetNose(); // "nose.tab"
    std::string GetLips(); // "lips.tab"
    std::string GetFace(); // "face.tab"

    // One random entry of the sections of `table` whose header line is exactly
    // `header`, by way of the scratch file "temp.tmp", which is always removed
    // again. A section runs to the next line beginning with "#" or to the end
    // of the file; empty lines in it are passed over. "" when no entry is
    // found. Throws FileError ("File not found: ..." for a missing table).
    std::string PickSectionLine(const std::string& table, const std::string& header);

protected:
    std::string pickTable(const char* name);
};

class CAfrican : public CHuman {
public:
    std::string GetHairC() override;
};

class CNativeAm : public CHuman {
public:
    std::string GetHairC() override;
};

class COriental : public CHuman {
public:
    std::string GetHairC() override;
};

// A person of the class for a race text: "african american", "native american"
// and "oriental" give their classes; "white" and any other text (compared
// exactly, letter case included) give CHuman.
std::unique_ptr<CHuman> ClassForRace(const std::string& race);

} // namespace pelvan
