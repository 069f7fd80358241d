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

    virtual int recordNumber() const = 0; // the kind's current record, 1-based
    virtual void setRecordNumber(int number) = 0;
    virtual int recordCount() = 0;                              // records of the kind in its file
    virtual void save() = 0;                                // writes the page as record recordNumber()
    virtual void show() = 0;                                // shows record recordNumber() on the page
    virtual std::vector<std::string> memoLines() const = 0; // the page memo
    virtual void clearMemo() = 0;
    virtual bool nextEnabled() const = 0;
    virtual void setNextEnabled(bool enabled) = 0;
    virtual void setPreviousEnabled(bool enabled) = 0;
    virtual void setSpin(int number) = 0;  // the kind's number box
    virtual std::string title() const = 0; // Characters: the Name box
};

// A record number drawn uniformly from 1..howMany (1 when there are none).
int randomRecordNumber(int howMany);

// The lines one kind contributes to the Stimulate page: a random record's
// memo, below its Title when `titleFirst` (Characters). The page is saved
// first and shows the record, record number and Next state it had before.
std::vector<std::string> dealCard(DealPage& page, bool titleFirst);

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
void dealStimulate(StimulateDeal& deal);

// "Random Card": saves the page, moves it to a random record of its kind and
// sets the number box and the Next and Prev buttons to match. The Characters
// page shows the record before setting its number box, the others after.
void randomCard(DealPage& page, bool characters);

} // namespace pelvan
