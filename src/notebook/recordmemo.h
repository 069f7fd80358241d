#pragma once

#include <QString>

#include <string>
#include <vector>

class QPlainTextEdit;
class QWidget;

namespace pelvan {

// A memo of the notebook: wraps at word boundaries within its width, with no
// horizontal scroll bar.
QPlainTextEdit* recordMemo(QWidget* parent, const QString& objectName);

// A memo's lines as stored bytes: its paragraphs, a line break typed within a
// paragraph ending a line too; an empty memo has none.
std::vector<std::string> memoLines(const QPlainTextEdit& memo);
// Shows stored lines in a memo, byte for byte as they are.
void setMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);
// The first line of a memo as shown.
QString firstMemoLine(const QPlainTextEdit& memo);

} // namespace pelvan
