#pragma once

#include <string>
#include <vector>

namespace pelvan {

// One record page of the notebook (Characters, Objects, Plots, Scenes or
// Lessons) as the dealing commands see it. The notebook implements it over its
// own record operations and controls.
class DealPage {
public:
    virtual ~DealPage() = default;

    virtual int RecordNo() const = 0; // the kind's current record, 1-based
    virtual void SetRecordNo(int number) = 0;
    virtual int HowMany() = 0;                              // records of the kind in its file
    virtual void Save() = 0;                                // writes the page as record RecordNo
    virtual void Show() = 0;                                // shows record RecordNo on the page
    virtual std::vector<std::string> MemoLines() const = 0; // the page memo
    virtual void ClearMemo() = 0;
    virtual bool NextEnabled() const = 0;
    virtual void SetNextEnabled(bool enabled) = 0;
    virtual void SetPrevEnabled(bool enabled) = 0;
    virtual void SetSpin(int number) = 0;  // the kind's number box
    virtual std::string Title() const = 0; // Characters: the Name box
};

// A record number drawn uniformly from 1..howMany (1 when there are none).
int RandomRecordNumber(int howMany);

// The lines one kind contributes to the Stimulate page: a random record's
// memo, below its Title when `titleFirst` (Characters). The page is saved
// first and shows the record, record number and Next state it had before.
std::vector<std::string> DealCard(DealPage& page, bool titleFirst);

// The Stimulate page's four kinds in dealing order; a null page or an unticked
// box leaves its memo alone.
struct StimulateSlot {
    DealPage* page = nullptr;
    bool ticked = false;
    std::vector<std::string>* memo = nullptr; // the Stimulate memo's lines
};
struct StimulateDeal {
    StimulateSlot character; // cCharacter, c
    StimulateSlot scene;     // cScene, s
    StimulateSlot plot;      // cPlots, p
    StimulateSlot object;    // cObject, ObjM
};

// Deals Characters, Scenes, Plots, Objects in this order into their memos.
void DealStimulate(StimulateDeal& deal);

// "Random Card": saves the page, moves it to a random record of its kind and
// sets the number box and the Next and Prev buttons to match. The Characters
// page shows the record before setting its number box, the others after.
void RandomCard(DealPage& page, bool characters);

} // namespace pelvan
