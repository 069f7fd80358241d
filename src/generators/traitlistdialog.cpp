#include "generators/traitlistdialog.h"

#include "platform/bytetext.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "platform/messages.h"
#include "common/settings.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

namespace pelvan {

namespace {

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption, bool enabled) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    button->setEnabled(enabled);
    return button;
}

} // namespace

TraitListDialog::TraitListDialog(const Services& services, const Settings& settings, QWidget* parent)
    : QDialog(parent), services_(services), settings_(settings) {
    setObjectName(QStringLiteral("FTrait"));
    setWindowTitle(QStringLiteral("Traits"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);

    auto* grid = new QGridLayout(this);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSortingEnabled(false);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setMinimumSize(260, 220);
    ListBox1->setAccessibleName(QStringLiteral("Traits"));
    grid->addWidget(ListBox1, 0, 0, 4, 1);

    Remove = pushButton(this, "Remove", QStringLiteral("&Remove"), false);
    Copy = pushButton(this, "Copy", QStringLiteral("&Copy"), false);
    Button1 = pushButton(this, "Button1", QStringLiteral("&Back"), true);
    grid->addWidget(Remove, 0, 1);
    grid->addWidget(Copy, 1, 1);
    grid->addWidget(Button1, 3, 1, Qt::AlignBottom);
    grid->setRowStretch(2, 1);

    Label1 = new QLabel(QStringLiteral("&Trait to add:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    NewTrait = new QLineEdit(QStringLiteral(" "), this);
    NewTrait->setObjectName(QStringLiteral("NewTrait"));
    captionControl(Label1, NewTrait);
    Add = pushButton(this, "Add", QStringLiteral("&Add"), false);
    grid->addWidget(Label1, 4, 0);
    grid->addWidget(NewTrait, 5, 0);
    grid->addWidget(Add, 5, 1);
    // The list and its buttons, then the new trait, and Back last.
    setTabOrder(ListBox1, Remove);
    setTabOrder(Remove, Copy);
    setTabOrder(Copy, NewTrait);
    setTabOrder(NewTrait, Add);
    setTabOrder(Add, Button1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Help1 = PopupMenu1->addAction(QStringLiteral("Help"));
    helpOnF1(this, Help1);
    Help1->setObjectName(QStringLiteral("Help1"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(NewTrait, &QLineEdit::textChanged, this, &TraitListDialog::NewTraitChange);
    connect(Add, &QPushButton::clicked, this, &TraitListDialog::AddClick);
    connect(ListBox1, &QListWidget::itemClicked, this, &TraitListDialog::ListBox1Click);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TraitListDialog::ListBox1Click);
    connect(Remove, &QPushButton::clicked, this, &TraitListDialog::RemoveClick);
    connect(Copy, &QPushButton::clicked, this, &TraitListDialog::CopyClick);
    connect(Button1, &QPushButton::clicked, this, &TraitListDialog::Button1Click);
    connect(Help1, &QAction::triggered, this, &TraitListDialog::Help1Click);
}

std::vector<std::string> TraitListDialog::Traits() const {
    std::vector<std::string> traits;
    traits.reserve(std::size_t(ListBox1->count()));
    for (int i = 0; i < ListBox1->count(); ++i)
        traits.push_back(bytesOfText(ListBox1->item(i)->text()));
    return traits;
}

std::optional<std::string> TraitListDialog::chooseTrait() {
    exec();
    if (!TraitCopied)
        return std::nullopt;
    return CopiedTrait;
}

void TraitListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TraitListDialog::FormActivate() {
    TraitCopied = false;
    CopiedTrait.clear();
    std::vector<std::string> traits;
    try {
        traits = readTextLines(settings_.traitFileName);
    } catch (const FileError& error) {
        // Told once the window is on screen; the list keeps what it held.
        loadError_ = QString::fromLocal8Bit(error.what());
        QTimer::singleShot(0, this, &TraitListDialog::reportLoadError);
        return;
    }
    ListBox1->clear();
    for (const std::string& trait : traits)
        ListBox1->addItem(textOfBytes(trait));
    ListBox1Click();
}

void TraitListDialog::reportLoadError() {
    if (!loadError_.isEmpty())
        showError(services_.messages, loadError_);
    loadError_.clear();
}

void TraitListDialog::FormClose() {
    try {
        writeTextLines(settings_.traitFileName, Traits());
    } catch (const FileError& error) {
        TraitCopied = false;
        CopiedTrait.clear();
        showError(services_.messages, textOfBytes(error.what()));
    }
}

void TraitListDialog::done(int result) {
    if (isVisible())
        FormClose();
    QDialog::done(result);
}

void TraitListDialog::NewTraitChange(const QString& text) {
    if (!text.isEmpty())
        Add->setEnabled(true);
}

void TraitListDialog::AddClick() {
    ListBox1->addItem(NewTrait->text());
    NewTrait->clear();
    Add->setEnabled(false);
}

void TraitListDialog::ListBox1Click() {
    // Remove and Copy act on the selected trait, so they wait for one.
    const bool selected = !ListBox1->selectedItems().isEmpty();
    Remove->setEnabled(selected);
    Copy->setEnabled(selected);
}

void TraitListDialog::RemoveClick() {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (!selected.isEmpty())
        delete ListBox1->takeItem(ListBox1->row(selected.front()));
    ListBox1->clearSelection();
    ListBox1->setCurrentRow(-1);
    ListBox1Click();
}

void TraitListDialog::CopyClick() {
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    Copy->setEnabled(false);
    if (selected.isEmpty())
        return;
    CopiedTrait = bytesOfText(selected.front()->text());
    TraitCopied = true;
}

void TraitListDialog::Button1Click() {
    close();
}

void TraitListDialog::Help1Click() {
    services_.help.showTopic(52);
}

} // namespace pelvan
