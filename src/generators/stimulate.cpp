#include "generators/stimulate.h"

#include "platform/randomsource.h"

namespace pelvan {

int RandomRecordNumber(int howMany) {
    return randomSource().randomBelow(howMany) + 1;
}

std::vector<std::string> DealCard(DealPage& page, bool titleFirst) {
    const int shown = page.RecordNo();
    const bool nextEnabled = page.NextEnabled();
    page.Save();
    std::vector<std::string> lines;
    try {
        page.ClearMemo();
        page.SetRecordNo(RandomRecordNumber(page.HowMany()));
        page.Show();
        lines = page.MemoLines();
        if (titleFirst)
            lines.insert(lines.begin(), page.Title());
        page.ClearMemo();
    } catch (...) {
        // The page goes back to its own record even when the dealt one
        // cannot be read; the first error is the one reported.
        page.SetRecordNo(shown);
        page.SetNextEnabled(nextEnabled);
        try {
            page.Show();
        } catch (...) {
        }
        throw;
    }
    page.SetRecordNo(shown);
    page.SetNextEnabled(nextEnabled);
    page.Show();
    return lines;
}

void DealStimulate(StimulateDeal& deal) {
    const auto dealInto = [](StimulateSlot& slot, bool titleFirst) {
        if (slot.ticked && slot.page != nullptr && slot.memo != nullptr)
            *slot.memo = DealCard(*slot.page, titleFirst);
    };
    dealInto(deal.character, true);
    dealInto(deal.scene, false);
    dealInto(deal.plot, false);
    dealInto(deal.object, false);
}

void RandomCard(DealPage& page, bool characters) {
    page.Save();
    page.ClearMemo();
    const int count = page.HowMany();
    const int number = RandomRecordNumber(count);
    page.SetRecordNo(number);
    if (characters) {
        page.Show();
        page.SetSpin(number);
    } else {
        page.SetSpin(number);
        page.Show();
    }
    page.SetNextEnabled(number != count);
    page.SetPrevEnabled(number != 1);
}

} // namespace pelvan
