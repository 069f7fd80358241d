/*
 * Finds character names in a cast that a reader could confuse. Each name is folded, split into its
 * first and last words, and given Daitch-Mokotoff sound codes. The comparisons run worst first:
 * same whole name, same first name, same surname, a shared sound code, one letter apart, and same
 * initial. checkCast lists the clashes across the whole cast, naming each set of characters once,
 * under the first kind that finds it. clashWith gives one name's worst clash with the rest as a
 * sentence. CastIndex keeps the cast read from the characters file and rereads it when the file's
 * stamp changes.
 */
#include "notebook/castcheck.h"

#include "notebook/foldedletters.h"
#include "notebook/recordfile.h"

#include <QString>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <unordered_map>

namespace pelvan {

namespace {

// ---- Daitch-Mokotoff soundex ------------------------------------------------
// Chosen over Soundex and Metaphone because it was made for the names of
// Central and Eastern Europe as well as English ones: it codes sounds spelled
// in several languages' ways (sch, sz, cz, tz, rz, ch as k or as tsch) alike.

struct SoundRule {
    // The spelling matched at the current position, in lowercase a to z.
    std::string_view letters;
    // The code at the start of a word, before a vowel, anywhere else; "" is
    // no code, "|" separates the ways an ambiguous spelling may sound.
    std::string_view atStart, beforeVowel, otherwise;
};

// Longer spellings first: the longest that matches is taken.
constexpr std::array kSoundRules = {
    SoundRule{"schtsch", "2", "4", "4"},
    SoundRule{"schtsh", "2", "4", "4"},
    SoundRule{"schtch", "2", "4", "4"},
    SoundRule{"shtch", "2", "4", "4"},
    SoundRule{"shtsh", "2", "4", "4"},
    SoundRule{"stsch", "2", "4", "4"},
    SoundRule{"ttsch", "4", "4", "4"},
    SoundRule{"zhdzh", "2", "4", "4"},
    SoundRule{"shch", "2", "4", "4"},
    SoundRule{"scht", "2", "43", "43"},
    SoundRule{"schd", "2", "43", "43"},
    SoundRule{"stch", "2", "4", "4"},
    SoundRule{"strz", "2", "4", "4"},
    SoundRule{"strs", "2", "4", "4"},
    SoundRule{"stsh", "2", "4", "4"},
    SoundRule{"szcz", "2", "4", "4"},
    SoundRule{"szcs", "2", "4", "4"},
    SoundRule{"ttch", "4", "4", "4"},
    SoundRule{"tsch", "4", "4", "4"},
    SoundRule{"ttsz", "4", "4", "4"},
    SoundRule{"zdzh", "2", "4", "4"},
    SoundRule{"zsch", "4", "4", "4"},
    SoundRule{"chs", "5", "54", "54"},
    SoundRule{"csz", "4", "4", "4"},
    SoundRule{"czs", "4", "4", "4"},
    SoundRule{"drz", "4", "4", "4"},
    SoundRule{"drs", "4", "4", "4"},
    SoundRule{"dsh", "4", "4", "4"},
    SoundRule{"dsz", "4", "4", "4"},
    SoundRule{"dzh", "4", "4", "4"},
    SoundRule{"dzs", "4", "4", "4"},
    SoundRule{"sch", "4", "4", "4"},
    SoundRule{"sht", "2", "43", "43"},
    SoundRule{"szt", "2", "43", "43"},
    SoundRule{"shd", "2", "43", "43"},
    SoundRule{"szd", "2", "43", "43"},
    SoundRule{"tch", "4", "4", "4"},
    SoundRule{"trz", "4", "4", "4"},
    SoundRule{"trs", "4", "4", "4"},
    SoundRule{"tsh", "4", "4", "4"},
    SoundRule{"tts", "4", "4", "4"},
    SoundRule{"ttz", "4", "4", "4"},
    SoundRule{"tzs", "4", "4", "4"},
    SoundRule{"tsz", "4", "4", "4"},
    SoundRule{"zdz", "2", "4", "4"},
    SoundRule{"zhd", "2", "43", "43"},
    SoundRule{"zsh", "4", "4", "4"},
    SoundRule{"ai", "0", "1", ""},
    SoundRule{"aj", "0", "1", ""},
    SoundRule{"ay", "0", "1", ""},
    SoundRule{"au", "0", "7", ""},
    SoundRule{"ch", "5|4", "5|4", "5|4"},
    SoundRule{"ck", "5|45", "5|45", "5|45"},
    SoundRule{"cz", "4", "4", "4"},
    SoundRule{"cs", "4", "4", "4"},
    SoundRule{"ds", "4", "4", "4"},
    SoundRule{"dz", "4", "4", "4"},
    SoundRule{"dt", "3", "3", "3"},
    SoundRule{"ei", "0", "1", ""},
    SoundRule{"ej", "0", "1", ""},
    SoundRule{"ey", "0", "1", ""},
    SoundRule{"eu", "1", "1", ""},
    SoundRule{"fb", "7", "7", "7"},
    SoundRule{"ia", "1", "", ""},
    SoundRule{"ie", "1", "", ""},
    SoundRule{"io", "1", "", ""},
    SoundRule{"iu", "1", "", ""},
    SoundRule{"ks", "5", "54", "54"},
    SoundRule{"kh", "5", "5", "5"},
    SoundRule{"mn", "66", "66", "66"},
    SoundRule{"nm", "66", "66", "66"},
    SoundRule{"oi", "0", "1", ""},
    SoundRule{"oj", "0", "1", ""},
    SoundRule{"oy", "0", "1", ""},
    SoundRule{"pf", "7", "7", "7"},
    SoundRule{"ph", "7", "7", "7"},
    SoundRule{"rz", "94|4", "94|4", "94|4"},
    SoundRule{"rs", "94|4", "94|4", "94|4"},
    SoundRule{"sh", "4", "4", "4"},
    SoundRule{"sc", "2", "4", "4"},
    SoundRule{"st", "2", "43", "43"},
    SoundRule{"sz", "4", "4", "4"},
    SoundRule{"sd", "2", "43", "43"},
    SoundRule{"th", "3", "3", "3"},
    SoundRule{"ts", "4", "4", "4"},
    SoundRule{"tc", "4", "4", "4"},
    SoundRule{"tz", "4", "4", "4"},
    SoundRule{"ui", "0", "1", ""},
    SoundRule{"uj", "0", "1", ""},
    SoundRule{"uy", "0", "1", ""},
    SoundRule{"ue", "0", "", ""},
    SoundRule{"zd", "2", "43", "43"},
    SoundRule{"zh", "4", "4", "4"},
    SoundRule{"zs", "4", "4", "4"},
    SoundRule{"a", "0", "", ""},
    SoundRule{"b", "7", "7", "7"},
    SoundRule{"c", "5|4", "5|4", "5|4"},
    SoundRule{"d", "3", "3", "3"},
    SoundRule{"e", "0", "", ""},
    SoundRule{"f", "7", "7", "7"},
    SoundRule{"g", "5", "5", "5"},
    SoundRule{"h", "5", "5", ""},
    SoundRule{"i", "0", "", ""},
    SoundRule{"j", "1|4", "1|4", "1|4"},
    SoundRule{"k", "5", "5", "5"},
    SoundRule{"l", "8", "8", "8"},
    SoundRule{"m", "6", "6", "6"},
    SoundRule{"n", "6", "6", "6"},
    SoundRule{"o", "0", "", ""},
    SoundRule{"p", "7", "7", "7"},
    SoundRule{"q", "5", "5", "5"},
    SoundRule{"r", "9", "9", "9"},
    SoundRule{"s", "4", "4", "4"},
    SoundRule{"t", "3", "3", "3"},
    SoundRule{"u", "0", "", ""},
    SoundRule{"v", "7", "7", "7"},
    SoundRule{"w", "7", "7", "7"},
    SoundRule{"x", "5", "54", "54"},
    SoundRule{"y", "1", "", ""},
    SoundRule{"z", "4", "4", "4"},
};

// Codes are six digits: longer ones are cut by addCode, shorter ones are padded with '0' at the
// end.
constexpr std::size_t kCodeLength = 6;

// Only these five count when choosing beforeVowel; "y" does not.
bool isSoundVowel(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// One way of reading the word so far: its digits and the code given last.
struct SoundBranch {
    std::string digits;
    std::string_view last;
};

// A code is skipped when the branch's last code ends with it, so that neighbouring letters with
// one sound give one digit. An empty code never repeats, but it still replaces last. So in "tat"
// the vowel's "" lets the second t through: "3", "", "3" gives "33", which pads to "330000".
void addCode(SoundBranch& branch, std::string_view code) {
    const bool repeats = !branch.last.empty() && branch.last.size() >= code.size() &&
                         branch.last.substr(branch.last.size() - code.size()) == code &&
                         !code.empty();
    // The code is appended only as far as six digits: with "12345" held, appending "66" adds just
    // "6".
    if (!repeats && branch.digits.size() < kCodeLength)
        branch.digits.append(code.substr(0, kCodeLength - branch.digits.size()));
    branch.last = code;
}

// Splits the codes at '|': "94|4" gives {"94","4"}, and "" gives {""}, a single way with no code,
// so the branch count is unchanged.
std::vector<std::string_view> alternatives(std::string_view codes) {
    std::vector<std::string_view> ways;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = codes.find('|', start);
        ways.push_back(codes.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos)
            return ways;
        start = bar + 1;
    }
}

// The codes of a word already folded (foldedLetters()), letters a to z only.
std::vector<std::string> soundCodesOfFolded(const std::string& folded) {
    // Every byte outside a to z is dropped before coding, including the bytes of any non-ASCII
    // letter.
    std::string letters;
    for (char c : folded) {
        if (c >= 'a' && c <= 'z')
            letters += c;
    }
    if (letters.empty())
        return {};
    // Starts with one empty reading. Each ambiguous spelling multiplies the readings by its number
    // of ways, so a word with "ch" and "rz" yields four.
    std::vector<SoundBranch> branches{{}};
    for (std::size_t at = 0; at < letters.size();) {
        const std::string_view rest = std::string_view(letters).substr(at);
        // Every letter a to z has a single-letter rule, so the loop always finds a match; this
        // initial value only keeps rule non-null.
        const SoundRule* rule = &kSoundRules.back();
        // The table lists longer spellings first, so the first match is the longest.
        for (const SoundRule& candidate : kSoundRules) {
            if (rest.starts_with(candidate.letters)) {
                rule = &candidate;
                break;
            }
        }
        const std::size_t after = at + rule->letters.size();
        // The code depends on position. At position 0 atStart applies; after that, beforeVowel
        // applies when the letter after the spelling is a vowel, otherwise "otherwise", which also
        // covers the end of the word. Trace for "schmidt": "sch" at the start gives 4, "m" before
        // "i" gives 6, "i" before "d" gives nothing, and "dt" at the end gives 3, so the code is
        // "463000".
        const std::string_view codes = at == 0 ? rule->atStart
                                       : after < letters.size() && isSoundVowel(letters[after])
                                           ? rule->beforeVowel
                                           : rule->otherwise;
        const std::vector<std::string_view> ways = alternatives(codes);
        std::vector<SoundBranch> next;
        for (const SoundBranch& branch : branches) {
            for (std::string_view way : ways) {
                SoundBranch taken = branch;
                addCode(taken, way);
                next.push_back(std::move(taken));
            }
        }
        branches = std::move(next);
        at = after;
    }
    std::vector<std::string> codes;
    for (SoundBranch& branch : branches) {
        branch.digits.resize(kCodeLength, '0');
        // Different readings can end in the same digits; each code is kept once, in the order it
        // was first produced.
        if (std::find(codes.begin(), codes.end(), branch.digits) == codes.end())
            codes.push_back(std::move(branch.digits));
    }
    return codes;
}

// ---- Names as the check compares them ---------------------------------------

std::vector<std::string> wordsOf(const std::string& name) {
    // Splits at whitespace and drops words whose folded letters are empty.
    std::vector<std::string> words;
    std::istringstream in(name);
    for (std::string word; in >> word;) {
        if (!foldedLetters(word).empty())
            words.push_back(word);
    }
    return words;
}

// A byte that goes on the UTF-8 sequence of a letter begun before it.
bool isFollowingByte(char c) {
    // UTF-8 continuation bytes have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where the letter (one UTF-8 sequence) that begins at `at` ends.
std::size_t letterEnd(std::string_view text, std::size_t at) {
    // Expects `at` to be on the first byte of a sequence. The result is always at least at+1 and
    // never beyond the text's size.
    std::size_t end = at + 1;
    while (end < text.size() && isFollowingByte(text[end]))
        ++end;
    return end;
}

// The first code point of folded letters, in capitals.
std::string initialOf(const std::string& folded) {
    // The first UTF-8 sequence only, capitalised through QString: for "anna" it is "A". Empty
    // input gives "".
    if (folded.empty())
        return {};
    const std::size_t length = letterEnd(folded, 0);
    return QString::fromUtf8(folded.data(), qsizetype(length)).toUpper().toStdString();
}

// All fields stay empty for a name with no words. Surname fields stay empty for a one-word name,
// so that name never groups, sounds alike or clashes by surname. The *Shown fields keep the words
// as typed, for messages.
struct ComparedName {
    std::string whole;   // folded letters of the whole name
    std::string first;   // folded first word
    std::string surname; // folded last word, when there are two or more
    std::string firstShown, surnameShown;
    std::string initial;
    std::vector<std::string> firstSounds, surnameSounds;
};

ComparedName comparedName(const std::string& name) {
    ComparedName compared;
    compared.whole = foldedLetters(name);
    const std::vector<std::string> words = wordsOf(name);
    if (words.empty())
        return compared;
    compared.firstShown = words.front();
    compared.first = foldedLetters(words.front());
    compared.initial = initialOf(compared.first);
    compared.firstSounds = soundCodesOfFolded(compared.first);
    // For "Ann Marie Lee" the first word is "Ann" and the surname is "Lee"; the middle word counts
    // only in whole.
    if (words.size() >= 2) {
        compared.surnameShown = words.back();
        compared.surname = foldedLetters(words.back());
        compared.surnameSounds = soundCodesOfFolded(compared.surname);
    }
    return compared;
}

std::vector<ComparedName> comparedNames(const std::vector<CastMember>& cast) {
    std::vector<ComparedName> names;
    names.reserve(cast.size());
    for (const CastMember& member : cast)
        names.push_back(comparedName(member.name));
    return names;
}

// Whether two different folded names are one letter (one UTF-8 sequence)
// changed, added or dropped apart.
bool oneLetterApart(std::string_view a, std::string_view b) {
    // Makes a the longer name, measures the common prefix in bytes, and steps back to the start of
    // the letter where they differ. aRest is a after that letter. If b from that point equals
    // aRest, a holds one extra letter ("anna"/"ana"); if b after its own differing letter equals
    // aRest, one letter was changed ("tom"/"tim"). "tommy"/"tom" fails both tests: two letters
    // apart.
    if (a == b)
        return false;
    if (a.size() < b.size())
        std::swap(a, b);
    std::size_t front = 0;
    while (front < b.size() && a[front] == b[front])
        ++front;
    while (front > 0 && isFollowingByte(a[front]))
        --front; // back to the start of the letter that differs
    const std::string_view aRest = a.substr(letterEnd(a, front));
    if (b.size() >= front && b.substr(front) == aRest)
        return true; // one dropped from a
    return front < b.size() && b.substr(std::min(letterEnd(b, front), b.size())) == aRest;
}

// Each name with each of its letters taken out, and whole: two names one
// letter apart meet under one of these keys.
std::vector<std::pair<std::string, int>> letterOutKeys(const std::string& folded) {
    // "ann" gives ("ann",-1), ("nn",0), ("an",1) and ("an",2). The number is the byte offset of
    // the letter taken out, or -1 for the whole name.
    std::vector<std::pair<std::string, int>> keys{{folded, -1}};
    for (std::size_t at = 0; at < folded.size();) {
        const std::size_t next = letterEnd(folded, at);
        keys.emplace_back(folded.substr(0, at) + folded.substr(next), int(at));
        at = next;
    }
    return keys;
}

class FindingCollector {
public:
    // Holds a reference: the findings vector must outlive the collector.
    explicit FindingCollector(std::vector<CastFinding>& findings) : findings_(findings) {}

    // Adds a finding unless one found before names the same characters:
    // findings are added the worst kind first, and each set of characters is
    // named once, under its worst clash.
    void add(CastClash clash, std::string shared, std::vector<std::size_t> members) {
        // Sorting and removing duplicates makes {3,1,3} and {1,3} the same set; fewer than two
        // distinct members are never reported.
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        // Only an identical set is refused. A smaller set inside an earlier one, such as {1,2}
        // after {1,2,3}, is still added under its own kind.
        if (members.size() < 2 || !seen_.insert(members).second)
            return;
        findings_.push_back({clash, std::move(shared), std::move(members)});
    }

private:
    std::vector<CastFinding>& findings_;
    std::set<std::vector<std::size_t>> seen_;
};

// Groups the cast by `key` (an empty key groups nothing), in record order.
template <typename Key>
std::vector<std::vector<std::size_t>> groupsBy(const std::vector<ComparedName>& names, Key key) {
    // Groups appear in order of first appearance, members in cast order. One-member groups are
    // returned too; callers filter them, and the collector drops them.
    std::unordered_map<std::string, std::size_t> groupOf;
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& k = key(names[i]);
        if (k.empty())
            continue;
        const auto [found, added] = groupOf.try_emplace(k, groups.size());
        if (added)
            groups.emplace_back();
        groups[found->second].push_back(i);
    }
    return groups;
}

// Whether a group holds names that differ in `part`.
template <typename Part>
bool differIn(const std::vector<ComparedName>& names, const std::vector<std::size_t>& group,
              Part part) {
    // Each member is compared with the group's first; a one-member group never differs.
    return std::any_of(group.begin(), group.end(),
                       [&](std::size_t i) { return part(names[i]) != part(names[group.front()]); });
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ", ") + part;
    return text;
}

void findSoundsAlike(const std::vector<ComparedName>& names, bool surnames,
                     FindingCollector& collector) {
    // Each name is filed under each of its codes, first word or surname, so a name with several
    // readings can fall into several groups.
    std::unordered_map<std::string, std::vector<std::size_t>> byCode;
    // Keeps codes in first-seen order, so the findings do not depend on unordered_map iteration.
    std::vector<std::string> order;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (const std::string& code : surnames ? names[i].surnameSounds : names[i].firstSounds) {
            auto& group = byCode[code];
            if (group.empty())
                order.push_back(code);
            group.push_back(i);
        }
    }
    const auto word = [surnames](const ComparedName& n) -> const std::string& {
        return surnames ? n.surname : n.first;
    };
    for (const std::string& code : order) {
        const std::vector<std::size_t>& group = byCode[code];
        // Groups in which every member has the same spelling are left to the same-name, first-name
        // and surname checks.
        if (!differIn(names, group, word))
            continue;
        std::vector<std::string> spellings, shown;
        // The shown text lists each distinct folded spelling once, as first typed; the finding
        // still names every member.
        for (std::size_t i : group) {
            if (std::find(spellings.begin(), spellings.end(), word(names[i])) == spellings.end()) {
                spellings.push_back(word(names[i]));
                shown.push_back(surnames ? names[i].surnameShown : names[i].firstShown);
            }
        }
        collector.add(CastClash::SoundsAlike, joined(shown), group);
    }
}

void findOneLetterApart(const std::vector<ComparedName>& names, const std::vector<CastMember>& cast,
                        FindingCollector& collector) {
    // Two names meet under a key in one of two ways. Either one whole name equals the other with a
    // letter out, or both equal each other with a letter out at the same byte offset.
    std::unordered_map<std::string, std::vector<std::pair<std::size_t, int>>> byKey;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (auto& [key, at] : letterOutKeys(names[i].whole))
            byKey[std::move(key)].emplace_back(i, at);
    }
    // A pair can meet under several keys; the set keeps it once, ordered by record index.
    std::set<std::pair<std::size_t, std::size_t>> pairs;
    for (const auto& [key, entries] : byKey) {
        for (std::size_t a = 0; a < entries.size(); ++a) {
            for (std::size_t b = a + 1; b < entries.size(); ++b) {
                const auto [i, atI] = entries[a];
                const auto [j, atJ] = entries[b];
                // Both whole: the same name. Both with a letter out: only one
                // letter changed when it was the same place.
                if ((atI < 0 && atJ < 0) || (atI >= 0 && atJ >= 0 && atI != atJ))
                    continue;
                // oneLetterApart confirms each meeting, working on whole UTF-8 letters.
                if (names[i].whole != names[j].whole &&
                    oneLetterApart(names[i].whole, names[j].whole))
                    pairs.insert({std::min(i, j), std::max(i, j)});
            }
        }
    }
    for (const auto& [i, j] : pairs)
        collector.add(CastClash::OneLetterApart, cast[i].name + ", " + cast[j].name, {i, j});
}

std::string others(std::size_t count) {
    if (count == 0)
        return {};
    // Gives 0 → "", 1 → " and 1 other", 3 → " and 3 others".
    return count == 1 ? " and 1 other" : " and " + std::to_string(count) + " others";
}

bool shareASound(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    // True when the lists hold a common code; an empty list shares none.
    return std::any_of(a.begin(), a.end(), [&b](const std::string& code) {
        return std::find(b.begin(), b.end(), code) != b.end();
    });
}

std::vector<CastMember> readCast(RecordFile& file) {
    std::vector<CastMember> cast;
    bool last = false;
    // Records are read from number 1 until readCharacter sets last; the last record is kept too.
    // Nameless records are skipped but still counted, so record matches the file's numbering.
    for (int number = 1; !last; ++number) {
        CharacterRecord record = file.readCharacter(number, last);
        if (!foldedLetters(record.name).empty())
            cast.push_back({number, std::move(record.name)});
    }
    return cast;
}

std::string clashWith(const std::vector<CastMember>& cast,
                      const std::vector<ComparedName>& compared, const std::string& name,
                      int record) {
    // A name with no letters clashes with nothing.
    const ComparedName named = comparedName(name);
    if (named.whole.empty())
        return {};
    // The worst clash with each character; the line names the worst of all.
    std::map<CastClash, std::vector<std::size_t>> with;
    for (std::size_t i = 0; i < cast.size(); ++i) {
        // The character with the given record number is skipped, so that the name is not compared
        // with itself.
        if (cast[i].record == record)
            continue;
        const ComparedName& other = compared[i];
        // The else-if chain gives each other character only its worst clash.
        if (other.whole == named.whole)
            with[CastClash::SameName].push_back(i);
        else if (!named.first.empty() && other.first == named.first)
            with[CastClash::SameFirstName].push_back(i);
        else if (!named.surname.empty() && other.surname == named.surname)
            with[CastClash::SameSurname].push_back(i);
        else if (shareASound(named.firstSounds, other.firstSounds) ||
                 shareASound(named.surnameSounds, other.surnameSounds))
            with[CastClash::SoundsAlike].push_back(i);
        else if (oneLetterApart(named.whole, other.whole))
            with[CastClash::OneLetterApart].push_back(i);
        else if (!named.initial.empty() && other.initial == named.initial)
            with[CastClash::SameInitial].push_back(i);
    }
    if (with.empty())
        return {};
    // std::map orders by CastClash, so the lowest kind present is taken, and within it the first
    // match in cast order. For example: "shares the first name Ann with Ann Lee and 2 others".
    const auto& [clash, members] = *with.begin();
    const std::string whom = cast[members.front()].name + others(members.size() - 1);
    switch (clash) {
    case CastClash::SameName:
        return "has the same name as " + whom;
    case CastClash::SameFirstName:
        return "shares the first name " + named.firstShown + " with " + whom;
    case CastClash::SameSurname:
        return "shares the surname " + named.surnameShown + " with " + whom;
    case CastClash::SoundsAlike:
        return "sounds like " + whom;
    case CastClash::OneLetterApart:
        return "is one letter from " + whom;
    case CastClash::SameInitial:
        // Falls out of the switch to the initial's sentence below.
        break;
    }
    return "shares the initial " + named.initial + " with " + whom;
}

} // namespace

std::vector<std::string> soundCodes(const std::string& word) {
    // Gives an empty list for a word with no letters a to z after folding.
    return soundCodesOfFolded(foldedLetters(word));
}

std::vector<CastMember> readCast() {
    // Reads the characters record file.
    RecordFile file(RecordKind::Characters);
    file.open(RecordFile::Mode::Read);
    return readCast(file);
}

std::vector<CastFinding> checkCast(const std::vector<CastMember>& cast) {
    const std::vector<ComparedName> names = comparedNames(cast);

    std::vector<CastFinding> findings;
    FindingCollector collector(findings);
    const auto whole = [](const ComparedName& n) -> const std::string& { return n.whole; };
    const auto first = [](const ComparedName& n) -> const std::string& { return n.first; };
    const auto surname = [](const ComparedName& n) -> const std::string& { return n.surname; };
    const auto initial = [](const ComparedName& n) -> const std::string& { return n.initial; };

    // The passes run from the worst kind down, because the collector keeps each set of characters
    // under the first kind that reports it.
    for (const auto& group : groupsBy(names, whole)) {
        if (group.size() >= 2)
            collector.add(CastClash::SameName, cast[group.front()].name, group);
    }
    for (const auto& group : groupsBy(names, first)) {
        // A group only counts when the whole names differ. A group of identical whole names was
        // reported above as the same name, and that identical set would be refused anyway.
        if (differIn(names, group, whole))
            collector.add(CastClash::SameFirstName, names[group.front()].firstShown, group);
    }
    for (const auto& group : groupsBy(names, surname)) {
        if (differIn(names, group, whole))
            collector.add(CastClash::SameSurname, names[group.front()].surnameShown, group);
    }
    findSoundsAlike(names, false, collector);
    findSoundsAlike(names, true, collector);
    findOneLetterApart(names, cast, collector);
    for (const auto& group : groupsBy(names, initial)) {
        // Same initials count only when the first words differ.
        if (differIn(names, group, first))
            collector.add(CastClash::SameInitial, names[group.front()].initial, group);
    }
    // Orders the findings by kind; being stable, it keeps the order of discovery within each kind.
    std::stable_sort(findings.begin(), findings.end(),
                     [](const CastFinding& a, const CastFinding& b) { return a.clash < b.clash; });
    return findings;
}

std::string findingTitle(const CastFinding& finding) {
    switch (finding.clash) {
    case CastClash::SameName:
        return "Same name: " + finding.shared;
    case CastClash::SameFirstName:
        return "Same first name: " + finding.shared;
    case CastClash::SameSurname:
        return "Same surname: " + finding.shared;
    case CastClash::SoundsAlike:
        return "Sound alike: " + finding.shared;
    case CastClash::OneLetterApart:
        return "One letter apart: " + finding.shared;
    case CastClash::SameInitial:
        break;
    }
    return "Same initial: " + finding.shared;
}

std::string clashOfName(const std::vector<CastMember>& cast, const std::string& name, int record) {
    // Folds and codes the whole cast on every call; CastIndex keeps that work between calls.
    return clashWith(cast, comparedNames(cast), name, record);
}

struct CastIndex::Names {
    // Parallel lists: compared[i] belongs to cast[i].
    std::vector<CastMember> cast;
    std::vector<ComparedName> compared;
};

CastIndex::CastIndex() = default;
CastIndex::~CastIndex() = default;

std::string CastIndex::clashOf(const std::string& name, int record) {
    // The file is opened on each call to read its stamp.
    RecordFile file(RecordKind::Characters);
    file.open(RecordFile::Mode::Read);
    // The cast is reread when nothing is held yet or the stamp differs. It is built in a local
    // first, so a read that throws leaves the old cache and stamp untouched.
    if (names_ == nullptr || file.reader().stamp() != stamp_) {
        auto names = std::make_unique<Names>();
        names->cast = readCast(file);
        names->compared = comparedNames(names->cast);
        names_ = std::move(names);
        stamp_ = file.reader().stamp();
    }
    return clashWith(names_->cast, names_->compared, name, record);
}

} // namespace pelvan
