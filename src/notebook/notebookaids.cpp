// The notebook's aids to writing: the cast check and the line under the Name
// field, the export of the whole notebook, and a printed sheet of a record.
#include "notebook/notebookwindow.h"

#include "notebook/castcheck.h"
#include "notebook/castcheckwindow.h"
#include "notebook/notebookexport.h"
#include "notebook/textrecordpage.h"
#include "platform/bytetext.h"
#include "platform/fileio.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace pelvan {

namespace {

// Bytes become text before escaping, so markup characters in a record print as text instead of
// shaping the sheet.
QString escapedText(const std::string& bytes) {
    return textOfBytes(bytes).toHtmlEscaped();
}

// One paragraph per line from index `from`; a `from` at or past the end gives an empty string.
QString paragraphs(const std::vector<std::string>& lines, std::size_t from) {
    QString html;
    for (std::size_t i = from; i < lines.size(); ++i)
        html += QStringLiteral("<p>%1</p>").arg(escapedText(lines[i]));
    return html;
}

// A character sheet is its kind label, the name as heading, a table of captioned fields in
// captionedFields order, then each note line as a paragraph.
QString sheetOf(const CharacterRecord& record) {
    QString html = QStringLiteral("<p class='kind'>Character</p><h1>%1</h1><table>")
                       .arg(escapedText(record.name));
    for (const auto& [caption, value] : captionedFields(record))
        html += QStringLiteral("<tr><td class='caption'>%1</td><td>%2</td></tr>")
                    .arg(QString::fromLatin1(caption), escapedText(*value));
    return html + QStringLiteral("</table>") + paragraphs(record.notes, 0);
}

QString sheetOf(RecordKind kind, const TextRecord& record) {
    // The first line is the title and the rest the body; an empty record gets an empty heading and
    // no paragraphs.
    const std::string title = record.lines.empty() ? std::string() : record.lines.front();
    return QStringLiteral("<p class='kind'>%1</p><h1>%2</h1>")
               .arg(QString::fromLatin1(kindInfo(kind).oneRecord), escapedText(title)) +
           paragraphs(record.lines, 1);
}

} // namespace

void printRecordSheet(QPrinter& printer, const QString& sheet) {
    QTextDocument document;
    // The default style sheet applies only to HTML set after it, so it must come before setHtml.
    document.setDefaultStyleSheet(
        QStringLiteral("h1 { font-size: 20pt; margin-bottom: 12px; }"
                       "p.kind { font-size: 9pt; color: #666666; margin: 0; }"
                       "table { margin-bottom: 16px; } td { padding: 3px 12px 3px 0; }"
                       "td.caption { color: #555555; }"
                       "p { margin-top: 0; margin-bottom: 8px; }"));
    document.setHtml(QStringLiteral("<html><body>%1</body></html>").arg(sheet));
    // Margins of 20 mm on every side, set on the printer the dialog has already configured.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(&printer);
}

void NotebookWindow::checkCast() {
    // The Characters page is saved first, so the cast read from the file includes the page's
    // edits.
    saveRecord(RecordKind::Characters);
    const std::vector<CastMember> cast = readCast();
    const std::vector<CastFinding> findings = pelvan::checkCast(cast);
    // The window is made once, parented to this one; connecting only here keeps characterChosen
    // from being connected twice.
    if (castCheckWindow_ == nullptr) {
        castCheckWindow_ = new CastCheckWindow(this);
        connect(castCheckWindow_, &CastCheckWindow::characterChosen, this,
                &NotebookWindow::showCastMember);
    }
    castCheckWindow_->showFindings(cast, findings);
    // Showing, raising and activating brings an existing window to the front again.
    castCheckWindow_->show();
    castCheckWindow_->raise();
    castCheckWindow_->activateWindow();
}

void NotebookWindow::showCastMember(int record) {
    showRecord(RecordKind::Characters, record);
}

void NotebookWindow::checkNameClash() {
    std::string clash;
    // An unreadable Characters page checks nothing, and the empty clash then hides the line.
    if (!isUnreadable(RecordKind::Characters)) {
        try {
            // The index is created on the first check and kept for later ones.
            if (castIndex_ == nullptr)
                castIndex_ = std::make_unique<CastIndex>();
            clash = castIndex_->clashOf(bytesOfText(nameEdit_->text()),
                                        notebook_.recordNumber(RecordKind::Characters));
        } catch (const FileError&) {
            // The check is a quiet aid: a file it cannot read leaves no line.
        }
    }
    castClashLine_->setText(textOfBytes(clash));
    // The line shows only while there is a clash to report.
    castClashLine_->setVisible(!clash.empty());
}

void NotebookWindow::nameTyped() {
    nameTyped_ = true;
}

void NotebookWindow::nameLeft() {
    // Only a name typed since the field was last left is checked; leaving it untouched checks
    // nothing.
    if (nameTyped_)
        checkNameClash();
    nameTyped_ = false;
}

void NotebookWindow::exportWholeNotebook() {
    // Every page is saved first, so the export reads what the pages show.
    saveAll();
    // The dialog is built once and kept for later exports.
    if (exportDialog_ == nullptr) {
        exportDialog_ = new QFileDialog(this, QStringLiteral("Export Notebook"));
        exportDialog_->setObjectName(QStringLiteral("exportDialog"));
        exportDialog_->setOption(QFileDialog::DontUseNativeDialog);
        exportDialog_->setAcceptMode(QFileDialog::AcceptSave);
        exportDialog_->setFileMode(QFileDialog::AnyFile);
        exportDialog_->setNameFilter(QStringLiteral("Markdown (*.md)"));
        exportDialog_->setDefaultSuffix(QStringLiteral("md"));
        exportDialog_->selectFile(QStringLiteral("notebook.md"));
    }
    // A cancelled dialog, or one that returns no file, exports nothing.
    if (exportDialog_->exec() != QDialog::Accepted || exportDialog_->selectedFiles().isEmpty())
        return;
    exportNotebook(bytesOfText(exportDialog_->selectedFiles().front()));
}

void NotebookWindow::printShownRecord() {
    const std::optional<RecordKind> kind = activeKind();
    // With no active record kind there is nothing to print.
    if (!kind)
        return;
    const NotebookRecord record = shownRecord(*kind);
    // Characters pages hold a CharacterRecord and the others a TextRecord; the sheet is built
    // before the print dialog opens.
    const QString sheet = *kind == RecordKind::Characters
                              ? sheetOf(std::get<CharacterRecord>(record))
                              : sheetOf(*kind, std::get<TextRecord>(record));
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Cancelling the print dialog prints nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    printRecordSheet(printer, sheet);
}

} // namespace pelvan
