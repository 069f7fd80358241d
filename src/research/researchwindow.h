#pragma once

#include "platform/services.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QDropEvent;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPushButton;

namespace pelvan {

class DescriptionDialog;
class GroupEditorDialog;

// The research window, "Research Index": lists the research groups, shows the
// open group's documents, files documents dropped on the group list and opens
// a document when its description is clicked. Shown modally; it emits
// closed() when it closes, so the main window comes back.
class ResearchWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ResearchWindow(const Services& services, QWidget* parent = nullptr);

signals:
    void closed();

protected:
    // Takes the drops on the group list.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void buildButtons();
    void connectSignals();

    // Rebuilds the group list from the working directory; no group is open
    // afterwards. The documents shown stay.
    void showGroups();
    // The open group (the selected item of the group list), "" when none.
    std::string openGroup() const;
    void showOpenGroup();
    // Shows a group's documents; a group that cannot be read is reported and
    // shows none (false).
    bool showDocuments(const std::string& groupName);
    void openDocument();

    void addGroup();
    void editGroup();
    void deleteGroup();
    // Files the documents chosen in a file dialog under the open group, each
    // with the description asked for, as a drop of them does.
    void addDocuments();

    // Takes a drag on the group list when it carries local files (as a copy
    // or link, never a move), highlighting the group under the pointer; on
    // the drop, beeps and files them once the drop is over. Nothing else sees
    // the drag.
    void takeDrop(QDropEvent* drop);
    // Marks `group` (none: nullptr) as the group a drop would go to.
    void showDropTarget(QListWidgetItem* group);
    // Files every document of one drop, in drop order, under `groupName`: the
    // group it was dropped on, else the group open when it arrived. That group
    // is opened first, as if chosen; the lists are rebuilt once at the end.
    void fileDroppedDocuments(const std::string& groupName, const std::vector<std::string>& files);
    // Selects the group of that name without reading it.
    void selectGroup(const std::string& groupName);
    // Files one document, asking for its description; Cancel files nothing.
    void fileDocument(const std::string& groupName, const std::string& path);
    void showNoOpenGroup();

    Services services_;
    GroupEditorDialog* groupEditor_ = nullptr;
    DescriptionDialog* descriptionDialog_ = nullptr;

    QListWidget* groupList_ = nullptr;
    // The group under a drag over the group list, shown highlighted.
    QListWidgetItem* dropTarget_ = nullptr;
    // The descriptions of the open group's documents.
    QListWidget* documentList_ = nullptr;
    // The path of each document in documentList_, exactly as stored (line
    // breaks and the blank before the "#" included).
    std::vector<std::string> documentPaths_;
    QPushButton* exitButton_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* addGroupAction_ = nullptr;
    QAction* editGroupAction_ = nullptr;
    QAction* deleteGroupAction_ = nullptr;
    QAction* addDocumentAction_ = nullptr;
    // Where the next "Add Document..." starts; empty before the first.
    QString documentFolder_;
    QAction* helpAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* openDocumentAction_ = nullptr;
};

} // namespace pelvan
