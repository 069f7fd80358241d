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

    // Shows the list modally; the trait copied for the notebook, if any. Only
    // the last copy counts, and none when the list could not be saved.
    std::optional<std::string> chooseTrait();
    // Writes the list shown to the trait file, as closing does, and stays
    // open. False, after reporting, when it could not be written.
    bool storeShown();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing (Back, the close box, Escape) ends here.
    void done(int result) override;

private:
    void buildCommands();
    void buildControls();
    void connectSignals();

    // The traits of the list, in order.
    std::vector<std::string> traits() const;
    void loadTraits();
    void reportLoadError();
    void saveTraits();

    void newTraitEdited(const QString& text);
    void addTrait();
    void updateSelectionCommands();
    void removeTrait();
    void copyTrait();
    void showHelp();

    Services services_;
    const Settings& settings_;
    QString loadError_;
    std::optional<std::string> copiedTrait_;

    QListWidget* traitList_ = nullptr;
    QLabel* newTraitLabel_ = nullptr;
    QLineEdit* newTraitEdit_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QMenu* popupMenu_ = nullptr;

    QAction* addAction_ = nullptr;
    QAction* removeAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* helpAction_ = nullptr;
};

} // namespace pelvan
