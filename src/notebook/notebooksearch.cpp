// The notebook window's search: the request, the timer that runs it a moment
// later, F3 and Jump to Character.
#include "notebook/notebookwindow.h"

#include "common/memolines.h"
#include "common/wordlists.h"
#include "notebook/recordmemo.h"
#include "platform/bytetext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace pelvan {

namespace {

// All lines of a memo joined by line breaks.
QString wholeText(const QPlainTextEdit& memo) {
    QString text;
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != memo.document()->firstBlock())
            text += QStringLiteral("\r\n");
        text += block.text();
    }
    return text;
}

} // namespace

void NotebookWindow::search() {
    searchOnPage(false);
}

void NotebookWindow::searchAgain() {
    // Until a text was searched for, F3 asks for one.
    searchOnPage(searchText_ != FindDialog::untypedText());
}

void NotebookWindow::searchOnPage(bool repeat) {
    const std::optional<RecordKind> kind = activeKind();
    if (!kind)
        searchField_.reset();
    if (!repeat) {
        const SearchRequest answer = findDialog_->ask(kind == RecordKind::Characters, searchField_);
        searchText_ = answer.text;
        searchField_ = answer.field;
    }
    if (!searchField_ || !kind)
        return;
    // Only a character has a group; a repeated Group search elsewhere
    // searches the titles.
    SearchField field = *searchField_;
    if (field == SearchField::Group && *kind != RecordKind::Characters)
        field = SearchField::NameTitle;
    requestSearch(*kind, searchText_, field);
}

void NotebookWindow::requestSearch(RecordKind kind, const QString& text, SearchField field) {
    const int shown = notebook_.recordNumber(kind);
    pendingSearch_ = PendingSearch{
        kind, bytesOfText(text), bytesOfText(comparedText(kind, field)), field, shown, false};
    searchTimer_->start();
}

QString NotebookWindow::comparedText(RecordKind kind, SearchField field) const {
    if (kind == RecordKind::Characters) {
        if (field == SearchField::Group)
            return groupEdit_->text();
        if (field == SearchField::RestOfText)
            return wholeText(*notesMemo_);
        return nameEdit_->text();
    }
    const QPlainTextEdit& memo = memoOf(kind);
    if (field == SearchField::RestOfText)
        return wholeText(memo);
    return firstMemoLine(memo);
}

void NotebookWindow::runPendingSearch() {
    // One run per request, also when a record cannot be read on the way.
    searchTimer_->stop();
    const PendingSearch request = pendingSearch_;
    const RecordKind kind = request.kind;
    bool more = isEnabled(kind, Command::Next);
    bool matched = matchesSearch(request.text, request.compared);
    while (more && !matched) {
        nextRecord(kind);
        repaint();
        more = isEnabled(kind, Command::Next);
        matched = matchesSearch(request.text, bytesOfText(comparedText(kind, request.field)));
    }
    if (matched) {
        if (request.turnToCharacters)
            showPage(QStringLiteral("Characters"));
        return;
    }
    services_.messages.show(this, QStringLiteral("Message Box"),
                            QStringLiteral("Search Text not found."), MessageKind::Information,
                            MessageButtons::Ok);
    navigation(kind).showNumber(request.returnTo);
    jumpToNumber(kind, request.returnTo);
}

void NotebookWindow::jumpToCharacter() {
    const int remembered = notebook_.recordNumber(RecordKind::Characters);
    firstRecord(RecordKind::Characters);
    QPlainTextEdit* plot = &memoOf(RecordKind::Plots);
    requestSearch(RecordKind::Characters, memoLine(plot, lineOfChar(plot, memoCaretPosition(plot))),
                  SearchField::NameTitle);
    // The outcome of this search decides: the character found is shown on its
    // page; otherwise the character shown before comes back.
    pendingSearch_.returnTo = remembered;
    pendingSearch_.turnToCharacters = true;
}

} // namespace pelvan
