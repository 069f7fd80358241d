#pragma once

#include "notebook/recordfile.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace pelvan {

class RecordNavigation;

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

private:
    void followFirstLine();

    RecordNavigation* navigation_ = nullptr;
    QLabel* heading_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
};

} // namespace pelvan
