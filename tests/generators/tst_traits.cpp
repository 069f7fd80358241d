/*
 * Qt Test cases for TraitListDialog, the trait list that is read from and written back to the file
 * named in the settings. Each case makes a temporary work folder and writes trait.obj into it. It
 * then builds the dialog over recording services and the shared settings_, and opens it through
 * runTraits, which queues user actions for the moment the modal window is up and returns what
 * chooseTrait hands over. The checks then compare the file's bytes, the shown rows, which buttons
 * were enabled, the handed trait and the recorded messages or help topics. Controls are looked up
 * by object name, so renaming a widget breaks these cases.
 */
#include "generators/traitlistdialog.h"
#include "platform/fileio.h"
#include "common/settings.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QClipboard>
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

using Act = std::function<void(TraitListDialog&)>;

// Push buttons are looked up by object name; the names here are plain ASCII literals, so
// fromLatin1 converts them without loss.
QPushButton& button(const TraitListDialog& window, const char* name) {
    return control<QPushButton>(&window, QString::fromLatin1(name));
}

QLineEdit& newTrait(const TraitListDialog& window) {
    return control<QLineEdit>(&window, QStringLiteral("newTraitEdit"));
}

void clickBack(TraitListDialog& window) {
    button(window, "backButton").click();
}

// Opens the window as the notebook does, runs `act` inside, closes it by
// `close` and answers the trait handed over.
std::optional<std::string> runTraits(TraitListDialog& window, const Act& act,
                                     const Act& close = clickBack) {
    // The actions are registered before chooseTrait runs, so they execute while its modal window
    // is showing. `close` goes last so the window is inspected before it ends its modal run and
    // chooseTrait can return.
    whenModal([&](QWidget*) {
        act(window);
        close(window);
    });
    // The result is nullopt when nothing was copied during this opening, or when writing the file
    // failed.
    return window.chooseTrait();
}

void select(const TraitListDialog& window, int row) {
    auto& list = control<QListWidget>(&window, QStringLiteral("traitList"));
    // The click goes to the centre of the row's rectangle on the viewport, taking the user's mouse
    // path rather than setCurrentRow; re-clicking an already selected row must re-enable Copy,
    // which only a real click shows.
    const QRect item = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, item.center());
}

QStringList items(const TraitListDialog& window) {
    const auto& list = control<QListWidget>(&window, QStringLiteral("traitList"));
    QStringList shown;
    // Rows are collected top to bottom, so comparisons also check the order of traits in the file.
    for (int i = 0; i < list.count(); ++i)
        shown << list.item(i)->text();
    return shown;
}

void addTrait(const TraitListDialog& window, const QString& trait) {
    // The edit opens holding a single space, so it is cleared first; otherwise the typed trait
    // would be appended to that space.
    newTrait(window).clear();
    QTest::keyClicks(&newTrait(window), trait);
    button(window, "addButton").click();
}

} // namespace

class TestTraits final : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function. Two cases point settings_ at another file, so the name
    // is reset here.
    void init() { settings_.traitFileName = "trait.obj"; }

    void opensWithTheFileAndWritesItBack();
    void addedTraitIsTheLastLine();
    void clearedTextStillAdds();
    void onlyTheLastCopyIsHandedOver();
    void reopeningClearsTheCopyMark();
    void everyWayOfClosingHandsOver_data();
    void everyWayOfClosingHandsOver();
    void removeLeavesNothingToCopy();
    void traitsKeepTheirBytes_data();
    void traitsKeepTheirBytes();
    void pastedEndOfFileMarkIsABlank();
    void unreadableFileKeepsTheList();
    void unwritableFileHandsNothingOver();
    void helpIsTopic52();

private:
    // The dialog sees later changes to this object: unreadableFileKeepsTheList renames the file
    // between two openings, and the second opening reads the new name.
    Settings settings_;
};

void TestTraits::opensWithTheFileAndWritesItBack() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n#gentle ones\r\nshy\nloyal to a fault");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    QCOMPARE(window.objectName(), QStringLiteral("TraitListDialog"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Traits"));
    QCOMPARE(shownCaption(control<QLabel>(&window, "newTraitLabel").text()),
             QStringLiteral("Trait to add:"));
    QCOMPARE(shownCaption(button(window, "backButton").text()), QStringLiteral("Back"));
    QStringList shown;
    // The flags start true so that a lookup that never ran cannot pass the all-disabled check.
    bool add = true, remove = true, copy = true;
    const std::optional<std::string> handed = runTraits(window, [&](TraitListDialog& w) {
        shown = items(w);
        add = button(w, "addButton").isEnabled();
        remove = button(w, "removeButton").isEnabled();
        copy = button(w, "copyButton").isEnabled();
    });
    QCOMPARE(shown, (QStringList{"brave", "#gentle ones", "shy", "loyal to a fault"}));
    QVERIFY(!add && !remove && !copy);
    // At opening the edit shows one space, and Add is off even so.
    QCOMPARE(newTrait(window).text(), QStringLiteral(" "));
    QCOMPARE(readFile("trait.obj"),
             std::string("brave\r\n#gentle ones\r\nshy\r\nloyal to a fault\r\n"));
    // Closing without copying anything hands over nothing.
    QCOMPARE(handed, std::nullopt);
    QVERIFY(rec.messages.shown.empty());
}

void TestTraits::addedTraitIsTheLastLine() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    bool addAfter = true;
    runTraits(window, [&](TraitListDialog& w) {
        addTrait(w, QStringLiteral("curious about everything"));
        addAfter = button(w, "addButton").isEnabled();
    });
    // After a trait is added, the edit is empty and Add is disabled again until something is
    // typed.
    QVERIFY(!addAfter);
    QVERIFY(newTrait(window).text().isEmpty());
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\ncurious about everything\r\n"));
}

void TestTraits::clearedTextStillAdds() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    // The flag starts false so only a real enabled reading passes. Typing "x" and erasing it
    // leaves an empty edit, yet Add stays on.
    bool addEnabled = false;
    runTraits(window, [&](TraitListDialog& w) {
        newTrait(w).clear();
        QTest::keyClicks(&newTrait(w), "x");
        QTest::keyClick(&newTrait(w), Qt::Key_Backspace);
        addEnabled = button(w, "addButton").isEnabled();
        QVERIFY(trigger(&w, "addAction"));
    });
    QVERIFY(addEnabled);
    // The empty trait is still written, as a bare CRLF after "brave".
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\n\r\n"));
}

void TestTraits::onlyTheLastCopyIsHandedOver() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\nloyal\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    bool copyAfter = true;
    bool copyAgain = false;
    const std::optional<std::string> handed = runTraits(window, [&](TraitListDialog& w) {
        select(w, 0);
        button(w, "copyButton").click();
        // Copy turns itself off once used, and only a new click on a row turns it back on.
        copyAfter = button(w, "copyButton").isEnabled();
        select(w, 0); // the same trait clicked again offers Copy again
        copyAgain = button(w, "copyButton").isEnabled();
        select(w, 2);
        // The second copy goes through the action rather than the button, and it replaces the
        // first: row 2 is "loyal".
        QVERIFY(trigger(&w, "copyAction"));
    });
    QVERIFY(!copyAfter);
    QVERIFY(copyAgain);
    QCOMPARE(handed, std::optional<std::string>("loyal"));
}

void TestTraits::reopeningClearsTheCopyMark() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    const std::optional<std::string> first = runTraits(window, [](TraitListDialog& w) {
        select(w, 0);
        button(w, "copyButton").click();
    });
    QCOMPARE(first, std::optional<std::string>("brave"));
    // The second opening copies nothing and hands over nullopt, so the mark from the first opening
    // is not kept.
    QCOMPARE(runTraits(window, [](TraitListDialog&) {}), std::nullopt);
}

void TestTraits::everyWayOfClosingHandsOver_data() {
    QTest::addColumn<int>("how");
    // 0 clicks Back, 1 calls close() as the title-bar box would, and 2 sends Escape.
    QTest::newRow("Back") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Escape") << 2;
}

void TestTraits::everyWayOfClosingHandsOver() {
    QFETCH(int, how);
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    const std::optional<std::string> handed = runTraits(
        window,
        [](TraitListDialog& w) {
            select(w, 1);
            button(w, "copyButton").click();
            // Adding a trait after copying keeps the copy mark, and the new trait is still saved.
            addTrait(w, QStringLiteral("stubborn"));
        },
        [how](TraitListDialog& w) {
            if (how == 0)
                clickBack(w);
            else if (how == 1)
                w.close();
            else
                QTest::keyClick(&w, Qt::Key_Escape);
        });
    // Every way of closing ends with the window hidden, "shy" handed over and "stubborn" written
    // as the last line.
    QVERIFY(!window.isVisible());
    QCOMPARE(handed, std::optional<std::string>("shy"));
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\nshy\r\nstubborn\r\n"));
}

void TestTraits::removeLeavesNothingToCopy() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\nloyal\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    bool remove = true, copy = true, copied = true;
    const std::optional<std::string> handed = runTraits(window, [&](TraitListDialog& w) {
        select(w, 1);
        button(w, "removeButton").click();
        remove = button(w, "removeButton").isEnabled();
        copy = button(w, "copyButton").isEnabled();
        // After the selected row is removed, trigger reports false, meaning the Copy command did
        // not run.
        copied = trigger(&w, "copyAction"); // nor does the command run
    });
    QVERIFY(!remove && !copy && !copied);
    QCOMPARE(handed, std::nullopt);
    // Only the middle line is gone; the other lines keep their order.
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\nloyal\r\n"));
    QVERIFY(rec.messages.shown.empty());
}

void TestTraits::traitsKeepTheirBytes_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("row"); // the trait copied
    QTest::addColumn<QByteArray>("handed");
    // A trait list written in another code page: "é" as the single byte E9.
    QTest::newRow("Latin-1 trait copied")
        << QByteArray("caf\xe9\r\nshy\r\n") << 0 << QByteArray("caf\xe9");
    // The row copied is plain ASCII, but the file holds a non-UTF-8 line that must still be
    // written back unchanged.
    QTest::newRow("Latin-1 trait kept")
        << QByteArray("shy\r\nna\xefve\r\n") << 0 << QByteArray("shy");
    // Valid UTF-8 must pass through as the same bytes.
    QTest::newRow("UTF-8 trait") << QByteArray("na\xc3\xafve\r\n") << 0
                                 << QByteArray("na\xc3\xafve");
}

void TestTraits::traitsKeepTheirBytes() {
    QFETCH(QByteArray, file);
    QFETCH(int, row);
    QFETCH(QByteArray, handed);
    TempWorkDir dir;
    writeFile("trait.obj", file.toStdString());
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    QStringList shown;
    const std::optional<std::string> copied = runTraits(window, [&](TraitListDialog& w) {
        shown = items(w);
        select(w, row);
        button(w, "copyButton").click();
    });
    // Every data row ends each line with CRLF, so the CRLF count equals the number of traits
    // shown.
    QCOMPARE(shown.size(), file.count("\r\n"));
    for (const QString& trait : shown)
        QVERIFY2(!trait.contains(QChar::ReplacementCharacter) && !trait.contains(QLatin1Char('?')),
                 qPrintable(trait));
    // The file is written back unchanged, byte for byte, which proves each line round-trips.
    QCOMPARE(QByteArray::fromStdString(readFile("trait.obj")), file);
    QVERIFY(copied.has_value());
    QCOMPARE(QByteArray::fromStdString(*copied), handed);
    QVERIFY(rec.messages.shown.empty());
}

void TestTraits::pastedEndOfFileMarkIsABlank() {
    // Text pasted from an old DOS file may hold its end mark (Ctrl+Z): written
    // into the list, it ended the file there and every trait after it was
    // gone at the next opening.
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    runTraits(window, [&](TraitListDialog& w) {
        newTrait(w).clear();
        newTrait(w).setFocus();
        // The text reaches the edit through the clipboard and Ctrl+V, so the paste path is tested
        // and not just setText.
        QApplication::clipboard()->setText(QStringLiteral("quick\x1atempered"));
        QTest::keyClick(&newTrait(w), Qt::Key_V, Qt::ControlModifier);
        button(w, "addButton").click();
    });
    // The control character is stored as a space, and the file still ends with the new trait and
    // its CRLF.
    QCOMPARE(readFile("trait.obj"), std::string("brave\r\nshy\r\nquick tempered\r\n"));
    QStringList shown;
    // A second opening rereads the file, so all three traits must still be there.
    runTraits(window, [&](TraitListDialog& w) { shown = items(w); });
    QCOMPARE(shown, (QStringList{"brave", "shy", "quick tempered"}));
}

void TestTraits::unreadableFileKeepsTheList() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\nshy\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    // The first opening fills the list from trait.obj.
    runTraits(window, [](TraitListDialog&) {});
    settings_.traitFileName = "other.obj"; // names a file that is not there
    QStringList shown;
    runTraits(window, [&](TraitListDialog& w) {
        QTest::qWait(20); // the message comes once the window is up
        shown = items(w);
    });
    // The missing file leaves the earlier list shown, with one message naming the file. On
    // closing, that list is written to the new name.
    QCOMPARE(shown, (QStringList{"brave", "shy"}));
    QCOMPARE(int(rec.messages.shown.size()), 1);
    QCOMPARE(rec.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(rec.messages.shown[0].text.contains("other.obj"));
    QCOMPARE(readFile("other.obj"), std::string("brave\r\nshy\r\n"));
}

void TestTraits::unwritableFileHandsNothingOver() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    runTraits(window, [](TraitListDialog&) {});
    // The folder does not exist, so the file can be neither read nor written.
    settings_.traitFileName = "no-such-dir/trait.obj";
    const std::optional<std::string> handed = runTraits(window, [](TraitListDialog& w) {
        QTest::qWait(20);
        select(w, 0);
        button(w, "copyButton").click();
    });
    QVERIFY(!window.isVisible());
    // Even with "brave" copied, the failed write means nothing is handed over.
    QCOMPARE(handed, std::nullopt);
    QCOMPARE(int(rec.messages.shown.size()), 2); // cannot read, then cannot write
    QCOMPARE(rec.messages.shown[1].caption, QStringLiteral("Pelvan"));
    QVERIFY(rec.messages.shown[1].text.contains("no-such-dir/trait.obj"));
}

void TestTraits::helpIsTopic52() {
    TempWorkDir dir;
    writeFile("trait.obj", "brave\r\n");
    RecordingServices rec;
    TraitListDialog window(rec.services(), settings_);
    QStringList menu;
    // The popup menu holds a single item, Help.
    for (const QAction* item : control<QMenu>(&window, "popupMenu").actions())
        menu << item->text();
    QCOMPARE(menu, QStringList{"Help"});
    QVERIFY(trigger(&window, "helpAction"));
    QCOMPARE(rec.help.topics, std::vector<int>{52});
    // F1 pressed in the edit reaches the same help topic, recorded a second time.
    runTraits(window, [](TraitListDialog& w) { QTest::keyClick(&newTrait(w), Qt::Key_F1); });
    QCOMPARE(rec.help.topics, (std::vector<int>{52, 52}));
}

PELVAN_TEST_MAIN(TestTraits)
#include "tst_traits.moc"
