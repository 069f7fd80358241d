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
    setModal(false);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setObjectName(QStringLiteral("ProgramIcon"));
    ProgramIcon->setFixedSize(64, 64);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QIcon(QStringLiteral(":/pelvan/pelvan.png")).pixmap(64, 64));

    ProductName = new QLabel(QStringLiteral("Pelvan"), panel);
    ProductName->setObjectName(QStringLiteral("ProductName"));
    ProductName->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 20, true));
    Version = new QLabel(QStringLiteral("v1.0"), panel);
    Version->setObjectName(QStringLiteral("Version"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(ProductName);
    texts->addWidget(Version);
    texts->addStretch();
    auto* inside = new QHBoxLayout(panel);
    inside->addWidget(ProgramIcon, 0, Qt::AlignTop);
    inside->addSpacing(12);
    inside->addLayout(texts);
    inside->addStretch();

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &AboutBox::OKButtonClick);

    auto* column = new QVBoxLayout(this);
    column->addWidget(panel);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OKButton);
    bottom->addStretch();
    column->addLayout(bottom);
    setMinimumWidth(260);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::OKButtonClick() { close(); }

void AboutBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace pelvan
