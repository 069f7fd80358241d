#pragma once

#include "notebook/castcheck.h"

#include <QDialog>

#include <vector>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace pelvan {

// "Check Cast": the characters whose names a reader could mix up, one
// finding a line with the characters under it. A double click on a character
// asks for it to be shown.
class CastCheckWindow final : public QDialog {
    Q_OBJECT
public:
    explicit CastCheckWindow(QWidget* parent = nullptr);

    // Lists the findings over `cast`.
    void showFindings(const std::vector<CastMember>& cast,
                      const std::vector<CastFinding>& findings);

signals:
    // The character of record `record` was double-clicked.
    void characterChosen(int record);

private:
    void takeDoubleClick(QTreeWidgetItem* item);

    QLabel* summaryLabel_ = nullptr;
    QTreeWidget* findingsTree_ = nullptr;
};

} // namespace pelvan
