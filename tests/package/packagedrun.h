#pragma once

#include "install/agentrun.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace pelvan::test {

// A packaged Pelvan as a package manager leaves it: the program in
// <prefix>/bin, its files in <prefix>/share/pelvan, its menu entry in
// <prefix>/share/applications; and a writer with a home of their own, whose
// desktop reads the menus from that prefix. The writer starts it twice, as a
// new user does: the first run is accepted, the second shows the brainstormer.
class PackagedCopy final {
public:
    PackagedCopy(QString prefix, QString home);

    // The program started as the menu entry starts it (its Exec found on
    // PATH), from the writer's home, with the agent acting in `mode`.
    AgentRun start(const QString& mode) const;

    // The first run installs ~/Pelvan from the package's files without
    // copying the program or adding a menu entry; the next start is a normal
    // run in ~/Pelvan with every chooser holding the list of lists. QTest
    // failures tell what went wrong.
    void checkFirstRunAndNext() const;

    QString program() const { return prefix_ + "/bin/pelvan"; }
    QString dataFolder() const { return prefix_ + "/share/pelvan"; }
    QString menuEntry() const;

private:
    QProcessEnvironment environment() const;

    QString prefix_;
    QString home_;
};

// The tree installed under `prefix` (cmake --install, or the package
// unpacked) is a desktop program's: exactly the program, every file of data/
// in share/pelvan, the menu entry and AppStream metadata (both accepted by
// their validators), the icon at 48, 128 and 256 pixels, the manual page and
// the documents. QTest failures tell what is wrong.
void checkInstalledTree(const QString& prefix);

// Runs a tool to its end; it must end with 0 (its output is the failure's
// message).
void checkRuns(const QString& tool, const QStringList& arguments);

// The same for a validator; one that is not installed skips the test, naming
// its Debian package.
void checkValidated(const QString& tool, const QStringList& arguments, const char* package);

} // namespace pelvan::test
