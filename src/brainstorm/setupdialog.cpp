#include "brainstorm/setupdialog.h"

#include "platform/bytetext.h"
#include "platform/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelvan {

namespace {

// Puts a control under its caption in the dialog's column.
template <typename Control>
Control* addCaptioned(QDialog* dialog, QVBoxLayout* column, const char* name,
                      const QString& caption) {
    auto* control = new Control(dialog);
    control->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(caption, dialog);
    captionControl(label, control);
    column->addWidget(label);
    column->addWidget(control);
    column->addSpacing(4);
    return control;
}

QCheckBox* addCheckBox(QDialog* dialog, QVBoxLayout* column, const char* name,
                       const QString& caption) {
    auto* box = new QCheckBox(caption, dialog);
    box->setObjectName(QString::fromLatin1(name));
    column->addWidget(box);
    return box;
}

} // namespace

SetupDialog::SetupDialog(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("SetupDialog"));
    setWindowTitle(QStringLiteral("Setup"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);
    buildControls();
    connectSignals();
    // The dialog takes the size its fields and captions ask for.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepFieldsOnOneLine(this);
}

void SetupDialog::buildControls() {
    auto* column = new QVBoxLayout(this);
    characterDirEdit_ = addCaptioned<QLineEdit>(
        this, column, "characterDirEdit", QStringLiteral("&Default Directory for Characters:"));
    startPageBox_ = addCaptioned<QComboBox>(this, column, "startPageBox",
                                            QStringLiteral("Default Notebook &Page:"));
    startPageBox_->setEditable(true);
    startPageBox_->setInsertPolicy(QComboBox::NoInsert);
    startPageBox_->addItems({QStringLiteral("Characters"), QStringLiteral("Objects"),
                             QStringLiteral("Plots"), QStringLiteral("Scenes"),
                             QStringLiteral("Lessons"), QStringLiteral("Stimulate")});
    loaderEdit_ = addCaptioned<QLineEdit>(this, column, "loaderEdit",
                                          QStringLiteral("&Loader Program for Characters:"));
    backupDirEdit_ = addCaptioned<QLineEdit>(this, column, "backupDirEdit",
                                             QStringLiteral("&Backup Files to Directory:"));
    traitFileEdit_ =
        addCaptioned<QLineEdit>(this, column, "traitFileEdit", QStringLiteral("T&rait File:"));
    for (QLineEdit* path : {characterDirEdit_, loaderEdit_, backupDirEdit_, traitFileEdit_})
        leaveRoomForPath(path);

    traitsCheck_ = addCheckBox(this, column, "traitsCheck", QStringLiteral("&Traits"));
    birthdaysCheck_ = addCheckBox(this, column, "birthdaysCheck", QStringLiteral("B&irthdays"));
    facialCheck_ = addCheckBox(this, column, "facialCheck", QStringLiteral("&Facial Descriptions"));

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton_);
    column->addSpacing(6);
    column->addLayout(bottom);

    popupMenu_ = popupMenu(this);
    helpAction_ = helpCommand(this);
    popupMenu_->addAction(helpAction_);
}

void SetupDialog::connectSignals() {
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpAction_, &QAction::triggered, this, &SetupDialog::showHelp);
}

Settings SetupDialog::edit(const Settings& current) {
    showSettings(current);
    exec();
    return editedSettings(current);
}

// A setting shown and taken back unchanged stays the same bytes.
void SetupDialog::showSettings(const Settings& settings) {
    backupDirEdit_->setText(textOfBytes(settings.backupDir));
    characterDirEdit_->setText(textOfBytes(settings.characterDir));
    traitsCheck_->setChecked(settings.traitsOn);
    traitFileEdit_->setText(textOfBytes(settings.traitFileName));
    birthdaysCheck_->setChecked(settings.birthdaysOn);
    facialCheck_->setChecked(settings.facialOn);
    loaderEdit_->setText(textOfBytes(settings.loaderProgram));
    startPageBox_->setEditText(textOfBytes(settings.startPage));
}

Settings SetupDialog::editedSettings(const Settings& current) const {
    Settings edited = current;
    edited.backupDir = bytesOfText(backupDirEdit_->text());
    edited.characterDir = bytesOfText(characterDirEdit_->text());
    edited.traitsOn = traitsCheck_->isChecked();
    edited.traitFileName = bytesOfText(traitFileEdit_->text());
    edited.birthdaysOn = birthdaysCheck_->isChecked();
    edited.facialOn = facialCheck_->isChecked();
    edited.loaderProgram = bytesOfText(loaderEdit_->text());
    edited.startPage = bytesOfText(startPageBox_->currentText());
    return edited;
}

void SetupDialog::showHelp() {
    services_.help.showTopic(5);
}

} // namespace pelvan
