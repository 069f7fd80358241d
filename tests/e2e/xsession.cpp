/*
 * Starts a private Xvfb server for end-to-end tests and drives the windows on it through the
 * xdotool command, adding through Xlib the close request and screen capture that a window manager
 * would otherwise give. VirtualDisplay::start finds a free display number and waits for the
 * server's socket. Its name() is the display string that Xdo, closeWindow and saveScreenshot then
 * take. Each Xdo call starts a fresh xdotool process with DISPLAY set to that name, waits a
 * bounded time and keeps the reason for any failure in lastError_. Built without Xlib, closeWindow
 * and saveScreenshot only report failure.
 */
#include "xsession.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

// Xlib's macros (None, Status, Bool) clash with Qt's names: it comes last.
#ifdef PELVAN_HAVE_XLIB
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

namespace pelvan::test {

using namespace std::chrono_literals;

// Asks the server to stop and allows it 5 seconds, killing it only when it is still running after
// that, so no Xvfb outlives the object.
VirtualDisplay::~VirtualDisplay() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
}

bool VirtualDisplay::start(QString& error) {
    // A display number far from the usual ones (:0, and :99 up for xvfb-run),
    // spread by process id, so parallel runs and other users of the machine
    // do not meet; a number whose lock file exists is taken.
    const int first = 400 + int(QCoreApplication::applicationPid() % 500);
    // For example, process id 12345 gives 12345 % 500 = 345, so displays 745 to 784 are tried;
    // first always lies between 400 and 899.
    for (int number = first; number < first + 40; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            continue;
        const QString name = QLatin1Char(':') + QString::number(number);
        // Merged channels put the server's own error text into the stream that readAll takes below
        // when a number fails.
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral("Xvfb"),
                      {name, QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp"), QStringLiteral("-noreset")});
        // A server that cannot be started at all ends the search at once; further numbers are
        // tried only after a started server has quit or stalled.
        if (!server_.waitForStarted(10000)) {
            error = QStringLiteral("Xvfb did not start: ") + server_.errorString();
            return false;
        }
        // -noreset: without it the server resets when its last client leaves
        // (the installer ending) and refuses the next program for a moment.
        // Ready once its socket is there; gone at once when the number is taken.
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
        const QDeadlineTimer deadline(15s);
        while (server_.state() == QProcess::Running && !QFile::exists(socket) &&
               !deadline.hasExpired())
            server_.waitForFinished(50);
        if (server_.state() == QProcess::Running && QFile::exists(socket)) {
            name_ = name;
            return true;
        }
        // Each failed number replaces error with the server's output, cut to 500 characters, so
        // the final message reports only the last number tried.
        error = QString::fromLocal8Bit(server_.readAll()).left(500);
        // The stalled server is stopped before server_ is started again for the next number.
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
    error = QStringLiteral("Xvfb found no free display: ") + error;
    return false;
}

bool VirtualDisplay::running() const {
    return server_.state() == QProcess::Running;
}

// The process is local to the call, so calls share nothing but lastError_, which is mutable so
// that const helpers can record why they failed.
bool Xdo::run(const QStringList& args, std::chrono::milliseconds timeout, QString* output) const {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral("xdotool"), args);
    if (!process.waitForStarted(5000)) {
        lastError_ = QStringLiteral("xdotool did not start");
        return false;
    }
    if (!process.waitForFinished(int(timeout.count()))) {
        process.kill();
        process.waitForFinished(2000);
        lastError_ = QStringLiteral("xdotool %1: no answer in %2 ms")
                         .arg(args.join(QLatin1Char(' ')))
                         .arg(timeout.count());
        return false;
    }
    // Standard output is handed back before the exit status is checked, so a caller still gets
    // what xdotool printed when run then returns false.
    if (output != nullptr)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        lastError_ = QStringLiteral("xdotool %1 failed: %2")
                         .arg(args.join(QLatin1Char(' ')),
                              QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
        return false;
    }
    return true;
}

QString Xdo::waitWindow(const QString& title, std::chrono::milliseconds timeout) const {
    // Anchored and escaped, the pattern matches only a whole title taken literally, so a longer
    // title that contains it does not match, and parentheses or dots in it match only themselves.
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    const QDeadlineTimer deadline(timeout);
    // The do-while makes at least one search even when timeout is zero. Each search may itself
    // take up to 5 seconds, so the call can run past timeout by about that much.
    do {
        QString out;
        if (run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--name"), pattern},
                5s, &out)) {
            const QStringList ids = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // xdotool prints one id per line; when several windows match, the last line is the one
            // returned.
            if (!ids.isEmpty())
                return ids.last();
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    lastError_ = QStringLiteral("no window \"%1\" within %2 ms").arg(title).arg(timeout.count());
    return {};
}

bool Xdo::hasWindow(const QString& title) const {
    const QString pattern = QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
    QString out;
    return run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                pattern},
               5s, &out) &&
           !out.trimmed().isEmpty();
}

bool Xdo::waitGone(const QString& title, std::chrono::milliseconds timeout) const {
    const QDeadlineTimer deadline(timeout);
    // The check comes before the deadline, so a window that is already gone returns true at once.
    // hasWindow is false when xdotool fails, so such a failure also ends the wait with true.
    while (hasWindow(title)) {
        if (deadline.hasExpired()) {
            lastError_ = QStringLiteral("window \"%1\" still open after %2 ms")
                             .arg(title)
                             .arg(timeout.count());
            return false;
        }
        QThread::msleep(100);
    }
    return true;
}

QString Xdo::shownTitle(const QString& window) const {
    QString out;
    if (!run({QStringLiteral("getwindowname"), window}, std::chrono::seconds(5), &out))
        return {};
    return out.trimmed();
}

bool Xdo::focus(const QString& window) const {
    return run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

bool Xdo::key(const QStringList& keys) const {
    // The 60 ms pause between keys falls under run's default 10 second limit, which about 166 keys
    // would use up.
    return run(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
               keys);
}

bool Xdo::type(const QString& text) const {
    // At 30 ms per character, the 30 second limit covers about 1000 characters; longer text is
    // killed and reported as failed.
    return run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text},
               30s);
}

bool onPath(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

#ifdef PELVAN_HAVE_XLIB

namespace {

// Owns one Xlib connection for the length of a call. get() is null when XOpenDisplay failed, and
// each caller checks for that. Copying is deleted, so the connection is closed exactly once.
class Connection final {
public:
    explicit Connection(const QString& display)
        : display_(XOpenDisplay(display.toLocal8Bit().constData())) {}
    ~Connection() {
        if (display_ != nullptr)
            XCloseDisplay(display_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ::Display* get() const { return display_; }

private:
    ::Display* display_;
};

} // namespace

bool closeWindow(const QString& display, const QString& window) {
    const Connection x(display);
    if (x.get() == nullptr)
        return false;
    bool ok = false;
    // The id is read as a decimal number; text that is not one gives false before any event is
    // built.
    const ::Window id = window.toULong(&ok);
    if (!ok)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(x.get(), id, False, NoEventMask, &event);
    // XSync sends the event before the connection closes at the end of the call. The result only
    // tells whether the event was sent, not whether the window closed, which waitGone can check.
    XSync(x.get(), False);
    return sent != 0;
}

bool saveScreenshot(const QString& display, const QString& path, QString& error) {
    const Connection x(display);
    if (x.get() == nullptr) {
        error = QStringLiteral("cannot open display ") + display;
        return false;
    }
    const int screen = DefaultScreen(x.get());
    const int width = DisplayWidth(x.get(), screen);
    const int height = DisplayHeight(x.get(), screen);
    // The whole root window of the default screen is copied, so the picture has the screen's full
    // size.
    XImage* shot = XGetImage(x.get(), RootWindow(x.get(), screen), 0, 0, unsigned(width),
                             unsigned(height), AllPlanes, ZPixmap);
    if (shot == nullptr) {
        error = QStringLiteral("XGetImage failed");
        return false;
    }
    // Pixels are converted one at a time through XGetPixel and the image's colour masks into RGB32
    // rows, and the X image is freed before the file is written.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int xx = 0; xx < width; ++xx) {
            const unsigned long pixel = XGetPixel(shot, xx, y);
            line[xx] = qRgb(int((pixel & shot->red_mask) >> 16),
                            int((pixel & shot->green_mask) >> 8), int(pixel & shot->blue_mask));
        }
    }
    XDestroyImage(shot);
    if (!image.save(path, "PNG")) {
        error = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

#else

// Without Xlib both helpers fail: closeWindow returns false, and saveScreenshot sets error to say
// why.
bool closeWindow(const QString&, const QString&) {
    return false;
}

bool saveScreenshot(const QString&, const QString&, QString& error) {
    error = QStringLiteral("built without Xlib");
    return false;
}

#endif

} // namespace pelvan::test
