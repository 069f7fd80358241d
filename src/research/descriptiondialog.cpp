#include "research/descriptiondialog.h"

#include "platform/desktop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace pelvan {

DescriptionDialog::DescriptionDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DescForm"));
    setWindowTitle(QStringLiteral("DescForm"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    Desc = new QLineEdit(this);
    Desc->setObjectName(QStringLiteral("Desc"));
    Desc->setMinimumWidth(360);
    auto* label = new QLabel(QStringLiteral("&Description of the document:"), this);
    captionControl(label, Desc);
    column->addWidget(label);
    column->addWidget(Desc);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    Cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    column->addSpacing(6);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &DescriptionDialog::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &DescriptionDialog::CancelClick);
}

void DescriptionDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormActivate();
        Desc->setFocus();
    }
}

void DescriptionDialog::FormActivate() {
    Cancelled = false;
}

void DescriptionDialog::OKClick() {
    accept();
}

void DescriptionDialog::CancelClick() {
    Cancelled = true;
    reject();
}

void DescriptionDialog::keyPressEvent(QKeyEvent* event) {
    if (!escapeClicks(event, Cancel))
        QDialog::keyPressEvent(event);
}

} // namespace pelvan
