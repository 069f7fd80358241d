#include "notebook/recordmemo.h"

#include "platform/bytetext.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>

namespace pelvan {

namespace {

// A memo's document cannot hold a paragraph separator inside a paragraph: it
// would begin a new one, and so a new line of the record. The memo holds the
// stand-ins of its bytes instead, which turn back into the character when the
// line is stored.
QString heldInLine(QString text) {
    if (text.contains(QChar::ParagraphSeparator))
        text.replace(QChar::ParagraphSeparator, standInsOf("\xE2\x80\xA9"));
    return text;
}

// Where a piece of a long line ends: after a blank near kPiece characters
// when there is one, and never inside a surrogate pair.
qsizetype pieceEnd(const QString& line, qsizetype start) {
    qsizetype end = start + RecordMemo::kPiece;
    if (end >= line.size())
        return line.size();
    for (qsizetype i = end; i > end - RecordMemo::kPiece / 16; --i) {
        if (line[i - 1] == QLatin1Char(' '))
            return i;
    }
    if (line[end - 1].isHighSurrogate())
        --end;
    return end;
}

bool isReturn(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

RecordMemo::RecordMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // At word boundaries only: breaking a word wider than the memo anywhere
    // costs Qt time that grows with the square of the word's length, and a
    // record holding a long run without blanks (pasted data) froze the
    // window for minutes.
    setWordWrapMode(QTextOption::WordWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(document(), &QTextDocument::contentsChanged, this, &RecordMemo::letGoOfHeldLines);
}

void RecordMemo::showLines(const std::vector<std::string>& lines) {
    // A character takes at least one byte: room for every line and piece.
    std::size_t size = lines.size();
    for (const std::string& line : lines)
        size += line.size() + line.size() / kPiece;
    QString text;
    text.reserve(qsizetype(size));
    bool longLine = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += QLatin1Char('\n');
        const QString line = heldInLine(textOfBytes(lines[i]));
        if (line.size() <= kLongLine) {
            text += line;
            continue;
        }
        longLine = true;
        for (qsizetype start = 0; start < line.size();) {
            const qsizetype end = pieceEnd(line, start);
            if (start > 0)
                text += QLatin1Char('\n');
            text += QStringView(line).sliced(start, end - start);
            start = end;
        }
    }
    showing_ = true;
    setPlainText(text);
    showing_ = false;
    text.clear();
    if (!longLine) {
        letGoOfHeldLines();
        return;
    }
    held_ = lines;
    setReadOnly(true);
    setToolTip(QStringLiteral("A line of this text is too long to edit here: it is shown in "
                              "parts and kept as it is."));
}

void RecordMemo::letGoOfHeldLines() {
    if (showing_ || !held_)
        return;
    held_.reset();
    setReadOnly(false);
    setToolTip(QString());
}

void RecordMemo::keyPressEvent(QKeyEvent* event) {
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Shift+Enter would put a line separator into the paragraph: it looks
    // like a new line but would be stored inside this one.
    if (isReturn(event) && event->modifiers() == Qt::ShiftModifier) {
        textCursor().insertBlock();
        ensureCursorVisible();
        event->accept();
        return;
    }
    if (event->text().contains(QChar::ParagraphSeparator)) {
        insertPlainText(heldInLine(event->text()));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void RecordMemo::inputMethodEvent(QInputMethodEvent* event) {
    if (isReadOnly() || !event->commitString().contains(QChar::ParagraphSeparator)) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent held(event->preeditString(), event->attributes());
    held.setCommitString(heldInLine(event->commitString()), event->replacementStart(),
                         event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&held);
}

void RecordMemo::insertFromMimeData(const QMimeData* source) {
    if (source->hasText() && source->text().contains(QChar::ParagraphSeparator)) {
        insertPlainText(heldInLine(source->text()));
        ensureCursorVisible();
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

QPlainTextEdit* recordMemo(QWidget* parent, const QString& objectName) {
    auto* edit = new RecordMemo(parent);
    edit->setObjectName(objectName);
    return edit;
}

std::vector<std::string> memoLines(const QPlainTextEdit& memo) {
    if (const auto* record = qobject_cast<const RecordMemo*>(&memo); record && record->heldLines())
        return *record->heldLines();
    std::vector<std::string> lines;
    const QTextDocument* document = memo.document();
    if (document->isEmpty())
        return lines;
    lines.reserve(std::size_t(document->blockCount()));
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next())
        lines.push_back(bytesOfText(block.text()));
    return lines;
}

void setMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
    if (auto* record = qobject_cast<RecordMemo*>(&memo)) {
        record->showLines(lines);
        return;
    }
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
    memo.setPlainText(heldInLine(textOfBytes(joined)));
}

void appendMemoLine(QPlainTextEdit& memo, const std::string& line) {
    if (!holdsLongLine(memo)) {
        memo.appendPlainText(textOfBytes(line));
        return;
    }
    std::vector<std::string> lines = memoLines(memo);
    lines.push_back(line);
    setMemoLines(memo, lines);
}

QString firstMemoLine(const QPlainTextEdit& memo) {
    if (holdsLongLine(memo))
        return textOfBytes(qobject_cast<const RecordMemo*>(&memo)->heldLines()->front());
    return memo.document()->firstBlock().text();
}

bool holdsLongLine(const QPlainTextEdit& memo) {
    const auto* record = qobject_cast<const RecordMemo*>(&memo);
    return record != nullptr && record->heldLines().has_value();
}

bool isReadOnlyByPage(const QPlainTextEdit& memo) {
    return memo.isReadOnly() && !holdsLongLine(memo);
}

} // namespace pelvan
