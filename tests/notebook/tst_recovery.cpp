// Recovery copies without the window: the file that keeps them, which tells
// a damaged or cut copy from a whole one, and the record a copy belongs to
// in a record file that may have changed since.
#include "notebook/recovery.h"
#include "recoverycopies.h"
#include "platform/fileio.h"
#include "support/testsupport.h"

#include <QDir>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

Q_DECLARE_METATYPE(pelvan::RecordKind)

namespace {

// Two copies a file may hold: a character typed into, and an added one whose
// lines hold bytes a line-based format would trip on.
std::vector<RecoveryCopy> sampleCopies() {
    RecoveryCopy typed;
    typed.number = 2;
    typed.stored = {"Mary Jones", "south", "-", "-", "-", "-", "-", "-", "Female", "a spy"};
    typed.typed = typed.stored;
    typed.typed.push_back("speaks French");
    typed.typedAt = 1797410000;
    RecoveryCopy added;
    added.number = 4;
    added.added = true;
    // The length 7 keeps the embedded NUL, which the plain C-string constructor would stop at. The
    // lines also hold a carriage return, an empty line and the lone "#" and "##" lines that the
    // scene file uses to mark records.
    added.typed = {"New", "", "12:34", "copy 1 0 0 0 0", std::string("a\x1a\rb\0c", 7), "#", "##"};
    added.typedAt = 1797410042;
    return {typed, added};
}

} // namespace

// Each private slot runs as one test case. By QtTest's naming, copyFindsItsRecord_data supplies
// the rows that copyFindsItsRecord runs once each.
class TestRecovery final : public QObject {
    Q_OBJECT
private slots:
    void copiesReadBackAsWritten();
    void recordsReadBackFromTheirFields();
    void damagedFileIsNeverUsed();
    void noCopiesRemoveTheFile();
    void copyFindsItsRecord_data();
    void copyFindsItsRecord();
};

void TestRecovery::copiesReadBackAsWritten() {
    // The recovery files use names relative to the work directory, and the listing of dir.path()
    // below finds them there. So dir must outlive every write in this test.
    const TempWorkDir dir;
    const std::vector<RecoveryCopy> copies = sampleCopies();
    // Each kind writes its own file into the same directory, so after the loop the listing expects
    // one file per kind, five in all.
    for (RecordKind kind : kRecordKinds) {
        writeRecoveryCopies(kind, copies);
        // The whole copy must come back equal: number, added flag, stored, typed and typedAt.
        QVERIFY(readRecoveryCopies(kind) == copies);
    }
    QCOMPARE(recoveryFileName(RecordKind::Characters), std::string(".char.obj.recovery"));
    QCOMPARE(recoveryFileName(RecordKind::Lessons), std::string(".less.obj.recovery"));
    // Hidden files of their own, nothing left beside them.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             QStringList({".char.obj.recovery", ".less.obj.recovery", ".object.obj.recovery",
                          ".plot.obj.recovery", ".scene.obj.recovery"}));
    QVERIFY(recoveryFilesExist());
}

void TestRecovery::recordsReadBackFromTheirFields() {
    // The notes list holds an empty line between two others, so that empty line must survive
    // encoding and not be taken as an end of the list.
    CharacterRecord character{"Anna", "north", "5 ft",  "120",    "green",
                              "red",  "oval",  "white", "Female", {"@anna.txt", "", "likes tea"}};
    QVERIFY(recordOfRecoveryLines(RecordKind::Characters, recoveryLines(character)) ==
            NotebookRecord(character));
    // An empty notes list is checked on its own, so that it is not confused with a list holding
    // one empty line.
    character.notes.clear();
    QVERIFY(recordOfRecoveryLines(RecordKind::Characters, recoveryLines(character)) ==
            NotebookRecord(character));
    // Both an empty text record and one with an empty line and a lone "#" line must round-trip
    // through the scene kind.
    for (const TextRecord& text : {TextRecord{}, TextRecord{{"Alpha", "", "#"}}})
        QVERIFY(recordOfRecoveryLines(RecordKind::Scenes, recoveryLines(text)) ==
                NotebookRecord(text));
}

void TestRecovery::damagedFileIsNeverUsed() {
    // Cut off anywhere, any one byte changed, a byte too many, or another
    // kind's file: the copy is refused whole, never used in part.
    const std::string whole = encodeRecoveryCopies(RecordKind::Plots, sampleCopies());
    QVERIFY(decodeRecoveryCopies(RecordKind::Plots, whole) == sampleCopies());
    std::vector<std::pair<std::string, std::string>> damaged;
    // Every strict prefix is tried, from the empty string at size 0 up to one byte short of the
    // whole.
    for (std::size_t size = 0; size < whole.size(); ++size)
        damaged.emplace_back("cut at " + std::to_string(size), whole.substr(0, size));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        // XOR with 0x04 flips one bit, so the byte at that position always differs from the
        // original.
        changed[at] = char(changed[at] ^ 0x04);
        damaged.emplace_back("byte " + std::to_string(at) + " changed", changed);
    }
    damaged.emplace_back("a byte too many", whole + "x");
    for (const auto& [what, bytes] : damaged) {
        bool refused = false;
        try {
            decodeRecoveryCopies(RecordKind::Plots, bytes);
        } catch (const RecoveryDamaged& error) {
            // The case counts as refused only if a RecoveryDamaged is thrown and its message names
            // the plot file. If nothing is thrown, refused stays false, and any other exception
            // type escapes and fails the test.
            refused = QString::fromUtf8(error.what()).contains(".plot.obj.recovery");
        }
        QVERIFY2(refused, what.c_str());
    }
    // The bytes are intact, but they were written for Plots, so decoding them as Scenes must still
    // be refused.
    QVERIFY_THROWS_EXCEPTION(RecoveryDamaged, decodeRecoveryCopies(RecordKind::Scenes, whole));

    const TempWorkDir dir;
    // A half-written file on disk must surface as damage from readRecoveryCopies, not as an empty
    // or partial list.
    writeFile(recoveryFileName(RecordKind::Plots), whole.substr(0, whole.size() / 2));
    QVERIFY_THROWS_EXCEPTION(RecoveryDamaged, readRecoveryCopies(RecordKind::Plots));
}

void TestRecovery::noCopiesRemoveTheFile() {
    const TempWorkDir dir;
    // With no file present, reading yields no copies, and the following check shows the read did
    // not create one.
    QVERIFY(readRecoveryCopies(RecordKind::Objects).empty());
    QVERIFY(!recoveryFilesExist());
    writeRecoveryCopies(RecordKind::Objects, sampleCopies());
    // Writing an empty list deletes the kind's file rather than leaving an empty one.
    writeRecoveryCopies(RecordKind::Objects, {});
    QVERIFY(!QFileInfo::exists(".object.obj.recovery"));
    QVERIFY(readRecoveryCopies(RecordKind::Objects).empty());
    // A second empty write must succeed even though there is no file left to delete.
    writeRecoveryCopies(RecordKind::Objects, {}); // none to remove
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

void TestRecovery::copyFindsItsRecord_data() {
    QTest::addColumn<QString>("file"); // the scene file now, records apart by "#"
    QTest::addColumn<int>("number");   // the copy's number
    QTest::addColumn<bool>("added");
    QTest::addColumn<QStringList>("stored"); // the record when the text was typed
    QTest::addColumn<QStringList>("typed");
    // The 1-based position of the record the copy should go to. Where asNew is set, this is one
    // past the last record in the file.
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("asNew");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("unchanged");

    const QStringList ball{"Ball", "music"};
    const QStringList typed{"Ball", "music", "a waltz"};
    // Duel is record 1 and Ball record 2, and Ball still holds exactly the stored lines, so the
    // copy's own number 2 is kept.
    QTest::newRow("its number") << "#Duel\r\n#\r\n#Ball\r\nmusic\r\n##\r\n"
                                << 2 << false << ball << typed << 2 << false << false << false;
    QTest::newRow("records added before it")
        << "#New\r\n#\r\n#Other\r\n#\r\n#Duel\r\n#\r\n#Ball\r\nmusic\r\n##\r\n"
        << 2 << false << ball << typed << 4 << false << false << false;
    QTest::newRow("a record before it removed")
        << "#Ball\r\nmusic\r\n#\r\n#Duel\r\n##\r\n"
        << 2 << false << ball << typed << 1 << false << false << false;
    QTest::newRow("two of the name: the one as it was")
        << "#Ball\r\n#\r\n#Duel\r\n#\r\n#Ball\r\nmusic\r\n##\r\n"
        << 2 << false << ball << typed << 3 << false << false << false;
    // The copy's number is 1. Neither Ball matches the stored lines, so the Ball nearest to
    // position 1, record 2, is chosen and marked changed.
    QTest::newRow("two of the name, both changed: the nearest")
        << "#Duel\r\n#\r\n#Ball\r\n#\r\n#Ball\r\nsongs\r\n##\r\n"
        << 1 << false << ball << typed << 2 << false << true << false;
    QTest::newRow("changed in its file since")
        << "#Duel\r\n#\r\n#Ball\r\ndancing\r\n##\r\n"
        << 2 << false << ball << typed << 2 << false << true << false;
    QTest::newRow("its file holds the text already")
        << "#Duel\r\n#\r\n#Ball\r\nmusic\r\na waltz\r\n##\r\n"
        << 2 << false << ball << typed << 2 << false << true << true;
    // No record named Ball is left, so the copy goes after the two existing records, at position
    // 3.
    QTest::newRow("renamed in its file: a new record")
        << "#Duel\r\n#\r\n#Dance\r\nmusic\r\n##\r\n"
        << 2 << false << ball << typed << 3 << true << false << false;
    QTest::newRow("an added record")
        << "#Duel\r\n#\r\n#Ball\r\nmusic\r\n##\r\n"
        << 3 << true << QStringList() << typed << 3 << true << false << false;
}

void TestRecovery::copyFindsItsRecord() {
    QFETCH(QString, file);
    QFETCH(int, number);
    QFETCH(bool, added);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, typed);
    const TempWorkDir dir;
    // findRecoveryTarget for Scenes reads the current records from this file in the work
    // directory.
    writeFile("scene.obj", file.toStdString());
    RecoveryCopy copy;
    copy.number = number;
    copy.added = added;
    copy.stored = linesOf(stored);
    copy.typed = linesOf(typed);
    const RecoveryTarget target = findRecoveryTarget(RecordKind::Scenes, copy);
    QTEST(target.number, "target");
    QTEST(target.asNewRecord, "asNew");
    QTEST(target.storedChanged, "changed");
    QTEST(target.unchanged, "unchanged");
    // storedNow is checked only when the copy matched an existing record. In every such row its
    // first line, the name, is Ball.
    if (!target.asNewRecord)
        QCOMPARE(target.storedNow.front(), std::string("Ball"));
}

PELVAN_TEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
