#pragma once

#include "platform/desktop.h"
#include "platform/helpviewer.h"
#include "platform/launcher.h"
#include "platform/messages.h"
#include "platform/services.h"
#include "app/application.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace pelvan::test {

// A fresh temporary directory as working directory and as configuration
// directory (PELVAN_CONFIG_DIR=<dir>/config) for the lifetime of the object.
class TempWorkDir final {
public:
    TempWorkDir();
    ~TempWorkDir();
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;

    QString path() const { return dir_.path(); }
    std::string file(const std::string& name) const;
    std::string configDir() const;
    std::string configFile() const; // <configDir>/pelvan.ini

private:
    QTemporaryDir dir_;
    QString previous_;
    QByteArray previousConfig_;
    bool hadConfig_ = false;
};

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
// Copies a file of tests/data (or of data/ when `shipped`) into the working directory.
void copyFixture(const std::string& name, bool shipped = false);
std::string fixturePath(const std::string& name);

// Records command lines instead of starting programs.
class RecordingLauncher final : public Launcher {
public:
    void start(const std::string& commandLine) override { started.push_back(commandLine); }
    std::vector<std::string> started;
};

// Records help requests instead of showing help.
class RecordingHelp final : public HelpViewer {
public:
    void showContents(const std::string& helpFile) override { contents.push_back(helpFile); }
    void showTopic(int topic) override { topics.push_back(topic); }
    std::vector<std::string> contents;
    std::vector<int> topics;
};

// Answers message boxes from a queue (default: OK / Yes) and records them.
class RecordingMessages final : public MessageBoxes {
public:
    struct Shown {
        QString caption;
        QString text;
        MessageKind kind;
        MessageButtons buttons;
        QString details; // what the writer opens under the message, if anything
    };
    MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                       MessageKind kind, MessageButtons buttons) override;
    MessageAnswer showDetailed(QWidget* parent, const QString& caption, const QString& text,
                               const QString& details, MessageKind kind,
                               MessageButtons buttons) override;

    std::deque<MessageAnswer> answers;
    std::vector<Shown> shown;
    // Runs while a message is "open", for tests that act during it.
    std::function<void(const Shown&)> onShow;
};

// A launcher, help viewer and message wrapper that record, bundled.
struct RecordingServices {
    RecordingLauncher launcher;
    RecordingHelp help;
    RecordingMessages messages;
    Services services() { return Services{launcher, help, messages}; }
};

// Runs `action` on the next modal widget once it is open (polls the event loop
// until QApplication::activeModalWidget() is set, at most `timeoutMs`).
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

// Types `path` as the file name into the file dialog that is about to open
// and confirms it; a dialog that refuses the name is cancelled.
void answerFileDialog(const QString& path);

// The control called `name` (its object name) in `window`. A control that is
// not there ends the test program: the test itself is wrong.
QObject* findControl(const QObject* window, const QString& name, const QMetaObject& type);
template <typename Control> Control& control(const QObject* window, const QString& name) {
    return *static_cast<Control*>(findControl(window, name, Control::staticMetaObject));
}

// Triggers the command (the QAction called `name`) of `window` as its menu
// item, button or key would: only while it is enabled. False when it is
// disabled.
bool trigger(const QObject* window, const QString& name);

// Milliseconds since midnight for the replaceable clock of the random source.
void fixClock(std::uint32_t milliseconds);
void restoreClock();

} // namespace pelvan::test

// A test main whose application is the program's own. Every command catches
// its own errors: an exception that reaches the application object fails the
// run.
#define PELVAN_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char** argv) {                                                              \
        const pelvan::test::QtSettingsFolder qtSettings;                                           \
        pelvan::PelvanApplication app(argc, argv);                                                 \
        TestClass test;                                                                            \
        const int failures = QTest::qExec(&test, argc, argv);                                      \
        return pelvan::test::checkNoEscapedErrors(app, failures);                                  \
    }

namespace pelvan::test {
// Where Qt keeps its own settings (a file dialog's last folder and view)
// during a test run: a folder of the run's own, removed after it. Qt fixes
// that place the first time it needs it, from HOME as it is then; a test that
// points HOME into its temporary folder would otherwise have Qt write there
// after the folder is gone, or write into the real home folder.
class QtSettingsFolder {
public:
    QtSettingsFolder();

private:
    QTemporaryDir dir_;
};

// `failures`, or 1 (with a message) when an exception reached `app`.
int checkNoEscapedErrors(const PelvanApplication& app, int failures);
} // namespace pelvan::test
