// Bytes that are not UTF-8 (a file from a program that wrote another code
// page) and zero bytes, through the windows that show them and write them
// back: showing a text never changes it, and an edit changes only what was
// edited.
#include "windowdriver.h"
#include "brainstorm/foreignnamedfile.h"
#include "brainstorm/setupdialog.h"
#include "common/settings.h"
#include "generators/traitlistdialog.h"
#include "notebook/notebookfixture.h"
#include "platform/bytetext.h"
#include "platform/fileio.h"
#include "research/researchwindow.h"
#include "support/testsupport.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

namespace {

QByteArray array(const std::string& s) {
    return QByteArray::fromStdString(s);
}

const std::string kCharacters("#Ren\xe9"
                              "e\r\nn\0rth\r\n5'4\r\n120\r\ngreen\r\nred\r\noval\r\nwhite\r\n"
                              "Female\r\ncaf\xe9 au lait\r\n#\r\n#Bob\r\nsouth\r\n-\r\n-\r\n-\r\n"
                              "-\r\n-\r\n-\r\nMale\r\n##\r\n",
                              116);
const std::string kPlots = "#Caf\xe9 plot\r\n\xff line\r\n#\r\n#second\r\n##\r\n";

} // namespace

class TestWindowInput final : public QObject {
    Q_OBJECT
private slots:
    void bytesComeBackUnchanged_data();
    void bytesComeBackUnchanged();
    void notebookKeepsWhatItCannotShow();
    void notebookShowsAMegabyteLine();
    void traitsKeepWhatTheyCannotShow();
    void setupKeepsWhatItCannotShow();
    void groupEditorAndGroupNames();
};

void TestWindowInput::bytesComeBackUnchanged_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8"); // shown exactly as UTF-8 would show them
    QTest::newRow("ASCII") << QByteArray("plain text") << true;
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9 \xe2\x82\xac") << true;
    // A character beyond U+FFFF whose second half lies among the stand-ins.
    QTest::newRow("UTF-8 beyond U+FFFF") << QByteArray("\xf0\x9f\x92\xa9!") << true;
    QTest::newRow("zero byte") << QByteArray("a\0b", 3) << true;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9") << false;
    QTest::newRow("cut short at the end") << QByteArray("caf\xc3") << false;
    QTest::newRow("overlong") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("mixed") << QByteArray("\xe9t\xc3\xa9\xff\xf0\x9f\x92\xa9\x80") << false;
}

void TestWindowInput::bytesComeBackUnchanged() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString text = textOfBytes(bytes.toStdString());
    QCOMPARE(array(bytesOfText(text)), bytes);
    QCOMPARE(text == QString::fromUtf8(bytes), utf8);
    // What the user types around it is stored as UTF-8.
    QCOMPARE(array(bytesOfText(QStringLiteral("\u00e9") + text)), "\xc3\xa9" + bytes);
}

void TestWindowInput::notebookKeepsWhatItCannotShow() {
    NotebookFixture f;
    writeFile("char.obj", kCharacters);
    writeFile("plot.obj", kPlots);
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QVERIFY(f.recording.messages.shown.empty());

    // Passing over the records stores nothing new.
    const RecordKind characters = RecordKind::Characters;
    const RecordKind plots = RecordKind::Plots;
    QVERIFY(navigate(nb, characters, "nextRecord"));
    QVERIFY(navigate(nb, characters, "previousRecord"));
    QVERIFY(navigate(nb, plots, "nextRecord"));
    QVERIFY(navigate(nb, plots, "previousRecord"));
    QCOMPARE(array(readFile("char.obj")), array(kCharacters));
    QCOMPARE(array(readFile("plot.obj")), array(kPlots));

    // An edit changes what was edited, and only that.
    field(nb, "weightEdit").setText("121");
    setMemo(memoOf(nb, plots), textOfBytes("Caf\xe9 plot\n\xff line\nmore"));
    QVERIFY(navigate(nb, characters, "nextRecord"));
    QVERIFY(navigate(nb, plots, "nextRecord"));
    const CharacterRecord renee = storedCharacter("char.obj", 1);
    QCOMPARE(array(renee.name), QByteArray("Ren\xe9"
                                           "e"));
    QCOMPARE(array(renee.group), QByteArray("n\0rth", 5));
    QCOMPARE(renee.weight, std::string("121"));
    QCOMPARE(renee.notes, std::vector<std::string>{"caf\xe9 au lait"});
    QCOMPARE(array(readFile("plot.obj")),
             QByteArray("#Caf\xe9 plot\r\n\xff line\r\nmore\r\n#\r\n#second\r\n##\r\n"));
    QVERIFY(nb.close());
}

// A record line of a megabyte with nowhere to break it (pasted data, not
// prose) is shown, in pieces as any line too long to lay out quickly, and
// stored back unchanged.
void TestWindowInput::notebookShowsAMegabyteLine() {
    NotebookFixture f;
    const std::string plots = "#data\r\n" + std::string(1 << 20, 'x') + "\r\n#\r\n#next\r\n##\r\n";
    writeFile("plot.obj", plots);
    NotebookWindow& nb = *f.notebook;
    nb.show();
    showPage(nb, "Plots");
    QCOMPARE(activePage(nb), QStringLiteral("Plots"));
    QPlainTextEdit& memo = memoOf(nb, RecordKind::Plots);
    memo.moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    QCOMPARE(memoLines(memo).size(), std::size_t(2));
    QVERIFY(navigate(nb, RecordKind::Plots, "nextRecord"));
    QVERIFY(navigate(nb, RecordKind::Plots, "previousRecord"));
    QCOMPARE(memoLines(memo).back().size(), std::size_t(1 << 20));
    QVERIFY(nb.close());
    QCOMPARE(readFile("plot.obj"), plots);
}

void TestWindowInput::traitsKeepWhatTheyCannotShow() {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    settings.traitFileName = "trait.obj";
    const std::string traits = "brav\xe9\r\nshy\r\n";
    writeFile("trait.obj", traits);
    TraitListDialog window(recording.services(), settings);
    whenModal([&](QWidget*) {
        clickRow(control<QListWidget>(&window, "traitList"), 0);
        clickButton(window, "copyButton");
        clickButton(window, "backButton");
    });
    const std::optional<std::string> copied = window.chooseTrait();
    QCOMPARE(array(readFile("trait.obj")), array(traits));
    QVERIFY(copied.has_value());
    QCOMPARE(array(*copied), QByteArray("brav\xe9"));
}

void TestWindowInput::setupKeepsWhatItCannotShow() {
    RecordingServices recording;
    SetupDialog setup(recording.services());
    Settings settings;
    settings.backupDir = "/home/ren\xe9"
                         "e/backup";
    settings.characterDir = "/home/ren\xe9"
                            "e/people";
    settings.traitFileName = "tra\xeft.obj";
    settings.loaderProgram = "\xe9"
                             "diteur";
    settings.startPage = "Characters";
    whenModal([&setup](QWidget*) { clickButton(setup, "okButton"); });
    QCOMPARE(setup.edit(settings), settings);
}

void TestWindowInput::groupEditorAndGroupNames() {
    TempWorkDir dir;
    RecordingServices recording;
    const std::string group = "caf\xe9.pxt";
    const ForeignNamedFile groupFile(group, "/docs/\xe9t\xe9.txt #caf\xe9\r\n");
    ResearchWindow research(recording.services());
    research.show();

    // The group is listed, opened and read under its own name.
    QListWidget& groups = groupList(research);
    QCOMPARE(groups.count(), 1);
    QVERIFY(clickGroup(research, textOfBytes(group)));
    QCOMPARE(array(bytesOfText(groups.selectedItems().constFirst()->data(Qt::UserRole).toString())),
             array(group));
    QCOMPARE(control<QListWidget>(&research, "documentList").count(), 1);
    QVERIFY(recording.messages.shown.empty());

    // Editing it keeps the line not edited, under the same name.
    whenModal([](QWidget* editor) {
        auto& lines = control<QPlainTextEdit>(editor, "documentsEdit");
        lines.moveCursor(QTextCursor::End);
        lines.insertPlainText("/docs/more.txt #more");
        clickButton(*editor, "okButton");
    });
    QVERIFY(trigger(&research, "editGroupAction"));
    QVERIFY2(recording.messages.shown.empty(),
             qPrintable(recording.messages.shown.empty() ? "" : recording.messages.shown[0].text));
    QCOMPARE(array(readFile(group)),
             QByteArray("/docs/\xe9t\xe9.txt #caf\xe9\r\n/docs/more.txt #more\r\n"));
    QCOMPARE(findFiles(".", "*.pxt"), std::vector<std::string>{group});

    // A document whose name is not UTF-8, dropped on the group, is filed
    // under its own name.
    QVERIFY(clickGroup(research, textOfBytes(group)));
    QCOMPARE(dropDocuments(research, {QUrl::fromEncoded("file:///docs/%E9t%E9%202.txt")},
                           textOfBytes("r\xe9sum\xe9")),
             1);
    QCOMPARE(array(readFile(group)),
             QByteArray("/docs/\xe9t\xe9.txt #caf\xe9\r\n/docs/more.txt #more\r\n"
                        "/docs/\xe9t\xe9 2.txt #r\xe9sum\xe9\r\n"));
}

PELVAN_TEST_MAIN(TestWindowInput)
#include "tst_windowinput.moc"
