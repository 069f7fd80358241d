#pragma once

// A notebook window over a temporary working directory, with recording
// services and the application's own error handler, and the ways a test
// reaches its controls: by object name, as a user finds them by sight.
#include "app/application.h"
#include "common/settings.h"
#include "notebook/finddialog.h"
#include "notebook/notebookwindow.h"
#include "notebook/recordmemo.h"
#include "platform/bytetext.h"
#include "platform/textfile.h"
#include "support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace pelvan::test {

// A memo's lines as shown.
inline QStringList shownLines(const QPlainTextEdit& memo) {
    QStringList out;
    for (const std::string& line : pelvan::memoLines(memo))
        out << textOfBytes(line);
    return out;
}

// Replaces a memo's text the way typing does (the memo is then modified).
inline void setMemo(QPlainTextEdit& memo, const QString& text) {
    memo.selectAll();
    memo.insertPlainText(text);
}

// Puts a fixture of tests/data/notebook into the working directory as `as`.
inline void install(const std::string& fixture, const std::string& as) {
    writeFile(as, readFile(fixturePath("notebook/" + fixture)));
}

// A record file that cannot be written while the object blocks it: a folder
// stands in its place. Its bytes come back with release().
class BlockedFile final {
public:
    explicit BlockedFile(std::string name) : name_(std::move(name)), bytes_(readFile(name_)) {
        QFile::remove(QString::fromStdString(name_));
        QDir().mkdir(QString::fromStdString(name_));
    }
    ~BlockedFile() { release(); }
    BlockedFile(const BlockedFile&) = delete;
    BlockedFile& operator=(const BlockedFile&) = delete;

    void release() {
        if (QDir().rmdir(QString::fromStdString(name_)))
            writeFile(name_, bytes_);
    }

private:
    std::string name_;
    std::string bytes_;
};

// Record n of a record file, as read from the file.
inline CharacterRecord storedCharacter(const char* file, int n) {
    TextReader in;
    in.open(file);
    bool last = false;
    return readCharacterRecord(in, n, last);
}
inline QStringList storedText(const char* file, int n) {
    TextReader in;
    in.open(file);
    bool last = false;
    QStringList out;
    for (const std::string& line : readTextRecord(in, n, last).lines)
        out << textOfBytes(line);
    return out;
}

// The page of a kind ("charactersPage", "objectsPage", ...) and its controls.
inline QWidget& pageOf(const NotebookWindow& nb, RecordKind kind) {
    return control<QWidget>(&nb, QString::fromLatin1(kindInfo(kind).caption).toLower() +
                                     QStringLiteral("Page"));
}
inline QPlainTextEdit& memoOf(const NotebookWindow& nb, RecordKind kind) {
    if (kind == RecordKind::Characters)
        return control<QPlainTextEdit>(&nb, "notesMemo");
    return control<QPlainTextEdit>(&pageOf(nb, kind), "memo");
}
inline QLabel& headingOf(const NotebookWindow& nb, RecordKind kind) {
    return control<QLabel>(&pageOf(nb, kind), "heading");
}
inline QSpinBox& numberBoxOf(const NotebookWindow& nb, RecordKind kind) {
    return control<QSpinBox>(&pageOf(nb, kind), "recordNumberBox");
}
// A navigation command of a page: "firstRecord", "previousRecord",
// "nextRecord", "lastRecord", "addRecord", "jumpToRecord".
inline QAction& moveOf(const NotebookWindow& nb, RecordKind kind, const QString& move) {
    return control<QAction>(&pageOf(nb, kind), move + QStringLiteral("Action"));
}
inline QToolButton& moveButtonOf(const NotebookWindow& nb, RecordKind kind, const QString& move) {
    return control<QToolButton>(&pageOf(nb, kind), move + QStringLiteral("Button"));
}
// Runs a navigation command as its button does; false when it is disabled.
inline bool navigate(const NotebookWindow& nb, RecordKind kind, const QString& move) {
    return trigger(&pageOf(nb, kind), move + QStringLiteral("Action"));
}
// Types a number into a page's number box and presses its jump button.
inline void jumpTo(const NotebookWindow& nb, RecordKind kind, int number) {
    numberBoxOf(nb, kind).setValue(number);
    QTest::mouseClick(&moveButtonOf(nb, kind, QStringLiteral("jumpToRecord")), Qt::LeftButton);
}

inline QLineEdit& field(const NotebookWindow& nb, const char* name) {
    return control<QLineEdit>(&nb, name);
}
inline QString nameShown(const NotebookWindow& nb) {
    return field(nb, "nameEdit").text();
}

inline QTabWidget& pageTabs(const NotebookWindow& nb) {
    return control<QTabWidget>(&nb, "pageTabs");
}
inline QString activePage(const NotebookWindow& nb) {
    const QTabWidget& tabs = pageTabs(nb);
    return tabs.tabText(tabs.currentIndex());
}
// Brings a page to the front as clicking its tab does.
inline void showPage(const NotebookWindow& nb, const QString& caption) {
    QTabWidget& tabs = pageTabs(nb);
    for (int i = 0; i < tabs.count(); ++i) {
        if (tabs.tabText(i) == caption)
            tabs.setCurrentIndex(i);
    }
}

inline QTimer& searchTimer(const NotebookWindow& nb) {
    return control<QTimer>(&nb, "searchTimer");
}
// The timer's moment, without waiting for it.
inline void runSearchTimer(const NotebookWindow& nb) {
    QMetaObject::invokeMethod(&searchTimer(nb), "timeout", Qt::DirectConnection);
}

// Opens a menu by a right click on `widget` (the context menu request), and
// closes it again: it has then offered its items.
inline QMenu& openAndCloseMenu(QWidget& widget, QMenu& menu) {
    // A menu on the offscreen platform cannot take the keyboard or come to
    // the front, and says so each time: nothing to report here.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QContextMenuEvent click(QContextMenuEvent::Mouse, widget.rect().center(),
                            widget.mapToGlobal(widget.rect().center()));
    QApplication::sendEvent(&widget, &click);
    menu.hide();
    qInstallMessageHandler(previous);
    return menu;
}
// The popup menu of the tabbed notebook, as the right mouse button shows it.
inline QMenu& openNotebookMenu(const NotebookWindow& nb) {
    return openAndCloseMenu(pageTabs(nb), control<QMenu>(&nb, "notebookMenu"));
}
// Chooses an item of the notebook's popup menu; false when it is not offered.
inline bool chooseFromMenu(const NotebookWindow& nb, const QString& action) {
    return trigger(&openNotebookMenu(nb), action);
}
// Chooses an item of the name box's own menu.
inline bool chooseFromNameMenu(const NotebookWindow& nb, const QString& action) {
    return trigger(&openAndCloseMenu(field(nb, "nameEdit"), control<QMenu>(&nb, "nameMenu")),
                   action);
}

struct NotebookFixture {
    // The notebook alone, or among the program's windows as the program makes
    // and wires them (for what the notebook asks of the others).
    enum class Windows { NotebookOnly, Program };

    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    std::unique_ptr<ProgramWindows> program;
    std::unique_ptr<NotebookWindow> ownNotebook;
    NotebookWindow* notebook = nullptr;

    explicit NotebookFixture(Windows windows = Windows::NotebookOnly,
                             const QStringList& parameters = {}) {
        static_cast<PelvanApplication*>(qApp)->setMessageBoxes(&recording.messages);
        if (windows == Windows::Program) {
            program = std::make_unique<ProgramWindows>(recording.services(), settings, parameters,
                                                       BrainstormWindow::StartMode::Normal);
            notebook = &program->notebook();
            // The main window reports the word lists missing in this folder.
            recording.messages.shown.clear();
        } else {
            ownNotebook = std::make_unique<NotebookWindow>(recording.services(), settings);
            notebook = ownNotebook.get();
        }
        settings.startPage = "Characters";
    }
    ~NotebookFixture() {
        if (notebook != nullptr)
            searchTimer(*notebook).stop();
        static_cast<PelvanApplication*>(qApp)->setMessageBoxes(nullptr);
    }
    NotebookFixture(const NotebookFixture&) = delete;
    NotebookFixture& operator=(const NotebookFixture&) = delete;

    // Three characters, four scenes and plots as texts.obj, blank objects
    // and lessons; the window shown, which activates it.
    NotebookWindow& activated() {
        install("chars3.obj", "char.obj");
        install("texts.obj", "scene.obj");
        install("texts.obj", "plot.obj");
        notebook->show();
        return *notebook;
    }

    FindDialog& findDialog() const { return control<FindDialog>(notebook, "FindDialog"); }

    QStringList messages() const {
        QStringList out;
        for (const auto& shown : recording.messages.shown)
            out << shown.caption + QStringLiteral(": ") + shown.text;
        return out;
    }
};

} // namespace pelvan::test
