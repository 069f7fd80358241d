/*
 * Tests the cast check from four sides: the sound codes of single words, the findings over a whole
 * list of names, the one-line clash shown for a name being typed, and the reading of names from
 * char.obj through an index that must notice when that file changes. Two helpers keep the data
 * rows readable. castOf numbers plain names 1, 2, 3 in list order, as records in a file are
 * numbered, and findingsOf turns each finding into its title and record numbers. The tests that
 * touch char.obj each work in their own temporary working directory, so the file they write is the
 * only one there.
 */
#include "notebook/castcheck.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The pre-increment makes the first name record 1, not 0, so {"A", "B"} gives records 1 and 2,
// matching the numbers a record file would give them.
std::vector<CastMember> castOf(const QStringList& names) {
    std::vector<CastMember> cast;
    int record = 0;
    for (const QString& name : names)
        cast.push_back({++record, name.toStdString()});
    return cast;
}

// Each finding as "title: record record ...".
QStringList findingsOf(const std::vector<CastMember>& cast) {
    QStringList out;
    for (const CastFinding& finding : checkCast(cast)) {
        // A finding whose title is "Same initial: A" and whose members sit at positions 0 and 2
        // prints as "Same initial: A = 1 3".
        QString line = QString::fromStdString(findingTitle(finding)) + " =";
        // members holds positions in the cast vector, not record numbers, so each is looked up in
        // the cast to print its record; with castOf a position and its record differ by one.
        for (std::size_t member : finding.members)
            line += QLatin1Char(' ') + QString::number(cast[member].record);
        out << line;
    }
    return out;
}

} // namespace

class TestCastCheck final : public QObject {
    Q_OBJECT
private slots:
    void soundCodes_data();
    void soundCodes();
    void findings_data();
    void findings();
    void clashOfName_data();
    void clashOfName();
    void readsTheNamesOnce();
    void indexFollowsTheFile();
};

// Codes as the algorithm's authors give them for their examples.
void TestCastCheck::soundCodes_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("moskowitz") << "Moskowitz" << QStringList{"645740"};
    QTest::newRow("moskovitz") << "Moskovitz" << QStringList{"645740"};
    // A word with a letter pair that codes two ways yields both codes, and the list comparison
    // pins their order too.
    QTest::newRow("auerbach, ch two ways") << "Auerbach" << QStringList{"097500", "097400"};
    QTest::newRow("ohrbach") << "Ohrbach" << QStringList{"097500", "097400"};
    QTest::newRow("lipshitz") << "Lipshitz" << QStringList{"874400"};
    QTest::newRow("szlamawicz") << "Szlamawicz" << QStringList{"486740"};
    QTest::newRow("shlamovitz") << "Shlamovitz" << QStringList{"486740"};
    QTest::newRow("accents taken off") << "Müller" << QStringList{"689000"};
    // A word with no Latin letter gives an empty list, not a code of zeros.
    QTest::newRow("no latin letter") << "Наташа" << QStringList{};
}

void TestCastCheck::soundCodes() {
    QFETCH(QString, word);
    QFETCH(QStringList, codes);
    QStringList got;
    for (const std::string& code : pelvan::soundCodes(word.toStdString()))
        got << QString::fromStdString(code);
    // Comparing whole lists checks the number of codes and their order, not just that each
    // expected code appears.
    QCOMPARE(got, codes);
}

void TestCastCheck::findings_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("findings");
    // With no shared name part, initial or sound, the check reports nothing at all.
    QTest::newRow("nothing alike") << QStringList{"Alice Ames", "Bob Carter"} << QStringList{};
    QTest::newRow("same name, case and accents apart")
        << QStringList{"Zoë Ball", "Carl Dunn", "ZOE BALL"}
        << QStringList{"Same name: Zoë Ball = 1 3"};
    QTest::newRow("first name and surname shared")
        << QStringList{"Anna Smith", "Anna Jones", "Carl Smith"}
        << QStringList{"Same first name: Anna = 1 2", "Same surname: Smith = 1 3"};
    QTest::newRow("sound alike") << QStringList{"Catherine Hill", "Kathryn Moss"}
                                 << QStringList{"Sound alike: Catherine, Kathryn = 1 2"};
    // The initial finding covers records 1, 2 and 3, a different set from the one-letter pair, so
    // it is listed as well and comes after it.
    QTest::newRow("one letter apart")
        << QStringList{"Tamsin", "Tom Ek", "Tapsin"}
        << QStringList{"One letter apart: Tamsin, Tapsin = 1 3", "Same initial: T = 1 2 3"};
    // The same characters are named once, under the worst of their clashes.
    QTest::newRow("worst clash only")
        << QStringList{"Mara Lind", "Maria Lind"} << QStringList{"Same surname: Lind = 1 2"};
    // Only records 1 and 3 share an initial; a name alone under its initial makes no finding.
    QTest::newRow("initials") << QStringList{"Alice Ames", "Bob Carter", "Adam Dunn"}
                              << QStringList{"Same initial: A = 1 3"};
    // The accent is taken off before initials are compared, so É and E count as one initial and
    // are shown as E.
    QTest::newRow("accented initial")
        << QStringList{"Élodie Roux", "Emma Stone"} << QStringList{"Same initial: E = 1 2"};
}

void TestCastCheck::findings() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, findings);
    const QStringList got = findingsOf(castOf(names));
    // The findings are compared as an ordered list, so their order is part of what each row
    // expects.
    QCOMPARE(got, findings);
}

void TestCastCheck::clashOfName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("initial") << "Amy Zorn"
                             << "shares the initial A with Alice Ames";
    QTest::newRow("the worst clash named") << "Alice Zorn"
                                           << "shares the first name Alice with Alice Ames";
    QTest::newRow("surname, several") << "Tom Lind"
                                      << "shares the surname Lind with Mara Lind and 1 other";
    QTest::newRow("same name") << "alice ames"
                               << "has the same name as Alice Ames";
    QTest::newRow("sounds like") << "Alyce Zorn"
                                 << "sounds like Alice Ames";
    // Tapsin and Tamsin differ only in their third letter, which is enough for the one-letter
    // line.
    QTest::newRow("one letter") << "Tapsin"
                                << "is one letter from Tamsin";
    // No clash gives an empty string rather than a message.
    QTest::newRow("none") << "Quentin Vale"
                          << "";
    // This is record 2's own name; record 2 is the one left out of the comparison, so it clashes
    // with nothing.
    QTest::newRow("itself left out") << "Bob Carter"
                                     << "";
}

void TestCastCheck::clashOfName() {
    QFETCH(QString, name);
    QFETCH(QString, line);
    const std::vector<CastMember> cast =
        castOf({"Alice Ames", "Bob Carter", "Mara Lind", "Kim Lind", "Mara Lund", "Tamsin"});
    // Record 2 is the one being named: it is not compared with itself.
    QCOMPARE(QString::fromStdString(pelvan::clashOfName(cast, name.toStdString(), 2)), line);
}

void TestCastCheck::readsTheNamesOnce() {
    TempWorkDir dir;
    // The middle record's name is "-", so readCast leaves it out, while the last record keeps its
    // number 3 in the file rather than becoming 2.
    writeTextLines("char.obj", {"#Alice Ames", "-", "-", "-", "-", "-", "-", "-", "Female", "#",
                                "#-",          "-", "-", "-", "-", "-", "-", "-", "Male",   "#",
                                "#Adam Dunn",  "-", "-", "-", "-", "-", "-", "-", "Male",   "##"});
    const std::vector<CastMember> cast = readCast();
    QCOMPARE(cast.size(), std::size_t(2));
    QCOMPARE(cast[0].record, 1);
    QCOMPARE(cast[1].record, 3);
    QCOMPARE(cast[1].name, std::string("Adam Dunn"));
}

// The index works the names out once, but a character saved since (the file
// replaced) or an edit in place must reach the next check.
void TestCastCheck::indexFollowsTheFile() {
    TempWorkDir dir;
    // One character record of ten lines: the name after "#", seven "-" lines, the sex, then the
    // end line, "#" where another record follows and "##" on the last.
    const auto character = [](const char* name, const char* end) {
        return std::vector<std::string>{
            std::string("#") + name, "-", "-", "-", "-", "-", "-", "-", "Female", end};
    };
    writeTextLines("char.obj", character("Alice Ames", "##"));
    CastIndex index;
    // Record 0 belongs to no cast member, so nothing is left out of the comparison here.
    QCOMPARE(index.clashOf("Quentin Vale", 0), std::string());
    QCOMPARE(index.clashOf("Amy Zorn", 0), std::string("shares the initial A with Alice Ames"));

    std::vector<std::string> two = character("Alice Ames", "#");
    for (const std::string& line : character("Nora Vale", "##"))
        two.push_back(line);
    // The file is replaced by a longer one, so the index must read the names again rather than
    // keep the ones it worked out before.
    writeTextLines("char.obj", two);
    QCOMPARE(index.clashOf("Quentin Vale", 0),
             std::string("shares the surname Vale with Nora Vale"));

    // The same size, written into the same file: only the time tells.
    {
        // The file is opened for reading and writing and written back from offset 0, so it is
        // changed in place rather than replaced; the braces close it, flushing the write before
        // the next check.
        QFile file(QStringLiteral("char.obj"));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray text = file.readAll().replace("Nora Vale", "Qora Vane");
        QVERIFY(file.seek(0));
        QCOMPARE(file.write(text), text.size());
    }
    // The index now sees the new name: the Q initial clashes, and the Vale surname no longer does.
    QCOMPARE(index.clashOf("Quentin Vale", 0), std::string("shares the initial Q with Qora Vane"));
}

PELVAN_TEST_MAIN(TestCastCheck)
#include "tst_castcheck.moc"
