#include "research/groupeditordialog.h"

#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/textfile.h"
#include "research/groupfiles.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace pelvan {

std::string researchDirectory() {
    const std::string research = mapDrivePath("c:\\research");
    return directoryExists(research) ? research : homeDirectory();
}

GroupEditorDialog::GroupEditorDialog(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("GroupEditorDialog"));
    setWindowTitle(QStringLiteral("Research Group"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);
    buildControls();

    connect(okButton_, &QPushButton::clicked, this, &GroupEditorDialog::save);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(browseButton_, &QPushButton::clicked, browseAction_, &QAction::trigger);
    connect(browseAction_, &QAction::triggered, this, &GroupEditorDialog::browseForDocument);
    keepFieldsOnOneLine(this);
}

void GroupEditorDialog::buildControls() {
    auto* column = new QVBoxLayout(this);
    groupNameEdit_ = new QLineEdit(this);
    groupNameEdit_->setObjectName(QStringLiteral("groupNameEdit"));
    auto* nameLabel = new QLabel(QStringLiteral("&Group name:"), this);
    nameLabel->setObjectName(QStringLiteral("groupNameLabel"));
    captionControl(nameLabel, groupNameEdit_);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(groupNameEdit_, 1);
    column->addLayout(nameRow);

    documentsEdit_ = new QPlainTextEdit(this);
    documentsEdit_->setObjectName(QStringLiteral("documentsEdit"));
    documentsEdit_->setLineWrapMode(QPlainTextEdit::NoWrap);
    documentsEdit_->setMinimumSize(520, 260);
    auto* linesLabel =
        new QLabel(QStringLiteral("&Documents (one a line: path #description):"), this);
    linesLabel->setObjectName(QStringLiteral("documentsLabel"));
    captionControl(linesLabel, documentsEdit_);
    column->addWidget(linesLabel);
    column->addWidget(documentsEdit_, 1);

    // "..." has no letter to underline: Alt+B reaches it, as its hint says.
    browseAction_ = new QAction(QStringLiteral("Browse"), this);
    browseAction_->setObjectName(QStringLiteral("browseAction"));
    browseAction_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_B));
    addAction(browseAction_);
    browseButton_ = new QPushButton(QStringLiteral("..."), this);
    browseButton_->setObjectName(QStringLiteral("browseButton"));
    browseButton_->setToolTip(
        QStringLiteral("Add a document's path as a line (%1)")
            .arg(browseAction_->shortcut().toString(QKeySequence::NativeText)));
    browseButton_->setAccessibleName(QStringLiteral("Browse"));
    browseButton_->setAutoDefault(false);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setAutoDefault(false);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(browseButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    column->addLayout(buttons);
}

QFileDialog& GroupEditorDialog::documentDialog() {
    // Made when first opened (its folder model reads the folder and watches
    // it), then kept, so it opens again where the last browse ended.
    if (documentDialog_ != nullptr)
        return *documentDialog_;
    documentDialog_ = new QFileDialog(this);
    documentDialog_->setObjectName(QStringLiteral("documentDialog"));
    documentDialog_->setAcceptMode(QFileDialog::AcceptOpen);
    documentDialog_->setFileMode(QFileDialog::ExistingFile);
    offerDocumentTypes(*documentDialog_);
    // The first browse starts in the research directory.
    documentDialog_->setDirectory(textOfBytes(researchDirectory()));
    return *documentDialog_;
}

void GroupEditorDialog::editGroup(const std::string& groupFileName) {
    editedGroup_ = groupFileName;
    exec();
}

void GroupEditorDialog::addGroup() {
    editedGroup_.reset();
    exec();
}

void GroupEditorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        showGroup();
        groupNameEdit_->setFocus();
    }
}

void GroupEditorDialog::showGroup() {
    groupNameEdit_->clear();
    documentsEdit_->clear();
    if (!editedGroup_)
        return;
    // Shown by name, as the group list shows it.
    groupNameEdit_->setText(textOfBytes(groupDisplayName(*editedGroup_)));
    // A group that cannot be read is reported over the open editor.
    runGuarded(services_.messages, [this] { showDocumentLines(loadGroupText(*editedGroup_)); });
}

std::vector<std::string> GroupEditorDialog::documentLines() const {
    // An end mark pasted into the editor ends no text here: saving turns it
    // into a blank and keeps the lines after it.
    return splitTextLines(bytesOfText(documentsEdit_->toPlainText()), TextEnd::None);
}

void GroupEditorDialog::showDocumentLines(const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) {
        text += textOfBytes(line);
        text += QLatin1Char('\n');
    }
    documentsEdit_->setPlainText(text);
}

void GroupEditorDialog::save() {
    const std::string typed = bytesOfText(groupNameEdit_->text());
    const std::string fileName =
        editedGroup_ ? editedGroupFileName(typed, *editedGroup_) : newGroupFileName(typed);
    if (!mayReplace(fileName)) {
        // Back on the name, chosen whole, so another can be typed over it.
        groupNameEdit_->setFocus();
        groupNameEdit_->selectAll();
        return;
    }
    // The editor stays open after an error so the name can be changed or the
    // edit cancelled.
    if (runGuarded(services_.messages, [&] { saveGroupText(fileName, documentLines()); }))
        accept();
}

bool GroupEditorDialog::mayReplace(const std::string& fileName) {
    const std::optional<std::string> replaced =
        groupReplacedBy(fileName, editedGroup_.value_or(std::string()));
    if (!replaced)
        return true;
    return services_.messages.show(this, QStringLiteral("Replace Group?"),
                                   QStringLiteral("Replace the research group %1?")
                                       .arg(textOfBytes(groupDisplayName(*replaced))),
                                   MessageKind::Question,
                                   MessageButtons::YesNo) == MessageAnswer::Yes;
}

void GroupEditorDialog::browseForDocument() {
    QFileDialog& dialog = documentDialog();
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The path goes in as an entry waiting for its description, the caret
    // after its "#": typed there, the description stays on the path's line.
    // A line that holds text already keeps it; the entry opens a line below.
    QTextCursor cursor = documentsEdit_->textCursor();
    if (!cursor.block().text().trimmed().isEmpty()) {
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock();
    }
    cursor.insertText(dialog.selectedFiles().constFirst() + QStringLiteral(" #"));
    documentsEdit_->setTextCursor(cursor);
    documentsEdit_->setFocus();
}

void offerDocumentTypes(QFileDialog& dialog) {
    // "*" rather than "*.*": on this platform "*.*" would hide every file
    // whose name has no dot.
    dialog.setNameFilters({QStringLiteral("text files (*.txt)"), QStringLiteral("all files (*)")});
    dialog.selectNameFilter(QStringLiteral("all files (*)"));
}

} // namespace pelvan
