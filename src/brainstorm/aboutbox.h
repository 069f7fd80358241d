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

protected:
    // Centres the box on the screen each time it is shown.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* programIconLabel_ = nullptr;
    QLabel* productNameLabel_ = nullptr;
    QLabel* versionLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

} // namespace pelvan
