// The notebook's recovery copies through its window: typing is copied by a
// timer, a save, an undo or a clean close removes the copy, and the copies a
// run left are offered at the next opening and restored onto their pages as
// unsaved typing, into the record they belong to.
#include "notebook/recovery.h"
#include "recoverycopies.h"
#include "notebookfixture.h"

#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

Q_DECLARE_METATYPE(pelvan::RecordKind)

namespace {

// The change followed (the title's timer), then the copy's timer run at once
// instead of a second later, and the copy waited for on disk.
void copyNow(NotebookWindow& nb) {
    QCoreApplication::processEvents();
    QTimer& timer = control<QTimer>(&nb, "recoveryTimer");
    QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection);
    timer.stop();
    nb.finishRecoveryCopies();
}

void typeAtEnd(QPlainTextEdit& memo, const QString& text) {
    memo.moveCursor(QTextCursor::End);
    QTest::keyClicks(&memo, text);
}

// The one copy of a kind's recovery file.
RecoveryCopy onlyCopy(RecordKind kind) {
    const std::vector<RecoveryCopy> copies = readRecoveryCopies(kind);
    if (copies.size() != 1)
        throw FileError(recoveryFileName(kind) + ": " + std::to_string(copies.size()) + " copies");
    return copies.front();
}

const QStringList kMary{"Mary Jones", "south",    "5 ft 8 in", "140",   "blue",         "black",
                        "round",      "oriental", "Female",    "a spy", "speaks French"};

// A recovery copy of Mary Jones (character 2 of chars3.obj) with a line more.
RecoveryCopy maryTyped(int number = 2) {
    RecoveryCopy copy;
    copy.number = number;
    copy.stored = linesOf(kMary);
    copy.typed = linesOf(kMary + QStringList{"typed before the crash"});
    copy.typedAt = 1797410000;
    return copy;
}

bool exists(RecordKind kind) {
    return QFileInfo::exists(QString::fromStdString(recoveryFileName(kind)));
}

} // namespace

class TestNotebookRecovery final : public QObject {
    Q_OBJECT
private slots:
    void typingIsCopiedUntilSavedOrUndone_data();
    void typingIsCopiedUntilSavedOrUndone();
    void realTimerCopiesTheTyping();
    void copyThatCannotBeWrittenIsToldOnce();
    void closingLeavesNoCopyUnlessTheSaveFails_data();
    void closingLeavesNoCopyUnlessTheSaveFails();
    void copyIsRestoredOntoItsRecord_data();
    void copyIsRestoredOntoItsRecord();
    void restoreShowsARecordChangedSince();
    void copiesKeptOrDiscarded_data();
    void copiesKeptOrDiscarded();
    void damagedCopyIsReportedAndSetAside();
};

void TestNotebookRecovery::typingIsCopiedUntilSavedOrUndone_data() {
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<bool>("inName"); // typed into the Name field, not the notes
    QTest::addColumn<int>("number");  // the record typed into
    for (RecordKind kind : kRecordKinds)
        QTest::newRow(kindInfo(kind).caption) << kind << false << 1;
    QTest::newRow("Name field, character 2") << RecordKind::Characters << true << 2;
}

void TestNotebookRecovery::typingIsCopiedUntilSavedOrUndone() {
    QFETCH(RecordKind, kind);
    QFETCH(bool, inName);
    QFETCH(int, number);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QCoreApplication::processEvents();
    if (number != 1)
        jumpTo(nb, kind, number);
    showPage(nb, QString::fromLatin1(kindInfo(kind).caption));
    QPlainTextEdit& memo = memoOf(nb, kind);
    QLineEdit& name = field(nb, "nameEdit");
    const std::string before = readFile(kindInfo(kind).file);

    // Nothing is written on the keystroke itself.
    if (inName)
        QTest::keyClicks(&name, " Jr");
    else
        typeAtEnd(memo, QStringLiteral(" typed"));
    QVERIFY(!exists(kind));
    copyNow(nb);
    const RecoveryCopy copy = onlyCopy(kind);
    QCOMPARE(copy.number, number);
    QVERIFY(!copy.added);
    if (inName)
        QCOMPARE(copy.typed.front(), std::string("Mary Jones Jr"));
    else
        QVERIFY(copy.typed.back().ends_with(" typed"));
    QVERIFY(copy.stored != copy.typed);
    QCOMPARE(readFile(kindInfo(kind).file), before); // the record itself waits for a save

    // Undone to the stored text: the copy goes at once, not by the timer.
    if (inName)
        name.undo();
    else
        memo.undo();
    QTRY_VERIFY(!exists(kind));
    QVERIFY(!control<QTimer>(&nb, "recoveryTimer").isActive());

    // Typed again, then saved: the copy goes.
    typeAtEnd(memo, QStringLiteral(" again"));
    copyNow(nb);
    QVERIFY(exists(kind));
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QTRY_VERIFY(!exists(kind));
    QVERIFY(readFile(kindInfo(kind).file) != before);
    QVERIFY(f.messages().isEmpty());
}

void TestNotebookRecovery::realTimerCopiesTheTyping() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    showPage(nb, QStringLiteral("Scenes"));
    typeAtEnd(memoOf(nb, RecordKind::Scenes), QStringLiteral(" and more"));
    QTRY_VERIFY(exists(RecordKind::Scenes));
    QCOMPARE(onlyCopy(RecordKind::Scenes).typed,
             std::vector<std::string>({"Alpha", "second line and more"}));
}

void TestNotebookRecovery::copyThatCannotBeWrittenIsToldOnce() {
    // The writer learns that the typing is not kept, once, not at every
    // pause; the record itself is saved as ever.
    NotebookFixture f;
    QDir().mkdir(".char.obj.recovery");
    NotebookWindow& nb = f.activated();
    QCoreApplication::processEvents();
    QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    typeAtEnd(notes, QStringLiteral(" one"));
    copyNow(nb);
    QCOMPARE(f.messages().size(), 1);
    QVERIFY2(f.messages().front().startsWith("Pelvan: ") &&
                 f.messages().front().contains(".char.obj.recovery"),
             qPrintable(f.messages().front()));
    typeAtEnd(notes, QStringLiteral(" two"));
    copyNow(nb);
    QCOMPARE(f.messages().size(), 1);
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QCOMPARE(storedCharacter("char.obj", 1).notes.back(), std::string("likes tea one two"));
}

void TestNotebookRecovery::closingLeavesNoCopyUnlessTheSaveFails_data() {
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<bool>("closeAnyway"); // the answer to closing with changes lost
    QTest::newRow("saved") << false << false;
    QTest::newRow("the save fails: the notebook stays open") << true << false;
    QTest::newRow("the save fails, closed anyway: let go") << true << true;
}

void TestNotebookRecovery::closingLeavesNoCopyUnlessTheSaveFails() {
    // A clean close stores the pages and leaves no copy; a page that could
    // not be stored keeps its copy, written at once, as the program may end,
    // until the writer lets its changes go.
    QFETCH(bool, saveFails);
    QFETCH(bool, closeAnyway);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QCoreApplication::processEvents();
    typeAtEnd(memoOf(nb, RecordKind::Plots), QStringLiteral(" plotted"));
    typeAtEnd(memoOf(nb, RecordKind::Characters), QStringLiteral(" noted"));
    std::unique_ptr<BlockedFile> blocked;
    if (saveFails) {
        blocked = std::make_unique<BlockedFile>("plot.obj");
        f.recording.messages.answers = {MessageAnswer::Ok,
                                        closeAnyway ? MessageAnswer::Yes : MessageAnswer::No};
    }
    QCOMPARE(nb.close(), !saveFails || closeAnyway);
    QVERIFY(!exists(RecordKind::Characters));
    QCOMPARE(storedCharacter("char.obj", 1).notes.back(), std::string("likes tea noted"));
    QCOMPARE(exists(RecordKind::Plots), saveFails && !closeAnyway);
    if (exists(RecordKind::Plots))
        QCOMPARE(onlyCopy(RecordKind::Plots).typed,
                 std::vector<std::string>({"Alpha", "second line plotted"}));
}

void TestNotebookRecovery::copyIsRestoredOntoItsRecord_data() {
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("file"); // the record file at the restart
    QTest::addColumn<int>("copyNumber");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QStringList>("stored"); // as the copy has it
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("shownNumber");
    QTest::addColumn<QString>("offered"); // the line of the offer

    const QString scenes = "#Duel\r\n#\r\n#Ball\r\nmusic\r\n##\r\n";
    QTest::newRow("a scene at its number")
        << RecordKind::Scenes << scenes << 2 << false << QStringList{"Ball", "music"}
        << QStringList{"Ball", "music", "a waltz"} << 2 << "Scene 2 \"Ball\", typed ";
    QTest::newRow("records added before it since")
        << RecordKind::Scenes << "#Prologue\r\n#\r\n" + scenes << 2 << false
        << QStringList{"Ball", "music"} << QStringList{"Ball", "music", "a waltz"} << 3
        << "Scene 3 \"Ball\", typed ";
    QTest::newRow("an added object") << RecordKind::Objects << "#Lamp\r\n##\r\n"
                                     << 2 << true << QStringList() << QStringList{"Sword", "sharp"}
                                     << 2 << "Object 2 \"Sword\" (new), typed ";
    QTest::newRow("its record renamed since: a new one")
        << RecordKind::Lessons << "#First\r\n#\r\n#Renamed\r\n##\r\n"
        << 2 << false << QStringList{"Second"} << QStringList{"Second", "learnt"} << 3
        << "Lesson 3 \"Second\" (new), typed ";
    QTest::newRow("a character") << RecordKind::Characters << QString() << 2 << false << kMary
                                 << kMary + QStringList{"typed before the crash"} << 2
                                 << "Character 2 \"Mary Jones\", typed ";
}

void TestNotebookRecovery::copyIsRestoredOntoItsRecord() {
    QFETCH(RecordKind, kind);
    QFETCH(QString, file);
    QFETCH(int, copyNumber);
    QFETCH(bool, added);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, typed);
    QFETCH(int, shownNumber);
    QFETCH(QString, offered);
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    if (!file.isEmpty())
        writeFile(kindInfo(kind).file, file.toStdString());
    RecoveryCopy copy;
    copy.number = copyNumber;
    copy.added = added;
    copy.stored = linesOf(stored);
    copy.typed = linesOf(typed);
    copy.typedAt = 1797410000;
    writeRecoveryCopies(kind, {copy});
    const std::string before = readFile(kindInfo(kind).file);

    f.recording.messages.answers = {MessageAnswer::Yes};
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QTRY_COMPARE(f.recording.messages.shown.size(), std::size_t(1));
    const auto& offer = f.recording.messages.shown.front();
    QCOMPARE(offer.buttons, MessageButtons::YesNoCancel);
    QVERIFY2(offer.text.contains(offered), qPrintable(offer.text));
    QVERIFY2(offer.text.contains(QDateTime::fromSecsSinceEpoch(copy.typedAt).toString("hh:mm")),
             qPrintable(offer.text));

    // On its page as typing not yet saved; the record file is as it was.
    QCOMPARE(activePage(nb), QString::fromLatin1(kindInfo(kind).caption));
    QCOMPARE(numberBoxOf(nb, kind).value(), shownNumber);
    QStringList shown = shownLines(memoOf(nb, kind));
    if (kind == RecordKind::Characters)
        shown.prepend(nameShown(nb));
    QCOMPARE(shown.last(), typed.last());
    QCOMPARE(shown.first(), typed.first());
    QTRY_COMPARE(nb.windowTitle(), QStringLiteral("Notebook *"));
    QCOMPARE(readFile(kindInfo(kind).file), before);
    // The page's own copy stands in for the one restored.
    nb.finishRecoveryCopies();
    const RecoveryCopy own = onlyCopy(kind);
    QCOMPARE(own.typed, copy.typed);
    QCOMPARE(own.number, shownNumber);
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));

    // Saved, it lands in its record.
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QTRY_VERIFY(!exists(kind));
    if (kind == RecordKind::Characters)
        QCOMPARE(storedCharacter("char.obj", shownNumber).notes.back(),
                 std::string("typed before the crash"));
    else
        QCOMPARE(storedText(kindInfo(kind).file, shownNumber), typed);
}

void TestNotebookRecovery::restoreShowsARecordChangedSince() {
    // Another edit reached the record after the text was typed: the page
    // shows the text typed, and a message the record as its file holds it.
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    RecoveryCopy copy = maryTyped();
    // The weight was 130 as the text was typed; another edit made it 140.
    copy.stored[3] = "130";
    copy.typed[3] = "130";
    writeRecoveryCopies(RecordKind::Characters, {copy});
    f.recording.messages.answers = {MessageAnswer::Yes, MessageAnswer::Ok};
    f.notebook->show();
    QTRY_COMPARE(f.recording.messages.shown.size(), std::size_t(2));
    QVERIFY(f.recording.messages.shown[0].text.contains("Character 2 \"Mary Jones\", typed ",
                                                        Qt::CaseSensitive));
    QVERIFY(f.recording.messages.shown[0].text.contains("changed in the file since"));
    const auto& both = f.recording.messages.shown[1];
    QVERIFY2(both.text.contains("Character 2 \"Mary Jones\""), qPrintable(both.text));
    QVERIFY2(both.details.contains("\n140\n"), qPrintable(both.details));
    QCOMPARE(field(*f.notebook, "weightEdit").text(), QStringLiteral("130"));
    QCOMPARE(shownLines(memoOf(*f.notebook, RecordKind::Characters)).last(),
             QStringLiteral("typed before the crash"));
}

void TestNotebookRecovery::copiesKeptOrDiscarded_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("No: discarded") << int(MessageAnswer::No);
    QTest::newRow("Cancel: kept for later") << int(MessageAnswer::Cancel);
}

void TestNotebookRecovery::copiesKeptOrDiscarded() {
    QFETCH(int, answer);
    const bool kept = MessageAnswer(answer) == MessageAnswer::Cancel;
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    writeRecoveryCopies(RecordKind::Characters, {maryTyped()});
    const std::string copyBytes = readFile(".char.obj.recovery");
    f.recording.messages.answers = {MessageAnswer(answer)};
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QTRY_COMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCoreApplication::processEvents();
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QCOMPARE(nb.windowTitle(), QStringLiteral("Notebook"));
    QCOMPARE(exists(RecordKind::Characters), kept);
    if (!kept)
        return;
    QCOMPARE(readFile(".char.obj.recovery"), copyBytes);

    // Typing on another record keeps the kept copy beside the page's own,
    // and the clean close leaves the kept one alone; it is offered again.
    typeAtEnd(memoOf(nb, RecordKind::Characters), QStringLiteral(" today"));
    copyNow(nb);
    const std::vector<RecoveryCopy> copies = readRecoveryCopies(RecordKind::Characters);
    QCOMPARE(copies.size(), std::size_t(2));
    QVERIFY(copies.front() == maryTyped());
    QCOMPARE(copies.back().typed.back(), std::string("likes tea today"));
    QVERIFY(nb.close());
    QCOMPARE(readFile(".char.obj.recovery"), copyBytes);
}

void TestNotebookRecovery::damagedCopyIsReportedAndSetAside() {
    // A damaged copy is told and nothing of it is used; a whole one beside
    // it is restored.
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    install("texts.obj", "scene.obj");
    writeRecoveryCopies(RecordKind::Characters, {maryTyped()});
    RecoveryCopy scene;
    scene.number = 1;
    scene.stored = {"Alpha", "second line"};
    scene.typed = {"Alpha", "second line", "half of this"};
    const std::string sceneBytes = encodeRecoveryCopies(RecordKind::Scenes, {scene});
    writeFile(".scene.obj.recovery", sceneBytes.substr(0, sceneBytes.size() - 5));
    f.recording.messages.answers = {MessageAnswer::Yes};
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QTRY_COMPARE(f.recording.messages.shown.size(), std::size_t(1));
    const QString text = f.recording.messages.shown.front().text;
    QVERIFY2(text.contains("The recovery copy .scene.obj.recovery is damaged: nothing of it is "
                           "restored. It was set aside as .scene.obj.recovery.damaged."),
             qPrintable(text));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Scenes)), QStringList({"Alpha", "second line"}));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Characters)).last(),
             QStringLiteral("typed before the crash"));
    QVERIFY(!exists(RecordKind::Scenes));
    QCOMPARE(readFile(".scene.obj.recovery.damaged"), sceneBytes.substr(0, sceneBytes.size() - 5));
}

PELVAN_TEST_MAIN(TestNotebookRecovery)
#include "tst_notebookrecovery.moc"
