#pragma once

#include <QString>

class QPlainTextEdit;

namespace pelvan {

// The 1-based number of the line of the memo that holds the character at
// `position`, lines numbered as the memo breaks them (a wrapped line counts as
// several). Positions count characters from the start, each line end as two
// (CR LF). A position past the end gives the last line.
int lineOfChar(QPlainTextEdit* memo, int position);

// The caret's position in the same counting.
int memoCaretPosition(QPlainTextEdit* memo);

// The text of line `line` (1-based, as lineOfChar numbers them); empty when
// there is no such line.
QString memoLine(QPlainTextEdit* memo, int line);

} // namespace pelvan
