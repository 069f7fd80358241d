/*
 * Tests LetterModel and the functions around it. rankOfDraw maps a draw of 1 to 1000 onto 26
 * ranks. randomConsonant and makeSyllable pick letters by rank and vowel slot, probableWord joins
 * syllables and cuts the result to 30 letters, isPronounceable judges consonant runs and doubles,
 * and setLetterOrder validates an order. Statistical cases hold the clock and reseed, then compare
 * letter shares with their weights within six standard deviations. Other cases seed randomSource()
 * identically before two runs, to show that two ways of drawing consume the same numbers.
 */
#include "generators/lettermodel.h"
#include "platform/randomsource.h"
#include "support/testsupport.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

using namespace pelvan;
using namespace pelvan::test;

namespace {

using Order = std::vector<std::string>;

// Turns "abc" into {"a","b","c"}, one single-letter string per character, which is the form
// setLetterOrder takes.
Order orderOf(const char* letters) {
    Order order;
    for (const char* p = letters; *p != 0; ++p)
        order.emplace_back(1, *p);
    return order;
}

bool isVowel(char c) {
    return std::string("aeiou").find(c) != std::string::npos;
}

// Six standard deviations of a share drawn `n` times: a correct model stays
// inside with overwhelming probability.
double bound(double p, int n) {
    // For p = 90/632 ≈ 0.142 and n = 60000 this gives 6*sqrt(0.142*0.858/60000) ≈ 0.0086.
    return 6.0 * std::sqrt(p * (1.0 - p) / n);
}

// A fixed clock: every reseed after the first keeps the generator running, so
// the draws are one long reproducible sequence.
void fixTheClock(std::uint32_t ms) {
    fixClock(ms);
    randomSource().reseedFromClock();
}

// Counts only the vowels of each syllable. Each syllable holds exactly one vowel, so the counts
// sum to syllables and count/syllables is a vowel's share.
std::map<char, int> vowelCounts(LetterModel& language, int syllables) {
    std::map<char, int> counts;
    for (int i = 0; i < syllables; ++i) {
        for (char c : language.makeSyllable()) {
            if (isVowel(c))
                ++counts[c];
        }
    }
    return counts;
}

} // namespace

class TestLetterModel final : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { restoreClock(); }

    void bandsHoldTheirPoints();
    void drawsOutsideTheBandsClamp();
    void consonantSharesFollowTheRankWeights();
    void randomConsonantNeverGivesAVowel_data();
    void randomConsonantNeverGivesAVowel();
    void vowelSharesFollowTheVowelSlots_data();
    void vowelSharesFollowTheVowelSlots();
    void yAtRankOneIsTheLeadingConsonant();
    void syllablesHoldOneVowelAndTwoToFourLetters();
    void wordsAreSyllablesCutToThirty();
    void wordLengths();
    void pronounceable_data();
    void pronounceable();
    void pronounceableWordsHoldNoStumble();
    void pronounceableOffDrawsAsAlways();
    void setLetterOrderRefusesABadOrder_data();
    void setLetterOrderRefusesABadOrder();
    void setLetterOrderTakesAValidOrder();
    void unreachableConsonantsAreRefusedNotLoopedOn();
};

// Every draw from 1 to 1000 gets a rank, and ranks rise by at most one step, so each rank owns one
// contiguous band. points lists the band widths, which sum to 1000: rank 1 covers 1..110 and rank
// 2 covers 111..200.
void TestLetterModel::bandsHoldTheirPoints() {
    const std::array<int, 26> points = {110, 90, 90, 80, 70, 60, 68, 52, 44, 36, 36, 31, 28,
                                        28,  44, 21, 17, 15, 15, 11, 11, 11, 11, 8,  8,  5};
    std::array<int, 27> counted{};
    int previous = 1;
    for (int v = 1; v <= 1000; ++v) {
        const int rank = rankOfDraw(v);
        QVERIFY2(rank == previous || rank == previous + 1, qPrintable(QString::number(v)));
        previous = rank;
        ++counted[std::size_t(rank)];
    }
    for (int rank = 1; rank <= 26; ++rank)
        QCOMPARE(counted[std::size_t(rank)], points[std::size_t(rank - 1)]);
}

// Out-of-range draws are clamped rather than rejected: 0 and below give rank 1, and anything above
// 1000 gives rank 26.
void TestLetterModel::drawsOutsideTheBandsClamp() {
    QCOMPARE(rankOfDraw(0), 1);
    QCOMPARE(rankOfDraw(-500), 1);
    QCOMPARE(rankOfDraw(1001), 26);
    QCOMPARE(rankOfDraw(5000), 26);
}

void TestLetterModel::consonantSharesFollowTheRankWeights() {
    fixTheClock(37'000'123);
    LetterModel language;
    language.setLetterOrder(initialLetterOrder());
    const int n = 60000;
    std::map<char, int> counts;
    for (int i = 0; i < n; ++i)
        ++counts[language.randomConsonant()[0]];
    // With the starting order the vowels hold 368 points, the consonants 632.
    const std::map<char, int> points = {
        {'t', 90}, {'n', 70}, {'r', 68}, {'s', 52}, {'l', 44}, {'h', 36}, {'d', 36},
        {'c', 31}, {'m', 28}, {'f', 44}, {'p', 21}, {'g', 17}, {'b', 15}, {'y', 15},
        {'w', 11}, {'v', 11}, {'k', 11}, {'x', 11}, {'j', 8},  {'z', 8},  {'q', 5}};
    // A consonant's share is its rank's points over 632. For example, t holds rank 3 with 90
    // points, so its expected share is 90/632 ≈ 0.142.
    for (const auto& [letter, weight] : points) {
        const double expected = weight / 632.0;
        const double share = counts[letter] / double(n);
        QVERIFY2(
            std::abs(share - expected) <= bound(expected, n),
            qPrintable(QStringLiteral("%1: %2 against %3").arg(letter).arg(share).arg(expected)));
    }
    // Exactly 21 distinct letters: no vowel ever came out, and every consonant did.
    QCOMPARE(int(counts.size()), 21);
}

void TestLetterModel::randomConsonantNeverGivesAVowel_data() {
    QTest::addColumn<QString>("order");
    QTest::newRow("starting order") << "eatinorslhdcmufpgbywvkxjzq";
    QTest::newRow("vowels first") << "aeioubcdfghjklmnpqrstvwxyz";
    QTest::newRow("vowels last") << "bcdfghjklmnpqrstvwxyzaeiou";
    QTest::newRow("y first") << "yeatinorslhdcmufpgbwvkxjzq";
}

// For any order, each result is one lowercase letter other than a, e, i, o or u; y counts as a
// consonant.
void TestLetterModel::randomConsonantNeverGivesAVowel() {
    QFETCH(QString, order);
    fixTheClock(12'345'678);
    LetterModel language;
    language.setLetterOrder(orderOf(order.toLatin1().constData()));
    for (int i = 0; i < 5000; ++i) {
        const std::string c = language.randomConsonant();
        QCOMPARE(c.size(), std::size_t(1));
        QVERIFY2(c[0] >= 'a' && c[0] <= 'z' && !isVowel(c[0]), c.c_str());
    }
}

// bySlot lists the vowels in the order they appear in the letter order. The slot chances 0.30,
// 0.25, 0.20, 0.15 and 0.10 follow that order, not the ranks the vowels hold.
void TestLetterModel::vowelSharesFollowTheVowelSlots_data() {
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("bySlot"); // the vowels from slot 1 to slot 5
    QTest::newRow("starting order") << "eatinorslhdcmufpgbywvkxjzq"
                                    << "eaiou";
    QTest::newRow("vowels reversed, spread out") << "utoirsnlheadcmfpgbywvkxjzq"
                                                 << "uoiea";
    QTest::newRow("vowels at the bottom") << "tnrslhdcmfpgbywvkxjzqiaoeu"
                                          << "iaoeu";
}

void TestLetterModel::vowelSharesFollowTheVowelSlots() {
    QFETCH(QString, order);
    QFETCH(QString, bySlot);
    fixTheClock(50'000'001);
    LetterModel language;
    language.setLetterOrder(orderOf(order.toLatin1().constData()));
    const int n = 20000;
    std::map<char, int> counts = vowelCounts(language, n);
    const std::array<double, 5> chances = {0.30, 0.25, 0.20, 0.15, 0.10};
    for (int slot = 0; slot < 5; ++slot) {
        const char vowel = bySlot.at(slot).toLatin1();
        const double share = counts[vowel] / double(n);
        QVERIFY2(std::abs(share - chances[std::size_t(slot)]) <=
                     bound(chances[std::size_t(slot)], n),
                 qPrintable(QStringLiteral("%1: %2").arg(vowel).arg(share)));
    }
}

void TestLetterModel::yAtRankOneIsTheLeadingConsonant() {
    fixTheClock(1'000);
    LetterModel language;
    // y moved up to the top, the rest one rank down: the vowels now hold
    // 90 + 90 + 70 + 68 + 44 = 362 points and y 110 of the other 638.
    language.setLetterOrder(orderOf("yeatinorslhdcmufpgbwvkxjzq"));
    const int n = 60000;
    std::map<char, int> counts;
    for (int i = 0; i < n; ++i)
        ++counts[language.randomConsonant()[0]];
    // 110/638 ≈ 0.172, well above the 80/638 that t now gets at rank 4, so y must also be the most
    // drawn letter.
    const double expected = 110.0 / 638.0;
    QVERIFY(std::abs(counts['y'] / double(n) - expected) <= bound(expected, n));
    for (const auto& [letter, count] : counts) {
        if (letter != 'y')
            QVERIFY2(count < counts['y'], std::string(1, letter).c_str());
    }
}

// Syllables are 2 to 4 lowercase letters with exactly one vowel. The three lengths are equally
// likely, and in three-letter syllables the vowel is equally likely in each place.
void TestLetterModel::syllablesHoldOneVowelAndTwoToFourLetters() {
    fixTheClock(80'000'000);
    LetterModel language;
    language.setLetterOrder(initialLetterOrder());
    const int n = 15000;
    // Indexed directly by syllable length, so slots 0 and 1 stay unused.
    std::array<int, 5> byLength{};
    std::array<int, 3> vowelPlaceInThree{};
    for (int i = 0; i < n; ++i) {
        const std::string s = language.makeSyllable();
        QVERIFY2(s.size() >= 2 && s.size() <= 4, s.c_str());
        int vowels = 0;
        for (std::size_t k = 0; k < s.size(); ++k) {
            QVERIFY2(s[k] >= 'a' && s[k] <= 'z', s.c_str());
            if (isVowel(s[k])) {
                ++vowels;
                if (s.size() == 3)
                    ++vowelPlaceInThree[k];
            }
        }
        QVERIFY2(vowels == 1, s.c_str());
        ++byLength[s.size()];
    }
    for (std::size_t length = 2; length <= 4; ++length)
        QVERIFY(std::abs(byLength[length] / double(n) - 1.0 / 3) <= bound(1.0 / 3, n));
    const int threes = byLength[3];
    for (int place : vowelPlaceInThree)
        QVERIFY(std::abs(place / double(threes) - 1.0 / 3) <= bound(1.0 / 3, threes));
}

// The same seed before both runs shows that probableWord(10) draws ten syllables in order and
// keeps the first 30 letters. sawCut requires at least one seed to exceed 30 letters, so the cut
// is actually exercised.
void TestLetterModel::wordsAreSyllablesCutToThirty() {
    fixTheClock(3'600'000);
    LetterModel language;
    language.setLetterOrder(initialLetterOrder());
    bool sawCut = false;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        randomSource().setSeed(seed * 7919u);
        std::string whole;
        for (int i = 0; i < 10; ++i)
            whole += language.makeSyllable();
        randomSource().setSeed(seed * 7919u);
        const std::string word = language.probableWord(10);
        QCOMPARE(word, whole.substr(0, 30));
        sawCut = sawCut || whole.size() > 30;
    }
    QVERIFY(sawCut);
}

void TestLetterModel::wordLengths() {
    LetterModel language; // the real clock: the program's own conditions
    language.setLetterOrder(initialLetterOrder());
    // Zero syllables give an empty word.
    QCOMPARE(language.probableWord(0), std::string());
    for (int i = 0; i < 50; ++i) {
        const std::string one = language.probableWord(1);
        QVERIFY2(one.size() >= 2 && one.size() <= 4, one.c_str());
        const std::string ten = language.probableWord(10);
        // Ten syllables of at least two letters make at least 20 letters, and the cut caps the
        // word at 30.
        QVERIFY2(ten.size() >= 20 && ten.size() <= 30, ten.c_str());
        for (char c : ten)
            QVERIFY2(c >= 'a' && c <= 'z', ten.c_str());
    }
    // A word leaves the draw offset at 0.
    QCOMPARE(language.drawOffset(), 0);
}

// whole says whether the text is a full word or only part of one. A doubled final consonant fails
// only a whole word ("karass"), while a doubled vowel at the end and a double inside pass. Three
// consonants in a row fail, y included ("astyra").
void TestLetterModel::pronounceable_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("pronounceable");
    QTest::newRow("runs of four and three") << "nenbtcdagcaq" << true << false;
    QTest::newRow("three of a kind") << "xukkkacz" << true << false;
    QTest::newRow("y is a consonant in a run") << "astyra" << true << false;
    QTest::newRow("two consonants at most") << "antelrase" << true << true;
    QTest::newRow("doubled inside") << "tanna" << true << true;
    QTest::newRow("doubled at the start") << "ttana" << true << false;
    QTest::newRow("doubled at the end") << "karass" << true << false;
    QTest::newRow("doubled at the end of a part") << "karass" << false << true;
    QTest::newRow("doubled vowel at the end") << "karee" << true << true;
    QTest::newRow("one letter") << "t" << true << true;
    QTest::newRow("empty") << "" << true << true;
}

void TestLetterModel::pronounceable() {
    QFETCH(QString, word);
    QFETCH(bool, whole);
    QFETCH(bool, pronounceable);
    QCOMPARE(isPronounceable(word.toStdString(), whole), pronounceable);
}

// The same draws that give stumbling words with the box off give none with it
// on; each word is still syllables of one vowel each, cut to thirty letters.
void TestLetterModel::pronounceableWordsHoldNoStumble() {
    fixTheClock(7'200'000);
    LetterModel language;
    int stumbles = 0;
    // With the option off, at least one of 60 seeds must give a failing word, so the second pass
    // is known to meet stumbling draws.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        randomSource().setSeed(seed * 104729u);
        stumbles += isPronounceable(language.probableWord(3)) ? 0 : 1;
    }
    QVERIFY(stumbles > 0);
    language.setPronounceable(true);
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        for (std::uint8_t count : {1, 2, 3, 10}) {
            randomSource().setSeed(seed * 104729u);
            const std::string word = language.probableWord(count);
            QVERIFY2(isPronounceable(word), word.c_str());
            // Each syllable adds at least two letters up to the cap: 3 syllables give 6 to 30
            // letters, and 10 give 20 to 30.
            QVERIFY2(word.size() >= std::size_t(std::min(2 * count, 30)) && word.size() <= 30,
                     word.c_str());
            QVERIFY2(
                std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }),
                word.c_str());
        }
    }
    QCOMPARE(language.probableWord(0), std::string());
}

// Switching the option on and back off must leave probableWord identical to plain makeSyllable
// draws, so the off state consumes random numbers as before.
void TestLetterModel::pronounceableOffDrawsAsAlways() {
    fixTheClock(3'600'000);
    LetterModel language;
    language.setPronounceable(true);
    language.setPronounceable(false);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        randomSource().setSeed(seed * 7919u);
        std::string whole;
        for (int i = 0; i < 4; ++i)
            whole += language.makeSyllable();
        randomSource().setSeed(seed * 7919u);
        QCOMPARE(language.probableWord(4), whole);
    }
}

void TestLetterModel::setLetterOrderRefusesABadOrder_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("complaint");
    const QStringList good = {"e", "a", "t", "i", "n", "o", "r", "s", "l", "h", "d", "c", "m",
                              "u", "f", "p", "g", "b", "y", "w", "v", "k", "x", "j", "z", "q"};
    QTest::newRow("empty") << QStringList{} << "this one has 0";
    QTest::newRow("25 letters") << good.mid(0, 25) << "this one has 25";
    QStringList more = good;
    more << "";
    QTest::newRow("27 lines") << more << "this one has 27";
    QStringList two = good;
    two[3] = "ab";
    QTest::newRow("two letters on a line") << two << "Line 4 holds \"ab\"";
    QStringList capital = good;
    capital[0] = "E";
    QTest::newRow("capital") << capital << "Line 1 holds \"E\"";
    QStringList blank = good;
    blank[25] = "";
    QTest::newRow("empty line") << blank << "Line 26 holds \"\"";
    QStringList twice = good;
    twice[7] = "e";
    QTest::newRow("letter twice") << twice << "Line 8 repeats the letter \"e\" of line 1";
}

void TestLetterModel::setLetterOrderRefusesABadOrder() {
    QFETCH(QStringList, items);
    QFETCH(QString, complaint);
    Order order;
    for (const QString& item : items)
        order.push_back(item.toStdString());
    LetterModel language;
    // A known non-default order is set first, so a refused order can be seen to leave the previous
    // letters untouched rather than reset.
    language.setLetterOrder(orderOf("zyxwvutsrqponmlkjihgfedcba"));
    const std::string before = language.letters();
    try {
        language.setLetterOrder(order);
        QFAIL("a bad order was taken");
    } catch (const LetterOrderError& error) {
        QVERIFY2(QString::fromStdString(error.what()).contains(complaint), error.what());
    }
    QCOMPARE(language.letters(), before);
}

// A new model starts in the starting order, and letters() returns the order as one string.
void TestLetterModel::setLetterOrderTakesAValidOrder() {
    LetterModel language;
    QCOMPARE(language.letters(), std::string("eatinorslhdcmufpgbywvkxjzq"));
    language.setLetterOrder(orderOf("qzjxkvwybgpfumcdhlsronitae"));
    QCOMPARE(language.letters(), std::string("qzjxkvwybgpfumcdhlsronitae"));
}

void TestLetterModel::unreachableConsonantsAreRefusedNotLoopedOn() {
    // Rank 26 holds a vowel; an offset that confines every draw to it must not
    // loop for ever.
    LetterModel language;
    language.setLetterOrder(orderOf("bcdfghjklmnpqrstvwxyzaeiou"));
    // 5000 lies far beyond the 1000-point range, and rankOfDraw clamps such values to rank 26,
    // which holds u in this order.
    language.setDrawOffset(5000);
    QVERIFY_THROWS_EXCEPTION(LetterOrderError, language.randomConsonant());
    QVERIFY_THROWS_EXCEPTION(LetterOrderError, language.makeSyllable());
    // A word starts over from no offset.
    QCOMPARE(language.probableWord(1).size() >= 2, true);
    QCOMPARE(language.drawOffset(), 0);
}

QTEST_MAIN(TestLetterModel)
#include "tst_lettermodel.moc"
