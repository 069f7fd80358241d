#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace pelvan {

// The about box: product name, version and icon. Shown without blocking the
// other windows.
class AboutBox final : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QPushButton* OKButton = nullptr;

    void OKButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace pelvan
