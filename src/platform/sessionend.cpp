/*
 * Turns SIGTERM and SIGHUP into a Qt signal, and makes message boxes answer themselves while the
 * session ends. The handler writes each signal's number as one byte into a non-blocking pipe. A
 * QSocketNotifier on the read end wakes the event loop, and readRequests then emits endRequested
 * once per byte. SessionMessages logs its messages instead of showing them once setEnding(true)
 * has been called.
 */
#include "platform/sessionend.h"

#include "platform/bytetext.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pelvan {

namespace {

// The pipe's write end, for the handler; -1 while no object listens.
volatile std::sig_atomic_t requestPipe = -1;

extern "C" void requestEnd(int signalNumber) {
    // The write may change errno, which the interrupted code could be reading, so errno is
    // restored before returning.
    const int savedErrno = errno;
    const int fd = requestPipe;
    if (fd >= 0) {
        const unsigned char number = static_cast<unsigned char>(signalNumber);
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = savedErrno;
}

void handle(int signalNumber, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = requestEnd;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls interrupted by the signal resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(signalNumber, &action, previous);
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int ends[2] = {-1, -1};
    // A full pipe must never block the handler: requests beyond the first
    // few add nothing anyway.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Pelvan: no pipe for the end of the session: %s", std::strerror(errno));
        // Without the pipe no handler is installed, so both signals keep their previous effect.
        return;
    }
    readEnd_ = ends[0];
    requestPipe = ends[1];
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readRequests);
    handle(SIGTERM, &previousTerm_);
    handle(SIGHUP, &previousHangUp_);
}

TerminationSignals::~TerminationSignals() {
    if (readEnd_ < 0)
        return;
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGHUP, &previousHangUp_, nullptr);
    // With the old handlers back in place, the descriptor is cleared before it is closed, so a
    // late signal never writes to a closed or reused descriptor.
    const int writeEnd = requestPipe;
    requestPipe = -1;
    ::close(writeEnd);
    delete notifier_;
    ::close(readEnd_);
}

void TerminationSignals::readRequests() {
    unsigned char numbers[16];
    const ssize_t got = ::read(readEnd_, numbers, sizeof numbers);
    // One read takes up to 16 requests; any that remain wake the notifier again.
    for (ssize_t i = 0; i < got; ++i)
        emit endRequested(numbers[i]);
}

MessageAnswer SessionMessages::show(QWidget* parent, const QString& caption, const QString& text,
                                    MessageKind kind, MessageButtons buttons) {
    if (!ending_)
        return boxes_.show(parent, caption, text, kind, buttons);
    // Only messages written to the log are counted, never those passed on to the boxes.
    ++logged_;
    const std::string line = "Pelvan: " + bytesOfText(caption) + ": " + bytesOfText(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), log_);
    std::fflush(log_);
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
        return MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

MessageAnswer SessionMessages::showDetailed(QWidget* parent, const QString& caption,
                                            const QString& text, const QString& details,
                                            MessageKind kind, MessageButtons buttons) {
    if (!ending_)
        return boxes_.showDetailed(parent, caption, text, details, kind, buttons);
    return MessageBoxes::showDetailed(parent, caption, text, details, kind, buttons);
}

} // namespace pelvan
