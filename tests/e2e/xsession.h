#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>

namespace pelvan::test {

// A display of its own for the program under test: an Xvfb server on a free
// display number, stopped with the object.
class VirtualDisplay final {
public:
    VirtualDisplay() = default;
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts the server; false (with `error` set) when it cannot.
    bool start(QString& error);
    QString name() const { return name_; } // ":N"
    bool running() const;

private:
    QProcess server_;
    QString name_;
};

// Runs xdotool on a display. Every call is bounded: a command that does not
// finish in time is killed and reported as failed.
class Xdo final {
public:
    explicit Xdo(QString display) : display_(std::move(display)) {}

    // Runs `xdotool args...`; true when it ran and ended with status 0.
    bool run(const QStringList& args, std::chrono::milliseconds timeout = std::chrono::seconds(10),
             QString* output = nullptr) const;
    // The id of a visible window whose title is exactly `title`, waiting up
    // to `timeout` for it to appear; empty when none does.
    QString waitWindow(const QString& title, std::chrono::milliseconds timeout) const;
    // True when a window titled `title` is visible now.
    bool hasWindow(const QString& title) const;
    // True once no window titled `title` is visible, waiting up to `timeout`.
    bool waitGone(const QString& title, std::chrono::milliseconds timeout) const;
    // The title a window manager shows for a window (its _NET_WM_NAME, which
    // may differ from the plain WM_NAME that a search by name also matches).
    QString shownTitle(const QString& window) const;
    // Gives the window the keyboard focus (there is no window manager to ask).
    bool focus(const QString& window) const;
    // Presses keys (xdotool key names) one after another.
    bool key(const QStringList& keys) const;
    // Types text as key presses.
    bool type(const QString& text) const;

    QString lastError() const { return lastError_; }

private:
    QString display_;
    mutable QString lastError_;
};

// What a window manager would do, which the bare display has none of.
// Asks a window to close, as its close box or Alt+F4 does (WM_DELETE_WINDOW).
bool closeWindow(const QString& display, const QString& window);
// Saves the whole screen as a PNG; false with `error` set when it cannot.
bool saveScreenshot(const QString& display, const QString& path, QString& error);

// True when `program` is found on PATH.
bool onPath(const QString& program);

} // namespace pelvan::test
