// The notebook window's records: moving them between the pages and the
// notebook, which reads and writes the record files.
#include "notebook/notebookwindow.h"

#include "notebook/recordmemo.h"
#include "notebook/textrecordpage.h"
#include "platform/bytetext.h"
#include "platform/fileio.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace pelvan {

// Characters has its own move row on the Characters page; every other kind uses the row of its
// TextRecordPage.
RecordNavigation& NotebookWindow::navigation(RecordKind kind) const {
    if (kind == RecordKind::Characters)
        return *characterNavigation_;
    return textPage(kind).navigation();
}

QPlainTextEdit& NotebookWindow::memoOf(RecordKind kind) const {
    if (kind == RecordKind::Characters)
        return *notesMemo_;
    return textPage(kind).memo();
}

// Only the four text kinds have a filled slot, so callers must route Characters elsewhere first,
// as navigation and memoOf do.
TextRecordPage& NotebookWindow::textPage(RecordKind kind) const {
    return *textPages_[kindIndex(kind)];
}

// Only the seven line edits; the race and sex boxes are handled separately wherever these fields
// are walked.
std::array<QLineEdit*, 7> NotebookWindow::characterFields() const {
    return {nameEdit_,     groupEdit_,     heightEdit_, weightEdit_,
            eyeColorEdit_, hairColorEdit_, faceEdit_};
}

// Each field is converted to bytes with bytesOfText and the notes are taken line by line, giving a
// record that saveRecord can compare with the stored one.
CharacterRecord NotebookWindow::shownCharacter() const {
    CharacterRecord record;
    record.name = bytesOfText(nameEdit_->text());
    record.group = bytesOfText(groupEdit_->text());
    record.height = bytesOfText(heightEdit_->text());
    record.weight = bytesOfText(weightEdit_->text());
    record.eyeColor = bytesOfText(eyeColorEdit_->text());
    record.hairColor = bytesOfText(hairColorEdit_->text());
    record.face = bytesOfText(faceEdit_->text());
    record.skin = bytesOfText(raceBox_->currentText());
    record.sex = bytesOfText(sexBox_->currentText());
    record.notes = memoLines(*notesMemo_);
    return record;
}

// The page is made editable before it is filled; the document is marked unmodified after
// setMemoLines, so a record that was only loaded does not count as changed.
void NotebookWindow::showCharacter(const CharacterRecord& record) {
    showCharacterReadable();
    showCharacterFields(record);
    setMemoLines(*notesMemo_, record.notes);
    notesMemo_->document()->setModified(false);
}

void NotebookWindow::showCharacterFields(const CharacterRecord& record) {
    nameEdit_->setText(textOfBytes(record.name));
    groupEdit_->setText(textOfBytes(record.group));
    heightEdit_->setText(textOfBytes(record.height));
    weightEdit_->setText(textOfBytes(record.weight));
    eyeColorEdit_->setText(textOfBytes(record.eyeColor));
    hairColorEdit_->setText(textOfBytes(record.hairColor));
    faceEdit_->setText(textOfBytes(record.face));
    // setEditText is used rather than a list index, so a stored text that is not among the items
    // still shows as it is.
    raceBox_->setEditText(textOfBytes(record.skin));
    sexBox_->setEditText(textOfBytes(record.sex));
}

NotebookRecord NotebookWindow::shownRecord(RecordKind kind) const {
    if (kind == RecordKind::Characters)
        return shownCharacter();
    return textPage(kind).record();
}

// The variant must hold the alternative that matches `kind`: CharacterRecord for Characters,
// TextRecord otherwise; otherwise std::get throws std::bad_variant_access.
void NotebookWindow::showRecord(RecordKind kind, const NotebookRecord& record) {
    if (kind == RecordKind::Characters)
        showCharacter(std::get<CharacterRecord>(record));
    else
        textPage(kind).showRecord(std::get<TextRecord>(record));
}

// When the file cannot be read, the page is put into its unreadable state and the error is
// rethrown, so the rest of the calling move, such as showNumber, does not run.
void NotebookWindow::loadRecord(RecordKind kind) {
    const LoadedRecord loaded = [this, kind] {
        try {
            return notebook_.load(kind);
        } catch (const FileError& error) {
            // Nothing typed on the page could be saved: it takes no typing.
            showUnreadable(kind, textOfBytes(error.what()));
            throw;
        }
    }();
    showRecord(kind, loaded.record);
    // Only ever turns Next off; the moves turn it back on themselves.
    if (loaded.last)
        enable(kind, Command::Next, false);
}

void NotebookWindow::showUnreadable(RecordKind kind, const QString& why) {
    // There is no record to go on from; the other moves try another one.
    enable(kind, Command::Next, false);
    if (kind != RecordKind::Characters) {
        textPage(kind).showUnreadable(why);
        return;
    }
    // Fields are emptied and made read-only and both boxes disabled, so nothing can be typed that
    // saveRecord would then try to store.
    for (QLineEdit* edit : characterFields()) {
        edit->clear();
        edit->setReadOnly(true);
    }
    for (QComboBox* box : {raceBox_, sexBox_}) {
        box->setEditText(QString());
        box->setEnabled(false);
    }
    notesMemo_->clear();
    notesMemo_->document()->setModified(false);
    notesMemo_->setReadOnly(true);
    characterUnreadableLine_->setText(why);
    characterUnreadableLine_->show();
}

// For Characters, the read-only state of the notes memo stands for the whole page, as
// showUnreadable and showCharacterReadable set it.
bool NotebookWindow::isUnreadable(RecordKind kind) const {
    if (kind == RecordKind::Characters)
        return isReadOnlyByPage(*notesMemo_);
    return textPage(kind).isUnreadable();
}

void NotebookWindow::showCharacterReadable() {
    if (!isUnreadable(RecordKind::Characters))
        return;
    for (QLineEdit* edit : characterFields())
        edit->setReadOnly(false);
    for (QComboBox* box : {raceBox_, sexBox_})
        box->setEnabled(true);
    notesMemo_->setReadOnly(false);
    characterUnreadableLine_->hide();
}

// Called first by every move. When save reports false nothing further happens; otherwise the
// window is marked unsaved.
void NotebookWindow::saveRecord(RecordKind kind) {
    const NotebookRecord shown = shownRecord(kind);
    if (!notebook_.save(kind, shown))
        return;
    markUnsaved();
    // What could not be stored as typed (a byte 26) is shown as it was stored.
    if (const NotebookRecord* stored = notebook_.storedRecord(kind); stored && *stored != shown)
        showRecord(kind, *stored);
}

void NotebookWindow::clearPage(RecordKind kind) {
    if (kind == RecordKind::Characters)
        clearCharacter();
    else
        memoOf(kind).clear();
}

// Whatever the memo held, it ends up with the single line "[default]".
void NotebookWindow::clearCharacter() {
    // The group and the sex are kept.
    for (QLineEdit* edit :
         {nameEdit_, heightEdit_, weightEdit_, eyeColorEdit_, hairColorEdit_, faceEdit_})
        edit->setText(QStringLiteral("-"));
    raceBox_->setEditText(QStringLiteral("-"));
    setMemoLines(*notesMemo_, {"[default]"});
}

// For Characters the page is cleared first and the template lines then replace "[default]" in the
// memo, which is marked unmodified.
void NotebookWindow::showAddedRecord(RecordKind kind, const std::vector<std::string>& lines) {
    if (kind != RecordKind::Characters) {
        textPage(kind).showAddedRecord(lines);
        return;
    }
    showCharacterReadable();
    clearCharacter();
    setMemoLines(*notesMemo_, lines);
    notesMemo_->document()->setModified(false);
}

// Works through the action, so the button that shows the action follows its enabled state.
void NotebookWindow::enable(RecordKind kind, Command command, bool enabled) {
    navigation(kind).action(command)->setEnabled(enabled);
}

bool NotebookWindow::isEnabled(RecordKind kind, Command command) const {
    return navigation(kind).action(command)->isEnabled();
}

} // namespace pelvan
