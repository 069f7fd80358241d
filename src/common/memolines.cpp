#include "common/memolines.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace pelvan {

namespace {

// The block's layout with its lines broken as the memo shows them.
QTextLayout* laidOut(QPlainTextEdit* memo, const QTextBlock& block) {
    // Asking for the bounding rectangle makes the plain-text layout break the
    // block's lines if it has not done so yet.
    memo->document()->documentLayout()->blockBoundingRect(block);
    return block.layout();
}

int linesOf(QPlainTextEdit* memo, const QTextBlock& block) {
    const int lines = laidOut(memo, block)->lineCount();
    return lines > 0 ? lines : 1;
}

} // namespace

int lineOfChar(QPlainTextEdit* memo, int position) {
    int line = 0;
    int start = 0; // position of the block's first character
    QTextBlock block = memo->document()->firstBlock();
    while (block.isValid()) {
        const int length = block.length() - 1; // without the separator
        const QTextBlock next = block.next();
        if (!next.isValid() || position < start + length + 2) {
            QTextLayout* layout = laidOut(memo, block);
            const int offset = std::max(0, std::min(position - start, length));
            int inBlock = 0;
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine textLine = layout->lineAt(i);
                if (offset >= textLine.textStart())
                    inBlock = i;
            }
            return line + inBlock + 1;
        }
        line += linesOf(memo, block);
        start += length + 2;
        block = next;
    }
    return 1;
}

int memoCaretPosition(QPlainTextEdit* memo) {
    const QTextCursor cursor = memo->textCursor();
    return cursor.position() + cursor.blockNumber();
}

QString memoLine(QPlainTextEdit* memo, int line) {
    if (line < 1)
        return {};
    QTextBlock block = memo->document()->firstBlock();
    while (block.isValid()) {
        const int count = linesOf(memo, block);
        if (line <= count) {
            QTextLayout* layout = block.layout();
            if (layout->lineCount() == 0)
                return block.text();
            const QTextLine textLine = layout->lineAt(line - 1);
            return block.text().mid(textLine.textStart(), textLine.textLength());
        }
        line -= count;
        block = block.next();
    }
    return {};
}

} // namespace pelvan
