#pragma once

#include "platform/services.h"

#include <QDialog>

#include <string>
#include <vector>

class QFileDialog;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pelvan {

// The research group editor: a group's name and its raw lines. Shown modally
// by the research window, which sets GroupToEdit first.
class GroupEditorDialog final : public QDialog {
    Q_OBJECT
public:
    explicit GroupEditorDialog(const Services& services, QWidget* parent = nullptr);

    QLineEdit* NewGroup = nullptr;
    QPlainTextEdit* Description = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* browse = nullptr;
    QPushButton* Button1 = nullptr;
    QFileDialog* OpenDialog1 = nullptr;

    // Set by the research window before showing the editor: empty for a new
    // group, else the listed name of the group to edit (".pxt" included).
    std::string GroupToEdit;
    // Set when the editor is shown: true when it edits an existing group.
    bool EditingGroup = false;

    void FormActivate();
    void OKClick();
    void browseClick();
    void Button1Click();

    // The editor's lines as they are saved: a final line end does not start
    // another line.
    std::vector<std::string> DescriptionLines() const;
    void SetDescriptionLines(const std::vector<std::string>& lines);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Services services_;
    bool dialogPlaced_ = false;
};

// Where the editor's file dialog starts: $HOME/research, or the home
// directory when that does not exist.
std::string researchDirectory();

} // namespace pelvan
