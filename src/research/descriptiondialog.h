#pragma once

#include <QDialog>

#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pelvan {

// Asks for the one-line description of a document being filed.
class DescriptionDialog final : public QDialog {
    Q_OBJECT
public:
    explicit DescriptionDialog(QWidget* parent = nullptr);

    // Runs the dialog modally on an empty line, naming the document at
    // `documentPath` (its file name and folder; nothing for ""), and returns
    // the text typed; nothing when Cancel (the button or Escape) was pressed.
    // Closing the dialog any other way keeps the text: only Cancel means "do
    // not file".
    std::optional<std::string> askDescription(const std::string& documentPath = {});

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cancel();
    void showDocument(const std::string& documentPath);

    // The document asked about: its file name, and the folder it is in.
    QLabel* documentNameLabel_ = nullptr;
    QLabel* documentFolderLabel_ = nullptr;
    QLineEdit* descriptionEdit_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    bool cancelled_ = false;
};

} // namespace pelvan
