// The notebook window's record operations: moving records between the pages
// and the record files.
#include "notebook/notebookwindow.h"

#include "platform/bytetext.h"
#include "platform/textfile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolButton>

namespace pelvan {

namespace {

// A record's bytes as the page shows them, and back, byte for byte.
std::string bytes(const QString& text) {
    return bytesOfText(text);
}
QString text(const std::string& bytes) {
    return textOfBytes(bytes);
}

// Leaves a kind's file handle closed however the operation ends.
class HandleCloser final {
public:
    explicit HandleCloser(RecordFile& file) : file_(file) {}
    ~HandleCloser() { file_.abandon(); }
    HandleCloser(const HandleCloser&) = delete;
    HandleCloser& operator=(const HandleCloser&) = delete;

private:
    RecordFile& file_;
};

} // namespace

int NotebookWindow::HowMany(char code) {
    const std::optional<RecordKind> kind = kindOfCode(code);
    return kind ? countRecords(kindInfo(*kind).file) : 0;
}

void NotebookWindow::checkForFiles() {
    pelvan::checkForFiles();
}

void NotebookWindow::OpenTemp(char mode) {
    FileOf(RecordKind::Characters)
        .open(mode == 'R' ? RecordFile::Mode::Replace : RecordFile::Mode::Read);
}
void NotebookWindow::OpenTempO(char mode) {
    FileOf(RecordKind::Objects)
        .open(mode == 'R' ? RecordFile::Mode::Replace : RecordFile::Mode::Read);
}
void NotebookWindow::OpenTempPlot(char mode) {
    FileOf(RecordKind::Plots)
        .open(mode == 'R' ? RecordFile::Mode::Replace : RecordFile::Mode::Read);
}
void NotebookWindow::OpenTempScene(char mode) {
    FileOf(RecordKind::Scenes)
        .open(mode == 'R' ? RecordFile::Mode::Replace : RecordFile::Mode::Read);
}
void NotebookWindow::OpenTempL(char mode) {
    FileOf(RecordKind::Lessons)
        .open(mode == 'R' ? RecordFile::Mode::Replace : RecordFile::Mode::Read);
}
void NotebookWindow::CloseTemp() {
    FileOf(RecordKind::Characters).close();
}

void NotebookWindow::TempOpen() {
    OpenRecord(RecordKind::Characters);
}
void NotebookWindow::TempOpenO() {
    OpenRecord(RecordKind::Objects);
}
void NotebookWindow::TempOpenPlot() {
    OpenRecord(RecordKind::Plots);
}
void NotebookWindow::TempOpenScene() {
    OpenRecord(RecordKind::Scenes);
}
void NotebookWindow::TempOpenL() {
    OpenRecord(RecordKind::Lessons);
}

void NotebookWindow::TempSave() {
    SaveRecord(RecordKind::Characters);
}
void NotebookWindow::TempSaveO() {
    SaveRecord(RecordKind::Objects);
}
void NotebookWindow::TempSavePlot() {
    SaveRecord(RecordKind::Plots);
}
void NotebookWindow::TempSaveScene() {
    SaveRecord(RecordKind::Scenes);
}
void NotebookWindow::TempSaveL() {
    SaveRecord(RecordKind::Lessons);
}

void NotebookWindow::OpenRecord(RecordKind kind) {
    KindState& st = state(kind);
    // Until the record is on the page, the page holds nothing to save.
    st.loaded = false;
    const int n = RecordNoOf(kind);
    RecordFile& file = FileOf(kind);
    bool last = false;
    if (kind == RecordKind::Characters) {
        CharacterRecord record;
        {
            file.open(RecordFile::Mode::Read);
            const HandleCloser closer(file);
            record = file.readCharacter(n, last);
        }
        ShowCharacter(record);
        st.storedCharacter = std::move(record);
    } else {
        TextRecord record;
        {
            file.open(RecordFile::Mode::Read);
            const HandleCloser closer(file);
            record = file.readText(n, last);
        }
        ShowText(kind, record);
        st.storedText = std::move(record);
    }
    st.loaded = true;
    st.isNew = false;
    st.storedNo = n;
    if (last)
        NextButtonOf(kind)->setEnabled(false);
}

void NotebookWindow::SaveRecord(RecordKind kind) {
    KindState& st = state(kind);
    if (!st.loaded)
        return;
    const int n = RecordNoOf(kind);
    const RecordKindInfo& info = kindInfo(kind);
    const bool unchanged = !st.isNew && st.storedNo == n;
    // A write gives the file a new inode, and a size and time of its own; the
    // mark is dropped all the same, since two saves in one clock tick could
    // meet a reused inode.
    if (kind == RecordKind::Characters) {
        CharacterRecord record = CharacterPage();
        if (unchanged && st.storedCharacter == record)
            return;
        FileOf(kind).forgetMark();
        writeRecord(info.file, info.tempFile, n, storedLines(record));
        st.storedCharacter = std::move(record);
    } else {
        TextRecord record = TextPage(kind);
        if (unchanged && st.storedText == record)
            return;
        FileOf(kind).forgetMark();
        writeRecord(info.file, info.tempFile, n, storedLines(record));
        st.storedText = std::move(record);
    }
    st.isNew = false;
    st.storedNo = n;
}

void NotebookWindow::markNew(RecordKind kind) {
    KindState& st = state(kind);
    st.loaded = true;
    st.isNew = true;
    st.storedNo = 0;
    st.storedCharacter.reset();
    st.storedText.reset();
}

CharacterRecord NotebookWindow::CharacterPage() const {
    CharacterRecord record;
    record.name = bytes(Name->text());
    record.group = bytes(group->text());
    record.height = bytes(Height->text());
    record.weight = bytes(Weight->text());
    record.eyeColor = bytes(EyeColor->text());
    record.hairColor = bytes(HairColor->text());
    record.face = bytes(Face->text());
    record.skin = bytes(Skin->currentText());
    record.sex = bytes(Sex->currentText());
    record.notes = MemoLines(Notes);
    return record;
}

void NotebookWindow::ShowCharacter(const CharacterRecord& record) {
    Name->setText(text(record.name));
    group->setText(text(record.group));
    Height->setText(text(record.height));
    Weight->setText(text(record.weight));
    EyeColor->setText(text(record.eyeColor));
    HairColor->setText(text(record.hairColor));
    Face->setText(text(record.face));
    Skin->setEditText(text(record.skin));
    Sex->setEditText(text(record.sex));
    SetMemoLines(Notes, record.notes);
    Notes->document()->setModified(false);
}

TextRecord NotebookWindow::TextPage(RecordKind kind) const {
    return TextRecord{MemoLines(MemoOf(kind))};
}

void NotebookWindow::ShowText(RecordKind kind, const TextRecord& record) {
    QPlainTextEdit* memo = MemoOf(kind);
    SetMemoLines(memo, record.lines);
    memo->document()->setModified(false);
    if (QLabel* label = HeadingOf(kind))
        label->setText(record.lines.empty() ? QString() : text(record.lines.front()));
}

std::vector<std::string> NotebookWindow::MemoLines(const QPlainTextEdit* memo) {
    std::vector<std::string> lines;
    const QTextDocument* document = memo->document();
    if (document->isEmpty())
        return lines;
    lines.reserve(std::size_t(document->blockCount()));
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) {
        // A line break typed within a paragraph (Shift+Enter) ends a line too.
        const QString paragraph = block.text();
        if (!paragraph.contains(QChar::LineSeparator)) {
            lines.push_back(bytes(paragraph));
            continue;
        }
        for (const QString& part : paragraph.split(QChar::LineSeparator))
            lines.push_back(bytes(part));
    }
    return lines;
}

void NotebookWindow::SetMemoLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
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
    memo->setPlainText(text(joined));
}

std::vector<std::string> NotebookWindow::readTemplate(RecordKind kind) const {
    const char* file = kindInfo(kind).templateFile;
    return file != nullptr ? readTextLines(file) : std::vector<std::string>{};
}

} // namespace pelvan
