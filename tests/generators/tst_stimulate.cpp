/*
 * Tests dealStimulate, dealCard and randomCard against FakePage, a DealPage that keeps its records
 * in memory and logs save, show and spin calls. Notebook holds four such pages, for characters,
 * scenes, plots and objects, each with an output memo that starts as one space, and builds the
 * StimulateDeal saying which pages are ticked. The checks are that only ticked pages fill their
 * memo with a random record's lines, that every page ends on the record, memo and Next state it
 * showed before, that a failed read still restores the page, and the order of save, show and spin
 * in randomCard.
 */
#include "generators/stimulate.h"
#include "platform/randomsource.h"
#include "support/testsupport.h"

#include <QtTest>

#include <set>

using namespace pelvan;
using namespace pelvan::test;

namespace {

using Lines = std::vector<std::string>;

struct Record {
    std::string title;
    Lines notes;
};

// A record page over records held in memory, behaving as the notebook's page
// does: show() loads the record numbered recordNumber() (and disables Next on the last), save()
// writes the page back as record recordNumber(). Calls are logged.
class FakePage final : public DealPage {
public:
    // show() here puts record 1 on display, so every page's log starts with "show 1".
    explicit FakePage(std::vector<Record> records) : records(std::move(records)) { show(); }

    int recordNumber() const override { return recordNo; }
    void setRecordNumber(int number) override { recordNo = number; }
    int recordCount() override { return int(records.size()); }
    // Writes the shown title and memo back into the current record; a number outside 1 to
    // recordCount(), as on an empty page, writes nothing.
    void save() override {
        log.push_back("save");
        if (recordNo >= 1 && recordNo <= recordCount())
            records[std::size_t(recordNo - 1)] = Record{shownTitle, memo};
    }
    void show() override {
        log.push_back("show " + std::to_string(recordNo));
        // An out-of-range number keeps the previous title and memo on display.
        if (recordNo >= 1 && recordNo <= recordCount()) {
            shownTitle = records[std::size_t(recordNo - 1)].title;
            memo = records[std::size_t(recordNo - 1)].notes;
        }
        // Next is only ever switched off here, never on: showing record 3 of 3, or any record of
        // an empty page, disables it.
        if (recordNo >= recordCount())
            next = false;
    }
    Lines memoLines() const override { return memo; }
    void clearMemo() override { memo.clear(); }
    bool nextEnabled() const override { return next; }
    void setNextEnabled(bool enabled) override { next = enabled; }
    void setPreviousEnabled(bool enabled) override { prev = enabled; }
    void setSpin(int number) override {
        log.push_back("spin " + std::to_string(number));
        spin = number;
    }
    std::string title() const override { return shownTitle; }

    // Public so tests can set the shown record and inspect state and log directly.
    std::vector<Record> records;
    int recordNo = 1;
    std::string shownTitle;
    Lines memo;
    bool next = true;
    bool prev = false;
    int spin = 1;
    std::vector<std::string> log;
};

// numbered("plot", 2) gives "plot 1" with notes {"plot 1 notes", "second line"}, then "plot 2"
// likewise.
std::vector<Record> numbered(const std::string& kind, int count) {
    std::vector<Record> records;
    for (int i = 1; i <= count; ++i)
        records.push_back(Record{kind + " " + std::to_string(i),
                                 {kind + " " + std::to_string(i) + " notes", "second line"}});
    return records;
}

struct Notebook {
    FakePage characters{numbered("character", 4)};
    FakePage scenes{numbered("scene", 3)};
    FakePage plots{numbered("plot", 5)};
    FakePage objects{numbered("object", 2)};
    // A single space marks a memo no deal has written.
    Lines c{" "}, s{" "}, p{" "}, objM{" "};

    // Each triple is a page, whether its box is ticked and the memo the dealt lines go to, in the
    // order characters, scenes, plots, objects.
    StimulateDeal deal(bool character, bool scene, bool plot, bool object) {
        return StimulateDeal{{&characters, character, &c},
                             {&scenes, scene, &s},
                             {&plots, plot, &p},
                             {&objects, object, &objM}};
    }
};

} // namespace

class TestStimulate final : public QObject {
    Q_OBJECT
private slots:
    void init() { fixClock(9'000'000); }
    void cleanup() { restoreClock(); }

    void noBoxTickedChangesNothing();
    void onlyScenesAreDealt();
    void dealLeavesEveryPageAsItWas();
    void characterNameComesFirst();
    void characterWithoutNotesGivesItsName();
    void unreadableDealGoesBackToTheShownRecord();
    void everyRecordCanBeDealt();
    void randomCardOnCharacters();
    void randomCardOnOtherPagesSetsTheNumberFirst();
    void emptyKindGivesRecordOne();
};

void TestStimulate::noBoxTickedChangesNothing() {
    Notebook book;
    StimulateDeal deal = book.deal(false, false, false, false);
    dealStimulate(deal);
    for (const Lines* memo : {&book.c, &book.s, &book.p, &book.objM})
        QCOMPARE(*memo, Lines{" "});
    for (FakePage* page : {&book.characters, &book.scenes, &book.plots, &book.objects})
        QCOMPARE(page->log, std::vector<std::string>{"show 1"});
}

void TestStimulate::onlyScenesAreDealt() {
    Notebook book;
    book.scenes.recordNo = 2;
    book.scenes.show();
    book.scenes.next = true;
    StimulateDeal deal = book.deal(false, true, false, false);
    dealStimulate(deal);
    // A scene deal gives the record's two note lines and no title.
    QCOMPARE(book.s.size(), std::size_t(2));
    QVERIFY(book.s[0].rfind("scene ", 0) == 0);
    QCOMPARE(book.c, Lines{" "});
    QCOMPARE(book.p, Lines{" "});
    QCOMPARE(book.objM, Lines{" "});
    // The scene page is back on record 2 with its title, notes and Next as before the deal.
    QCOMPARE(book.scenes.recordNo, 2);
    QCOMPARE(book.scenes.shownTitle, std::string("scene 2"));
    QCOMPARE(book.scenes.memo, (Lines{"scene 2 notes", "second line"}));
    QVERIFY(book.scenes.next);
}

void TestStimulate::dealLeavesEveryPageAsItWas() {
    Notebook book;
    book.plots.recordNo = 5; // the last plot: Next is off
    book.plots.show();
    // An unsaved edit on the characters page must still be on display after each deal.
    book.characters.memo = {"edited, not saved yet"};
    for (int round = 0; round < 30; ++round) {
        StimulateDeal deal = book.deal(true, true, true, true);
        dealStimulate(deal);
        // After every round each page shows the record it showed before, and Next keeps its state:
        // on for characters, off for the last plot.
        QCOMPARE(book.characters.recordNo, 1);
        QCOMPARE(book.characters.memo, Lines{"edited, not saved yet"});
        QVERIFY(book.characters.next);
        QCOMPARE(book.plots.recordNo, 5);
        QCOMPARE(book.plots.shownTitle, std::string("plot 5"));
        QVERIFY(!book.plots.next);
        QCOMPARE(book.objects.recordNo, 1);
        QCOMPARE(book.objects.shownTitle, std::string("object 1"));
    }
    // The edit on display was saved before dealing, as the notebook's save does.
    QCOMPARE(book.characters.records[0].notes, Lines{"edited, not saved yet"});
}

void TestStimulate::characterNameComesFirst() {
    Notebook book;
    StimulateDeal deal = book.deal(true, false, false, false);
    dealStimulate(deal);
    // A character deal puts the record's title first, then its two note lines; the next check ties
    // the title to the notes of the same record.
    QCOMPARE(book.c.size(), std::size_t(3));
    const std::string name = book.c[0];
    QCOMPARE(book.c[1], name + " notes");
    QCOMPARE(book.c[2], std::string("second line"));
}

void TestStimulate::characterWithoutNotesGivesItsName() {
    FakePage characters({Record{"Mara Quill", {}}});
    Lines c{" "};
    // The other three triples are left value-initialized.
    StimulateDeal deal{{&characters, true, &c}, {}, {}, {}};
    dealStimulate(deal);
    // With no notes, the title alone is dealt.
    QCOMPARE(c, Lines{"Mara Quill"});
}

void TestStimulate::unreadableDealGoesBackToTheShownRecord() {
    // Every record but the one on display fails to read.
    class DamagedPage final : public DealPage {
    public:
        // Forwards every call to the FakePage except show, which throws unless record 2 is
        // current.
        explicit DamagedPage(FakePage& inner) : page(inner) {}
        int recordNumber() const override { return page.recordNumber(); }
        void setRecordNumber(int number) override { page.setRecordNumber(number); }
        int recordCount() override { return page.recordCount(); }
        void save() override { page.save(); }
        void show() override {
            if (page.recordNo != 2)
                throw std::runtime_error("damaged");
            page.show();
        }
        Lines memoLines() const override { return page.memoLines(); }
        void clearMemo() override { page.clearMemo(); }
        bool nextEnabled() const override { return page.nextEnabled(); }
        void setNextEnabled(bool enabled) override { page.setNextEnabled(enabled); }
        void setPreviousEnabled(bool enabled) override { page.setPreviousEnabled(enabled); }
        void setSpin(int number) override { page.setSpin(number); }
        std::string title() const override { return page.title(); }
        FakePage& page;
    };
    FakePage inner(numbered("scene", 3));
    inner.recordNo = 2;
    inner.show();
    DamagedPage page(inner);
    int failures = 0;
    for (int round = 0; round < 40; ++round) {
        try {
            // A deal that moves to another record throws from show; one that lands on record 2
            // succeeds.
            dealCard(page, false);
        } catch (const std::runtime_error&) {
            ++failures;
        }
        // Whether or not the deal threw, the page is back on record 2 with its memo and Next.
        QCOMPARE(inner.recordNo, 2);
        QCOMPARE(inner.memo, (Lines{"scene 2 notes", "second line"}));
        QVERIFY(inner.next);
    }
    // At least one of the 40 rounds must have failed, so the restore after a failed read was
    // exercised.
    QVERIFY(failures > 0);
}

void TestStimulate::everyRecordCanBeDealt() {
    Notebook book;
    std::set<std::string> dealt;
    for (int round = 0; round < 100; ++round)
        dealt.insert(dealCard(book.plots, false).front());
    QCOMPARE(dealt, (std::set<std::string>{"plot 1 notes", "plot 2 notes", "plot 3 notes",
                                           "plot 4 notes", "plot 5 notes"}));
}

void TestStimulate::randomCardOnCharacters() {
    FakePage page(numbered("character", 3));
    std::set<int> reached;
    for (int round = 0; round < 60; ++round) {
        // Clearing the log drops the constructor's "show 1", so only this round's calls are
        // compared.
        page.log.clear();
        randomCard(page, true);
        const int n = page.recordNo;
        reached.insert(n);
        QCOMPARE(page.spin, n);
        QCOMPARE(page.shownTitle, "character " + std::to_string(n));
        QCOMPARE(page.prev, n != 1);
        // Previous is on except on the first record, Next on except on the last.
        QCOMPARE(page.next, n != 3);
        // On the characters page randomCard saves, shows the new record, then sets the spin to it.
        QCOMPARE(page.log, (std::vector<std::string>{"save", "show " + std::to_string(n),
                                                     "spin " + std::to_string(n)}));
    }
    QCOMPARE(reached, (std::set<int>{1, 2, 3}));
}

void TestStimulate::randomCardOnOtherPagesSetsTheNumberFirst() {
    FakePage page(numbered("lesson", 2));
    randomCard(page, false);
    const std::string n = std::to_string(page.recordNo);
    // On other pages the spin is set before the record is shown; the leading "show 1" is the
    // constructor's.
    QCOMPARE(page.log, (std::vector<std::string>{"show 1", "save", "spin " + n, "show " + n}));
}

void TestStimulate::emptyKindGivesRecordOne() {
    FakePage page({});
    randomCard(page, false);
    // An empty page still ends on record 1 with the spin at 1 and Previous off.
    QCOMPARE(page.recordNo, 1);
    QCOMPARE(page.spin, 1);
    QVERIFY(!page.prev);
}

QTEST_MAIN(TestStimulate)
#include "tst_stimulate.moc"
