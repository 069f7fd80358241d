/*
 * Runs a program with the test agent preloaded and reads back what the agent wrote. runWithAgent
 * prepares the environment, waits for the process, then splits the output file into tab-separated
 * records; AgentRun::of picks the records of one kind by their first field.
 */
#include "agentrun.h"

#include <QFile>
#include <QProcess>

namespace pelvan::test {

QList<QStringList> AgentRun::of(const QString& kind) const {
    QList<QStringList> found;
    for (const QStringList& record : records) {
        if (record.value(0) == kind)
            found << record;
    }
    return found;
}

AgentRun runWithAgent(const QString& program, const QStringList& arguments,
                      const QString& workingDir, QProcessEnvironment env, const QString& mode,
                      const QString& out) {
    // Removing the old file first means a run whose agent writes nothing reports no records left
    // by an earlier run.
    QFile::remove(out);
    env.insert("LD_PRELOAD", PELVAN_AGENT);
    // The flag is appended to any options already set, so a sanitizer build keeps them and does
    // not stop over the preloaded agent.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    env.insert("PELVAN_AGENT_MODE", mode);
    env.insert("PELVAN_AGENT_OUT", out);

    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workingDir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    AgentRun result;
    // A start failure or a run longer than 240000 ms (4 minutes) kills the process and returns
    // exitCode -1 with no records.
    if (!process.waitForStarted() || !process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash reports -2 instead of an exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    QFile file(out);
    if (file.open(QIODevice::ReadOnly)) {
        // Empty lines, such as the one after the final newline, are skipped; an unreadable file
        // leaves records empty.
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                result.records << QString::fromUtf8(line).split(QLatin1Char('\t'));
        }
    }
    return result;
}

} // namespace pelvan::test
