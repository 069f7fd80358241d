#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace pelvan {

// A memo of the notebook: wraps at word boundaries within its width, with no
// horizontal scroll bar. A line of the memo is a line of the record: Enter
// and Shift+Enter both begin a new one, while a line or paragraph separator
// (U+2028, U+2029) that is pasted or typed stays a character of its line.
//
// A line longer than kLongLine characters would cost Qt seconds and hundreds
// of megabytes to lay out as one paragraph; up to it (some 2,500 words in one
// paragraph, more than a writer's note holds) a keystroke lays the paragraph
// out again within a frame. Lines such a memo shows are held
// as they were given: the text is shown in pieces of about kPiece characters,
// read-only, and memoLines() gives back the lines held, until the memo's text
// is replaced.
class RecordMemo final : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qsizetype kLongLine = 16 * 1024;
    static constexpr qsizetype kPiece = 8 * 1024;

    explicit RecordMemo(QWidget* parent = nullptr);

    void showLines(const std::vector<std::string>& lines);
    // The lines held while a long line is shown in pieces.
    const std::optional<std::vector<std::string>>& heldLines() const { return held_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void letGoOfHeldLines();

    std::optional<std::vector<std::string>> held_;
    bool showing_ = false; // showLines() is replacing the text
};

QPlainTextEdit* recordMemo(QWidget* parent, const QString& objectName);

// A memo's lines as stored bytes: its paragraphs; an empty memo has none.
std::vector<std::string> memoLines(const QPlainTextEdit& memo);
// Shows stored lines in a memo, byte for byte as they are.
void setMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
// Adds a line at the end of a memo (one holding a long line keeps it).
void appendMemoLine(QPlainTextEdit& memo, const std::string& line);
// The first line of a memo as shown.
QString firstMemoLine(const QPlainTextEdit& memo);
// True when the memo shows a long line in pieces and takes no typing.
bool holdsLongLine(const QPlainTextEdit& memo);
// True when the memo was made read-only by its page (its record cannot be
// read), not because it holds a long line.
bool isReadOnlyByPage(const QPlainTextEdit& memo);

} // namespace pelvan
