#pragma once

#include "platform/helpviewer.h"

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace pelvan {

// Shows the help file (HTML; topic N is the anchor "topic-N") in a window of
// its own, created on first use and kept for the run.
class HelpWindow final : public QWidget, public HelpViewer {
    Q_OBJECT
public:
    // applicationHelpFile: the file topics are taken from.
    explicit HelpWindow(std::string applicationHelpFile);

    void showContents(const std::string& helpFile) override;
    void showTopic(int topic) override;

    // The file and anchor shown last (empty anchor: the contents).
    const QString& shownFile() const { return shownFile_; }

private:
    void showFile(const std::string& file, const QString& anchor);
    QTextBrowser& browser();

    std::string applicationHelpFile_;
    QTextBrowser* browser_ = nullptr;
    QString shownFile_;
};

// "listhelp.hlp" among the running program's shipped files: beside it, or
// in the package's data folder.
std::string applicationHelpFilePath();

} // namespace pelvan
