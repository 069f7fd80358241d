#pragma once

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pelvan::test {

// What the preloaded agent (firstrun_agent.cpp) wrote down in one run of the
// real program: one tab-separated record per window shown, message answered,
// entry of a chooser, and the working folder.
struct AgentRun {
    int exitCode = -1; // -1: it did not start or end in time; -2: it crashed

    QList<QStringList> records;
    bool has(const QStringList& record) const { return records.contains(record); }
    QList<QStringList> of(const QString& kind) const;
};

// Runs `program` in `workingDir` with the environment `env` and the agent
// preloaded, acting in `mode` and writing its records to the file `out`.
AgentRun runWithAgent(const QString& program, const QStringList& arguments,
                      const QString& workingDir, QProcessEnvironment env, const QString& mode,
                      const QString& out);

} // namespace pelvan::test
