#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace pelvan {

// A memo of the notebook: wraps at word boundaries within its width, with no
// horizontal scroll bar. A line of the memo is a line of the record: Enter
// and Shift+Enter both begin a new one, while a line or paragraph separator
// (U+2028, U+2029) that is pasted or typed stays a character of its line.
class RecordMemo final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RecordMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
};

QPlainTextEdit* recordMemo(QWidget* parent, const QString& objectName);

// A memo's lines as stored bytes: its paragraphs; an empty memo has none.
std::vector<std::string> memoLines(const QPlainTextEdit& memo);
// Shows stored lines in a memo, byte for byte as they are.
void setMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
// The first line of a memo as shown.
QString firstMemoLine(const QPlainTextEdit& memo);

} // namespace pelvan
