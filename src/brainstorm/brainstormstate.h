#pragma once

#include "brainstorm/brainstorm.h"

#include <optional>
#include <string>

namespace pelvan {

class ConfigFile;

// What the brainstormer shows, kept between runs in the configuration file's
// [Brainstorm] section: the twelve choosers' texts and the output.
struct BrainstormState {
    ChooserTexts lists;
    // The output's text, lines ended by "\n" between them; nothing when it
    // holds no line (after Clear).
    std::optional<std::string> output;

    bool operator==(const BrainstormState&) const = default;
};

// The state a file keeps; a part the file lacks (a file written before the
// brainstormer kept anything) stays as in `shown`. Values are kept whole,
// blanks at either end and line breaks included, and an output of any length.
BrainstormState readBrainstormState(const ConfigFile& ini, BrainstormState shown);

// Writes the state in one replacement of the file. Throws FileError.
void writeBrainstormState(ConfigFile& ini, const BrainstormState& state);

} // namespace pelvan
