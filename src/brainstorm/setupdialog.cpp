#include "brainstorm/setupdialog.h"

#include "platform/bytetext.h"
#include "platform/desktop.h"
#include "common/settings.h"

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

QLineEdit* labelledEdit(QWidget* parent, QVBoxLayout* column, const char* name,
                        const QString& label) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(label, parent);
    captionControl(caption, edit);
    column->addWidget(caption);
    column->addWidget(edit);
    column->addSpacing(4);
    return edit;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A setting shown and taken back unchanged stays the same bytes.
QString text(const std::string& s) { return textOfBytes(s); }
std::string bytes(const QString& s) { return bytesOfText(s); }

} // namespace

SetupDialog::SetupDialog(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("Setup"));
    setWindowTitle(QStringLiteral("Setup"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);

    auto* column = new QVBoxLayout(this);
    ChDirs = labelledEdit(this, column, "ChDirs", QStringLiteral("&Default Directory for Characters:"));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("Characters"), QStringLiteral("Objects"),
                         QStringLiteral("Plots"), QStringLiteral("Scenes"),
                         QStringLiteral("Lessons"), QStringLiteral("Stimulate")});
    auto* pageLabel = new QLabel(QStringLiteral("Default Notebook &Page:"), this);
    captionControl(pageLabel, ComboBox1);
    column->addWidget(pageLabel);
    column->addWidget(ComboBox1);
    column->addSpacing(4);

    ELoader = labelledEdit(this, column, "ELoader", QStringLiteral("&Loader Program for Characters:"));
    BackupF = labelledEdit(this, column, "BackupF", QStringLiteral("&Backup Files to Directory:"));
    TraitFile = labelledEdit(this, column, "TraitFile", QStringLiteral("T&rait File:"));

    Traits = checkBox(this, "Traits", QStringLiteral("&Traits"));
    Birthdays = checkBox(this, "Birthdays", QStringLiteral("B&irthdays"));
    Facial = checkBox(this, "Facial", QStringLiteral("&Facial Descriptions"));
    column->addWidget(Traits);
    column->addWidget(Birthdays);
    column->addWidget(Facial);

    OK = new QPushButton(QStringLiteral("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(OK);
    column->addSpacing(6);
    column->addLayout(bottom);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Help1 = PopupMenu1->addAction(QStringLiteral("Help"));
    helpOnF1(this, Help1);
    Help1->setObjectName(QStringLiteral("Help1"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(OK, &QPushButton::clicked, this, &SetupDialog::OKClick);
    connect(Help1, &QAction::triggered, this, &SetupDialog::Help1Click);

    setMinimumWidth(340);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void SetupDialog::Fill(const Settings& settings) {
    BackupF->setText(text(settings.backupDir));
    ChDirs->setText(text(settings.characterDir));
    Traits->setChecked(settings.traitsOn);
    TraitFile->setText(text(settings.traitFileName));
    Birthdays->setChecked(settings.birthdaysOn);
    Facial->setChecked(settings.facialOn);
    ELoader->setText(text(settings.loaderProgram));
    ComboBox1->setEditText(text(settings.startPage));
}

void SetupDialog::CopyBack(Settings& settings) const {
    settings.backupDir = bytes(BackupF->text());
    settings.characterDir = bytes(ChDirs->text());
    settings.traitsOn = Traits->isChecked();
    settings.traitFileName = bytes(TraitFile->text());
    settings.birthdaysOn = Birthdays->isChecked();
    settings.facialOn = Facial->isChecked();
    settings.loaderProgram = bytes(ELoader->text());
    settings.startPage = bytes(ComboBox1->currentText());
}

void SetupDialog::OKClick() { accept(); }

void SetupDialog::Help1Click() { services_.help.showTopic(5); }

} // namespace pelvan
