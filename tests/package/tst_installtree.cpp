// `cmake --install` of the build into a temporary prefix: the tree a package
// is made of, and the first run of the copy installed there, started as its
// menu entry starts it, by a writer with a home of their own.
#include "packagedrun.h"
#include "support/testsupport.h"

#include <QtTest>

using namespace pelvan::test;

class TestInstallTree final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void installsDesktopProgram();
    void installedCopyFirstRun();

private:
    QTemporaryDir root_;
};

void TestInstallTree::initTestCase() {
    QVERIFY(root_.isValid());
    checkRuns(PELVAN_CMAKE, {"--install", PELVAN_BUILD_DIR, "--prefix", root_.filePath("usr")});
    QVERIFY(QDir().mkpath(root_.filePath("home")));
}

void TestInstallTree::installsDesktopProgram() {
    checkInstalledTree(root_.filePath("usr"));
}

void TestInstallTree::installedCopyFirstRun() {
    PackagedCopy(root_.filePath("usr"), root_.filePath("home")).checkFirstRunAndNext();
}

QTEST_GUILESS_MAIN(TestInstallTree)
#include "tst_installtree.moc"
