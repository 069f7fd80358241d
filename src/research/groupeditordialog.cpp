#include "research/groupeditordialog.h"

#include "platform/bytetext.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "research/groupfiles.h"
#include "platform/messages.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>
#include <QVBoxLayout>

namespace pelvan {

std::string researchDirectory() {
    const std::string research = mapDrivePath("c:\\research");
    return directoryExists(research) ? research : homeDirectory();
}

GroupEditorDialog::GroupEditorDialog(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("EditRForm"));
    setWindowTitle(QStringLiteral("EditRForm"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    NewGroup = new QLineEdit(this);
    NewGroup->setObjectName(QStringLiteral("NewGroup"));
    auto* nameLabel = new QLabel(QStringLiteral("&Group name:"), this);
    captionControl(nameLabel, NewGroup);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(NewGroup, 1);
    column->addLayout(nameRow);

    Description = new QPlainTextEdit(this);
    Description->setObjectName(QStringLiteral("Description"));
    Description->setLineWrapMode(QPlainTextEdit::NoWrap);
    Description->setMinimumSize(520, 260);
    auto* linesLabel =
        new QLabel(QStringLiteral("&Documents (one a line: path #description):"), this);
    captionControl(linesLabel, Description);
    column->addWidget(linesLabel);
    column->addWidget(Description, 1);

    browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    // "..." has no letter to underline: Alt+B reaches it, as its hint says.
    browse->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    browse->setToolTip(QStringLiteral("Add a document's path as a line (%1)")
                           .arg(browse->shortcut().toString(QKeySequence::NativeText)));
    browse->setAccessibleName(QStringLiteral("Browse"));
    browse->setAutoDefault(false);
    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setAutoDefault(false);
    Button1 = new QPushButton(QStringLiteral("Cancel"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(browse);
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Button1);
    column->addLayout(buttons);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setObjectName(QStringLiteral("OpenDialog1"));
    OpenDialog1->setAcceptMode(QFileDialog::AcceptOpen);
    OpenDialog1->setFileMode(QFileDialog::ExistingFile);
    // "*" rather than "*.*": on this platform "*.*" would hide every file
    // whose name has no dot.
    OpenDialog1->setNameFilters(
        {QStringLiteral("text files (*.txt)"), QStringLiteral("all files (*)")});
    OpenDialog1->selectNameFilter(QStringLiteral("all files (*)"));

    connect(OK, &QPushButton::clicked, this, &GroupEditorDialog::OKClick);
    connect(browse, &QPushButton::clicked, this, &GroupEditorDialog::browseClick);
    connect(Button1, &QPushButton::clicked, this, &GroupEditorDialog::Button1Click);
}

void GroupEditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormActivate();
        NewGroup->setFocus();
    }
}

void GroupEditorDialog::FormActivate() {
    EditingGroup = false;
    NewGroup->clear();
    Description->clear();
    if (GroupToEdit.empty())
        return;
    EditingGroup = true;
    NewGroup->setText(textOfBytes(GroupToEdit));
    try {
        SetDescriptionLines(loadGroupText(bytesOfText(NewGroup->text())));
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
}

std::vector<std::string> GroupEditorDialog::DescriptionLines() const {
    return splitTextLines(bytesOfText(Description->toPlainText()));
}

void GroupEditorDialog::SetDescriptionLines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += textOfBytes(line);
        text += QLatin1Char('\n');
    }
    Description->setPlainText(text);
}

void GroupEditorDialog::OKClick() {
    const std::string typed = bytesOfText(NewGroup->text());
    const std::string fileName = EditingGroup ? typed : newGroupFileName(typed);
    try {
        saveGroupText(fileName, DescriptionLines());
    } catch (const FileError& error) {
        // The editor stays open so the name can be changed or the edit cancelled.
        showError(services_.messages, textOfBytes(error.what()));
        return;
    }
    accept();
}

void GroupEditorDialog::browseClick() {
    // The first browse starts in the research directory; later ones where the
    // last one ended.
    if (!dialogPlaced_) {
        OpenDialog1->setDirectory(QString::fromLocal8Bit(researchDirectory()));
        dialogPlaced_ = true;
    }
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    QTextCursor cursor(Description->document());
    cursor.movePosition(QTextCursor::End);
    const QString text = Description->toPlainText();
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        cursor.insertText(QStringLiteral("\n"));
    cursor.insertText(OpenDialog1->selectedFiles().constFirst() + QLatin1Char('\n'));
}

void GroupEditorDialog::Button1Click() {
    reject();
}

} // namespace pelvan
