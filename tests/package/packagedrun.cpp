/*
 * Drives a Pelvan installed under a prefix the way a desktop would, and checks what that install
 * leaves behind. PackagedCopy builds a child environment whose HOME and XDG folders point into a
 * private home, and whose PATH and XDG_DATA_DIRS reach the prefix. start() reads the prefix's menu
 * entry and runs its Exec command under the agent. checkFirstRunAndNext() calls start twice, in
 * order: an "install" run that must create ~/Pelvan, then a "report" run that must open the
 * brainstormer there. checkInstalledTree compares the prefix's files with an expected list and
 * passes the metadata to external validators through checkValidated and checkRuns.
 */
#include "packagedrun.h"

#include "install/desktopentry.h"
#include "platform/shippedfiles.h"
#include "platform/textfile.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace pelvan::test {

PackagedCopy::PackagedCopy(QString prefix, QString home)
    : prefix_(std::move(prefix)), home_(std::move(home)) {}

QString PackagedCopy::menuEntry() const {
    return prefix_ + "/share/applications/" + kApplicationId + ".desktop";
}

QProcessEnvironment PackagedCopy::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Drops any inherited PELVAN_CONFIG_DIR so the child sees only the variables set here, and the
    // pelvan.ini checked later is looked for under the private home's .config.
    env.remove("PELVAN_CONFIG_DIR");
    env.insert("HOME", home_);
    env.insert("XDG_CONFIG_HOME", home_ + "/.config");
    env.insert("XDG_DATA_HOME", home_ + "/.local/share");
    // The desktop reads the package's menu entry, and finds the program on PATH.
    env.insert("XDG_DATA_DIRS", prefix_ + "/share:/usr/share");
    // The prefix's bin comes ahead of the inherited PATH, so a pelvan installed elsewhere on the
    // system is not found first.
    env.insert("PATH", prefix_ + "/bin:" + env.value("PATH"));
    // Without an X display the child gets Qt's offscreen platform; with one, as the .deb test
    // requires, it runs on that display.
    if (!env.contains("DISPLAY"))
        env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

AgentRun PackagedCopy::start(const QString& mode) const {
    const auto entry = readDesktopEntry(menuEntry().toStdString());
    const auto exec = entry.find("Exec");
    // A missing Exec key, like an unfound program below, returns a default-constructed AgentRun
    // without starting anything.
    if (exec == entry.end())
        return {};
    const QStringList command = execArguments(unescapeDesktopValue(exec->second));
    const QProcessEnvironment env = environment();
    // As the desktop does: the program by its name on the entry's PATH.
    const QString program =
        QStandardPaths::findExecutable(command.value(0), env.value("PATH").split(':'));
    if (program.isEmpty())
        return {};
    // The first word of Exec is the program and the rest are its arguments. The agent's log goes
    // beside the home, e.g. home /tmp/r/home and mode install give
    // /tmp/r/home/../agent-install.txt, keeping it out of the home whose contents are checked.
    return runWithAgent(program, command.mid(1), home_, env, mode,
                        home_ + "/../agent-" + mode + ".txt");
}

void PackagedCopy::checkFirstRunAndNext() const {
    const QString installDir = home_ + "/Pelvan";
    const AgentRun first = start("install");
    QCOMPARE(first.exitCode, 0);
    QVERIFY(first.has({"shown", "installer"}));
    // No submenu to name: the package's own entry starts it (the agent
    // writes line breaks as "\\n").
    const QList<QStringList> success{
        {"message", "Success",
         "Application Installed.\\n\\nTo start Pelvan, open your desktop's applications menu and "
         "choose Pelvan."}};
    QCOMPARE(first.of("message"), success);

    // The working folder holds every shipped file, byte for byte, and no
    // program: the package's stays the one that runs.
    const QStringList shipped = QDir(dataFolder()).entryList(QDir::Files, QDir::Name);
    // Only plain files are compared, sorted by name, so any extra or missing file in ~/Pelvan
    // fails.
    QCOMPARE(QDir(installDir).entryList(QDir::Files, QDir::Name), shipped);
    for (const QString& name : shipped) {
        QCOMPARE(readFileBytes((installDir + "/" + name).toStdString()),
                 readFileBytes((dataFolder() + "/" + name).toStdString()));
    }
    // The entry must end with CR LF, as the program writes it.
    QVERIFY(
        QString::fromStdString(readFileBytes((home_ + "/.config/pelvan/pelvan.ini").toStdString()))
            .contains("Main Path=" + installDir + "\r\n"));
    // Pelvan shows once in the menus: the package's entry, no entry of the writer's.
    QVERIFY(QDir(home_ + "/.local/share/applications")
                .isEmpty(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot));
    QVERIFY(!QDir(home_ + "/.config/menus").exists());

    const AgentRun next = start("report");
    QCOMPARE(next.exitCode, 0);
    QVERIFY(next.has({"shown", "brainstorm"}));
    QVERIFY(!next.has({"shown", "installer"}));
    // A normal second run shows no message at all.
    QCOMPARE(next.of("message"), QList<QStringList>{});
    QVERIFY(next.has({"cwd", installDir}));
    const auto lines = readTextLines((installDir + "/listlist.txt").toStdString(), TextEnd::Nul);
    QVERIFY(!lines.empty());
    QStringList expected;
    for (const std::string& line : lines)
        expected << QString::fromStdString(line);
    // Each of the twelve choosers collects the item records whose second field is its number, e.g.
    // chooser 3 takes records with "3". Their third fields must equal the lines of listlist.txt,
    // in order.
    for (int chooser = 1; chooser <= 12; ++chooser) {
        QStringList entries;
        for (const QStringList& record : next.of("item")) {
            if (record.value(1) == QString::number(chooser))
                entries << record.value(2);
        }
        QCOMPARE(entries, expected);
    }
}

void checkRuns(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    // Waits up to 120000 ms, two minutes, before failing with the tool's name.
    QVERIFY2(process.waitForFinished(120000), qPrintable(tool + " did not end"));
    const QString output = QString::fromLocal8Bit(process.readAll());
    // A crash or a non-zero exit fails, with the tool's merged stdout and stderr as the message.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(output));
}

void checkValidated(const QString& tool, const QStringList& arguments, const char* package) {
    if (QStandardPaths::findExecutable(tool).isEmpty())
        QSKIP(qPrintable(tool + " is not installed (Debian package " + package + ")"));
    checkRuns(tool, arguments);
}

void checkInstalledTree(const QString& prefix) {
    const QString id = QString::fromLatin1(kApplicationId);
    const QDir data(PELVAN_SOURCE_DATA);
    QStringList expected{"bin/pelvan",
                         "share/applications/" + id + ".desktop",
                         "share/metainfo/" + id + ".metainfo.xml",
                         "share/man/man1/pelvan.1.gz",
                         "share/doc/pelvan/README.md",
                         "share/doc/pelvan/NOTICE",
                         "share/doc/pelvan/copyright",
                         "share/doc/pelvan/changelog.gz"};
    const QList<int> iconSizes{48, 128, 256};
    // For example, 48 gives share/icons/hicolor/48x48/apps/<id>.png.
    for (int size : iconSizes)
        expected << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(id);
    // Every shipped file, the origins' folders included.
    for (const QString& name : filesBelow(data.path()))
        expected << "share/pelvan/" + name;
    // The whole list is sorted so its order does not depend on the order it was built in.
    expected.sort();
    // Exact equality: a file the prefix has beyond this list fails as surely as a missing one.
    QCOMPARE(filesBelow(prefix), expected);

    QVERIFY(QFileInfo(prefix + "/bin/pelvan").isExecutable());
    for (const QString& name : filesBelow(data.path())) {
        QCOMPARE(readFileBytes((prefix + "/share/pelvan/" + name).toStdString()),
                 readFileBytes(data.filePath(name).toStdString()));
    }
    for (int size : iconSizes) {
        const QImage icon(QStringLiteral("%1/share/icons/hicolor/%2x%2/apps/%3.png")
                              .arg(prefix)
                              .arg(size)
                              .arg(id));
        // An icon that cannot be read loads as a null image, whose size fails this comparison.
        QCOMPARE(icon.size(), QSize(size, size));
    }

    checkValidated("desktop-file-validate", {prefix + "/share/applications/" + id + ".desktop"},
                   "desktop-file-utils");
    checkValidated("appstreamcli",
                   {"validate", "--no-net", prefix + "/share/metainfo/" + id + ".metainfo.xml"},
                   "appstream");
}

} // namespace pelvan::test
