// The notebook window's navigation: first, previous, next, last, add and jump
// on each record page. Every move saves the shown record first.
#include "notebook/notebookwindow.h"

#include <QLineEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QToolButton>

namespace pelvan {

namespace {

// Sets LoadingCharacter for a character move and puts it back however the
// move ends.
class LoadingScope final {
public:
    LoadingScope(bool& flag, bool active) : flag_(flag), previous_(flag) {
        if (active)
            flag_ = true;
    }
    ~LoadingScope() { flag_ = previous_; }
    LoadingScope(const LoadingScope&) = delete;
    LoadingScope& operator=(const LoadingScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

constexpr const char* kDefaultLine = "[default]";

} // namespace

void NotebookWindow::charfirstClick() {
    FirstRecord(RecordKind::Characters);
}
void NotebookWindow::PrevClick() {
    PreviousRecord(RecordKind::Characters);
}
void NotebookWindow::NextClick() {
    NextRecord(RecordKind::Characters);
}
void NotebookWindow::charlastClick() {
    LastRecord(RecordKind::Characters);
}
void NotebookWindow::AddClick() {
    AddRecord(RecordKind::Characters);
}
void NotebookWindow::CharJumpClick() {
    JumpRecord(RecordKind::Characters);
}
void NotebookWindow::OfirstClick() {
    FirstRecord(RecordKind::Objects);
}
void NotebookWindow::OPrevClick() {
    PreviousRecord(RecordKind::Objects);
}
void NotebookWindow::ONextClick() {
    NextRecord(RecordKind::Objects);
}
void NotebookWindow::SpeedButton3Click() {
    LastRecord(RecordKind::Objects);
}
void NotebookWindow::OAddClick() {
    AddRecord(RecordKind::Objects);
}
void NotebookWindow::OJumpClick() {
    JumpRecord(RecordKind::Objects);
}
void NotebookWindow::SpeedButton2Click() {
    FirstRecord(RecordKind::Plots);
}
void NotebookWindow::PlotPrevClick() {
    PreviousRecord(RecordKind::Plots);
}
void NotebookWindow::PlotNextClick() {
    NextRecord(RecordKind::Plots);
}
void NotebookWindow::SpeedButton4Click() {
    LastRecord(RecordKind::Plots);
}
void NotebookWindow::PlotAddClick() {
    AddRecord(RecordKind::Plots);
}
void NotebookWindow::PlotJumpClick() {
    JumpRecord(RecordKind::Plots);
}
void NotebookWindow::SpeedButton5Click() {
    FirstRecord(RecordKind::Scenes);
}
void NotebookWindow::ScenePrevClick() {
    PreviousRecord(RecordKind::Scenes);
}
void NotebookWindow::SceneNextClick() {
    NextRecord(RecordKind::Scenes);
}
void NotebookWindow::SpeedButton6Click() {
    LastRecord(RecordKind::Scenes);
}
void NotebookWindow::SceneAddClick() {
    AddRecord(RecordKind::Scenes);
}
void NotebookWindow::SceneJumpClick() {
    JumpRecord(RecordKind::Scenes);
}
void NotebookWindow::LFirstClick() {
    FirstRecord(RecordKind::Lessons);
}
void NotebookWindow::lPrevClick() {
    PreviousRecord(RecordKind::Lessons);
}
void NotebookWindow::lNextClick() {
    NextRecord(RecordKind::Lessons);
}
void NotebookWindow::LLAstClick() {
    LastRecord(RecordKind::Lessons);
}
void NotebookWindow::lAddClick() {
    AddRecord(RecordKind::Lessons);
}
void NotebookWindow::lJumpClick() {
    JumpRecord(RecordKind::Lessons);
}

void NotebookWindow::NextRecord(RecordKind kind) {
    const bool character = kind == RecordKind::Characters;
    {
        const LoadingScope loading(LoadingCharacter, character);
        SaveRecord(kind);
        ++RecordNoOf(kind);
        PrevButtonOf(kind)->setEnabled(true);
        clearPage(kind);
        OpenRecord(kind);
        setSpin(kind, RecordNoOf(kind));
    }
    if (character)
        LIghtAble();
}

void NotebookWindow::PreviousRecord(RecordKind kind) {
    const bool character = kind == RecordKind::Characters;
    {
        const LoadingScope loading(LoadingCharacter, character);
        SaveRecord(kind);
        int& n = RecordNoOf(kind);
        n = std::max(1, n - 1);
        if (n == 1)
            PrevButtonOf(kind)->setEnabled(false);
        NextButtonOf(kind)->setEnabled(true);
        clearPage(kind);
        OpenRecord(kind);
        setSpin(kind, n);
    }
    if (character)
        LIghtAble();
}

void NotebookWindow::AddRecord(RecordKind kind) {
    // The template is read before anything changes, so a template that cannot
    // be read leaves the page and its number as they were.
    std::vector<std::string> lines = readTemplate(kind);
    const bool character = kind == RecordKind::Characters;
    if (character)
        Execute->setEnabled(false);
    SaveRecord(kind);
    if (character) {
        const LoadingScope loading(LoadingCharacter, true); // Execute stays off
        AllClear();
        SetMemoLines(Notes, lines);
        Notes->document()->setModified(false);
    } else {
        if (kind != RecordKind::Plots)
            lines.clear();
        if (lines.empty())
            lines.emplace_back(kDefaultLine);
        else
            lines.front() = kDefaultLine;
        SetMemoLines(MemoOf(kind), lines);
        MemoOf(kind)->document()->setModified(false);
        HeadingOf(kind)->clear();
    }
    markNew(kind);
    RecordNoOf(kind) = HowMany(kindInfo(kind).code) + 1;
    setSpinMaximum(kind, SpinOf(kind)->maximum() + 1);
    PrevButtonOf(kind)->setEnabled(true);
    NextButtonOf(kind)->setEnabled(false);
    setSpin(kind, RecordNoOf(kind));
}

void NotebookWindow::JumpRecord(RecordKind kind) {
    SaveRecord(kind);
    int n = spinNumber(kind);
    const int count = HowMany(kindInfo(kind).code);
    if (n > count)
        n = count;
    if (n < 1)
        n = 1;
    RecordNoOf(kind) = n;
    PrevButtonOf(kind)->setEnabled(n > 1);
    if (n < count)
        NextButtonOf(kind)->setEnabled(true);
    // The number box shows the record jumped to, also after a number outside
    // the records or a text that is no number.
    setSpin(kind, n);
    MemoOf(kind)->clear();
    const bool character = kind == RecordKind::Characters;
    {
        const LoadingScope loading(LoadingCharacter, character);
        OpenRecord(kind);
    }
    if (character)
        LIghtAble();
}

void NotebookWindow::FirstRecord(RecordKind kind) {
    const bool character = kind == RecordKind::Characters;
    {
        const LoadingScope loading(LoadingCharacter, character);
        setSpin(kind, 1);
        JumpRecord(kind);
        PrevButtonOf(kind)->setEnabled(false);
    }
    if (character)
        LIghtAble();
}

void NotebookWindow::LastRecord(RecordKind kind) {
    const bool character = kind == RecordKind::Characters;
    {
        const LoadingScope loading(LoadingCharacter, character);
        // Saved before counting, so an added record is the last one.
        SaveRecord(kind);
        setSpin(kind, HowMany(kindInfo(kind).code));
        JumpRecord(kind);
        NextButtonOf(kind)->setEnabled(false);
    }
    if (character)
        LIghtAble();
}

void NotebookWindow::clearPage(RecordKind kind) {
    if (kind == RecordKind::Characters)
        AllClear();
    else
        MemoOf(kind)->clear();
}

void NotebookWindow::setSpin(RecordKind kind, int value) {
    QSpinBox* spin = SpinOf(kind);
    if (value > spin->maximum())
        spin->setMaximum(value);
    spin->setValue(value);
}

void NotebookWindow::setSpinMaximum(RecordKind kind, int maximum) {
    SpinOf(kind)->setRange(1, std::max(1, maximum));
}

int NotebookWindow::spinNumber(RecordKind kind) const {
    bool ok = false;
    const int value = SpinOf(kind)->cleanText().trimmed().toInt(&ok);
    return ok ? value : 1;
}

void NotebookWindow::openOnCharacter(const QString& name) {
    checkForFiles(); // a first start has no record files yet
    charfirstClick();
    NameSearch('C', name, Name->text(), RecordNoOf(RecordKind::Characters));
    ShowPage(QStringLiteral("Characters"));
}

void NotebookWindow::saveShownCharacter() {
    TempSave();
}

void NotebookWindow::jumpToCharacters(const std::vector<std::size_t>& records) {
    ShowPage(QStringLiteral("Characters"));
    for (std::size_t record : records) {
        CharSpin->setValue(int(record));
        CharJumpClick();
    }
}

} // namespace pelvan
