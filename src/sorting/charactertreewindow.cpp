#include "sorting/charactertreewindow.h"

#include "notebook/recordfile.h"
#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "sorting/charactertreemodel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

namespace pelvan {

namespace {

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
    setObjectName(QStringLiteral("CharacterTreeWindow"));
    setWindowTitle(QStringLiteral("Sort Character"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    setModal(false);
    buildControls();
    connectSignals();
    // A damaged or unreadable saved tree must not stop the program from
    // starting: it is reported, and whatever loaded is shown.
    runGuarded(services_.messages, [this] { loadSavedTree(); });
}

void CharacterTreeWindow::buildControls() {
    treeModel_ = new CharacterTreeModel(this);
    treeModel_->setObjectName(QStringLiteral("treeModel"));
    characterTree_ = new QTreeView(this);
    characterTree_->setObjectName(QStringLiteral("characterTree"));
    characterTree_->setModel(treeModel_);
    characterTree_->setHeaderHidden(true);
    characterTree_->setIndentation(19);
    characterTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    characterTree_->setSelectionMode(QAbstractItemView::SingleSelection);
    characterTree_->setUniformRowHeights(true);
    // The nodes arrive in display order (locale-aware at every level); the
    // view's own sorting would compare without the locale.
    characterTree_->setSortingEnabled(false);
    characterTree_->setFixedSize(260, 320);
    characterTree_->setAccessibleName(QStringLiteral("Characters by group"));

    rebuildProgress_ = new QProgressBar(this);
    rebuildProgress_->setObjectName(QStringLiteral("rebuildProgress"));
    rebuildProgress_->setRange(0, 100);
    rebuildProgress_->setValue(0);
    rebuildProgress_->setTextVisible(false);
    rebuildProgress_->setAccessibleName(QStringLiteral("Progress"));
    rebuildProgress_->setFixedHeight(14);

    rebuildButton_ = new QPushButton(QStringLiteral("&Rebuild"), this);
    rebuildButton_->setObjectName(QStringLiteral("rebuildButton"));
    exitButton_ = new QPushButton(QStringLiteral("E&xit"), this);
    exitButton_->setObjectName(QStringLiteral("exitButton"));

    auto* column = new QVBoxLayout(this);
    column->addWidget(characterTree_);
    column->addWidget(rebuildProgress_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(rebuildButton_);
    buttons->addWidget(exitButton_);
    column->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    rebuildAction_ = new QAction(QStringLiteral("Rebuild"), this);
    rebuildAction_->setObjectName(QStringLiteral("rebuildAction"));
    exitAction_ = new QAction(QStringLiteral("Exit"), this);
    exitAction_->setObjectName(QStringLiteral("exitAction"));
    // A double click on a name, or Enter while the tree has the focus.
    showCharactersAction_ = new QAction(QStringLiteral("Show Character"), this);
    showCharactersAction_->setObjectName(QStringLiteral("showCharactersAction"));
    showCharactersAction_->setShortcuts(
        {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    showCharactersAction_->setShortcutContext(Qt::WidgetShortcut);
    characterTree_->addAction(showCharactersAction_);

    popupMenu_ = popupMenu(this);
    helpAction_ = helpCommand(this);
    popupMenu_->addAction(helpAction_);
}

void CharacterTreeWindow::connectSignals() {
    MessageBoxes& messages = services_.messages;
    connect(rebuildButton_, &QPushButton::clicked, rebuildAction_, &QAction::trigger);
    connect(exitButton_, &QPushButton::clicked, exitAction_, &QAction::trigger);
    connect(characterTree_, &QTreeView::doubleClicked, showCharactersAction_, &QAction::trigger);
    connect(rebuildAction_, &QAction::triggered, this, guarded(messages, [this] { rebuild(); }));
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
    connect(showCharactersAction_, &QAction::triggered, this,
            &CharacterTreeWindow::showChosenCharacters);
    connect(helpAction_, &QAction::triggered, this, [this] { services_.help.showTopic(32); });
}

void CharacterTreeWindow::loadSavedTree() {
    LoadedCompactTree loaded = loadCompactTree();
    treeModel_->setNodes(std::move(loaded.tree.nodes));
    names_ = std::move(loaded.tree.names);
    if (!loaded.error.empty())
        showError(services_.messages, textOfBytes(loaded.error));
}

void CharacterTreeWindow::advanceProgress() {
    // A position past the end shows as a full bar.
    progress_ = std::min(progress_ + progressStep_, rebuildProgress_->maximum());
    if (rebuildProgress_->value() != progress_) {
        rebuildProgress_->setValue(progress_);
        rebuildProgress_->repaint();
    }
}

void CharacterTreeWindow::rebuild() {
    WaitCursor hourglass;
    const ProgressReset reset(rebuildProgress_);
    // The tree is built from the file, so the character being edited is
    // stored first.
    emit rebuildStarting();
    progress_ = 0;
    rebuildProgress_->setValue(0);
    progressStep_ = int(std::min<std::size_t>(characterRecordCount() / 10, 100));
    // A file that cannot be read leaves the tree empty.
    treeModel_->setNodes({});
    CompactCharacterTree tree = buildCompactTree(kCharacterFile, [this] { advanceProgress(); });
    names_ = std::move(tree.names);
    treeModel_->setNodes(std::move(tree.nodes));
    saveCompactTree(treeModel_->nodes(), names_);
}

void CharacterTreeWindow::showChosenCharacters() {
    const QModelIndex node = characterTree_->currentIndex();
    if (!node.isValid() || !characterTree_->selectionModel()->isSelected(node) ||
        !node.parent().isValid())
        return;
    emit charactersChosen(names_.recordsNamed(treeModel_->nodeBytes(node)));
}

std::size_t CharacterTreeWindow::characterRecordCount() const {
    // The record count of the file the notebook has just stored, for the
    // progress bar only. A file that cannot be read is reported by the
    // rebuild itself, which then leaves the tree empty.
    try {
        return std::size_t(std::max(0, countRecords(kCharacterFile)));
    } catch (const FileError&) {
        return 0;
    }
}

} // namespace pelvan
