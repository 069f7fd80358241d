// The built program as a writer starts and ends it, each start a process of
// its own: a second start on the folder a running copy works in, the end of
// a session by a signal while the notebook holds typed text, the start
// after a copy was killed in the middle of its work, and the text typed into
// a page of a copy killed at a random moment, offered back at the next start. A small library
// preloaded into the program reports what it shows and types for the writer
// (lifetime_agent.cpp).
#include "platform/fileio.h"
#include "platform/textfile.h"

#include <QtTest>

#include <QRandomGenerator>

#include <csignal>
#include <map>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

using namespace pelvan;

namespace {

// What a folder holds, entry by entry: enough to see any write, since every
// file the program writes is replaced by a new one.
struct EntryState {
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    quint64 inode = 0;
    bool operator==(const EntryState&) const = default;
};
using FolderState = std::map<QString, EntryState>;

FolderState stateOf(const QString& folder) {
    FolderState state;
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        struct stat st {};
        if (::lstat(QFile::encodeName(folder + "/" + name).constData(), &st) == 0)
            state[name] = EntryState{qint64(st.st_size),
                                     qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                                     quint64(st.st_ino)};
    }
    return state;
}

QString describe(const FolderState& state) {
    QStringList names;
    for (const auto& [name, entry] : state)
        names << QStringLiteral("%1(%2,%3)").arg(name).arg(entry.size).arg(entry.inode);
    return names.join(' ');
}

// A character record: the name, eight fields and one line of notes.
std::string character(const std::string& name, const std::string& notes) {
    std::string lines = "#" + name + "\r\n";
    for (int field = 0; field < 8; ++field)
        lines += "-\r\n";
    return lines + notes + "\r\n";
}

// The agent's records of one run.
QList<QStringList> recordsOf(const QString& path) {
    QList<QStringList> records;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                records << QString::fromUtf8(line).split(QLatin1Char('\t'));
        }
    }
    return records;
}

bool hasRecord(const QString& path, const QStringList& record) {
    return recordsOf(path).contains(record);
}

QString recordsText(const QString& path) {
    QStringList lines;
    for (const QStringList& record : recordsOf(path))
        lines << record.join(QLatin1Char(' '));
    return lines.join(QStringLiteral("; "));
}

// When the agent handled each key it typed, on the monotonic clock.
std::vector<qint64> keyTimes(const QString& path) {
    std::vector<qint64> times;
    for (const QStringList& record : recordsOf(path)) {
        if (record.value(0) == "key")
            times.push_back(record.value(2).toLongLong());
    }
    return times;
}

// The first record of the agent's that begins with `what` and `field`.
std::optional<QStringList> recordStarting(const QString& path, const QString& what,
                                          const QString& field = {}) {
    for (const QStringList& record : recordsOf(path)) {
        if (record.value(0) == what && (field.isEmpty() || record.value(1) == field))
            return record;
    }
    return std::nullopt;
}

qint64 monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Generous: the program may be built with sanitizers on a busy machine.
constexpr int kPatience = 90000;

} // namespace

class TestProcesses final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void secondStartHandsOverAndEnds_data();
    void secondStartHandsOverAndEnds();
    void endOfSessionKeepsTypedText_data();
    void endOfSessionKeepsTypedText();
    void startAfterKillClearsWhatTheKilledCopyLeft();
    void killedWhileTypingOffersTheTextBack_data();
    void killedWhileTypingOffersTheTextBack();

private:
    // Starts the program from a folder elsewhere, as a terminal or a menu
    // would; its agent writes to `agentOut`.
    // `agent`: more of the agent's settings (PELVAN_AGENT_PAGE, ...).
    QProcess* start(const QStringList& arguments, const QString& agentOut,
                    const QString& notes = {}, const QString& typeAt = {},
                    const std::map<QString, QString>& agent = {});
    QString path(const QString& name) const { return root_->filePath(name); }
    std::string file(const QString& name) const { return path(name).toStdString(); }
    bool ended(QProcess* process) const;

    std::unique_ptr<QTemporaryDir> root_;
    QString work_, config_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

void TestProcesses::init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    QDir root(root_->path());
    for (const char* folder :
         {"work", "config", "runtime", "home", "elsewhere", "backup", "traits"})
        QVERIFY(root.mkdir(folder));
    QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    work_ = path("work");
    config_ = path("config");
    writeFileBytes(file("config/pelvan.ini"),
                   "[Paths]\r\nMain Path=" + work_.toStdString() + "\r\nBackup=" + file("backup") +
                       "\r\nTraits=" + file("traits/trait.obj") + "\r\nPage=Characters\r\n");
    writeFileBytes(file("work/listlist.txt"), "colours\r\n");
    writeFileBytes(file("work/colours.use"), "red\r\n");
    writeFileBytes(file("work/char.obj"), character("Anna Smith", "first") + "#\r\n" +
                                              character("Bob Jones", "second") + "#\r\n" +
                                              character("Third Person", "third") + "##\r\n");
    for (const char* name : {"object.obj", "plot.obj", "scene.obj", "less.obj"})
        writeFileBytes(file(QStringLiteral("work/") + name), "#blank\r\n##\r\n");
    writeFileBytes(file("work/trait.obj"), "");
}

void TestProcesses::cleanup() {
    for (const auto& process : processes_) {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(10000);
        }
    }
    processes_.clear();
    root_.reset();
}

QProcess* TestProcesses::start(const QStringList& arguments, const QString& agentOut,
                               const QString& notes, const QString& typeAt,
                               const std::map<QString, QString>& agent) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PELVAN_CONFIG_DIR", config_);
    env.insert("HOME", path("home"));
    env.insert("XDG_RUNTIME_DIR", path("runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LD_PRELOAD", PELVAN_AGENT);
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    env.insert("PELVAN_AGENT_OUT", agentOut);
    env.insert("PELVAN_AGENT_NOTES", notes);
    env.insert("PELVAN_AGENT_AT", typeAt);
    for (const auto& [name, value] : agent)
        env.insert(name, value);
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(path("elsewhere"));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QStringLiteral(PELVAN_EXECUTABLE), arguments);
    if (!process->waitForStarted(kPatience))
        return nullptr;
    processes_.push_back(std::move(process));
    return processes_.back().get();
}

bool TestProcesses::ended(QProcess* process) const {
    return process->state() == QProcess::NotRunning || process->waitForFinished(kPatience);
}

void TestProcesses::secondStartHandsOverAndEnds_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("nameShown"); // in the running copy's notebook; none: not opened
    QTest::newRow("plain start") << QStringList{} << QString();
    QTest::newRow("-c and a name") << QStringList{"-c", "Third Person"} << "Third Person";
}

void TestProcesses::secondStartHandsOverAndEnds() {
    // Started twice by accident: the second start ends at once, writes
    // nothing, and the running copy acts on its command line instead.
    QFETCH(QStringList, arguments);
    QFETCH(QString, nameShown);
    const QString firstOut = path("first.txt");
    QProcess* first = start({}, firstOut);
    QVERIFY(first != nullptr);
    QTRY_VERIFY2_WITH_TIMEOUT(hasRecord(firstOut, {"shown", "brainstorm"}),
                              qPrintable(recordsText(firstOut)), kPatience);
    const FolderState work = stateOf(work_);
    const FolderState config = stateOf(config_);

    const QString secondOut = path("second.txt");
    QProcess* second = start(arguments, secondOut);
    QVERIFY(second != nullptr);
    QVERIFY2(ended(second), "the second start did not end");
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QVERIFY2(recordsOf(secondOut).isEmpty(), qPrintable(recordsText(secondOut)));
    if (nameShown.isEmpty()) {
        QCOMPARE(describe(stateOf(work_)), describe(work));
        QVERIFY(stateOf(work_) == work);
        QVERIFY2(stateOf(config_) == config, qPrintable(describe(stateOf(config_))));
    } else {
        QTRY_VERIFY2_WITH_TIMEOUT(hasRecord(firstOut, {"name", nameShown}),
                                  qPrintable(recordsText(firstOut)), kPatience);
    }
    QVERIFY(first->state() == QProcess::Running);
}

void TestProcesses::endOfSessionKeepsTypedText_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM: logout, shutdown") << int(SIGTERM);
    QTest::newRow("SIGHUP: the terminal closed") << int(SIGHUP);
}

void TestProcesses::endOfSessionKeepsTypedText() {
    // The session ends while the writer's text is still only on the page: it
    // is saved as closing the windows would save it, and so are the settings.
    QFETCH(int, signalNumber);
    const QString out = path("agent.txt");
    const QString typed = QStringLiteral(" Typed before the end.");
    QProcess* program = start({"-c", "Bob Jones"}, out, typed, QStringLiteral("Bob Jones"));
    QVERIFY(program != nullptr);
    QTRY_VERIFY2_WITH_TIMEOUT(hasRecord(out, {"typed"}), qPrintable(recordsText(out)), kPatience);
    // The text is kept in its recovery copy by now; the clean end removes it.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(path("work/.char.obj.recovery")), kPatience);

    QCOMPARE(::kill(pid_t(program->processId()), signalNumber), 0);
    QVERIFY2(ended(program), "the program did not end");
    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    QCOMPARE(readFileBytes(file("work/char.obj")),
             character("Anna Smith", "first") + "#\r\n" +
                 character("Bob Jones", "second" + typed.toStdString()) + "#\r\n" +
                 character("Third Person", "third") + "##\r\n");
    const std::string settings = readFileBytes(file("config/pelvan.ini"));
    // Written only as the main window closes: the Loader the file lacked,
    // the switches, and the notebook's font.
    QVERIFY2(settings.find("\r\nLoader=Error\r\n") != std::string::npos, settings.c_str());
    QVERIFY2(settings.find("[Options]\r\nTraits=0\r\n") != std::string::npos, settings.c_str());
    QVERIFY2(settings.find("[Fonts]\r\nMemos=") != std::string::npos, settings.c_str());
    for (const QStringList& record : recordsOf(out))
        QVERIFY2(record.value(0) != "message", qPrintable(record.join(' ')));
    QVERIFY(!QFileInfo::exists(path("work/.char.obj.recovery")));
}

void TestProcesses::startAfterKillClearsWhatTheKilledCopyLeft() {
    // A copy killed in the middle of its work leaves its lock and its
    // half-written files; the next start takes the folder over and clears
    // them, and only them.
    const QString firstOut = path("first.txt");
    QProcess* killed = start({}, firstOut);
    QVERIFY(killed != nullptr);
    QTRY_VERIFY2_WITH_TIMEOUT(hasRecord(firstOut, {"shown", "brainstorm"}),
                              qPrintable(recordsText(firstOut)), kPatience);
    const QString gone = QString::number(killed->processId());
    const QString stale = QStringLiteral(".%1.") + QSysInfo::machineHostName() + "." + gone +
                          QStringLiteral(".AbC123");
    killed->kill();
    QVERIFY(ended(killed));

    const std::vector<std::string> left{
        "work/" + stale.arg("char.obj").toStdString(),
        "work/temp.tmp",
        "config/" + stale.arg("pelvan.ini").toStdString(),
        "backup/" + stale.arg("scene.obj").toStdString(),
        // A backup killed while it copied, in the dated folder it copied to.
        "backup/2026-12-16 0812/" + stale.arg("char.obj").toStdString(),
        "traits/" + stale.arg("trait.obj").toStdString(),
    };
    // A writer's own files, and files of the program that are no leftovers.
    const std::vector<std::string> kept{
        "work/notes.tmp",
        "work/.notes.draft1",
        "work/less.tmp",
        "work/junk.tmp",
        // A save of a process that still runs.
        "work/.char.obj." + QSysInfo::machineHostName().toStdString() + "." +
            std::to_string(QCoreApplication::applicationPid()) + ".AbC123",
        "backup/scene.tmp",
        "backup/.scene.obj.elsewhere." + gone.toStdString() + ".AbC123",
        // A folder of the writer's own beside the dated ones.
        "backup/drafts/" + stale.arg("plot.obj").toStdString(),
    };
    QVERIFY(QDir(path("backup")).mkpath("2026-12-16 0812"));
    QVERIFY(QDir(path("backup")).mkpath("drafts"));
    for (const std::string& name : left)
        writeFileBytes(file(QString::fromStdString(name)), "half\r\n");
    for (const std::string& name : kept)
        writeFileBytes(file(QString::fromStdString(name)), "kept\r\n");

    const QString againOut = path("again.txt");
    QProcess* again = start({}, againOut);
    QVERIFY(again != nullptr);
    QTRY_VERIFY2_WITH_TIMEOUT(hasRecord(againOut, {"shown", "brainstorm"}),
                              qPrintable(recordsText(againOut)), kPatience);
    for (const std::string& name : left)
        QVERIFY2(!QFileInfo::exists(path(QString::fromStdString(name))), name.c_str());
    for (const std::string& name : kept)
        QCOMPARE(readFileBytes(file(QString::fromStdString(name))), std::string("kept\r\n"));
    QVERIFY(again->state() == QProcess::Running);
    QCOMPARE(::kill(pid_t(again->processId()), SIGTERM), 0);
    QVERIFY(ended(again));
    QCOMPARE(again->exitCode(), 0);
}

void TestProcesses::killedWhileTypingOffersTheTextBack_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("recoveryFile");
    QTest::addColumn<QString>("shownBefore"); // the memo before the typing
    QTest::addColumn<QString>("offered");     // the record, as the offer names it
    QTest::newRow("Characters") << "Characters"
                                << ".char.obj.recovery"
                                << "second"
                                << "Character 2 \"Bob Jones\"";
    QTest::newRow("Objects") << "Objects"
                             << ".object.obj.recovery"
                             << "blank"
                             << "Object 1 \"blank";
    QTest::newRow("Plots") << "Plots"
                           << ".plot.obj.recovery"
                           << "blank"
                           << "Plot 1 \"blank";
    QTest::newRow("Scenes") << "Scenes"
                            << ".scene.obj.recovery"
                            << "blank"
                            << "Scene 1 \"blank";
    QTest::newRow("Lessons") << "Lessons"
                             << ".less.obj.recovery"
                             << "blank"
                             << "Lesson 1 \"blank";
}

void TestProcesses::killedWhileTypingOffersTheTextBack() {
    // The writer types into a page, key by key, and the program is killed at
    // a random moment: every key typed more than two seconds before is
    // offered back at the next start, exactly, and restored onto its page as
    // typing not yet saved; no record file was written.
    QFETCH(QString, page);
    QFETCH(QString, recoveryFile);
    QFETCH(QString, shownBefore);
    QFETCH(QString, offered);
    const quint32 seed = qEnvironmentVariableIsSet("PELVAN_KILL_SEED")
                             ? qEnvironmentVariable("PELVAN_KILL_SEED").toUInt()
                             : QRandomGenerator::system()->generate();
    QRandomGenerator random(seed);
    const QString round = QStringLiteral("PELVAN_KILL_SEED=%1 ").arg(seed);
    std::map<std::string, std::string> recordFiles;
    for (const char* name : {"char.obj", "object.obj", "plot.obj", "scene.obj", "less.obj"})
        recordFiles[name] = readFileBytes(file(QStringLiteral("work/") + name));
    const QString text =
        QStringLiteral(" It was a dark and stormy night; the rain fell.").repeated(6);

    const QString out = path("typing.txt");
    QProcess* typing = start({"-c", "Bob Jones"}, out, text, QStringLiteral("Bob Jones"),
                             {{"PELVAN_AGENT_PAGE", page}, {"PELVAN_AGENT_PACED", "1"}});
    QVERIFY(typing != nullptr);
    QTRY_VERIFY2_WITH_TIMEOUT(!keyTimes(out).empty(), qPrintable(round + recordsText(out)),
                              kPatience);
    QTest::qWait(int(random.bounded(500, 4500)));
    const qint64 killedAt = monotonicNow();
    typing->kill();
    QVERIFY(ended(typing));
    const std::vector<qint64> keys = keyTimes(out);
    const auto old = std::count_if(keys.begin(), keys.end(),
                                   [killedAt](qint64 at) { return at <= killedAt - 2000000000; });
    const QString typed =
        round +
        QStringLiteral("%1 keys typed, %2 of them 2 s before the kill").arg(keys.size()).arg(old);
    for (const auto& [name, bytes] : recordFiles)
        QVERIFY2(readFileBytes(file(QStringLiteral("work/") + name.c_str())) == bytes,
                 qPrintable(typed + " " + name.c_str()));
    if (!QFileInfo::exists(path("work/" + recoveryFile))) {
        // Killed before the first copy: nothing typed was that old.
        QVERIFY2(old == 0, qPrintable(typed));
        return;
    }

    const QString againOut = path("again.txt");
    QProcess* again = start({}, againOut, {}, {}, {{"PELVAN_AGENT_ANSWER", "Yes"}});
    QVERIFY(again != nullptr);
    QTRY_VERIFY2_WITH_TIMEOUT(recordStarting(againOut, "memo", page).has_value(),
                              qPrintable(typed + " " + recordsText(againOut)), kPatience);
    const std::optional<QStringList> offer = recordStarting(againOut, "message", "Notebook");
    QVERIFY2(offer && offer->value(2).contains(offered), qPrintable(recordsText(againOut)));
    const QString restored = recordStarting(againOut, "memo", page)->value(2);
    QVERIFY2(restored.startsWith(shownBefore), qPrintable(typed + " " + restored));
    const QString typedBack = restored.mid(shownBefore.size());
    QVERIFY2(text.startsWith(typedBack) && typedBack.size() >= old &&
                 typedBack.size() <= qsizetype(keys.size()),
             qPrintable(typed + ", restored: " + typedBack));
    for (const auto& [name, bytes] : recordFiles)
        QVERIFY2(readFileBytes(file(QStringLiteral("work/") + name.c_str())) == bytes,
                 qPrintable(typed + " " + name.c_str()));
    again->kill();
    QVERIFY(ended(again));
}

QTEST_GUILESS_MAIN(TestProcesses)
#include "tst_processes.moc"
