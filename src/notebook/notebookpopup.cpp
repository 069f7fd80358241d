// The notebook window's popup menu: its enabling rules and the commands that
// belong to the notebook itself.
#include "notebook/notebookwindow.h"

#include "common/fontmapping.h"
#include "notebook/textrecordpage.h"

#include <QAction>
#include <QFontDialog>
#include <QPlainTextEdit>

namespace pelvan {

namespace {

constexpr std::uint32_t kWindowText = 0x80000008; // the font dialog's colour

} // namespace

void NotebookWindow::updateMenu() {
    const std::optional<RecordKind> kind = activeKind();
    const bool records = kind.has_value();
    jumpToCharacterAction_->setEnabled(kind == RecordKind::Plots);
    for (QAction* item :
         {copyAction_, pasteAction_, blankRecordAction_, howManyAction_, printAction_})
        item->setEnabled(records);
    for (QAction* item : {saveAction_, searchAction_, helpAction_, setupAction_, fontsAction_})
        item->setEnabled(true);
    // The trait list belongs to the character on display.
    editTraitListAction_->setEnabled(kind == RecordKind::Characters);
    randomCardAction_->setEnabled(true);
    checkCastAction_->setEnabled(true);
    exportAction_->setEnabled(true);
    wordmakerAction_->setEnabled(true);
    // Sorting needs at least two characters to sort.
    sortCharactersAction_->setEnabled(notebook_.recordCount(RecordKind::Characters) >= 2);
}

void NotebookWindow::saveAll() {
    saveEveryPage({RecordKind::Characters, RecordKind::Scenes, RecordKind::Plots,
                   RecordKind::Objects, RecordKind::Lessons});
}

void NotebookWindow::copy() {
    if (const std::optional<RecordKind> kind = activeKind())
        memoOf(*kind).copy();
}

void NotebookWindow::paste() {
    if (const std::optional<RecordKind> kind = activeKind())
        memoOf(*kind).paste();
}

void NotebookWindow::blankRecord() {
    const std::optional<RecordKind> kind = activeKind();
    if (!kind || isUnreadable(*kind))
        return;
    if (*kind == RecordKind::Characters)
        clearCharacter();
    else
        textPage(*kind).blank();
}

void NotebookWindow::howMany() {
    const std::optional<RecordKind> kind = activeKind();
    if (!kind)
        return;
    const int count = notebook_.recordCount(*kind);
    services_.messages.show(this, QStringLiteral("How Many"), QString::number(count),
                            MessageKind::Information, MessageButtons::Ok);
}

void NotebookWindow::showHelp() {
    services_.help.showTopic(12);
}

void NotebookWindow::chooseFont() {
    // Whichever way the dialog closes, the notes take the dialog's font: the
    // one chosen last, or the dialog's own until one is chosen.
    fontDialog_->setCurrentFont(chosenFont_);
    if (fontDialog_->exec() == QDialog::Accepted)
        chosenFont_ = fontDialog_->selectedFont();
    notesFont_ = fontSettingOf(chosenFont_, kWindowText);
    applyFontSetting(notesMemo_, notesFont_);
}

} // namespace pelvan
