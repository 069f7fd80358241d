#pragma once

#include "platform/services.h"
#include "sorting/charactertree.h"

#include <QDialog>

#include <cstddef>
#include <vector>

class QAction;
class QMenu;
class QPoint;
class QProgressBar;
class QPushButton;
class QTreeView;

namespace pelvan {

class CharacterTreeModel;

// "Sort Character": the notebook's characters under their group IDs. Built on
// demand from the character record file, saved so the last tree shows again at
// the next start, and a double click (or Enter) on a name asks the notebook to
// show it. Not modal.
class CharacterTreeWindow final : public QDialog {
    Q_OBJECT
public:
    // Shows the saved tree as it is made; a damaged or unreadable one is
    // reported.
    explicit CharacterTreeWindow(const Services& services, QWidget* parent = nullptr);

signals:
    // A rebuild reads the character file: the character being edited must be
    // stored first.
    void rebuildStarting();
    // A name was chosen: the notebook shows these character records in turn,
    // the last one staying shown.
    void charactersChosen(const std::vector<std::size_t>& records);

private:
    void buildControls();
    void connectSignals();

    void loadSavedTree();
    void rebuild();
    void showChosenCharacters();

    void advanceProgress();
    std::size_t characterRecordCount() const;

    Services services_;
    // The tree shown is the model's; the name list is behind it.
    NameList names_;
    int progressStep_ = 0;
    int progress_ = 0;

    CharacterTreeModel* treeModel_ = nullptr;
    QTreeView* characterTree_ = nullptr;
    QProgressBar* rebuildProgress_ = nullptr;
    QPushButton* rebuildButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* rebuildAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* showCharactersAction_ = nullptr;
};

} // namespace pelvan
