#pragma once

#include "notebook/recordfile.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace pelvan {

class RecordNavigation;

// The line a record page shows instead of a record it could not read, saying
// why; hidden while the page shows a record.
QLabel* unreadableLine(QWidget* parent);

// The page of an object, plot, scene or lesson: the navigation row, the
// record's title as a heading, and the record's text in a memo. The heading
// follows the first line as the user edits it.
class TextRecordPage final : public QWidget {
    Q_OBJECT
public:
    // The page of `kind`, its heading in a display face `headingPixels` high.
    TextRecordPage(RecordKind kind, int headingPixels, QWidget* parent = nullptr);

    RecordNavigation& navigation() const { return *navigation_; }
    QPlainTextEdit& memo() const { return *memo_; }

    // The record the page shows.
    TextRecord record() const;
    // Shows a record read from its file.
    void showRecord(const TextRecord& record);
    // Shows an added record: `lines` (a template, perhaps none) with
    // "[default]" as its first line, and no heading yet.
    void showAddedRecord(std::vector<std::string> lines);
    // Replaces the text by "[default]" as the user's own change.
    void blank();
    // The record could not be read: the page is empty and read-only, saying
    // why, until it shows a record again.
    void showUnreadable(const QString& why);
    bool isUnreadable() const;

private:
    void followFirstLine();
    void showReadable();

    RecordNavigation* navigation_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* unreadableLine_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

} // namespace pelvan
