#include "platform/singleinstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

namespace {

// What a later start sends first, so nothing else talking to the socket is
// taken for a command line.
constexpr quint32 kHandOverTag = 0x50656c31; // "Pel1"
constexpr char kTaken = 'k';

// A socket path must fit in a sockaddr_un, with room for the temporary name
// QLocalServer binds first.
constexpr qsizetype kLongestSocketPath = 90;

int milliseconds(const QDeadlineTimer& deadline) {
    return int(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, std::chrono::milliseconds patience,
                               QObject* parent)
    : QObject(parent), folder_(folder), patience_(patience), lock_(lockFilePath(folder)) {
    // The lock lasts as long as the copy, however long that is; only a lock
    // of a process of this machine that no longer runs is taken over.
    lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    server_.close();
}

QString SingleInstance::lockFilePath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral(".pelvan.lock"));
}

QString SingleInstance::serverPath(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    const QByteArray key = QCryptographicHash::hash(
        QFile::encodeName(canonical.isEmpty() ? info.absoluteFilePath() : canonical),
        QCryptographicHash::Sha256);
    const QString name = QStringLiteral("pelvan-%1-%2")
                             .arg(::getuid())
                             .arg(QString::fromLatin1(key.toHex().left(24)));
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(runtime) || !QFileInfo(runtime).isDir())
        runtime = QDir::tempPath();
    QString path = QDir(runtime).filePath(name);
    if (path.size() > kLongestSocketPath)
        path = QStringLiteral("/tmp/") + name;
    return path;
}

SingleInstance::Start SingleInstance::start(const QStringList& arguments) {
    const QDeadlineTimer deadline(patience_);
    for (;;) {
        if (lock_.tryLock(0)) {
            listen();
            return Start::First;
        }
        if (lock_.error() != QLockFile::LockFailedError)
            return Start::Unguarded;
        if (holderOutOfReach())
            return Start::NoAnswer;
        // The holder may not listen yet (it is starting) or no more (it is
        // ending, and the lock is about to be free): try again shortly.
        if (handOver(arguments, std::chrono::milliseconds(milliseconds(deadline))))
            return Start::HandedOver;
        if (deadline.hasExpired())
            return Start::NoAnswer;
        QThread::msleep(50);
    }
}

QString SingleInstance::holder() const {
    qint64 pid = 0;
    QString host, program;
    if (!lock_.getLockInfo(&pid, &host, &program))
        return QString();
    return QStringLiteral("process %1 on %2").arg(pid).arg(host);
}

bool SingleInstance::holderOutOfReach() const {
    // A copy of another machine, or of another user, listens where this one
    // cannot connect; waiting for it would only keep the writer waiting.
    qint64 pid = 0;
    QString host, program;
    if (!lock_.getLockInfo(&pid, &host, &program))
        return false; // gone meanwhile: the next try may take the lock
    struct stat st {};
    const bool otherUser = ::stat(QFile::encodeName(lockFilePath(folder_)).constData(), &st) == 0 &&
                           st.st_uid != ::getuid();
    return otherUser || host != QSysInfo::machineHostName();
}

void SingleInstance::listen() {
    // Only this user may hand a command line over.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    const QString path = serverPath(folder_);
    // A socket left by a copy that crashed: with the lock, the name is ours.
    QLocalServer::removeServer(path);
    if (!server_.listen(path)) {
        qWarning("Pelvan: later starts cannot reach this copy: %s",
                 qPrintable(server_.errorString()));
    }
}

void SingleInstance::acceptHandOvers() {
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::takeConnections,
            Qt::UniqueConnection);
    takeConnections();
}

bool SingleInstance::handOver(const QStringList& arguments, std::chrono::milliseconds wait) {
    const QDeadlineTimer deadline(wait);
    QLocalSocket socket;
    socket.connectToServer(serverPath(folder_));
    if (!socket.waitForConnected(milliseconds(deadline)))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kHandOverTag << arguments;
    socket.write(message);
    if (!socket.flush() && !socket.waitForBytesWritten(milliseconds(deadline)))
        return false;
    // Taken once the running copy says so; a copy that ends first closes
    // the connection without a word.
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(milliseconds(deadline)))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kTaken;
}

void SingleInstance::takeConnections() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readHandOver(socket); });
        readHandOver(socket);
    }
}

void SingleInstance::readHandOver(QLocalSocket* socket) {
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    quint32 tag = 0;
    QStringList arguments;
    in >> tag >> arguments;
    if (!in.commitTransaction())
        return; // the rest is still on its way
    if (tag != kHandOverTag) {
        socket->abort();
        return;
    }
    socket->putChar(kTaken);
    socket->flush();
    socket->disconnectFromServer();
    // Acted on from the event loop: acting may open a modal window, which
    // must not hold up this connection.
    QMetaObject::invokeMethod(
        this, [this, arguments] { emit handedOver(arguments); }, Qt::QueuedConnection);
}

} // namespace pelvan
