// The generators as the notebook window offers them: the random character and
// the name suggestions on the Characters page, the trait list and the
// Wordmaker from the popup menu, the Stimulate deal and random cards.
#include "generators/traitlistdialog.h"
#include "generators/wordmakerwindow.h"
#include "notebook/notebookfixture.h"
#include "platform/fileio.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <set>

using namespace pelvan;
using namespace pelvan::test;

namespace {

const QStringList kRaces{"african american", "white", "oriental", "native american"};
const std::set<QString> kMaleNames{"Adam", "Bruno", "Cyril"};
const std::set<QString> kFemaleNames{"Alba", "Bella", "Cora"};
const QStringList kNames{"Anna Smith", "Mary Jones", "Bob O'Neil"}; // chars3.obj

// The Wordmaker's letters, top first.
QStringList orderOf(const WordmakerWindow& wordmaker) {
    // Rows are read top to bottom by index, so two results compare equal only when the same
    // letters stand in the same order; the list is found by its object name under the given
    // Wordmaker.
    const auto& letters = control<QListWidget>(&wordmaker, "letterList");
    QStringList order;
    for (int i = 0; i < letters.count(); ++i)
        order << letters.item(i)->text();
    return order;
}

// Takes everything before the first space, so "Adam Young" gives "Adam"; a text without a space
// comes back whole.
QString firstWord(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0);
}

// Copies the name lists and the per-feature tables from the "generators/" fixture folder. Tests
// call it after building the fixture and before the roll. missingHairTableStopsAtTheHair deletes
// one of these files afterwards to make it missing.
void copyPeopleFixtures() {
    for (const char* name : {"male.use", "female.use", "surname.use", "eyec.tab", "eyes.tab",
                             "nose.tab", "lips.tab", "face.tab", "hair.tab"})
        copyFixture(std::string("generators/") + name);
}

// The notebook among the program's windows, as the program makes and wires
// them: the Wordmaker beside it, its own trait list.
struct GeneratorFixture : NotebookFixture {
    // Both pointers point at windows the program and notebook already own; the fixture only keeps
    // their addresses for the tests to reach.
    WordmakerWindow* wordmaker = nullptr;
    TraitListDialog* traits = nullptr;

    // Windows::Program builds the notebook together with the program's other windows, so the
    // Wordmaker here is the program's own. Setting traitFileName to "trait.obj" lets a test write
    // that file and have the generators read it.
    GeneratorFixture() : NotebookFixture(Windows::Program) {
        wordmaker = &program->wordmaker();
        // The trait dialog is looked up by object name among the notebook's children;
        // copiedTraitIsHandedOver checks that the modal window it sees is this very object.
        traits = &control<TraitListDialog>(notebook, "TraitListDialog");
        settings.traitFileName = "trait.obj";
    }
};

// Everything the record pages show.
struct PagesState {
    // Holds the seven line edits in the order pagesOf reads them, then race, sex and a text
    // marking whether loadDocumentAction is enabled. fields[0] is therefore always the name.
    QStringList fields;
    // Each vector below has one entry per kind, in kRecordKinds order, so kindIndex gives the same
    // position in all of them.
    std::vector<QStringList> memos;
    QStringList headings;
    std::vector<bool> next, prev;
    std::vector<int> numbers;

    // The defaulted comparison checks every member, so one changed field, memo line, heading,
    // button state or number makes two snapshots differ.
    bool operator==(const PagesState&) const = default;
};

PagesState pagesOf(const NotebookWindow& nb) {
    PagesState state;
    for (const char* name : {"nameEdit", "groupEdit", "heightEdit", "weightEdit", "eyeColorEdit",
                             "hairColorEdit", "faceEdit"})
        state.fields << field(nb, name).text();
    // The action's enabled state is stored as text so that it takes part in the same field
    // comparison as the edits.
    state.fields << control<QComboBox>(&nb, "raceBox").currentText()
                 << control<QComboBox>(&nb, "sexBox").currentText()
                 << (control<QAction>(&nb, "loadDocumentAction").isEnabled() ? "Execute on"
                                                                             : "Execute off");
    for (RecordKind kind : kRecordKinds) {
        state.memos.push_back(shownLines(memoOf(nb, kind)));
        // The Characters page has no heading, so an empty text keeps headings aligned with the
        // other per-kind vectors.
        state.headings << (kind == RecordKind::Characters ? QString() : headingOf(nb, kind).text());
        state.next.push_back(moveOf(nb, kind, "nextRecord").isEnabled());
        state.prev.push_back(moveOf(nb, kind, "previousRecord").isEnabled());
        state.numbers.push_back(numberBoxOf(nb, kind).value());
    }
    return state;
}

// Finds the dealt memo on the Stimulate page by its object name, for example "dealtSceneMemo".
QPlainTextEdit& dealtMemo(const NotebookWindow& nb, const char* name) {
    return control<QPlainTextEdit>(&nb, name);
}

void deal(const NotebookWindow& nb) {
    QTest::mouseClick(&control<QToolButton>(&nb, "dealButton"), Qt::LeftButton);
}

// Joins every record file's contents, each followed by "|", so one string comparison before and
// after an action shows whether any record file was written.
std::string recordFiles() {
    std::string all;
    for (RecordKind kind : kRecordKinds)
        all += readFile(kindInfo(kind).file) + "|";
    return all;
}

} // namespace

// Each private slot is a Qt Test function; cleanup runs after every one of them, so a test that
// moves the clock cannot affect the next.
class TestNotebookGenerators final : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { restoreClock(); }

    void generatorCommandsAreOffered();
    void randomCharacterFillsTheCard();
    void randomCharacterRace_data();
    void randomCharacterRace();
    void switchesChooseTheNoteLines_data();
    void switchesChooseTheNoteLines();
    void missingHairTableStopsAtTheHair();
    void rollAfterRollReplacesItsLines();
    void newNameFollowsTheSex_data();
    void newNameFollowsTheSex();
    void oddNameIsTwoCapitalisedWords();
    void oddNameWithABadOrderSaysSo();
    void namesFollowTheOrigin();
    void oddNameTakesTheOriginsOrder_data();
    void oddNameTakesTheOriginsOrder();
    void copiedTraitIsHandedOver_data();
    void copiedTraitIsHandedOver();
    void starterTraitsHoldNoHeading();
    void wordmakerAlreadyOpenComesToTheFront();
    void dealLeavesEveryPageAsFound();
    void dealOnlyTheTickedKinds();
    void dealWritesBackEdits();
    void characterWithoutNotesDealsItsName();
    void unreadableDealIsShown();
    void randomCardRules_data();
    void randomCardRules();
    void randomCardOnStimulateDoesNothing();
};

// Expects every generator command to be enabled on every page. The one exception is the trait
// list, which only the Characters page enables.
void TestNotebookGenerators::generatorCommandsAreOffered() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(control<QToolButton>(&nb, "randomCharacterButton").isEnabled());
    QVERIFY(control<QToolButton>(&nb, "dealButton").isEnabled());
    // Opens the name field's own menu and closes it again; every action it holds must be enabled.
    QMenu& names = openAndCloseMenu(field(nb, "nameEdit"), control<QMenu>(&nb, "nameMenu"));
    for (QAction* action : names.actions())
        QVERIFY(action->isEnabled());
    for (const QString page :
         {"Characters", "Objects", "Plots", "Scenes", "Lessons", "Stimulate"}) {
        showPage(nb, page);
        QMenu& menu = openNotebookMenu(nb);
        QCOMPARE(control<QAction>(&menu, "editTraitListAction").isEnabled(), page == "Characters");
        QVERIFY(control<QAction>(&menu, "randomCardAction").isEnabled());
        QVERIFY(control<QAction>(&menu, "wordmakerAction").isEnabled());
    }
}

// A roll on record 3 with all three note switches on. The test expects the card and notes filled,
// no message, no cursor left behind, no file written, and then the notebook's save storing the
// invented person.
void TestNotebookGenerators::randomCharacterFillsTheCard() {
    GeneratorFixture f;
    copyPeopleFixtures();
    // The "#" line is a heading; with it skipped, "quick to anger" is the only trait that can be
    // drawn, so the TRAIT line can be compared exactly.
    writeFile("trait.obj", "# heading\r\nquick to anger\r\n");
    f.settings.traitsOn = f.settings.birthdaysOn = f.settings.facialOn = true;
    NotebookWindow& nb = f.activated();
    // Record 3 is a man, so both the drawn first name and the kept sex must be male.
    jumpTo(nb, RecordKind::Characters, 3); // Bob O'Neil, a man
    const std::string files = recordFiles();
    QTest::mouseClick(&control<QToolButton>(&nb, "randomCharacterButton"), Qt::LeftButton);
    QVERIFY(f.messages().isEmpty());
    // The busy cursor set during the roll must be gone once the click returns.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // A race already in the box survives the roll, as the "oriental" and "own word" rows of
    // randomCharacterRace also expect.
    QCOMPARE(control<QComboBox>(&nb, "raceBox").currentText(), QStringLiteral("african american"));
    QVERIFY(kMaleNames.count(firstWord(nameShown(nb))) == 1);
    // Height is feet, an apostrophe and one or two digits: "5'11" and "6'0" match, "7'2" and
    // "5'123" do not.
    QVERIFY(QRegularExpression("^[56]'\\d{1,2}$").match(field(nb, "heightEdit").text()).hasMatch());
    QVERIFY(QRegularExpression("^\\d+$").match(field(nb, "weightEdit").text()).hasMatch());
    QVERIFY(QStringList({"blue", "green", "brown"}).contains(field(nb, "eyeColorEdit").text()));
    // Only the african american entries of the hair table may be drawn, so hair follows the race
    // shown.
    QVERIFY(QStringList({"af one", "af two"}).contains(field(nb, "hairColorEdit").text()));
    QVERIFY(QStringList({"oval", "square"}).contains(field(nb, "faceEdit").text()));
    QCOMPARE(control<QComboBox>(&nb, "sexBox").currentText(), QStringLiteral("Male"));
    QCOMPARE(field(nb, "groupEdit").text(), QStringLiteral("north"));
    const QStringList notes = shownLines(memoOf(nb, RecordKind::Characters));
    // One line per switch that is on, in the order TRAIT, BIRTHDAY, FACE DESCRIPTION.
    QCOMPARE(notes.size(), 3);
    QCOMPARE(notes[0], QStringLiteral("TRAIT: quick to anger"));
    QVERIFY(notes[1].startsWith("BIRTHDAY: "));
    // Each part of the face line comes from its own table, with two entries each in the fixtures.
    // Any mix such as "hooded eye, button nose, full mouth." matches.
    QVERIFY(QRegularExpression("^FACE DESCRIPTION: (wide-set|hooded) eye, (hooked|button) nose, "
                               "(thin|full) mouth\\.$")
                .match(notes[2])
                .hasMatch());
    // Changed like a manual edit: nothing saved, nothing moved.
    QCOMPARE(numberBoxOf(nb, RecordKind::Characters).value(), 3);
    // The record files must be byte for byte what they were before the click.
    QCOMPARE(recordFiles(), files);
    QVERIFY(chooseFromMenu(nb, "saveAction")); // the notebook's own save writes the invented person
    // The stored record 3 must carry the shown name, the shown hair and all three added notes.
    const CharacterRecord stored = storedCharacter("char.obj", 3);
    QCOMPARE(textOfBytes(stored.name), nameShown(nb));
    QCOMPARE(textOfBytes(stored.hairColor), field(nb, "hairColorEdit").text());
    QCOMPARE(stored.notes.size(), std::size_t(3));
}

// Each row puts a text into the race box before the roll. Empty, "-" and " " count as no race, so
// any race from kRaces may appear and any hair entry fits. A real race or a word of the writer's
// own is kept, and the hair comes from that race's entries.
void TestNotebookGenerators::randomCharacterRace_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("hair");
    // The union of every race's hair entries, for rows where the drawn race is not known in
    // advance.
    const QStringList any{"eu one", "eu two", "eu three", "af one", "af two",
                          "or one", "or two", "na one",   "na two"};
    QTest::newRow("empty") << ""
                           << "" << any;
    QTest::newRow("dash") << "-"
                          << "" << any;
    QTest::newRow("space") << " "
                           << "" << any;
    QTest::newRow("oriental") << "oriental"
                              << "oriental" << QStringList{"or one", "or two"};
    // A race word the tables do not know still gets hair, from the "eu" entries.
    QTest::newRow("own word") << "elven"
                              << "elven" << QStringList{"eu one", "eu two", "eu three"};
}

void TestNotebookGenerators::randomCharacterRace() {
    QFETCH(QString, skin);
    QFETCH(QString, kept);
    QFETCH(QStringList, hair);
    GeneratorFixture f;
    copyPeopleFixtures();
    NotebookWindow& nb = f.activated();
    QComboBox& race = control<QComboBox>(&nb, "raceBox");
    race.setEditText(skin);
    control<QComboBox>(&nb, "sexBox").setEditText(QStringLiteral("Other"));
    QTest::mouseClick(&control<QToolButton>(&nb, "randomCharacterButton"), Qt::LeftButton);
    // QVERIFY2 prints the shown race when it fails, so a wrong draw shows its value.
    if (kept.isEmpty())
        QVERIFY2(kRaces.contains(race.currentText()), qPrintable(race.currentText()));
    else
        QCOMPARE(race.currentText(), kept);
    const QString hairShown = field(nb, "hairColorEdit").text();
    QVERIFY2(hair.contains(hairShown), qPrintable(hairShown));
    // "Other" draws a man's name.
    QCOMPARE(control<QComboBox>(&nb, "sexBox").currentText(), QStringLiteral("Other"));
    QVERIFY(kMaleNames.count(firstWord(nameShown(nb))) == 1);
}

// The three switches choose the note lines, and the trait line also needs the trait file. "no
// trait file" has traits and birthdays on but deletes trait.obj, so only BIRTHDAY is expected.
void TestNotebookGenerators::switchesChooseTheNoteLines_data() {
    QTest::addColumn<bool>("traits");
    QTest::addColumn<bool>("birthdays");
    QTest::addColumn<bool>("facial");
    QTest::addColumn<bool>("traitFile");
    QTest::addColumn<QStringList>("starts");
    QTest::newRow("all off") << false << false << false << true << QStringList{};
    QTest::newRow("all on") << true << true << true << true
                            << QStringList{"TRAIT: ", "BIRTHDAY: ", "FACE DESCRIPTION: "};
    QTest::newRow("no trait file") << true << true << false << false << QStringList{"BIRTHDAY: "};
    QTest::newRow("facial only") << false << false << true << true
                                 << QStringList{"FACE DESCRIPTION: "};
}

void TestNotebookGenerators::switchesChooseTheNoteLines() {
    QFETCH(bool, traits);
    QFETCH(bool, birthdays);
    QFETCH(bool, facial);
    QFETCH(bool, traitFile);
    QFETCH(QStringList, starts);
    GeneratorFixture f;
    copyPeopleFixtures();
    NotebookWindow& nb = f.activated();
    // The file is deleted after activation, so it is missing only when the roll reads it.
    if (!traitFile)
        deleteFile("trait.obj");
    f.settings.traitsOn = traits;
    f.settings.birthdaysOn = birthdays;
    f.settings.facialOn = facial;
    const QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    const QStringList before = shownLines(notes);
    QTest::mouseClick(&control<QToolButton>(&nb, "randomCharacterButton"), Qt::LeftButton);
    const QStringList after = shownLines(notes);
    // The record's own notes must stay untouched at the top, and the roll only adds below them.
    QCOMPARE(after.mid(0, before.size()), before);
    const QStringList added = after.mid(before.size());
    // Exactly the expected number of added lines, each starting with its prefix in order; an
    // unexpected extra or missing line fails here.
    QCOMPARE(added.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(added[i].startsWith(starts[i]), qPrintable(added[i]));
}

// With hair.tab missing, the roll must show one message and stop there. The race, name, body and
// eye fields are still drawn; hair, face and notes keep what the record had.
void TestNotebookGenerators::missingHairTableStopsAtTheHair() {
    GeneratorFixture f;
    copyPeopleFixtures();
    deleteFile("hair.tab");
    f.settings.traitsOn = f.settings.birthdaysOn = f.settings.facialOn = true;
    NotebookWindow& nb = f.activated();
    QComboBox& race = control<QComboBox>(&nb, "raceBox");
    // "-" counts as no race, so a race is drawn before the hair.
    race.setEditText(QStringLiteral("-"));
    const QStringList notes = shownLines(memoOf(nb, RecordKind::Characters));
    // Starts true so the check below also fails if no message is shown at all.
    bool cursorWhileShown = true;
    // Records whether the busy cursor was still set while the message was up; it must already be
    // gone.
    f.recording.messages.onShow = [&cursorWhileShown](const RecordingMessages::Shown&) {
        cursorWhileShown = QApplication::overrideCursor() != nullptr;
    };
    QTest::mouseClick(&control<QToolButton>(&nb, "randomCharacterButton"), Qt::LeftButton);
    QCOMPARE(f.messages(), QStringList{"Pelvan: File not found: hair.tab"});
    QVERIFY(!cursorWhileShown);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(kRaces.contains(race.currentText()));
    QVERIFY(kFemaleNames.count(firstWord(nameShown(nb))) == 1); // Anna is a woman
    // Passes if either text differs, so a single draw that happens to match one of these values
    // does not fail the test.
    QVERIFY(field(nb, "heightEdit").text() != "5 ft 4 in" ||
            field(nb, "weightEdit").text() != "120");
    QVERIFY(QStringList({"blue", "green", "brown"}).contains(field(nb, "eyeColorEdit").text()));
    // Hair and face keep their earlier values because the roll stops at the missing hair table;
    // the notes are likewise unchanged.
    QCOMPARE(field(nb, "hairColorEdit").text(), QStringLiteral("red"));
    QCOMPARE(field(nb, "faceEdit").text(), QStringLiteral("oval"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Characters)), notes);
}

// Rolling again at once replaces what the last roll added instead of piling
// descriptions up; typing in between keeps that roll. Ctrl+Z takes back a
// whole roll, card and notes.
void TestNotebookGenerators::rollAfterRollReplacesItsLines() {
    GeneratorFixture f;
    copyPeopleFixtures();
    writeFile("trait.obj", "quick to anger\r\nshy\r\nloud\r\n");
    f.settings.traitsOn = f.settings.birthdaysOn = f.settings.facialOn = true;
    NotebookWindow& nb = f.activated();
    // Waits until the notebook is the active window, so the focus widget used for Ctrl+Z below
    // belongs to it.
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    const QStringList before = shownLines(notes); // Anna's own notes
    const auto roll = [&nb] {
        QTest::mouseClick(&control<QToolButton>(&nb, "randomCharacterButton"), Qt::LeftButton);
    };
    // True when the notes are the kept lines plus exactly three generated ones. For example, with
    // two kept lines there must be five lines, with TRAIT, BIRTHDAY and FACE DESCRIPTION at
    // indexes 2, 3 and 4.
    const auto rolled = [&notes](const QStringList& kept) {
        const QStringList lines = shownLines(notes);
        return lines.size() == kept.size() + 3 && lines.mid(0, kept.size()) == kept &&
               lines[kept.size()].startsWith("TRAIT: ") &&
               lines[kept.size() + 1].startsWith("BIRTHDAY: ") &&
               lines[kept.size() + 2].startsWith("FACE DESCRIPTION: ");
    };
    roll();
    QVERIFY(rolled(before));
    // Five more rolls in a row must each leave before plus three lines, never six or more.
    for (int i = 0; i < 5; ++i) {
        roll();
        QVERIFY(rolled(before));
    }
    const QStringList sixthRoll = shownLines(notes);
    const QString sixthName = nameShown(nb);

    // One Undo, where the focus is after the roll, takes back a whole roll.
    roll();
    // Sends Ctrl+Z to whatever has focus after the roll; this must restore both the notes and the
    // name of the sixth roll.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(shownLines(notes), sixthRoll);
    QCOMPARE(nameShown(nb), sixthName);
    QVERIFY(f.messages().isEmpty());

    // What is typed after a roll stays, and so do the lines of that roll.
    QTest::keyClick(&notes, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&notes, Qt::Key_Return);
    QTest::keyClicks(&notes, "mine");
    // This now includes the last roll's lines and the typed line, and each later roll must keep
    // all of them.
    const QStringList typed = shownLines(notes);
    roll();
    QVERIFY(rolled(typed));
    roll();
    QVERIFY(rolled(typed));

    // A roll on another record adds to its own notes.
    QVERIFY(navigate(nb, RecordKind::Characters, "nextRecord"));
    const QStringList mary = shownLines(notes);
    roll();
    QVERIFY(rolled(mary));
}

// Each row sets a race and a sex before asking for a new name. Female draws from the women's list;
// Male and Other draw from the men's list, whatever the race, even with no race.
void TestNotebookGenerators::newNameFollowsTheSex_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("female");
    QTest::newRow("female") << "white"
                            << "Female" << true;
    QTest::newRow("female, oriental") << "oriental"
                                      << "Female" << true;
    QTest::newRow("male, african american") << "african american"
                                            << "Male" << false;
    QTest::newRow("other") << "native american"
                           << "Other" << false;
    QTest::newRow("no race") << ""
                             << "Male" << false;
}

void TestNotebookGenerators::newNameFollowsTheSex() {
    QFETCH(QString, skin);
    QFETCH(QString, sex);
    QFETCH(bool, female);
    GeneratorFixture f;
    copyPeopleFixtures();
    NotebookWindow& nb = f.activated();
    control<QComboBox>(&nb, "raceBox").setEditText(skin);
    control<QComboBox>(&nb, "sexBox").setEditText(sex);
    const PagesState before = pagesOf(nb);
    QVERIFY(chooseFromNameMenu(nb, "newNameAction"));
    // The name must be exactly two words: a first name from the list the sex chooses and one of
    // the three surnames.
    const QStringList words = nameShown(nb).split(QLatin1Char(' '));
    QCOMPARE(words.size(), 2);
    QCOMPARE((female ? kFemaleNames : kMaleNames).count(words[0]), std::size_t(1));
    QVERIFY(QStringList({"Xavier", "Young", "Zimmer"}).contains(words[1]));
    PagesState after = pagesOf(nb);
    // nameEdit is the first field pagesOf reads, so copying it back leaves the name as the only
    // allowed difference.
    after.fields[0] = before.fields[0]; // only the name changed
    QVERIFY(after == before);
}

void TestNotebookGenerators::oddNameIsTwoCapitalisedWords() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    // A capital followed by 3 to 7 small letters, a space, then a capital followed by 5 to 11
    // small letters. So "Kelta Morrisan" passes, while "Ka Morrisan" and "kelta Morrisan" fail.
    const QRegularExpression shape("^[A-Z][a-z]{3,7} [A-Z][a-z]{5,11}$");
    // Five draws, since a single random name could pass by chance.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(chooseFromNameMenu(nb, "oddNameAction"));
        QVERIFY2(shape.match(nameShown(nb)).hasMatch(), qPrintable(nameShown(nb)));
    }
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestNotebookGenerators::oddNameWithABadOrderSaysSo() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    // Removes and frees the list's last row in the Wordmaker, leaving 25 rows, which the odd name
    // then refuses to use.
    delete control<QListWidget>(f.wordmaker, "letterList")
        .takeItem(25); // an alphabet of 25 letters
    QVERIFY(chooseFromNameMenu(nb, "oddNameAction"));
    QCOMPARE(f.messages(), QStringList{"Odd Name: The Wordmaker's letter order cannot make a "
                                       "name. A letter order has 26 lines, one letter each; this "
                                       "one has 25."});
    // The refused odd name leaves record 1's name as it was.
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestNotebookGenerators::namesFollowTheOrigin() {
    GeneratorFixture f;
    copyPeopleFixtures();
    QVERIFY(QDir().mkpath("origins/Polish"));
    // The origin's lists replace the ones beside the program; the "#" heading line must not be
    // drawn as a name.
    writeFile("origins/Polish/female.use", "# Polish women\r\nAgnieszka\r\n");
    writeFile("origins/Polish/male.use", "Jan\r\n");
    writeFile("origins/Polish/surname.use", "Kowalski\r\n");
    // A woman takes her surname from femalesurname.use, which is why "Female" gets Kowalska while
    // "Other" gets Kowalski.
    writeFile("origins/Polish/femalesurname.use", "Kowalska\r\n");
    f.settings.origin = "Polish";
    NotebookWindow& nb = f.activated();
    auto& sex = control<QComboBox>(&nb, "sexBox");
    sex.setEditText("Female");
    QVERIFY(chooseFromNameMenu(nb, "newNameAction"));
    QCOMPARE(nameShown(nb), QString("Agnieszka Kowalska"));
    sex.setEditText("Other");
    QVERIFY(chooseFromNameMenu(nb, "newNameAction"));
    QCOMPARE(nameShown(nb), QString("Jan Kowalski"));
    sex.setEditText("Female");
    // The random character draws its name from the same origin lists as the name menu.
    QTest::mouseClick(&control<QToolButton>(&nb, "randomCharacterButton"), Qt::LeftButton);
    QCOMPARE(nameShown(nb), QString("Agnieszka Kowalska"));
    // "Any" draws from the lists beside the program, as it always did.
    f.settings.origin = "Any";
    QVERIFY(chooseFromNameMenu(nb, "newNameAction"));
    QCOMPARE(kFemaleNames.count(firstWord(nameShown(nb))), std::size_t(1));
}

void TestNotebookGenerators::oddNameTakesTheOriginsOrder_data() {
    QTest::addColumn<QString>("order"); // the origin's letters.alp, one letter a line
    QTest::addColumn<QString>("message");
    // k first: a consonant drawn far more often than with the Wordmaker's order.
    QTest::newRow("the origin's order") << "k e a t i n o r s l h d c m u f p g b y w v x j z q"
                                        << "";
    // Only four lines, where 26 are needed.
    QTest::newRow("not an order")
        << "k e a t"
        << "Odd Name: The origin's letter order cannot make a name. "
           "origins/Kashubian/letters.alp is not an alphabet file. A letter order has 26 lines, "
           "one letter each; this one has 4.";
    // An empty order means no letters.alp is written at all, so the message comes from failing to
    // open it.
    QTest::newRow("no file") << ""
                             << "Pelvan: Cannot open origins/Kashubian/letters.alp: No such file "
                                "or directory";
}

void TestNotebookGenerators::oddNameTakesTheOriginsOrder() {
    QFETCH(QString, order);
    QFETCH(QString, message);
    GeneratorFixture f;
    QVERIFY(QDir().mkpath("origins/Kashubian"));
    // Gives the origin a name list of its own, so that only the letter order varies between rows.
    writeFile("origins/Kashubian/female.use", "Ana\r\n");
    // Turns the spaced letters into one letter per CRLF line: "k e a t" becomes
    // "k\r\ne\r\na\r\nt\r\n".
    if (!order.isEmpty())
        writeFile("origins/Kashubian/letters.alp",
                  order.replace(QLatin1Char(' '), QStringLiteral("\r\n")).toStdString() + "\r\n");
    f.settings.origin = "Kashubian";
    NotebookWindow& nb = f.activated();
    // Snapshot taken before any odd name, to show afterwards that the origin's order never
    // replaced the Wordmaker's.
    const QStringList wordmakerOrder = orderOf(*f.wordmaker);
    int ks = 0;
    for (int i = 0; i < 20; ++i) {
        QVERIFY(chooseFromNameMenu(nb, "oddNameAction"));
        // Lower-casing first lets capital K's count too.
        ks += int(nameShown(nb).toLower().count(QLatin1Char('k')));
    }
    if (message.isEmpty()) {
        QVERIFY(f.messages().isEmpty());
        QVERIFY2(ks >= 10, qPrintable(QString::number(ks)));
    } else {
        // Twenty identical messages: a failing order is reported on every try, not just the first.
        QCOMPARE(f.messages(), QStringList(20, message)); // each try says why
        QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    }
    // The Wordmaker keeps the order the writer gave it.
    QCOMPARE(orderOf(*f.wordmaker), wordmakerOrder);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Each row lists the trait rows copied in turn and how the dialog is left. Only the last copy is
// appended, as "the last of two" expects "kind" after copying rows 0 and 2. Leaving through the
// close box hands over the copy just as the back button does.
void TestNotebookGenerators::copiedTraitIsHandedOver_data() {
    QTest::addColumn<QList<int>>("copies"); // rows copied in turn; -1 removes the selected
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<QStringList>("appended");
    QTest::newRow("one") << QList<int>{1} << false << QStringList{"shy"};
    QTest::newRow("the last of two") << QList<int>{0, 2} << false << QStringList{"kind"};
    QTest::newRow("close box") << QList<int>{2} << true << QStringList{"kind"};
    QTest::newRow("none") << QList<int>{} << false << QStringList{};
}

void TestNotebookGenerators::copiedTraitIsHandedOver() {
    QFETCH(QList<int>, copies);
    QFETCH(bool, closeBox);
    QFETCH(QStringList, appended);
    GeneratorFixture f;
    // Rows 0, 1 and 2 of the trait list are brave, shy and kind in that order.
    writeFile("trait.obj", "brave\r\nshy\r\nkind\r\n");
    NotebookWindow& nb = f.activated();
    const QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    const QStringList before = shownLines(notes);
    QWidget* shown = nullptr;
    // The callback runs on the modal window while it is open; it copies the rows, then leaves
    // through the chosen way.
    whenModal([&](QWidget* window) {
        shown = window;
        for (int row : copies) {
            control<QListWidget>(window, "traitList").setCurrentRow(row);
            QTest::mouseClick(&control<QPushButton>(window, "copyButton"), Qt::LeftButton);
        }
        if (closeBox)
            window->close();
        else
            QTest::mouseClick(&control<QPushButton>(window, "backButton"), Qt::LeftButton);
    });
    QVERIFY(chooseFromMenu(nb, "editTraitListAction"));
    // The window that came up must be the notebook's own trait dialog, not a new one.
    QCOMPARE(shown, static_cast<QWidget*>(f.traits));
    QCOMPARE(shownLines(notes), before + appended);

    // Opened and closed again without a copy: nothing more is handed over.
    whenModal([](QWidget* window) { window->close(); });
    QVERIFY(chooseFromMenu(nb, "editTraitListAction"));
    QCOMPARE(shownLines(notes), before + appended);
}

void TestNotebookGenerators::starterTraitsHoldNoHeading() {
    GeneratorFixture f;
    copyFixture("traits.use", true); // the shipped list, with its "#" heading
    NotebookWindow& nb = f.activated();
    QStringList listed;
    whenModal([&](QWidget* window) {
        const QListWidget& list = control<QListWidget>(window, "traitList");
        for (int i = 0; i < list.count(); ++i)
            listed << list.item(i)->text();
        window->close();
    });
    QVERIFY(chooseFromMenu(nb, "editTraitListAction"));
    QStringList starter;
    // Builds the expected list from the file itself, skipping empty lines and "#" lines. The
    // dialog must show exactly these, in file order.
    for (const std::string& line : readTextLines("traits.use")) {
        if (!line.empty() && line[0] != '#')
            starter << textOfBytes(line);
    }
    // Guards against an empty or near-empty file making the comparison pass trivially.
    QVERIFY(starter.size() > 20);
    QCOMPARE(listed, starter);
}

// Choosing the Wordmaker while it is already open must bring that same window up modally, with its
// word kept. It must also leave the notebook's unsaved notes alone once it closes.
void TestNotebookGenerators::wordmakerAlreadyOpenComesToTheFront() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    f.wordmaker->show(); // opened beside the main window before
    QLineEdit& word = control<QLineEdit>(f.wordmaker, "wordEdit");
    word.setText(QStringLiteral("kept"));
    // An unsaved edit that would be lost if the pages were reloaded.
    setMemo(memoOf(nb, RecordKind::Characters), QStringLiteral("typed, not saved"));
    QWidget* modal = nullptr;
    bool visible = false;
    whenModal([&](QWidget* window) {
        modal = window;
        visible = window->isVisible();
        window->close();
    });
    QVERIFY(chooseFromMenu(nb, "wordmakerAction"));
    QCOMPARE(modal, static_cast<QWidget*>(f.wordmaker));
    QVERIFY(visible);
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(word.text(), QStringLiteral("kept"));
    // Closing a window the notebook waited for does not reload its pages.
    QCoreApplication::processEvents();
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Characters)), QStringList{"typed, not saved"});
}

// Forty deals from set positions on every page. Each deal must leave every page, button and record
// file as found, while the dealt memos show records from each kind.
void TestNotebookGenerators::dealLeavesEveryPageAsFound() {
    GeneratorFixture f;
    install("texts.obj", "object.obj");
    NotebookWindow& nb = f.activated();
    jumpTo(nb, RecordKind::Characters, 3); // the last: Next off
    jumpTo(nb, RecordKind::Scenes, 2);     // Next on
    jumpTo(nb, RecordKind::Plots, 4);      // the last, an empty text
    jumpTo(nb, RecordKind::Objects, 3);
    showPage(nb, QStringLiteral("Stimulate"));
    const PagesState before = pagesOf(nb);
    const std::string files = recordFiles();
    const QPlainTextEdit& characterMemo = dealtMemo(nb, "dealtCharacterMemo");
    const QPlainTextEdit& plotMemo = dealtMemo(nb, "dealtPlotMemo");
    // Distinct dealt characters and scene texts are collected over all rounds to show every record
    // can come up.
    std::set<QString> characters, scenes;
    for (int round = 0; round < 40; ++round) {
        deal(nb);
        QVERIFY(f.messages().isEmpty());
        // Compared after every single deal, not just at the end.
        QVERIFY(pagesOf(nb) == before);
        QCOMPARE(recordFiles(), files);
        const QStringList dealt = shownLines(characterMemo);
        QVERIFY(!dealt.isEmpty() && kNames.contains(dealt.front()));
        characters.insert(dealt.front());
        // Joining with "/" makes a multi-line scene one comparable string; an empty scene joins to
        // "".
        scenes.insert(shownLines(dealtMemo(nb, "dealtSceneMemo")).join('/'));
        const QString plot = shownLines(plotMemo).join('/');
        QVERIFY(plot == "Alpha/second line" || plot == "Gamma" || plot.isEmpty());
    }
    QCOMPARE(characters.size(), std::size_t(3));
    QCOMPARE(scenes, (std::set<QString>{"Alpha/second line", "", "Gamma"}));
    QVERIFY(characters.count("Mary Jones") == 1);
    // A dealt character brings its notes below its name.
    for (int round = 0; round < 40 && shownLines(characterMemo).front() != "Mary Jones"; ++round)
        deal(nb);
    QCOMPARE(shownLines(characterMemo), (QStringList{"Mary Jones", "a spy", "speaks French"}));
    // Each page is still at its own record: moving on goes on from there.
    QVERIFY(navigate(nb, RecordKind::Scenes, "nextRecord"));
    QCOMPARE(headingOf(nb, RecordKind::Scenes).text(), QStringLiteral("Gamma"));
    QVERIFY(navigate(nb, RecordKind::Characters, "previousRecord"));
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));
}

// Unticked kinds must keep the writer's text in their dealt memos. With only scenes ticked, only
// the scene memo changes, and the Scenes page stays at its record.
void TestNotebookGenerators::dealOnlyTheTickedKinds() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    jumpTo(nb, RecordKind::Scenes, 3);
    showPage(nb, QStringLiteral("Stimulate"));
    const std::array<const char*, 4> memoNames{"dealtCharacterMemo", "dealtSceneMemo",
                                               "dealtPlotMemo", "dealtObjectMemo"};
    // Each memo gets its own marker, such as "mine dealtSceneMemo", so any overwrite is visible.
    for (const char* name : memoNames)
        setMemo(dealtMemo(nb, name), QStringLiteral("mine ") + name);
    for (const char* box : {"dealCharacterBox", "dealPlotBox", "dealObjectBox", "dealSceneBox"})
        control<QCheckBox>(&nb, box).setChecked(false);
    const PagesState before = pagesOf(nb);
    deal(nb); // nothing ticked
    QVERIFY(pagesOf(nb) == before);
    for (const char* name : memoNames)
        QCOMPARE(shownLines(dealtMemo(nb, name)), QStringList{QStringLiteral("mine ") + name});

    // Only the scene box is ticked from here on.
    control<QCheckBox>(&nb, "dealSceneBox").setChecked(true);
    std::set<QString> dealt;
    for (int round = 0; round < 30; ++round) {
        deal(nb);
        dealt.insert(shownLines(dealtMemo(nb, "dealtSceneMemo")).join('/'));
        QVERIFY(pagesOf(nb) == before);
        // Next stays enabled, so the Scenes page is still at record 3 and not moved to the dealt
        // record.
        QVERIFY(moveOf(nb, RecordKind::Scenes, "nextRecord").isEnabled());
        for (const char* name : {"dealtCharacterMemo", "dealtPlotMemo", "dealtObjectMemo"})
            QCOMPARE(shownLines(dealtMemo(nb, name)), QStringList{QStringLiteral("mine ") + name});
    }
    QCOMPARE(dealt, (std::set<QString>{"Alpha/second line", "", "Gamma"}));
}

// A deal with unsaved edits on the Characters page must store them in record 1. The edits stay
// shown, and no record is added.
void TestNotebookGenerators::dealWritesBackEdits() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    setMemo(notes, QStringLiteral("an edit"));
    field(nb, "heightEdit").setText(QStringLiteral("7 ft"));
    showPage(nb, QStringLiteral("Stimulate"));
    deal(nb);
    QCOMPARE(shownLines(notes), QStringList{"an edit"});
    QCOMPARE(field(nb, "heightEdit").text(), QStringLiteral("7 ft"));
    const CharacterRecord stored = storedCharacter("char.obj", 1);
    QCOMPARE(stored.height, std::string("7 ft"));
    QCOMPARE(stored.notes, std::vector<std::string>{"an edit"});
    // Three records still, so the edit was written into record 1 rather than added as a new one.
    QCOMPARE(countRecords("char.obj"), 3);
}

void TestNotebookGenerators::characterWithoutNotesDealsItsName() {
    GeneratorFixture f;
    // A one-record file whose record has no note lines, so the dealt memo can hold only the name.
    writeFile("char.obj", "#Solo\r\ng\r\nh\r\nw\r\ne\r\nhc\r\nf\r\nwhite\r\nMale\r\n##\r\n");
    install("texts.obj", "scene.obj");
    install("texts.obj", "plot.obj");
    // Shown directly rather than through activated(), on the files written just above.
    f.notebook->show();
    NotebookWindow& nb = *f.notebook;
    showPage(nb, QStringLiteral("Stimulate"));
    deal(nb);
    QCOMPARE(shownLines(dealtMemo(nb, "dealtCharacterMemo")), QStringList{"Solo"});
    // With a single record, Next must stay off after the deal.
    QVERIFY(!moveOf(nb, RecordKind::Characters, "nextRecord").isEnabled());
    QCOMPARE(nameShown(nb), QStringLiteral("Solo"));
}

void TestNotebookGenerators::unreadableDealIsShown() {
    // A record file that changed behind the notebook's back: the deal stops at
    // it and says so; what was dealt before stays shown.
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    showPage(nb, QStringLiteral("Stimulate"));
    // Removed after activation, so the notebook only finds out during the deal.
    QVERIFY(QFile::remove("plot.obj"));
    deal(nb);
    // Exactly one message, with the program's caption and naming the missing file.
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(f.recording.messages.shown[0].text.contains("plot.obj"));
    // The character dealt before the failing plot is still shown.
    QVERIFY(kNames.contains(shownLines(dealtMemo(nb, "dealtCharacterMemo")).front()));
}

// Each row gives a page, its record kind as an int, and how many records that kind holds in the
// installed files.
void TestNotebookGenerators::randomCardRules_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::newRow("Characters") << "Characters" << int(RecordKind::Characters) << 3;
    QTest::newRow("Scenes") << "Scenes" << int(RecordKind::Scenes) << 4;
    QTest::newRow("Plots") << "Plots" << int(RecordKind::Plots) << 4;
    QTest::newRow("Objects") << "Objects" << int(RecordKind::Objects) << 4;
    QTest::newRow("Lessons") << "Lessons" << int(RecordKind::Lessons) << 1;
}

void TestNotebookGenerators::randomCardRules() {
    QFETCH(QString, page);
    QFETCH(int, kind);
    QFETCH(int, count);
    // The kind travels through the test data as an int and is turned back here.
    const auto k = RecordKind(kind);
    GeneratorFixture f;
    install("texts.obj", "object.obj");
    NotebookWindow& nb = f.activated();
    showPage(nb, page);
    const PagesState others = pagesOf(nb);
    const std::string files = recordFiles();
    QSpinBox& number = numberBoxOf(nb, k);
    std::set<int> seen;
    // Sixty random cards, enough for every record number up to four to come up.
    for (int round = 0; round < 60; ++round) {
        QVERIFY(chooseFromMenu(nb, "randomCardAction"));
        const int n = number.value();
        QVERIFY(n >= 1 && n <= count);
        seen.insert(n);
        // Previous is off only on the first record and Next only on the last; for example, with
        // count 4 and n 4, Previous is on and Next is off.
        QCOMPARE(moveOf(nb, k, "previousRecord").isEnabled(), n != 1);
        QCOMPARE(moveOf(nb, k, "nextRecord").isEnabled(), n != count);
        if (k == RecordKind::Characters)
            QCOMPARE(nameShown(nb), kNames[n - 1]);
        // The other pages stay as they were.
        const PagesState now = pagesOf(nb);
        for (RecordKind other : kRecordKinds) {
            if (other == k)
                continue;
            // Only the other kinds are checked, at their position in the snapshot's per-kind
            // vectors.
            const std::size_t i = kindIndex(other);
            QCOMPARE(now.numbers[i], others.numbers[i]);
            QCOMPARE(now.memos[i], others.memos[i]);
        }
    }
    // Every number from 1 to count must have been drawn at least once.
    QCOMPARE(int(seen.size()), count);
    QCOMPARE(recordFiles(), files); // nothing was edited, so nothing was written
    // The number moved like the page's own navigation: Next goes on from it.
    if (count > 1) {
        // Draws again until the record is not the last, so Next has somewhere to go.
        while (number.value() == count)
            QVERIFY(chooseFromMenu(nb, "randomCardAction"));
        const int from = number.value();
        QVERIFY(navigate(nb, k, "nextRecord"));
        // Next moves exactly one on from the drawn record, as if the page had been navigated
        // there.
        QCOMPARE(number.value(), from + 1);
        QVERIFY(moveOf(nb, k, "previousRecord").isEnabled());
        if (k == RecordKind::Characters)
            QCOMPARE(nameShown(nb), kNames[from]);
    }
}

// Random card on the Stimulate page must change nothing, even with an unsaved edit waiting. The
// pages, the dealt character and the record files must all stay as they were.
void TestNotebookGenerators::randomCardOnStimulateDoesNothing() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    // An unsaved edit that a save or reload would make visible in the files or pages.
    setMemo(memoOf(nb, RecordKind::Characters), QStringLiteral("an edit"));
    showPage(nb, QStringLiteral("Stimulate"));
    const PagesState before = pagesOf(nb);
    const QStringList dealt = shownLines(dealtMemo(nb, "dealtCharacterMemo"));
    const std::string files = recordFiles();
    // Ten tries, so that a single do-nothing result is not a matter of chance.
    for (int round = 0; round < 10; ++round)
        QVERIFY(chooseFromMenu(nb, "randomCardAction"));
    QVERIFY(pagesOf(nb) == before);
    QCOMPARE(shownLines(dealtMemo(nb, "dealtCharacterMemo")), dealt);
    QCOMPARE(recordFiles(), files);
}

PELVAN_TEST_MAIN(TestNotebookGenerators)
#include "tst_notebookgenerators.moc"
