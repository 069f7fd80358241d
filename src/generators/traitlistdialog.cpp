/*
 * A modal dialog that edits the trait file as a list: each show the program makes reloads the
 * file, the user adds, removes or copies traits, and closing writes the whole list back.
 * chooseTrait runs the dialog and returns the last trait copied, which loading clears and a failed
 * save throws away. Each command is a QAction with a button bound to it, so enabling the action
 * also enables the button. Selection changes and typed text decide which commands are offered.
 */
#include "generators/traitlistdialog.h"

#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/textfile.h"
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

TraitListDialog::TraitListDialog(const Services& services, const Settings& settings,
                                 QWidget* parent)
    : QDialog(parent), services_(services), settings_(settings) {
    setObjectName(QStringLiteral("TraitListDialog"));
    setWindowTitle(QStringLiteral("Traits"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);
    buildCommands();
    buildControls();
    connectSignals();
    keepFieldsOnOneLine(this);
}

void TraitListDialog::buildCommands() {
    // Adding waits for a trait typed, removing and copying for one selected.
    addAction_ = commandAction(this, "addAction", QStringLiteral("Add"), false);
    removeAction_ = commandAction(this, "removeAction", QStringLiteral("Remove"), false);
    copyAction_ = commandAction(this, "copyAction", QStringLiteral("Copy"), false);
    helpAction_ = helpCommand(this);
}

void TraitListDialog::buildControls() {
    auto* grid = new QGridLayout(this);
    traitList_ = new QListWidget(this);
    traitList_->setObjectName(QStringLiteral("traitList"));
    traitList_->setSortingEnabled(false);
    traitList_->setSelectionMode(QAbstractItemView::SingleSelection);
    traitList_->setMinimumSize(260, 220);
    traitList_->setAccessibleName(QStringLiteral("Traits"));
    grid->addWidget(traitList_, 0, 0, 4, 1);

    removeButton_ = commandButton(this, "removeButton", QStringLiteral("&Remove"), removeAction_);
    copyButton_ = commandButton(this, "copyButton", QStringLiteral("&Copy"), copyAction_);
    backButton_ = new QPushButton(QStringLiteral("&Back"), this);
    backButton_->setObjectName(QStringLiteral("backButton"));
    backButton_->setAutoDefault(false);
    grid->addWidget(removeButton_, 0, 1);
    grid->addWidget(copyButton_, 1, 1);
    grid->addWidget(backButton_, 3, 1, Qt::AlignBottom);
    // Row 2 takes the spare height, which pushes Back to the bottom beside the list.
    grid->setRowStretch(2, 1);

    newTraitLabel_ = new QLabel(QStringLiteral("&Trait to add:"), this);
    newTraitLabel_->setObjectName(QStringLiteral("newTraitLabel"));
    // The blank text is set before connectSignals, so it never fires textChanged and Add stays
    // disabled.
    newTraitEdit_ = new QLineEdit(QStringLiteral(" "), this);
    newTraitEdit_->setObjectName(QStringLiteral("newTraitEdit"));
    captionControl(newTraitLabel_, newTraitEdit_);
    addButton_ = commandButton(this, "addButton", QStringLiteral("&Add"), addAction_);
    grid->addWidget(newTraitLabel_, 4, 0);
    grid->addWidget(newTraitEdit_, 5, 0);
    grid->addWidget(addButton_, 5, 1);
    // The list and its buttons, then the new trait, and Back last.
    setTabOrder(traitList_, removeButton_);
    setTabOrder(removeButton_, copyButton_);
    setTabOrder(copyButton_, newTraitEdit_);
    setTabOrder(newTraitEdit_, addButton_);
    setTabOrder(addButton_, backButton_);

    // The popup menu holds only Help.
    popupMenu_ = popupMenu(this);
    popupMenu_->addAction(helpAction_);
}

void TraitListDialog::connectSignals() {
    connect(newTraitEdit_, &QLineEdit::textChanged, this, &TraitListDialog::newTraitEdited);
    // A click on the trait already selected offers Copy again after a copy.
    connect(traitList_, &QListWidget::itemClicked, this, &TraitListDialog::updateSelectionCommands);
    connect(traitList_, &QListWidget::itemSelectionChanged, this,
            &TraitListDialog::updateSelectionCommands);
    connect(backButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(addAction_, &QAction::triggered, this, &TraitListDialog::addTrait);
    connect(removeAction_, &QAction::triggered, this, &TraitListDialog::removeTrait);
    connect(copyAction_, &QAction::triggered, this, &TraitListDialog::copyTrait);
    connect(helpAction_, &QAction::triggered, this, &TraitListDialog::showHelp);
}

std::vector<std::string> TraitListDialog::traits() const {
    std::vector<std::string> traits;
    traits.reserve(std::size_t(traitList_->count()));
    for (int i = 0; i < traitList_->count(); ++i)
        traits.push_back(bytesOfText(traitList_->item(i)->text()));
    return traits;
}

std::optional<std::string> TraitListDialog::chooseTrait() {
    // exec blocks until the dialog closes; done has already saved by then, and a failed save
    // leaves nothing to return.
    exec();
    return copiedTrait_;
}

void TraitListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events from the window system, such as a restore after minimising, do not reload, so
    // edits not yet saved are kept.
    if (!event->spontaneous())
        loadTraits();
}

void TraitListDialog::loadTraits() {
    copiedTrait_.reset();
    std::vector<std::string> traits;
    try {
        traits = readTextLines(settings_.traitFileName);
    } catch (const FileError& error) {
        // Told once the window is on screen; the list keeps what it held.
        loadError_ = textOfBytes(error.what());
        // A zero-delay timer puts the message off until the event loop runs again, after the
        // dialog is on screen.
        QTimer::singleShot(0, this, &TraitListDialog::reportLoadError);
        return;
    }
    // The list is cleared only after a read that succeeded.
    traitList_->clear();
    for (const std::string& trait : traits)
        traitList_->addItem(textOfBytes(trait));
    updateSelectionCommands();
}

void TraitListDialog::reportLoadError() {
    if (!loadError_.isEmpty())
        showError(services_.messages, loadError_);
    // Cleared so a later call does not show the same message twice.
    loadError_.clear();
}

bool TraitListDialog::storeShown() {
    // Its result decides whether the copied trait is handed back.
    return runGuarded(services_.messages,
                      [this] { writeTextLines(settings_.traitFileName, traits()); });
}

void TraitListDialog::saveTraits() {
    // A list that could not be kept hands nothing over.
    if (!storeShown())
        copiedTrait_.reset();
}

void TraitListDialog::done(int result) {
    // A dialog that is not visible writes nothing, so done on a hidden dialog leaves the file as
    // it is.
    if (isVisible())
        saveTraits();
    QDialog::done(result);
}

void TraitListDialog::newTraitEdited(const QString& text) {
    // Once offered, Add stays: a trait typed and erased again adds an empty line.
    if (!text.isEmpty())
        addAction_->setEnabled(true);
}

void TraitListDialog::addTrait() {
    // The text is added exactly as typed, with no trimming and no check for duplicates.
    traitList_->addItem(newTraitEdit_->text());
    newTraitEdit_->clear();
    // Add waits again until the edit changes to a text that is not empty.
    addAction_->setEnabled(false);
}

void TraitListDialog::updateSelectionCommands() {
    // Remove and Copy act on the selected trait, so they wait for one.
    const bool selected = !traitList_->selectedItems().isEmpty();
    removeAction_->setEnabled(selected);
    copyAction_->setEnabled(selected);
}

void TraitListDialog::removeTrait() {
    const QList<QListWidgetItem*> selected = traitList_->selectedItems();
    if (!selected.isEmpty())
        delete traitList_->takeItem(traitList_->row(selected.front()));
    traitList_->clearSelection();
    // With no current row and no selection left, updateSelectionCommands turns Remove and Copy
    // off.
    traitList_->setCurrentRow(-1);
    updateSelectionCommands();
}

void TraitListDialog::copyTrait() {
    const QList<QListWidgetItem*> selected = traitList_->selectedItems();
    // Copy goes off until a click or a new selection offers it again; a later copy replaces the
    // earlier one, so the last copy is the one returned.
    copyAction_->setEnabled(false);
    if (!selected.isEmpty())
        copiedTrait_ = bytesOfText(selected.front()->text());
}

void TraitListDialog::showHelp() {
    services_.help.showTopic(52);
}

} // namespace pelvan
