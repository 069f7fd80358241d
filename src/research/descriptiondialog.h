#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelvan {

// The description dialog: asks for the one-line description of a document
// being filed. The caller empties Desc, shows the dialog modally and reads
// Desc and Cancelled afterwards. Only the Cancel button cancels; closing the
// dialog any other way keeps the text.
class DescriptionDialog final : public QDialog {
    Q_OBJECT
public:
    explicit DescriptionDialog(QWidget* parent = nullptr);

    QLineEdit* Desc = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;

    bool Cancelled = false;

    void FormActivate();
    void OKClick();
    void CancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape presses Cancel: closing by the close box does not cancel.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pelvan
