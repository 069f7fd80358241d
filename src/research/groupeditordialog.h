#pragma once

#include "platform/services.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pelvan {

// The research group editor: a group's name and its raw lines, one document a
// line. OK saves the group and closes; a group that cannot be saved is
// reported and the editor stays open.
class GroupEditorDialog final : public QDialog {
    Q_OBJECT
public:
    explicit GroupEditorDialog(const Services& services, QWidget* parent = nullptr);

    // Runs the editor modally on the group filed as `groupFileName` (the
    // listed name, ".pxt" included). It is saved under the name as it then
    // stands in the name box, without adding ".pxt"; a renamed group keeps
    // its old file too.
    void editGroup(const std::string& groupFileName);
    // Runs the editor modally on a new, empty group, saved as the name typed
    // plus ".pxt" (replacing a group of that name).
    void addGroup();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void showGroup();
    void save();
    // True when saving as `fileName` may go on: it replaces no other group,
    // or the user agreed to replace it.
    bool mayReplace(const std::string& fileName);
    void browseForDocument();
    QFileDialog& documentDialog();
    // The editor's lines as they are saved: a final line end does not start
    // another line.
    std::vector<std::string> documentLines() const;
    void showDocumentLines(const std::vector<std::string>& lines);

    Services services_;
    QLineEdit* groupNameEdit_ = nullptr;
    QPlainTextEdit* documentsEdit_ = nullptr;
    QPushButton* browseButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QAction* browseAction_ = nullptr;
    QFileDialog* documentDialog_ = nullptr;
    // The group being edited; nothing while a new group is made.
    std::optional<std::string> editedGroup_;
};

// Where the editor's file dialog starts: $HOME/research, or the home
// directory when that does not exist.
std::string researchDirectory();

// Gives a dialog choosing research documents its file types: text files,
// or all files (chosen).
void offerDocumentTypes(QFileDialog& dialog);

} // namespace pelvan
