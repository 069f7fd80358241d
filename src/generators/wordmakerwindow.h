#pragma once

#include "generators/lettermodel.h"
#include "platform/services.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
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
// made from it. Owns the program's one LetterModel, which "Odd Name" shares.
class WordmakerWindow final : public QDialog {
    Q_OBJECT
public:
    explicit WordmakerWindow(const Services& services, QWidget* parent = nullptr);

    // A name made from the letter order shown (the notebook's "Odd Name"), or
    // from the alphabet file `orderFile` when one is named (an origin's
    // order); nothing, after a warning over `messageParent`, when the order is
    // not one the letters can be drawn by or the file cannot be read.
    std::optional<std::string> oddName(QWidget* messageParent, const std::string& orderFile = {});

    // Shows the window modally (the notebook's "Wordmaker"). When it is already
    // open beside the main window it is taken over as it stands, in front.
    int execInFront();

    // "Pronounceable": whether the words and odd names made avoid runs of
    // consonants that trip the tongue; the settings keep it between runs.
    bool pronounceable() const;
    void setPronounceable(bool on);

signals:
    // The user checked or cleared "Pronounceable".
    void pronounceableChanged(bool on);

private:
    void buildControls();
    void buildCommands();
    void connectSignals();

    // The letters of the list, top first: the letter order as shown.
    std::vector<std::string> letterOrder() const;
    void showLetterOrder(const std::vector<std::string>& letters);
    int selectedRow() const;
    void exchangeAndSelect(int row, int with);
    // Runs `command`; when it refuses a letter order, warns over `parent` with
    // `caption`, the reason after `lead`, and answers false.
    bool runOrWarnOfOrder(QWidget* parent, const QString& caption, const QString& lead,
                          const std::function<void()>& command);

    void enableArrows();
    void moveLetterUp();
    void moveLetterDown();
    void makeNewWord();
    void takePronounceable(bool on);
    void openLetterOrder();
    void saveLetterOrder();
    void showHelp();

    Services services_;
    LetterModel language_;

    QListWidget* letterList_ = nullptr;
    QToolButton* moveUpButton_ = nullptr;
    QToolButton* moveDownButton_ = nullptr;
    QLabel* syllableLabel_ = nullptr;
    QSpinBox* syllableSpin_ = nullptr;
    QPushButton* newWordButton_ = nullptr;
    QLineEdit* wordEdit_ = nullptr;
    QCheckBox* pronounceableBox_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QFileDialog* openDialog_ = nullptr;
    QFileDialog* saveDialog_ = nullptr;
    QMenu* popupMenu_ = nullptr;

    QAction* moveUpAction_ = nullptr;
    QAction* moveDownAction_ = nullptr;
    QAction* newWordAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* helpAction_ = nullptr;
};

} // namespace pelvan
