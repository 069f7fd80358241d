#pragma once

#include "platform/services.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace pelvan {

// The find dialog, "Find...": the search text and the field to search. The
// text and the choice stay from one use to the next.
class FindDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(const Services& services, QWidget* parent = nullptr);

    // Shows the dialog modally and returns the field to search: 0 Name/Title,
    // 1 Group, 2 Rest of Text, 3 cancelled; `searchField` when the dialog was
    // closed by its close box.
    int ask(int searchField);

    QLabel* Label1 = nullptr;
    QLineEdit* SearchText = nullptr;
    QRadioButton* NameTitle = nullptr;
    QRadioButton* Group = nullptr;
    QRadioButton* Memobody = nullptr;
    QPushButton* Find = nullptr;
    QPushButton* Cancel = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Help1 = nullptr;

    void FormCreate();
    void FindClick();
    void CancelClick();
    void SearchTextKeyUp(int key);
    void Help1Click();

    // Clears the Group choice (it may be the checked one).
    void UncheckGroup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape presses Cancel: closing by the close box does not cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setSearchField(int value);

    Services services_;
    int searchField_ = 0;
    bool shownBefore_ = false;
    // Enter went down in the text box while the dialog was open: only its own
    // release searches, not the release of the Enter that chose "Search".
    bool enterDown_ = false;
};

} // namespace pelvan
