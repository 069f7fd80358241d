/*
 * Qt Test cases for the card generator. Each card case makes a TempWorkDir, copies the name and
 * feature tables into it, may write trait.obj, then calls randomCharacter on a card whose fields
 * hold "-". It checks which fields were overwritten and which text lines came back. init holds the
 * clock at one value and cleanup restores it after every case. newName is checked against the
 * copied name lists, and oddName against the shape and letter order a LetterModel gives. The
 * expected name, eye, hair and face sets here must match the contents of the copied tables.
 */
#include "generators/cardmaker.h"
#include "generators/lettermodel.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "common/settings.h"
#include "support/testsupport.h"

#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <set>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Copies the first-name, surname and feature tables into the working directory;
// missingHairTableStopsAtTheHair later deletes "hair.tab" there by its bare name. Each case calls
// this only after its TempWorkDir exists.
void copyPeopleFixtures() {
    for (const char* name : {"male.use", "female.use", "surname.use", "eyec.tab", "eyes.tab",
                             "nose.tab", "lips.tab", "face.tab", "hair.tab"})
        copyFixture(std::string("generators/") + name);
}

// Always names trait.obj as the trait file, but no copied table provides it. A case that wants a
// TRAIT line must write the file itself, and "no trait file" in switchesChooseTheLines shows what
// happens when it is absent.
Settings switches(bool traits, bool birthdays, bool facial) {
    Settings settings;
    settings.traitFileName = "trait.obj";
    settings.traitsOn = traits;
    settings.birthdaysOn = birthdays;
    settings.facialOn = facial;
    return settings;
}

// Every generated field starts as "-", so a test can tell which fields randomCharacter overwrote;
// missingHairTableStopsAtTheHair relies on this to see where generation stopped.
CharacterCard untouchedCard(const std::string& skin, const std::string& sex) {
    CharacterCard card;
    card.skin = skin;
    card.sex = sex;
    card.name = card.height = card.weight = card.eyeColor = card.hairColor = card.face = "-";
    return card;
}

const std::set<std::string> kMaleNames = {"Adam", "Bruno", "Cyril"};
const std::set<std::string> kFemaleNames = {"Alba", "Bella", "Cora"};

// When there is no blank, find returns npos and substr takes the whole string. For example, "Adam
// Xavier" gives "Adam" and "Adam" stays "Adam".
std::string firstWord(const std::string& s) {
    return s.substr(0, s.find(' '));
}

} // namespace

class TestCardMaker final : public QObject {
    Q_OBJECT
private slots:
    // The clock is held at 43,210,000 ms for each case, and cleanup puts the real clock back after
    // it.
    void init() { fixClock(43'210'000); }
    void cleanup() { restoreClock(); }

    void fillsTheCardAndAppendsThreeLines();
    void placeholdersGetARace_data();
    void placeholdersGetARace();
    void ownRaceIsKept_data();
    void ownRaceIsKept();
    void otherSexIsMale();
    void switchesChooseTheLines_data();
    void switchesChooseTheLines();
    void traitWithoutLettersIsNone_data();
    void traitWithoutLettersIsNone();
    void missingTablesStillGiveTheFaceLine();
    void missingHairTableStopsAtTheHair();
    void newNameFollowsSexNotRace_data();
    void newNameFollowsSexNotRace();
    void oddNameIsTwoCapitalisedWords();
    void oddNameFollowsTheOrder();
    void oddNameRefusesABadOrder();
};

// The regexes accept heights from 5'1 to 6'7, which is 61 to 79 inches, and a birthday made of a
// three-letter capitalised month and a day number.
void TestCardMaker::fillsTheCardAndAppendsThreeLines() {
    TempWorkDir dir;
    copyPeopleFixtures();
    // The #-line is never drawn, so "brave" is the only trait that can appear in the TRAIT line.
    writeFile("trait.obj", "#a comment, never drawn\r\nbrave\r\n");
    CharacterCard card = untouchedCard("white", "Female");
    const std::vector<std::string> lines = randomCharacter(card, switches(true, true, true));

    QCOMPARE(card.skin, std::string("white"));
    QCOMPARE(card.sex, std::string("Female"));
    QVERIFY(kFemaleNames.count(firstWord(card.name)) == 1);
    QVERIFY(QRegularExpression("^5'([1-9]|1[01])$|^6'[0-7]$")
                .match(QString::fromStdString(card.height))
                .hasMatch());
    const int weight = std::stoi(card.weight);
    QVERIFY(weight >= 106 && weight <= 160);
    // Converting back with to_string rejects the leading blanks, signs, zeros or trailing text
    // that stoi alone would accept.
    QCOMPARE(std::to_string(weight), card.weight);
    QVERIFY(std::set<std::string>({"blue", "green", "brown"}).count(card.eyeColor) == 1);
    // A white card draws from the European hair entries, all prefixed "eu"; placeholdersGetARace
    // checks this mapping for every race.
    QVERIFY(std::set<std::string>({"eu one", "eu two", "eu three"}).count(card.hairColor) == 1);
    QVERIFY(std::set<std::string>({"oval", "square"}).count(card.face) == 1);

    QCOMPARE(lines.size(), std::size_t(3));
    QCOMPARE(lines[0], std::string("TRAIT: brave"));
    QVERIFY(QRegularExpression("^BIRTHDAY: [A-Z][a-z][a-z] [0-9]+$")
                .match(QString::fromStdString(lines[1]))
                .hasMatch());
    QVERIFY2(QRegularExpression("^FACE DESCRIPTION: (wide-set|hooded) eye, (hooked|button) nose, "
                                "(thin|full) mouth\\.$")
                 .match(QString::fromStdString(lines[2]))
                 .hasMatch(),
             lines[2].c_str());
    // No temp.tmp may remain after a successful run; missingHairTableStopsAtTheHair checks the
    // same after a thrown error.
    QVERIFY(!fileExists("temp.tmp"));
}

// Empty, "-" and a single blank all count as "no race". Two blanks do not count: see the "two
// blanks" row of ownRaceIsKept_data.
void TestCardMaker::placeholdersGetARace_data() {
    QTest::addColumn<QString>("skin");
    QTest::newRow("empty") << "";
    QTest::newRow("dash") << "-";
    QTest::newRow("blank") << " ";
}

void TestCardMaker::placeholdersGetARace() {
    QFETCH(QString, skin);
    TempWorkDir dir;
    copyPeopleFixtures();
    // Each race name maps to the two-letter prefix of its hair entries, so a hair colour must
    // agree with the race that was chosen for the card.
    const std::map<std::string, std::string> hairOf = {
        {"white", "eu"}, {"african american", "af"}, {"native american", "na"}, {"oriental", "or"}};
    std::set<std::string> races;
    // With 80 draws and equal chances, a given race would be missed with probability 0.75^80,
    // about 1e-10. That lets the count of four at the end require that every race turns up.
    for (int i = 0; i < 80; ++i) {
        CharacterCard card = untouchedCard(skin.toStdString(), "Male");
        randomCharacter(card, switches(false, false, false));
        QVERIFY2(hairOf.count(card.skin) == 1, card.skin.c_str());
        QCOMPARE(card.hairColor.substr(0, 2), hairOf.at(card.skin));
        races.insert(card.skin);
    }
    QCOMPARE(int(races.size()), 4);
}

// A race word the generator does not know, and a skin of two blanks, are both kept on the card as
// given, yet draw European ("eu") hair.
void TestCardMaker::ownRaceIsKept_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("hair");
    QTest::newRow("oriental") << "oriental"
                              << "or";
    QTest::newRow("own word") << "Martian"
                              << "eu";
    QTest::newRow("two blanks") << "  "
                                << "eu";
}

void TestCardMaker::ownRaceIsKept() {
    QFETCH(QString, skin);
    QFETCH(QString, hair);
    TempWorkDir dir;
    copyPeopleFixtures();
    for (int i = 0; i < 20; ++i) {
        CharacterCard card = untouchedCard(skin.toStdString(), "Male");
        randomCharacter(card, switches(false, false, false));
        QCOMPARE(card.skin, skin.toStdString());
        QCOMPARE(card.hairColor.substr(0, 2), hair.toStdString());
    }
}

// A sex of "Other" stays on the card, but the name, height and weight follow the male tables.
// Heights run from 62 to 80 inches (5'2 to 6'8) and weights are at least 146.
void TestCardMaker::otherSexIsMale() {
    TempWorkDir dir;
    copyPeopleFixtures();
    for (int i = 0; i < 50; ++i) {
        CharacterCard card = untouchedCard("white", "Other");
        randomCharacter(card, switches(false, false, false));
        QCOMPARE(card.sex, std::string("Other"));
        QVERIFY(kMaleNames.count(firstWord(card.name)) == 1);
        // This relies on the F'I height form: the feet are the first character and the inches
        // follow the apostrophe. For example, "6'3" gives 6*12+3 = 75.
        const int feet = card.height[0] - '0';
        const int inches = std::stoi(card.height.substr(2));
        QVERIFY(feet * 12 + inches >= 62 && feet * 12 + inches <= 80);
        QVERIFY(std::stoi(card.weight) >= 146);
    }
}

// traitFile says whether trait.obj exists. Without it the TRAIT line is dropped even with traits
// on, and the remaining lines keep the order TRAIT, BIRTHDAY, FACE.
void TestCardMaker::switchesChooseTheLines_data() {
    QTest::addColumn<bool>("traits");
    QTest::addColumn<bool>("birthdays");
    QTest::addColumn<bool>("facial");
    QTest::addColumn<bool>("traitFile");
    QTest::addColumn<QString>("starts"); // first words of the lines, in order
    QTest::newRow("all off") << false << false << false << true << "";
    QTest::newRow("all on") << true << true << true << true << "TRAIT: BIRTHDAY: FACE";
    QTest::newRow("birthday only") << false << true << false << true << "BIRTHDAY:";
    QTest::newRow("trait and face") << true << false << true << true << "TRAIT: FACE";
    QTest::newRow("no trait file") << true << true << true << false << "BIRTHDAY: FACE";
}

void TestCardMaker::switchesChooseTheLines() {
    QFETCH(bool, traits);
    QFETCH(bool, birthdays);
    QFETCH(bool, facial);
    QFETCH(bool, traitFile);
    QFETCH(QString, starts);
    TempWorkDir dir;
    copyPeopleFixtures();
    if (traitFile)
        writeFile("trait.obj", "shy\r\n");
    CharacterCard card = untouchedCard("-", "Male");
    QStringList words;
    for (const std::string& line : randomCharacter(card, switches(traits, birthdays, facial)))
        words << QString::fromStdString(firstWord(line));
    // Joining the first words gives a string such as "TRAIT: BIRTHDAY: FACE", so the presence and
    // the order of the lines are checked together; no lines give "".
    QCOMPARE(words.join(' '), starts);
}

// A file whose drawable lines hold no letter yields "TRAIT: none". A line with letters is printed
// as is, with its own two leading blanks after the prefix's one.
void TestCardMaker::traitWithoutLettersIsNone_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line");
    QTest::newRow("blanks") << QByteArray("   \r\n") << "TRAIT: none";
    QTest::newRow("digits and dots") << QByteArray("12.5\r\n") << "TRAIT: none";
    QTest::newRow("empty file") << QByteArray() << "TRAIT: none";
    QTest::newRow("only headings") << QByteArray("#brave ones\r\n#shy ones\r\n") << "TRAIT: none";
    QTest::newRow("kept whole") << QByteArray("  quick to anger!\r\n")
                                << "TRAIT:   quick to anger!";
}

void TestCardMaker::traitWithoutLettersIsNone() {
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    TempWorkDir dir;
    copyPeopleFixtures();
    writeFile("trait.obj", file.toStdString());
    CharacterCard card = untouchedCard("white", "Male");
    // Facial is off, so exactly TRAIT and BIRTHDAY come back; rfind from position 0 is a
    // starts-with test.
    const std::vector<std::string> lines = randomCharacter(card, switches(true, true, false));
    QCOMPARE(lines.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(lines[0]), line);
    QVERIFY(lines[1].rfind("BIRTHDAY: ", 0) == 0);
}

// Only hair.tab exists here. The missing name and feature tables do not throw: they leave blank
// placeholders (three blanks for the name, one for the eye colour), and the face line is assembled
// from blank parts.
void TestCardMaker::missingTablesStillGiveTheFaceLine() {
    TempWorkDir dir;
    copyFixture("generators/hair.tab");
    CharacterCard card = untouchedCard("white", "Male");
    const std::vector<std::string> lines = randomCharacter(card, switches(false, false, true));
    QCOMPARE(card.name, std::string("   "));
    QCOMPARE(card.eyeColor, std::string(" "));
    QCOMPARE(lines, std::vector<std::string>{"FACE DESCRIPTION:   eye,   nose,   mouth."});
}

// Without hair.tab, FileError is thrown once race, name, height, weight and eye colour are set.
// Hair and face stay "-", so the fields are filled in that order and the earlier ones survive the
// failure.
void TestCardMaker::missingHairTableStopsAtTheHair() {
    TempWorkDir dir;
    copyPeopleFixtures();
    deleteFile("hair.tab");
    writeFile("trait.obj", "shy\r\n");
    CharacterCard card = untouchedCard("", "Male");
    try {
        randomCharacter(card, switches(true, true, true));
        QFAIL("no error");
    } catch (const FileError& error) {
        QCOMPARE(std::string(error.what()), std::string("File not found: hair.tab"));
    }
    QVERIFY(card.skin != "");
    QVERIFY(kMaleNames.count(firstWord(card.name)) == 1);
    QVERIFY(card.height != "-" && card.weight != "-" && card.eyeColor != "-");
    QCOMPARE(card.hairColor, std::string("-"));
    QCOMPARE(card.face, std::string("-"));
    QVERIFY(!fileExists("temp.tmp"));
}

// Rows vary the race to show that first names depend only on sex: Female gives the female list,
// and Male or Other gives the male list, for any race including none.
void TestCardMaker::newNameFollowsSexNotRace_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("female");
    QTest::newRow("white woman") << "white"
                                 << "Female" << true;
    QTest::newRow("oriental woman") << "oriental"
                                    << "Female" << true;
    QTest::newRow("no race, other") << ""
                                    << "Other" << false;
    QTest::newRow("african american man") << "african american"
                                          << "Male" << false;
}

void TestCardMaker::newNameFollowsSexNotRace() {
    QFETCH(QString, skin);
    QFETCH(QString, sex);
    QFETCH(bool, female);
    TempWorkDir dir;
    copyPeopleFixtures();
    const std::set<std::string>& first = female ? kFemaleNames : kMaleNames;
    std::set<std::string> seen;
    // With three names drawn evenly, a name would be missed in 100 draws with probability about
    // 3*(2/3)^100, below 1e-17. So seen == first shows that every name can occur.
    for (int i = 0; i < 100; ++i) {
        const std::string name = newName(skin.toStdString(), sex.toStdString());
        QVERIFY2(first.count(firstWord(name)) == 1, name.c_str());
        // Everything after the first blank must be exactly one surname, so a name with a third
        // word fails.
        QVERIFY(std::set<std::string>({"Xavier", "Young", "Zimmer"})
                    .count(name.substr(name.find(' ') + 1)) == 1);
        seen.insert(firstWord(name));
    }
    QVERIFY(seen == first);
}

void TestCardMaker::oddNameIsTwoCapitalisedWords() {
    // The real clock is used instead of the one held by init, so names are drawn as they are
    // outside tests.
    restoreClock();
    LetterModel language;
    // Both words start with one capital: the first word has 4 to 8 letters, the second 6 to 12.
    const QRegularExpression form(QStringLiteral("^[A-Z][a-z]{3,7} [A-Z][a-z]{5,11}$"));
    for (int i = 0; i < 100; ++i) {
        const std::string name = oddName(language, initialLetterOrder());
        QVERIFY2(form.match(QString::fromStdString(name)).hasMatch(), name.c_str());
    }
}

// Over 300 names, q must outnumber every other consonant. Vowels, q itself and the blank separator
// are left out of the comparison.
void TestCardMaker::oddNameFollowsTheOrder() {
    LetterModel language;
    std::vector<std::string> order = initialLetterOrder();
    // q from the bottom to rank 1: it becomes the favourite consonant.
    order.pop_back();
    order.insert(order.begin(), "q");
    std::map<char, int> counts;
    for (int i = 0; i < 300; ++i) {
        for (char c : oddName(language, order))
            ++counts[asciiLower(c)];
    }
    for (const auto& [letter, count] : counts) {
        if (std::string("aeiou q").find(letter) == std::string::npos)
            QVERIFY2(count < counts['q'], std::string(1, letter).c_str());
    }
}

// A 20-entry order is not a full alphabet, so oddName must throw LetterOrderError.
void TestCardMaker::oddNameRefusesABadOrder() {
    LetterModel language;
    std::vector<std::string> order = initialLetterOrder();
    order.resize(20);
    QVERIFY_THROWS_EXCEPTION(LetterOrderError, oddName(language, order));
}

QTEST_MAIN(TestCardMaker)
#include "tst_cardmaker.moc"
