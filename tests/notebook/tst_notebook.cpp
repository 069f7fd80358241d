// The notebook window: its controls, activation, closing and the commands of
// its popup menu.
#include "notebookfixture.h"

#include "common/fontmapping.h"
#include "platform/configdir.h"
#include "platform/fileio.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace pelvan;
using namespace pelvan::test;

// Registers RecordKind with the meta-type system so that a QTest data column can hold it, as
// blankRecordThenNext_data needs.
Q_DECLARE_METATYPE(pelvan::RecordKind)

namespace {

// Closes the notebook and opens it again, as the main window's command does.
void reopen(NotebookWindow& nb) {
    // Hiding and then showing gives the window a fresh show, which the tests below expect to read
    // the record files again.
    nb.hide();
    nb.show();
}

// Answers the font dialog once it is open: `font` chosen, or cancelled.
void answerFontDialog(const std::optional<QFont>& font) {
    // Must be set up before the command that opens the dialog; the optional is captured by value,
    // so the lambda still holds it when the dialog is finally open.
    whenModal([font](QWidget* dialog) {
        auto* fonts = static_cast<QFontDialog*>(dialog);
        // An empty optional stands for Cancel: the dialog is rejected and its current font is left
        // as it was.
        if (!font) {
            fonts->reject();
            return;
        }
        fonts->setCurrentFont(*font);
        fonts->accept();
    });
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
    void executeButton_data();
    void executeButton();
    void headingFollowsTyping();
    void stimulateShowsShownRecords();
    void closeSavesEveryKind();
    void pageNeverLoadedIsNeverSaved();
    void activationKeepsAddedRecord();
    void activationComesBackFromWindowsBeside();
    void deletedWhileShownWithFocus();
    void failedSaveKeepsWindowOpen();
    void failedSaveCanBeLetGo();
    void popupEnabling_data();
    void popupEnabling();
    void howMany();
    void blankRecordThenNext_data();
    void blankRecordThenNext();
    void saveCoversEveryKind();
    void titleMarksUnsavedChanges();
    void copyAndPaste();
    void helpSetupAndFonts();
    void fontReadAtActivation();
    void escapeAndMaximize();
    void enlargedNotebookKeepsItsSize();
    void buttonTextsWhereThereIsRoom();
};

void TestNotebook::windowAndControls() {
    NotebookFixture f;
    NotebookWindow& nb = *f.notebook;
    QCOMPARE(nb.objectName(), QStringLiteral("NotebookWindow"));
    QCOMPARE(nb.windowTitle(), QStringLiteral("Notebook"));
    // 502 by 332 is the starting size; the checks below show the window can grow from it but not
    // shrink below it.
    QCOMPARE(nb.size(), QSize(502, 332));
    QCOMPARE(nb.minimumSize(), nb.size()); // larger, never smaller
    QVERIFY(nb.maximumSize().width() > 502 && nb.maximumSize().height() > 332);
    const QStringList pages{"Characters", "Objects", "Plots", "Scenes", "Lessons", "Stimulate"};
    QTabWidget& tabs = pageTabs(nb);
    QCOMPARE(tabs.count(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(tabs.tabText(i), pages[i]);

    const QStringList hints{"First record", "Previous record", "Next record",
                            "Last record",  "Add a record",    "Jump to number"};
    const QStringList moves{"firstRecord", "previousRecord", "nextRecord",
                            "lastRecord",  "addRecord",      "jumpToRecord"};
    // Every record kind's page has the same six navigation buttons; each is driven by its action,
    // with the hint as its accessible name and as the start of its tool tip, which may add more
    // after it.
    for (RecordKind kind : kRecordKinds) {
        for (int i = 0; i < moves.size(); ++i) {
            QToolButton& button = moveButtonOf(nb, kind, moves[i]);
            QCOMPARE(button.defaultAction(), &moveOf(nb, kind, moves[i]));
            QCOMPARE(button.accessibleName(), hints[i]);
            QVERIFY(button.toolTip().startsWith(hints[i]));
        }
        QSpinBox& number = numberBoxOf(nb, kind);
        QCOMPARE(number.minimum(), 1);
        QCOMPARE(number.value(), 1);
        QCOMPARE(number.accessibleName(), QStringLiteral("Record number"));
        // The number box starts at record 1, where there is no previous record, so that move
        // starts disabled.
        QVERIFY(!moveOf(nb, kind, "previousRecord").isEnabled());
    }
    for (const char* name : {"randomCharacterButton", "loadDocumentButton", "dealButton"})
        QVERIFY2(control<QToolButton>(&nb, name).defaultAction() != nullptr, name);
    QCOMPARE(control<QToolButton>(&nb, "loadDocumentButton").toolTip(),
             QStringLiteral("Load Word File"));
    QCOMPARE(control<QToolButton>(&nb, "randomCharacterButton").toolTip(),
             QStringLiteral("Random Character"));
    QCOMPARE(control<QToolButton>(&nb, "dealButton").toolTip(),
             QStringLiteral("Deal a new combination"));

    std::vector<QPlainTextEdit*> memos;
    for (RecordKind kind : kRecordKinds)
        memos.push_back(&memoOf(nb, kind));
    // The four memos on the Stimulate page are checked along with the record memos: each wraps at
    // the widget's width and never scrolls sideways.
    for (const char* name :
         {"dealtCharacterMemo", "dealtSceneMemo", "dealtPlotMemo", "dealtObjectMemo"})
        memos.push_back(&control<QPlainTextEdit>(&nb, name));
    for (QPlainTextEdit* memo : memos) {
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }
    QCOMPARE(memoOf(nb, RecordKind::Characters).accessibleName(), QStringLiteral("Notes"));
    QCOMPARE(memoOf(nb, RecordKind::Lessons).accessibleName(), QStringLiteral("Lessons"));

    // The character fields hold these texts before any record is loaded.
    const QList<QPair<const char*, QString>> edits{
        {"nameEdit", "Name"},   {"groupEdit", "group"}, {"heightEdit", "-"}, {"weightEdit", "-"},
        {"hairColorEdit", "-"}, {"eyeColorEdit", "-"},  {"faceEdit", "-"}};
    for (const auto& [name, text] : edits)
        QCOMPARE(field(nb, name).text(), text);
    QComboBox& race = control<QComboBox>(&nb, "raceBox");
    QCOMPARE(race.currentText(), QString());
    QCOMPARE(race.count(), 4);
    QCOMPARE(race.itemText(0), QStringLiteral("african american"));
    QCOMPARE(race.itemText(3), QStringLiteral("native american"));
    QVERIFY(race.isEditable());
    QComboBox& sex = control<QComboBox>(&nb, "sexBox");
    QCOMPARE(sex.currentText(), QStringLiteral("Male"));
    QCOMPARE(sex.count(), 3);
    QCOMPARE(sex.itemText(2), QStringLiteral("Other"));
    QMenu& nameMenu = control<QMenu>(&nb, "nameMenu");
    QCOMPARE(nameMenu.actions().size(), 2);
    QCOMPARE(nameMenu.actions()[0]->objectName(), QStringLiteral("newNameAction"));
    QCOMPARE(nameMenu.actions()[0]->text(), QStringLiteral("New Name"));
    QCOMPARE(nameMenu.actions()[1]->text(), QStringLiteral("Odd Name"));

    // The Scenes heading is 37 pixels high while the other three headings are 35.
    for (auto [kind, pixels] :
         {std::pair{RecordKind::Objects, 35}, std::pair{RecordKind::Plots, 35},
          std::pair{RecordKind::Scenes, 37}, std::pair{RecordKind::Lessons, 35}}) {
        const QLabel& label = headingOf(nb, kind);
        QCOMPARE(label.font().family(), QStringLiteral("Playbill"));
        QCOMPARE(label.font().pixelSize(), pixels);
        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::black));
    }
    for (const char* name : {"dealCharacterBox", "dealSceneBox", "dealObjectBox", "dealPlotBox"})
        QVERIFY(control<QCheckBox>(&nb, name).isChecked());
    QCOMPARE(shownCaption(control<QCheckBox>(&nb, "dealCharacterBox").text()),
             QStringLiteral("Character"));
    QCOMPARE(shownCaption(control<QCheckBox>(&nb, "dealPlotBox").text()), QStringLiteral("Plots"));
    // The dealt character memo starts with a single space, not empty.
    QCOMPARE(control<QPlainTextEdit>(&nb, "dealtCharacterMemo").toPlainText(), QStringLiteral(" "));

    // The search timer waits one second and is idle until something starts it; runSearchTimer in
    // the fixture fires it without the wait.
    QCOMPARE(searchTimer(nb).interval(), 1000);
    QVERIFY(!searchTimer(nb).isActive());
    // Reading the memo's font back with the default setting's own colour compares only the font
    // part, so the memo's colour does not decide the result.
    QCOMPARE(fontSettingOf(memoOf(nb, RecordKind::Characters).font(), defaultMemoFont().colour),
             defaultMemoFont());
}

void TestNotebook::popupItemsInOrder() {
    NotebookFixture f;
    const QStringList expected{"saveAction:Save",
                               "-",
                               "copyAction:Copy",
                               "pasteAction:Paste",
                               "blankRecordAction:Blank Record",
                               "-",
                               "howManyAction:How Many?",
                               "jumpToCharacterAction:Jump to Character",
                               "searchAction:Search",
                               "checkCastAction:Check Cast",
                               "-",
                               "editTraitListAction:Edit Trait List",
                               "randomCardAction:Random Card",
                               "sortCharactersAction:Sort Character",
                               "wordmakerAction:Wordmaker",
                               "-",
                               "exportAction:Export Notebook...",
                               "printAction:Print...",
                               "-",
                               "helpAction:Help",
                               "setupAction:Setup",
                               "fontsAction:Fonts"};
    QStringList items;
    // Each item is written as "objectName:text", and each separator as "-", so both the names the
    // tests trigger and the captions the user sees are pinned in their order.
    for (QAction* action : control<QMenu>(f.notebook, "notebookMenu").actions()) {
        items << (action->isSeparator() ? QStringLiteral("-")
                                        : action->objectName() + ":" + action->text());
        // Save alone has a key of its own, the desktop's Save key.
        QCOMPARE(action->shortcut(), action->objectName() == "saveAction"
                                         ? QKeySequence(QKeySequence::Save)
                                         : QKeySequence());
    }
    QCOMPARE(items, expected);
}

void TestNotebook::firstActivationShowsRecordOne() {
    NotebookFixture f;
    f.settings.startPage = "plots"; // letter case does not matter
    NotebookWindow& nb = f.activated();
    // The fixture installs only the character, scene and plot files; activation must create the
    // object, lesson and trait files it needs.
    for (const char* file : {"object.obj", "less.obj", "trait.obj"})
        QVERIFY(QFileInfo::exists(file));
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QCOMPARE(field(nb, "groupEdit").text(), QStringLiteral("north"));
    QCOMPARE(field(nb, "eyeColorEdit").text(), QStringLiteral("green"));
    QCOMPARE(field(nb, "hairColorEdit").text(), QStringLiteral("red"));
    QCOMPARE(control<QComboBox>(&nb, "raceBox").currentText(), QStringLiteral("white"));
    QCOMPARE(control<QComboBox>(&nb, "sexBox").currentText(), QStringLiteral("Female"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Characters)),
             (QStringList{"@anna.txt", "likes tea"}));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Plots)), (QStringList{"Alpha", "second line"}));
    QCOMPARE(headingOf(nb, RecordKind::Plots).text(), QStringLiteral("Alpha"));
    // A freshly made object file holds one record with the single line "blank", which becomes its
    // heading as well.
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Objects)), QStringList{"blank"});
    QCOMPARE(headingOf(nb, RecordKind::Objects).text(), QStringLiteral("blank"));
    // Each number box's maximum is the record count of its file: 3 characters in chars3.obj and 4
    // scenes in texts.obj.
    QCOMPARE(numberBoxOf(nb, RecordKind::Characters).maximum(), 3);
    QCOMPARE(numberBoxOf(nb, RecordKind::Scenes).maximum(), 4);
    QCOMPARE(numberBoxOf(nb, RecordKind::Objects).maximum(), 1);
    QCOMPARE(numberBoxOf(nb, RecordKind::Lessons).maximum(), 1);
    // The start page "plots" matches the Plots tab even though the letter case differs.
    QCOMPARE(activePage(nb), QStringLiteral("Plots"));
    QVERIFY(moveOf(nb, RecordKind::Characters, "nextRecord").isEnabled());
    QVERIFY(!moveOf(nb, RecordKind::Objects, "nextRecord").isEnabled()); // the only object
}

void TestNotebook::startPageNamingNoPageKeepsPage() {
    NotebookFixture f;
    showPage(*f.notebook, "Scenes");
    // "Error" names no tab, so the page brought to the front before activation stays in front.
    f.settings.startPage = "Error";
    f.activated();
    QCOMPARE(activePage(*f.notebook), QStringLiteral("Scenes"));
}

void TestNotebook::unreadableKindLeavesOthersLoaded() {
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    // This plot file has no record in it, so it cannot be read, while every other kind loads as
    // usual.
    writeFile("plot.obj", "no records here\r\n");
    NotebookWindow& nb = *f.notebook;
    nb.show();
    // QTRY_COMPARE lets the event loop run until exactly one message is recorded, naming the file
    // that could not be read.
    QTRY_COMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(f.recording.messages.shown[0].text.contains("plot.obj"));
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QCOMPARE(numberBoxOf(nb, RecordKind::Characters).maximum(), 3);
    QCOMPARE(activePage(nb), QStringLiteral("Characters"));
    // The plot page holds no record, so nothing is written over the file.
    QVERIFY(memoOf(nb, RecordKind::Plots).isReadOnly());
    // The plot memo and the character name are both edited, but only the character page holds a
    // record, so only char.obj is written on Save.
    setMemo(memoOf(nb, RecordKind::Plots), "typed");
    field(nb, "nameEdit").setText("Anne");
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    // The unreadable plot file is left byte for byte as it was.
    QCOMPARE(readFile("plot.obj"), std::string("no records here\r\n"));
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anne"));
}

void TestNotebook::executeButton_data() {
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // The button's state follows a first line starting with "@": "@story/anna file.txt" turns it
    // on, "no link" turns it off, and an empty first line or no text at all leaves it as it was.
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
    auto& loadDocument = control<QAction>(&nb, "loadDocumentAction");
    // The state is set by hand first, so the rows that must keep it can tell keeping from setting.
    loadDocument.setEnabled(before);
    setMemo(memoOf(nb, RecordKind::Characters), notes); // the user's edit checks the button
    QCOMPARE(loadDocument.isEnabled(), after);
    QCOMPARE(control<QToolButton>(&nb, "loadDocumentButton").isEnabled(), after);
}

void TestNotebook::headingFollowsTyping() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    showPage(nb, "Plots");
    QPlainTextEdit& plot = memoOf(nb, RecordKind::Plots);
    plot.setFocus();
    QTextCursor cursor = plot.textCursor();
    cursor.movePosition(QTextCursor::EndOfBlock);
    plot.setTextCursor(cursor);
    QTest::keyClicks(&plot, " Beta");
    // The plot heading follows the memo's first line as it is typed; the Scenes page, loaded from
    // the same file, keeps its own heading.
    QCOMPARE(headingOf(nb, RecordKind::Plots).text(), QStringLiteral("Alpha Beta"));
    QCOMPARE(headingOf(nb, RecordKind::Scenes).text(), QStringLiteral("Alpha"));

    // The loader gets the character's document in the character directory.
    f.settings.loaderProgram = "notepad";
    f.settings.characterDir = "/home/w/people";
    showPage(nb, "Characters");
    QVERIFY(control<QAction>(&nb, "loadDocumentAction").isEnabled());
    QTest::mouseClick(&control<QToolButton>(&nb, "loadDocumentButton"), Qt::LeftButton);
    // The command line is the loader, a space, then the character directory joined with the note's
    // first line without its "@": "@anna.txt" gives "notepad /home/w/people/anna.txt".
    QCOMPARE(f.recording.launcher.started,
             std::vector<std::string>{"notepad /home/w/people/anna.txt"});
}

void TestNotebook::stimulateShowsShownRecords() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    // Two moves take the scene page from record 1 to record 3, which is "Gamma" in texts.obj.
    QVERIFY(navigate(nb, RecordKind::Scenes, "nextRecord"));
    QVERIFY(navigate(nb, RecordKind::Scenes, "nextRecord"));
    showPage(nb, "Stimulate");
    const auto dealt = [&nb](const char* name) {
        return shownLines(control<QPlainTextEdit>(&nb, name));
    };
    // The Stimulate page shows what each page shows now, the character with its name added above
    // its notes.
    QCOMPARE(dealt("dealtCharacterMemo"), (QStringList{"Anna Smith", "@anna.txt", "likes tea"}));
    QCOMPARE(dealt("dealtSceneMemo"), QStringList{"Gamma"});
    QCOMPARE(dealt("dealtPlotMemo"), (QStringList{"Alpha", "second line"}));
    QCOMPARE(dealt("dealtObjectMemo"), QStringList{"blank"});
}

void TestNotebook::closeSavesEveryKind() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QSignalSpy closed(&nb, &NotebookWindow::closed);
    field(nb, "nameEdit").setText("Anne Smith");
    setMemo(memoOf(nb, RecordKind::Objects), "A ring\nof gold");
    setMemo(memoOf(nb, RecordKind::Plots), "Alpha\nchanged");
    setMemo(memoOf(nb, RecordKind::Scenes), "");
    setMemo(memoOf(nb, RecordKind::Lessons), "Show, don't tell");
    // The font is chosen before closing, so the close must store it along with the records.
    answerFontDialog(QFont("DejaVu Sans Mono", 12));
    QVERIFY(chooseFromMenu(nb, "fontsAction"));
    // close returns true only once the window has accepted closing; it then emits closed exactly
    // once.
    QVERIFY(nb.close());
    QVERIFY(!nb.isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anne Smith"));
    QCOMPARE(storedText("object.obj", 1), (QStringList{"A ring", "of gold"}));
    QCOMPARE(storedText("plot.obj", 1), (QStringList{"Alpha", "changed"}));
    // An emptied scene is stored as a record with no lines, not dropped from the file.
    QCOMPARE(storedText("scene.obj", 1), QStringList{});
    QCOMPARE(storedText("less.obj", 1), QStringList{"Show, don't tell"});
    const ConfigFile ini(configFilePath());
    // The stored font is a comma-separated line; only its leading fields, family, colour name and
    // size, are checked here.
    QVERIFY(QString::fromStdString(ini.readString("Fonts", "Memos", ""))
                .startsWith(QStringLiteral("DejaVu Sans Mono,clWindowText,12,d,")));

    // Reopening shows the same records and the same font.
    QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    // The notes font is changed by hand while the window is hidden, so only the stored font being
    // read again on the next show can bring it back.
    notes.setFont(QFont("DejaVu Serif", 20));
    nb.show();
    QCOMPARE(nameShown(nb), QStringLiteral("Anne Smith"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Objects)), (QStringList{"A ring", "of gold"}));
    QCOMPARE(notes.font().family(), QStringLiteral("DejaVu Sans Mono"));
}

void TestNotebook::pageNeverLoadedIsNeverSaved() {
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    NotebookWindow& nb = *f.notebook;
    // The start-up option moves to the first character before any activation.
    QVERIFY(navigate(nb, RecordKind::Characters, "firstRecord"));
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    nb.reject();
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    QVERIFY(!QFileInfo::exists("scene.obj"));
}

void TestNotebook::activationKeepsAddedRecord() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind o = RecordKind::Objects;
    // The added object lives only in the window until saved; a reopen keeps it as record 2 of 2
    // while reading the other kinds afresh.
    QVERIFY(navigate(nb, o, "addRecord"));
    setMemo(memoOf(nb, o), "A new object");
    // Another window changes a record file meanwhile.
    writeFile("plot.obj", "#Changed elsewhere\r\n##\r\n");
    reopen(nb);
    QCOMPARE(shownLines(memoOf(nb, o)), QStringList{"A new object"});
    QCOMPARE(numberBoxOf(nb, o).maximum(), 2);
    QCOMPARE(numberBoxOf(nb, o).value(), 2);
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Plots)), QStringList{"Changed elsewhere"});
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    // Save writes the added object as record 2, after the one blank object.
    QCOMPARE(countRecords("object.obj"), 2);
    QCOMPARE(storedText("object.obj", 2), QStringList{"A new object"});
}

void TestNotebook::activationComesBackFromWindowsBeside() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    // Back from a dialog the notebook waited for: nothing is read afresh or
    // saved.
    field(nb, "nameEdit").setText("edited");
    writeFile("plot.obj", "#Changed elsewhere\r\n##\r\n");
    // The search dialog is answered with its cancel button once it is modal; chooseFromMenu
    // returns only after the dialog is gone.
    whenModal([](QWidget* dialog) { control<QPushButton>(dialog, "cancelButton").click(); });
    QVERIFY(chooseFromMenu(nb, "searchAction"));
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    QCOMPARE(nameShown(nb), QStringLiteral("edited"));
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Anna Smith"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Plots)), (QStringList{"Alpha", "second line"}));
    // Back from a window that stays open beside it: activated again, which
    // saves the edits and reads every page afresh.
    QWidget beside;
    // A plain top-level widget is enough to take activation away from the notebook and give it
    // back.
    beside.show();
    beside.activateWindow();
    QTRY_VERIFY(beside.isActiveWindow());
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    QCOMPARE(nameShown(nb), QStringLiteral("edited"));
    // Activation from beside saved the edited name before reading the files again, so the edit
    // survives the reload.
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("edited"));
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Plots)), QStringList{"Changed elsewhere"});
}

void TestNotebook::deletedWhileShownWithFocus() {
    // The program deletes its windows at its end, the notebook perhaps still
    // shown with the focus in it. Hiding it on the way moves the focus; the
    // notebook's focus handlers must not run on the half-destroyed window (the
    // sanitized suite reports such a call).
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.activateWindow();
    QTRY_VERIFY(nb.isActiveWindow());
    QLineEdit& name = field(nb, "nameEdit");
    name.setFocus();
    QTRY_VERIFY(name.hasFocus());
    // Deleting the window while a field has focus runs its destruction with focus handling in
    // play.
    f.ownNotebook.reset();
    // Cleared so the fixture's destructor does not reach the deleted window to stop its timer.
    f.notebook = nullptr;
    QVERIFY(QApplication::focusWidget() == nullptr);
}

void TestNotebook::failedSaveKeepsWindowOpen() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    field(nb, "nameEdit").setText("Annabel");
    // While the folder stands in its place, char.obj cannot be written, so the save on closing
    // fails.
    BlockedFile blocked("char.obj");
    // The answers are used in order: Ok to the error message, then No to the question whether to
    // close anyway.
    f.recording.messages.answers = {MessageAnswer::Ok, MessageAnswer::No};
    QVERIFY(!nb.close());
    QVERIFY(nb.isVisible());
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(2));
    QCOMPARE(f.recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(f.recording.messages.shown[0].text.contains("char.obj"));
    QCOMPARE(f.recording.messages.shown[1].caption, QStringLiteral("Notebook"));
    QCOMPARE(f.recording.messages.shown[1].buttons, MessageButtons::YesNo);
    QCOMPARE(nameShown(nb), QStringLiteral("Annabel"));
    blocked.release();
    // Released, the file holds the fixture's bytes again: the failed save wrote nothing to it.
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    // With the file writable again, the same close now succeeds and stores the edited name.
    QVERIFY(nb.close());
    QVERIFY(!nb.isVisible());
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Annabel"));
}

void TestNotebook::failedSaveCanBeLetGo() {
    // Where saving can never succeed the user may close anyway; the file stays
    // as it was and the next opening shows what it holds. The pages that
    // could be saved are.
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QSignalSpy closed(&nb, &NotebookWindow::closed);
    field(nb, "nameEdit").setText("Annabel");
    QVERIFY(navigate(nb, RecordKind::Scenes, "addRecord"));
    // The scene file holds 4 records, so the added scene is number 5.
    QCOMPARE(numberBoxOf(nb, RecordKind::Scenes).value(), 5);
    BlockedFile blocked("scene.obj");
    // Ok to the error, then Yes: the window closes even though the scenes could not be saved.
    f.recording.messages.answers = {MessageAnswer::Ok, MessageAnswer::Yes};
    QVERIFY(nb.close());
    QVERIFY(!nb.isVisible());
    QCOMPARE(closed.count(), 1);
    blocked.release();
    QCOMPARE(readFile("scene.obj"), readFile(fixturePath("notebook/texts.obj")));
    // The character page was saved even though the scene page failed.
    QCOMPARE(storedCharacter("char.obj", 1).name, std::string("Annabel"));
    nb.show();
    QCOMPARE(nameShown(nb), QStringLiteral("Annabel"));
    // The added scene is gone: the page is at the last stored scene again.
    QCOMPARE(numberBoxOf(nb, RecordKind::Scenes).maximum(), 4);
    QCOMPARE(numberBoxOf(nb, RecordKind::Scenes).value(), 4);
    // Record 4 of texts.obj holds no lines.
    QCOMPARE(shownLines(memoOf(nb, RecordKind::Scenes)), QStringList{});
    QVERIFY(!moveOf(nb, RecordKind::Scenes, "nextRecord").isEnabled());
    QVERIFY(nb.close());
    QCOMPARE(readFile("scene.obj"), readFile(fixturePath("notebook/texts.obj")));
}

void TestNotebook::popupEnabling_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("enabled");
    // Enabled on every page, the Stimulate page included.
    const QStringList always{
        "saveAction",  "searchAction", "randomCardAction",     "wordmakerAction", "helpAction",
        "setupAction", "fontsAction",  "sortCharactersAction", "checkCastAction", "exportAction"};
    // A record page prints its record; the Stimulate page has none.
    const QStringList records =
        always + QStringList{"copyAction", "pasteAction", "blankRecordAction", "howManyAction",
                             "printAction"};
    // Each record page adds its own extras: Edit Trait List only on Characters, Jump to Character
    // only on Plots.
    QTest::newRow("Characters") << "Characters" << records + QStringList{"editTraitListAction"};
    QTest::newRow("Objects") << "Objects" << records;
    QTest::newRow("Plots") << "Plots" << records + QStringList{"jumpToCharacterAction"};
    QTest::newRow("Scenes") << "Scenes" << records;
    QTest::newRow("Lessons") << "Lessons" << records;
    QTest::newRow("Stimulate") << "Stimulate" << always;
}

void TestNotebook::popupEnabling() {
    QFETCH(QString, page);
    QFETCH(QStringList, enabled);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    showPage(nb, page);
    QStringList on;
    for (QAction* action : openNotebookMenu(nb).actions()) {
        if (!action->isSeparator() && action->isEnabled())
            on << action->objectName();
    }
    // Both lists are sorted so that the menu's order plays no part in this comparison.
    on.sort();
    enabled.sort();
    QCOMPARE(on, enabled);

    // Sorting needs two characters.
    writeFile("char.obj", "#Solo\r\n##\r\n");
    QVERIFY(!chooseFromMenu(nb, "sortCharactersAction"));
}

void TestNotebook::howMany() {
    NotebookFixture f;
    NotebookWindow& nb = *f.notebook;
    nb.show(); // a fresh set of files
    for (const char* page : {"Characters", "Objects", "Plots", "Scenes", "Lessons"}) {
        showPage(nb, page);
        QVERIFY(chooseFromMenu(nb, "howManyAction"));
    }
    QVERIFY(navigate(nb, RecordKind::Scenes, "addRecord"));
    QVERIFY(chooseFromMenu(nb, "howManyAction"));
    // Six answers each read "How Many: 1", the sixth given after a scene was added while Lessons
    // was still the page in front, and each offers only an Ok button.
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
    // Lessons get the four records of texts.obj, so a next record exists on every page tested.
    install("texts.obj", "less.obj");
    NotebookWindow& nb = f.activated();
    showPage(nb, page);
    // Blank Record replaces the shown record's text with "[default]".
    QVERIFY(chooseFromMenu(nb, "blankRecordAction"));
    QCOMPARE(shownLines(memoOf(nb, kind)), QStringList{"[default]"});
    const int count = countRecords(kindInfo(kind).file);
    QVERIFY(navigate(nb, kind, "nextRecord"));
    // Moving on stores the blank record in its own place: the count stays, and no record is added.
    QCOMPARE(countRecords(kindInfo(kind).file), count);
    if (kind == RecordKind::Characters) {
        const CharacterRecord blank = storedCharacter("char.obj", 1);
        QCOMPARE(blank.name, std::string("-"));
        // Blanking a character sets the name to "-" and the notes to "[default]", but keeps its
        // group and sex.
        QCOMPARE(blank.group, std::string("north"));
        QCOMPARE(blank.sex, std::string("Female"));
        QCOMPARE(blank.notes, std::vector<std::string>{"[default]"});
    } else {
        QCOMPARE(storedText(kindInfo(kind).file, 1), QStringList{"[default]"});
        // Going back shows the stored blank record, whose heading is its first line.
        QVERIFY(navigate(nb, kind, "previousRecord"));
        QCOMPARE(headingOf(nb, kind).text(), QStringLiteral("[default]"));
    }
}

void TestNotebook::saveCoversEveryKind() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    // The focus checks below need the window to be active first.
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    QPlainTextEdit& lesson = memoOf(nb, RecordKind::Lessons);
    setMemo(lesson, "A lesson");
    setMemo(memoOf(nb, RecordKind::Objects), "An object");
    QVERIFY(chooseFromMenu(nb, "saveAction"));
    QCOMPARE(storedText("less.obj", 1), QStringList{"A lesson"});
    QCOMPARE(storedText("object.obj", 1), QStringList{"An object"});
    // Saving leaves every page at its record, number 1 here.
    for (RecordKind kind : kRecordKinds)
        QCOMPARE(numberBoxOf(nb, kind).value(), 1);
    // Leaving the tabbed notebook saves too, and keeps a copy of the lesson.
    showPage(nb, "Lessons");
    lesson.setFocus();
    QTRY_VERIFY(lesson.hasFocus());
    setMemo(lesson, "Another lesson");
    nb.setFocus();
    // The save follows the focus change, so QTRY waits for it; less.tmp receives the lesson with
    // CRLF line endings.
    QTRY_COMPARE(storedText("less.obj", 1), QStringList{"Another lesson"});
    QCOMPARE(readFile("less.tmp"), std::string("Another lesson\r\n"));
}

// The title tells whether what the pages show is stored; Ctrl+S and the Save
// button store it as the menu's Save does.
void TestNotebook::titleMarksUnsavedChanges() {
    NotebookFixture f;
    writeFile("plot.tem", "PROTAGONIST:\r\n");
    NotebookWindow& nb = f.activated();
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    const QString saved = QStringLiteral("Notebook");
    const QString unsaved = QStringLiteral("Notebook *");
    QTRY_COMPARE(nb.windowTitle(), saved);

    QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    notes.setFocus();
    QTest::keyClicks(&notes, "x");
    QTRY_COMPARE(nb.windowTitle(), unsaved);
    // Undoing back to the stored text clears the mark, so the title follows the content, not just
    // the fact that an edit happened.
    notes.undo(); // back to the text as stored
    QTRY_COMPARE(nb.windowTitle(), saved);
    field(nb, "groupEdit").setText("west");
    QTRY_COMPARE(nb.windowTitle(), unsaved);
    // Ctrl+S pressed in the notes stores the group at once; only the title is waited for.
    QTest::keyClick(&notes, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(storedCharacter("char.obj", 1).group, std::string("west"));
    QTRY_COMPARE(nb.windowTitle(), saved);

    // An added record is unsaved until it is stored.
    showPage(nb, "Plots");
    QVERIFY(navigate(nb, RecordKind::Plots, "addRecord"));
    QTRY_COMPARE(nb.windowTitle(), unsaved);
    auto& saveButton = control<QToolButton>(&nb, "saveButton");
    QCOMPARE(saveButton.defaultAction(), &control<QAction>(&nb, "saveAction"));
    QVERIFY(saveButton.isVisible());
    // The Save button's tool tip shows the desktop's Save key as the platform writes it.
    QVERIFY(saveButton.toolTip().contains(
        QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)));
    QTest::mouseClick(&saveButton, Qt::LeftButton);
    // The plot file now holds 5 records, the 4 from texts.obj plus the added one.
    QCOMPARE(countRecords("plot.obj"), 5);
    QTRY_COMPARE(nb.windowTitle(), saved);
    QCOMPARE(numberBoxOf(nb, RecordKind::Plots).value(), 5);
}

void TestNotebook::copyAndPaste() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    showPage(nb, "Plots");
    QPlainTextEdit& plot = memoOf(nb, RecordKind::Plots);
    QApplication::clipboard()->setText("kept");
    // With nothing selected, Copy leaves the clipboard's text alone.
    QVERIFY(chooseFromMenu(nb, "copyAction")); // nothing selected
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QTextCursor cursor = plot.textCursor();
    cursor.setPosition(0);
    // Positions 0 to 5 select the first five characters, "Alpha".
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    plot.setTextCursor(cursor);
    QVERIFY(chooseFromMenu(nb, "copyAction"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Alpha"));
    QApplication::clipboard()->setText("Omega");
    QVERIFY(chooseFromMenu(nb, "pasteAction")); // replaces the selection
    QCOMPARE(shownLines(plot), (QStringList{"Omega", "second line"}));
    // The heading follows the pasted text just as it follows typing.
    QCOMPARE(headingOf(nb, RecordKind::Plots).text(), QStringLiteral("Omega"));
}

void TestNotebook::helpSetupAndFonts() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(chooseFromMenu(nb, "helpAction"));
    // Help is asked for topic 12.
    QCOMPARE(f.recording.help.topics, std::vector<int>{12});
    QSignalSpy setup(&nb, &NotebookWindow::setupRequested);
    QVERIFY(chooseFromMenu(nb, "setupAction"));
    QCOMPARE(setup.count(), 1);

    // A cancelled font dialog gives the notes the dialog's font.
    QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    answerFontDialog(std::nullopt);
    QVERIFY(chooseFromMenu(nb, "fontsAction"));
    QCOMPARE(notes.font().pixelSize(), 11);
    QCOMPARE(notes.font().family(), QStringLiteral("MS Sans Serif"));
    // A chosen font stays the dialog's font, also for a later cancel.
    answerFontDialog(QFont("DejaVu Serif", 14));
    QVERIFY(chooseFromMenu(nb, "fontsAction"));
    answerFontDialog(std::nullopt);
    QVERIFY(chooseFromMenu(nb, "fontsAction"));
    // The later cancel left the chosen 14-point font in place.
    QCOMPARE(notes.font().pointSize(), 14);
    QVERIFY(nb.close());
    const ConfigFile ini(configFilePath());
    // Closing stores the memo font, with 14 as its size field.
    QVERIFY(QString::fromStdString(ini.readString("Fonts", "Memos", "")).contains(",14,"));
}

void TestNotebook::fontReadAtActivation() {
    NotebookFixture f;
    ConfigFile ini(configFilePath());
    // The font line is written before activation, which reads it and sets family, colour, size and
    // style.
    ini.writeString("Fonts", "Memos", "DejaVu Serif,clRed,16,v,bi");
    NotebookWindow& nb = f.activated();
    const QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    QCOMPARE(notes.font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(notes.font().pointSize(), 16);
    QVERIFY(notes.font().bold() && notes.font().italic());
    QCOMPARE(notes.palette().color(QPalette::Text), QColor(Qt::red));
    ini.writeString("Fonts", "Memos", "broken,clRed,16"); // incomplete: no change
    reopen(nb);
    QCOMPARE(notes.font().pointSize(), 16);
}

void TestNotebook::escapeAndMaximize() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    // Escape leaves the notebook open.
    QTest::keyClick(&nb, Qt::Key_Escape);
    QVERIFY(nb.isVisible());
    nb.setWindowState(Qt::WindowMaximized);
    QVERIFY(nb.windowState() & Qt::WindowMaximized);
    QVERIFY(nb.close());
}

// The writer enlarges the notebook: the notes and the texts take the room,
// and the next run opens it at that size.
void TestNotebook::enlargedNotebookKeepsItsSize() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QCOMPARE(nb.size(), QSize(502, 332)); // no size stored yet
    QPlainTextEdit& notes = memoOf(nb, RecordKind::Characters);
    const QSize notesBefore = notes.size();
    showPage(nb, "Scenes");
    QPlainTextEdit& scene = memoOf(nb, RecordKind::Scenes);
    QTRY_VERIFY(scene.isVisible());
    const QSize sceneBefore = scene.size();
    showPage(nb, "Characters");
    nb.resize(800, 600);
    QTRY_COMPARE(nb.size(), QSize(800, 600));
    // The notes grow by exactly what the window grew: 800 − 502 = 298 wide and 600 − 332 = 268
    // high.
    QCOMPARE(notes.size(), notesBefore + QSize(298, 268));
    showPage(nb, "Scenes");
    // The scene memo was on a hidden page during the resize, so its new size is waited for once
    // the page is shown.
    QTRY_COMPARE(scene.size(), sceneBefore + QSize(298, 268));
    QVERIFY(nb.close());
    const ConfigFile ini(configFilePath());
    // The size is stored at close as width "x" height.
    QCOMPARE(ini.readString("Notebook", "Size", ""), std::string("800x600"));

    NotebookWindow next(f.recording.services(), f.settings);
    next.show();
    QCOMPARE(next.size(), QSize(800, 600));
    next.setWindowState(Qt::WindowMaximized);
    QVERIFY(next.close());
    // Maximized is stored as a suffix after the normal size, which stays 800x600.
    QCOMPARE(ini.readString("Notebook", "Size", ""), std::string("800x600 maximized"));
    NotebookWindow maximized(f.recording.services(), f.settings);
    maximized.show();
    // The new window reads the stored line and opens maximized.
    QVERIFY(maximized.windowState() & Qt::WindowMaximized);
    QVERIFY(maximized.close());

    // A size the notebook cannot take leaves it at its own.
    for (const char* stored : {"junk", "100x100", "x600"}) {
        ConfigFile(configFilePath()).writeString("Notebook", "Size", stored);
        NotebookWindow other(f.recording.services(), f.settings);
        other.show();
        QVERIFY2(other.size() == QSize(502, 332), stored);
        QVERIFY(other.close());
    }
}

// The icon buttons name themselves beside their icons when the window is wide
// enough, and never grow past the window.
void TestNotebook::buttonTextsWhereThereIsRoom() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    // Collects the styles of the visible tool buttons on a page, so a single-element set means all
    // of them share one style.
    const auto styles = [&nb](RecordKind kind) {
        QSet<Qt::ToolButtonStyle> shown;
        for (QToolButton* button : pageOf(nb, kind).findChildren<QToolButton*>()) {
            if (button->isVisible())
                shown << button->toolButtonStyle();
        }
        return shown;
    };
    // A page fits when its minimum size hint is no wider than the page itself, so no button pushes
    // past the window.
    const auto fits = [&nb](RecordKind kind) {
        const QWidget& page = pageOf(nb, kind);
        return page.minimumSizeHint().width() <= page.width();
    };
    // Dereferenced without a check: it is only used while a record page is in front.
    const auto kindShown = [&nb] { return *kindOfCaption(activePage(nb).toStdString()); };
    const QSet<Qt::ToolButtonStyle> iconOnly{Qt::ToolButtonIconOnly};
    const QSet<Qt::ToolButtonStyle> withText{Qt::ToolButtonTextBesideIcon};
    auto& saveButton = control<QToolButton>(&nb, "saveButton");
    // The Save button shows its text from the start, whatever the window's width.
    QCOMPARE(saveButton.toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    QCOMPARE(saveButton.text(), QStringLiteral("Save"));
    showPage(nb, "Plots");
    QTRY_VERIFY(fits(RecordKind::Plots));
    QCOMPARE(styles(RecordKind::Plots), iconOnly); // the moves have no room at first
    showPage(nb, "Characters");
    QTRY_VERIFY(fits(RecordKind::Characters));

    // At 1000 pixels wide every move button on both pages shows its text beside its icon, and the
    // page still fits.
    nb.resize(1000, 600);
    for (const char* page : {"Plots", "Characters"}) {
        showPage(nb, page);
        QTRY_COMPARE(styles(kindShown()), withText);
        QVERIFY(fits(kindShown()));
    }
    QCOMPARE(moveButtonOf(nb, RecordKind::Plots, "firstRecord").text(),
             QStringLiteral("First record"));

    // Shrinking back to the starting size returns the move buttons to icons only.
    nb.resize(502, 332);
    QTRY_COMPARE(nb.size(), QSize(502, 332));
    showPage(nb, "Plots");
    QTRY_COMPARE(styles(RecordKind::Plots), iconOnly);
}

PELVAN_TEST_MAIN(TestNotebook)
#include "tst_notebook.moc"
