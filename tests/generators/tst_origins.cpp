// Origins: the shipped name lists of every origin and of "Any", which origins
// are installed, and the lists each draw of an origin reads.
#include "generators/alphabetfile.h"
#include "generators/origins.h"
#include "generators/person.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QDir>
#include <QtTest>

#include <set>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Joins a name onto PELVAN_SOURCE_DATA, so the shipped-data tests read the files in the source
// tree, whatever directory the test runs in.
std::string shipped(const std::string& name) {
    return std::string(PELVAN_SOURCE_DATA) + "/" + name;
}

// A list file split at its first entry: a "#" line counts as header only until an entry has been
// read, so later "#" lines land among the entries.
struct ListFile {
    std::vector<std::string> header;  // the "#" lines at its top
    std::vector<std::string> entries; // every other line
};

// A line goes to the header only while it starts with "#" and no entry exists yet; an empty line
// is always an entry. For the lines "# Source: x", "Ana", "#b" the header is {"# Source: x"} and
// the entries are {"Ana", "#b"}. Lines are moved out of the vector readTextLines returns, which
// the range-for keeps alive.
ListFile readList(const std::string& path) {
    ListFile list;
    for (std::string& line : readTextLines(path))
        (!line.empty() && line[0] == '#' && list.entries.empty() ? list.header : list.entries)
            .push_back(std::move(line));
    return list;
}

// Drops order and duplicates so tests can ask with count() whether a name is in a list.
std::set<std::string> entrySet(const ListFile& list) {
    return {list.entries.begin(), list.entries.end()};
}

// What no list may hand out: placeholders, misspellings, religious figures,
// famous people's surnames, machine-made surnames.
const std::vector<std::string> kNeverHandedOut{
    "Name",   "Sname",    "Brain",    "Christop", "Joesph",  "Johathan", "Timmothy",
    "Wm",     "COmfort",  "Eliabeth", "Pheobe",   "Gemine",  "Hilll",    "Christ",
    "Buddha", "Adolf",    "Gandhi",   "Nehru",    "Nkrumah", "Tutu",     "Zuma",
    "Tagore", "Kshlerin", "Wisozk",   "Bogisich", "Jesus",   "Hitler",   "Mandela"};

// Women's names a source filed among the men's.
const std::vector<std::string> kWomensNames{"Habiba",    "Kubra",   "Kemi",      "Bukola",
                                            "Funmilayo", "Abisola", "Gbemisola", "Titilope"};

// Every entry is one tidy line: no blanks at its ends, no digits, valid UTF-8.
void checkEntries(const std::string& path, const ListFile& list) {
    // Entries already checked, used both to catch repeats and, after the loop, to look up the
    // banned names.
    std::set<std::string> seen;
    for (const std::string& entry : list.entries) {
        const std::string where = path + ": \"" + entry + "\"";
        // An empty entry fails here too, as do leading or trailing spaces; tabs and other blanks
        // are not tested.
        QVERIFY2(!entry.empty() && entry.front() != ' ' && entry.back() != ' ', where.c_str());
        QVERIFY2(
            std::none_of(entry.begin(), entry.end(), [](char c) { return c >= '0' && c <= '9'; }),
            where.c_str());
        // QString::fromUtf8 replaces each invalid UTF-8 sequence, so only valid UTF-8 comes back
        // byte for byte.
        QVERIFY2(QString::fromUtf8(entry).toUtf8().toStdString() == entry, where.c_str());
        // insert reports false for a name already seen, so the second copy of a duplicate fails
        // with "twice in".
        QVERIFY2(seen.insert(entry).second, ("twice in " + where).c_str());
    }
    // A town may bear a famous surname (Tutu in Ghana): places are only tidy.
    if (path.ends_with("place.use"))
        return;
    // Banned names are matched exactly and case-sensitively against whole entries, so "Tutu" fails
    // but "tutu" or "Tutuola" would not.
    for (const std::string& never : kNeverHandedOut)
        QVERIFY2(seen.count(never) == 0, (path + " holds " + never).c_str());
}

// A shipped list: lines end in CR LF, its header names its source.
ListFile shippedList(const std::string& name) {
    // name stays relative so checkEntries can match its ends_with("place.use") and messages stay
    // short.
    const std::string path = shipped(name);
    const std::string bytes = readFile(path);
    // A file with no bytes or with no CR LF pair yields an empty ListFile, which callers then
    // reject through their entry counts or namesSource; one CR LF anywhere is enough to pass this
    // gate.
    if (bytes.empty() || bytes.find("\r\n") == std::string::npos)
        return {};
    ListFile list = readList(path);
    checkEntries(name, list);
    return list;
}

// rfind with position 0 only tries a match at the start, so this asks whether some header line
// begins with "# Source: "; such a line among the entries does not count.
bool namesSource(const ListFile& list) {
    return std::any_of(list.header.begin(), list.header.end(),
                       [](const std::string& line) { return line.rfind("# Source: ", 0) == 0; });
}

// Builds origins/<origin> under the current directory, a TempWorkDir in every test here. Each list
// gets one header line and one entry naming its origin and file, so makeOrigin("Polish",
// {"male.use"}) writes the entry "Polish male.use" and a drawn name shows which files it came
// from.
void makeOrigin(const std::string& origin, const std::vector<std::string>& lists) {
    QVERIFY(QDir().mkpath(QString::fromStdString("origins/" + origin)));
    for (const std::string& list : lists)
        writeFile("origins/" + origin + "/" + list,
                  "# made for a test\r\n" + origin + " " + list + "\r\n");
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that the
// same-named test runs once per row.
class TestOrigins final : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test, so the clock fixed in anyDrawsExactlyAsBefore never carries into
    // another test.
    void cleanup() { restoreClock(); }

    void shippedOrigins_data();
    void shippedOrigins();
    void womenTakeTheWomensForm_data();
    void womenTakeTheWomensForm();
    void speltAsEnglishBooksPrintThem_data();
    void speltAsEnglishBooksPrintThem();
    void anyListsAreClean();
    void installedOriginsAreTheFoldersWithNames();
    void listsOfAnOrigin_data();
    void listsOfAnOrigin();
    void personDrawsFromTheOrigin();
    void surnameFirstWhereBooksPrintIt();
    void anyDrawsExactlyAsBefore();
};

void TestOrigins::shippedOrigins_data() {
    QTest::addColumn<QString>("origin");
    const QStringList origins = QDir(QStringLiteral(PELVAN_SOURCE_DATA "/origins"))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Guards against an empty or misplaced data folder, which would otherwise give zero rows and
    // check nothing.
    QVERIFY(origins.size() >= 14);
    for (const QString& origin : origins)
        QTest::newRow(qPrintable(origin)) << origin;
}

void TestOrigins::shippedOrigins() {
    QFETCH(QString, origin);
    const std::string folder = "origins/" + origin.toStdString() + "/";
    const struct {
        const char* list;
        // Least number of entries the list must hold; shippedList's empty result for a file
        // without CR LF fails here.
        std::size_t least;
    } kLists[] = {{"female.use", 150}, {"male.use", 150}, {"surname.use", 100}, {"place.use", 50}};
    std::map<std::string, ListFile> lists;
    for (const auto& [list, least] : kLists) {
        const ListFile file = shippedList(folder + list);
        QVERIFY2(file.entries.size() >= least, (folder + list).c_str());
        QVERIFY2(namesSource(file), (folder + list + " names no source").c_str());
        // Kept by name so the two sexes' lists can be compared once all four have passed their own
        // checks.
        lists[list] = file;
    }
    // A name in both sexes' lists is one given to both, and said to be.
    std::set<std::string> both;
    // both.use is optional; without it, no name may appear in both the women's and the men's list.
    if (fileExists(shipped(folder + "both.use")))
        both = entrySet(shippedList(folder + "both.use"));
    // A name in both female.use and male.use, say "Sasha", passes only if both.use lists it too.
    for (const std::string& name : entrySet(lists["female.use"])) {
        if (entrySet(lists["male.use"]).count(name) == 1)
            QVERIFY2(both.count(name) == 1, (folder + ": " + name + " in both lists").c_str());
    }
    for (const std::string& woman : kWomensNames)
        QVERIFY2(entrySet(lists["male.use"]).count(woman) == 0, (folder + woman).c_str());
    // The letter file must give exactly 26 items as readAlphabetFile reads it.
    QCOMPARE(readAlphabetFile(shipped(folder + "letters.alp")).size(), std::size_t(26));
    QVERIFY(fileExists(shipped(folder + "SOURCES")));
}

void TestOrigins::womenTakeTheWomensForm_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("mans");
    QTest::addColumn<QString>("womans");
    QTest::newRow("Russian") << "Russian"
                             << "Smirnov"
                             << "Smirnova";
    QTest::newRow("Polish -ski") << "Polish"
                                 << "Kowalski"
                                 << "Kowalska";
    QTest::newRow("Polish adjective") << "Polish"
                                      << "Wolny"
                                      << "Wolna";
    QTest::newRow("Polish, one form") << "Polish"
                                      << "Nowak"
                                      << "Nowak";
    QTest::newRow("Czech") << "Czech"
                           << "Novák"
                           << "Nováková";
}

void TestOrigins::womenTakeTheWomensForm() {
    QFETCH(QString, origin);
    QFETCH(QString, mans);
    QFETCH(QString, womans);
    const std::string folder = "origins/" + origin.toStdString() + "/";
    const std::set<std::string> men = entrySet(shippedList(folder + "surname.use"));
    const std::set<std::string> women = entrySet(shippedList(folder + "femalesurname.use"));
    QVERIFY(men.count(mans.toStdString()) == 1);
    QVERIFY(women.count(womans.toStdString()) == 1);
    // Where the forms differ, the man's form must be absent from the women's list, so "Smirnov"
    // there fails; for Nowak this is skipped since the name belongs in both.
    if (mans != womans)
        QVERIFY(women.count(mans.toStdString()) == 0);
    // The women's list must be full-sized, not just hold the sampled names.
    QVERIFY(women.size() >= 100);
}

// Each row names an entry its list must hold as spelt; plainLetters also asks that all four lists
// of that origin be plain ASCII.
void TestOrigins::speltAsEnglishBooksPrintThem_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("plainLetters"); // no accent on any letter of any list
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("name"); // a name that list holds as spelt here
    QTest::newRow("Vietnamese, accents left off") << "Vietnamese" << true << "surname.use"
                                                  << "Nguyen";
    QTest::newRow("Vietnamese place") << "Vietnamese" << true << "place.use"
                                      << "Da Nang";
    QTest::newRow("Japanese, no long-vowel marks") << "Japanese" << true << "male.use"
                                                   << "Ryota";
    QTest::newRow("Irish keeps its fadas") << "Irish" << false << "female.use"
                                           << "Siobhán";
}

void TestOrigins::speltAsEnglishBooksPrintThem() {
    QFETCH(QString, origin);
    QFETCH(bool, plainLetters);
    QFETCH(QString, list);
    QFETCH(QString, name);
    const std::string folder = "origins/" + origin.toStdString() + "/";
    QVERIFY2(entrySet(shippedList(folder + list.toStdString())).count(name.toStdString()) == 1,
             qPrintable(origin + "/" + list + " lacks " + name));
    // Irish keeps its accents, so only the named entry is checked there.
    if (!plainLetters)
        return;
    for (const char* kind : {"female.use", "male.use", "surname.use", "place.use"}) {
        for (const std::string& entry : shippedList(folder + kind).entries) {
            // In UTF-8 every byte of a non-ASCII character has its high bit set, so any accented
            // letter, as in "Nguyễn", makes this false.
            const bool plain =
                std::all_of(entry.begin(), entry.end(), [](char c) { return (c & 0x80) == 0; });
            QVERIFY2(plain, (folder + kind + ": " + entry).c_str());
        }
    }
}

// Checks the top-level female.use, male.use and surname.use used for "Any": at least 1000 entries
// and a source each, with shippedList's entry checks run on all three.
void TestOrigins::anyListsAreClean() {
    const ListFile female = shippedList("female.use");
    const ListFile male = shippedList("male.use");
    const ListFile surname = shippedList("surname.use");
    for (const ListFile* list : {&female, &male, &surname}) {
        QVERIFY(list->entries.size() >= 1000);
        QVERIFY(namesSource(*list));
    }
    for (const std::string& woman : kWomensNames)
        QVERIFY2(entrySet(male).count(woman) == 0, woman.c_str());
    // Each is a name of some origin's list of the same kind, so no name gets in unchecked.
    const QStringList origins = QDir(QStringLiteral(PELVAN_SOURCE_DATA "/origins"))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // For each kind the union of every origin's list of that kind is built, and an "Any" name
    // missing from all of them fails.
    for (const auto& [any, list] : {std::pair{&female, "female.use"}, std::pair{&male, "male.use"},
                                    std::pair{&surname, "surname.use"}}) {
        std::set<std::string> fromOrigins;
        for (const QString& origin : origins) {
            // readList, not shippedList: the origin files are only read here; their own checks run
            // in shippedOrigins.
            const std::set<std::string> names =
                entrySet(readList(shipped("origins/" + origin.toStdString() + "/" + list)));
            fromOrigins.insert(names.begin(), names.end());
        }
        for (const std::string& name : any->entries)
            QVERIFY2(fromOrigins.count(name) == 1, (std::string(list) + ": " + name).c_str());
    }
}

void TestOrigins::installedOriginsAreTheFoldersWithNames() {
    // A fresh working directory, so installedOrigins sees only the folders this test makes.
    TempWorkDir dir;
    QCOMPARE(installedOrigins(), std::vector<std::string>{}); // no "origins" folder at all
    makeOrigin("welsh", {"female.use", "male.use"});
    makeOrigin("Breton", {"female.use"});
    makeOrigin("Cornish", {"male.use"}); // no women's names: not an origin
    makeOrigin("Any", {"female.use"});   // "Any" is the lists beside the program
    // A plain file named like an origin is not a folder, so Manx stays out.
    writeFile("origins/Manx", "a file, not a folder\r\n");
    QCOMPARE(installedOrigins(), (std::vector<std::string>{"Breton", "welsh"}));
    QVERIFY(isInstalledOrigin("welsh"));
    // Only an exact installed folder name counts: another case, the excluded Cornish and Any, the
    // empty name and path-like names, even one leading back to welsh, are all refused.
    for (const char* other : {"Welsh", "Cornish", "Any", "", "..", ".", "../origins/welsh"})
        QVERIFY2(!isInstalledOrigin(other), other);
}

// Columns give the paths expected from the first-name function, surnameList, placeList and
// letterOrderFile. Any, an origin not installed and a path outside origins all get the top-level
// lists, country.use for places and no letter file.
void TestOrigins::listsOfAnOrigin_data() {
    QTest::addColumn<QString>("origin");
    QTest::addColumn<bool>("female");
    QTest::addColumn<QStringList>("lists"); // first name, surname, place, letter order
    const QStringList any{"female.use", "surname.use", "country.use", ""};
    QTest::newRow("Any, a woman") << "Any" << true << any;
    QTest::newRow("Any, a man") << "Any" << false
                                << QStringList{"male.use", "surname.use", "country.use", ""};
    QTest::newRow("not installed") << "Elvish" << true << any;
    QTest::newRow("outside the folder") << "../.." << true << any;
    QTest::newRow("a woman, women's form")
        << "Polish" << true
        << QStringList{"origins/Polish/female.use", "origins/Polish/femalesurname.use",
                       "origins/Polish/place.use", "origins/Polish/letters.alp"};
    QTest::newRow("a man, women's form")
        << "Polish" << false
        << QStringList{"origins/Polish/male.use", "origins/Polish/surname.use",
                       "origins/Polish/place.use", "origins/Polish/letters.alp"};
    QTest::newRow("a woman, one form")
        << "Irish" << true
        << QStringList{"origins/Irish/female.use", "origins/Irish/surname.use",
                       "origins/Irish/place.use", "origins/Irish/letters.alp"};
}

void TestOrigins::listsOfAnOrigin() {
    QFETCH(QString, origin);
    QFETCH(bool, female);
    QFETCH(QStringList, lists);
    TempWorkDir dir;
    // These origins hold no place.use or letters.alp, yet the rows expect those paths, so
    // placeList and letterOrderFile pick by origin alone; surnameList does depend on
    // femalesurname.use, which Polish has and Irish lacks.
    makeOrigin("Polish", {"female.use", "male.use", "surname.use", "femalesurname.use"});
    makeOrigin("Irish", {"female.use", "male.use", "surname.use"});
    const std::string o = origin.toStdString();
    QCOMPARE(QString::fromStdString(female ? femaleNameList(o, "female.use") : maleNameList(o)),
             lists[0]);
    QCOMPARE(QString::fromStdString(surnameList(o, female)), lists[1]);
    QCOMPARE(QString::fromStdString(placeList(o)), lists[2]);
    QCOMPARE(QString::fromStdString(letterOrderFile(o)), lists[3]);
}

// Top-level lists hold the single entry "Any", so an Any draw reads "Any Any", while each made
// origin's entry names its own file.
void TestOrigins::personDrawsFromTheOrigin() {
    TempWorkDir dir;
    makeOrigin("Polish", {"female.use", "male.use", "surname.use", "femalesurname.use"});
    for (const char* list : {"male.use", "female.use", "surname.use"})
        writeFile(list, "Any\r\n");
    Person person;
    person.setOrigin("Polish");
    person.setFemale(true);
    // A Polish woman takes the women's surname list; once the sex is flipped the draw uses
    // male.use and surname.use.
    QCOMPARE(person.drawName(), std::string("Polish female.use Polish femalesurname.use"));
    person.setFemale(false);
    QCOMPARE(person.drawName(), std::string("Polish male.use Polish surname.use"));
    person.setOrigin("Any");
    QCOMPARE(person.drawName(), std::string("Any Any"));

    makeOrigin("Chinese", {"female.use", "male.use", "surname.use"});
    // Only the presence of surnamefirst matters; with it the surname is drawn first, and the
    // person is still male from before.
    writeFile("origins/Chinese/surnamefirst", "names are written surname first\r\n");
    person.setOrigin("Chinese");
    QCOMPARE(person.drawName(), std::string("Chinese surname.use Chinese male.use"));
}

// Of the shipped origins, those whose names English-language books print
// surname first say so.
void TestOrigins::surnameFirstWhereBooksPrintIt() {
    const QStringList origins = QDir(QStringLiteral(PELVAN_SOURCE_DATA "/origins"))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList surnameFirst;
    for (const QString& origin : origins) {
        if (fileExists(shipped("origins/" + origin.toStdString() + "/surnamefirst")))
            surnameFirst << origin;
    }
    // The comparison is exact and ordered, so a shipped origin that gains or loses a surnamefirst
    // file fails this until the list here changes.
    QCOMPARE(surnameFirst, (QStringList{"Chinese", "Vietnamese"}));
}

void TestOrigins::anyDrawsExactlyAsBefore() {
    TempWorkDir dir;
    makeOrigin("Polish", {"female.use", "male.use", "surname.use", "femalesurname.use"});
    std::string lines;
    for (int i = 0; i < 40; ++i)
        lines += "name" + std::to_string(i) + "\r\n";
    for (const char* list : {"male.use", "female.use", "surname.use"})
        writeFile(list, lines);
    // The same clock gives the same names whether "Any" was chosen or never set.
    const auto draws = [](const std::string* origin) {
        // Fixed again at the start of each run, so both runs begin from the same clock and must
        // draw the same twenty names.
        fixClock(12'345'678);
        std::vector<std::string> names;
        for (int i = 0; i < 20; ++i) {
            Person person;
            // Alternating the sex makes the runs read both first-name lists.
            person.setFemale(i % 2 == 0);
            // nullptr leaves setOrigin uncalled, the default that choosing kAnyOrigin must match.
            if (origin != nullptr)
                person.setOrigin(*origin);
            names.push_back(person.drawName());
        }
        return names;
    };
    const std::string any = kAnyOrigin;
    QCOMPARE(draws(&any), draws(nullptr));
}

PELVAN_TEST_MAIN(TestOrigins)
#include "tst_origins.moc"
