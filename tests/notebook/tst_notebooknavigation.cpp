// The notebook's record pages: moving between records by button and key,
// jumping, adding, and what moving away writes back to the files.
#include "notebookfixture.h"

#include "platform/fileio.h"

#include <QtTest>

#include <QClipboard>

#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

Q_DECLARE_METATYPE(pelvan::RecordKind)

namespace {

// Returns the file's inode number. The stat result is not checked, so a missing file reads as the
// zeroed struct's inode. unchangedRecordIsNotRewritten relies on a write giving the file a new
// inode, so an unchanged inode means nothing was written.
ino_t inodeOf(const char* file) {
    struct stat st {};
    ::stat(file, &st);
    return st.st_ino;
}

// Checks the move command itself through moveOf, apart from its button. characterNavigation checks
// both so the command and the button are seen to agree.
bool enabled(const NotebookWindow& nb, RecordKind kind, const QString& command) {
    return moveOf(nb, kind, command).isEnabled();
}

} // namespace

// Each test slot builds its own NotebookFixture, so every test starts from the fixture's record
// files and a fresh window.
class TestNotebookNavigation final : public QObject {
    Q_OBJECT
private slots:
    void characterNavigation();
    void textNavigation_data();
    void textNavigation();
    void recordKeys();
    void jumpClamps_data();
    void jumpClamps();
    void sceneJumpIgnoresCharacters();
    void addCharacterKeepsGroupAndSex();
    void addTwiceWritesFirstAsNPlusOne();
    void addTextRecords();
    void addWithUnreadableTemplateChangesNothing();
    void unchangedRecordIsNotRewritten();
    void bytesThatAreNotUtf8AreKept();
    void pastedLineBreaksStayOnTheirLine_data();
    void pastedLineBreaksStayOnTheirLine();
    void fileErrorsAreShown_data();
    void fileErrorsAreShown();
};

// Starts on character 1 of the three in the fixture. The first move is a real mouse click, which
// proves the button is wired to the move; the later moves go through navigate.
void TestNotebookNavigation::characterNavigation() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    QTest::mouseClick(&moveButtonOf(nb, c, "nextRecord"), Qt::LeftButton);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));
    QCOMPARE(numberBoxOf(nb, c).value(), 2);
    QVERIFY(enabled(nb, c, "previousRecord"));
    // The button must follow the command's enabled state, not just the command.
    QVERIFY(moveButtonOf(nb, c, "previousRecord").isEnabled());
    QVERIFY(navigate(nb, c, "nextRecord"));
    QCOMPARE(nameShown(nb), QStringLiteral("Bob O'Neil"));
    QCOMPARE(shownLines(memoOf(nb, c)), QStringList{});
    QVERIFY(!enabled(nb, c, "nextRecord")); // the last record, its notes empty
    QVERIFY(!moveButtonOf(nb, c, "nextRecord").isEnabled());
    QVERIFY(navigate(nb, c, "previousRecord"));
    QCOMPARE(numberBoxOf(nb, c).value(), 2);
    QVERIFY(enabled(nb, c, "nextRecord"));
    QVERIFY(enabled(nb, c, "previousRecord"));
    QVERIFY(navigate(nb, c, "previousRecord"));
    // Back on record 1, so Previous is disabled.
    QVERIFY(!enabled(nb, c, "previousRecord"));
    QVERIFY(navigate(nb, c, "lastRecord"));
    QCOMPARE(nameShown(nb), QStringLiteral("Bob O'Neil"));
    QCOMPARE(numberBoxOf(nb, c).value(), 3);
    QVERIFY(!enabled(nb, c, "nextRecord"));
    QVERIFY(enabled(nb, c, "previousRecord"));
    QVERIFY(navigate(nb, c, "firstRecord"));
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QVERIFY(!enabled(nb, c, "previousRecord"));
    QVERIFY(enabled(nb, c, "nextRecord"));
    // Byte-identical to the fixture: passing over unedited records writes nothing back.
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    // Once moved, the notes are the user's again: an edit checks Load Word File.
    auto& loadDocument = control<QAction>(&nb, "loadDocumentAction");
    // Disabled first, so the check below can only pass if the edit enabled it again.
    loadDocument.setEnabled(false);
    setMemo(memoOf(nb, c), "@story.txt");
    QVERIFY(loadDocument.isEnabled());
}

void TestNotebookNavigation::textNavigation_data() {
    // Q_DECLARE_METATYPE above is what lets RecordKind be a data column here and be read with
    // QFETCH.
    QTest::addColumn<RecordKind>("kind");
    QTest::newRow("objects") << RecordKind::Objects;
    QTest::newRow("plots") << RecordKind::Plots;
    QTest::newRow("scenes") << RecordKind::Scenes;
    QTest::newRow("lessons") << RecordKind::Lessons;
}

void TestNotebookNavigation::textNavigation() {
    QFETCH(RecordKind, kind);
    NotebookFixture f;
    // Each kind gets the same four records: 1 holds "Alpha" and "second line", 2 is empty, 3 has
    // the heading "Gamma", and 4 is empty.
    install("texts.obj", kindInfo(kind).file);
    NotebookWindow& nb = f.activated();
    QPlainTextEdit& memo = memoOf(nb, kind);
    QLabel& heading = headingOf(nb, kind);
    QTest::mouseClick(&moveButtonOf(nb, kind, "nextRecord"), Qt::LeftButton);
    QCOMPARE(shownLines(memo), QStringList{});
    QCOMPARE(heading.text(), QString());
    QVERIFY(enabled(nb, kind, "nextRecord")); // an empty record that is not the last
    QVERIFY(enabled(nb, kind, "previousRecord"));
    QVERIFY(navigate(nb, kind, "nextRecord"));
    QCOMPARE(heading.text(), QStringLiteral("Gamma"));
    QVERIFY(navigate(nb, kind, "nextRecord"));
    QVERIFY(!enabled(nb, kind, "nextRecord")); // the empty last record
    // Four records in texts.obj, so the last is number 4.
    QCOMPARE(numberBoxOf(nb, kind).value(), 4);
    QVERIFY(navigate(nb, kind, "firstRecord"));
    QCOMPARE(shownLines(memo), (QStringList{"Alpha", "second line"}));
    QVERIFY(!enabled(nb, kind, "previousRecord"));
    QVERIFY(enabled(nb, kind, "nextRecord"));
    QVERIFY(navigate(nb, kind, "lastRecord"));
    QCOMPARE(numberBoxOf(nb, kind).value(), 4);
    QVERIFY(!enabled(nb, kind, "nextRecord"));
    QVERIFY(navigate(nb, kind, "previousRecord"));
    QCOMPARE(heading.text(), QStringLiteral("Gamma"));
    // No edits were made, so the kind's file still matches texts.obj.
    QCOMPARE(readFile(kindInfo(kind).file), readFile(fixturePath("notebook/texts.obj")));
}

void TestNotebookNavigation::recordKeys() {
    // Alt+Home/Left/Right/End move on the page in front only, and do nothing
    // where the matching button is disabled.
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    // Waits until the window is active, so key clicks reach the focused widget.
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    const RecordKind scenes = RecordKind::Scenes;
    showPage(nb, QStringLiteral("Scenes"));
    QPlainTextEdit& memo = memoOf(nb, scenes);
    // The Scenes memo holds focus, so the Alt keys act on the Scenes page.
    memo.setFocus();
    const auto press = [&memo](Qt::Key key) { QTest::keyClick(&memo, key, Qt::AltModifier); };
    const auto shown = [&nb](RecordKind kind) { return numberBoxOf(nb, kind).value(); };
    // Four scenes, so End lands on 4.
    press(Qt::Key_End);
    QCOMPARE(shown(scenes), 4);
    press(Qt::Key_Right); // the last record: Next is disabled
    QCOMPARE(shown(scenes), 4);
    press(Qt::Key_Left);
    QCOMPARE(shown(scenes), 3);
    QCOMPARE(headingOf(nb, scenes).text(), QStringLiteral("Gamma"));
    press(Qt::Key_Home);
    QCOMPARE(shown(scenes), 1);
    // Home has just shown record 1, so Left finds Previous disabled and the number stays at 1.
    press(Qt::Key_Left);
    QCOMPARE(shown(scenes), 1);
    press(Qt::Key_Right);
    QCOMPARE(shown(scenes), 2);
    // The other pages keep record 1, which shows the keys move only the page in front.
    QCOMPARE(shown(RecordKind::Plots), 1);
    QCOMPARE(shown(RecordKind::Characters), 1);

    showPage(nb, QStringLiteral("Characters"));
    QLineEdit& name = field(nb, "nameEdit");
    name.setFocus();
    // From the name field, Alt+Right moves Characters from 1 to 2, while Scenes stays at the 2 it
    // reached above.
    QTest::keyClick(&name, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(shown(RecordKind::Characters), 2);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));
    QCOMPARE(shown(scenes), 2);
    showPage(nb, QStringLiteral("Stimulate"));
    // Stimulate is not a record page, so this Alt+Right moves no kind. Every number stays as it
    // was: 2 for Characters and Scenes, 1 for the rest.
    QTest::keyClick(&control<QPlainTextEdit>(&nb, "dealtCharacterMemo"), Qt::Key_Right,
                    Qt::AltModifier);
    for (RecordKind kind : kRecordKinds)
        QCOMPARE(shown(kind), kind == RecordKind::Characters || kind == scenes ? 2 : 1);
    // The tooltip must carry the shortcut in the platform's native text, whatever form Alt+Right
    // takes there.
    QVERIFY(
        moveButtonOf(nb, scenes, "nextRecord")
            .toolTip()
            .contains(QKeySequence(Qt::ALT | Qt::Key_Right).toString(QKeySequence::NativeText)));
}

void TestNotebookNavigation::jumpClamps_data() {
    // The text typed into the number box, the record expected after Jump, and whether Previous is
    // then enabled. With three characters, 9 clamps to 3, and 0 or an empty box falls back to 1.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("prevEnabled");
    QTest::newRow("above the count") << "9" << 3 << true;
    QTest::newRow("zero") << "0" << 1 << false;
    QTest::newRow("not a number") << "" << 1 << false;
    QTest::newRow("within") << "2" << 2 << true;
}

void TestNotebookNavigation::jumpClamps() {
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(bool, prevEnabled);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    QSpinBox& number = numberBoxOf(nb, c);
    // The editor's text is set directly rather than the box's value, so the jump acts on the text
    // as typed.
    number.findChild<QLineEdit*>()->setText(typed);
    QTest::mouseClick(&moveButtonOf(nb, c, "jumpToRecord"), Qt::LeftButton);
    QCOMPARE(number.value(), shown);
    // The text is checked too, so the box shows the clamped number and not what was typed.
    QCOMPARE(number.text(), QString::number(shown));
    QCOMPARE(enabled(nb, c, "previousRecord"), prevEnabled);
    // Next stays enabled only below the last of the three characters.
    QCOMPARE(enabled(nb, c, "nextRecord"), shown < 3);
    const char* names[] = {"Anna Smith", "Mary Jones", "Bob O'Neil"};
    // Indexed by shown - 1, so the "above the count" row (shown 3) expects names[2].
    QCOMPARE(nameShown(nb), QString::fromLatin1(names[shown - 1]));
}

// The Scenes page must measure Next against its own four records, not the three characters: at
// scene 3, Next is still enabled.
void TestNotebookNavigation::sceneJumpIgnoresCharacters() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated(); // 3 characters, 4 scenes
    jumpTo(nb, RecordKind::Scenes, 3);
    QVERIFY(enabled(nb, RecordKind::Scenes, "nextRecord"));
    jumpTo(nb, RecordKind::Scenes, 4);
    QVERIFY(!enabled(nb, RecordKind::Scenes, "nextRecord"));
}

void TestNotebookNavigation::addCharacterKeepsGroupAndSex() {
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    // The template is written before the window first shows, so Add reads these lines.
    writeFile("char.tem", "BACKGROUND:\r\n@not a link yet\r\n");
    NotebookWindow& nb = *f.notebook;
    nb.show();
    const RecordKind c = RecordKind::Characters;
    // Add keeps the group and sex of the record shown when it is pressed and sets the other fields
    // to "-".
    QVERIFY(navigate(nb, c, "lastRecord")); // Bob, group north, Male
    QVERIFY(navigate(nb, c, "addRecord"));
    QCOMPARE(nameShown(nb), QStringLiteral("-"));
    QCOMPARE(field(nb, "heightEdit").text(), QStringLiteral("-"));
    QCOMPARE(control<QComboBox>(&nb, "raceBox").currentText(), QStringLiteral("-"));
    QCOMPARE(field(nb, "groupEdit").text(), QStringLiteral("north"));
    QCOMPARE(control<QComboBox>(&nb, "sexBox").currentText(), QStringLiteral("Male"));
    // The template lines are shown as written; a line that begins with @ stays plain text.
    QCOMPARE(shownLines(memoOf(nb, c)), (QStringList{"BACKGROUND:", "@not a link yet"}));
    QCOMPARE(numberBoxOf(nb, c).maximum(), 4);
    QCOMPARE(numberBoxOf(nb, c).value(), 4);
    QVERIFY(enabled(nb, c, "previousRecord"));
    QVERIFY(!enabled(nb, c, "nextRecord"));
    // Unlike a user's edit in characterNavigation, the template notes of a new record leave Load
    // Word File disabled.
    QVERIFY(!control<QAction>(&nb, "loadDocumentAction").isEnabled());
    QCOMPARE(countRecords("char.obj"), 3); // not in the file before it is saved

    // A name is given, then moving back stores the added record as number 4 before record 3 is
    // shown.
    field(nb, "nameEdit").setText("Carl");
    QVERIFY(navigate(nb, c, "previousRecord"));
    QCOMPARE(countRecords("char.obj"), 4);
    QCOMPARE(nameShown(nb), QStringLiteral("Bob O'Neil"));
    const CharacterRecord added = storedCharacter("char.obj", 4);
    QCOMPARE(added.name, std::string("Carl"));
    QCOMPARE(added.group, std::string("north"));
    QCOMPARE(added.notes, (std::vector<std::string>{"BACKGROUND:", "@not a link yet"}));
}

// One object at the start. The first Add shows record 2, and the second Add stores it as record 2
// (N + 1 with N = 1) and shows a new record 3.
void TestNotebookNavigation::addTwiceWritesFirstAsNPlusOne() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind o = RecordKind::Objects;
    QVERIFY(navigate(nb, o, "addRecord")); // one object so far
    setMemo(memoOf(nb, o), "First new");
    QVERIFY(navigate(nb, o, "addRecord"));
    QCOMPARE(numberBoxOf(nb, o).value(), 3);
    // Only two records are in the file: the record now shown is not stored until the page leaves
    // it.
    QCOMPARE(countRecords("object.obj"), 2);
    QCOMPARE(storedText("object.obj", 2), QStringList{"First new"});
    // Neither this test nor its fixture writes object.tem, and the new record shows "[default]".
    QCOMPARE(shownLines(memoOf(nb, o)), QStringList{"[default]"});
    // Last, pressed on the added record, stores it as record 3 and stays there.
    QVERIFY(navigate(nb, o, "lastRecord")); // the added record is saved and is the last
    QCOMPARE(countRecords("object.obj"), 3);
    QCOMPARE(numberBoxOf(nb, o).value(), 3);
    QVERIFY(!enabled(nb, o, "nextRecord"));
}

void TestNotebookNavigation::addTextRecords() {
    NotebookFixture f;
    writeFile("plot.tem", "PLOT TITLE\r\nPREMISE:\r\n");
    NotebookWindow& nb = f.activated();
    const QString plotHeading = headingOf(nb, RecordKind::Plots).text();
    QVERIFY(navigate(nb, RecordKind::Scenes, "addRecord"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Scenes)), QStringList{"[default]"});
    QCOMPARE(headingOf(nb, RecordKind::Scenes).text(), QString());
    // An Add on the Scenes page leaves the Plots heading as it was.
    QCOMPARE(headingOf(nb, RecordKind::Plots).text(), plotHeading);
    // Four scenes, so the added one is 5.
    QCOMPARE(numberBoxOf(nb, RecordKind::Scenes).value(), 5);
    QVERIFY(navigate(nb, RecordKind::Plots, "addRecord"));
    // The first line of plot.tem is shown as "[default]"; the rest of the template follows as
    // written.
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Plots)), (QStringList{"[default]", "PREMISE:"}));
    QCOMPARE(headingOf(nb, RecordKind::Plots).text(), QString());
    QVERIFY(navigate(nb, RecordKind::Lessons, "addRecord"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Lessons)), QStringList{"[default]"});
    QVERIFY(enabled(nb, RecordKind::Lessons, "previousRecord"));
    QVERIFY(!enabled(nb, RecordKind::Lessons, "nextRecord"));
    // One lesson, so the added one is 2.
    QCOMPARE(numberBoxOf(nb, RecordKind::Lessons).value(), 2);
}

void TestNotebookNavigation::addWithUnreadableTemplateChangesNothing() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated(); // no char.tem, no plot.tem
    const RecordKind c = RecordKind::Characters;
    // An unsaved edit that the failed Add below must leave on the page.
    field(nb, "nameEdit").setText("Anna Smythe");
    QTest::mouseClick(&moveButtonOf(nb, c, "addRecord"), Qt::LeftButton);
    // With char.tem missing, Add shows one message that names the file; the page keeps its edit,
    // record 1, and a maximum of 3.
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(f.recording.messages.shown[0].text.contains("char.tem"));
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smythe"));
    QCOMPARE(shownLines(memoOf(nb, c)), (QStringList{"@anna.txt", "likes tea"}));
    QCOMPARE(numberBoxOf(nb, c).value(), 1);
    QCOMPARE(numberBoxOf(nb, c).maximum(), 3);
    // Plots moves to record 2 first, so the failed Add can be seen to stay on 2.
    QVERIFY(navigate(nb, RecordKind::Plots, "nextRecord"));
    QTest::mouseClick(&moveButtonOf(nb, RecordKind::Plots, "addRecord"), Qt::LeftButton);
    // A second message, this time for the missing plot.tem.
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(2));
    QCOMPARE(numberBoxOf(nb, RecordKind::Plots).value(), 2);
    // What the page holds is still saved as that record.
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anna Smythe"));
    // The failed Add put no record in the file.
    QCOMPARE(countRecords("char.obj"), 3);
}

void TestNotebookNavigation::unchangedRecordIsNotRewritten() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    // Moving and saving without edits must keep this inode; a weight edit followed by a move must
    // change it.
    const ino_t before = inodeOf("char.obj");
    QVERIFY(navigate(nb, c, "nextRecord"));
    QVERIFY(navigate(nb, c, "nextRecord"));
    QVERIFY(navigate(nb, c, "firstRecord"));
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QCOMPARE(inodeOf("char.obj"), before);
    field(nb, "weightEdit").setText("121");
    QVERIFY(navigate(nb, c, "nextRecord"));
    QVERIFY(inodeOf("char.obj") != before);
    QCOMPARE(storedCharacter("char.obj", 1).weight, std::string("121"));
}

void TestNotebookNavigation::bytesThatAreNotUtf8AreKept() {
    // A character written in another code page: its name and notes hold
    // Latin-1 bytes. Shown and taken back, they are the same bytes.
    NotebookFixture f;
    // Two characters written straight as bytes. The string is split after each hex escape because
    // a following letter that is a hex digit would otherwise be read as part of the escape. The
    // same split appears in the comparisons below.
    const std::string characters = "#Ren\xe9"
                                   "e\r\nnorth\r\n-\r\n120\r\n-\r\n-\r\n-\r\n-\r\n"
                                   "Female\r\ncaf\xe9 au lait\r\n#\r\n#Bob\r\n##\r\n";
    writeFile("char.obj", characters);
    NotebookWindow& nb = *f.notebook;
    nb.show();
    // No message, so reading bytes that are not UTF-8 reports nothing.
    QVERIFY(f.recording.messages.shown.empty());
    QCOMPARE(nameShown(nb), textOfBytes("Ren\xe9"
                                        "e"));
    const RecordKind c = RecordKind::Characters;
    QVERIFY(navigate(nb, c, "nextRecord"));
    QVERIFY(navigate(nb, c, "previousRecord"));
    QCOMPARE(readFile("char.obj"), characters); // passing by writes nothing

    // The weight edit forces record 1 to be rewritten when the page moves on. The name and note
    // bytes must come back unchanged.
    field(nb, "weightEdit").setText("121");
    QVERIFY(navigate(nb, c, "nextRecord"));
    const CharacterRecord stored = storedCharacter("char.obj", 1);
    QCOMPARE(stored.name, std::string("Ren\xe9"
                                      "e"));
    QCOMPARE(stored.notes, std::vector<std::string>{"caf\xe9 au lait"});
    QCOMPARE(stored.weight, std::string("121"));
}

void TestNotebookNavigation::pastedLineBreaksStayOnTheirLine_data() {
    // A name copied with its line end, or across lines, pasted into a field.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // A CR LF pair turns into a single space, which here leaves a trailing space.
    QTest::newRow("CR LF") << QStringLiteral("Mary Jones\r\n") << QStringLiteral("Mary Jones ");
    QTest::newRow("LF") << QStringLiteral("Mary\nJones") << QStringLiteral("Mary Jones");
    QTest::newRow("CR") << QStringLiteral("Mary\rJones") << QStringLiteral("Mary Jones");
    // The # record mark stays as text inside the name and does not start a new record.
    QTest::newRow("a record mark between")
        << QStringLiteral("Mary\n#\nJones") << QStringLiteral("Mary # Jones");
    // The Unicode line and paragraph separators also become spaces.
    QTest::newRow("line separator")
        << QStringLiteral("Mary\u2028Jones") << QStringLiteral("Mary Jones");
    QTest::newRow("paragraph separator")
        << QStringLiteral("Mary\u2029Jones") << QStringLiteral("Mary Jones");
}

void TestNotebookNavigation::pastedLineBreaksStayOnTheirLine() {
    // The record keeps its fields on their lines, and the file keeps its
    // records: the character after it is untouched.
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QLineEdit& name = field(nb, "nameEdit");
    // Cleared first, so the paste becomes the whole name.
    name.clear();
    name.setFocus();
    QApplication::clipboard()->setText(pasted);
    // Ctrl+V pastes the clipboard text into the focused name field.
    QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name.text(), shown);
    const RecordKind c = RecordKind::Characters;
    QVERIFY(navigate(nb, c, "nextRecord"));
    // Still three records: the pasted text did not split the record.
    QCOMPARE(countRecords("char.obj"), 3);
    // The stored name equals the text shown, turned into bytes by bytesOfText.
    QCOMPARE(storedCharacter("char.obj", 1).name, bytesOfText(shown));
    // The group, on the line after the name, is still in its place.
    QCOMPARE(storedCharacter("char.obj", 1).group, std::string("north"));
    QCOMPARE(storedCharacter("char.obj", 2).name, std::string("Mary Jones"));
}

void TestNotebookNavigation::fileErrorsAreShown_data() {
    // Each row runs one move command on the Scenes page after its file has gone.
    QTest::addColumn<QString>("move");
    QTest::newRow("first") << "firstRecord";
    QTest::newRow("next") << "nextRecord";
    QTest::newRow("previous") << "previousRecord";
    QTest::newRow("last") << "lastRecord";
    QTest::newRow("jump") << "jumpToRecord";
    QTest::newRow("add") << "addRecord";
}

void TestNotebookNavigation::fileErrorsAreShown() {
    // A record file gone behind the notebook's back: the move is reported in
    // a message (and the test's main fails if its error escapes instead).
    QFETCH(QString, move);
    NotebookFixture f;
    // An empty scene.tem exists, so the add row does not stop on a missing template, the case
    // addWithUnreadableTemplateChangesNothing covers.
    writeFile("scene.tem", "");
    NotebookWindow& nb = f.activated();
    // Moving to scene 2 first gives every move, First and Previous included, a record to go to.
    QVERIFY(::navigate(nb, RecordKind::Scenes, "nextRecord"));
    // The file is removed after the window has read it.
    QVERIFY(QFile::remove("scene.obj"));
    QVERIFY(::navigate(nb, RecordKind::Scenes, move));
    // Exactly one message, whichever move was made.
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY2(f.recording.messages.shown[0].text.contains("scene.obj"),
             qPrintable(f.recording.messages.shown[0].text));
    // The failed move does not create the file again.
    QVERIFY(!QFile::exists("scene.obj"));
}

PELVAN_TEST_MAIN(TestNotebookNavigation)
#include "tst_notebooknavigation.moc"
