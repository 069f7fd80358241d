#pragma once

#include "platform/textfile.h"

#include <memory>
#include <string>
#include <vector>

namespace pelvan {

// A character as the cast check sees it: the record it is and its name.
struct CastMember {
    int record = 0;
    std::string name;
};

// The names of every character in the notebook's character file, in record
// order; records without a letter in their name are left out. Reads the file
// once. Throws FileError.
std::vector<CastMember> readCast();

// Ways two names of a cast can be mistaken for each other, the worst first.
enum class CastClash {
    SameName,       // equal, letter case and accents apart
    SameFirstName,  // the first word
    SameSurname,    // the last word of a name of two words or more
    SoundsAlike,    // first names or surnames spelled apart that sound alike
    OneLetterApart, // one letter changed, added or dropped
    SameInitial,    // first names beginning with the same letter
};

// One finding: what the characters share and who they are (indexes into the
// cast checked, in record order).
struct CastFinding {
    CastClash clash;
    std::string shared; // the name, word or initial shared; the words that sound alike
    std::vector<std::size_t> members;
};

// Every finding over the cast, the worst kinds first; the same characters
// are named once, under their worst clash (Mara Lind and Maria Lind share a
// surname, and are not listed again as sounding alike). A group is reported
// only when its names differ in what the group is not about (a shared first
// name among characters of one whole name says nothing new). Runs in about
// linear time: names one letter apart meet through the names with one letter
// taken out, not by comparing every pair.
std::vector<CastFinding> checkCast(const std::vector<CastMember>& cast);

// The finding's heading, as the cast check window lists it ("Same initial: A").
std::string findingTitle(const CastFinding& finding);

// What the name `name` of record `record` shares with the other characters of
// `cast`, the worst clash only, as the line under the Name field says it
// ("shares the initial A with Alice Ames"); empty when it clashes with none.
std::string clashOfName(const std::vector<CastMember>& cast, const std::string& name, int record);

// The notebook's characters with each name's folded letters and sound codes
// worked out once. The line under the Name field checks one name after
// another against the same cast; the character file is read and worked out
// again only when it has changed since (another inode, size or time).
class CastIndex final {
public:
    CastIndex();
    ~CastIndex();
    CastIndex(const CastIndex&) = delete;
    CastIndex& operator=(const CastIndex&) = delete;

    // clashOfName against the characters of the file as it is now. Throws
    // FileError.
    std::string clashOf(const std::string& name, int record);

private:
    struct Names;
    std::unique_ptr<Names> names_;
    TextReader::FileStamp stamp_;
};

// The Daitch-Mokotoff soundex codes of a word: six digits each, one for each
// way its ambiguous letters (c, ch, ck, j, rs, rz) may sound; none for a word
// without a letter a to z once accents are taken off.
std::vector<std::string> soundCodes(const std::string& word);

} // namespace pelvan
