// The notebook window's popup menu: its enabling rules and the commands that
// belong to the notebook itself.
#include "notebook/notebookwindow.h"

#include "common/fontmapping.h"

#include <QAction>
#include <QFontDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace pelvan {

namespace {

constexpr std::uint32_t kWindowText = 0x80000008; // the font dialog's colour
constexpr const char* kDefaultLine = "[default]";

} // namespace

void NotebookWindow::GlobalPopupPopup() {
    const std::optional<RecordKind> kind = ActiveKind();
    const bool records = kind.has_value();
    JumptoCharacter1->setEnabled(kind == RecordKind::Plots);
    for (QAction* item : {Copy1, Paste1, BlankRecord1, GotoEnd1})
        item->setEnabled(records);
    for (QAction* item : {Save1, Search1, Help1, Setup1, Fonts1})
        item->setEnabled(true);
    // The trait list belongs to the character on display.
    EditTraitList1->setEnabled(kind == RecordKind::Characters);
    RandomCard1->setEnabled(true);
    Wordmaker1->setEnabled(true);
    // Sorting needs at least two characters to sort.
    SortCharacter1->setEnabled(HowMany('C') >= 2);
}

void NotebookWindow::SortCharacter1Click() {
    emit characterTreeRequested();
}

void NotebookWindow::Save1Click() {
    for (RecordKind kind : {RecordKind::Characters, RecordKind::Scenes, RecordKind::Plots,
                            RecordKind::Objects, RecordKind::Lessons})
        SaveRecord(kind);
}

void NotebookWindow::Copy1Click() {
    if (const std::optional<RecordKind> kind = ActiveKind())
        MemoOf(*kind)->copy();
}

void NotebookWindow::Paste1Click() {
    if (const std::optional<RecordKind> kind = ActiveKind())
        MemoOf(*kind)->paste();
}

void NotebookWindow::BlankRecord1Click() {
    const std::optional<RecordKind> kind = ActiveKind();
    if (!kind)
        return;
    if (*kind == RecordKind::Characters) {
        AllClear();
        return;
    }
    // Blanking is the user's change of the record: the heading follows it.
    QPlainTextEdit* memo = MemoOf(*kind);
    SetMemoLines(memo, {kDefaultLine});
    memo->document()->setModified(true);
    NotesChange();
}

void NotebookWindow::GotoEnd1Click() {
    const std::optional<RecordKind> kind = ActiveKind();
    if (!kind)
        return;
    const int count = HowMany(kindInfo(*kind).code);
    services_.messages.show(this, QStringLiteral("How Many"), QString::number(count),
                            MessageKind::Information, MessageButtons::Ok);
}

void NotebookWindow::Help1Click() {
    services_.help.showTopic(12);
}

void NotebookWindow::Setup1Click() {
    emit setupRequested();
}

void NotebookWindow::Fonts1Click() {
    // Whichever way the dialog closes, Notes takes the dialog's font: the one
    // chosen last, or the dialog's own until one is chosen.
    FD->setCurrentFont(fdFont_);
    if (FD->exec() == QDialog::Accepted)
        fdFont_ = FD->selectedFont();
    NotesFont = fontSettingOf(fdFont_, kWindowText);
    applyFontSetting(Notes, NotesFont);
}

} // namespace pelvan
