#pragma once

#include <array>
#include <functional>
#include <string>

namespace pelvan {

constexpr int kChooserCount = 12;

// The text of a chooser that names no list.
inline const std::string kNoList = " ";

using ChooserTexts = std::array<std::string, kChooserCount>;
using GaugeStep = std::function<void(int position)>;

// One random entry of each chosen list, in chooser order, each followed by one
// blank. A chooser holding exactly " " is skipped. `gauge` (may be empty) gets
// the progress after each chooser.
std::string GenerateSentence(const ChooserTexts& choosers, const GaugeStep& gauge = {});

// A random list name from "listlist.txt" for each chooser.
ChooserTexts ScrambleChoosers(const GaugeStep& gauge = {});

std::string FemaleName(); // "female.use" first name, a blank, "surname.use" surname
std::string MaleName();   // the same with "male.use"
std::string PlaceName();  // a line of "country.use"

} // namespace pelvan
