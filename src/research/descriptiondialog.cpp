/*
 * Asks in a modal dialog for a description of one document, naming the file in bold and its folder
 * below it, each shortened to fit. askDescription() fills the labels through showDocument(),
 * clears the field, runs exec() and returns the typed text as bytes. It returns nothing only when
 * Cancel or Escape set cancelled_. Closing the window with the close box rejects without setting
 * it, so the text is still returned, even when it is empty.
 */
#include "research/descriptiondialog.h"

#include "platform/bytetext.h"
#include "platform/desktop.h"
#include "platform/fileio.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace pelvan {

namespace {

// The width of the dialog's texts and field. A longer file name or folder is
// shortened in the middle, so the dialog keeps its size on any screen.
constexpr int kTextWidth = 420;

QLabel* documentLabel(QWidget* parent, const char* name, bool bold) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // A file name is shown as it is: never as markup, never with a mnemonic.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Shows `text` in `label`, shortened in the middle to fit kTextWidth; the
// whole text is its tool tip.
void showShortened(QLabel* label, const QString& text, const QString& whole) {
    // The visible text is shortened while the tool tip keeps the whole path. An empty text hides
    // the label, so a document given without a folder shows only its name line.
    label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideMiddle, kTextWidth));
    label->setToolTip(whole);
    label->setVisible(!text.isEmpty());
}

} // namespace

DescriptionDialog::DescriptionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DescriptionDialog"));
    setWindowTitle(QStringLiteral("DescForm"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    documentNameLabel_ = documentLabel(this, "documentNameLabel", true);
    documentFolderLabel_ = documentLabel(this, "documentFolderLabel", false);
    column->addWidget(documentNameLabel_);
    column->addWidget(documentFolderLabel_);
    column->addSpacing(6);

    descriptionEdit_ = new QLineEdit(this);
    descriptionEdit_->setObjectName(QStringLiteral("descriptionEdit"));
    descriptionEdit_->setMinimumWidth(kTextWidth);
    auto* label = new QLabel(QStringLiteral("&Description of the document:"), this);
    label->setObjectName(QStringLiteral("descriptionLabel"));
    captionControl(label, descriptionEdit_);
    column->addWidget(label);
    column->addWidget(descriptionEdit_);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    // Cancel never becomes the default button when it has focus, so Enter always presses OK.
    cancelButton_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    column->addSpacing(6);
    column->addLayout(buttons);
    // The dialog takes the size of its contents and cannot be resized; with labels shortened to
    // kTextWidth that size does not depend on the path.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    // Cancel goes through cancel() rather than straight to reject(), so askDescription() can tell
    // it from the close box.
    connect(cancelButton_, &QPushButton::clicked, this, &DescriptionDialog::cancel);
    keepFieldsOnOneLine(this);
}

std::optional<std::string> DescriptionDialog::askDescription(const std::string& documentPath) {
    showDocument(documentPath);
    descriptionEdit_->clear();
    // Reset on every call, so an earlier answer or cancel never carries over to the next document.
    cancelled_ = false;
    exec();
    if (cancelled_)
        return std::nullopt;
    return bytesOfText(descriptionEdit_->text());
}

void DescriptionDialog::showDocument(const std::string& documentPath) {
    const QString whole = textOfBytes(documentPath);
    showShortened(documentNameLabel_, textOfBytes(fileNameOf(documentPath)), whole);
    const std::string folder = directoryOf(documentPath);
    // When directoryOf() gives an empty folder, the folder line is hidden rather than showing a
    // bare "in ".
    showShortened(documentFolderLabel_,
                  folder.empty() ? QString() : QStringLiteral("in ") + textOfBytes(folder), whole);
}

void DescriptionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus goes to the field when exec() shows the dialog, not when the window system shows it
    // again.
    if (!event->spontaneous())
        descriptionEdit_->setFocus();
}

void DescriptionDialog::cancel() {
    cancelled_ = true;
    reject();
}

void DescriptionDialog::keyPressEvent(QKeyEvent* event) {
    // Escape presses Cancel; the close box closes without cancelling.
    if (!escapeClicks(event, cancelButton_))
        QDialog::keyPressEvent(event);
}

} // namespace pelvan
