#pragma once

namespace pelvan {

// The windows as a screen reader should hear them, installed once per
// application before the first window is made:
// - choosers (combo boxes) named by their accessible name or label, their
//   current text as their value: Qt's own interface on Linux gives a combo
//   box its text as its name, so twelve empty word-list choosers were all
//   announced as " ";
// - a window of plain widgets (the help viewer) is a window, not a filler;
// - a minimised window keeps its caption as its name (Qt names it by its
//   icon text then, which nothing sets), so the brainstormer behind the
//   notebook is still "Pelvan - Brainstormer".
void installAccessibility();

} // namespace pelvan
