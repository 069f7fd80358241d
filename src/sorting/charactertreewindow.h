#pragma once

#include "platform/services.h"
#include "sorting/charactertree.h"

#include <QDialog>

#include <cstddef>
#include <string>
#include <vector>

class QAction;
class QMenu;
class QProgressBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelvan {


// "Sort Character": the notebook's characters under their group IDs. Built on
// demand from the character record file, saved so the last tree shows again at
// the next start, and a double click on a name jumps the notebook to it. Not
// modal.
class CharacterTreeWindow final : public QDialog {
    Q_OBJECT
public:
    // Loads the saved tree while it is created (FormCreate).
    explicit CharacterTreeWindow(const Services& services, QWidget* parent = nullptr);

    QTreeWidget* T = nullptr;
    QProgressBar* P = nullptr;
    QPushButton* Rebuild = nullptr;
    QPushButton* Exit = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Help1 = nullptr;

    // The tree shown and the name list behind it.
    const CharacterTree& tree() const { return tree_; }

    void FormCreate();
    void RebuildClick();
    void TDblClick();
    void ExitClick();
    void Help1Click();

    // The node text of a tree item, as bytes (what the name list holds).
    static std::string nodeText(const QTreeWidgetItem* item);

signals:
    // A rebuild reads the character file: the character being edited must be
    // stored first.
    void rebuildStarting();
    // A double click on a name: the notebook shows these character records
    // in turn, the last one staying shown.
    void charactersChosen(const std::vector<std::size_t>& records);

private:
    void showTree();
    void advanceProgress();

    // The notebook's side: each is the one place that reaches the notebook
    // window. Until the notebook is part of the program the record count is
    // taken from the record file and the other two do nothing.
    void saveShownCharacter();
    std::size_t characterRecordCount() const;
    void jumpToCharacters(const std::vector<std::size_t>& records);

    Services services_;
    CharacterTree tree_;
    int progressStep_ = 0;
    int progress_ = 0;
};

} // namespace pelvan
