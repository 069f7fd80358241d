#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>

class QLocalSocket;

namespace pelvan {

// One running copy of the program per working folder, so two copies never
// write the same files. The first start takes the folder's lock file
// (".pelvan.lock"; one left by a copy that crashed is taken over) and
// listens on a local socket named after the folder; a later start on the
// same folder hands its command line to that copy over the socket and ends,
// having written nothing. A copy on another machine sharing the folder keeps
// the lock too: its lock never counts as left behind.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Start {
        First,      // this copy works in the folder; later starts arrive as handedOver()
        HandedOver, // the running copy took the command line: end now
        NoAnswer,   // a copy holds the folder but did not take the command line in time
        Unguarded,  // no lock file can be made here (a read-only folder): run without
    };

    // `patience`: how long a later start keeps trying to reach the copy that
    // holds the folder, which may still be starting or just ending.
    explicit SingleInstance(const QString& folder,
                            std::chrono::milliseconds patience = std::chrono::seconds(30),
                            QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder, or hands `arguments` to the copy that has it.
    Start start(const QStringList& arguments);
    // Starts taking the command lines of later starts, once this copy can
    // act on them; until then they wait.
    void acceptHandOvers();

    // The copy holding the lock, "process N on host", for a message.
    QString holder() const;

    // The lock file of a folder, and the socket its copy listens on: in the
    // user's runtime folder, named from the folder's canonical path.
    static QString lockFilePath(const QString& folder);
    static QString serverPath(const QString& folder);

signals:
    // A later start on this folder handed over its command line (the
    // parameters after the program name).
    void handedOver(const QStringList& arguments);

private:
    bool holderOutOfReach() const;
    void listen();
    bool handOver(const QStringList& arguments, std::chrono::milliseconds wait);
    void takeConnections();
    void readHandOver(QLocalSocket* socket);

    QString folder_;
    std::chrono::milliseconds patience_;
    QLockFile lock_;
    QLocalServer server_; // after the lock: it stops listening before the lock goes
};

} // namespace pelvan
