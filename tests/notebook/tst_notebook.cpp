// The notebook window: its controls, activation, navigation, adding, closing
// and the commands of its popup menu.
#include "notebookfixture.h"

#include "platform/configdir.h"
#include "common/fontmapping.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontDialog>
#include <QMenu>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

Q_DECLARE_METATYPE(pelvan::RecordKind)

namespace {

ino_t inodeOf(const char* file) {
    struct stat st {};
    ::stat(file, &st);
    return st.st_ino;
}

CharacterRecord storedCharacter(const char* file, int n) {
    TextReader in;
    in.open(file);
    bool last = false;
    return readCharacterRecord(in, n, last);
}

QStringList storedText(const char* file, int n) {
    TextReader in;
    in.open(file);
    bool last = false;
    QStringList out;
    for (const std::string& line : readTextRecord(in, n, last).lines)
        out << QString::fromStdString(line);
    return out;
}

} // namespace

class TestNotebook final : public QObject {
    Q_OBJECT
private slots:
    void windowAndControls();
    void popupItemsInOrder();
    void firstActivationShowsRecordOne();
    void startPageNamingNoPageKeepsPage();
    void unreadableKindLeavesOthersLoaded();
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
    void executeButton_data();
    void executeButton();
    void headingFollowsTyping();
    void stimulateShowsShownRecords();
    void closeSavesEveryKindAndRestoresMainWindow();
    void pageNeverLoadedIsNeverSaved();
    void activationKeepsAddedRecord();
    void activationComesBackFromWindowsBeside();
    void deletedWhileShownWithFocus();
    void failedSaveKeepsWindowOpen();
    void failedSaveCanBeLetGo();
    void unchangedRecordIsNotRewritten();
    void popupEnabling_data();
    void popupEnabling();
    void howMany();
    void blankRecordThenNext_data();
    void blankRecordThenNext();
    void saveCoversEveryKind();
    void copyAndPaste();
    void helpSetupAndFonts();
    void fontReadAtActivation();
    void escapeAndMaximize();
};

void TestNotebook::windowAndControls() {
    NotebookFixture f;
    NotebookWindow& nb = *f.notebook;
    QCOMPARE(nb.windowTitle(), QStringLiteral("Notebook"));
    QCOMPARE(nb.size(), QSize(502, 332));
    QCOMPARE(nb.minimumSize(), nb.maximumSize());
    const QStringList pages{"Characters", "Objects", "Plots", "Scenes", "Lessons", "Stimulate"};
    QCOMPARE(nb.TabNote->count(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(nb.TabNote->tabText(i), pages[i]);

    const QStringList buttons{
        "charfirst",    "Prev",      "Next",        "charlast",     "Add",      "CharJump",
        "Ofirst",       "OPrev",     "ONext",       "SpeedButton3", "Oadd",     "OJump",
        "SpeedButton2", "PlotPrev",  "PlotNext",    "SpeedButton4", "PlotAdd",  "PlotJump",
        "SpeedButton5", "ScenePrev", "SceneNext",   "SpeedButton6", "SceneAdd", "SceneJump",
        "LFirst",       "LPrev",     "LNext",       "LLast",        "LAdd",     "LJump",
        "Randomb",      "Execute",   "SpeedButton1"};
    for (const QString& name : buttons)
        QVERIFY2(nb.findChild<QToolButton*>(name) != nullptr, qPrintable(name));
    for (const char* name :
         {"Notes", "ONote", "PlotNote", "SceneNote", "Less", "c", "s", "p", "ObjM"}) {
        auto* memo = nb.findChild<QPlainTextEdit*>(name);
        QVERIFY2(memo != nullptr, qPrintable(name));
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    for (const char* name : {"CharSpin", "OSpin", "PlotSpin", "SceneSpin", "LSpin"})
        QCOMPARE(nb.findChild<QSpinBox*>(name)->minimum(), 1);

    const QList<QPair<QString, QString>> edits{
        {"Name", "Name"},   {"group", "group"}, {"Height", "-"}, {"Weight", "-"},
        {"HairColor", "-"}, {"EyeColor", "-"},  {"Face", "-"}};
    for (const auto& [name, text] : edits)
        QCOMPARE(nb.findChild<QLineEdit*>(name)->text(), text);
    QCOMPARE(nb.Skin->currentText(), QString());
    QCOMPARE(nb.Skin->count(), 4);
    QCOMPARE(nb.Skin->itemText(0), QStringLiteral("african american"));
    QCOMPARE(nb.Skin->itemText(3), QStringLiteral("native american"));
    QVERIFY(nb.Skin->isEditable());
    QCOMPARE(nb.Sex->currentText(), QStringLiteral("Male"));
    QCOMPARE(nb.Sex->count(), 3);
    QCOMPARE(nb.Sex->itemText(2), QStringLiteral("Other"));
    QCOMPARE(nb.Execute->toolTip(), QStringLiteral("Load Word File"));
    QCOMPARE(nb.NamePopup->actions().size(), 2);
    QCOMPARE(nb.NewName1->text(), QStringLiteral("New Name"));
    QCOMPARE(nb.OddName1->text(), QStringLiteral("Odd Name"));

    for (auto [label, pixels] : {std::pair{nb.Label14, 35}, std::pair{nb.Label8, 35},
                                 std::pair{nb.Label7, 37}, std::pair{nb.Label11, 35}}) {
        QCOMPARE(label->font().family(), QStringLiteral("Playbill"));
        QCOMPARE(label->font().pixelSize(), pixels);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    for (QCheckBox* box : {nb.cCharacter, nb.cScene, nb.cObject, nb.cPlots})
        QVERIFY(box->isChecked());
    QCOMPARE(shownCaption(nb.cCharacter->text()), QStringLiteral("Character"));
    QCOMPARE(shownCaption(nb.cPlots->text()), QStringLiteral("Plots"));
    QCOMPARE(nb.c->toPlainText(), QStringLiteral(" "));

    QCOMPARE(nb.Timer1->interval(), 1000);
    QVERIFY(!nb.Timer1->isActive());
    for (QToolButton* prev : {nb.Prev, nb.OPrev, nb.PlotPrev, nb.ScenePrev, nb.LPrev})
        QVERIFY(!prev->isEnabled());
    QCOMPARE(nb.RecordNo, (std::array<int, 5>{1, 1, 1, 1, 1}));
    QCOMPARE(fontSettingOf(nb.Notes->font(), defaultMemoFont().colour), defaultMemoFont());
}

void TestNotebook::popupItemsInOrder() {
    NotebookFixture f;
    const QStringList expected{"Save1:Save",
                               "N1:",
                               "Copy1:Copy",
                               "Paste1:Paste",
                               "BlankRecord1:Blank Record",
                               "N2:",
                               "GotoEnd1:How Many?",
                               "JumptoCharacter1:Jump to Character",
                               "Search1:Search",
                               "N3:",
                               "EditTraitList1:Edit Trait List",
                               "RandomCard1:Random Card",
                               "SortCharacter1:Sort Character",
                               "Wordmaker1:Wordmaker",
                               "N4:",
                               "Help1:Help",
                               "Setup1:Setup",
                               "Fonts1:Fonts"};
    QStringList items;
    for (QAction* action : f.notebook->GlobalPopup->actions()) {
        QCOMPARE(action->isSeparator(),
                 action->objectName().startsWith('N') && action->objectName().size() == 2);
        items << action->objectName() + ":" + action->text();
        QVERIFY(action->shortcut().isEmpty());
    }
    QCOMPARE(items, expected);
}

void TestNotebook::firstActivationShowsRecordOne() {
    NotebookFixture f;
    AppSettings.startPage = "plots"; // letter case does not matter
    NotebookWindow& nb = f.activated();
    for (const char* file : {"object.obj", "less.obj", "trait.obj"})
        QVERIFY(QFileInfo::exists(file));
    QCOMPARE(nb.Name->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(nb.group->text(), QStringLiteral("north"));
    QCOMPARE(nb.EyeColor->text(), QStringLiteral("green"));
    QCOMPARE(nb.HairColor->text(), QStringLiteral("red"));
    QCOMPARE(nb.Skin->currentText(), QStringLiteral("white"));
    QCOMPARE(nb.Sex->currentText(), QStringLiteral("Female"));
    QCOMPARE(memoLines(nb.Notes), (QStringList{"@anna.txt", "likes tea"}));
    QCOMPARE(memoLines(nb.PlotNote), (QStringList{"Alpha", "second line"}));
    QCOMPARE(nb.Label8->text(), QStringLiteral("Alpha"));
    QCOMPARE(memoLines(nb.ONote), QStringList{"blank"});
    QCOMPARE(nb.Label14->text(), QStringLiteral("blank"));
    QCOMPARE(nb.CharSpin->maximum(), 3);
    QCOMPARE(nb.SceneSpin->maximum(), 4);
    QCOMPARE(nb.OSpin->maximum(), 1);
    QCOMPARE(nb.LSpin->maximum(), 1);
    QCOMPARE(nb.ActivePageCaption(), QStringLiteral("Plots"));
    QVERIFY(nb.Next->isEnabled());
    QVERIFY(!nb.ONext->isEnabled()); // the only object is the last one
}

void TestNotebook::startPageNamingNoPageKeepsPage() {
    NotebookFixture f;
    f.notebook->ShowPage("Scenes");
    AppSettings.startPage = "Error";
    f.activated();
    QCOMPARE(f.notebook->ActivePageCaption(), QStringLiteral("Scenes"));
}

void TestNotebook::unreadableKindLeavesOthersLoaded() {
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    writeFile("plot.obj", "no records here\r\n");
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QVERIFY(f.recording.messages.shown[0].text.contains("plot.obj"));
    QCOMPARE(nb.Name->text(), QStringLiteral("Anna Smith"));
    QCOMPARE(nb.CharSpin->maximum(), 3);
    QCOMPARE(nb.ActivePageCaption(), QStringLiteral("Characters"));
    // The plot page holds no record, so nothing is written over the file.
    setMemo(nb.PlotNote, "typed");
    nb.Name->setText("Anne");
    nb.Save1Click();
    QCOMPARE(readFile("plot.obj"), std::string("no records here\r\n"));
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anne"));
}

void TestNotebook::characterNavigation() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QTest::mouseClick(nb.Next, Qt::LeftButton);
    QCOMPARE(nb.Name->text(), QStringLiteral("Mary Jones"));
    QCOMPARE(nb.CharSpin->value(), 2);
    QVERIFY(nb.Prev->isEnabled());
    nb.NextClick();
    QCOMPARE(nb.Name->text(), QStringLiteral("Bob O'Neil"));
    QCOMPARE(memoLines(nb.Notes), QStringList{});
    QVERIFY(!nb.Next->isEnabled()); // the last record, its notes empty
    nb.PrevClick();
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 2);
    QVERIFY(nb.Next->isEnabled());
    QVERIFY(nb.Prev->isEnabled());
    nb.PrevClick();
    QVERIFY(!nb.Prev->isEnabled());
    nb.charlastClick();
    QCOMPARE(nb.Name->text(), QStringLiteral("Bob O'Neil"));
    QCOMPARE(nb.CharSpin->value(), 3);
    QVERIFY(!nb.Next->isEnabled());
    QVERIFY(nb.Prev->isEnabled());
    nb.charfirstClick();
    QCOMPARE(nb.Name->text(), QStringLiteral("Anna Smith"));
    QVERIFY(!nb.Prev->isEnabled());
    QVERIFY(nb.Next->isEnabled());
    QVERIFY(!nb.LoadingCharacter);
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
}

void TestNotebook::textNavigation_data() {
    QTest::addColumn<RecordKind>("kind");
    QTest::newRow("objects") << RecordKind::Objects;
    QTest::newRow("plots") << RecordKind::Plots;
    QTest::newRow("scenes") << RecordKind::Scenes;
    QTest::newRow("lessons") << RecordKind::Lessons;
}

void TestNotebook::textNavigation() {
    QFETCH(RecordKind, kind);
    NotebookFixture f;
    install("texts.obj", kindInfo(kind).file);
    NotebookWindow& nb = f.activated();
    QPlainTextEdit* memo = nb.MemoOf(kind);
    QToolButton* next = nb.NextButtonOf(kind);
    QToolButton* prev = nb.PrevButtonOf(kind);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(memoLines(memo), QStringList{});
    QCOMPARE(nb.HeadingOf(kind)->text(), QString());
    QVERIFY(next->isEnabled()); // an empty record that is not the last
    QVERIFY(prev->isEnabled());
    nb.NextRecord(kind);
    QCOMPARE(nb.HeadingOf(kind)->text(), QStringLiteral("Gamma"));
    nb.NextRecord(kind);
    QVERIFY(!next->isEnabled()); // the empty last record
    QCOMPARE(nb.SpinOf(kind)->value(), 4);
    nb.FirstRecord(kind);
    QCOMPARE(memoLines(memo), (QStringList{"Alpha", "second line"}));
    QVERIFY(!prev->isEnabled());
    QVERIFY(next->isEnabled());
    nb.LastRecord(kind);
    QCOMPARE(nb.RecordNoOf(kind), 4);
    QVERIFY(!next->isEnabled());
    nb.PreviousRecord(kind);
    QCOMPARE(nb.HeadingOf(kind)->text(), QStringLiteral("Gamma"));
    QCOMPARE(readFile(kindInfo(kind).file), readFile(fixturePath("notebook/texts.obj")));
}

void TestNotebook::recordKeys() {
    // Alt+Home/Left/Right/End move on the page in front only, and do nothing
    // where the matching button is disabled.
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    nb.ShowPage(QStringLiteral("Scenes"));
    nb.SceneNote->setFocus();
    const auto press = [&](Qt::Key key) { QTest::keyClick(nb.SceneNote, key, Qt::AltModifier); };
    press(Qt::Key_End);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 4);
    press(Qt::Key_Right); // the last record: Next is disabled
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 4);
    press(Qt::Key_Left);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 3);
    QCOMPARE(nb.SceneSpin->value(), 3);
    press(Qt::Key_Home);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 1);
    press(Qt::Key_Left);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 1);
    press(Qt::Key_Right);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 2);
    QCOMPARE(nb.RecordNoOf(RecordKind::Plots), 1);
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 1);

    nb.ShowPage(QStringLiteral("Characters"));
    nb.Name->setFocus();
    QTest::keyClick(nb.Name, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 2);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 2);
    nb.ShowPage(QStringLiteral("Stimulate"));
    QTest::keyClick(nb.c, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(nb.RecordNo, (std::array<int, 5>{2, 1, 1, 2, 1}));
    QVERIFY(nb.SceneNext->toolTip().contains(QKeySequence(Qt::ALT | Qt::Key_Right)
                                                 .toString(QKeySequence::NativeText)));
}

void TestNotebook::jumpClamps_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("prevEnabled");
    QTest::newRow("above the count") << "9" << 3 << true;
    QTest::newRow("zero") << "0" << 1 << false;
    QTest::newRow("not a number") << "" << 1 << false;
    QTest::newRow("within") << "2" << 2 << true;
}

void TestNotebook::jumpClamps() {
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(bool, prevEnabled);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.CharSpin->findChild<QLineEdit*>()->setText(typed);
    QTest::mouseClick(nb.CharJump, Qt::LeftButton);
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), shown);
    QCOMPARE(nb.CharSpin->value(), shown);
    QCOMPARE(nb.CharSpin->text(), QString::number(shown));
    QCOMPARE(nb.Prev->isEnabled(), prevEnabled);
    QCOMPARE(nb.Next->isEnabled(), shown < 3);
    const char* names[] = {"Anna Smith", "Mary Jones", "Bob O'Neil"};
    QCOMPARE(nb.Name->text(), QString::fromLatin1(names[shown - 1]));
}

void TestNotebook::sceneJumpIgnoresCharacters() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated(); // 3 characters, 4 scenes
    nb.SceneSpin->setValue(3);
    nb.SceneJumpClick();
    QVERIFY(nb.SceneNext->isEnabled());
    nb.SceneSpin->setValue(4);
    nb.SceneJumpClick();
    QVERIFY(!nb.SceneNext->isEnabled());
}

void TestNotebook::addCharacterKeepsGroupAndSex() {
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    writeFile("char.tem", "BACKGROUND:\r\n@not a link yet\r\n");
    NotebookWindow& nb = *f.notebook;
    nb.show();
    nb.charlastClick(); // Bob, group north, Male
    nb.AddClick();
    QCOMPARE(nb.Name->text(), QStringLiteral("-"));
    QCOMPARE(nb.Height->text(), QStringLiteral("-"));
    QCOMPARE(nb.Skin->currentText(), QStringLiteral("-"));
    QCOMPARE(nb.group->text(), QStringLiteral("north"));
    QCOMPARE(nb.Sex->currentText(), QStringLiteral("Male"));
    QCOMPARE(memoLines(nb.Notes), (QStringList{"BACKGROUND:", "@not a link yet"}));
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 4);
    QCOMPARE(nb.CharSpin->maximum(), 4);
    QCOMPARE(nb.CharSpin->value(), 4);
    QVERIFY(nb.Prev->isEnabled());
    QVERIFY(!nb.Next->isEnabled());
    QVERIFY(!nb.Execute->isEnabled());
    QCOMPARE(nb.HowMany('C'), 3); // not in the file before it is saved

    nb.Name->setText("Carl");
    nb.PrevClick();
    QCOMPARE(nb.HowMany('C'), 4);
    QCOMPARE(nb.Name->text(), QStringLiteral("Bob O'Neil"));
    const CharacterRecord added = storedCharacter("char.obj", 4);
    QCOMPARE(added.name, std::string("Carl"));
    QCOMPARE(added.group, std::string("north"));
    QCOMPARE(added.notes, (std::vector<std::string>{"BACKGROUND:", "@not a link yet"}));
}

void TestNotebook::addTwiceWritesFirstAsNPlusOne() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.OAddClick(); // one object so far
    setMemo(nb.ONote, "First new");
    nb.OAddClick();
    QCOMPARE(nb.RecordNoOf(RecordKind::Objects), 3);
    QCOMPARE(nb.OSpin->value(), 3);
    QCOMPARE(nb.HowMany('O'), 2);
    QCOMPARE(storedText("object.obj", 2), QStringList{"First new"});
    QCOMPARE(memoLines(nb.ONote), QStringList{"[default]"});
    nb.SpeedButton3Click(); // last: the added record is saved and is the last
    QCOMPARE(nb.HowMany('O'), 3);
    QCOMPARE(nb.RecordNoOf(RecordKind::Objects), 3);
    QVERIFY(!nb.ONext->isEnabled());
}

void TestNotebook::addTextRecords() {
    NotebookFixture f;
    writeFile("plot.tem", "PLOT TITLE\r\nPREMISE:\r\n");
    NotebookWindow& nb = f.activated();
    const QString plotHeading = nb.Label8->text();
    nb.SceneAddClick();
    QCOMPARE(memoLines(nb.SceneNote), QStringList{"[default]"});
    QCOMPARE(nb.Label7->text(), QString());
    QCOMPARE(nb.Label8->text(), plotHeading);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 5);
    nb.PlotAddClick();
    QCOMPARE(memoLines(nb.PlotNote), (QStringList{"[default]", "PREMISE:"}));
    QCOMPARE(nb.Label8->text(), QString());
    nb.lAddClick();
    QCOMPARE(memoLines(nb.Less), QStringList{"[default]"});
    QVERIFY(nb.LPrev->isEnabled());
    QVERIFY(!nb.LNext->isEnabled());
    QCOMPARE(nb.LSpin->value(), 2);
}

void TestNotebook::addWithUnreadableTemplateChangesNothing() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated(); // no char.tem, no plot.tem
    nb.Name->setText("Anna Smythe");
    QTest::mouseClick(nb.Add, Qt::LeftButton);
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QVERIFY(f.recording.messages.shown[0].text.contains("char.tem"));
    QCOMPARE(nb.Name->text(), QStringLiteral("Anna Smythe"));
    QCOMPARE(memoLines(nb.Notes), (QStringList{"@anna.txt", "likes tea"}));
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 1);
    QCOMPARE(nb.CharSpin->maximum(), 3);
    nb.PlotNextClick();
    QTest::mouseClick(nb.PlotAdd, Qt::LeftButton);
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(2));
    QCOMPARE(nb.RecordNoOf(RecordKind::Plots), 2);
    // What the page holds is still saved as that record.
    nb.Save1Click();
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anna Smythe"));
    QCOMPARE(nb.HowMany('C'), 3);
}

void TestNotebook::executeButton_data() {
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    QTest::newRow("link") << "@story/anna file.txt\nmore" << false << true;
    QTest::newRow("other first character") << "no link" << true << false;
    QTest::newRow("empty first line keeps") << "\n@x" << true << true;
    QTest::newRow("no lines keeps") << "" << false << false;
}

void TestNotebook::executeButton() {
    QFETCH(QString, notes);
    QFETCH(bool, before);
    QFETCH(bool, after);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.Execute->setEnabled(before);
    setMemo(nb.Notes, notes); // the user's edit checks the button
    QCOMPARE(nb.Execute->isEnabled(), after);
}

void TestNotebook::headingFollowsTyping() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.ShowPage("Plots");
    nb.PlotNote->setFocus();
    QTextCursor cursor = nb.PlotNote->textCursor();
    cursor.movePosition(QTextCursor::EndOfBlock);
    nb.PlotNote->setTextCursor(cursor);
    QTest::keyClicks(nb.PlotNote, " Beta");
    QCOMPARE(nb.Label8->text(), QStringLiteral("Alpha Beta"));
    QCOMPARE(nb.Label7->text(), QStringLiteral("Alpha"));

    // The loader gets the character's document in the character directory.
    AppSettings.loaderProgram = "notepad";
    AppSettings.characterDir = "/home/w/people";
    nb.ShowPage("Characters");
    QVERIFY(nb.Execute->isEnabled());
    QTest::mouseClick(nb.Execute, Qt::LeftButton);
    QCOMPARE(f.recording.launcher.started,
             std::vector<std::string>{"notepad /home/w/people/anna.txt"});
}

void TestNotebook::stimulateShowsShownRecords() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.SceneNextClick();
    nb.SceneNextClick();
    nb.ShowPage("Stimulate");
    QCOMPARE(memoLines(nb.c), (QStringList{"Anna Smith", "@anna.txt", "likes tea"}));
    QCOMPARE(memoLines(nb.s), QStringList{"Gamma"});
    QCOMPARE(memoLines(nb.p), (QStringList{"Alpha", "second line"}));
    QCOMPARE(memoLines(nb.ObjM), QStringList{"blank"});
}

void TestNotebook::closeSavesEveryKindAndRestoresMainWindow() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.Name->setText("Anne Smith");
    setMemo(nb.ONote, "A ring\nof gold");
    setMemo(nb.PlotNote, "Alpha\nchanged");
    setMemo(nb.SceneNote, "");
    setMemo(nb.Less, "Show, don't tell");
    nb.Notes->setFont(QFont("DejaVu Sans Mono", 12));
    nb.NotesFont = fontSettingOf(nb.Notes->font(), 0x80000008);
    nb.show();
    nb.done(QDialog::Rejected);
    QVERIFY(!nb.isVisible());
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anne Smith"));
    QCOMPARE(storedText("object.obj", 1), (QStringList{"A ring", "of gold"}));
    QCOMPARE(storedText("plot.obj", 1), (QStringList{"Alpha", "changed"}));
    QCOMPARE(storedText("scene.obj", 1), QStringList{});
    QCOMPARE(storedText("less.obj", 1), QStringList{"Show, don't tell"});
    const ConfigFile ini(configFilePath());
    QCOMPARE(QString::fromStdString(ini.readString("Fonts", "Memos", "")),
             QStringLiteral("DejaVu Sans Mono,clWindowText,12,d,"));

    // Reopening shows the same records and the same font.
    nb.Notes->setFont(QFont("DejaVu Serif", 20));
    nb.FormActivate();
    QCOMPARE(nb.Name->text(), QStringLiteral("Anne Smith"));
    QCOMPARE(memoLines(nb.ONote), (QStringList{"A ring", "of gold"}));
    QCOMPARE(nb.Notes->font().family(), QStringLiteral("DejaVu Sans Mono"));
}

void TestNotebook::pageNeverLoadedIsNeverSaved() {
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    NotebookWindow& nb = *f.notebook;
    // The start-up option moves to the first character before any activation.
    nb.charfirstClick();
    QCOMPARE(nb.Name->text(), QStringLiteral("Anna Smith"));
    nb.Save1Click();
    nb.FormClose();
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    QVERIFY(!QFileInfo::exists("scene.obj"));
}

void TestNotebook::activationKeepsAddedRecord() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.OAddClick();
    setMemo(nb.ONote, "A new object");
    setMemo(nb.SceneNote, "edits replaced by the stored record");
    nb.FormActivate();
    QCOMPARE(memoLines(nb.ONote), QStringList{"A new object"});
    QCOMPARE(nb.RecordNoOf(RecordKind::Objects), 2);
    QCOMPARE(nb.OSpin->maximum(), 2);
    QCOMPARE(nb.OSpin->value(), 2);
    QCOMPARE(memoLines(nb.SceneNote), (QStringList{"Alpha", "second line"}));
    nb.Save1Click();
    QCOMPARE(nb.HowMany('O'), 2);
    QCOMPARE(storedText("object.obj", 2), QStringList{"A new object"});
}

void TestNotebook::activationComesBackFromWindowsBeside() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    // Back from a dialog the notebook waited for: the page keeps its edits.
    nb.Name->setText("edited");
    whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    f.find->exec();
    QVERIFY(!nb.isActiveWindow());
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    QCOMPARE(nb.Name->text(), QStringLiteral("edited"));
    // Back from a window that stays open beside it: activated again.
    QWidget beside;
    beside.show();
    beside.activateWindow();
    QTRY_VERIFY(beside.isActiveWindow());
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    QCOMPARE(nb.Name->text(), QStringLiteral("Anna Smith"));
}

void TestNotebook::deletedWhileShownWithFocus() {
    // The program deletes its windows at its end, the notebook perhaps still
    // shown with the focus in it. Hiding it on the way moves the focus; the
    // notebook's focus handler must not run on the half-destroyed window (the
    // sanitized suite reports such a call).
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    nb.Name->setFocus();
    QTRY_VERIFY(nb.Name->hasFocus());
    f.windows.NoteBookForm = nullptr;
    f.notebook.reset();
    QVERIFY(QApplication::focusWidget() == nullptr);
}

void TestNotebook::failedSaveKeepsWindowOpen() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.show();
    nb.Name->setText("Annabel");
    QVERIFY(QDir().mkdir("char2.tmp")); // the new copy cannot be written
    f.recording.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    nb.done(QDialog::Rejected);
    QVERIFY(nb.isVisible());
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(2));
    QVERIFY(f.recording.messages.shown[0].text.contains("char2.tmp"));
    QCOMPARE(f.recording.messages.shown[1].buttons, MessageButtons::YesNo);
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    QCOMPARE(nb.Name->text(), QStringLiteral("Annabel"));
    QVERIFY(QDir().rmdir("char2.tmp"));
    nb.done(QDialog::Rejected);
    QVERIFY(!nb.isVisible());
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Annabel"));
}

void TestNotebook::failedSaveCanBeLetGo() {
    // Where saving can never succeed the user may close anyway; the file stays
    // as it was and the next opening shows what it holds.
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.Name->setText("Annabel");
    nb.AddRecord(RecordKind::Scenes);
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 5);
    QVERIFY(QDir().mkdir("char2.tmp"));
    f.recording.messages.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    nb.done(QDialog::Rejected);
    QVERIFY(!nb.isVisible());
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    QVERIFY(QDir().rmdir("char2.tmp"));
    nb.show();
    QCOMPARE(nb.Name->text(), QString::fromStdString(storedCharacter("char.obj", 1).name));
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 4);
    QVERIFY(!nb.IsNewRecord(RecordKind::Scenes));
    nb.done(QDialog::Rejected);
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
}

void TestNotebook::unchangedRecordIsNotRewritten() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const ino_t before = inodeOf("char.obj");
    nb.NextClick();
    nb.NextClick();
    nb.charfirstClick();
    nb.Save1Click();
    QCOMPARE(inodeOf("char.obj"), before);
    nb.Weight->setText("121");
    nb.NextClick();
    QVERIFY(inodeOf("char.obj") != before);
    QCOMPARE(storedCharacter("char.obj", 1).weight, std::string("121"));
}

void TestNotebook::popupEnabling_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("enabled");
    // Without the trait list and Wordmaker windows their items stay off.
    const QStringList always{"Save1", "Search1", "RandomCard1", "Help1", "Setup1", "Fonts1"};
    const QStringList records = always + QStringList{"Copy1", "Paste1", "BlankRecord1", "GotoEnd1"};
    QTest::newRow("Characters") << "Characters" << records;
    QTest::newRow("Objects") << "Objects" << records;
    QTest::newRow("Plots") << "Plots" << records + QStringList{"JumptoCharacter1"};
    QTest::newRow("Scenes") << "Scenes" << records;
    QTest::newRow("Lessons") << "Lessons" << records;
    QTest::newRow("Stimulate") << "Stimulate" << always;
}

void TestNotebook::popupEnabling() {
    QFETCH(QString, page);
    QFETCH(QStringList, enabled);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.ShowPage(page);
    nb.GlobalPopupPopup();
    QStringList on;
    for (QAction* action : nb.GlobalPopup->actions()) {
        if (!action->isSeparator() && action->isEnabled())
            on << action->objectName();
    }
    on.sort();
    enabled.sort();
    QCOMPARE(on, enabled);
}

void TestNotebook::howMany() {
    NotebookFixture f;
    NotebookWindow& nb = *f.notebook;
    nb.show(); // a fresh set of files
    for (const char* page : {"Characters", "Objects", "Plots", "Scenes", "Lessons"}) {
        nb.ShowPage(page);
        nb.GotoEnd1Click();
    }
    nb.ShowPage("Scenes");
    nb.SceneAddClick();
    nb.GotoEnd1Click();
    QCOMPARE(f.messages(), QStringList(6, "How Many: 1"));
    for (const auto& shown : f.recording.messages.shown)
        QCOMPARE(shown.buttons, MessageButtons::Ok);
}

void TestNotebook::blankRecordThenNext_data() {
    QTest::addColumn<RecordKind>("kind");
    QTest::addColumn<QString>("page");
    QTest::newRow("characters") << RecordKind::Characters << "Characters";
    QTest::newRow("plots") << RecordKind::Plots << "Plots";
    QTest::newRow("lessons") << RecordKind::Lessons << "Lessons";
}

void TestNotebook::blankRecordThenNext() {
    QFETCH(RecordKind, kind);
    QFETCH(QString, page);
    NotebookFixture f;
    install("texts.obj", "less.obj");
    NotebookWindow& nb = f.activated();
    nb.ShowPage(page);
    nb.BlankRecord1Click();
    QCOMPARE(memoLines(nb.MemoOf(kind)), QStringList{"[default]"});
    const int count = nb.HowMany(kindInfo(kind).code);
    nb.NextRecord(kind);
    QCOMPARE(nb.HowMany(kindInfo(kind).code), count);
    if (kind == RecordKind::Characters) {
        const CharacterRecord blank = storedCharacter("char.obj", 1);
        QCOMPARE(blank.name, std::string("-"));
        QCOMPARE(blank.group, std::string("north"));
        QCOMPARE(blank.sex, std::string("Female"));
        QCOMPARE(blank.notes, std::vector<std::string>{"[default]"});
    } else {
        QCOMPARE(storedText(kindInfo(kind).file, 1), QStringList{"[default]"});
        nb.PreviousRecord(kind);
        QCOMPARE(nb.HeadingOf(kind)->text(), QStringLiteral("[default]"));
    }
}

void TestNotebook::saveCoversEveryKind() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    setMemo(nb.Less, "A lesson");
    setMemo(nb.ONote, "An object");
    nb.Save1Click();
    QCOMPARE(storedText("less.obj", 1), QStringList{"A lesson"});
    QCOMPARE(storedText("object.obj", 1), QStringList{"An object"});
    QCOMPARE(nb.RecordNo, (std::array<int, 5>{1, 1, 1, 1, 1}));
    // Leaving the tabbed notebook saves too, and keeps a copy of the lesson.
    setMemo(nb.Less, "Another lesson");
    nb.TabNoteExit();
    QCOMPARE(storedText("less.obj", 1), QStringList{"Another lesson"});
    QCOMPARE(readFile("less.tmp"), std::string("Another lesson\r\n"));
}

void TestNotebook::copyAndPaste() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.ShowPage("Plots");
    QApplication::clipboard()->setText("kept");
    nb.Copy1Click(); // nothing selected
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QTextCursor cursor = nb.PlotNote->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    nb.PlotNote->setTextCursor(cursor);
    nb.Copy1Click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
    QApplication::clipboard()->setText("Omega");
    nb.Paste1Click(); // replaces the selection
    QCOMPARE(memoLines(nb.PlotNote), (QStringList{"Omega", "second line"}));
    QCOMPARE(nb.Label8->text(), QStringLiteral("Omega"));
}

void TestNotebook::helpSetupAndFonts() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.Help1Click();
    QCOMPARE(f.recording.help.topics, std::vector<int>{12});
    nb.Setup1Click(); // without a main window there is nothing to run

    // A cancelled font dialog gives the notes the dialog's font.
    whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    nb.Fonts1Click();
    QCOMPARE(nb.Notes->font().pixelSize(), 11);
    QCOMPARE(nb.NotesFont.name, std::string("MS Sans Serif"));
    // A chosen font stays the dialog's font, also for a later cancel.
    whenModal([](QWidget* dialog) {
        auto* fonts = static_cast<QFontDialog*>(dialog);
        fonts->setCurrentFont(QFont("DejaVu Serif", 14));
        fonts->accept();
    });
    nb.Fonts1Click();
    whenModal([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    nb.Fonts1Click();
    QCOMPARE(nb.NotesFont.size, 14);
    QCOMPARE(nb.Notes->font().pointSize(), 14);
    nb.FormClose();
    const ConfigFile ini(configFilePath());
    QVERIFY(QString::fromStdString(ini.readString("Fonts", "Memos", "")).contains(",14,"));
}

void TestNotebook::fontReadAtActivation() {
    NotebookFixture f;
    ConfigFile ini(configFilePath());
    ini.writeString("Fonts", "Memos", "DejaVu Serif,clRed,16,v,bi");
    NotebookWindow& nb = f.activated();
    QCOMPARE(nb.Notes->font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(nb.Notes->font().pointSize(), 16);
    QVERIFY(nb.Notes->font().bold() && nb.Notes->font().italic());
    QCOMPARE(nb.Notes->palette().color(QPalette::Text), QColor(Qt::red));
    ini.writeString("Fonts", "Memos", "broken,clRed,16"); // incomplete: no change
    nb.FormActivate();
    QCOMPARE(nb.Notes->font().pointSize(), 16);
}

void TestNotebook::escapeAndMaximize() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.show();
    QTest::keyClick(&nb, Qt::Key_Escape);
    QVERIFY(nb.isVisible());
    nb.setWindowState(Qt::WindowMaximized);
    QVERIFY(!(nb.windowState() & Qt::WindowMaximized));
    nb.done(QDialog::Accepted);
}

int main(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    TestNotebook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notebook.moc"
