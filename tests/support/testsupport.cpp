/*
 * Test helpers that give each test its own working folder and stand in for the program's
 * interactive parts. TempWorkDir moves the working directory and PELVAN_CONFIG_DIR into a fresh
 * temporary folder, and its destructor puts both back. The file and fixture helpers read and write
 * bytes through the platform text-file functions. RecordingMessages logs each message shown
 * through it and answers from a queue. whenModal polls for the next modal widget, so a test can
 * drive a dialog that blocks the call that opened it.
 */
#include "support/testsupport.h"

#include "platform/randomsource.h"
#include "platform/textfile.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace pelvan::test {

// previous_ is captured in the initializer, before anything changes, so the destructor can return
// to it.
TempWorkDir::TempWorkDir() : previous_(QDir::currentPath()) {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary directory");
    // Both presence and value are kept, so a variable that was unset is unset again rather than
    // left set to empty.
    hadConfig_ = qEnvironmentVariableIsSet("PELVAN_CONFIG_DIR");
    previousConfig_ = qgetenv("PELVAN_CONFIG_DIR");
    QDir(dir_.path()).mkdir(QStringLiteral("config"));
    qputenv("PELVAN_CONFIG_DIR",
            QDir(dir_.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    QDir::setCurrent(dir_.path());
}

TempWorkDir::~TempWorkDir() {
    // The working directory leaves the folder before the folder is removed.
    QDir::setCurrent(previous_);
    // By bytes: QTemporaryDir cannot remove a file whose name is not UTF-8,
    // and several tests make one; its folder would stay behind in /tmp.
    std::error_code ignored;
    // Errors go into a local error_code, so removal failures never throw from the destructor.
    std::filesystem::remove_all(std::filesystem::path(dir_.path().toLocal8Bit().toStdString()),
                                ignored);
    if (hadConfig_)
        qputenv("PELVAN_CONFIG_DIR", previousConfig_);
    else
        qunsetenv("PELVAN_CONFIG_DIR");
}

std::string TempWorkDir::file(const std::string& name) const {
    return (dir_.path() + QLatin1Char('/')).toStdString() + name;
}

std::string TempWorkDir::configDir() const {
    return file("config");
}

std::string TempWorkDir::configFile() const {
    return file("config/pelvan.ini");
}

void writeFile(const std::string& path, const std::string& bytes) {
    writeFileBytes(path, bytes);
}

std::string readFile(const std::string& path) {
    return readFileBytes(path);
}

std::string fixturePath(const std::string& name) {
    return std::string(PELVAN_TEST_DATA) + "/" + name;
}

void copyFixture(const std::string& name, bool shipped) {
    const std::string from =
        (shipped ? std::string(PELVAN_SOURCE_DATA) : std::string(PELVAN_TEST_DATA)) + "/" + name;
    // The copy keeps only the part after the last '/' and lands in the working directory, so
    // "sub/a.txt" becomes "a.txt". With no '/', rfind returns npos, npos + 1 wraps to 0, and the
    // whole name is kept.
    writeFileBytes(name.substr(name.rfind('/') + 1), readFileBytes(from));
}

MessageAnswer RecordingMessages::show(QWidget* parent, const QString& caption, const QString& text,
                                      MessageKind kind, MessageButtons buttons) {
    return showDetailed(parent, caption, text, QString(), kind, buttons);
}

MessageAnswer RecordingMessages::showDetailed(QWidget*, const QString& caption, const QString& text,
                                              const QString& details, MessageKind kind,
                                              MessageButtons buttons) {
    // The entry is stored before onShow runs, so shown.back() is the message being shown.
    shown.push_back(Shown{caption, text, kind, buttons, details});
    if (onShow)
        onShow(shown.back());
    if (!answers.empty()) {
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // With an empty queue, YesNo is answered Yes and every other button set is answered Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
}

void whenModal(std::function<void(QWidget*)> action, int timeoutMs) {
    auto* timer = new QTimer(qApp);
    // waited is shared, so every copy of the lambda counts the same elapsed time in 10 ms ticks.
    auto waited = std::make_shared<int>(0);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, waited, timeoutMs, action]() {
        *waited += 10;
        QWidget* modal = QApplication::activeModalWidget();
        // Keys go to the active window: a dialog that is shown but not yet
        // activated (a slow, instrumented build) would miss them. One that
        // never turns active is acted on all the same halfway through.
        const bool ready = modal != nullptr && modal->isVisible() &&
                           (modal->isActiveWindow() || *waited > timeoutMs / 2);
        // The timer is stopped before the action runs, so a nested event loop started by the
        // action cannot fire it again.
        if (ready) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        } else if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

void answerFileDialog(const QString& path) {
    whenModal([path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Anything other than a file dialog with that line edit is closed, so the blocked call
        // returns instead of hanging the test.
        if (dialog == nullptr || name == nullptr) {
            modal->close();
            return;
        }
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept, which checks the name
        // accept leaves the dialog open when it refuses the name, and reject then cancels it.
        if (dialog->isVisible())
            dialog->reject();
    });
}

void fixClock(std::uint32_t milliseconds) {
    randomSource().setClock([milliseconds] { return milliseconds; });
}

void restoreClock() {
    // Passing an empty function undoes fixClock.
    randomSource().setClock({});
}

QObject* findControl(const QObject* window, const QString& name, const QMetaObject& type) {
    // When several children share the name, the first one of the requested type wins.
    for (QObject* child : window->findChildren<QObject*>(name)) {
        if (type.cast(child) != nullptr)
            return child;
    }
    qFatal("no %s called %s in %s", type.className(), qPrintable(name),
           qPrintable(window->objectName()));
}

bool trigger(const QObject* window, const QString& name) {
    auto& action = control<QAction>(window, name);
    if (!action.isEnabled())
        return false;
    action.trigger();
    return true;
}

QtSettingsFolder::QtSettingsFolder()
    : dir_(QDir::temp().filePath(QStringLiteral("Pelvan-qt-XXXXXX"))) {
    // Both formats are redirected before the application object exists, which is why the test main
    // creates this first.
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, dir_.path());
}

int checkNoEscapedErrors(const PelvanApplication& app, int failures) {
    if (app.escapedErrors() == 0)
        return failures;
    qCritical("%d exception(s) left a command and reached the application object",
              app.escapedErrors());
    // A run with no test failures is turned into 1 so that the escaped exception still fails it.
    return failures == 0 ? 1 : failures;
}

} // namespace pelvan::test
