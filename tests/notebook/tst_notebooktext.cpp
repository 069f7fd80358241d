// What a writer types stays what the record files hold: control characters
// pasted from elsewhere, line separators in the notes, coming back from
// another window, and pages whose record file cannot be read.
#include "notebookfixture.h"

#include "sorting/charactertreewindow.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Pastes `text` through the clipboard into `target`, as Ctrl+V does.
void paste(QWidget& target, const QString& text) {
    QApplication::clipboard()->setText(text);
    target.setFocus();
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
}

QByteArray fileBytes(const char* name) {
    return QByteArray::fromStdString(readFile(name));
}

// Brings `window` to the front and waits until it is the active window.
void activate(QWidget& window) {
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

} // namespace

class TestNotebookText final : public QObject {
    Q_OBJECT
private slots:
    void pastedEndOfFileMarkIsABlank_data();
    void pastedEndOfFileMarkIsABlank();
    void separatorsStayInTheirLine_data();
    void separatorsStayInTheirLine();
    void shiftEnterBeginsALine();
    void longLineOpensAndSavesUnchanged_data();
    void longLineOpensAndSavesUnchanged();
    void comingBackFromTheTreeKeepsTypedText();
    void failedSaveOnComingBackKeepsTypedText();
    void onePageFailingKeepsNoOtherFromSaving();
    void everyUnreadablePageIsReportedAndReadOnly();
    void pageThatFailsOnAMoveTakesNoTyping();
};

void TestNotebookText::pastedEndOfFileMarkIsABlank_data() {
    QTest::addColumn<RecordKind>("kind");
    QTest::newRow("character") << RecordKind::Characters;
    QTest::newRow("scene") << RecordKind::Scenes;
}

void TestNotebookText::pastedEndOfFileMarkIsABlank() {
    // Text from an old DOS file may hold its end mark (Ctrl+Z). Stored as it
    // was, the file ended there: it counted no records, and the next save
    // kept only the record written then.
    QFETCH(RecordKind, kind);
    NotebookFixture f;
    writeFile("char.tem", "");
    NotebookWindow& nb = f.activated();
    const char* file = kindInfo(kind).file;
    QPlainTextEdit& memo = memoOf(nb, kind);
    showPage(nb, kindInfo(kind).caption);
    memo.moveCursor(QTextCursor::End);
    paste(memo, QStringLiteral("\nold\x1atext"));
    if (kind == RecordKind::Characters) {
        field(nb, "nameEdit").selectAll();
        paste(field(nb, "nameEdit"), QStringLiteral("Anna\x1aSmith"));
    }
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QVERIFY(!fileBytes(file).contains('\x1a'));
    QCOMPARE(countRecords(file), 4 - int(kind == RecordKind::Characters));
    // Shown as stored, so what is on screen is what the file holds.
    QCOMPARE(shownLines(memo).last(), QStringLiteral("old text"));
    if (kind == RecordKind::Characters) {
        QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
        QCOMPARE(storedCharacter(file, 1).name, std::string("Anna Smith"));
        QCOMPARE(storedCharacter(file, 3).name, std::string("Bob O'Neil"));
    } else {
        QCOMPARE(storedText(file, 1).last(), QStringLiteral("old text"));
        QCOMPARE(storedText(file, 3), QStringList{"Gamma"});
    }
    // Adding and closing keeps every older record.
    QVERIFY(navigate(nb, kind, "addRecord"));
    nb.accept();
    QCOMPARE(countRecords(file), 5 - int(kind == RecordKind::Characters));
}

void TestNotebookText::separatorsStayInTheirLine_data() {
    QTest::addColumn<QByteArray>("stored"); // a line of an object's text, as stored
    QTest::addColumn<QString>("pasted");    // pasted at the end of the text's first line
    QTest::newRow("line separator stored") << QByteArray("one\xe2\x80\xa8two") << QString();
    QTest::newRow("paragraph separator stored") << QByteArray("one\xe2\x80\xa9two") << QString();
    QTest::newRow("line separator pasted") << QByteArray("one") << QStringLiteral("\u2028two");
    QTest::newRow("paragraph separator pasted") << QByteArray("one") << QStringLiteral("\u2029two");
}

void TestNotebookText::separatorsStayInTheirLine() {
    // A line or paragraph separator is a character of its line: saving the
    // record split the line in two.
    QFETCH(QByteArray, stored);
    QFETCH(QString, pasted);
    NotebookFixture f;
    writeFile("object.obj", "#Ring\r\n" + stored.toStdString() + "\r\nlast\r\n##\r\n");
    NotebookWindow& nb = f.activated();
    const RecordKind o = RecordKind::Objects;
    QPlainTextEdit& memo = memoOf(nb, o);
    QCOMPARE(memo.document()->blockCount(), 3);
    if (!pasted.isEmpty()) {
        QTextCursor line(memo.document()->findBlockByNumber(1));
        line.movePosition(QTextCursor::EndOfBlock);
        memo.setTextCursor(line);
        paste(memo, pasted);
        QCOMPARE(memo.document()->blockCount(), 3);
    }
    const QByteArray expected = pasted.isEmpty() ? stored : stored + pasted.toUtf8();
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QVERIFY(navigate(nb, o, "addRecord")); // saves the record and moves away
    nb.accept();
    QCOMPARE(fileBytes("object.obj"),
             QByteArray("#Ring\r\n" + expected + "\r\nlast\r\n#\r\n#[default]\r\n##\r\n"));
}

void TestNotebookText::shiftEnterBeginsALine() {
    // What looks like a new line is one.
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QPlainTextEdit& memo = memoOf(nb, RecordKind::Scenes);
    showPage(nb, "Scenes");
    memo.setFocus();
    memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&memo, "third");
    QCOMPARE(shownLines(memo), (QStringList{"Alpha", "second line", "third"}));
}

void TestNotebookText::comingBackFromTheTreeKeepsTypedText() {
    // The writer types, opens the character tree from the notebook and comes
    // back: the notebook reads its pages afresh, and had thrown the typing
    // away first.
    NotebookFixture f(NotebookFixture::Windows::Program);
    NotebookWindow& nb = f.activated();
    activate(nb);
    field(nb, "nameEdit").setText(QStringLiteral("Annabel Smith"));
    setMemo(memoOf(nb, RecordKind::Scenes), QStringLiteral("Rain on the pier"));
    QVERIFY(chooseFromMenu(nb, "sortCharactersAction"));
    CharacterTreeWindow& tree = f.program->characterTree();
    QTRY_VERIFY(tree.isVisible());
    activate(tree);
    activate(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Annabel Smith"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Scenes)), QStringList{"Rain on the pier"});
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Annabel Smith"));
    QCOMPARE(storedText("scene.obj", 1), QStringList{"Rain on the pier"});
    QCOMPARE(f.messages(), QStringList{});
    tree.close();
}

void TestNotebookText::failedSaveOnComingBackKeepsTypedText() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    activate(nb);
    field(nb, "nameEdit").setText(QStringLiteral("Annabel Smith"));
    BlockedFile blocked("char.obj");
    QWidget beside;
    beside.show();
    activate(beside);
    activate(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Annabel Smith"));
    QTRY_COMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QVERIFY2(f.recording.messages.shown[0].text.contains("char.obj"),
             qPrintable(f.recording.messages.shown[0].text));
    blocked.release();
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anna Smith"));
    // Once the save can succeed, the typing is kept.
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Annabel Smith"));
}

void TestNotebookText::onePageFailingKeepsNoOtherFromSaving() {
    // Closing saved the pages in turn and stopped at the first that failed:
    // the pages after it were not saved, and closing anyway lost them.
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    field(nb, "nameEdit").setText(QStringLiteral("Annabel Smith"));
    setMemo(memoOf(nb, RecordKind::Scenes), QStringLiteral("Rain on the pier"));
    BlockedFile blocked("char.obj");
    f.recording.messages.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    QVERIFY(nb.close());
    QCOMPARE(storedText("scene.obj", 1), QStringList{"Rain on the pier"});
    QVERIFY2(f.recording.messages.shown[0].text.contains("char.obj"),
             qPrintable(f.recording.messages.shown[0].text));
}

void TestNotebookText::everyUnreadablePageIsReportedAndReadOnly() {
    // Two record files that hold no record: both are reported, and neither
    // page takes typing that would never be saved.
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    writeFile("scene.obj", "");
    writeFile("plot.obj", "");
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QTRY_COMPARE(f.recording.messages.shown.size(), std::size_t(1));
    const QString report = f.recording.messages.shown[0].text;
    QVERIFY2(report.contains("scene.obj") && report.contains("plot.obj"), qPrintable(report));
    for (RecordKind kind : {RecordKind::Scenes, RecordKind::Plots}) {
        QPlainTextEdit& memo = memoOf(nb, kind);
        QVERIFY(memo.isReadOnly());
        QCOMPARE(shownLines(memo), QStringList{});
        auto& why = control<QLabel>(&pageOf(nb, kind), "unreadableLine");
        QVERIFY(!why.isHidden());
        QVERIFY2(why.text().contains(kindInfo(kind).file), qPrintable(why.text()));
        QCOMPARE(headingOf(nb, kind).text(), QString());
        QVERIFY(!moveOf(nb, kind, "nextRecord").isEnabled());
    }
    QVERIFY(!memoOf(nb, RecordKind::Objects).isReadOnly());
    QVERIFY(control<QLabel>(&pageOf(nb, RecordKind::Objects), "unreadableLine").isHidden());
    // Once the file holds a record, the page reads it and is the writer's again.
    writeFile("scene.obj", "#Harbour\r\n##\r\n");
    QVERIFY(navigate(nb, RecordKind::Scenes, "firstRecord"));
    QVERIFY(!memoOf(nb, RecordKind::Scenes).isReadOnly());
    QVERIFY(control<QLabel>(&pageOf(nb, RecordKind::Scenes), "unreadableLine").isHidden());
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Scenes)), QStringList{"Harbour"});
}

void TestNotebookText::pageThatFailsOnAMoveTakesNoTyping() {
    // The file shrinks behind the notebook's back; moving on fails. The page
    // kept the previous record's name with its fields open to typing that
    // was never saved.
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    writeFile("char.obj", "#Anna Smith\r\nnorth\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nFemale\r\n##\r\n");
    const QByteArray before = fileBytes("char.obj");
    QVERIFY(navigate(nb, c, "nextRecord"));
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(nameShown(nb), QString());
    for (const char* name : {"nameEdit", "groupEdit", "faceEdit"})
        QVERIFY(field(nb, name).isReadOnly());
    QVERIFY(memoOf(nb, c).isReadOnly());
    QVERIFY(!control<QLabel>(&pageOf(nb, c), "unreadableLine").isHidden());
    QVERIFY(!moveOf(nb, c, "nextRecord").isEnabled());
    // Nothing can be put on the page by a command either.
    QVERIFY(chooseFromMenu(nb, "blankRecordAction"));
    nb.setCharacterName("Zed");
    QCOMPARE(nameShown(nb), QString());
    nb.accept();
    QCOMPARE(fileBytes("char.obj"), before);
    // Back on a record, the page is open again.
    nb.show();
    QVERIFY(navigate(nb, c, "firstRecord"));
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QVERIFY(!field(nb, "nameEdit").isReadOnly());
    QVERIFY(!memoOf(nb, c).isReadOnly());
    QVERIFY(control<QComboBox>(&nb, "sexBox").isEnabled());
}

void TestNotebookText::longLineOpensAndSavesUnchanged_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("character notes") << int(RecordKind::Characters);
    QTest::newRow("scene title") << int(RecordKind::Scenes);
}

void TestNotebookText::longLineOpensAndSavesUnchanged() {
    QFETCH(int, kind);
    const auto k = RecordKind(kind);
    NotebookFixture f;
    std::string longLine;
    while (longLine.size() < 3 * std::size_t(RecordMemo::kLongLine))
        longLine += "the tide came in over the rocks \xC3\xA9 ";
    const std::vector<std::string> lines{longLine, "second line"};
    if (k == RecordKind::Characters)
        writeTextLines("char.obj",
                       {"#Anna",  "north",      "-",      "-",         "-", "-",    "-",     "-",
                        "Female", "first note", longLine, "last note", "#", "#Bob", "south", "-",
                        "-",      "-",          "-",      "-",         "-", "Male", "##"});
    else
        writeTextLines("scene.obj", {"#" + longLine, "second line", "#", "#Next", "##"});
    const std::string stored = readFile(kindInfo(k).file);
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QPlainTextEdit& memo = memoOf(nb, k);
    // Shown in pieces Qt lays out quickly, and taking no typing.
    for (QTextBlock block = memo.document()->firstBlock(); block.isValid(); block = block.next())
        QVERIFY(block.length() <= RecordMemo::kPiece + 1);
    QVERIFY(memo.document()->blockCount() > 4);
    QVERIFY(memo.isReadOnly());
    if (k == RecordKind::Characters) {
        QCOMPARE(memoLines(memo), (std::vector<std::string>{"first note", longLine, "last note"}));
        field(nb, "nameEdit").setText("Anna Long"); // the rest of the page takes typing
    } else {
        QCOMPARE(memoLines(memo), lines);
        QVERIFY(headingOf(nb, k).text().size() <= 512);
        QVERIFY(headingOf(nb, k).text().startsWith("the tide came in"));
    }
    // Moves, an activation (which sets the notes font again) and closing all
    // keep the line whole.
    QVERIFY(navigate(nb, k, "nextRecord"));
    QVERIFY(navigate(nb, k, "previousRecord"));
    QVERIFY(memo.isReadOnly());
    nb.close();
    nb.show();
    nb.close();
    if (k == RecordKind::Characters) {
        CharacterRecord first = storedCharacter("char.obj", 1);
        QCOMPARE(first.name, std::string("Anna Long"));
        QCOMPARE(first.notes, (std::vector<std::string>{"first note", longLine, "last note"}));
    } else {
        QCOMPARE(readFile("scene.obj"), stored);
    }
    QVERIFY(f.messages().isEmpty());
}

PELVAN_TEST_MAIN(TestNotebookText)
#include "tst_notebooktext.moc"
