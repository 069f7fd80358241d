#pragma once

#include "common/settings.h"
#include "platform/services.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace pelvan {

// The setup dialog: edits the settings in memory. Closing it by "OK" or by the
// window's close box ends it the same way; there is no cancel.
class SetupDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(const Services& services, QWidget* parent = nullptr);

    // Shows `current`, lets the writer edit it and returns the settings as
    // the dialog ends, every text taken as typed (nothing is checked); the
    // settings the dialog does not show stay as in `current`.
    Settings edit(const Settings& current);

private:
    void buildControls();
    void connectSignals();
    void showSettings(const Settings& settings);
    Settings editedSettings(const Settings& current) const;
    void showHelp();
    // Lets the writer pick the folder `field` names in a folder chooser.
    void chooseFolder(QLineEdit* field);

    Services services_;
    QLineEdit* characterDirEdit_ = nullptr;
    QComboBox* startPageBox_ = nullptr;
    QLineEdit* loaderEdit_ = nullptr;
    QLineEdit* backupDirEdit_ = nullptr;
    QPushButton* characterDirBrowseButton_ = nullptr;
    QPushButton* backupDirBrowseButton_ = nullptr;
    QLineEdit* traitFileEdit_ = nullptr;
    QCheckBox* traitsCheck_ = nullptr;
    QCheckBox* birthdaysCheck_ = nullptr;
    QCheckBox* facialCheck_ = nullptr;
    QComboBox* originBox_ = nullptr; // "Any" and the installed origins
    QPushButton* okButton_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* helpAction_ = nullptr;
};

} // namespace pelvan
