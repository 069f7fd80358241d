/*
 * Shows HTML help pages in one window that is built once and kept. showContents and showTopic both
 * go through showFile, which resolves the name, loads the page into a browser made on first need
 * and then scrolls to the top or to the anchor "topic-N". The name shown last is remembered, so
 * asking again for the same existing page only scrolls and does not reload.
 */
#include "platform/helpwindow.h"

#include "platform/fileio.h"
#include "platform/shippedfiles.h"

#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pelvan {

HelpWindow::HelpWindow(std::string applicationHelpFile)
    : applicationHelpFile_(std::move(applicationHelpFile)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Pelvan Help"));
    // A viewer closes by Escape like the dialogs it is opened from.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    resize(560, 520);
}

// layout() here is the QVBoxLayout the constructor made; the browser is added to it on the first
// call only.
QTextBrowser& HelpWindow::browser() {
    // Made when help is first shown: the viewer is made as the program
    // starts, and most runs never open it.
    if (browser_ == nullptr) {
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("HelpBrowser"));
        browser_->setOpenExternalLinks(true);
        browser_->setAccessibleName(QStringLiteral("Help text"));
        layout()->addWidget(browser_);
    }
    return *browser_;
}

void HelpWindow::showFile(const std::string& file, const QString& anchor) {
    const std::string resolved = resolveName(file);
    const QString path = QString::fromLocal8Bit(resolved);
    QTextBrowser& browser = this->browser();
    // Reloads when the name differs from the one shown last, or when the file is missing, in which
    // case the not-found page is rebuilt; the same existing file is kept as it is.
    if (path != shownFile_ || !fileExists(resolved)) {
        if (fileExists(resolved)) {
            browser.setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
        } else {
            browser.setHtml(QStringLiteral("<p>The help file <b>%1</b> could not be found.</p>")
                                .arg(path.toHtmlEscaped()));
        }
        // Recorded even when the file was missing, so shownFile() tells which name was asked for.
        shownFile_ = path;
    }
    // An empty anchor means the contents, so a kept page is scrolled back to its top from wherever
    // it was left.
    if (anchor.isEmpty())
        browser.verticalScrollBar()->setValue(0);
    else
        browser.scrollToAnchor(anchor);
    // Show, raise and activate together bring a window that is hidden or behind others to the
    // front.
    show();
    raise();
    activateWindow();
}

void HelpWindow::showContents(const std::string& helpFile) {
    showFile(helpFile, QString());
}

void HelpWindow::showTopic(int topic) {
    // Topic 7 becomes the anchor "topic-7" in the application help file given to the constructor.
    showFile(applicationHelpFile_, QStringLiteral("topic-%1").arg(topic));
}

std::string applicationHelpFilePath() {
    return joinPath(runningProgramFiles().folder, "listhelp.hlp");
}

} // namespace pelvan
