#pragma once

namespace pelvan {

// Choosers (combo boxes) as a screen reader should hear them: named by their
// accessible name or label, their current text as their value. Qt's own
// interface on Linux gives a combo box its text as its name, so twelve empty
// word-list choosers were all announced as " ". Installed once per
// application, before the first window is made.
void installAccessibleChoosers();

} // namespace pelvan
