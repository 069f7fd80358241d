// The notebook window's search: the request, the timer that runs it a moment
// later, F3 and Jump to Character.
#include "notebook/notebookwindow.h"

#include "notebook/finddialog.h"
#include "platform/bytetext.h"
#include "common/memolines.h"
#include "common/wordlists.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

namespace pelvan {

namespace {

constexpr int kF3 = 114;
constexpr int kNameTitle = 0;
constexpr int kGroup = 1;
constexpr int kRestOfText = 2;
constexpr int kCancelled = 3;

std::string bytes(const QString& text) {
    return bytesOfText(text);
}

// Sets a flag and clears it again however the call ends.
class FlagScope final {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// All lines of a memo joined by line breaks.
QString wholeText(const QPlainTextEdit* memo) {
    QString text;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
        if (block != memo->document()->firstBlock())
            text += QStringLiteral("\r\n");
        text += block.text();
    }
    return text;
}

} // namespace

void NotebookWindow::FormKeyUp(int key) {
    if (key != kF3)
        return;
    if (find_->SearchText->text() == QStringLiteral("SearchText")) {
        RepeatSearch = false;
        Search1Click();
        return;
    }
    const FlagScope repeating(RepeatSearch);
    Search1Click();
}

void NotebookWindow::Search1Click() {
    FindDialog* find = find_;
    find->Group->setEnabled(true);
    const std::optional<RecordKind> kind = ActiveKind();
    if (!kind)
        SearchField = kCancelled;
    if (!RepeatSearch && kind != RecordKind::Characters)
        find->Group->setEnabled(false);
    if (!find->Group->isEnabled())
        find->UncheckGroup();
    if (!RepeatSearch)
        SearchField = find->ask(SearchField);
    if (SearchField == kCancelled || !kind)
        return;
    // Only a character has a group; a repeated Group search elsewhere
    // searches the titles.
    int field = SearchField;
    if (field == kGroup && *kind != RecordKind::Characters)
        field = kNameTitle;
    NameSearch(kindInfo(*kind).code, find->SearchText->text(), ComparedText(*kind, field),
               RecordNoOf(*kind), field);
}

void NotebookWindow::NameSearch(char kind, const QString& text, const QString& compared, int start,
                               int field) {
    SearchRequest = PendingSearch{kind, bytes(text), bytes(compared), start, field, start, false};
    Timer1->start();
}

QString NotebookWindow::ComparedText(RecordKind kind, int field) const {
    if (kind == RecordKind::Characters) {
        if (field == kGroup)
            return group->text();
        if (field == kRestOfText)
            return wholeText(Notes);
        return Name->text();
    }
    const QPlainTextEdit* memo = MemoOf(kind);
    if (field == kRestOfText)
        return wholeText(memo);
    return memo->document()->firstBlock().text();
}

void NotebookWindow::Timer1Timer() {
    // One run per request, also when a record cannot be read on the way.
    Timer1->stop();
    const PendingSearch request = SearchRequest;
    const std::optional<RecordKind> kind = kindOfCode(request.Kind);
    if (!kind)
        return;
    QToolButton* next = NextButtonOf(*kind);
    bool more = next->isEnabled();
    bool matched = matchesSearch(request.Text, request.Compared);
    while (more && !matched) {
        NextRecord(*kind);
        repaint();
        more = next->isEnabled();
        matched = matchesSearch(request.Text, bytes(ComparedText(*kind, request.Field)));
    }
    if (matched) {
        if (request.TurnToCharacters)
            ShowPage(QStringLiteral("Characters"));
        return;
    }
    services_.messages.show(this, QStringLiteral("Message Box"),
                            QStringLiteral("Search Text not found."), MessageKind::Information,
                            MessageButtons::Ok);
    SearchFailed = true;
    setSpin(*kind, request.ReturnTo);
    JumpRecord(*kind);
}

void NotebookWindow::JumptoCharacter1Click() {
    const int remembered = RecordNoOf(RecordKind::Characters);
    charfirstClick();
    const QString line = memoLine(PlotNote, lineOfChar(PlotNote, memoCaretPosition(PlotNote)));
    NameSearch('C', line, Name->text(), RecordNoOf(RecordKind::Characters), kNameTitle);
    // The outcome of this search decides: the character found is shown on its
    // page; otherwise the character shown before comes back.
    SearchRequest.ReturnTo = remembered;
    SearchRequest.TurnToCharacters = true;
}

} // namespace pelvan
