// The services that keep one copy of the program per working folder and that
// end its session: the folder's lock and the hand-over of a later start's
// command line, the termination signals, and the messages that wait for no
// one while the session ends.
#include "endedprocess.h"
#include "platform/sessionend.h"
#include "platform/singleinstance.h"
#include "support/testsupport.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace pelvan;
using namespace pelvan::test;
using namespace std::chrono_literals;

Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// A lock file as QLockFile writes it, for a holder of our making.
void writeLock(const QString& folder, qint64 pid, const QString& host, const QByteArray& hostId) {
    QFile lock(SingleInstance::lockFilePath(folder));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(pid) + "\npelvan\n" + host.toUtf8() + "\n" + hostId + "\n" +
               QSysInfo::bootUniqueId() + "\n");
}

// A later start, run on a thread of its own as another process would run it.
class LaterStart final {
public:
    LaterStart(const QString& folder, const QStringList& arguments,
               std::chrono::milliseconds patience = 60s)
        : thread_(QThread::create([this, folder, arguments, patience] {
              SingleInstance later(folder, patience);
              result_ = later.start(arguments);
              done_ = true;
          })) {
        thread_->start();
    }
    ~LaterStart() { thread_->wait(); }

    bool done() const { return done_; }
    SingleInstance::Start result() {
        thread_->wait();
        return result_;
    }

private:
    std::atomic<bool> done_ = false;
    SingleInstance::Start result_ = SingleInstance::Start::NoAnswer;
    std::unique_ptr<QThread> thread_;
};

// Text written to a FILE*, read back.
class MemoryLog final {
public:
    MemoryLog() : file_(::open_memstream(&text_, &size_)) {}
    ~MemoryLog() {
        std::fclose(file_);
        std::free(text_);
    }
    std::FILE* file() const { return file_; }
    std::string text() {
        std::fflush(file_);
        return std::string(text_, size_);
    }

private:
    char* text_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

} // namespace

class TestProcessLifetime final : public QObject {
    Q_OBJECT
private slots:
    void laterStartHandsOverToTheFirst();
    void lockOfAnEndedCopyIsTakenOver();
    void lockOfAnotherMachineIsKept();
    void laterStartTakesOverFromACopyThatEnds();
    void folderWithoutLockRunsUnguarded();
    void foldersHaveSocketsOfTheirOwn();
    void signalsBecomeEndRequests();
    void endingMessagesWaitForNoOne_data();
    void endingMessagesWaitForNoOne();
};

void TestProcessLifetime::laterStartHandsOverToTheFirst() {
    TempWorkDir dir;
    SingleInstance first(dir.path());
    QCOMPARE(first.start({}), SingleInstance::Start::First);
    QSignalSpy handedOver(&first, &SingleInstance::handedOver);
    const std::string lock = readFile(SingleInstance::lockFilePath(dir.path()).toStdString());
    {
        // Until the copy can act on them, later starts wait.
        LaterStart later(dir.path(), {"-c", "Anna Smith"});
        first.acceptHandOvers();
        QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, 60000);
        QCOMPARE(later.result(), SingleInstance::Start::HandedOver);
    }
    QCOMPARE(handedOver.at(0).at(0).toStringList(), (QStringList{"-c", "Anna Smith"}));
    // The later start left the lock as it was.
    QCOMPARE(readFile(SingleInstance::lockFilePath(dir.path()).toStdString()), lock);
}

void TestProcessLifetime::lockOfAnEndedCopyIsTakenOver() {
    // A copy that crashed on this machine leaves its lock and its socket.
    TempWorkDir dir;
    writeLock(dir.path(), endedProcess(), QSysInfo::machineHostName(), QSysInfo::machineUniqueId());
    writeFile(SingleInstance::serverPath(dir.path()).toStdString(), "");
    SingleInstance next(dir.path(), 1s);
    QCOMPARE(next.start({}), SingleInstance::Start::First);
    QCOMPARE(next.holder(), QStringLiteral("process %1 on %2")
                                .arg(QCoreApplication::applicationPid())
                                .arg(QSysInfo::machineHostName()));
    // It listens for later starts in its turn.
    next.acceptHandOvers();
    QSignalSpy handedOver(&next, &SingleInstance::handedOver);
    LaterStart later(dir.path(), {"again"});
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, 60000);
    QCOMPARE(later.result(), SingleInstance::Start::HandedOver);
    QFile::remove(SingleInstance::serverPath(dir.path()));
}

void TestProcessLifetime::lockOfAnotherMachineIsKept() {
    // Whether a copy on another machine sharing the folder still runs cannot
    // be seen from here: its lock stands, and this start does not run.
    TempWorkDir dir;
    writeLock(dir.path(), 1, QStringLiteral("elsewhere.example"), QByteArray(32, '0'));
    const std::string lock = readFile(SingleInstance::lockFilePath(dir.path()).toStdString());
    SingleInstance next(dir.path(), 1s);
    QCOMPARE(next.start({}), SingleInstance::Start::NoAnswer);
    QCOMPARE(next.holder(), QStringLiteral("process 1 on elsewhere.example"));
    QCOMPARE(readFile(SingleInstance::lockFilePath(dir.path()).toStdString()), lock);
}

void TestProcessLifetime::laterStartTakesOverFromACopyThatEnds() {
    // The holder is ending: it hangs up without taking the command line, and
    // its lock goes. The later start then works in the folder itself.
    TempWorkDir dir;
    QLockFile ending(SingleInstance::lockFilePath(dir.path()));
    QVERIFY(ending.tryLock(0));
    QLocalServer socket;
    QVERIFY(socket.listen(SingleInstance::serverPath(dir.path())));
    LaterStart later(dir.path(), {});
    QTRY_VERIFY_WITH_TIMEOUT(socket.hasPendingConnections(), 60000);
    socket.close(); // hangs up on the connection waiting
    ending.unlock();
    QTRY_VERIFY_WITH_TIMEOUT(later.done(), 60000);
    QCOMPARE(later.result(), SingleInstance::Start::First);
}

void TestProcessLifetime::folderWithoutLockRunsUnguarded() {
    TempWorkDir dir;
    writeFile("plain", "");
    SingleInstance start(dir.path() + "/plain/folder", 1s);
    QCOMPARE(start.start({}), SingleInstance::Start::Unguarded);
}

void TestProcessLifetime::foldersHaveSocketsOfTheirOwn() {
    // One socket per folder however it is named, and two folders never share
    // one.
    TempWorkDir dir;
    QVERIFY(QDir().mkdir("one") && QDir().mkdir("two"));
    QVERIFY(QFile::link(dir.path() + "/one", "link"));
    const QString one = SingleInstance::serverPath(dir.path() + "/one");
    QCOMPARE(SingleInstance::serverPath(dir.path() + "/two/../one/"), one);
    QCOMPARE(SingleInstance::serverPath(dir.path() + "/link"), one);
    QVERIFY(SingleInstance::serverPath(dir.path() + "/two") != one);
}

void TestProcessLifetime::signalsBecomeEndRequests() {
    for (const int signalNumber : {SIGTERM, SIGHUP}) {
        struct sigaction before {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &before), 0);
        {
            const TerminationSignals termination;
            QSignalSpy requests(&termination, &TerminationSignals::endRequested);
            QCOMPARE(::raise(signalNumber), 0);
            QTRY_COMPARE(requests.count(), 1);
            QCOMPARE(requests.at(0).at(0).toInt(), signalNumber);
        }
        // Gone with the object: the signal is handled as before.
        struct sigaction after {};
        QCOMPARE(::sigaction(signalNumber, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }
}

void TestProcessLifetime::endingMessagesWaitForNoOne_data() {
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<MessageAnswer>("answer"); // as when the box is closed
    QTest::newRow("OK") << MessageButtons::Ok << MessageAnswer::Ok;
    QTest::newRow("OK, Cancel") << MessageButtons::OkCancel << MessageAnswer::Cancel;
    QTest::newRow("Yes, No") << MessageButtons::YesNo << MessageAnswer::No;
}

void TestProcessLifetime::endingMessagesWaitForNoOne() {
    QFETCH(MessageButtons, buttons);
    QFETCH(MessageAnswer, answer);
    RecordingMessages boxes;
    boxes.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    MemoryLog log;
    SessionMessages messages(boxes, log.file());
    messages.setEnding(true);
    QCOMPARE(messages.show(nullptr, "Pelvan", "Cannot write char.obj: No space left on device",
                           MessageKind::Error, buttons),
             answer);
    QVERIFY(boxes.shown.empty());
    QCOMPARE(log.text(), std::string("Pelvan: Pelvan: Cannot write char.obj: No space left on "
                                     "device\n"));
    QCOMPARE(messages.logged(), 1);

    // Once the session goes on, the boxes are shown again.
    messages.setEnding(false);
    QCOMPARE(messages.show(nullptr, "Notebook", "Close anyway?", MessageKind::Question, buttons),
             MessageAnswer::Yes);
    QCOMPARE(boxes.shown.size(), std::size_t(1));
    QCOMPARE(messages.logged(), 1);
}

PELVAN_TEST_MAIN(TestProcessLifetime)
#include "tst_processlifetime.moc"
