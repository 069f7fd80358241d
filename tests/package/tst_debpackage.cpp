// The .deb that scripts/package makes (its path in PELVAN_DEB), unpacked
// into a temporary root: the tree it installs, and its first run on the
// display it is given, by a writer whose home is in that root.
#include "packagedrun.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace pelvan::test;

class TestDebPackage final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsDesktopProgram();
    void packagedCopyFirstRun();

private:
    QTemporaryDir root_;
};

void TestDebPackage::initTestCase() {
    const QString deb = qEnvironmentVariable("PELVAN_DEB");
    QVERIFY2(QFileInfo(deb).isFile(), "PELVAN_DEB names no package: run scripts/package");
    // On a display, as a writer starts it (scripts/package gives it Xvfb's).
    QVERIFY2(qEnvironmentVariableIsSet("DISPLAY"), "no DISPLAY: run scripts/package");
    QVERIFY(root_.isValid());
    checkRuns("dpkg-deb", {"-x", deb, root_.path()});
    QVERIFY(QDir().mkpath(root_.filePath("home")));
}

void TestDebPackage::installsDesktopProgram() {
    checkInstalledTree(root_.filePath("usr"));
}

void TestDebPackage::packagedCopyFirstRun() {
    PackagedCopy(root_.filePath("usr"), root_.filePath("home")).checkFirstRunAndNext();
}

QTEST_GUILESS_MAIN(TestDebPackage)
#include "tst_debpackage.moc"
