#pragma once

#include "platform/services.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace pelvan {

struct Settings;

// The setup dialog: edits the settings in memory. Closing it by "OK" or by the
// window's close box ends it the same way; there is no cancel.
class SetupDialog final : public QDialog {
    Q_OBJECT
public:
    explicit SetupDialog(const Services& services, QWidget* parent = nullptr);

    QLineEdit* ChDirs = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* ELoader = nullptr;
    QLineEdit* BackupF = nullptr;
    QLineEdit* TraitFile = nullptr;
    QCheckBox* Traits = nullptr;
    QCheckBox* Birthdays = nullptr;
    QCheckBox* Facial = nullptr;
    QPushButton* OK = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Help1 = nullptr;

    // Fills the controls from the settings, in the dialog's order.
    void Fill(const Settings& settings);
    // Copies the controls back into the settings, taking every text as typed.
    void CopyBack(Settings& settings) const;

    void OKClick();
    void Help1Click();

private:
    Services services_;
};

} // namespace pelvan
