/*
 * Shows the research groups in one list and, in the other, the descriptions of the open group's
 * documents. Clicking a description, or pressing Enter on it, opens that document in notepad
 * through the launcher. Popup menu commands, and the buttons bound to them, add, edit or delete a
 * group through the group editor, or file documents picked in a file dialog. Local files dropped
 * on the group list are filed too: the drop is accepted at once, and the filing runs queued
 * afterwards. It asks for one description per document and appends each entry to the group file.
 * Each change ends by rebuilding the group list.
 */
#include "research/researchwindow.h"

#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/desktop.h"
#include "platform/messages.h"
#include "research/descriptiondialog.h"
#include "research/groupeditordialog.h"
#include "research/groupfiles.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>

namespace pelvan {

namespace {

QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Single selection, because openGroup takes only the first selected row as the open group.
QListWidget* listControl(QWidget* parent, const char* name, int width) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFixedSize(width, 280);
    return list;
}

QLabel* captionOf(QWidget* control, const char* name, const QString& caption) {
    auto* label = new QLabel(caption, control->parentWidget());
    label->setObjectName(QString::fromLatin1(name));
    captionControl(label, control);
    return label;
}

// The local files of a drag, in the order the drag lists them. Anything that
// is not a local file is left out.
std::vector<std::string> localFilesOf(const QMimeData* mime) {
    std::vector<std::string> files;
    if (mime == nullptr || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        // The path's own bytes, also where they are not UTF-8.
        const QByteArray path =
            QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        if (!path.isEmpty())
            files.push_back(path.toStdString());
    }
    return files;
}

// Filing reads a document where it is; the drag source must never take a
// drop here for a move and delete its file.
Qt::DropAction filingAction(Qt::DropActions possible) {
    // Copy wins over link. A drag that offers only Move, for example, gets IgnoreAction and is
    // refused.
    if (possible & Qt::CopyAction)
        return Qt::CopyAction;
    if (possible & Qt::LinkAction)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

// A group list row keeps the group's file here.
constexpr int kGroupFileRole = Qt::UserRole;

// The row shows only the display name, so the group's file name is read back from the stored role
// data.
std::string groupFileOf(const QListWidgetItem* row) {
    return bytesOfText(row->data(kGroupFileRole).toString());
}

// DragLeave is not among these; eventFilter handles it separately.
bool isDragOrDrop(QEvent::Type type) {
    return type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop;
}

// A drop target is tinted with the selection's colour, lighter than the
// selection itself, so it stands apart from the open group.
QBrush dropTargetBrush(const QPalette& palette) {
    // An alpha of 112 out of 255 keeps the tint well below the full selection colour.
    QColor tint = palette.color(QPalette::Active, QPalette::Highlight);
    tint.setAlpha(112);
    return tint;
}

} // namespace

ResearchWindow::ResearchWindow(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    groupEditor_ = new GroupEditorDialog(services, this);
    descriptionDialog_ = new DescriptionDialog(this);
    setObjectName(QStringLiteral("ResearchWindow"));
    setWindowTitle(QStringLiteral("Research Index"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);
    // buildMenu needs documentList_, because the open action is parented to it, so it must follow
    // buildControls. buildButtons needs the menu's actions and the column layout, so it comes
    // last.
    buildControls();
    buildMenu();
    buildButtons();
    connectSignals();
}

void ResearchWindow::buildControls() {
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    groupList_ = listControl(this, "groupList", 200);
    documentList_ = listControl(this, "documentList", 380);
    QLabel* groupsCaption =
        captionOf(groupList_, "groupListLabel", QStringLiteral("Research &Groups"));
    QLabel* documentsCaption =
        captionOf(documentList_, "documentListLabel", QStringLiteral("Group &Files"));
    grid->addWidget(groupsCaption, 0, 0);
    grid->addWidget(documentsCaption, 0, 1);
    grid->addWidget(groupList_, 1, 0);
    grid->addWidget(documentList_, 1, 1);
    column->addLayout(grid);

    // The group list is the one drop target.
    groupList_->setAcceptDrops(true);
    groupList_->viewport()->setAcceptDrops(true);
    // Drag and drop events arrive at the viewport, so this filter sees them before the list does.
    groupList_->viewport()->installEventFilter(this);

    // Fixed size: the dialog takes its layout's size and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ResearchWindow::buildButtons() {
    // The popup menu's commands, in sight: each button is its command.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(
        commandButton(this, "addGroupButton", QStringLiteral("&Add Group"), addGroupAction_));
    bottom->addWidget(
        commandButton(this, "editGroupButton", QStringLiteral("&Edit Group"), editGroupAction_));
    bottom->addWidget(commandButton(this, "deleteGroupButton", QStringLiteral("&Delete Group"),
                                    deleteGroupAction_));
    bottom->addWidget(commandButton(this, "addDocumentButton", QStringLiteral("Add D&ocument..."),
                                    addDocumentAction_));
    bottom->addStretch();
    exitButton_ = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton_->setObjectName(QStringLiteral("exitButton"));
    // Without auto-default, focusing Exit never makes Enter close the window.
    exitButton_->setAutoDefault(false);
    bottom->addWidget(exitButton_);
    // The cast relies on buildControls having made the window's layout a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(bottom);
}

void ResearchWindow::buildMenu() {
    popupMenu_ = popupMenu(this);
    addGroupAction_ = menuItem(popupMenu_, "addGroupAction", QStringLiteral("Add Research Group"));
    editGroupAction_ =
        menuItem(popupMenu_, "editGroupAction", QStringLiteral("Edit Research Group"));
    deleteGroupAction_ =
        menuItem(popupMenu_, "deleteGroupAction", QStringLiteral("Delete Research Group"));
    addDocumentAction_ =
        menuItem(popupMenu_, "addDocumentAction", QStringLiteral("Add Document..."));
    popupMenu_->addSeparator();
    helpAction_ = menuItem(popupMenu_, "helpAction", QStringLiteral("Help"));
    exitAction_ = menuItem(popupMenu_, "exitAction", QStringLiteral("Exit"));

    // Clicking a description and pressing Enter on it open the document.
    openDocumentAction_ = new QAction(QStringLiteral("Open Document"), documentList_);
    openDocumentAction_->setObjectName(QStringLiteral("openDocumentAction"));
    openDocumentAction_->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // As a widget shortcut, Enter opens a document only while the document list has focus.
    openDocumentAction_->setShortcutContext(Qt::WidgetShortcut);
    documentList_->addAction(openDocumentAction_);
}

void ResearchWindow::connectSignals() {
    helpOnF1(this, helpAction_);

    connect(addGroupAction_, &QAction::triggered, this, &ResearchWindow::addGroup);
    connect(editGroupAction_, &QAction::triggered, this, &ResearchWindow::editGroup);
    connect(deleteGroupAction_, &QAction::triggered, this, &ResearchWindow::deleteGroup);
    connect(addDocumentAction_, &QAction::triggered, this, &ResearchWindow::addDocuments);
    connect(helpAction_, &QAction::triggered, this, [this] { services_.help.showTopic(11); });
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    // The Exit button and the menu entry share one action, so both simply close the window.
    connect(exitButton_, &QPushButton::clicked, exitAction_, &QAction::trigger);
    connect(openDocumentAction_, &QAction::triggered, this, &ResearchWindow::openDocument);
    // openDocument reads the current row, which the click has already made the clicked row.
    connect(documentList_, &QListWidget::itemClicked, openDocumentAction_, &QAction::trigger);
    // showGroups and selectGroup block this signal while they change the list, so only a user's
    // choice re-reads the documents here.
    connect(groupList_, &QListWidget::itemSelectionChanged, this, &ResearchWindow::showOpenGroup);
    connect(this, &QDialog::finished, this, &ResearchWindow::closed);
}

void ResearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The groups are listed anew each time the program shows the window.
    if (!event->spontaneous())
        showGroups();
}

void ResearchWindow::showGroups() {
    // Signals are blocked, so clearing the list does not clear the document list; the last group's
    // documents stay shown.
    const QSignalBlocker quiet(groupList_);
    // clear deletes the highlighted row, so the pointer is dropped before that happens.
    dropTarget_ = nullptr;
    groupList_->clear();
    // A row shows the group's name; its file stays behind it.
    for (const std::string& file : listGroups()) {
        auto* row = new QListWidgetItem(textOfBytes(groupDisplayName(file)), groupList_);
        row->setData(kGroupFileRole, textOfBytes(file));
    }
}

std::string ResearchWindow::openGroup() const {
    const QList<QListWidgetItem*> selected = groupList_->selectedItems();
    // No selection gives "", which every command treats as "no open group".
    if (selected.isEmpty())
        return {};
    return groupFileOf(selected.constFirst());
}

void ResearchWindow::showOpenGroup() {
    const std::string group = openGroup();
    // With no selection, the document list is left as it is.
    if (!group.empty())
        showDocuments(group);
}

// Returns the result of runGuarded, which is false when the group could not be read and the error
// was reported.
bool ResearchWindow::showDocuments(const std::string& groupName) {
    // Both lists are emptied together and filled in step, so row i's document is
    // documentPaths_[i].
    documentList_->clear();
    documentPaths_.clear();
    return runGuarded(services_.messages, [&] {
        for (GroupEntry& entry : readGroupEntries(groupName)) {
            documentList_->addItem(textOfBytes(entry.description));
            documentPaths_.push_back(std::move(entry.path));
        }
    });
}

void ResearchWindow::openDocument() {
    const int row = documentList_->currentRow();
    // currentRow is -1 when no row is current, and a row without a stored path is ignored too.
    if (row < 0 || std::size_t(row) >= documentPaths_.size())
        return;
    // No shell sees this: the launcher takes "notepad" as the program and the
    // path part (blanks and all) as its one argument. An editor that cannot
    // be started is reported.
    runGuarded(services_.messages,
               [&] { services_.launcher.start("notepad " + documentPaths_[std::size_t(row)]); });
}

void ResearchWindow::addGroup() {
    groupEditor_->addGroup();
    // The group list is rebuilt after the modal editor closes, whether the editor saved or was
    // cancelled.
    showGroups();
}

void ResearchWindow::editGroup() {
    const std::string group = openGroup();
    if (group.empty()) {
        showNoOpenGroup();
        return;
    }
    groupEditor_->editGroup(group);
    // The edited file's entries are re-read, then the group list is rebuilt, which leaves no row
    // selected.
    showDocuments(group);
    showGroups();
}

void ResearchWindow::deleteGroup() {
    const std::string group = openGroup();
    if (group.empty()) {
        showNoOpenGroup();
        return;
    }
    // Any answer but OK, including closing the message, keeps the group.
    if (services_.messages.show(this, QStringLiteral("Delete Group?"),
                                QStringLiteral("Are you sure?"), MessageKind::Question,
                                MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // A file that cannot be deleted simply stays in the list.
    pelvan::deleteGroup(group);
    // The group list is rebuilt from the directory, so it shows whether the file is really gone.
    showGroups();
}

void ResearchWindow::addDocuments() {
    const std::string group = openGroup();
    if (group.empty()) {
        showNoOpenGroup();
        return;
    }
    // The first choice starts in the research folder; later ones where the
    // last one ended.
    if (documentFolder_.isEmpty())
        documentFolder_ = textOfBytes(researchDirectory());
    QFileDialog chooser(this, QStringLiteral("Add Document"), documentFolder_);
    chooser.setObjectName(QStringLiteral("documentDialog"));
    // ExistingFiles lets several existing documents be picked and filed in one go.
    chooser.setFileMode(QFileDialog::ExistingFiles);
    offerDocumentTypes(chooser);
    if (chooser.exec() != QDialog::Accepted)
        return;
    // The folder of this choice is kept, so the next chooser opens there.
    documentFolder_ = chooser.directory().absolutePath();
    std::vector<std::string> files;
    for (const QString& file : chooser.selectedFiles())
        files.push_back(bytesOfText(file));
    // Filed as a drop on the open group files them.
    fileDroppedDocuments(group, files);
}

bool ResearchWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != groupList_->viewport())
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::DragLeave) {
        showDropTarget(nullptr);
        // Returning true for these events keeps the list's own drag and drop handling from
        // running.
        return true;
    }
    if (!isDragOrDrop(event->type()))
        return QDialog::eventFilter(watched, event);
    takeDrop(static_cast<QDropEvent*>(event)); // enter and move events are drop events
    return true;
}

void ResearchWindow::takeDrop(QDropEvent* drop) {
    // Enter, move and drop all pass through the same test. A drag that cannot be filed, for
    // example one that carries no local file or offers only Move, is refused from the moment it
    // enters.
    std::vector<std::string> files = localFilesOf(drop->mimeData());
    const Qt::DropAction action = filingAction(drop->possibleActions());
    if (files.empty() || action == Qt::IgnoreAction) {
        showDropTarget(nullptr);
        drop->ignore();
        return;
    }
    drop->setDropAction(action);
    drop->accept();
    // The row under the pointer, or null below the last row.
    QListWidgetItem* target = groupList_->itemAt(drop->position().toPoint());
    // Enter and move only move the highlight; only the drop goes on to filing.
    if (drop->type() != QEvent::Drop) {
        showDropTarget(target);
        return;
    }
    showDropTarget(nullptr);

    // Beeps once for each accepted drop, before any description is asked for.
    QApplication::beep();
    // Below the rows a drop goes to the open group.
    std::string group = target != nullptr ? groupFileOf(target) : openGroup();
    // Filed once the drop is over: the description dialogs must not keep the
    // drag source waiting.
    QMetaObject::invokeMethod(
        this,
        [this, group = std::move(group), files = std::move(files)] {
            // The lambda owns moved copies of the group and the files, so it does not depend on
            // the drop event, which is gone by the time it runs.
            fileDroppedDocuments(group, files);
        },
        Qt::QueuedConnection);
}

void ResearchWindow::showDropTarget(QListWidgetItem* group) {
    // At most one row is tinted. The same row again changes nothing, and null just clears the
    // tint.
    if (group == dropTarget_)
        return;
    if (dropTarget_ != nullptr)
        dropTarget_->setData(Qt::BackgroundRole, QVariant());
    dropTarget_ = group;
    if (dropTarget_ != nullptr)
        dropTarget_->setBackground(dropTargetBrush(groupList_->palette()));
}

void ResearchWindow::fileDroppedDocuments(const std::string& groupName,
                                          const std::vector<std::string>& files) {
    if (groupName.empty()) {
        // An empty group name reaches this point from a drop below the rows, or from Add Document,
        // when no group is open.
        showNoOpenGroup();
        return;
    }
    // The writer sees the group's documents while describing the new ones.
    selectGroup(groupName);
    // When the group cannot be read, the error has already been reported and no description is
    // asked for.
    if (showDocuments(groupName)) {
        // All the files share one guard. The first failure ends the loop and is reported: entries
        // already appended stay, and the files after it are never asked about. The document list
        // is refreshed only when every file got through.
        runGuarded(services_.messages, [&] {
            for (const std::string& file : files)
                fileDocument(groupName, file);
            showDocuments(groupName);
        });
    }
    // The group list is rebuilt last, which leaves no row selected while the documents stay shown.
    showGroups();
}

void ResearchWindow::selectGroup(const std::string& groupName) {
    // Signals are blocked so that this selection does not re-read the documents;
    // fileDroppedDocuments calls showDocuments itself.
    const QSignalBlocker quiet(groupList_);
    groupList_->clearSelection();
    for (int i = 0; i < groupList_->count(); ++i) {
        if (groupFileOf(groupList_->item(i)) == groupName) {
            groupList_->setCurrentItem(groupList_->item(i));
            // A group missing from the list leaves the selection empty.
            return;
        }
    }
}

void ResearchWindow::fileDocument(const std::string& groupName, const std::string& path) {
    GroupAppender group(groupName); // the group must exist before anything is asked
    // Cancel gives no value and files nothing. Any other answer is filed as typed, even an empty
    // line.
    if (const std::optional<std::string> description = descriptionDialog_->askDescription(path))
        group.append(path, *description);
}

void ResearchWindow::showNoOpenGroup() {
    services_.messages.show(this, QStringLiteral("Oops"),
                            QStringLiteral("Sorry, please open a research group"),
                            MessageKind::Information, MessageButtons::Ok);
}

} // namespace pelvan
