#pragma once

#include "platform/services.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace pelvan {

struct Settings;

// The trait list, "Traits": shows the trait file of the settings, adds and
// removes traits, and copies one for the notebook to put into the character's
// notes. The file is read each time the window opens and written each time it
// closes.
class TraitListDialog final : public QDialog {
    Q_OBJECT
public:
    // The trait file is the one `settings` name when the window opens.
    TraitListDialog(const Services& services, const Settings& settings, QWidget* parent = nullptr);

    QListWidget* ListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* NewTrait = nullptr;
    QPushButton* Add = nullptr;
    QPushButton* Remove = nullptr;
    QPushButton* Copy = nullptr;
    QPushButton* Button1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Help1 = nullptr;

    // Shows the list modally; the trait copied for the notebook, if any.
    std::optional<std::string> chooseTrait();

    // The copy mark the notebook reads once the window has closed: set by
    // Copy, cleared when the window opens and when the list cannot be saved.
    bool TraitCopied = false;
    std::string CopiedTrait;

    // The items of ListBox1, in order.
    std::vector<std::string> Traits() const;

    void FormActivate();
    void FormClose();
    void NewTraitChange(const QString& text);
    void AddClick();
    void ListBox1Click();
    void RemoveClick();
    void CopyClick();
    void Button1Click();
    void Help1Click();

    // Every way of closing (Back, the close box, Escape) ends here.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reportLoadError();

    Services services_;
    const Settings& settings_;
    QString loadError_;
};

} // namespace pelvan
