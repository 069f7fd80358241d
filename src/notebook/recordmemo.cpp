#include "notebook/recordmemo.h"

#include "platform/bytetext.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace pelvan {

QPlainTextEdit* recordMemo(QWidget* parent, const QString& objectName) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setObjectName(objectName);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // At word boundaries only: breaking a word wider than the memo anywhere
    // costs Qt time that grows with the square of the word's length, and a
    // record holding a long run without blanks (pasted data) froze the
    // window for minutes.
    edit->setWordWrapMode(QTextOption::WordWrap);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return edit;
}

std::vector<std::string> memoLines(const QPlainTextEdit& memo) {
    std::vector<std::string> lines;
    const QTextDocument* document = memo.document();
    if (document->isEmpty())
        return lines;
    lines.reserve(std::size_t(document->blockCount()));
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        const QString paragraph = block.text();
        if (!paragraph.contains(QChar::LineSeparator)) {
            lines.push_back(bytesOfText(paragraph));
            continue;
        }
        for (const QString& part : paragraph.split(QChar::LineSeparator))
            lines.push_back(bytesOfText(part));
    }
    return lines;
}

void setMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
    std::string joined;
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 1;
    joined.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            joined += '\n';
        joined += lines[i];
    }
    memo.setPlainText(textOfBytes(joined));
}

QString firstMemoLine(const QPlainTextEdit& memo) {
    return memo.document()->firstBlock().text();
}

} // namespace pelvan
