#pragma once

#include "platform/messages.h"

#include <QObject>

#include <csignal>
#include <cstdio>

class QSocketNotifier;

namespace pelvan {

// The signals that end the program's session: SIGTERM (logout, shutdown, a
// kill) and SIGHUP (its terminal closed). While an object of this class
// lives they no longer end the process at once; each arrives as
// endRequested() in the event loop instead. The handler itself only writes
// the signal's number to a pipe, the one thing a signal handler may safely
// do. One object at a time.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void endRequested(int signalNumber);

private:
    void readRequests();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction previousTerm_ {};
    struct sigaction previousHangUp_ {};
};

// The program's message boxes, which while the session ends wait for no
// one: nobody is there to answer during a logout. Meanwhile every message is
// written to `log` (standard error) and answered as a box closed by its
// close button would be; otherwise it goes to `boxes`.
class SessionMessages final : public MessageBoxes {
public:
    explicit SessionMessages(MessageBoxes& boxes, std::FILE* log = stderr)
        : boxes_(boxes), log_(log) {}

    MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                       MessageKind kind, MessageButtons buttons) override;
    // The details go with the message to `boxes`, or into the log after it.
    MessageAnswer showDetailed(QWidget* parent, const QString& caption, const QString& text,
                               const QString& details, MessageKind kind,
                               MessageButtons buttons) override;

    void setEnding(bool ending) { ending_ = ending; }
    bool ending() const { return ending_; }
    // How many messages were written to the log.
    int logged() const { return logged_; }

private:
    MessageBoxes& boxes_;
    std::FILE* log_;
    bool ending_ = false;
    int logged_ = 0;
};

} // namespace pelvan
