// The notebook window's search: the request, the timer that runs it a moment
// later, F3 and Jump to Character.
#include "notebook/notebookwindow.h"

#include "common/memolines.h"
#include "notebook/recordmemo.h"
#include "platform/bytetext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

namespace pelvan {

namespace {

// The number box shows where the search is at most once a frame.
constexpr qint64 kFrameMilliseconds = 16;

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TabletMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// While a search steps through the records the notebook takes no input but
// Escape, which stops the search; closing the notebook or ending the program
// stops it too. Windows the notebook opens meanwhile (a question on closing)
// take their input as ever.
class SearchInterruption final : public QObject {
public:
    SearchInterruption(QWidget& notebook, bool& stopped) : notebook_(notebook), stopped_(stopped) {
        stopped_ = false;
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Quit || (type == QEvent::Close && watched == &notebook_)) {
            stopped_ = true;
            return false;
        }
        if (!isInput(type) || !inNotebook(watched))
            return false;
        if (type == QEvent::ShortcutOverride)
            event->accept(); // no command of the notebook runs by its key
        else if (type == QEvent::KeyPress &&
                 static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
            stopped_ = true;
        return true;
    }

private:
    bool inNotebook(const QObject* watched) const {
        if (const auto* widget = qobject_cast<const QWidget*>(watched))
            return widget->window() == &notebook_;
        return watched == notebook_.windowHandle();
    }

    QWidget& notebook_;
    bool& stopped_;
};

// A search stepping through the records: the number box shows the page's
// record again when it ends, however it ends.
class SearchRun final {
public:
    SearchRun(bool& searching, RecordNavigation& row, int shown)
        : searching_(searching), row_(row), shown_(shown) {
        searching_ = true;
    }
    ~SearchRun() {
        searching_ = false;
        row_.showNumber(shown_);
    }
    SearchRun(const SearchRun&) = delete;
    SearchRun& operator=(const SearchRun&) = delete;

private:
    bool& searching_;
    RecordNavigation& row_;
    int shown_;
};

} // namespace

void NotebookWindow::search() {
    const std::optional<RecordKind> kind = activeKind();
    // The Stimulate page holds no records: the dialog offers no field there.
    const SearchRequest answer =
        findDialog_->ask(kind == RecordKind::Characters, kind ? dialogField_ : std::nullopt);
    dialogField_ = answer.field;
    if (!answer.field || !kind)
        return;
    lastSearch_ = LastSearch{answer.text, *answer.field};
    searchOnPage(*lastSearch_);
}

void NotebookWindow::searchAgain() {
    // Until a search was made, F3 asks for one.
    if (!lastSearch_)
        search();
    else if (activeKind())
        searchOnPage(*lastSearch_);
}

void NotebookWindow::searchOnPage(const LastSearch& last) {
    const RecordKind kind = *activeKind();
    // Only a character has a group; a repeated Group search elsewhere
    // searches the titles.
    SearchField field = last.field;
    if (field == SearchField::Group && kind != RecordKind::Characters)
        field = SearchField::NameTitle;
    requestSearch(kind, last.text, field);
}

void NotebookWindow::requestSearch(RecordKind kind, const QString& text, SearchField field) {
    const int shown = notebook_.recordNumber(kind);
    pendingSearch_ = PendingSearch{
        kind, {bytesOfText(text)}, comparedText(kind, field), field, shown, false, false};
    searchTimer_->start();
}

std::string NotebookWindow::comparedText(RecordKind kind, SearchField field) const {
    return std::visit([field](const auto& record) { return searchedText(record, field); },
                      shownRecord(kind));
}

void NotebookWindow::runPendingSearch() {
    // A tick while a search runs (its request made meanwhile) comes again.
    if (searching_)
        return;
    // One run per request, also when a record cannot be read on the way.
    searchTimer_->stop();
    const PendingSearch request = pendingSearch_;
    const RecordKind kind = request.kind;
    const int shown = notebook_.recordNumber(kind);
    SearchEnd end =
        !request.wholeFile && SearchNeedle(request.texts.front()).matches(request.compared)
            ? SearchEnd::Matched
            : SearchEnd::NotFound;
    // The records after the page's one, then from the first one up to it.
    const bool recordsAfter = isEnabled(kind, Command::Next);
    const int from = request.wholeFile || !recordsAfter ? 1 : shown + 1;
    const int until = request.wholeFile ? 0 : shown - 1;
    if (end == SearchEnd::NotFound && (request.wholeFile || recordsAfter || shown > 1)) {
        // The record shown is left as a move to another one leaves it.
        saveRecord(kind);
        const std::optional<int> found = stepThroughRecords(request, from, until, end);
        if (found) {
            navigation(kind).showNumber(*found);
            jumpToNumber(kind, *found);
        }
    }
    if (end == SearchEnd::Matched) {
        if (request.turnToCharacters)
            showPage(QStringLiteral("Characters"));
        return;
    }
    if (end == SearchEnd::NotFound)
        services_.messages.show(this, QStringLiteral("Message Box"),
                                QStringLiteral("Search Text not found."), MessageKind::Information,
                                MessageButtons::Ok);
    navigation(kind).showNumber(request.returnTo);
    jumpToNumber(kind, request.returnTo);
}

std::optional<int> NotebookWindow::stepThroughRecords(const PendingSearch& request, int from,
                                                      int until, SearchEnd& end) {
    RecordNavigation& row = navigation(request.kind);
    const int shown = notebook_.recordNumber(request.kind);
    RecordSearch records(request.kind, request.texts, request.field, from, until);
    const SearchInterruption interruption(*this, searchStopped_);
    const SearchRun run(searching_, row, shown);
    QElapsedTimer frame;
    for (;;) {
        switch (records.next()) {
        case RecordSearch::Step::Matched:
            end = SearchEnd::Matched;
            return records.record();
        case RecordSearch::Step::Ended:
            end = records.found() ? SearchEnd::Matched : SearchEnd::NotFound;
            return records.found();
        case RecordSearch::Step::Passed:
            break;
        }
        // Where the search is shows once a frame, and then Escape or a close
        // can reach the window.
        if (!frame.isValid() || frame.elapsed() >= kFrameMilliseconds) {
            row.showNumber(records.record());
            QCoreApplication::processEvents();
            frame.start();
            if (searchStopped_) {
                end = SearchEnd::Stopped;
                return std::nullopt;
            }
        }
    }
}

void NotebookWindow::jumpToCharacter() {
    const int remembered = notebook_.recordNumber(RecordKind::Characters);
    firstRecord(RecordKind::Characters);
    QPlainTextEdit* plot = &memoOf(RecordKind::Plots);
    const QString line = memoLine(plot, lineOfChar(plot, memoCaretPosition(plot)));
    requestSearch(RecordKind::Characters, line, SearchField::NameTitle);
    // A line seldom is a name alone ("PROTAGONIST:  Bridget Flaherty"): the
    // names it may hold are looked for too, through every character.
    pendingSearch_.texts = namesInLine(bytesOfText(line));
    pendingSearch_.wholeFile = true;
    // The outcome of this search decides: the character found is shown on its
    // page; otherwise the character shown before comes back.
    pendingSearch_.returnTo = remembered;
    pendingSearch_.turnToCharacters = true;
}

} // namespace pelvan
