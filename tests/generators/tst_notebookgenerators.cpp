// The generators as the notebook window offers them: the random character and
// the name suggestions on the Characters page, the trait list and the
// Wordmaker from the popup menu, the Stimulate deal and random cards.
#include "generators/wordmakerwindow.h"
#include "generators/traitlistdialog.h"
#include "notebook/notebookfixture.h"
#include "platform/fileio.h"

#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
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

QString firstWord(const QString& text) {
    return text.section(QLatin1Char(' '), 0, 0);
}

void copyPeopleFixtures() {
    for (const char* name : {"male.use", "female.use", "surname.use", "eyec.tab", "eyes.tab",
                             "nose.tab", "lips.tab", "face.tab", "hair.tab"})
        copyFixture(std::string("generators/") + name);
}

// The notebook with the Wordmaker and the trait list beside it, as the
// program creates them.
struct GeneratorFixture : NotebookFixture {
    std::unique_ptr<WordmakerWindow> wordmaker;
    std::unique_ptr<TraitListDialog> traits;

    GeneratorFixture() {
        wordmaker = std::make_unique<WordmakerWindow>(recording.services());
        windows.WeightScreen = wordmaker.get();
        traits = std::make_unique<TraitListDialog>(recording.services());
        windows.FTrait = traits.get();
        AppSettings.traitFileName = "trait.obj";
    }
};

// Everything a record page shows, and the notebook's numbers.
struct PagesState {
    std::array<int, kRecordKindCount> recordNo{};
    QStringList fields;
    std::vector<QStringList> memos;
    QStringList headings;
    std::vector<bool> next, prev;
    std::vector<int> spins;

    bool operator==(const PagesState&) const = default;
};

PagesState pagesOf(const NotebookWindow& nb) {
    PagesState state;
    state.recordNo = nb.RecordNo;
    for (const QLineEdit* edit :
         {nb.Name, nb.group, nb.Height, nb.Weight, nb.EyeColor, nb.HairColor, nb.Face})
        state.fields << edit->text();
    state.fields << nb.Skin->currentText() << nb.Sex->currentText()
                 << (nb.Execute->isEnabled() ? "Execute on" : "Execute off");
    for (RecordKind kind : kRecordKinds) {
        state.memos.push_back(memoLines(nb.MemoOf(kind)));
        state.headings << (nb.HeadingOf(kind) ? nb.HeadingOf(kind)->text() : QString());
        state.next.push_back(nb.NextButtonOf(kind)->isEnabled());
        state.prev.push_back(nb.PrevButtonOf(kind)->isEnabled());
        state.spins.push_back(nb.SpinOf(kind)->value());
    }
    return state;
}

std::string recordFiles() {
    std::string all;
    for (RecordKind kind : kRecordKinds)
        all += readFile(kindInfo(kind).file) + "|";
    return all;
}

CharacterRecord storedCharacter(int n) {
    TextReader in;
    if (!in.open("char.obj"))
        throw FileError("cannot open char.obj");
    bool last = false;
    return readCharacterRecord(in, n, last);
}

// Moves a page to record n by its number box and jump button.
void jumpTo(NotebookWindow& nb, RecordKind kind, int n) {
    nb.SpinOf(kind)->setValue(n);
    nb.JumpRecord(kind);
}

} // namespace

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
    void newNameFollowsTheSex_data();
    void newNameFollowsTheSex();
    void oddNameIsTwoCapitalisedWords();
    void oddNameWithABadOrderSaysSo();
    void copiedTraitIsHandedOver_data();
    void copiedTraitIsHandedOver();
    void starterTraitsHoldNoHeading();
    void wordmakerAlreadyOpenComesToTheFront();
    void dealLeavesEveryPageAsFound();
    void dealOnlyTheTickedKinds();
    void dealWritesBackEdits();
    void characterWithoutNotesDealsItsName();
    void randomCardRules_data();
    void randomCardRules();
    void randomCardOnStimulateDoesNothing();
};

void TestNotebookGenerators::generatorCommandsAreOffered() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(nb.Randomb->isEnabled());
    QVERIFY(nb.SpeedButton1->isEnabled());
    emit nb.NamePopup->aboutToShow();
    QVERIFY(nb.NewName1->isEnabled());
    QVERIFY(nb.OddName1->isEnabled());
    for (const QString page :
         {"Characters", "Objects", "Plots", "Scenes", "Lessons", "Stimulate"}) {
        nb.ShowPage(page);
        emit nb.GlobalPopup->aboutToShow();
        QCOMPARE(nb.EditTraitList1->isEnabled(), page == "Characters");
        QVERIFY(nb.RandomCard1->isEnabled());
        QVERIFY(nb.Wordmaker1->isEnabled());
    }
}

void TestNotebookGenerators::randomCharacterFillsTheCard() {
    GeneratorFixture f;
    copyPeopleFixtures();
    writeFile("trait.obj", "# heading\r\nquick to anger\r\n");
    AppSettings.traitsOn = AppSettings.birthdaysOn = AppSettings.facialOn = true;
    NotebookWindow& nb = f.activated();
    jumpTo(nb, RecordKind::Characters, 3); // Bob O'Neil, a man
    const std::string files = recordFiles();
    QTest::mouseClick(nb.Randomb, Qt::LeftButton);
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(nb.Skin->currentText(), QStringLiteral("african american"));
    QVERIFY(kMaleNames.count(firstWord(nb.Name->text())) == 1);
    QVERIFY(QRegularExpression("^[56]'\\d{1,2}$").match(nb.Height->text()).hasMatch());
    QVERIFY(QRegularExpression("^\\d+$").match(nb.Weight->text()).hasMatch());
    QVERIFY(QStringList({"blue", "green", "brown"}).contains(nb.EyeColor->text()));
    QVERIFY(QStringList({"af one", "af two"}).contains(nb.HairColor->text()));
    QVERIFY(QStringList({"oval", "square"}).contains(nb.Face->text()));
    QCOMPARE(nb.Sex->currentText(), QStringLiteral("Male"));
    QCOMPARE(nb.group->text(), QStringLiteral("north"));
    const QStringList notes = memoLines(nb.Notes);
    QCOMPARE(notes.size(), 3);
    QCOMPARE(notes[0], QStringLiteral("TRAIT: quick to anger"));
    QVERIFY(notes[1].startsWith("BIRTHDAY: "));
    QVERIFY(QRegularExpression("^FACE DESCRIPTION: (wide-set|hooded) eye, (hooked|button) nose, "
                               "(thin|full) mouth\\.$")
                .match(notes[2])
                .hasMatch());
    // Changed like a manual edit: nothing saved, nothing moved.
    QCOMPARE(nb.RecordNo[kindIndex(RecordKind::Characters)], 3);
    QCOMPARE(nb.CharSpin->value(), 3);
    QCOMPARE(recordFiles(), files);
    nb.Save1Click(); // the notebook's own save writes the invented person
    const CharacterRecord stored = storedCharacter(3);
    QCOMPARE(QString::fromStdString(stored.name), nb.Name->text());
    QCOMPARE(QString::fromStdString(stored.hairColor), nb.HairColor->text());
    QCOMPARE(stored.notes.size(), std::size_t(3));
}

void TestNotebookGenerators::randomCharacterRace_data() {
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QStringList>("hair");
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
    nb.Skin->setEditText(skin);
    nb.Sex->setEditText(QStringLiteral("Other"));
    QTest::mouseClick(nb.Randomb, Qt::LeftButton);
    if (kept.isEmpty())
        QVERIFY2(kRaces.contains(nb.Skin->currentText()), qPrintable(nb.Skin->currentText()));
    else
        QCOMPARE(nb.Skin->currentText(), kept);
    QVERIFY2(hair.contains(nb.HairColor->text()), qPrintable(nb.HairColor->text()));
    QCOMPARE(nb.Sex->currentText(), QStringLiteral("Other")); // "Other" draws a man's name
    QVERIFY(kMaleNames.count(firstWord(nb.Name->text())) == 1);
}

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
    if (!traitFile)
        deleteFile("trait.obj");
    AppSettings.traitsOn = traits;
    AppSettings.birthdaysOn = birthdays;
    AppSettings.facialOn = facial;
    const QStringList before = memoLines(nb.Notes);
    QTest::mouseClick(nb.Randomb, Qt::LeftButton);
    const QStringList after = memoLines(nb.Notes);
    QCOMPARE(after.mid(0, before.size()), before);
    const QStringList added = after.mid(before.size());
    QCOMPARE(added.size(), starts.size());
    for (int i = 0; i < starts.size(); ++i)
        QVERIFY2(added[i].startsWith(starts[i]), qPrintable(added[i]));
}

void TestNotebookGenerators::missingHairTableStopsAtTheHair() {
    GeneratorFixture f;
    copyPeopleFixtures();
    deleteFile("hair.tab");
    AppSettings.traitsOn = AppSettings.birthdaysOn = AppSettings.facialOn = true;
    NotebookWindow& nb = f.activated();
    nb.Skin->setEditText(QStringLiteral("-"));
    const QStringList notes = memoLines(nb.Notes);
    bool cursorWhileShown = true;
    f.recording.messages.onShow = [&cursorWhileShown](const RecordingMessages::Shown&) {
        cursorWhileShown = QApplication::overrideCursor() != nullptr;
    };
    QTest::mouseClick(nb.Randomb, Qt::LeftButton);
    QCOMPARE(f.messages(), QStringList{"Pelvan: File not found: hair.tab"});
    QVERIFY(!cursorWhileShown);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QVERIFY(kRaces.contains(nb.Skin->currentText()));
    QVERIFY(kFemaleNames.count(firstWord(nb.Name->text())) == 1); // Anna is a woman
    QVERIFY(nb.Height->text() != "5 ft 4 in" || nb.Weight->text() != "120");
    QVERIFY(QStringList({"blue", "green", "brown"}).contains(nb.EyeColor->text()));
    QCOMPARE(nb.HairColor->text(), QStringLiteral("red"));
    QCOMPARE(nb.Face->text(), QStringLiteral("oval"));
    QCOMPARE(memoLines(nb.Notes), notes);
}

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
    nb.Skin->setEditText(skin);
    nb.Sex->setEditText(sex);
    const PagesState before = pagesOf(nb);
    nb.NewName1->trigger();
    const QStringList words = nb.Name->text().split(QLatin1Char(' '));
    QCOMPARE(words.size(), 2);
    QCOMPARE((female ? kFemaleNames : kMaleNames).count(words[0]), std::size_t(1));
    QVERIFY(QStringList({"Xavier", "Young", "Zimmer"}).contains(words[1]));
    PagesState after = pagesOf(nb);
    after.fields[0] = before.fields[0]; // only the name changed
    QVERIFY(after == before);
}

void TestNotebookGenerators::oddNameIsTwoCapitalisedWords() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    const QRegularExpression shape("^[A-Z][a-z]{3,7} [A-Z][a-z]{5,11}$");
    for (int i = 0; i < 5; ++i) {
        nb.OddName1->trigger();
        QVERIFY2(shape.match(nb.Name->text()).hasMatch(), qPrintable(nb.Name->text()));
    }
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestNotebookGenerators::oddNameWithABadOrderSaysSo() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    delete f.wordmaker->Sorted->takeItem(25); // an alphabet of 25 letters
    nb.OddName1->trigger();
    QCOMPARE(f.messages(), QStringList{"Odd Name: The Wordmaker's letter order cannot make a "
                                       "name. A letter order has 26 lines, one letter each; this "
                                       "one has 25."});
    QCOMPARE(nb.Name->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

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
    writeFile("trait.obj", "brave\r\nshy\r\nkind\r\n");
    NotebookWindow& nb = f.activated();
    const QStringList notes = memoLines(nb.Notes);
    QWidget* shown = nullptr;
    whenModal([&](QWidget* window) {
        shown = window;
        for (int row : copies) {
            f.traits->ListBox1->setCurrentRow(row);
            QTest::mouseClick(f.traits->Copy, Qt::LeftButton);
        }
        if (closeBox)
            window->close();
        else
            QTest::mouseClick(f.traits->Button1, Qt::LeftButton);
    });
    emit nb.GlobalPopup->aboutToShow();
    nb.EditTraitList1->trigger();
    QCOMPARE(shown, static_cast<QWidget*>(f.traits.get()));
    QCOMPARE(memoLines(nb.Notes), notes + appended);

    // Opened and closed again without a copy: nothing more is handed over.
    whenModal([](QWidget* window) { window->close(); });
    nb.EditTraitList1->trigger();
    QCOMPARE(memoLines(nb.Notes), notes + appended);
}

void TestNotebookGenerators::starterTraitsHoldNoHeading() {
    GeneratorFixture f;
    copyFixture("traits.use", true); // the shipped list, with its "#" heading
    NotebookWindow& nb = f.activated();
    QStringList listed;
    whenModal([&](QWidget* window) {
        for (int i = 0; i < f.traits->ListBox1->count(); ++i)
            listed << f.traits->ListBox1->item(i)->text();
        window->close();
    });
    nb.EditTraitList1->trigger();
    QStringList starter;
    for (const std::string& line : readTextLines("traits.use")) {
        if (!line.empty() && line[0] != '#')
            starter << QString::fromStdString(line);
    }
    QVERIFY(starter.size() > 20);
    QCOMPARE(listed, starter);
}

void TestNotebookGenerators::wordmakerAlreadyOpenComesToTheFront() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    f.wordmaker->show(); // opened beside the main window before
    f.wordmaker->eOut->setText(QStringLiteral("kept"));
    setMemo(nb.Notes, QStringLiteral("typed, not saved"));
    QWidget* modal = nullptr;
    bool visible = false;
    whenModal([&](QWidget* window) {
        modal = window;
        visible = window->isVisible();
        window->close();
    });
    emit nb.GlobalPopup->aboutToShow();
    nb.Wordmaker1->trigger();
    QCOMPARE(modal, static_cast<QWidget*>(f.wordmaker.get()));
    QVERIFY(visible);
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(f.wordmaker->eOut->text(), QStringLiteral("kept"));
    // Closing a window the notebook waited for does not reload its pages.
    QCoreApplication::processEvents();
    QCOMPARE(memoLines(nb.Notes), QStringList{"typed, not saved"});
}

void TestNotebookGenerators::dealLeavesEveryPageAsFound() {
    GeneratorFixture f;
    install("texts.obj", "object.obj");
    NotebookWindow& nb = f.activated();
    jumpTo(nb, RecordKind::Characters, 3); // the last: Next off
    jumpTo(nb, RecordKind::Scenes, 2);     // Next on
    jumpTo(nb, RecordKind::Plots, 4);      // the last, an empty text
    jumpTo(nb, RecordKind::Objects, 3);
    nb.ShowPage(QStringLiteral("Stimulate"));
    const PagesState before = pagesOf(nb);
    const std::string files = recordFiles();
    std::set<QString> characters, scenes;
    for (int round = 0; round < 40; ++round) {
        QTest::mouseClick(nb.SpeedButton1, Qt::LeftButton);
        QVERIFY(f.messages().isEmpty());
        QVERIFY(pagesOf(nb) == before);
        QCOMPARE(recordFiles(), files);
        const QStringList c = memoLines(nb.c);
        QVERIFY(!c.isEmpty() && kNames.contains(c.front()));
        characters.insert(c.front());
        const QStringList s = memoLines(nb.s);
        scenes.insert(s.join('/'));
        QVERIFY(memoLines(nb.p).join('/') == "Alpha/second line" ||
                memoLines(nb.p).join('/') == "Gamma" || memoLines(nb.p).isEmpty());
    }
    QCOMPARE(characters.size(), std::size_t(3));
    QCOMPARE(scenes, (std::set<QString>{"Alpha/second line", "", "Gamma"}));
    QVERIFY(characters.count("Mary Jones") == 1);
    // A dealt character brings its notes below its name.
    for (int round = 0; round < 40 && memoLines(nb.c).front() != "Mary Jones"; ++round)
        QTest::mouseClick(nb.SpeedButton1, Qt::LeftButton);
    QCOMPARE(memoLines(nb.c), (QStringList{"Mary Jones", "a spy", "speaks French"}));
}

void TestNotebookGenerators::dealOnlyTheTickedKinds() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    jumpTo(nb, RecordKind::Scenes, 3);
    nb.ShowPage(QStringLiteral("Stimulate"));
    for (QPlainTextEdit* memo : {nb.c, nb.s, nb.p, nb.ObjM})
        setMemo(memo, QStringLiteral("mine ") + memo->objectName());
    nb.cCharacter->setChecked(false);
    nb.cPlots->setChecked(false);
    nb.cObject->setChecked(false);
    nb.cScene->setChecked(false);
    const PagesState before = pagesOf(nb);
    QTest::mouseClick(nb.SpeedButton1, Qt::LeftButton); // nothing ticked
    QVERIFY(pagesOf(nb) == before);
    for (QPlainTextEdit* memo : {nb.c, nb.s, nb.p, nb.ObjM})
        QCOMPARE(memoLines(memo), QStringList{"mine " + memo->objectName()});

    nb.cScene->setChecked(true);
    std::set<QString> dealt;
    for (int round = 0; round < 30; ++round) {
        QTest::mouseClick(nb.SpeedButton1, Qt::LeftButton);
        dealt.insert(memoLines(nb.s).join('/'));
        QVERIFY(pagesOf(nb) == before);
        QVERIFY(nb.SceneNext->isEnabled());
        for (QPlainTextEdit* memo : {nb.c, nb.p, nb.ObjM})
            QCOMPARE(memoLines(memo), QStringList{"mine " + memo->objectName()});
    }
    QCOMPARE(dealt, (std::set<QString>{"Alpha/second line", "", "Gamma"}));
}

void TestNotebookGenerators::dealWritesBackEdits() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    setMemo(nb.Notes, QStringLiteral("an edit"));
    nb.Height->setText(QStringLiteral("7 ft"));
    nb.ShowPage(QStringLiteral("Stimulate"));
    QTest::mouseClick(nb.SpeedButton1, Qt::LeftButton);
    QCOMPARE(memoLines(nb.Notes), QStringList{"an edit"});
    QCOMPARE(nb.Height->text(), QStringLiteral("7 ft"));
    const CharacterRecord stored = storedCharacter(1);
    QCOMPARE(stored.height, std::string("7 ft"));
    QCOMPARE(stored.notes, std::vector<std::string>{"an edit"});
    QCOMPARE(countRecords("char.obj"), 3);
}

void TestNotebookGenerators::characterWithoutNotesDealsItsName() {
    GeneratorFixture f;
    writeFile("char.obj", "#Solo\r\ng\r\nh\r\nw\r\ne\r\nhc\r\nf\r\nwhite\r\nMale\r\n##\r\n");
    install("texts.obj", "scene.obj");
    install("texts.obj", "plot.obj");
    f.notebook->show();
    NotebookWindow& nb = *f.notebook;
    nb.ShowPage(QStringLiteral("Stimulate"));
    QTest::mouseClick(nb.SpeedButton1, Qt::LeftButton);
    QCOMPARE(memoLines(nb.c), QStringList{"Solo"});
    QVERIFY(!nb.Next->isEnabled());
    QCOMPARE(nb.Name->text(), QStringLiteral("Solo"));
}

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
    const auto k = RecordKind(kind);
    GeneratorFixture f;
    install("texts.obj", "object.obj");
    NotebookWindow& nb = f.activated();
    nb.ShowPage(page);
    const PagesState others = pagesOf(nb);
    const std::string files = recordFiles();
    std::set<int> seen;
    for (int round = 0; round < 60; ++round) {
        emit nb.GlobalPopup->aboutToShow();
        nb.RandomCard1->trigger();
        const int n = nb.RecordNo[kindIndex(k)];
        QVERIFY(n >= 1 && n <= count);
        seen.insert(n);
        QCOMPARE(nb.SpinOf(k)->value(), n);
        QCOMPARE(nb.PrevButtonOf(k)->isEnabled(), n != 1);
        QCOMPARE(nb.NextButtonOf(k)->isEnabled(), n != count);
        if (k == RecordKind::Characters)
            QCOMPARE(nb.Name->text(), kNames[n - 1]);
        // The other pages stay as they were.
        PagesState now = pagesOf(nb);
        for (RecordKind other : kRecordKinds) {
            if (other == k)
                continue;
            const std::size_t i = kindIndex(other);
            QCOMPARE(now.recordNo[i], others.recordNo[i]);
            QCOMPARE(now.memos[i], others.memos[i]);
        }
    }
    QCOMPARE(int(seen.size()), count);
    QCOMPARE(recordFiles(), files); // nothing was edited, so nothing was written
    // The number moved like the page's own navigation: Next goes on from it.
    if (count > 1) {
        while (nb.RecordNo[kindIndex(k)] == count)
            nb.RandomCard1->trigger();
        const int from = nb.RecordNo[kindIndex(k)];
        nb.NextRecord(k);
        QCOMPARE(nb.RecordNo[kindIndex(k)], from + 1);
        QCOMPARE(nb.SpinOf(k)->value(), from + 1);
        QVERIFY(nb.PrevButtonOf(k)->isEnabled());
    }
}

void TestNotebookGenerators::randomCardOnStimulateDoesNothing() {
    GeneratorFixture f;
    NotebookWindow& nb = f.activated();
    setMemo(nb.Notes, QStringLiteral("an edit"));
    nb.ShowPage(QStringLiteral("Stimulate"));
    const PagesState before = pagesOf(nb);
    const QStringList c = memoLines(nb.c);
    const std::string files = recordFiles();
    for (int round = 0; round < 10; ++round) {
        emit nb.GlobalPopup->aboutToShow();
        nb.RandomCard1->trigger();
    }
    QVERIFY(pagesOf(nb) == before);
    QCOMPARE(memoLines(nb.c), c);
    QCOMPARE(recordFiles(), files);
}

int main(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    TestNotebookGenerators test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notebookgenerators.moc"
