#include "generators/traitlistdialog.h"
#include "platform/fileio.h"
#include "common/settings.h"
#include "support/testsupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Opens the window modally, runs `act` inside, and closes it by `close`.
void runTraits(
    TraitListDialog& window, const std::function<void(TraitListDialog&)>& act,
    const std::function<void(TraitListDialog&)>& close = [](TraitListDialog& w) { w.Button1->click(); }) {
    whenModal([&](QWidget*) {
        act(window);
        close(window);
    });
    window.exec();
}

void select(TraitListDialog& window, int row) {
    const QRect item = window.ListBox1->visualItemRect(window.ListBox1->item(row));
    QTest::mouseClick(window.ListBox1->viewport(), Qt::LeftButton, {}, item.center());
}

QStringList items(const TraitListDialog& window) {
    QStringList list;
    for (const std::string& trait : window.Traits())
        list << QString::fromStdString(trait);
    return list;
}

} // namespace

class TestTraits final : public QObject {
    Q_OBJECT
private slots:
    void init() { AppSettings.traitFileName = "trait.obj"; }

    void opensWithTheFileAndWritesItBack();
    void addedTraitIsTheLastLine();
    void clearedTextStillAdds();
    void onlyTheLastCopyIsHandedOver();
    void reopeningClearsTheCopyMark();
    void everyWayOfClosingHandsOver_data();
    void everyWayOfClosingHandsOver();
    void removeLeavesNothingToCopy();
    void unreadableFileKeepsTheList();
    void unwritableFileHandsNothingOver();
    void helpIsTopic52();
};

void TestTraits::opensWithTheFileAndWritesItBack() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n#gentle ones\r\nshy\nloyal to a fault");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    QCOMPARE(window.windowTitle(), QStringLiteral("Traits"));
    QCOMPARE(shownCaption(window.Label1->text()), QStringLiteral("Trait to add:"));
    QCOMPARE(shownCaption(window.Button1->text()), QStringLiteral("Back"));
    QStringList shown;
    bool add = true, remove = true, copy = true;
    runTraits(window, [&](TraitListDialog& w) {
        shown = items(w);
        add = w.Add->isEnabled();
        remove = w.Remove->isEnabled();
        copy = w.Copy->isEnabled();
    });
    QCOMPARE(shown, (QStringList{"brave", "#gentle ones", "shy", "loyal to a fault"}));
    QVERIFY(!add && !remove && !copy);
    QCOMPARE(window.NewTrait->text(), QStringLiteral(" "));
    QCOMPARE(readFile("trait.obj"),
             std::string("brave\r\n#gentle ones\r\nshy\r\nloyal to a fault\r\n"));
    QVERIFY(!window.TraitCopied);
    QVERIFY(rec.messages.shown.empty());
}

void TestTraits::addedTraitIsTheLastLine() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    bool addAfter = true;
    runTraits(window, [&](TraitListDialog& w) {
        w.NewTrait->clear();
        QTest::keyClicks(w.NewTrait, "curious about everything");
        w.Add->click();
        addAfter = w.Add->isEnabled();
    });
    QVERIFY(!addAfter);
    QVERIFY(window.NewTrait->text().isEmpty());
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\ncurious about everything\r\n"));
}

void TestTraits::clearedTextStillAdds() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    bool addEnabled = false;
    runTraits(window, [&](TraitListDialog& w) {
        w.NewTrait->clear();
        QTest::keyClicks(w.NewTrait, "x");
        QTest::keyClick(w.NewTrait, Qt::Key_Backspace);
        addEnabled = w.Add->isEnabled();
        w.Add->click();
    });
    QVERIFY(addEnabled);
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\n\r\n"));
}

void TestTraits::onlyTheLastCopyIsHandedOver() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\nloyal\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    bool copyAfter = true;
    runTraits(window, [&](TraitListDialog& w) {
        select(w, 0);
        w.Copy->click();
        copyAfter = w.Copy->isEnabled();
        select(w, 2);
        w.Copy->click();
    });
    QVERIFY(!copyAfter);
    QVERIFY(window.TraitCopied);
    QCOMPARE(window.CopiedTrait, std::string("loyal"));
}

void TestTraits::reopeningClearsTheCopyMark() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    runTraits(window, [](TraitListDialog& w) {
        select(w, 0);
        w.Copy->click();
    });
    QVERIFY(window.TraitCopied);
    runTraits(window, [](TraitListDialog&) {});
    QVERIFY(!window.TraitCopied);
    QVERIFY(window.CopiedTrait.empty());
}

void TestTraits::everyWayOfClosingHandsOver_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Back") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
}

void TestTraits::everyWayOfClosingHandsOver() {
    QFETCH(int, how);
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    runTraits(
        window,
        [](TraitListDialog& w) {
            select(w, 1);
            w.Copy->click();
            w.NewTrait->setText(QStringLiteral("stubborn"));
            w.Add->click();
        },
        [how](TraitListDialog& w) {
            if (how == 0)
                w.Button1->click();
            else if (how == 1)
                w.close();
            else
                QTest::keyClick(&w, Qt::Key_Escape);
        });
    QVERIFY(!window.isVisible());
    QVERIFY(window.TraitCopied);
    QCOMPARE(window.CopiedTrait, std::string("shy"));
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\nshy\r\nstubborn\r\n"));
}

void TestTraits::removeLeavesNothingToCopy() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\nloyal\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    bool remove = true, copy = true;
    runTraits(window, [&](TraitListDialog& w) {
        select(w, 1);
        w.Remove->click();
        remove = w.Remove->isEnabled();
        copy = w.Copy->isEnabled();
        w.CopyClick(); // even called directly, there is nothing to copy
    });
    QVERIFY(!remove && !copy);
    QVERIFY(!window.TraitCopied);
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\nloyal\r\n"));
    QVERIFY(rec.messages.shown.empty());
}

void TestTraits::unreadableFileKeepsTheList() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    runTraits(window, [](TraitListDialog&) {});
    AppSettings.traitFileName = "other.obj"; // names a file that is not there
    QStringList shown;
    runTraits(window, [&](TraitListDialog& w) {
        QTest::qWait(20); // the message comes once the window is up
        shown = items(w);
    });
    QCOMPARE(shown, (QStringList{"brave", "shy"}));
    QCOMPARE(int(rec.messages.shown.size()), 1);
    QVERIFY(rec.messages.shown[0].text.contains("other.obj"));
    QCOMPARE(readFile("other.obj"), std::string("brave\r\nshy\r\n"));
}

void TestTraits::unwritableFileHandsNothingOver() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services());
    runTraits(window, [](TraitListDialog&) {});
    AppSettings.traitFileName = "no-such-dir/trait.obj";
    runTraits(window, [](TraitListDialog& w) {
        QTest::qWait(20);
        select(w, 0);
        w.Copy->click();
    });
    QVERIFY(!window.isVisible());
    QVERIFY(!window.TraitCopied);
    QCOMPARE(int(rec.messages.shown.size()), 2); // cannot read, then cannot write
    QVERIFY(rec.messages.shown[1].text.contains("no-such-dir/trait.obj"));
}

void TestTraits::helpIsTopic52() {
    RecordingServices rec;
    TraitListDialog window(rec.services());
    window.Help1->trigger();
    QCOMPARE(rec.help.topics, std::vector<int>{52});
}

QTEST_MAIN(TestTraits)
#include "tst_traits.moc"
