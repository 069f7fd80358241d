#pragma once

#include "notebook/recordsearch.h"
#include "platform/services.h"

#include <QDialog>
#include <QString>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace pelvan {

// What the find dialog was left with: the search text, and the field to
// search; no field when the search was cancelled.
struct SearchRequest {
    QString text;
    std::optional<SearchField> field;
};

// The find dialog, "Find...": the search text and the field to search. The
// text and the choice stay from one use to the next.
class FindDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FindDialog(const Services& services, QWidget* parent = nullptr);

    // Shows the dialog modally, the search text box holding the focus and
    // the last text searched for, selected, so typing replaces it. "Group" is
    // offered only when `groupOffered` (and is no longer chosen when it is
    // not). The field is the one chosen by "Search...", none after Cancel or
    // Escape, and `previous` when the dialog was closed by its close box or
    // nothing was chosen. A dialog that searches for nothing takes back what
    // was typed into it.
    SearchRequest ask(bool groupOffered, std::optional<SearchField> previous);

    // The grey text the empty search text box shows.
    static QString placeholderText() { return QStringLiteral("SearchText"); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Escape presses Cancel: closing by the close box does not cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void search();
    void cancel();
    void showHelp();
    void uncheckGroup();

    Services services_;
    QLabel* findLabel_ = nullptr;
    QLineEdit* searchTextEdit_ = nullptr;
    QRadioButton* nameTitleButton_ = nullptr;
    QRadioButton* groupButton_ = nullptr;
    QRadioButton* restOfTextButton_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    QAction* helpAction_ = nullptr;

    std::optional<SearchField> field_;
    // Enter went down in the text box while the dialog was open: only its own
    // release searches, not the release of the Enter that chose "Search".
    bool enterDown_ = false;
};

} // namespace pelvan
