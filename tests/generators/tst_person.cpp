/*
 * Tests Person and its race subclasses: which class personForRace builds, hair colour drawn from
 * one section of hair.tab, names from the first-name list the sex picks, heights, weights and
 * birthdays within their ranges, single-table draws, blanks for missing files, and
 * pickSectionLine's rules for sections. Most tests copy fixture tables into a fresh TempWorkDir,
 * where Person reads them by bare name, and check draws with drawsCover. init fixes the clock
 * before each test and cleanup restores it, so draws repeat from run to run. Several tests also
 * require the scratch file temp.tmp to be gone after a draw, even one that fails.
 */
#include "generators/person.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "support/testsupport.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>
#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

// Registers std::string with Qt's meta-type system so it can be held in a QVariant.
Q_DECLARE_METATYPE(std::string)

namespace {

using Entries = std::set<std::string>;

// Copies the nine fixture tables from the generators fixtures into the working directory.
void copyPeopleFixtures() {
    for (const char* name : {"male.use", "female.use", "surname.use", "eyec.tab", "eyes.tab",
                             "nose.tab", "lips.tab", "face.tab", "hair.tab"})
        copyFixture(std::string("generators/") + name);
}

// Every draw lies in `allowed`; together the draws reach all of `reached`.
template <typename Draw>
void drawsCover(Draw draw, const Entries& allowed, const Entries& reached, int draws = 300) {
    Entries seen;
    for (int i = 0; i < draws; ++i) {
        const std::string value = draw();
        QVERIFY2(allowed.count(value) == 1, ("drew \"" + value + "\"").c_str());
        seen.insert(value);
    }
    // Equality with reached means each expected entry came up at least once and, with the check
    // above, nothing outside allowed did.
    QVERIFY(seen == reached);
}

} // namespace

class TestPerson final : public QObject {
    Q_OBJECT
private slots:
    // Fixed before every test so the draws, and thus the coverage checks, come out the same on
    // every run.
    void init() { fixClock(40'000'000); }
    void cleanup() { restoreClock(); }

    void raceGivesClassAndHairSection_data();
    void raceGivesClassAndHairSection();
    void sexChoosesTheFirstNameList_data();
    void sexChoosesTheFirstNameList();
    void heightsAndTheirText();
    void weights();
    void birthdaysAreRealDays();
    void plainTablesDrawTheirEntries();
    void missingListsGiveABlank();
    void sections_data();
    void sections();
    void missingHairTableIsAnError();
    void unwritableScratchFileIsAnError();
};

// Only the exact lower-case words pick a subclass: "Oriental", "White", any other word and the
// empty string give a plain Person whose hair comes from the "eu " entries.
void TestPerson::raceGivesClassAndHairSection_data() {
    QTest::addColumn<QString>("race");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("white") << "white"
                           << "Person"
                           << "eu ";
    QTest::newRow("White") << "White"
                           << "Person"
                           << "eu ";
    QTest::newRow("other word") << "elvish"
                                << "Person"
                                << "eu ";
    QTest::newRow("empty") << ""
                           << "Person"
                           << "eu ";
    QTest::newRow("african american") << "african american"
                                      << "AfricanAmericanPerson"
                                      << "af ";
    QTest::newRow("native american") << "native american"
                                     << "NativeAmericanPerson"
                                     << "na ";
    QTest::newRow("oriental") << "oriental"
                              << "OrientalPerson"
                              << "or ";
    QTest::newRow("Oriental") << "Oriental"
                              << "Person"
                              << "eu ";
}

void TestPerson::raceGivesClassAndHairSection() {
    QFETCH(QString, race);
    QFETCH(QString, className);
    QFETCH(QString, prefix);
    TempWorkDir dir;
    copyPeopleFixtures();
    const std::unique_ptr<Person> person = personForRace(race.toStdString());
    // Each cast must succeed exactly when its class is the one expected, so a plain Person row
    // needs all three to fail; for "oriental" only the OrientalPerson cast may succeed.
    const bool exact =
        (className == "AfricanAmericanPerson") ==
            (dynamic_cast<AfricanAmericanPerson*>(person.get()) != nullptr) &&
        (className == "NativeAmericanPerson") ==
            (dynamic_cast<NativeAmericanPerson*>(person.get()) != nullptr) &&
        (className == "OrientalPerson") == (dynamic_cast<OrientalPerson*>(person.get()) != nullptr);
    QVERIFY(exact);

    // The fixture's entries are the prefix plus one, two or three; only the European ones include
    // three.
    Entries section;
    for (const char* word : {"one", "two", "three"})
        section.insert(prefix.toStdString() + word);
    if (prefix != "eu ")
        section.erase(prefix.toStdString() + "three");
    // "#European" appears twice: both of its sections count.
    drawsCover([&] { return person->drawHairColour(); }, section, section);
    // The hair draw uses temp.tmp as a scratch file and must delete it afterwards.
    QVERIFY(!fileExists("temp.tmp"));
}

// Only the exact word "Female" sets the flag, so lower-case "female" and "Other" draw from the
// men's list.
void TestPerson::sexChoosesTheFirstNameList_data() {
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("female");
    QTest::newRow("Female") << "Female" << true;
    QTest::newRow("Male") << "Male" << false;
    QTest::newRow("Other") << "Other" << false;
    QTest::newRow("female, lower case") << "female" << false;
}

void TestPerson::sexChoosesTheFirstNameList() {
    QFETCH(QString, sex);
    QFETCH(bool, female);
    TempWorkDir dir; // holds "female.use": the person asks for "Female.use"
    copyPeopleFixtures();
    Person person;
    QCOMPARE(person.isFemale(), false);
    person.setFemale(sex == "Female");
    const Entries first =
        female ? Entries{"Alba", "Bella", "Cora"} : Entries{"Adam", "Bruno", "Cyril"};
    // Three first names times three surnames give nine full names, all of which the 500 draws must
    // reach.
    const Entries last = {"Xavier", "Young", "Zimmer"};
    Entries names;
    for (const auto& f : first)
        for (const auto& l : last)
            names.insert(f + " " + l);
    drawsCover(
        [&] {
            const std::string name = person.drawName();
            // Returns a string outside names when firstName() and surname() disagree with the
            // drawn name, so drawsCover fails on it.
            return person.firstName() + " " + person.surname() == name ? name : "fields differ";
        },
        names, names, 500);
}

void TestPerson::heightsAndTheirText() {
    for (bool female : {false, true}) {
        Person person;
        person.setFemale(female);
        // Women range over 61 to 79 inches and men over 62 to 80, nineteen values each.
        const int low = female ? 61 : 62;
        const int high = low + 18;
        std::set<int> seen;
        bool sawSixFoot = false;
        for (int i = 0; i < 4000; ++i) {
            const std::string text = person.drawHeightText();
            const int h = person.heightInches();
            QVERIFY2(h >= low && h <= high, qPrintable(QString::number(h)));
            seen.insert(h);
            // Feet, an apostrophe and leftover inches with no inch mark or padding: 72 gives 6'0
            // and 61 gives 5'1.
            QCOMPARE(text, std::to_string(h / 12) + "'" + std::to_string(h % 12));
            if (h == 72) {
                QCOMPARE(text, std::string("6'0"));
                sawSixFoot = true;
            }
            if (h == 61)
                QCOMPARE(text, std::string("5'1"));
        }
        QCOMPARE(int(seen.size()), 19);
        QVERIFY(sawSixFoot);
        // drawHeight draws anew and stores the value heightInches then reports.
        const int drawn = person.drawHeight();
        QCOMPARE(drawn, person.heightInches());
    }
}

void TestPerson::weights() {
    for (bool female : {false, true}) {
        Person person;
        person.setFemale(female);
        // Men weigh 146 to 200 pounds and women 106 to 160; the 3000 draws must reach all 55
        // values.
        const int low = female ? 106 : 146;
        std::set<int> seen;
        for (int i = 0; i < 3000; ++i) {
            const int w = person.drawWeight();
            QCOMPARE(w, person.weightPounds());
            QVERIFY2(w >= low && w <= low + 54, qPrintable(QString::number(w)));
            seen.insert(w);
        }
        QCOMPARE(int(seen.size()), 55);
    }
}

void TestPerson::birthdaysAreRealDays() {
    Person person;
    // A three-letter month, a space and the day from 1 to 31 without a leading zero.
    const QRegularExpression form(QStringLiteral(
        "^(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) ([1-9]|[12][0-9]|3[01])$"));
    std::set<std::string> seen;
    for (int i = 0; i < 20000; ++i) {
        const std::string day = person.drawBirthday();
        const auto match = form.match(QString::fromStdString(day));
        QVERIFY2(match.hasMatch(), day.c_str());
        const QString month = match.captured(1);
        const int d = match.captured(2).toInt();
        // February stops at 28, so Feb 29 is never drawn.
        if (month == "Feb")
            QVERIFY2(d <= 28, day.c_str());
        if (month == "Apr" || month == "Jun" || month == "Sep" || month == "Nov")
            QVERIFY2(d <= 30, day.c_str());
        seen.insert(day);
    }
    QVERIFY(seen.count("Aug 31") == 1);
    QVERIFY(seen.count("Feb 28") == 1);
    QVERIFY(seen.count("Jan 1") == 1);
    // 365 distinct days, 31 times 7 plus 30 times 4 plus 28, means every day of a non-leap year
    // came up in the 20000 draws.
    QCOMPARE(int(seen.size()), 365);
}

void TestPerson::plainTablesDrawTheirEntries() {
    TempWorkDir dir;
    copyPeopleFixtures();
    Person person;
    // allowed and reached are the same sets, so every fixture entry must be drawn at least once.
    drawsCover([&] { return person.drawEyeColour(); }, {"blue", "green", "brown"},
               {"blue", "green", "brown"});
    drawsCover([&] { return person.drawEyes(); }, {"wide-set", "hooded"}, {"wide-set", "hooded"});
    drawsCover([&] { return person.drawNose(); }, {"hooked", "button"}, {"hooked", "button"});
    drawsCover([&] { return person.drawLips(); }, {"thin", "full"}, {"thin", "full"});
    drawsCover([&] { return person.drawFace(); }, {"oval", "square"}, {"oval", "square"});
}

void TestPerson::missingListsGiveABlank() {
    TempWorkDir dir;
    Person person;
    // With no tables present nothing throws here: a name is three spaces, a single-table draw one
    // space.
    QCOMPARE(person.drawName(), std::string("   "));
    QCOMPARE(person.drawEyeColour(), std::string(" "));
    QCOMPARE(person.drawFace(), std::string(" "));
}

// Each row writes its bytes as hair.tab and names the header whose section must yield exactly
// these entries.
void TestPerson::sections_data() {
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("next header ends the section")
        << QByteArray("#African\r\naf1\r\naf2\r\n#Oriental\r\nor1\r\n#\r\n") << "#African"
        << QStringList{"af1", "af2"};
    // A header opens a section only when read outside one; the second "#African" just ends the
    // first section, so b is never drawn.
    QTest::newRow("a header that ends the section starts none")
        << QByteArray("#African\r\na\r\n#African\r\nb\r\n#\r\n") << "#African" << QStringList{"a"};
    // Unlike the row above, the second "#European" follows a bare "#", so it opens a second
    // section and both a and b are drawn.
    QTest::newRow("header twice")
        << QByteArray("#European\r\na\r\n#\r\n#Other\r\nx\r\n#\r\n#European\r\nb\r\n#\r\n")
        << "#European" << QStringList{"a", "b"};
    QTest::newRow("empty lines are passed over")
        << QByteArray("#European\r\n\r\na\r\n\r\nb\r\n#\r\n") << "#European"
        << QStringList{"a", "b"};
    QTest::newRow("section runs to the end")
        << QByteArray("#Other\r\nx\r\n#\r\n#European\r\na\r\nb") << "#European"
        << QStringList{"a", "b"};
    // Headers match whole and case-sensitive: a trailing space or lower case opens nothing.
    QTest::newRow("exact header only")
        << QByteArray("#European \r\nx\r\n#\r\n#european\r\ny\r\n#\r\n#European\r\nz\r\n#\r\n")
        << "#European" << QStringList{"z"};
    QTest::newRow("bare line feeds")
        << QByteArray("#European\na\nb\n#\n") << "#European" << QStringList{"a", "b"};
    // With no matching section the draw is the empty string.
    QTest::newRow("absent header")
        << QByteArray("#Other\r\nx\r\n#\r\n") << "#European" << QStringList{""};
    QTest::newRow("entries keep their blanks") << QByteArray("#European\r\n  dark brown \r\n#\r\n")
                                               << "#European" << QStringList{"  dark brown "};
}

void TestPerson::sections() {
    QFETCH(QByteArray, table);
    QFETCH(QString, header);
    QFETCH(QStringList, entries);
    TempWorkDir dir;
    writeFile("hair.tab", table.toStdString());
    Entries expected;
    for (const QString& e : entries)
        expected.insert(e.toStdString());
    drawsCover([&] { return pickSectionLine("hair.tab", header.toStdString()); }, expected,
               expected, 100);
    // pickSectionLine's scratch file must be gone after the draws.
    QVERIFY(!fileExists("temp.tmp"));
}

void TestPerson::missingHairTableIsAnError() {
    TempWorkDir dir;
    // A scratch file left from before must also be removed when the table is missing.
    writeFile("temp.tmp", "left over\r\n");
    AfricanAmericanPerson person;
    try {
        person.drawHairColour();
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(std::string(error.what()), std::string("File not found: hair.tab"));
    }
    QVERIFY(!fileExists("temp.tmp"));
}

void TestPerson::unwritableScratchFileIsAnError() {
    TempWorkDir dir;
    copyFixture("generators/hair.tab");
    QVERIFY(::mkdir("temp.tmp", 0755) == 0); // a directory where the scratch file goes
    Person person;
    // Writing the scratch file fails against the directory, and that failure surfaces as
    // FileError.
    QVERIFY_THROWS_EXCEPTION(FileError, person.drawHairColour());
    QVERIFY(directoryExists("temp.tmp")); // only a file of that name is ever removed
}

QTEST_MAIN(TestPerson)
#include "tst_person.moc"
