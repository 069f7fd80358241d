#include "sorting/charactertreewindow.h"

#include "platform/desktop.h"
#include "platform/fileio.h"
#include "notebook/recordfile.h"
#include "platform/bytetext.h"
#include "platform/messages.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressBar>
#include <QSpinBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace pelvan {

namespace {

constexpr int kNodeBytesRole = Qt::UserRole;

// An item for a node and, below it, for all of its children. The node's bytes
// ride along, so a name compares with the name list exactly as stored.
QTreeWidgetItem* itemFor(const TreeNode& node) {
    auto* item = new QTreeWidgetItem(QStringList{QString::fromUtf8(node.text)});
    item->setData(0, kNodeBytesRole, QByteArray::fromStdString(node.text));
    QList<QTreeWidgetItem*> children;
    children.reserve(qsizetype(node.children.size()));
    for (const TreeNode& child : node.children)
        children.append(itemFor(child));
    item->addChildren(children);
    return item;
}

// Puts the progress bar back to 0 when a rebuild ends, however it ends.
class ProgressReset final {
public:
    explicit ProgressReset(QProgressBar* bar) : bar_(bar) {}
    ~ProgressReset() { bar_->setValue(0); }
    ProgressReset(const ProgressReset&) = delete;
    ProgressReset& operator=(const ProgressReset&) = delete;

private:
    QProgressBar* bar_;
};

} // namespace

CharacterTreeWindow::CharacterTreeWindow(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("FTree"));
    setWindowTitle(QStringLiteral("Sort Character"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(false);

    T = new QTreeWidget(this);
    T->setObjectName(QStringLiteral("T"));
    T->setColumnCount(1);
    T->setHeaderHidden(true);
    T->setIndentation(19);
    T->setEditTriggers(QAbstractItemView::NoEditTriggers);
    T->setSelectionMode(QAbstractItemView::SingleSelection);
    T->setUniformRowHeights(true);
    // The nodes arrive in display order (locale-aware at every level); the
    // view's own sorting would compare without the locale.
    T->setSortingEnabled(false);
    T->setFixedSize(260, 320);
    T->setAccessibleName(QStringLiteral("Characters by group"));

    P = new QProgressBar(this);
    P->setObjectName(QStringLiteral("P"));
    P->setRange(0, 100);
    P->setValue(0);
    P->setTextVisible(false);
    P->setFixedHeight(14);

    Rebuild = new QPushButton(QStringLiteral("&Rebuild"), this);
    Rebuild->setObjectName(QStringLiteral("Rebuild"));
    Exit = new QPushButton(QStringLiteral("E&xit"), this);
    Exit->setObjectName(QStringLiteral("Exit"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(T);
    column->addWidget(P);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Rebuild);
    buttons->addWidget(Exit);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Help1 = PopupMenu1->addAction(QStringLiteral("Help"));
    helpOnF1(this, Help1);
    Help1->setObjectName(QStringLiteral("Help1"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(Rebuild, &QPushButton::clicked, this, &CharacterTreeWindow::RebuildClick);
    connect(Exit, &QPushButton::clicked, this, &CharacterTreeWindow::ExitClick);
    connect(T, &QTreeWidget::itemDoubleClicked, this, &CharacterTreeWindow::TDblClick);
    onEnterKey(T, [this] { TDblClick(); });
    connect(Help1, &QAction::triggered, this, &CharacterTreeWindow::Help1Click);

    FormCreate();
}

std::string CharacterTreeWindow::nodeText(const QTreeWidgetItem* item) {
    return item->data(0, kNodeBytesRole).toByteArray().toStdString();
}

void CharacterTreeWindow::FormCreate() {
    // A damaged or unreadable saved tree must not stop the program from
    // starting: it is reported, and whatever loaded is shown.
    try {
        LoadedCharacterTree loaded = loadCharacterTree();
        tree_ = std::move(loaded.tree);
        showTree();
        if (!loaded.error.empty())
            showError(services_.messages, QString::fromUtf8(loaded.error));
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
}

void CharacterTreeWindow::showTree() {
    T->setUpdatesEnabled(false);
    T->clear();
    QList<QTreeWidgetItem*> groups;
    groups.reserve(qsizetype(tree_.Nodes.size()));
    for (const TreeNode& node : tree_.Nodes)
        groups.append(itemFor(node));
    T->addTopLevelItems(groups);
    T->setUpdatesEnabled(true);
}

void CharacterTreeWindow::advanceProgress() {
    // A position past the end shows as a full bar.
    progress_ = std::min(progress_ + progressStep_, P->maximum());
    if (P->value() != progress_) {
        P->setValue(progress_);
        P->repaint();
    }
}

void CharacterTreeWindow::RebuildClick() {
    WaitCursor hourglass;
    const ProgressReset reset(P);
    saveShownCharacter();
    progress_ = 0;
    P->setValue(0);
    progressStep_ = int(std::min<std::size_t>(characterRecordCount() / 10, 100));
    tree_.Nodes.clear();
    T->clear();
    tree_ = buildCharacterTree(kCharacterFile, [this] { advanceProgress(); });
    showTree();
    saveCharacterTree(tree_);
}

void CharacterTreeWindow::TDblClick() {
    const QTreeWidgetItem* node = T->currentItem();
    if (node == nullptr || !node->isSelected() || node->parent() == nullptr)
        return;
    jumpToCharacters(tree_.recordsNamed(nodeText(node)));
}

void CharacterTreeWindow::ExitClick() {
    close();
}

void CharacterTreeWindow::Help1Click() {
    services_.help.showTopic(32);
}

void CharacterTreeWindow::saveShownCharacter() {
    // The tree is built from the file, so the character being edited is
    // stored first.
    emit rebuildStarting();
}

std::size_t CharacterTreeWindow::characterRecordCount() const {
    // The notebook's count of character records (its HowMany for "C"). A file
    // that cannot be read is reported by the rebuild itself, which then
    // leaves the tree empty.
    try {
        return std::size_t(std::max(0, countRecords(kCharacterFile)));
    } catch (const FileError&) {
        return 0;
    }
}

void CharacterTreeWindow::jumpToCharacters(const std::vector<std::size_t>& records) {
    emit charactersChosen(records);
}

} // namespace pelvan
