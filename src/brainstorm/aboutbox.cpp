/*
 * Builds a modeless About dialog: a sunken panel holding the program icon, name and version, and
 * an OK button that closes it. Its size is fixed by its layout, and each time it is shown it is
 * centred on the primary screen's available area.
 */
#include "brainstorm/aboutbox.h"

#include "platform/desktop.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pelvan {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    // Modeless: the other windows stay usable while it is open.
    setModal(false);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);

    programIconLabel_ = new QLabel(panel);
    programIconLabel_->setObjectName(QStringLiteral("programIconLabel"));
    programIconLabel_->setFixedSize(64, 64);
    // The label stays 64 by 64 and scales its pixmap to fit, so an icon of another pixel size
    // still fills it.
    programIconLabel_->setScaledContents(true);
    programIconLabel_->setPixmap(QIcon(QStringLiteral(":/pelvan/pelvan.png")).pixmap(64, 64));

    productNameLabel_ = new QLabel(QStringLiteral("Pelvan"), panel);
    productNameLabel_->setObjectName(QStringLiteral("productNameLabel"));
    productNameLabel_->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 20, true));
    versionLabel_ = new QLabel(QStringLiteral("v1.0"), panel);
    versionLabel_->setObjectName(QStringLiteral("versionLabel"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(productNameLabel_);
    texts->addWidget(versionLabel_);
    texts->addStretch();
    auto* inside = new QHBoxLayout(panel);
    inside->addWidget(programIconLabel_, 0, Qt::AlignTop);
    inside->addSpacing(12);
    inside->addLayout(texts);
    inside->addStretch();

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    // The default button, so Enter presses OK.
    okButton_->setDefault(true);
    // Closing only hides the dialog, so the same one can be shown again.
    connect(okButton_, &QPushButton::clicked, this, &QWidget::close);

    auto* column = new QVBoxLayout(this);
    column->addWidget(panel);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton_);
    bottom->addStretch();
    column->addLayout(bottom);
    // The fixed size is the layout's: a width wanted for the box is the
    // panel's, or the layout would override it.
    panel->setMinimumWidth(240);
    // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // With no primary screen the dialog stays where the platform put it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        // The frame, decoration included, is centred: on an area of 1920 by 1040 at the origin the
        // centre is (959, 519), so a 300 by 200 frame gets its top-left at (810, 420), which move
        // takes as the window's position.
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace pelvan
