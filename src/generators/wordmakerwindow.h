#pragma once

#include "generators/lettermodel.h"
#include "platform/services.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace pelvan {

// The Wordmaker, "Wordmaker": the letter order of the language model, which
// the user rearranges, saves and opens as an alphabet file (*.alp), and words
// made from it. Owns the program's one TLanguage, which "Odd Name" shares.
class WordmakerWindow final : public QDialog {
    Q_OBJECT
public:
    explicit WordmakerWindow(const Services& services, QWidget* parent = nullptr);

    QListWidget* Sorted = nullptr;
    QToolButton* Up = nullptr;
    QToolButton* Down = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* sSyl = nullptr;
    QPushButton* bNewWord = nullptr;
    QLineEdit* eOut = nullptr;
    QPushButton* Open = nullptr;
    QPushButton* save = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* Help = nullptr;

    // The shared language model.
    LetterModel& Language() { return *language_; }
    // The items of Sorted, top first: the letter order as shown.
    std::vector<std::string> LetterOrder() const;

    // A name made from the letter order shown (the notebook's "Odd Name");
    // nothing, after a warning over `messageParent`, when the order is not
    // one the letters can be drawn by.
    std::optional<std::string> oddName(QWidget* messageParent);

    // Shows the window modally (the notebook's "Wordmaker"). When it is already
    // open beside the main window it is taken over as it stands, in front.
    int ShowModal();

    void FormCreate();
    void FormActivate();
    void SortedClick();
    void UpClick();
    void DownClick();
    void bNewWordClick();
    void saveClick();
    void OpenClick();
    void Copy1Click();
    void HelpClick();

protected:
    bool event(QEvent* event) override;

private:
    void buildControls();
    void exchangeAndSelect(int k, int with);
    int selectedRow() const;

    Services services_;
    std::unique_ptr<LetterModel> language_;
};

} // namespace pelvan
