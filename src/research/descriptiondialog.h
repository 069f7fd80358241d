#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QPushButton;

namespace pelvan {

// Asks for the one-line description of a document being filed.
class DescriptionDialog final : public QDialog {
    Q_OBJECT
public:
    explicit DescriptionDialog(QWidget* parent = nullptr);

    // Runs the dialog modally on an empty line and returns the text typed;
    // nothing when Cancel (the button or Escape) was pressed. Closing the
    // dialog any other way keeps the text: only Cancel means "do not file".
    std::optional<std::string> askDescription();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cancel();

    QLineEdit* descriptionEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool cancelled_ = false;
};

} // namespace pelvan
