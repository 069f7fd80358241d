// The notebook's search: the find dialog, the deferred search, F3, Jump to
// Character, and opening the notebook from the main window and by "-c".
#include "notebookfixture.h"

#include "brainstorm/brainstormwindow.h"
#include "platform/fileio.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <functional>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Fills the find dialog once it is open and presses "Search...".
void answerFind(const QString& text, const char* choice) {
    // The lambda copies the text but keeps only the pointer `choice`, so the characters it points
    // to must stay alive until the dialog opens; in `searchFor` the dialog opens inside the
    // caller's own statement, so a `qPrintable` temporary passed in is still alive then.
    whenModal([text, choice](QWidget* dialog) {
        control<QLineEdit>(dialog, "searchTextEdit").setText(text);
        control<QRadioButton>(dialog, choice).setChecked(true);
        QTest::mouseClick(&control<QPushButton>(dialog, "searchButton"), Qt::LeftButton);
    });
}

// Searches on the page in front by the popup menu's "Search".
void searchFor(const NotebookWindow& nb, const QString& text, const char* choice) {
    // The answer is queued before the menu is used because the find dialog is modal: the menu
    // choice blocks in it, and only the queued action closes it again.
    answerFind(text, choice);
    // A failing QVERIFY returns from this helper only, so the calling test records the failure but
    // carries on past the call.
    QVERIFY(chooseFromMenu(nb, "searchAction"));
}

// Acts on every modal window that opens while it lives, and counts them.
class ModalWatch final : public QObject {
public:
    // With no action given, each modal window is rejected as soon as it is seen, which lets a test
    // prove that no dialog opened by checking that `opened` stayed 0.
    explicit ModalWatch(std::function<void(QWidget*)> action = closeIt)
        : action_(std::move(action)) {
        // The timer is a member, so polling stops when the watch is destroyed; tests put a watch
        // in its own scope to end its effect at the closing brace.
        connect(&timer_, &QTimer::timeout, this, &ModalWatch::poll);
        timer_.start(10);
    }
    // Counts each modal widget acted on; one that is still active after its action returned is
    // counted again on a later poll.
    int opened = 0;

private:
    // The cast assumes that every modal widget seen is a QDialog.
    static void closeIt(QWidget* dialog) { static_cast<QDialog*>(dialog)->done(QDialog::Rejected); }
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // `handled_` is set only while the action runs: an action that spins a nested event loop
        // (running the search timer, closing the notebook) lets the timer fire again with the same
        // modal still active, and without this check the action would re-enter on the same widget.
        if (modal == nullptr || !modal->isVisible() || modal == handled_)
            return;
        handled_ = modal;
        ++opened;
        action_(modal);
        // Cleared after the action, so a modal that the action left open is acted on again at the
        // next tick.
        handled_ = nullptr;
    }

    // The action receives the modal widget; the default `closeIt` rejects it.
    std::function<void(QWidget*)> action_;
    QTimer timer_;
    // The modal widget whose action is running now, or null between actions.
    QWidget* handled_ = nullptr;
};

// The window active again, as after a dialog it waited for has closed.
void activate(QWidget& window) {
    // Key clicks sent after a dialog has closed reach the window's shortcuts only once it is the
    // active window again; this waits for that.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Activates another window and then `window` again.
void comeBackTo(QWidget& window) {
    // A throwaway top-level widget that takes the activation for a moment; it is destroyed on
    // return, after `window` has become active again.
    QWidget other;
    other.show();
    other.activateWindow();
    // QTRY_VERIFY polls the condition, up to its default timeout, while processing events.
    QTRY_VERIFY(other.isActiveWindow());
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
}

} // namespace

// Each private slot is one test case run by QtTest; a slot ending in `_data` fills the rows that
// the slot of the same name reads with QFETCH.
class TestNotebookSearch final : public QObject {
    Q_OBJECT
private slots:
    void findDialog();
    void typingGoesIntoTheSearchBox();
    void dialogAnswer_data();
    void dialogAnswer();
    void search_data();
    void search();
    void searchFromAnAddedRecord();
    void groupOnlyOnCharacters();
    void noSearchOnStimulate();
    void f3OpensDialogThenRepeats();
    void repeatedGroupSearchOnTextPageSearchesTitles();
    void cancelledSearchIsNotRepeated();
    void titleIsTheFirstLineOnly();
    void realTimerRunsTheRequestOnce();
    void fileErrorEndsTheSearch();
    void searchShowsWhereItIs();
    void stoppedSearch_data();
    void stoppedSearch();
    void stoppedJumpToCharacter();
    void jumpToCharacter();
    void jumpToCharacterNamedInALine_data();
    void jumpToCharacterNamedInALine();
    void mainWindowOpensNotebook();
    void commandLine_data();
    void commandLine();
};

void TestNotebookSearch::findDialog() {
    RecordingServices recording;
    FindDialog find(recording.services());
    QCOMPARE(find.objectName(), QStringLiteral("FindDialog"));
    QCOMPARE(find.windowTitle(), QStringLiteral("Find..."));
    // The dialog's size is checked to the exact pixel, so any change to the layout fails here.
    QCOMPARE(find.size(), QSize(339, 124));
    QCOMPARE(shownCaption(control<QLabel>(&find, "findLabel").text()), QStringLiteral("Find"));
    auto& text = control<QLineEdit>(&find, "searchTextEdit");
    QCOMPARE(text.text(), QString());
    QCOMPARE(text.placeholderText(), QStringLiteral("SearchText"));
    auto& nameTitle = control<QRadioButton>(&find, "nameTitleButton");
    auto& group = control<QRadioButton>(&find, "groupButton");
    auto& restOfText = control<QRadioButton>(&find, "restOfTextButton");
    auto& search = control<QPushButton>(&find, "searchButton");
    auto& cancel = control<QPushButton>(&find, "cancelButton");
    QCOMPARE(shownCaption(nameTitle.text()), QStringLiteral("Name/Title"));
    QCOMPARE(shownCaption(group.text()), QStringLiteral("Group"));
    QCOMPARE(shownCaption(restOfText.text()), QStringLiteral("Rest of Text"));
    QCOMPARE(shownCaption(search.text()), QStringLiteral("Search..."));
    QCOMPARE(cancel.text(), QStringLiteral("Cancel"));
    QVERIFY(nameTitle.isChecked());
    QMenu& menu = control<QMenu>(&find, "popupMenu");
    QCOMPARE(menu.actions().size(), 1);
    QCOMPARE(menu.actions()[0]->text(), QStringLiteral("Help"));
    // The expected tab order is the text box, Search, Cancel, then the three radio buttons; the
    // loop makes five comparisons for the six widgets.
    const QList<QWidget*> order{&text, &search, &cancel, &nameTitle, &group, &restOfText};
    for (int i = 0; i + 1 < order.size(); ++i)
        QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);

    QWidget* focused = nullptr;
    // The action runs inside `ask`, while the dialog's own event loop is running.
    whenModal([&focused](QWidget* dialog) {
        // The focus arrives with the window's activation, which may come a
        // moment after it shows on a busy machine.
        (void)QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 5000);
        focused = QApplication::focusWidget();
        // F1 is sent to whichever widget has the focus; the help request it causes is checked
        // against topic 34 below.
        QTest::keyClick(focused, Qt::Key_F1);
        static_cast<QDialog*>(dialog)->reject();
    });
    // Blocks until the queued action rejects the dialog.
    find.ask(true, SearchField::NameTitle);
    QCOMPARE(focused, static_cast<QWidget*>(&text));
    // Exactly one help request was made, for topic 34.
    QCOMPARE(recording.help.topics, std::vector<int>{34});
}

// The writer types the text to find as soon as the dialog opens; opened
// again, it holds the last text searched for, selected, so typing replaces it.
void TestNotebookSearch::typingGoesIntoTheSearchBox() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    QString heldBefore;
    // Queues an answer that notes what the box held, fully selected, before typing: "?" if it was
    // not all selected, a fixed phrase if the focus was not on a line edit at all.
    const auto typeAndSearch = [&heldBefore](const QString& typed) {
        whenModal([&heldBefore, typed](QWidget* dialog) {
            (void)QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 5000);
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (box == nullptr) {
                heldBefore = QStringLiteral("the focus outside the box");
                static_cast<QDialog*>(dialog)->reject();
                return;
            }
            // An empty box counts as all selected, since the empty selection equals the empty
            // text; the first opening therefore leaves `heldBefore` empty.
            heldBefore = box->selectedText() == box->text() ? box->text() : QStringLiteral("?");
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
        });
    };
    typeAndSearch("jo");
    // With no search made yet, F3 opens the find dialog and the queued answer types "jo".
    QTest::keyClick(&memoOf(nb, RecordKind::Characters), Qt::Key_F3); // no search made yet
    QCOMPARE(heldBefore, QString());
    // The search runs only when its timer fires; "jo" is found in record 2, "Mary Jones".
    runSearchTimer(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));

    typeAndSearch("Bob");
    QVERIFY(chooseFromMenu(nb, "searchAction"));
    // The second opening held the earlier "jo", fully selected, so the typed "Bob" replaced it.
    QCOMPARE(heldBefore, QStringLiteral("jo"));
    runSearchTimer(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Bob O'Neil"));
}

void TestNotebookSearch::dialogAnswer_data() {
    QTest::addColumn<QString>("action");
    // Each row's `previous` is the field passed to `ask` as the last search; `field` is the one
    // the answer must carry.
    QTest::addColumn<int>("previous"); // -1: the last search was cancelled
    QTest::addColumn<int>("field");    // -1: cancelled
    // Most rows use Group as the last field, so a field that is kept can be told apart from Rest
    // of Text, which the test checks before asking.
    const int group = int(SearchField::Group);
    QTest::newRow("Name/Title") << "nameTitleButton" << group << int(SearchField::NameTitle);
    QTest::newRow("Group") << "groupButton" << int(SearchField::NameTitle) << group;
    QTest::newRow("Rest of Text") << "restOfTextButton" << group << int(SearchField::RestOfText);
    // With no radio button checked, the answer falls back to the last search's field.
    QTest::newRow("none checked keeps") << "none" << group << group;
    QTest::newRow("Cancel") << "cancel" << group << -1;
    QTest::newRow("Escape is Cancel") << "escape" << group << -1;
    // The close box keeps the last field; the next row shows that it keeps a cancelled one too,
    // both -1.
    QTest::newRow("close box keeps") << "close" << group << group;
    QTest::newRow("close box keeps a cancel") << "close" << -1 << -1;
    // Enter in the text box answers like Search, taking the checked Rest of Text.
    QTest::newRow("Enter in the search text") << "enter" << group << int(SearchField::RestOfText);
    // The Enter that chose "Search" in the popup menu is let go in the text
    // box: it must not start the old search before the user types.
    QTest::newRow("release of an Enter pressed elsewhere") << "stray" << group << -1;
}

// Drives a single `ask` through the way each row closes the dialog, then checks the text and the
// field it returned.
void TestNotebookSearch::dialogAnswer() {
    QFETCH(QString, action);
    QFETCH(int, previous);
    QFETCH(int, field);
    RecordingServices recording;
    FindDialog find(recording.services());
    auto& text = control<QLineEdit>(&find, "searchTextEdit");
    auto& cancel = control<QPushButton>(&find, "cancelButton");
    // Rest of Text is checked before asking, so rows that pick no button of their own expect it.
    control<QRadioButton>(&find, "restOfTextButton").setChecked(true);
    // Captures by reference are valid because every local outlives `ask`, which runs the action
    // and returns only after the dialog has closed.
    whenModal([&](QWidget*) {
        // The text is set in every branch, so each answer, cancelled ones included, carries
        // "typed".
        text.setText(QStringLiteral("typed"));
        if (action == "cancel") {
            QTest::mouseClick(&cancel, Qt::LeftButton);
        } else if (action == "escape") {
            QTest::keyClick(&text, Qt::Key_Escape);
        } else if (action == "close") {
            find.close();
        } else if (action == "enter") {
            QTest::keyClick(&text, Qt::Key_Return);
        } else if (action == "stray") {
            // A release without its press must leave the dialog open; Cancel then ends it, which
            // is why this row expects -1.
            QTest::keyRelease(&text, Qt::Key_Return);
            QVERIFY(find.isVisible());
            QTest::mouseClick(&cancel, Qt::LeftButton);
        } else {
            auto& restOfText = control<QRadioButton>(&find, "restOfTextButton");
            if (action == "none") {
                // An auto-exclusive radio button cannot be unchecked on its own; turning
                // exclusivity off lets the dialog have no button checked.
                restOfText.setAutoExclusive(false);
                restOfText.setChecked(false);
            } else {
                control<QRadioButton>(&find, action).setChecked(true);
            }
            QTest::mouseClick(&control<QPushButton>(&find, "searchButton"), Qt::LeftButton);
        }
    });
    // A `previous` of -1 becomes `nullopt`, the state after a cancelled search.
    const std::optional<SearchField> before =
        previous < 0 ? std::nullopt : std::optional(SearchField(previous));
    const SearchRequest answer = find.ask(true, before);
    QVERIFY(!find.isVisible());
    QCOMPARE(answer.text, QStringLiteral("typed"));
    // An answer with no field, meaning a cancel, is compared as -1.
    QCOMPARE(answer.field ? int(*answer.field) : -1, field);
}

// The fixture's characters are record 1 "Anna Smith", 2 "Mary Jones" and 3 "Bob O'Neil"; `start`
// is the record shown before the search and `shown` is the one shown after it.
void TestNotebookSearch::search_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact name in any case, at once") << 1 << "ANNA smith"
                                                     << "nameTitleButton" << 1 << true;
    QTest::newRow("lower-case letters inside a name") << 1 << "jo"
                                                      << "nameTitleButton" << 2 << true;
    // "oneil" is found because "Bob O'Neil" reduced to letters is "boboneil", which contains it.
    QTest::newRow("across punctuation") << 1 << "oneil"
                                        << "nameTitleButton" << 3 << true;
    // The search text is reduced as the name is: letters only, case ignored.
    QTest::newRow("a capital finds part of a name") << 1 << "Jo"
                                                    << "nameTitleButton" << 2 << true;
    QTest::newRow("a first name as typed") << 1 << "Bob"
                                           << "nameTitleButton" << 3 << true;
    // "Bob O'" reduces to "bobo", also found in "boboneil".
    QTest::newRow("blank and punctuation in the text") << 1 << "Bob O'"
                                                       << "nameTitleButton" << 3 << true;
    // Starting at record 2, the search goes on past record 3 and wraps to record 1, whose notes
    // hold "@anna.txt".
    QTest::newRow("no letters: as typed, anywhere") << 2 << "@"
                                                    << "restOfTextButton" << 1 << true;
    // Not found, so record 1 stays and the not-found message is shown.
    QTest::newRow("empty finds an empty name only") << 1 << ""
                                                    << "nameTitleButton" << 1 << false;
    QTest::newRow("group") << 1 << "south"
                           << "groupButton" << 2 << true;
    QTest::newRow("notes") << 1 << "french"
                           << "restOfTextButton" << 2 << true;
    // Past the last record the search goes on from the first one up to where
    // it started.
    QTest::newRow("on from the first record") << 2 << "anna"
                                              << "nameTitleButton" << 1 << true;
    QTest::newRow("from the last record") << 3 << "mary"
                                          << "nameTitleButton" << 2 << true;
    // From record 2 the search wraps all the way back to 2 and stops there, showing the message.
    QTest::newRow("around, not found") << 2 << "zzz"
                                       << "nameTitleButton" << 2 << false;
    QTest::newRow("from the last, not found") << 3 << "zzz"
                                              << "nameTitleButton" << 3 << false;
}

// Runs one search row against a fresh fixture and checks the record shown, the Previous button,
// the message and the file.
void TestNotebookSearch::search() {
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, choice);
    QFETCH(int, shown);
    QFETCH(bool, found);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    jumpTo(nb, c, start);
    searchFor(nb, text, qPrintable(choice));
    // Right after the dialog closes only the timer is running; the number box still shows the
    // start record.
    QVERIFY(searchTimer(nb).isActive()); // the search itself waits for the timer
    QCOMPARE(numberBoxOf(nb, c).value(), start);
    runSearchTimer(nb);
    QVERIFY(!searchTimer(nb).isActive());
    QCOMPARE(numberBoxOf(nb, c).value(), shown);
    // Previous is enabled only when the record found is not the first.
    QCOMPARE(moveOf(nb, c, "previousRecord").isEnabled(), shown > 1);
    if (found)
        QVERIFY(f.messages().isEmpty());
    else
        QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    // The character file is byte for byte the fixture's, so searching wrote nothing.
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
}

void TestNotebookSearch::searchFromAnAddedRecord() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    writeFile("char.tem", "BIRTHPLACE:\r\n");
    // The template file is written before the record is added.
    QVERIFY(navigate(nb, c, "addRecord"));
    field(nb, "nameEdit").setText("Lucy Gray");
    searchFor(nb, "Mary", "nameTitleButton");
    runSearchTimer(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));
    QVERIFY(f.messages().isEmpty());
    // The added character was stored as moving away from it stores it.
    QCOMPARE(countRecords("char.obj"), 4);
    QCOMPARE(storedCharacter("char.obj", 4).name, std::string("Lucy Gray"));
}

void TestNotebookSearch::groupOnlyOnCharacters() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    // Group is checked on the notebook's find dialog beforehand, so each page below must both
    // disable it and clear it.
    auto& group = control<QRadioButton>(&f.findDialog(), "groupButton");
    group.setChecked(true);
    bool enabled = true;
    bool checked = true;
    const auto look = [&](QWidget* dialog) {
        enabled = group.isEnabled();
        checked = group.isChecked();
        // Cancel closes the dialog without starting a search.
        control<QPushButton>(dialog, "cancelButton").click();
    };
    for (const char* page : {"Plots", "Scenes", "Objects", "Lessons", "Stimulate"}) {
        showPage(nb, page);
        whenModal(look);
        QVERIFY(chooseFromMenu(nb, "searchAction"));
        // The failure message names the page that failed.
        QVERIFY2(!enabled && !checked, page);
    }
    showPage(nb, "Characters");
    whenModal(look);
    QVERIFY(chooseFromMenu(nb, "searchAction"));
    // Back on Characters only the enabled state is checked, since the earlier pages have already
    // unchecked the button.
    QVERIFY(enabled);
}

void TestNotebookSearch::noSearchOnStimulate() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    showPage(nb, "Stimulate");
    searchFor(nb, "anna", "nameTitleButton");
    // The dialog was answered with Search, yet no search was queued on this page.
    QVERIFY(!searchTimer(nb).isActive());
}

void TestNotebookSearch::f3OpensDialogThenRepeats() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    answerFind("jo", "nameTitleButton");
    // The memo has the focus; as no search was made yet, F3 opens the dialog, which `answerFind`
    // answers.
    QTest::keyClick(&memoOf(nb, RecordKind::Characters), Qt::Key_F3); // nothing searched yet
    QVERIFY(searchTimer(nb).isActive());
    runSearchTimer(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));

    // From here on any dialog is closed and counted, so `opened` staying 0 proves that the second
    // F3 asked nothing.
    const ModalWatch watch;
    activate(nb);
    // The repeat starts at the record shown, and "Mary Jones" still holds "jo", so the page does
    // not move.
    QTest::keyClick(&field(nb, "nameEdit"), Qt::Key_F3); // again, from any control: no dialog
    QVERIFY(searchTimer(nb).isActive());
    runSearchTimer(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones")); // the same record still matches
    QCOMPARE(watch.opened, 0);
    QVERIFY(control<QAction>(&nb, "searchAgainAction").shortcut() == QKeySequence(Qt::Key_F3));
}

void TestNotebookSearch::repeatedGroupSearchOnTextPageSearchesTitles() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    searchFor(nb, "gamma", "groupButton");
    // Group "gamma" is not found among the characters, so record 1 stays and the message is shown.
    runSearchTimer(nb); // no group "gamma": back to the first character
    QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    // The message is cleared so that the check below sees only the repeated search's messages.
    f.recording.messages.shown.clear();
    showPage(nb, "Scenes");
    activate(nb);
    // F3 repeats the Group search here, and on Scenes it looks in the titles: scene 3, "Gamma", is
    // found.
    QTest::keyClick(&memoOf(nb, RecordKind::Scenes), Qt::Key_F3);
    runSearchTimer(nb);
    QCOMPARE(numberBoxOf(nb, RecordKind::Scenes).value(), 3);
    QCOMPARE(headingOf(nb, RecordKind::Scenes).text(), QStringLiteral("Gamma"));
    QVERIFY(f.messages().isEmpty());
    // The characters page kept its record 1.
    QCOMPARE(numberBoxOf(nb, RecordKind::Characters).value(), 1);
}

void TestNotebookSearch::cancelledSearchIsNotRepeated() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    // Each call queues an answer that types "bob" and then cancels.
    const auto typeAndCancel = [] {
        whenModal([](QWidget* dialog) {
            control<QLineEdit>(dialog, "searchTextEdit").setText("bob");
            control<QPushButton>(dialog, "cancelButton").click();
        });
    };
    typeAndCancel();
    QVERIFY(chooseFromMenu(nb, "searchAction"));
    QVERIFY(!searchTimer(nb).isActive());
    {
        // No search was made: F3 asks for one.
        const ModalWatch watch;
        activate(nb);
        QTest::keyClick(&field(nb, "nameEdit"), Qt::Key_F3);
        // QTRY_COMPARE because the watch sees the dialog only at its next 10 ms poll.
        QTRY_COMPARE(watch.opened, 1);
    }
    QVERIFY(!searchTimer(nb).isActive());

    // A cancelled dialog keeps the last search made for F3, and its text.
    searchFor(nb, "mary", "nameTitleButton");
    runSearchTimer(nb);
    activate(nb);
    typeAndCancel();
    QVERIFY(chooseFromMenu(nb, "searchAction"));
    // The box shows the last search made, "mary", not the cancelled "bob".
    QCOMPARE(control<QLineEdit>(&f.findDialog(), "searchTextEdit").text(), QStringLiteral("mary"));
    // Back to record 1, so the repeated search must move on to record 2 to find Mary.
    QVERIFY(navigate(nb, RecordKind::Characters, "firstRecord"));
    const ModalWatch watch;
    activate(nb);
    QTest::keyClick(&field(nb, "nameEdit"), Qt::Key_F3);
    runSearchTimer(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));
    QCOMPARE(watch.opened, 0);
}

void TestNotebookSearch::titleIsTheFirstLineOnly() {
    NotebookFixture f;
    // The lessons file is replaced with the contents of `texts.obj` before the notebook opens.
    install("texts.obj", "less.obj");
    NotebookWindow& nb = f.activated();
    const RecordKind lessons = RecordKind::Lessons;
    showPage(nb, "Lessons");
    searchFor(nb, "second", "nameTitleButton");
    runSearchTimer(nb);
    QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    QCOMPARE(numberBoxOf(nb, lessons).value(), 1);
    // Still on lesson 1, since "second" was not found in the title.
    QVERIFY(!moveOf(nb, lessons, "previousRecord").isEnabled());
    searchFor(nb, "second", "restOfTextButton");
    runSearchTimer(nb);
    QCOMPARE(numberBoxOf(nb, lessons).value(), 1);
    // Still one message: the Rest of Text search found "second" without showing another.
    QCOMPARE(f.messages().size(), 1);
}

// No `runSearchTimer` here: the real timer must fire by itself, and it must run only the last
// request.
void TestNotebookSearch::realTimerRunsTheRequestOnce() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    searchFor(nb, "bob", "nameTitleButton");
    // Had the "bob" request also run, "Bob O'Neil" would be shown at the end.
    searchFor(nb, "mary", "nameTitleButton"); // replaces the first request
    QTRY_VERIFY_WITH_TIMEOUT(!searchTimer(nb).isActive(), 5000);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));
    QVERIFY(f.messages().isEmpty());
}

void TestNotebookSearch::fileErrorEndsTheSearch() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    searchFor(nb, "zzz", "nameTitleButton");
    // The file is rewritten after the request but before the timer fires, so the search reads the
    // changed file.
    writeFile("char.obj", "#Anna Smith\r\n##\r\n"); // changed behind the notebook's back
    runSearchTimer(nb);
    QVERIFY(!searchTimer(nb).isActive());
    // Exactly one message, the file error captioned "Pelvan" naming char.obj, and no not-found
    // message after it.
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QCOMPARE(f.recording.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(f.recording.messages.shown[0].text.contains("char.obj"));
}

void TestNotebookSearch::searchShowsWhereItIs() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    searchFor(nb, "oneil", "nameTitleButton");
    int numberShown = 0;
    QString nameWhileSearching;
    // The zero-delay call runs during the search, which processes events between records, and
    // records what is shown at that moment.
    QTimer::singleShot(0, &nb, [&] {
        numberShown = numberBoxOf(nb, c).value();
        nameWhileSearching = nameShown(nb);
    });
    runSearchTimer(nb);
    // The record compared shows in the number box while the page keeps its
    // record; only the record found is put on the page.
    QCOMPARE(numberShown, 2);
    QCOMPARE(nameWhileSearching, QStringLiteral("Anna Smith"));
    QCOMPARE(nameShown(nb), QStringLiteral("Bob O'Neil"));
    QCOMPARE(numberBoxOf(nb, c).value(), 3);
    QVERIFY(moveOf(nb, c, "previousRecord").isEnabled());
    // Record 3 is the last of the three, so Next is disabled.
    QVERIFY(!moveOf(nb, c, "nextRecord").isEnabled());
}

void TestNotebookSearch::stoppedSearch_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    // The first row fails on each record; the other two are stopped before reaching record 3, the
    // match.
    QTest::newRow("Escape, nothing to find") << "zzz"
                                             << "escape";
    QTest::newRow("Escape before the match") << "oneil"
                                             << "escape";
    QTest::newRow("closing the notebook") << "oneil"
                                          << "close";
}

void TestNotebookSearch::stoppedSearch() {
    QFETCH(QString, text);
    QFETCH(QString, how);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    // The notes are typed but not yet stored when the search starts.
    setMemo(memoOf(nb, c), "likes coffee"); // typed, as the search starts
    searchFor(nb, text, "nameTitleButton");
    // Runs during the search, stopping it by Escape in the memo or by closing the notebook.
    QTimer::singleShot(0, &nb, [&] {
        if (how == "escape")
            QTest::keyClick(&memoOf(nb, c), Qt::Key_Escape);
        else
            nb.close();
    });
    runSearchTimer(nb);
    // Closing hides the notebook; Escape leaves it open.
    QCOMPARE(nb.isVisible(), how != "close");
    QCOMPARE(numberBoxOf(nb, c).value(), 1);
    QCOMPARE(nameShown(nb), QStringLiteral("Anna Smith"));
    QCOMPARE(shownLines(memoOf(nb, c)), QStringList{"likes coffee"});
    QVERIFY(f.messages().isEmpty());
    // The typed notes went to their own record and nowhere else.
    CharacterRecord first = storedCharacter("char.obj", 1);
    QCOMPARE(first.notes, std::vector<std::string>{"likes coffee"});
    // With its notes put back to the fixture's, record 1 equals the fixture's record 1, so only
    // its notes changed.
    first.notes = {"@anna.txt", "likes tea"};
    QCOMPARE(first, storedCharacter(fixturePath("notebook/chars3.obj").c_str(), 1));
    for (int n : {2, 3})
        QCOMPARE(storedCharacter("char.obj", n),
                 storedCharacter(fixturePath("notebook/chars3.obj").c_str(), n));

    // A search stopped is over: the next one runs to its end.
    if (how == "close")
        nb.show();
    searchFor(nb, "oneil", "nameTitleButton");
    runSearchTimer(nb);
    QCOMPARE(nameShown(nb), QStringLiteral("Bob O'Neil"));
}

void TestNotebookSearch::stoppedJumpToCharacter() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    // Character 2, "Mary Jones", is shown before the jump; the plot names character 3.
    QVERIFY(navigate(nb, c, "nextRecord"));
    showPage(nb, "Plots");
    memoOf(nb, RecordKind::Plots).setPlainText("Bob O'Neil");
    QVERIFY(chooseFromMenu(nb, "jumpToCharacterAction"));
    // Escape reaches the notebook during the jump's search.
    QTimer::singleShot(0, &nb, [&] { QTest::keyClick(&nb, Qt::Key_Escape); });
    runSearchTimer(nb);
    // As when the character is not found: the one shown before comes back.
    QCOMPARE(activePage(nb), QStringLiteral("Plots"));
    QCOMPARE(numberBoxOf(nb, c).value(), 2);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));
    QVERIFY(f.messages().isEmpty());
    // The file is unchanged, since the search was stopped before any record was stored.
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
}

void TestNotebookSearch::jumpToCharacter() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    const RecordKind c = RecordKind::Characters;
    QVERIFY(navigate(nb, c, "lastRecord"));
    showPage(nb, "Plots");
    QPlainTextEdit& plot = memoOf(nb, RecordKind::Plots);
    plot.setPlainText("Intro\nMary Jones\nLucy Gray");
    QTextCursor cursor = plot.textCursor();
    // "Intro" and its newline take positions 0 to 5, so position 8 lies between "Ma" and "ry".
    cursor.setPosition(8); // inside "Mary Jones"
    plot.setTextCursor(cursor);
    QVERIFY(chooseFromMenu(nb, "jumpToCharacterAction"));
    // The page turns only when the deferred search has run.
    QCOMPARE(activePage(nb), QStringLiteral("Plots")); // until the search has run
    runSearchTimer(nb);
    QCOMPARE(activePage(nb), QStringLiteral("Characters"));
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));

    // Not found: the character shown before comes back, the page stays.
    showPage(nb, "Plots");
    // The last position of the text, on the line "Lucy Gray", which is not among the three stored
    // characters.
    cursor.setPosition(plot.document()->characterCount() - 1);
    plot.setTextCursor(cursor);
    QVERIFY(chooseFromMenu(nb, "jumpToCharacterAction"));
    runSearchTimer(nb);
    QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    QCOMPARE(activePage(nb), QStringLiteral("Plots"));
    // Character 2, found by the earlier jump, comes back.
    QCOMPARE(numberBoxOf(nb, c).value(), 2);
    QCOMPARE(nameShown(nb), QStringLiteral("Mary Jones"));

    // A failed search before does not keep a later one from turning the page.
    cursor.setPosition(0);
    plot.setTextCursor(cursor);
    plot.setPlainText("Bob O'Neil");
    QVERIFY(chooseFromMenu(nb, "jumpToCharacterAction"));
    runSearchTimer(nb);
    QCOMPARE(activePage(nb), QStringLiteral("Characters"));
    QCOMPARE(numberBoxOf(nb, c).value(), 3);

    // Only a plot names characters to jump to.
    QVERIFY(!chooseFromMenu(nb, "jumpToCharacterAction"));
}

// A line of the plot template names its character after a label; a line of
// the story names one among other words.
void TestNotebookSearch::jumpToCharacterNamedInALine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("shown");
    // The text after the colon, "Mary Jones", is record 2.
    QTest::newRow("after the label") << "PROTAGONIST:  Mary Jones" << 2;
    // Only the text after the last colon, "Bob O'Neil", is the name: record 3.
    QTest::newRow("after the last colon") << "ACT 2: ALLY: Bob O'Neil" << 3;
    // "Mary Jones", two words, is picked over "Bob", one word: record 2.
    QTest::newRow("the longest run of words") << "Then Bob met Mary Jones at the inn" << 2;
    QTest::newRow("a first name alone") << "Bob, aged ten" << 3;
}

void TestNotebookSearch::jumpToCharacterNamedInALine() {
    QFETCH(QString, line);
    QFETCH(int, shown);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    showPage(nb, "Plots");
    // One line, with the cursor in it.
    memoOf(nb, RecordKind::Plots).setPlainText(line);
    QVERIFY(chooseFromMenu(nb, "jumpToCharacterAction"));
    runSearchTimer(nb);
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(activePage(nb), QStringLiteral("Characters"));
    QCOMPARE(numberBoxOf(nb, RecordKind::Characters).value(), shown);
}

void TestNotebookSearch::mainWindowOpensNotebook() {
    // Runs with the whole program, which opens the notebook modally from the brainstorm window.
    NotebookFixture f(NotebookFixture::Windows::Program);
    install("chars3.obj", "char.obj");
    BrainstormWindow& form = f.program->brainstorm();
    form.show();
    QVERIFY(control<QAction>(&form, "notebookAction").isEnabled());
    bool minimized = false;
    bool shown = false;
    // Runs while the notebook is modal: it notes whether the main window is minimized and whether
    // the notebook shows record 1, then closes it.
    whenModal([&](QWidget* dialog) {
        minimized = form.isMinimized();
        shown = dialog == f.notebook && nameShown(*f.notebook) == "Anna Smith";
        f.notebook->close();
    });
    QVERIFY(trigger(&form, "notebookAction"));
    // The brainstorm window was minimized while the notebook was open, and after it closed it is
    // shown and no longer minimized.
    QVERIFY(minimized);
    QVERIFY(shown);
    QVERIFY(!f.notebook->isVisible());
    QVERIFY(form.isVisible());
    QVERIFY(!form.isMinimized());
}

void TestNotebookSearch::commandLine_data() {
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-c and a name") << QStringList{"-c", "Bob O'Neil"} << true << "Bob O'Neil";
    // "-c" is matched with its case and only as the first parameter; both of these rows open
    // nothing.
    QTest::newRow("-C") << QStringList{"-C", "Bob O'Neil"} << false << "";
    QTest::newRow("-c not first") << QStringList{"x", "-c", "Bob O'Neil"} << false << "";
    // It opens, finds nothing and stays on record 1; the test below checks for the not-found
    // message.
    QTest::newRow("-c joined to the name") << QStringList{"-cBob"} << true << "Anna Smith";
}

void TestNotebookSearch::commandLine() {
    QFETCH(QStringList, parameters);
    QFETCH(bool, opens);
    QFETCH(QString, shown);
    // The parameters are given to the fixture as the program's command line.
    NotebookFixture f(NotebookFixture::Windows::Program, parameters);
    install("chars3.obj", "char.obj");
    // The start page is Plots; the test expects it still in front after the search has run.
    f.settings.startPage = "Plots"; // the search still runs through the characters
    BrainstormWindow& form = f.program->brainstorm();
    NotebookWindow& nb = *f.notebook;
    QString name;
    bool searchWaiting = false;
    {
        // A modal notebook would block here until the watch closes it.
        const ModalWatch watch([&](QWidget*) {
            searchWaiting = searchTimer(nb).isActive();
            runSearchTimer(nb);
            name = nameShown(nb);
            nb.close();
        });
        form.show();
        form.activateWindow();
        // QTRY because the notebook opens on the first activation, which may arrive after `show`
        // returns.
        QTRY_COMPARE(watch.opened, opens ? 1 : 0);
        QTRY_VERIFY(!form.isMinimized());
    }
    QCOMPARE(searchWaiting, opens);
    QCOMPARE(name, shown);
    // The file was never written from a page that was not loaded.
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    if (parameters == QStringList{"-cBob"})
        QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    if (opens)
        QCOMPARE(activePage(nb), QStringLiteral("Plots"));

    // Only the first activation looks at the command line.
    const ModalWatch again;
    comeBackTo(form);
    QCOMPARE(again.opened, 0);
}

PELVAN_TEST_MAIN(TestNotebookSearch)
#include "tst_notebooksearch.moc"
