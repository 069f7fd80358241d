/*
 * A modal form with one line edit for a document's description and OK and Cancel buttons. Each
 * show the program makes clears the Cancelled flag and puts the caret in the edit. OK accepts the
 * dialog, while Cancel sets Cancelled and then rejects it, so Cancelled tells whether the Cancel
 * button ended the last run.
 */
#include "research/descunit.h"

#include "platform/desktop.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace pelvan {

TDescForm::TDescForm(QWidget* parent) : QDialog(parent) {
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
    // As the default button, OK is pressed by Enter in the line edit.
    OK->setDefault(true);
    Cancel = new QPushButton(QStringLiteral("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    // Without auto-default, Cancel taking the focus never makes Enter cancel.
    Cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    column->addSpacing(6);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(OK, &QPushButton::clicked, this, &TDescForm::OKClick);
    connect(Cancel, &QPushButton::clicked, this, &TDescForm::CancelClick);
}

void TDescForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, made by the window system, keeps the flag and the focus as they were.
    if (!event->spontaneous()) {
        FormActivate();
        Desc->setFocus();
    }
}

void TDescForm::FormActivate() {
    Cancelled = false;
}

void TDescForm::OKClick() {
    accept();
}

void TDescForm::CancelClick() {
    Cancelled = true;
    reject();
}

void TDescForm::keyPressEvent(QKeyEvent* event) {
    // Keys that escapeClicks does not take get the dialog's own handling.
    if (!escapeClicks(event, Cancel))
        QDialog::keyPressEvent(event);
}

} // namespace pelvan
