/*
 * Deals random records from the notebook's pages through DealPage. dealCard saves a page, moves it
 * to a random record, takes that record's memo lines and puts the page back as it was, even when
 * the dealt record fails. dealStimulate runs dealCard for each ticked slot in a fixed order, while
 * randomCard moves the page and leaves it on the new record.
 */
#include "generators/stimulate.h"

#include "platform/randomsource.h"

namespace pelvan {

int randomRecordNumber(int howMany) {
    // randomBelow's 0-based draw is shifted up by one to give a 1-based record number.
    return randomSource().randomBelow(howMany) + 1;
}

std::vector<std::string> dealCard(DealPage& page, bool titleFirst) {
    const int shown = page.recordNumber();
    const bool nextEnabled = page.nextEnabled();
    // The save has to come before the record number changes, because save writes the page as the
    // current record.
    page.save();
    std::vector<std::string> lines;
    try {
        page.clearMemo();
        page.setRecordNumber(randomRecordNumber(page.recordCount()));
        page.show();
        lines = page.memoLines();
        if (titleFirst)
            lines.insert(lines.begin(), page.title());
        // The memo is cleared so the dealt record's text is gone before the original record is
        // shown again.
        page.clearMemo();
    } catch (...) {
        // The page goes back to its own record even when the dealt one
        // cannot be read; the first error is the one reported.
        page.setRecordNumber(shown);
        page.setNextEnabled(nextEnabled);
        // A failure of this show is swallowed so that the rethrow reports the error of the deal
        // itself.
        try {
            page.show();
        } catch (...) {
        }
        throw;
    }
    page.setRecordNumber(shown);
    page.setNextEnabled(nextEnabled);
    page.show();
    return lines;
}

void dealStimulate(StimulateDeal& deal) {
    const auto dealInto = [](StimulateSlot& slot, bool titleFirst) {
        if (slot.ticked && slot.page != nullptr && slot.memo != nullptr)
            *slot.memo = dealCard(*slot.page, titleFirst);
    };
    dealInto(deal.character, true);
    dealInto(deal.scene, false);
    dealInto(deal.plot, false);
    dealInto(deal.object, false);
}

void randomCard(DealPage& page, bool characters) {
    page.save();
    page.clearMemo();
    const int count = page.recordCount();
    const int number = randomRecordNumber(count);
    page.setRecordNumber(number);
    if (characters) {
        page.show();
        page.setSpin(number);
    } else {
        page.setSpin(number);
        page.show();
    }
    // With 5 records, a draw of 5 turns Next off and leaves Prev on; a draw of 1 does the reverse.
    page.setNextEnabled(number != count);
    page.setPreviousEnabled(number != 1);
}

} // namespace pelvan
