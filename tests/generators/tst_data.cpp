/*
 * Checks the data files shipped in the source folder named by PELVAN_SOURCE_DATA. Every line must
 * end in CR LF, entries must be tidy and unique, and each file needs a minimum number of entries.
 * Lines starting with # are headings: they are skipped, or in hair.tab they split the file into
 * per-race sections. hairSections also copies hair.tab into a TempWorkDir and checks that each
 * race's Person draws only from its own section. alphabets loads every .alp file into a
 * LetterModel, whose setLetterOrder throws on a bad order.
 */
#include "generators/alphabetfile.h"
#include "generators/lettermodel.h"
#include "generators/person.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QtTest>

#include <map>
#include <set>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Joins the folder named by PELVAN_SOURCE_DATA with a file name.
std::string shipped(const std::string& name) {
    return std::string(PELVAN_SOURCE_DATA) + "/" + name;
}

// Every line ends with CR LF, and the last line too.
bool crLfThroughout(const std::string& bytes) {
    // Fails on an LF without a CR before it, and on a CR without an LF after it, including a CR as
    // the final byte.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
    }
    // An empty file fails, and so does a file whose last line lacks its CR LF; "a\r\nb" fails
    // here.
    return !bytes.empty() && bytes.back() == '\n';
}

// Empty lines count as untidy, so a stray blank line in a table fails the check.
bool tidy(const std::string& entry) {
    return !entry.empty() && entry.front() != ' ' && entry.back() != ' ';
}

// Drops empty lines and # headings and keeps the entries in file order; each line is moved out
// because the vector is discarded.
std::vector<std::string> tableEntries(const std::string& name) {
    std::vector<std::string> entries;
    for (std::string& line : readTextLines(shipped(name))) {
        if (!line.empty() && line[0] != '#')
            entries.push_back(std::move(line));
    }
    return entries;
}

// The words of an entry, lowercase: "cupid's-bow" is "cupid", "s", "bow".
std::vector<std::string> wordsOf(const std::string& entry) {
    // Starts with one empty word. A non-letter closes the current word only if it has letters, so
    // runs of separators make no empty words; a trailing empty word is removed below.
    std::vector<std::string> words(1);
    for (const char c : entry) {
        if (std::isalpha(static_cast<unsigned char>(c)))
            words.back() += char(std::tolower(static_cast<unsigned char>(c)));
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

} // namespace

class TestData final : public QObject {
    Q_OBJECT
private slots:
    void plainTables_data();
    void plainTables();
    void faceDescriptionRepeatsNoWord();
    void hairSections();
    void alphabets_data();
    void alphabets();
    void traitList();
};

// hair.tab is left out because its race sections are checked separately in hairSections.
void TestData::plainTables_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : {"eyec.tab", "eyes.tab", "nose.tab", "lips.tab", "face.tab"})
        QTest::newRow(name) << name;
}

void TestData::plainTables() {
    QFETCH(QString, name);
    const std::string path = shipped(name.toStdString());
    QVERIFY(crLfThroughout(readFileBytes(path)));
    std::set<std::string> entries;
    for (const std::string& line : readTextLines(path)) {
        if (!line.empty() && line[0] == '#')
            continue;
        QVERIFY2(tidy(line), line.c_str());
        // insert reports false in second for an entry already seen, which flags a duplicate.
        QVERIFY2(entries.insert(line).second, ("twice: " + line).c_str());
    }
    QVERIFY(entries.size() >= 20);
}

void TestData::faceDescriptionRepeatsNoWord() {
    // One line reads "<eyes> eye, <nose> nose, <lips> mouth.": a word that
    // two of its tables share can come out twice ("upturned eye, upturned
    // nose").
    std::map<std::string, std::string> tableOfWord;
    for (const char* table : {"eyes.tab", "nose.tab", "lips.tab"}) {
        for (const std::string& entry : tableEntries(table)) {
            for (const std::string& word : wordsOf(entry)) {
                // emplace keeps the first table recorded for a word. A word already recorded from
                // a different table fails, while repeats within one table are allowed.
                const auto [at, added] = tableOfWord.emplace(word, table);
                QVERIFY2(
                    added || at->second == table,
                    qPrintable(QStringLiteral("\"%1\" is in %2 and %3")
                                   .arg(QString::fromStdString(word), at->second.c_str(), table)));
            }
        }
    }
}

// Each of the four race headings opens a section that runs up to the next # line. An empty line
// inside a section fails tidy, and every section needs at least 10 entries.
void TestData::hairSections() {
    const std::string path = shipped("hair.tab");
    QVERIFY(crLfThroughout(readFileBytes(path)));
    const std::vector<std::string> lines = readTextLines(path);
    std::map<std::string, std::set<std::string>> sections;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& header = lines[i];
        if (header != "#European" && header != "#African" && header != "#NativeAm" &&
            header != "#Oriental")
            continue;
        std::size_t k = i + 1;
        for (; k < lines.size() && (lines[k].empty() || lines[k][0] != '#'); ++k) {
            QVERIFY2(tidy(lines[k]), lines[k].c_str());
            sections[header].insert(lines[k]);
        }
        // A section must be closed by another # line, so the last race section cannot run to the
        // end of the file.
        QVERIFY2(k < lines.size(), ("no \"#\" line after " + header).c_str());
    }
    QCOMPARE(int(sections.size()), 4);
    for (const auto& [header, entries] : sections)
        QVERIFY2(entries.size() >= 10, header.c_str());

    // Each race draws from its own section of the shipped table.
    TempWorkDir dir;
    copyFixture("hair.tab", true);
    const std::map<std::string, std::string> races = {{"white", "#European"},
                                                      {"african american", "#African"},
                                                      {"native american", "#NativeAm"},
                                                      {"oriental", "#Oriental"}};
    // For each race, 30 hair colours from personForRace must all lie in that race's section as
    // read above.
    for (const auto& [race, header] : races) {
        const std::unique_ptr<Person> person = personForRace(race);
        for (int i = 0; i < 30; ++i) {
            const std::string hair = person->drawHairColour();
            QVERIFY2(sections[header].count(hair) == 1, (race + ": " + hair).c_str());
        }
    }
}

// One row per .alp file found in the data folder, so a new alphabet is tested without editing this
// list.
void TestData::alphabets_data() {
    QTest::addColumn<QString>("name");
    for (const std::string& name : findFiles(PELVAN_SOURCE_DATA, "*.alp"))
        QTest::newRow(name.c_str()) << QString::fromStdString(name);
}

void TestData::alphabets() {
    QFETCH(QString, name);
    const std::string path = shipped(name.toStdString());
    QVERIFY(crLfThroughout(readFileBytes(path)));
    LetterModel language;
    // A bad order makes setLetterOrder throw LetterOrderError, which fails the row; english.alp
    // must also equal the model's starting order.
    language.setLetterOrder(readAlphabetFile(path));
    if (name == "english.alp")
        QCOMPARE(readAlphabetFile(path), initialLetterOrder());
}

void TestData::traitList() {
    // The starter list a new trait file is made from; its "#" header lines are
    // left out of the trait file, since the Traits window lists every line.
    const std::string path = shipped("traits.use");
    QVERIFY(crLfThroughout(readFileBytes(path)));
    std::set<std::string> traits;
    // Only the leading run of # lines is a header. Once a non-# line appears, any later # line
    // fails the check below.
    bool header = true;
    for (const std::string& line : readTextLines(path)) {
        if (header && !line.empty() && line[0] == '#')
            continue;
        header = false;
        QVERIFY2(tidy(line) && line[0] != '#', line.c_str());
        QVERIFY2(traits.insert(line).second, ("twice: " + line).c_str());
    }
    QVERIFY(traits.size() >= 150);
}

QTEST_MAIN(TestData)
#include "tst_data.moc"
