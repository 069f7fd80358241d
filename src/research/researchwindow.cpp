#include "research/researchwindow.h"

#include "platform/bytetext.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "research/descriptiondialog.h"
#include "research/groupfiles.h"
#include "research/groupeditordialog.h"
#include "platform/messages.h"

#include <QApplication>
#include <QAction>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

namespace pelvan {

namespace {

QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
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
    if (possible & Qt::CopyAction)
        return Qt::CopyAction;
    if (possible & Qt::LinkAction)
        return Qt::LinkAction;
    return Qt::IgnoreAction;
}

} // namespace

ResearchWindow::ResearchWindow(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    editor_ = new GroupEditorDialog(services, this);
    describe_ = new DescriptionDialog(this);
    setObjectName(QStringLiteral("RForm"));
    setWindowTitle(QStringLiteral("Research Index"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(true);
    buildControls();
    buildMenu();
    FormCreate();
}

ResearchWindow::~ResearchWindow() {
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
}

void ResearchWindow::buildControls() {
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;

    ListOfGroups = new QListWidget(this);
    ListOfGroups->setObjectName(QStringLiteral("ListOfGroups"));
    ListOfGroups->setSelectionMode(QAbstractItemView::SingleSelection);
    ListOfGroups->setFixedSize(200, 280);
    Label1 = new QLabel(QStringLiteral("Research &Groups"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    captionControl(Label1, ListOfGroups);

    Desc = new QListWidget(this);
    Desc->setObjectName(QStringLiteral("Desc"));
    Desc->setSelectionMode(QAbstractItemView::SingleSelection);
    Desc->setFixedSize(380, 280);
    Label2 = new QLabel(QStringLiteral("Group &Files"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    captionControl(Label2, Desc);

    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Label2, 0, 1);
    grid->addWidget(ListOfGroups, 1, 0);
    grid->addWidget(Desc, 1, 1);
    column->addLayout(grid);

    HideMemo = new QListWidget(this);
    HideMemo->setObjectName(QStringLiteral("HideMemo"));
    HideMemo->hide();

    Exit = new QPushButton(QStringLiteral("E&xit"), this);
    Exit->setObjectName(QStringLiteral("Exit"));
    Exit->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Exit);
    column->addLayout(bottom);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(ListOfGroups, &QListWidget::itemSelectionChanged, this, &ResearchWindow::groupSelectionChanged);
    connect(Desc, &QListWidget::itemClicked, this, &ResearchWindow::DescClick);
    onEnterKey(Desc, [this] { DescClick(); });
    connect(Exit, &QPushButton::clicked, this, &ResearchWindow::ExitClick);
    connect(this, &QDialog::finished, this, &ResearchWindow::FormClose);
}

void ResearchWindow::buildMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Add1 = menuItem(PopupMenu1, "Add1", QStringLiteral("Add Research Group"));
    Edit1 = menuItem(PopupMenu1, "Edit1", QStringLiteral("Edit Research Group"));
    DeleteResearchGroup1 =
        menuItem(PopupMenu1, "DeleteResearchGroup1", QStringLiteral("Delete Research Group"));
    PopupMenu1->addSeparator();
    Help1 = menuItem(PopupMenu1, "Help1", QStringLiteral("Help"));
    helpOnF1(this, Help1);
    Exut1 = menuItem(PopupMenu1, "Exut1", QStringLiteral("Exit"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(Add1, &QAction::triggered, this, &ResearchWindow::Add1Click);
    connect(Edit1, &QAction::triggered, this, &ResearchWindow::Edit1Click);
    connect(DeleteResearchGroup1, &QAction::triggered, this, &ResearchWindow::DeleteResearchGroup1Click);
    connect(Help1, &QAction::triggered, this, &ResearchWindow::Help1Click);
    connect(Exut1, &QAction::triggered, this, &ResearchWindow::Exut1Click);
}

void ResearchWindow::FormCreate() {
    // The group list is the one drop target; the hook sees its drops before
    // the list does.
    ListOfGroups->setAcceptDrops(true);
    ListOfGroups->viewport()->setAcceptDrops(true);
    qApp->installEventFilter(this);
}

void ResearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void ResearchWindow::FormActivate() {
    DrawLIst();
}

void ResearchWindow::FormClose() {
    emit closed();
}

void ResearchWindow::DrawLIst() {
    const QSignalBlocker quiet(ListOfGroups);
    ListOfGroups->clear();
    for (const std::string& name : listGroups())
        ListOfGroups->addItem(textOfBytes(name));
}

std::string ResearchWindow::OpenGroup() const {
    const QList<QListWidgetItem*> selected = ListOfGroups->selectedItems();
    if (selected.isEmpty())
        return {};
    return bytesOfText(selected.constFirst()->text());
}

void ResearchWindow::groupSelectionChanged() {
    if (!ListOfGroups->selectedItems().isEmpty())
        ListofGroupsClick();
}

void ResearchWindow::ListofGroupsClick() {
    const std::string group = OpenGroup();
    if (!group.empty())
        readGroup(group);
}

void ResearchWindow::readGroup(const std::string& groupName) {
    Desc->clear();
    HideMemo->clear();
    std::vector<GroupEntry> entries;
    try {
        entries = readGroupEntries(groupName);
    } catch (const FileError& error) {
        reportError(error.what());
        return;
    }
    for (const GroupEntry& entry : entries) {
        Desc->addItem(textOfBytes(entry.description));
        auto* path = new QListWidgetItem(textOfBytes(entry.path), HideMemo);
        path->setData(Qt::UserRole, QByteArray::fromStdString(entry.path));
    }
}

void ResearchWindow::DescClick() {
    const int row = Desc->currentRow();
    if (row < 0 || row >= HideMemo->count())
        return;
    // No shell sees this: the launcher takes "notepad" as the program and the
    // path part (blanks and all) as its one argument.
    const QByteArray path = HideMemo->item(row)->data(Qt::UserRole).toByteArray();
    services_.launcher.start("notepad " + path.toStdString());
}

void ResearchWindow::ExitClick() {
    close();
}

void ResearchWindow::Exut1Click() {
    close();
}

void ResearchWindow::AddNewGroupClick() {
    if (GroupEditorDialog* editor = editor_) {
        editor->GroupToEdit.clear();
        editor->exec();
    }
    DrawLIst();
}

void ResearchWindow::EditClick() {
    const std::string group = OpenGroup();
    if (group.empty()) {
        showNoOpenGroup();
        return;
    }
    if (GroupEditorDialog* editor = editor_) {
        editor->GroupToEdit = group;
        editor->exec();
    }
    readGroup(group);
    DrawLIst();
}

void ResearchWindow::DeleteResearchGroup1Click() {
    const std::string group = OpenGroup();
    if (group.empty()) {
        showNoOpenGroup();
        return;
    }
    if (services_.messages.show(this, QStringLiteral("Delete Group?"),
                                QStringLiteral("Are you sure?"), MessageKind::Question,
                                MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    // A file that cannot be deleted simply stays in the list.
    deleteGroup(group);
    DrawLIst();
}

void ResearchWindow::Help1Click() {
    services_.help.showTopic(11);
}

void ResearchWindow::fileDocument(const std::string& groupName, const std::string& path) {
    DescriptionDialog* ask = describe_;
    GroupAppender group(groupName); // the group must exist before anything is asked
    ask->Desc->clear();
    ask->exec();
    if (!ask->Cancelled)
        group.Append(path, bytesOfText(ask->Desc->text()));
}

void ResearchWindow::AddToFile(const std::string& path) {
    const std::string group = OpenGroup();
    if (group.empty()) {
        showNoOpenGroup();
        return;
    }
    try {
        fileDocument(group, path);
    } catch (const FileError& error) {
        reportError(error.what());
        return;
    }
    readGroup(group);
}

void ResearchWindow::WMDropFiles(const std::vector<std::string>& files) {
    const std::string group = OpenGroup();
    if (group.empty()) {
        showNoOpenGroup();
        return;
    }
    try {
        for (const std::string& file : files)
            fileDocument(group, file);
        readGroup(group);
    } catch (const FileError& error) {
        reportError(error.what());
    }
    FormActivate();
}

bool ResearchWindow::eventFilter(QObject* watched, QEvent* event) {
    return AppOnMessage(watched, event) || QDialog::eventFilter(watched, event);
}

bool ResearchWindow::AppOnMessage(QObject* receiver, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    if (receiver != ListOfGroups && receiver != ListOfGroups->viewport())
        return false;

    auto* drop = static_cast<QDropEvent*>(event); // enter and move events are drop events
    std::vector<std::string> files = localFilesOf(drop->mimeData());
    const Qt::DropAction action = filingAction(drop->possibleActions());
    if (files.empty() || action == Qt::IgnoreAction) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(action);
    drop->accept();
    if (type != QEvent::Drop)
        return true;

    QApplication::beep();
    // Filed once the drop is over: the description dialogs must not keep the
    // drag source waiting.
    QMetaObject::invokeMethod(
        this, [this, files = std::move(files)] { WMDropFiles(files); }, Qt::QueuedConnection);
    return true;
}

void ResearchWindow::showNoOpenGroup() {
    services_.messages.show(this, QStringLiteral("Oops"),
                            QStringLiteral("Sorry, please open a research group"),
                            MessageKind::Information, MessageButtons::Ok);
}

void ResearchWindow::reportError(const char* text) {
    showError(services_.messages, QString::fromLocal8Bit(text));
}

} // namespace pelvan
