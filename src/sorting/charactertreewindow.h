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
class QTreeWidget;

namespace pelvan {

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

    void showTree();
    void advanceProgress();
    std::size_t characterRecordCount() const;

    Services services_;
    // The tree shown and the name list behind it.
    CharacterTree tree_;
    int progressStep_ = 0;
    int progress_ = 0;

    QTreeWidget* characterTree_ = nullptr;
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
