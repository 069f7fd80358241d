#pragma once

// A notebook window and find dialog over a temporary working directory, with
// recording services and the application's own error handler.
#include "notebook/notebookwindow.h"
#include "notebook/finddialog.h"
#include "platform/textfile.h"
#include "app/application.h"
#include "common/settings.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace pelvan::test {

inline QStringList memoLines(const QPlainTextEdit* memo) {
    QStringList out;
    for (const std::string& line : NotebookWindow::MemoLines(memo))
        out << QString::fromStdString(line);
    return out;
}

// Replaces a memo's text the way typing does (the memo is then modified).
inline void setMemo(QPlainTextEdit* memo, const QString& text) {
    memo->selectAll();
    memo->insertPlainText(text);
}

// Puts a fixture of tests/data/notebook into the working directory as `as`.
inline void install(const std::string& fixture, const std::string& as) {
    writeFile(as, readFile(fixturePath("notebook/" + fixture)));
}

struct NotebookFixture {
    TempWorkDir dir;
    RecordingServices recording;
    AppWindows windows;
    std::unique_ptr<NotebookWindow> notebook;
    std::unique_ptr<FindDialog> find;

    NotebookFixture() {
        AppSettings = Settings{};
        AppSettings.startPage = "Characters";
        static_cast<PelvanApplication*>(qApp)->setMessageBoxes(&recording.messages);
        notebook = std::make_unique<NotebookWindow>(recording.services(), windows);
        windows.NoteBookForm = notebook.get();
        find = std::make_unique<FindDialog>(recording.services(), windows);
        windows.FindForm = find.get();
    }
    ~NotebookFixture() {
        if (notebook != nullptr)
            notebook->Timer1->stop();
        static_cast<PelvanApplication*>(qApp)->setMessageBoxes(nullptr);
    }

    // Three characters, four scenes and plots as texts.obj, blank objects
    // and lessons; the window shown, which activates it.
    NotebookWindow& activated() {
        install("chars3.obj", "char.obj");
        install("texts.obj", "scene.obj");
        install("texts.obj", "plot.obj");
        notebook->show();
        return *notebook;
    }

    QStringList messages() const {
        QStringList out;
        for (const auto& shown : recording.messages.shown)
            out << shown.caption + QStringLiteral(": ") + shown.text;
        return out;
    }
};

} // namespace pelvan::test
