// The notebook's rules without its window: which record each page is at, when
// a page is written back, when it is read afresh, and what closing without
// saving lets go.
#include "notebook/notebook.h"
#include "platform/fileio.h"
#include "support/testsupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

// Declaring the metatype lets RecordKind be used as a data column with QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(pelvan::RecordKind)

namespace {

// A page's contents as a list: for a character the nine fields, then the
// notes; for the other kinds the lines.
NotebookRecord recordOf(RecordKind kind, const QStringList& list) {
    std::vector<std::string> lines;
    for (const QString& line : list)
        lines.push_back(line.toStdString());
    if (kind != RecordKind::Characters)
        return TextRecord{lines};
    // Pads the list to nine entries so that short lists, such as the nine-entry Bob O'Neil or an
    // empty list, can be indexed safely. Padded fields are empty strings.
    lines.resize(std::max<std::size_t>(lines.size(), 9));
    CharacterRecord record{lines[0], lines[1], lines[2], lines[3], lines[4],
                           lines[5], lines[6], lines[7], lines[8], {}};
    // Everything after the ninth entry becomes notes. kMary has eleven entries, giving the notes
    // "a spy" and "speaks French", while exactly nine entries give no notes.
    record.notes.assign(lines.begin() + 9, lines.end());
    return record;
}

// Puts a copy of the named fixture where the given kind's file is expected.
void install(const std::string& fixture, RecordKind kind) {
    writeFile(kindInfo(kind).file, readFile(fixturePath("notebook/" + fixture)));
}

// The inode shows whether a save replaced the file with a new one. If stat fails, the
// zero-initialised struct returns 0.
ino_t inodeOf(RecordKind kind) {
    struct stat st {};
    ::stat(kindInfo(kind).file, &st);
    return st.st_ino;
}

// Nine fields and two notes, matching record 2 of chars3.obj.
const QStringList kMary{"Mary Jones", "south",    "5 ft 8 in", "140",   "blue",         "black",
                        "round",      "oriental", "Female",    "a spy", "speaks French"};
// Record 2 changed: a new name, weight and eye colour, and a single different note.
const QStringList kMaria{"Maria Jones", "south", "5 ft 8 in", "141",    "grey",
                         "black",       "round", "oriental",  "Female", "a double agent"};
// Nine fields and one note, used as a record added after the file.
const QStringList kCarl{"Carl", "east", "-", "-", "hazel", "brown", "-", "-", "Other", "new here"};

} // namespace

class TestNotebookModel final : public QObject {
    Q_OBJECT
private slots:
    void loadGivesTheRecordAndWhetherItIsTheLast_data();
    void loadGivesTheRecordAndWhetherItIsTheLast();
    void failedLoadHoldsNothing();
    void saveRules_data();
    void saveRules();
    void addedRecordComesAfterTheFile();
    void lettingGoForgetsThePages();
    void moves_data();
    void moves();
    void templates();
};

void TestNotebookModel::loadGivesTheRecordAndWhetherItIsTheLast_data() {
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<bool>("last");
    // Record 2 of three characters is not the last. Record 3 is, and it has no notes.
    QTest::newRow("character") << RecordKind::Characters << 2 << kMary << false;
    QTest::newRow("last character")
        << RecordKind::Characters << 3
        << QStringList{"Bob O'Neil",       "north", "6 ft", "200", "brown", "blond", "square",
                       "african american", "Male"}
        << true;
    QTest::newRow("text") << RecordKind::Plots << 1 << QStringList{"Alpha", "second line"} << false;
    // Empty records still load. Record 4, the last of texts.obj, is empty too.
    QTest::newRow("empty text") << RecordKind::Scenes << 2 << QStringList{} << false;
    QTest::newRow("empty last text") << RecordKind::Lessons << 4 << QStringList{} << true;
}

void TestNotebookModel::loadGivesTheRecordAndWhetherItIsTheLast() {
    QFETCH(RecordKind, kind);
    QFETCH(int, number);
    QFETCH(QStringList, record);
    QFETCH(bool, last);
    TempWorkDir dir;
    install(kind == RecordKind::Characters ? "chars3.obj" : "texts.obj", kind);
    Notebook notebook;
    // A fresh notebook holds no record until load succeeds.
    QVERIFY(!notebook.holdsRecord(kind));
    notebook.setRecordNumber(kind, number);
    const LoadedRecord loaded = notebook.load(kind);
    QVERIFY(loaded.record == recordOf(kind, record));
    QCOMPARE(loaded.last, last);
    QVERIFY(notebook.holdsRecord(kind));
    QVERIFY(!notebook.holdsAddedRecord(kind));
    QCOMPARE(notebook.recordNumber(kind), number);
}

void TestNotebookModel::failedLoadHoldsNothing() {
    TempWorkDir dir;
    install("chars3.obj", RecordKind::Characters);
    Notebook notebook;
    // Record 1 is loaded first, so the page held something before the failed load.
    notebook.load(RecordKind::Characters);
    // chars3.obj has three records, so reading record 4 fails.
    notebook.setRecordNumber(RecordKind::Characters, 4);
    QVERIFY_THROWS_EXCEPTION(FileError, notebook.load(RecordKind::Characters));
    // The failed load drops what the page held before, so there is nothing for a save to write.
    QVERIFY(!notebook.holdsRecord(RecordKind::Characters));
    // What the page shows then is not a record of the file: it is not written.
    QVERIFY(!notebook.save(RecordKind::Characters, recordOf(RecordKind::Characters, kMaria)));
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
}

void TestNotebookModel::saveRules_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<RecordKind>("kind");
    // "none" means never loaded, "failed" means the load threw, "loaded" means read from the file,
    // and "added" means made by add().
    QTest::addColumn<QString>("page"); // how the page came to hold what it shows
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("expected"); // the file after the save; empty: untouched
    const RecordKind c = RecordKind::Characters;
    // Only the "changed", "added" and "emptied" rows write. In every other row the save returns
    // false and the file stays byte for byte as installed.
    QTest::newRow("never loaded") << "chars3.obj" << c << "none" << 2 << kMaria << "";
    QTest::newRow("load failed") << "chars3.obj" << c << "failed" << 5 << kMaria << "";
    QTest::newRow("exactly as loaded") << "chars3.obj" << c << "loaded" << 2 << kMary << "";
    QTest::newRow("changed character")
        << "chars3.obj" << c << "loaded" << 2 << kMaria << "chars3-save2.expected";
    QTest::newRow("added character")
        << "chars3.obj" << c << "added" << 4 << kCarl << "chars3-append.expected";
    QTest::newRow("text as loaded")
        << "texts.obj" << RecordKind::Lessons << "loaded" << 4 << QStringList{} << "";
    QTest::newRow("changed text") << "texts.obj" << RecordKind::Plots << "loaded" << 2
                                  << QStringList{"Beta", "#", "##", "#x"} << "texts-save2.expected";
    QTest::newRow("emptied text") << "texts.obj" << RecordKind::Scenes << "loaded" << 1
                                  << QStringList{} << "texts-empty1.expected";
}

void TestNotebookModel::saveRules() {
    QFETCH(QString, fixture);
    QFETCH(RecordKind, kind);
    QFETCH(QString, page);
    QFETCH(int, number);
    QFETCH(QStringList, shown);
    QFETCH(QString, expected);
    TempWorkDir dir;
    install(fixture.toStdString(), kind);
    const ino_t before = inodeOf(kind);
    Notebook notebook;
    notebook.setRecordNumber(kind, number);
    if (page == "loaded")
        notebook.load(kind);
    else if (page == "failed")
        QVERIFY_THROWS_EXCEPTION(FileError, notebook.load(kind));
    else if (page == "added")
        QCOMPARE(notebook.add(kind), number);
    const NotebookRecord record = recordOf(kind, shown);

    // save returns true exactly when it wrote the file.
    QCOMPARE(notebook.save(kind, record), !expected.isEmpty());
    const std::string wanted = expected.isEmpty() ? fixture.toStdString() : expected.toStdString();
    QCOMPARE(QByteArray::fromStdString(readFile(kindInfo(kind).file)),
             QByteArray::fromStdString(readFile(fixturePath("notebook/" + wanted))));
    // Writing leaves a different inode, while a save that writes nothing keeps the same file.
    QCOMPARE(inodeOf(kind) == before, expected.isEmpty());
    // No new copy is left beside the file (a hidden file).
    QCOMPARE(QDir()
                 .entryList(QDir::Files | QDir::Hidden)
                 .filter(QRegularExpression(QStringLiteral("^\\."))),
             QStringList{});
    if (expected.isEmpty())
        return;

    // Written once, the page is exactly as stored, and a stored record like any
    // other: read afresh on activation.
    QVERIFY(!notebook.holdsAddedRecord(kind));
    QVERIFY(notebook.reloadsOnActivation(kind));
    const ino_t written = inodeOf(kind);
    // Saving the same record again finds nothing changed, so it returns false and the inode stays
    // the same.
    QVERIFY(!notebook.save(kind, record));
    QCOMPARE(inodeOf(kind), written);
}

void TestNotebookModel::addedRecordComesAfterTheFile() {
    TempWorkDir dir;
    install("texts.obj", RecordKind::Objects);
    Notebook notebook;
    notebook.load(RecordKind::Objects);
    // texts.obj holds four records, so the added one is number 5.
    QCOMPARE(notebook.add(RecordKind::Objects), 5);
    QCOMPARE(notebook.recordNumber(RecordKind::Objects), 5);
    QVERIFY(notebook.holdsAddedRecord(RecordKind::Objects));
    // The added record exists only on the page, so activation must not read it afresh from the
    // file.
    QVERIFY(!notebook.reloadsOnActivation(RecordKind::Objects));
    QCOMPARE(notebook.recordCount(RecordKind::Objects), 4); // not in the file yet
    // The numbers offered include the unsaved record, so there is one more than the file holds.
    QCOMPARE(notebook.numbersOffered(RecordKind::Objects), 5);

    // Adding again writes the first added record, as record 5, even when it is
    // exactly as it started.
    const NotebookRecord first = TextRecord{{"[default]"}};
    QVERIFY(notebook.save(RecordKind::Objects, first));
    // After the save the file holds five records, and the next add gives 6.
    QCOMPARE(notebook.add(RecordKind::Objects), 6);
    QCOMPARE(notebook.recordCount(RecordKind::Objects), 5);
    QVERIFY(notebook.save(RecordKind::Objects, TextRecord{{"Second"}}));
    QCOMPARE(notebook.numbersOffered(RecordKind::Objects), 6);
    // Record 5 reads back as the first added record, so the second save did not overwrite it.
    notebook.setRecordNumber(RecordKind::Objects, 5);
    QVERIFY(notebook.load(RecordKind::Objects).record == first);
}

void TestNotebookModel::lettingGoForgetsThePages() {
    TempWorkDir dir;
    install("chars3.obj", RecordKind::Characters);
    install("texts.obj", RecordKind::Scenes);
    Notebook notebook;
    notebook.setRecordNumber(RecordKind::Characters, 2);
    notebook.load(RecordKind::Characters);
    notebook.load(RecordKind::Scenes);
    notebook.add(RecordKind::Scenes);
    notebook.letGo();
    // The added scene is gone: its page goes back to the last stored scene.
    QCOMPARE(notebook.recordNumber(RecordKind::Scenes), 4);
    QCOMPARE(notebook.recordNumber(RecordKind::Characters), 2);
    for (RecordKind kind : {RecordKind::Characters, RecordKind::Scenes}) {
        QVERIFY(!notebook.holdsRecord(kind));
        QVERIFY(!notebook.holdsAddedRecord(kind));
        QVERIFY(notebook.reloadsOnActivation(kind));
    }
    QCOMPARE(notebook.numbersOffered(RecordKind::Scenes), 4);
    // After letGo neither page holds a record, so both saves return false and both files stay as
    // installed.
    QVERIFY(!notebook.save(RecordKind::Characters, recordOf(RecordKind::Characters, kMaria)));
    QVERIFY(!notebook.save(RecordKind::Scenes, TextRecord{{"lost"}}));
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    QCOMPARE(readFile("scene.obj"), readFile(fixturePath("notebook/texts.obj")));

    // A page cleared on the way holds nothing either.
    notebook.load(RecordKind::Characters);
    // forget clears one page the way letGo clears all of them.
    notebook.forget(RecordKind::Characters);
    QVERIFY(!notebook.save(RecordKind::Characters, recordOf(RecordKind::Characters, kMaria)));
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
}

void TestNotebookModel::moves_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("number");
    // Three records, a, b and c, with CRLF line ends.
    const QByteArray three = "#a\r\n#\r\n#b\r\n#\r\n#c\r\n##\r\n";
    QTest::newRow("next") << three << 2 << "next" << 3;
    // next does not stop at the end: it moves to 4, and reading that record then fails.
    QTest::newRow("next past the end, to fail reading") << three << 3 << "next" << 4;
    QTest::newRow("previous") << three << 3 << "previous" << 2;
    QTest::newRow("previous from the first") << three << 1 << "previous" << 1;
    QTest::newRow("jump within") << three << 1 << "jump 2" << 2;
    QTest::newRow("jump to the last") << three << 1 << "jump 3" << 3;
    // jumpTo clamps into 1..count. In the "jump" rows, 9 becomes 3, and 0 or -3 becomes 1.
    QTest::newRow("jump past the end") << three << 1 << "jump 9" << 3;
    QTest::newRow("jump to zero") << three << 2 << "jump 0" << 1;
    QTest::newRow("jump below zero") << three << 2 << "jump -3" << 1;
    // A file with no "##" line holds no records, and the jump still lands on 1.
    QTest::newRow("jump in a file of no records")
        << QByteArray("no terminator\r\n") << 2 << "jump 2" << 1;
}

void TestNotebookModel::moves() {
    QFETCH(QByteArray, file);
    QFETCH(int, from);
    QFETCH(QString, move);
    QFETCH(int, number);
    TempWorkDir dir;
    writeFile("less.obj", file.toStdString());
    Notebook notebook;
    const RecordKind kind = RecordKind::Lessons;
    notebook.setRecordNumber(kind, from);
    if (move == "next") {
        QCOMPARE(notebook.next(kind), number);
    } else if (move == "previous") {
        QCOMPARE(notebook.previous(kind), number);
    } else {
        // The number after "jump " is the target. For "jump 9" that is 9.
        const RecordPosition position = notebook.jumpTo(kind, move.section(' ', 1).toInt());
        QCOMPARE(position.number, number);
        // The position also reports the file's record count.
        QCOMPARE(position.count, countRecords("less.obj"));
    }
    QCOMPARE(notebook.recordNumber(kind), number);
}

void TestNotebookModel::templates() {
    TempWorkDir dir;
    // Template lines are split on CRLF, and the line ends are not kept.
    writeFile("plot.tem", "PLOT TITLE\r\nPREMISE:\r\n");
    const Notebook notebook;
    QCOMPARE(notebook.templateLines(RecordKind::Plots),
             (std::vector<std::string>{"PLOT TITLE", "PREMISE:"}));
    QVERIFY(notebook.templateLines(RecordKind::Scenes).empty()); // none for scenes
    // Scenes give an empty template, but the character template throws FileError here.
    QVERIFY_THROWS_EXCEPTION(FileError, notebook.templateLines(RecordKind::Characters));
}

// The model needs no window, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestNotebookModel)
#include "tst_notebookmodel.moc"
