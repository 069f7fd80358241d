/*
 * Builds the Check Cast dialog: a summary line above a two-column tree of findings, with a Close
 * button below. showFindings rebuilds the tree from nothing on each call: one heading per finding,
 * spanning both columns, and under it one line per member showing its name and record. Each member
 * line also keeps its record under kRecordRole. A double click goes to takeDoubleClick, which
 * emits characterChosen only for lines holding that data, so clicks on headings do nothing. The
 * members of each finding must be valid indexes into the cast passed with it.
 */
#include "notebook/castcheckwindow.h"

#include "platform/bytetext.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace pelvan {

namespace {

// Only member lines set this role, so an item without it is a heading.
constexpr int kRecordRole = Qt::UserRole; // on a character's line: its record

} // namespace

CastCheckWindow::CastCheckWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CastCheckWindow"));
    setWindowTitle(QStringLiteral("Check Cast"));
    auto* column = new QVBoxLayout(this);
    summaryLabel_ = new QLabel(this);
    summaryLabel_->setObjectName(QStringLiteral("summaryLabel"));
    summaryLabel_->setWordWrap(true);
    column->addWidget(summaryLabel_);
    findingsTree_ = new QTreeWidget(this);
    findingsTree_->setObjectName(QStringLiteral("findingsTree"));
    findingsTree_->setAccessibleName(QStringLiteral("Names alike"));
    findingsTree_->setColumnCount(2);
    findingsTree_->setHeaderLabels({QStringLiteral("Names alike"), QStringLiteral("Record")});
    // The name column takes the spare width; the record column stays as wide as its numbers.
    findingsTree_->header()->setStretchLastSection(false);
    findingsTree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    findingsTree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    findingsTree_->setMinimumSize(420, 320);
    column->addWidget(findingsTree_, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(findingsTree_, &QTreeWidget::itemDoubleClicked, this,
            &CastCheckWindow::takeDoubleClick);
}

void CastCheckWindow::showFindings(const std::vector<CastMember>& cast,
                                   const std::vector<CastFinding>& findings) {
    // Clearing first keeps a second call from adding to the findings of the first.
    findingsTree_->clear();
    for (const CastFinding& finding : findings) {
        auto* heading = new QTreeWidgetItem(findingsTree_);
        heading->setText(0, textOfBytes(findingTitle(finding)));
        heading->setFirstColumnSpanned(true);
        for (std::size_t member : finding.members) {
            auto* line = new QTreeWidgetItem(heading);
            // cast[member] is not bounds-checked, so the findings must come from checking this
            // same cast.
            line->setText(0, textOfBytes(cast[member].name));
            line->setText(1, QString::number(cast[member].record));
            line->setData(0, kRecordRole, cast[member].record);
        }
    }
    // Small findings open; a crowd of shared initials stays folded.
    for (int i = 0; i < findingsTree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* heading = findingsTree_->topLevelItem(i);
        // A finding of 6 characters opens; one of 7 stays folded until the writer opens it.
        heading->setExpanded(heading->childCount() <= 6);
    }
    // Only a cast of exactly one gets the singular; an empty cast reads "0 characters".
    const QString characters = cast.size() == 1 ? QStringLiteral("1 character")
                                                : QStringLiteral("%1 characters").arg(cast.size());
    // For example, 3 findings over 40 characters read "3 findings among 40 characters." and then
    // the double-click hint.
    summaryLabel_->setText(findings.empty()
                               ? QStringLiteral("No names alike among %1.").arg(characters)
                               : QStringLiteral("%1 findings among %2. Double-click a character "
                                                "to show it in the notebook.")
                                     .arg(findings.size())
                                     .arg(characters));
}

void CastCheckWindow::takeDoubleClick(QTreeWidgetItem* item) {
    // Headings carry no data under kRecordRole, so record is invalid for them and nothing is
    // emitted.
    const QVariant record = item->data(0, kRecordRole);
    if (record.isValid())
        emit characterChosen(record.toInt());
}

} // namespace pelvan
