/*
 * Builds the modal Setup dialog and carries settings through it: edit() shows the given Settings
 * in the fields, runs the dialog, and reads the fields back over a copy of those settings. Paths
 * are shown as text of their bytes and taken back with a leading "~" expanded. The origin is kept
 * as it was while the chooser still shows it. Two Browse buttons fill their path field from a
 * folder chooser, and the popup menu carries a Help command.
 */
#include "brainstorm/setupdialog.h"

#include "brainstorm/originchooser.h"
#include "generators/origins.h"
#include "platform/bytetext.h"
#include "platform/configdir.h"
#include "platform/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelvan {

namespace {

// Puts a control under its caption in the dialog's column, with `beside`
// (when given) to its right.
template <typename Control>
Control* addCaptioned(QDialog* dialog, QVBoxLayout* column, const char* name,
                      const QString& caption, QWidget* beside = nullptr) {
    auto* control = new Control(dialog);
    control->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(caption, dialog);
    captionControl(label, control);
    column->addWidget(label);
    if (beside == nullptr) {
        column->addWidget(control);
    } else {
        auto* row = new QHBoxLayout;
        // Stretch factor 1 gives the field the row's spare width, and the Browse button keeps its
        // own size.
        row->addWidget(control, 1);
        row->addWidget(beside);
        column->addLayout(row);
    }
    // Leaves a 4-pixel gap between each captioned control and the next caption.
    column->addSpacing(4);
    return control;
}

QPushButton* browseButton(QDialog* dialog, const char* name, const QString& folderName) {
    auto* button = new QPushButton(QStringLiteral("Browse..."), dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QStringLiteral("Browse for the %1").arg(folderName));
    // With auto-default off, Enter in a field does not press a Browse button that had focus, and
    // OK stays the default button.
    button->setAutoDefault(false);
    return button;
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
    characterDirBrowseButton_ =
        browseButton(this, "characterDirBrowseButton", QStringLiteral("character folder"));
    characterDirEdit_ = addCaptioned<QLineEdit>(
        this, column, "characterDirEdit", QStringLiteral("&Default Directory for Characters:"),
        characterDirBrowseButton_);
    startPageBox_ = addCaptioned<QComboBox>(this, column, "startPageBox",
                                            QStringLiteral("Default Notebook &Page:"));
    // setEditable must come before nameControl below, which names the line edit this call creates.
    // NoInsert keeps typed page names out of the list, while editedSettings still stores whatever
    // text is typed.
    startPageBox_->setEditable(true);
    nameControl(startPageBox_, startPageBox_->accessibleName()); // its text field, made just now
    startPageBox_->setInsertPolicy(QComboBox::NoInsert);
    startPageBox_->addItems({QStringLiteral("Characters"), QStringLiteral("Objects"),
                             QStringLiteral("Plots"), QStringLiteral("Scenes"),
                             QStringLiteral("Lessons"), QStringLiteral("Stimulate")});
    loaderEdit_ = addCaptioned<QLineEdit>(this, column, "loaderEdit",
                                          QStringLiteral("&Loader Program for Characters:"));
    backupDirBrowseButton_ =
        browseButton(this, "backupDirBrowseButton", QStringLiteral("backup folder"));
    backupDirEdit_ = addCaptioned<QLineEdit>(this, column, "backupDirEdit",
                                             QStringLiteral("&Backup Files to Directory:"),
                                             backupDirBrowseButton_);
    traitFileEdit_ =
        addCaptioned<QLineEdit>(this, column, "traitFileEdit", QStringLiteral("T&rait File:"));
    for (QLineEdit* path : {characterDirEdit_, loaderEdit_, backupDirEdit_, traitFileEdit_})
        leaveRoomForPath(path);

    traitsCheck_ = addCheckBox(this, column, "traitsCheck", QStringLiteral("&Traits"));
    birthdaysCheck_ = addCheckBox(this, column, "birthdaysCheck", QStringLiteral("B&irthdays"));
    facialCheck_ = addCheckBox(this, column, "facialCheck", QStringLiteral("&Facial Descriptions"));
    column->addSpacing(4);
    originBox_ = addCaptioned<QComboBox>(this, column, "originBox",
                                         QStringLiteral("&Origin of Names and Places:"));
    originBox_->setAccessibleName(QStringLiteral("Origin"));
    originBox_->setToolTip(QStringLiteral(
        "Origin of the names and places drawn in the brainstormer and the notebook"));

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton_);
    column->addSpacing(6);
    column->addLayout(bottom);

    // The Help action sits on the popup menu, and connectSignals ties it to showHelp.
    popupMenu_ = popupMenu(this);
    helpAction_ = helpCommand(this);
    popupMenu_->addAction(helpAction_);
}

void SetupDialog::connectSignals() {
    // OK and the close box both end exec(). edit() reads the fields whatever the result, so
    // accepting here means nothing more.
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(helpAction_, &QAction::triggered, this, &SetupDialog::showHelp);
    // The lambdas capture this with the dialog as their context object, so they are disconnected
    // when the dialog is destroyed.
    connect(characterDirBrowseButton_, &QPushButton::clicked, this,
            [this] { chooseFolder(characterDirEdit_); });
    connect(backupDirBrowseButton_, &QPushButton::clicked, this,
            [this] { chooseFolder(backupDirEdit_); });
}

void SetupDialog::chooseFolder(QLineEdit* field) {
    // Starts in the folder the field names, or the nearest one above it that
    // exists, so a mistyped name still opens near it.
    QDir start(textOfBytes(expandHome(bytesOfText(field->text().trimmed()))));
    // The loop stops at a folder that exists, at the root, or when cdUp fails because the folder
    // above does not exist either.
    while (!start.exists() && !start.isRoot() && start.cdUp()) {
    }
    // A blank field gives QDir(""), the current folder, which exists. The emptiness check sends it
    // to the home folder instead, as it does any start that still does not exist.
    if (!start.exists() || field->text().trimmed().isEmpty())
        start = QDir::home();
    QFileDialog chooser(this, QStringLiteral("Choose a Folder"), start.absolutePath());
    chooser.setObjectName(QStringLiteral("folderDialog"));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly);
    // Takes the first selected path as the dialog gives it, without turning the home folder back
    // into "~".
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
        field->setText(chooser.selectedFiles().constFirst());
}

// showSettings must run first, because editedSettings compares the origin chooser with
// current.origin to decide whether the origin changed.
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
    // setEditText shows the stored page even when it is not one of the six listed names.
    startPageBox_->setEditText(textOfBytes(settings.startPage));
    // An origin that is not installed shows as "Any" at index 0, which editedSettings relies on.
    listOrigins(*originBox_, settings.origin);
}

// "~" at the start of a path is the home folder, as in a shell: the files
// behind these settings are opened without one.
Settings SetupDialog::editedSettings(const Settings& current) const {
    Settings edited = current;
    edited.backupDir = expandHome(bytesOfText(backupDirEdit_->text()));
    edited.characterDir = expandHome(bytesOfText(characterDirEdit_->text()));
    edited.traitsOn = traitsCheck_->isChecked();
    edited.traitFileName = expandHome(bytesOfText(traitFileEdit_->text()));
    edited.birthdaysOn = birthdaysCheck_->isChecked();
    edited.facialOn = facialCheck_->isChecked();
    edited.loaderProgram = expandHome(bytesOfText(loaderEdit_->text()));
    // The start page is taken as typed, with no "~" expansion.
    edited.startPage = bytesOfText(startPageBox_->currentText());
    // An origin left as shown stays as it was, installed or not.
    const bool originShownAsIs =
        originBox_->currentText() == textOfBytes(current.origin) ||
        (originBox_->currentIndex() == 0 && !isInstalledOrigin(current.origin));
    // Example: an origin that is not installed shows as "Any", and leaving it there keeps that
    // origin's bytes. Picking "Any" while the origin is installed stores the text of the "Any"
    // entry.
    if (!originShownAsIs)
        edited.origin = bytesOfText(originBox_->currentText());
    return edited;
}

void SetupDialog::showHelp() {
    services_.help.showTopic(5);
}

} // namespace pelvan
