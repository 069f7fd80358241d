/*
 * Tests the group-file layer: listing the groups in a folder, parsing a group's bytes into path
 * and description entries, appending entries with GroupAppender, loading and saving a group's text
 * line by line, and checking and mapping group names. Each test works in a fresh TempWorkDir made
 * in init() and dropped in cleanup(); listGroups() with no argument gives the same result as with
 * that directory's path, so relative names such as "horses.pxt" land there. Fixtures are copied in
 * before they are read or filed into. Entry lists are compared through show(), so a failing
 * comparison prints both lists as text.
 */
#include "platform/bytetext.h"
#include "platform/fileio.h"
#include "research/groupfiles.h"
#include "support/testsupport.h"

#include <QtTest>

#include <memory>
#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

namespace {

using Entries = std::vector<GroupEntry>;

// Renders each entry as "[path|description]" and joins them with blanks; comparing these strings
// rather than the vectors lets a failing QCOMPARE print both sides in full, with textOfBytes
// turning the stored bytes into readable text.
QString show(const Entries& entries) {
    QStringList out;
    for (const GroupEntry& e : entries)
        out << QStringLiteral("[%1|%2]").arg(textOfBytes(e.path), textOfBytes(e.description));
    return out.join(QLatin1Char(' '));
}

// The fixture's bytes before any filing, so an expected file can be built as this text plus the
// lines a test appends.
std::string horses() {
    return readFile(fixturePath("research/horses.pxt"));
}

} // namespace

// Lets Entries travel as a QTest data column; addColumn and QFETCH need the type registered as a
// metatype.
Q_DECLARE_METATYPE(Entries)

class TestGroupFiles final : public QObject {
    Q_OBJECT
private slots:
    // A new work directory before each test, so files one test writes never reach the next.
    void init() { work_ = std::make_unique<TempWorkDir>(); }
    // Drops the work directory before the next test makes its own.
    void cleanup() { work_.reset(); }

    void listsGroupsAlphabetically();
    void emptyDirectoryHasNoGroups();
    void readsEveryShapeOfLine();
    void parse_data();
    void parse();
    void readingMissingGroupFails();
    void hashInADocumentName_data();
    void hashInADocumentName();
    void filing_data();
    void filing();
    void filingNeedsExistingFile();
    void byte26IsNeverWritten();
    void loadAndSaveText();
    void saveReplacesExistingGroup();
    void newGroupFileNameAddsExtension();
    void shownAndEditedNames_data();
    void shownAndEditedNames();
    void groupNames_data();
    void groupNames();
    void refusedNameWritesNothing();
    void deleteGroupRemovesFile();

private:
    std::unique_ptr<TempWorkDir> work_;
};

// Only names ending in ".pxt", in any letter case, are groups: ".pxt" alone counts, while "apxt"
// (no dot), "notes.txt" and "z.pxt.bak" do not.
void TestGroupFiles::listsGroupsAlphabetically() {
    for (const char* name : {"b.pxt", "A.pxt", "c.PXT", ".pxt", "notes.txt", "apxt", "z.pxt.bak"})
        writeFile(name, "x\r\n");
    // A directory named like a group must not be listed.
    QVERIFY(::mkdir("dir.pxt", 0777) == 0); // a directory is no group
    const std::vector<std::string> expected{".pxt", "A.pxt", "b.pxt", "c.PXT"};
    QCOMPARE(listGroups(), expected);
    // Naming the folder explicitly gives the same list as the default, the current directory.
    QCOMPARE(listGroups(bytesOfText(work_->path())), expected);
}

// A directory with no files at all yields an empty list, not an error.
void TestGroupFiles::emptyDirectoryHasNoGroups() {
    QVERIFY(listGroups().empty());
}

// The shapes fixture holds one line of each kind; the expected entries keep every byte, including
// the blank before "#" and the line breaks of bare lines folded into the next path.
void TestGroupFiles::readsEveryShapeOfLine() {
    copyFixture("research/shapes.pxt");
    const Entries expected{
        {"/home/writer/notes/horses.txt ", "Horse breeds"},
        // A path holding "#" is split at it.
        {"/home/writer/a", "b/file.txt #split path"},
        // A description holding "#" stays whole.
        {"/home/writer/c.txt ", "desc with # inside"},
        // Lines without "#" begin the next entry's path, line breaks and all.
        {"\r\n/home/writer/no-desc.txt\r\n/home/writer/d.txt ", "after a bare line"},
        // Trailing lines without "#" form one more entry.
        {"/home/writer/tail.txt\r\n", ""},
    };
    // Read by name from the work directory, into which the fixture was just copied.
    const Entries got = readGroupEntries("shapes.pxt");
    QCOMPARE(show(got), show(expected));
}

// Each row feeds raw bytes to the parser. The rows pin the line rules: LF, CR and CR LF each end a
// line, but LF followed by CR counts as two ends, so the CR starts the next path; a blank line
// after an entry becomes an entry of its own with path "\r\n"; and byte 26 ends the text wherever
// it stands, even inside a description.
void TestGroupFiles::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Entries>("entries");
    // No bytes give no entries at all.
    QTest::newRow("empty") << QByteArray() << Entries{};
    QTest::newRow("no line end at the end") << QByteArray("p #d") << Entries{{"p ", "d"}};
    QTest::newRow("lf lines") << QByteArray("p #d\nq #e\n") << Entries{{"p ", "d"}, {"q ", "e"}};
    QTest::newRow("cr lines") << QByteArray("p #d\rq #e\r") << Entries{{"p ", "d"}, {"q ", "e"}};
    QTest::newRow("blank line after an entry")
        << QByteArray("p #d\r\n\r\n") << Entries{{"p ", "d"}, {"\r\n", ""}};
    QTest::newRow("lf then cr are two ends")
        << QByteArray("p #d\n\rq #e") << Entries{{"p ", "d"}, {"\rq ", "e"}};
    // A lone "#" still makes one entry, with both path and description empty.
    QTest::newRow("only a hash") << QByteArray("#") << Entries{{"", ""}};
    QTest::newRow("empty description") << QByteArray("p #\r\n") << Entries{{"p ", ""}};
    // Without any "#" the whole text, line breaks included, is one entry with an empty
    // description.
    QTest::newRow("no hash at all") << QByteArray("a\r\nb") << Entries{{"a\r\nb", ""}};
    // Everything after the byte 26, the second entry included, is dropped.
    QTest::newRow("byte 26 ends the text")
        << QByteArray("p #d\r\n\x1aq #e\r\n") << Entries{{"p ", "d"}};
    // The literal is split after "\x1a" because a hex escape takes every hex digit that follows:
    // written together, "\x1ae" would be one escape, not byte 26 followed by "e".
    QTest::newRow("byte 26 inside a description") << QByteArray("p #d\x1a"
                                                                "e\r\n")
                                                  << Entries{{"p ", "d"}};
}

// toStdString keeps the bytes as they are, so the parser sees exactly the row's text.
void TestGroupFiles::parse() {
    QFETCH(QByteArray, text);
    QFETCH(Entries, entries);
    QCOMPARE(show(parseGroupEntries(text.toStdString())), show(entries));
}

// A group that does not exist throws FileError rather than reading as empty.
void TestGroupFiles::readingMissingGroupFails() {
    QVERIFY_THROWS_EXCEPTION(FileError, readGroupEntries("missing.pxt"));
}

// Lines with several "#" take a split at " #" whose path before the blank names an existing file,
// trying them from the left; with none, the line splits at its first "#". Traced: for "x #1 #2 #d"
// with files "x #1" and "x #1 #2", "x" does not exist, "x #1" does, so the entry is {"x #1 ", "2
// #d"}. A "#" with no blank before it is no candidate, a folder does not count as a file, and the
// search never crosses a line end.
void TestGroupFiles::hashInADocumentName_data() {
    QTest::addColumn<QByteArrayList>("documents"); // files that exist
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Entries>("entries");
    QTest::newRow("name with \" #\"")
        << QByteArrayList{"chapter #3 notes.txt"}
        << QByteArray("chapter #3 notes.txt #Third\r\nplain.txt #Plain # too\r\n")
        << Entries{{"chapter #3 notes.txt ", "Third"}, {"plain.txt ", "Plain # too"}};
    QTest::newRow("name with \"#\"")
        << QByteArrayList{"a#b.txt"} << QByteArray("a#b.txt #B") << Entries{{"a#b.txt ", "B"}};
    QTest::newRow("name with two")
        << QByteArrayList{"x #1 #2.txt"} << QByteArray("x #1 #2.txt #Two #2\n")
        << Entries{{"x #1 #2.txt ", "Two #2"}};
    QTest::newRow("nearest name that exists")
        << QByteArrayList{"x #1", "x #1 #2"} << QByteArray("x #1 #2 #d")
        << Entries{{"x #1 ", "2 #d"}};
    QTest::newRow("first split names a file: it wins")
        << QByteArrayList{"chapter", "chapter #3 notes.txt"}
        << QByteArray("chapter #3 notes.txt #Third") << Entries{{"chapter ", "3 notes.txt #Third"}};
    QTest::newRow("no such file: the first split")
        << QByteArrayList{} << QByteArray("gone #3.txt #d\r\n") << Entries{{"gone ", "3.txt #d"}};
    QTest::newRow("a later \"#\" without a blank is no split")
        << QByteArrayList{"n #1.txt"} << QByteArray("n #1.txt#d") << Entries{{"n ", "1.txt#d"}};
    QTest::newRow("a folder is no document")
        << QByteArrayList{"dir #1/"} << QByteArray("dir #1 #d") << Entries{{"dir ", "1 #d"}};
    QTest::newRow("never past the line")
        << QByteArrayList{"p #d\r\nq"} << QByteArray("p #d\r\nq #e")
        << Entries{{"p ", "d"}, {"q ", "e"}};
}

void TestGroupFiles::hashInADocumentName() {
    QFETCH(QByteArrayList, documents);
    QFETCH(QByteArray, text);
    QFETCH(Entries, entries);
    // Names ending in "/" become folders, the others files, all in the work directory, before the
    // group is written and read.
    for (const QByteArray& document : documents) {
        if (document.endsWith('/'))
            QVERIFY(::mkdir(document.chopped(1).constData(), 0777) == 0);
        else
            writeFile(document.toStdString(), "notes\r\n");
    }
    writeFile("group.pxt", text.toStdString());
    QCOMPARE(show(readGroupEntries("group.pxt")), show(entries));
}

// Each row appends the same two entries to the "before" fixture and expects the "after" fixture's
// bytes; both end-of-file rows expect the same result, so whatever follows the mark, near the end
// or far from it, is gone once filed.
void TestGroupFiles::filing_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("ordinary group") << "horses.pxt"
                                    << "horses-filed.pxt";
    QTest::newRow("last line without line end") << "noend.pxt"
                                                << "noend-filed.pxt";
    QTest::newRow("end-of-file mark") << "ctrlz.pxt"
                                      << "ctrlz-filed.pxt";
    // The mark ends the text wherever it stands, not only near the end.
    QTest::newRow("end-of-file mark far from the end") << "ctrlz-early.pxt"
                                                       << "ctrlz-filed.pxt";
}

// The inner block ends the appender's life before the file is read back and compared.
void TestGroupFiles::filing() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    copyFixture("research/" + before.toStdString());
    {
        GroupAppender group(before.toStdString());
        group.append("/tmp/drop one.txt", "First drop");
        // An empty description is still filed with its "#", and reads back as an empty
        // description.
        group.append("/tmp/two.txt", "");
    }
    // A byte-for-byte comparison with the expected fixture, line ends included.
    QCOMPARE(QByteArray::fromStdString(readFile(before.toStdString())),
             QByteArray::fromStdString(readFile(fixturePath("research/" + after.toStdString()))));
    const Entries entries = readGroupEntries(before.toStdString());
    QVERIFY(entries.size() >= 2);
    // The two appended entries are the last two read back, each path keeping the blank that stood
    // before "#".
    QCOMPARE(show({entries.end() - 2, entries.end()}),
             show({{"/tmp/drop one.txt ", "First drop"}, {"/tmp/two.txt ", ""}}));
}

// Filing needs the group to exist: constructing an appender on a missing file throws and creates
// nothing.
void TestGroupFiles::filingNeedsExistingFile() {
    QVERIFY_THROWS_EXCEPTION(FileError, GroupAppender("missing.pxt"));
    QVERIFY(!fileExists("missing.pxt"));
}

void TestGroupFiles::byte26IsNeverWritten() {
    // Text pasted out of an old DOS file may hold its end mark; written into
    // a group it would end the group's text there.
    copyFixture("research/horses.pxt");
    {
        GroupAppender group("horses.pxt");
        // Each byte 26, in the path or the description, is written as a blank, while other bytes
        // and a "#" in the description are kept. Traced: "notes\x1a\x1a caf" becomes "notes
        // caf", three blanks.
        group.append("/tmp/old\x1a.txt", "DOS notes\x1a\x1a caf\xe9 # kept");
        group.append("/tmp/next.txt", "Next");
    }
    QCOMPARE(QByteArray::fromStdString(readFile("horses.pxt")),
             QByteArray::fromStdString(horses()) +
                 "/tmp/old .txt #DOS notes   caf\xe9 # kept\r\n/tmp/next.txt #Next\r\n");
    const Entries entries = readGroupEntries("horses.pxt");
    QCOMPARE(show({entries.end() - 2, entries.end()}),
             show({{"/tmp/old .txt ", "DOS notes   caf\xe9 # kept"}, {"/tmp/next.txt ", "Next"}}));

    // saveGroupText turns byte 26 into a blank too, even on a line holding nothing else.
    saveGroupText("saved.pxt", {"/tmp/a.txt #A\x1a", "\x1a", "/tmp/b.txt #B\xe9"});
    QCOMPARE(readFile("saved.pxt"), std::string("/tmp/a.txt #A \r\n \r\n/tmp/b.txt #B\xe9\r\n"));
}

// loadGroupText splits at LF or CR LF and drops the line ends, keeping a last line that has none.
// saveGroupText ends every line with CR LF, the last included; an empty list writes an empty file,
// which reads as no entries.
void TestGroupFiles::loadAndSaveText() {
    writeFile("mixed.pxt", "a #1\nb #2\r\n\r\nc");
    const std::vector<std::string> lines = loadGroupText("mixed.pxt");
    QCOMPARE(lines, (std::vector<std::string>{"a #1", "b #2", "", "c"}));
    saveGroupText("copy.pxt", lines);
    QCOMPARE(readFile("copy.pxt"), std::string("a #1\r\nb #2\r\n\r\nc\r\n"));
    saveGroupText("empty.pxt", {});
    QCOMPARE(readFile("empty.pxt"), std::string());
    QVERIFY(readGroupEntries("empty.pxt").empty());
}

// Saving under an existing group's name replaces its whole content.
void TestGroupFiles::saveReplacesExistingGroup() {
    copyFixture("research/horses.pxt");
    saveGroupText(newGroupFileName("horses"), {"/x.txt #X"});
    QCOMPARE(readFile("horses.pxt"), std::string("/x.txt #X\r\n"));
}

// The extension is added unconditionally: an empty name gives ".pxt", and a name already ending in
// ".pxt" gets a second one.
void TestGroupFiles::newGroupFileNameAddsExtension() {
    QCOMPARE(newGroupFileName("travel"), std::string("travel.pxt"));
    QCOMPARE(newGroupFileName(""), std::string(".pxt"));
    QCOMPARE(newGroupFileName("old.pxt"), std::string("old.pxt.pxt"));
}

// groupDisplayName drops the extension in either letter case, but ".pxt" alone is shown whole.
// editedGroupFileName keeps the original file when the shown name is typed back unchanged (so
// "ROME.PXT" keeps its capitals), uses a typed name ending in ".pxt" in any case as it is, and
// otherwise adds ".pxt"; an empty name and ".." come back as typed, for the name check to refuse.
void TestGroupFiles::shownAndEditedNames_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("savedAs");
    QTest::newRow("kept") << QByteArray("horses.pxt") << QByteArray("horses")
                          << QByteArray("horses") << QByteArray("horses.pxt");
    QTest::newRow("kept, capitals") << QByteArray("ROME.PXT") << QByteArray("ROME")
                                    << QByteArray("ROME") << QByteArray("ROME.PXT");
    QTest::newRow("renamed") << QByteArray("horses.pxt") << QByteArray("horses")
                             << QByteArray("stallions") << QByteArray("stallions.pxt");
    QTest::newRow("renamed with the extension")
        << QByteArray("horses.pxt") << QByteArray("horses") << QByteArray("Mares.PXT")
        << QByteArray("Mares.PXT");
    QTest::newRow("no name but the extension")
        << QByteArray(".pxt") << QByteArray(".pxt") << QByteArray(".pxt") << QByteArray(".pxt");
    QTest::newRow("emptied: refused as typed")
        << QByteArray("horses.pxt") << QByteArray("horses") << QByteArray("") << QByteArray("");
    QTest::newRow("a folder: refused as typed")
        << QByteArray("horses.pxt") << QByteArray("horses") << QByteArray("..") << QByteArray("..");
}

void TestGroupFiles::shownAndEditedNames() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, shown);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, savedAs);
    QCOMPARE(QByteArray::fromStdString(groupDisplayName(file.toStdString())), shown);
    QCOMPARE(
        QByteArray::fromStdString(editedGroupFileName(typed.toStdString(), file.toStdString())),
        savedAs);
}

// groupNameProblem returns an empty text for an acceptable name and a message otherwise. Refused
// are the empty name, "." and "..", anything holding "/", and a zero byte; "..pxt" passes because
// it is not exactly "..".
void TestGroupFiles::groupNames_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("listed name") << QByteArray("horses.pxt") << false;
    QTest::newRow("empty new group") << QByteArray(".pxt") << false;
    QTest::newRow("blanks") << QByteArray("my notes.pxt") << false;
    QTest::newRow("dots inside") << QByteArray("..pxt") << false;
    QTest::newRow("renamed without extension") << QByteArray("horses") << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("dot") << QByteArray(".") << true;
    QTest::newRow("dot dot") << QByteArray("..") << true;
    QTest::newRow("parent") << QByteArray("../outside.pxt") << true;
    QTest::newRow("absolute") << QByteArray("/tmp/x.pxt") << true;
    QTest::newRow("subdirectory") << QByteArray("a/b.pxt") << true;
    // The explicit length keeps the zero byte, which the constructor taking only a C string would
    // stop at.
    QTest::newRow("zero byte") << QByteArray("a\0b.pxt", 7) << true;
}

void TestGroupFiles::groupNames() {
    QFETCH(QByteArray, name);
    QFETCH(bool, refused);
    // toStdString copies by size, so the zero byte reaches the check.
    QCOMPARE(!groupNameProblem(name.toStdString()).empty(), refused);
}

// Works from a subfolder so that a name escaping with "../" would land in the work directory,
// where its absence can be checked.
void TestGroupFiles::refusedNameWritesNothing() {
    QVERIFY(::mkdir("inner", 0777) == 0);
    QVERIFY(QDir::setCurrent(QStringLiteral("inner")));
    for (const char* name : {"../outside.pxt", "..", ".", "sub/x.pxt"})
        QVERIFY_THROWS_EXCEPTION(FileError, saveGroupText(name, {"line"}));
    QVERIFY(!fileExists("../outside.pxt"));
    // deleteGroup refuses a name leaving the folder and returns false; the folder itself must
    // survive.
    QVERIFY(!deleteGroup("../inner"));
    QVERIFY(QDir::setCurrent(QStringLiteral("..")));
    QVERIFY(directoryExists("inner"));
    // The refusal's message quotes the name it refused.
    try {
        saveGroupText("../outside.pxt", {});
    } catch (const FileError& error) {
        QVERIFY(
            QByteArray(error.what()).contains("\"../outside.pxt\" cannot be the name of a group"));
    }
}

// deleteGroup reports true when it removed the file and false when there was none to remove.
void TestGroupFiles::deleteGroupRemovesFile() {
    copyFixture("research/horses.pxt");
    QVERIFY(deleteGroup("horses.pxt"));
    QVERIFY(!fileExists("horses.pxt"));
    QVERIFY(!deleteGroup("horses.pxt"));
}

// No GUI application is needed for these tests.
QTEST_GUILESS_MAIN(TestGroupFiles)
#include "tst_groupfiles.moc"
