#include "research/descriptiondialog.h"

#include "platform/bytetext.h"
#include "platform/desktop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace pelvan {

DescriptionDialog::DescriptionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DescriptionDialog"));
    setWindowTitle(QStringLiteral("DescForm"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    descriptionEdit_ = new QLineEdit(this);
    descriptionEdit_->setObjectName(QStringLiteral("descriptionEdit"));
    descriptionEdit_->setMinimumWidth(360);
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
    cancelButton_->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    column->addSpacing(6);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &DescriptionDialog::cancel);
    keepFieldsOnOneLine(this);
}

std::optional<std::string> DescriptionDialog::askDescription() {
    descriptionEdit_->clear();
    cancelled_ = false;
    exec();
    if (cancelled_)
        return std::nullopt;
    return bytesOfText(descriptionEdit_->text());
}

void DescriptionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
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
