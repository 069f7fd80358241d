// The notebook window's navigation: first, previous, next, last, add and jump
// on each record page, and the calls that move the Characters page for other
// windows. Every move saves the shown record first.
#include "notebook/notebookwindow.h"

#include "platform/commandguard.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace pelvan {

namespace {

// While a page moves to another record: a character put on its page by the
// move is no edit of the user's. The flag is put back however the move ends.
class CharacterLoading final {
public:
    CharacterLoading(bool& flag, RecordKind kind) : flag_(flag), previous_(flag) {
        if (kind == RecordKind::Characters)
            flag_ = true;
    }
    ~CharacterLoading() { flag_ = previous_; }
    CharacterLoading(const CharacterLoading&) = delete;
    CharacterLoading& operator=(const CharacterLoading&) = delete;

private:
    bool& flag_;
    bool previous_;
};

} // namespace

void NotebookWindow::nextRecord(RecordKind kind) {
    {
        const CharacterLoading loading(loadingCharacter_, kind);
        saveRecord(kind);
        const int number = notebook_.next(kind);
        enable(kind, Command::Previous, true);
        clearPage(kind);
        loadRecord(kind);
        navigation(kind).showNumber(number);
    }
    if (kind == RecordKind::Characters)
        updateLoadDocument();
}

void NotebookWindow::previousRecord(RecordKind kind) {
    {
        const CharacterLoading loading(loadingCharacter_, kind);
        saveRecord(kind);
        const int number = notebook_.previous(kind);
        if (number == 1)
            enable(kind, Command::Previous, false);
        enable(kind, Command::Next, true);
        clearPage(kind);
        loadRecord(kind);
        navigation(kind).showNumber(number);
    }
    if (kind == RecordKind::Characters)
        updateLoadDocument();
}

void NotebookWindow::addRecord(RecordKind kind) {
    // The template is read before anything changes, so a template that cannot
    // be read leaves the page and its number as they were.
    const std::vector<std::string> lines = notebook_.templateLines(kind);
    saveRecord(kind);
    // Numbered after the records of the file, which must be readable: a page
    // that cannot count them takes no added record.
    const int number = notebook_.add(kind);
    if (kind == RecordKind::Characters)
        loadDocumentAction_->setEnabled(false);
    {
        const CharacterLoading loading(loadingCharacter_, kind); // Execute stays off
        showAddedRecord(kind, lines);
    }
    RecordNavigation& row = navigation(kind);
    row.offerNumbers(row.numbersOffered() + 1);
    enable(kind, Command::Previous, true);
    enable(kind, Command::Next, false);
    row.showNumber(number);
}

void NotebookWindow::jumpToRecord(RecordKind kind) {
    jumpToNumber(kind, navigation(kind).typedNumber());
}

void NotebookWindow::jumpToNumber(RecordKind kind, int number) {
    saveRecord(kind);
    const RecordPosition to = notebook_.jumpTo(kind, number);
    enable(kind, Command::Previous, to.number > 1);
    if (to.number < to.count)
        enable(kind, Command::Next, true);
    // The number box shows the record jumped to, also after a number outside
    // the records or a text that is no number.
    navigation(kind).showNumber(to.number);
    memoOf(kind).clear();
    {
        const CharacterLoading loading(loadingCharacter_, kind);
        loadRecord(kind);
    }
    if (kind == RecordKind::Characters)
        updateLoadDocument();
}

void NotebookWindow::firstRecord(RecordKind kind) {
    {
        const CharacterLoading loading(loadingCharacter_, kind);
        navigation(kind).showNumber(1);
        jumpToNumber(kind, 1);
        enable(kind, Command::Previous, false);
    }
    if (kind == RecordKind::Characters)
        updateLoadDocument();
}

void NotebookWindow::lastRecord(RecordKind kind) {
    {
        const CharacterLoading loading(loadingCharacter_, kind);
        // Saved before counting, so an added record is the last one.
        saveRecord(kind);
        const int count = notebook_.recordCount(kind);
        navigation(kind).showNumber(count);
        jumpToNumber(kind, count);
        enable(kind, Command::Next, false);
    }
    if (kind == RecordKind::Characters)
        updateLoadDocument();
}

bool NotebookWindow::openOnCharacter(const QString& name) {
    return runGuarded(services_.messages, [this, &name] {
        checkForFiles(); // a first start has no record files yet
        firstRecord(RecordKind::Characters);
        requestSearch(RecordKind::Characters, name, SearchField::NameTitle);
        showPage(QStringLiteral("Characters"));
    });
}

bool NotebookWindow::showRecord(RecordKind kind, int number) {
    return runGuarded(services_.messages, [this, kind, number] {
        checkForFiles();
        jumpToNumber(kind, number);
        showPage(QString::fromLatin1(kindInfo(kind).caption));
    });
}

void NotebookWindow::saveShownCharacter() {
    runGuarded(services_.messages, [this] { saveRecord(RecordKind::Characters); });
}

void NotebookWindow::jumpToCharacters(const std::vector<std::size_t>& records) {
    showPage(QStringLiteral("Characters"));
    runGuarded(services_.messages, [this, &records] {
        for (std::size_t record : records) {
            characterNavigation_->typeNumber(int(record));
            jumpToRecord(RecordKind::Characters);
        }
    });
}

} // namespace pelvan
