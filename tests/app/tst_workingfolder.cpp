// The folder a normal run works in: the installation folder of the settings,
// or, when that is gone, the one the writer chooses once told.
#include "app/workingfolder.h"
#include "platform/fileio.h"
#include "platform/profilefile.h"
#include "support/testsupport.h"

#include <QDir>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

class TestWorkingFolder final : public QObject {
    Q_OBJECT
private slots:
    void missingInstallationFolder_data();
    void missingInstallationFolder();
};

void TestWorkingFolder::missingInstallationFolder_data() {
    // What "Main Path" names, the writer's answer to the question, and the
    // folder then chosen ("" for a cancelled chooser).
    QTest::addColumn<QString>("mainPath");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("workedIn"); // "start", "install" or "chosen"
    QTest::addColumn<QStringList>("told"); // what the messages say, in part
    QTest::newRow("there") << "install" << false << ""
                           << "install" << QStringList{};
    QTest::newRow("gone, left as it is")
        << "gone" << false << ""
        << "start" << QStringList{"does not exist", "would work in"};
    QTest::newRow("a file") << "afile" << false << ""
                            << "start" << QStringList{"is a file, not a folder"};
    QTest::newRow("gone, another chosen") << "gone" << true << "chosen"
                                          << "chosen" << QStringList{"does not exist"};
    QTest::newRow("gone, chooser cancelled")
        << "gone" << true << ""
        << "start" << QStringList{"does not exist", "No installation folder was chosen"};
}

void TestWorkingFolder::missingInstallationFolder() {
    // The folder was passed over in silence: a blank notebook was made
    // wherever the program happened to be started.
    QFETCH(QString, mainPath);
    QFETCH(bool, choose);
    QFETCH(QString, chosen);
    QFETCH(QString, workedIn);
    QFETCH(QStringList, told);
    TempWorkDir dir;
    const std::string root = dir.path().toStdString();
    for (const char* folder : {"start", "install", "chosen"})
        QVERIFY(QDir().mkpath(QString::fromStdString(root + "/" + folder)));
    writeFile(root + "/afile", "not a folder");
    const std::string configured = root + "/" + mainPath.toStdString();
    writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + configured + "\r\n");
    QVERIFY(QDir::setCurrent(QString::fromStdString(root + "/start")));

    RecordingMessages messages;
    messages.answers = {choose ? MessageAnswer::Yes : MessageAnswer::No, MessageAnswer::Ok};
    bool asked = false;
    enterWorkingFolder(messages, [&]() -> std::optional<std::string> {
        asked = true;
        if (chosen.isEmpty())
            return std::nullopt;
        return root + "/" + chosen.toStdString();
    });

    QCOMPARE(QDir::current().dirName(), workedIn);
    QCOMPARE(asked, choose);
    QString shown;
    for (const auto& message : messages.shown)
        shown += message.text + QLatin1Char('\n');
    for (const QString& part : told)
        QVERIFY2(shown.contains(part), qPrintable(shown));
    if (!told.isEmpty()) {
        // Both folders are named: the one missing and the one worked in.
        QVERIFY2(shown.contains(QString::fromStdString(configured)), qPrintable(shown));
        QVERIFY2(shown.contains(QString::fromStdString(root + "/start")), qPrintable(shown));
    } else {
        QCOMPARE(messages.shown.size(), std::size_t(0));
    }
    const ProfileFile ini(dir.configFile());
    const std::string stored = workedIn == "chosen" ? root + "/chosen" : configured;
    QCOMPARE(ini.readString("Paths", "Main Path", ""), stored);
    // Nothing was made in the folder the program was started from.
    QCOMPARE(QDir(QString::fromStdString(root + "/start"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{});
}

PELVAN_TEST_MAIN(TestWorkingFolder)
#include "tst_workingfolder.moc"
