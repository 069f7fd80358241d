#pragma once

#include "notebook/recordfile.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pelvan {

constexpr int kChooserCount = 12;

// The text of a chooser that names no list.
inline const std::string kNoList = " ";

using ChooserTexts = std::array<std::string, kChooserCount>;
using GaugeStep = std::function<void(int position)>;

// One random entry of each chosen list, in chooser order, each followed by one
// blank. A chooser holding exactly " " is skipped. `gauge` (may be empty) gets
// the progress after each chooser.
std::string drawSentence(const ChooserTexts& choosers, const GaugeStep& gauge = {});

// A random list name from "listlist.txt" for each chooser.
ChooserTexts drawListNames(const GaugeStep& gauge = {});

// Names and places of `origin` (generators/origins.h); "Any" draws a
// "female.use" first name, a blank and a "surname.use" surname, the same with
// "male.use", and a line of "country.use".
std::string femaleName(const std::string& origin);
std::string maleName(const std::string& origin);
std::string placeName(const std::string& origin);

// Adds `lines` as a new record of `kind` after the records of its file (the
// record files are made first when there are none yet) and returns its
// number. Throws FileError; the file is then as it was.
int addNotebookRecord(RecordKind kind, const std::vector<std::string>& lines);

} // namespace pelvan
