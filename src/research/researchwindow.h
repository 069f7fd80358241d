#pragma once

#include "platform/services.h"

#include <QDialog>

#include <string>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace pelvan {

class DescriptionDialog;
class GroupEditorDialog;

// The research window, "Research Index": lists the research groups, shows the
// open group's documents, files documents dropped on the group list and opens
// a document when its description is clicked. Shown modally by the main
// window, which it restores when it closes.
class ResearchWindow final : public QDialog {
    Q_OBJECT
public:
    explicit ResearchWindow(const Services& services, QWidget* parent = nullptr);
    ~ResearchWindow() override;

    QLabel* Label1 = nullptr; // "Research Groups"
    QLabel* Label2 = nullptr; // "Group Files"
    QListWidget* ListOfGroups = nullptr;
    QListWidget* Desc = nullptr;
    // Never visible: item i holds the path part of entry i, exactly as stored
    // (line breaks included), as its text and, byte for byte, as its
    // Qt::UserRole data.
    QListWidget* HideMemo = nullptr;
    QPushButton* Exit = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Add1 = nullptr;
    QAction* Edit1 = nullptr;
    QAction* DeleteResearchGroup1 = nullptr;
    QAction* Help1 = nullptr;
    QAction* Exut1 = nullptr;

    void FormCreate();
    void FormActivate();
    void FormClose();

    void ListofGroupsClick();
    void DescClick();
    void ExitClick();
    void Exut1Click();
    void Add1Click() { AddNewGroupClick(); }
    void AddNewGroupClick();
    void Edit1Click() { EditClick(); }
    void EditClick();
    void DeleteResearchGroup1Click();
    void Help1Click();

    // Rebuilds the group list from the working directory; no group is open
    // afterwards.
    void DrawLIst();
    // Files one document under the open group, asking for its description,
    // then shows the group's entries again.
    void AddToFile(const std::string& path);

    // The application-wide hook: takes drops of local files on ListOfGroups
    // before anything else sees them (beep, file them, handled). Every other
    // event passes untouched. True when the event was handled.
    bool AppOnMessage(QObject* receiver, QEvent* event);
    // Files every document of one drop, in drop order, under the group that
    // was open when the drop arrived; the lists are rebuilt once at the end.
    void WMDropFiles(const std::vector<std::string>& files);

    // The open group (the selected item of ListOfGroups), "" when none.
    std::string OpenGroup() const;

signals:
    // The window has closed: the main window comes back.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildMenu();
    void groupSelectionChanged();
    void readGroup(const std::string& groupName);
    void fileDocument(const std::string& groupName, const std::string& path);
    void showNoOpenGroup();
    void reportError(const char* text);

    Services services_;
    GroupEditorDialog* editor_ = nullptr;
    DescriptionDialog* describe_ = nullptr;
};

} // namespace pelvan
