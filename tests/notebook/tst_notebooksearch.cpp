// The notebook's search: the find dialog, the deferred search, F3, Jump to
// Character, and opening the notebook from the main window and by "-c".
#include "notebookfixture.h"

#include "platform/fileio.h"
#include "brainstorm/brainstormwindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Fills the find dialog once it is open and presses "Search...".
void answerFind(const QString& text, QRadioButton* FindDialog::*choice) {
    whenModal([text, choice](QWidget* dialog) {
        auto* find = static_cast<FindDialog*>(dialog);
        find->SearchText->setText(text);
        (find->*choice)->setChecked(true);
        find->FindClick();
    });
}

// Acts on every modal window that opens while it lives, and counts them.
class ModalWatch final : public QObject {
public:
    explicit ModalWatch(std::function<void(QWidget*)> action = closeIt)
        : action_(std::move(action)) {
        connect(&timer_, &QTimer::timeout, this, &ModalWatch::poll);
        timer_.start(10);
    }
    int opened = 0;

private:
    static void closeIt(QWidget* dialog) { static_cast<QDialog*>(dialog)->done(QDialog::Rejected); }
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == handled_)
            return;
        handled_ = modal;
        ++opened;
        action_(modal);
        handled_ = nullptr;
    }

    std::function<void(QWidget*)> action_;
    QTimer timer_;
    QWidget* handled_ = nullptr;
};

} // namespace

class TestNotebookSearch final : public QObject {
    Q_OBJECT
private slots:
    void findDialog();
    void dialogOutcome_data();
    void dialogOutcome();
    void search_data();
    void search();
    void groupOnlyOnCharacters();
    void noSearchOnStimulate();
    void f3OpensDialogThenRepeats();
    void repeatedGroupSearchOnTextPageSearchesTitles();
    void titleIsTheFirstLineOnly();
    void realTimerRunsTheRequestOnce();
    void fileErrorEndsTheSearch();
    void jumpToCharacter();
    void mainWindowOpensNotebook();
    void commandLine_data();
    void commandLine();
};

void TestNotebookSearch::findDialog() {
    NotebookFixture f;
    FindDialog& find = *f.find;
    QCOMPARE(find.windowTitle(), QStringLiteral("Find..."));
    QCOMPARE(find.size(), QSize(339, 124));
    QCOMPARE(shownCaption(find.Label1->text()), QStringLiteral("Find"));
    QCOMPARE(find.SearchText->text(), QStringLiteral("SearchText"));
    QCOMPARE(shownCaption(find.NameTitle->text()), QStringLiteral("Name/Title"));
    QCOMPARE(shownCaption(find.Group->text()), QStringLiteral("Group"));
    QCOMPARE(shownCaption(find.Memobody->text()), QStringLiteral("Rest of Text"));
    QCOMPARE(shownCaption(find.Find->text()), QStringLiteral("Search..."));
    QCOMPARE(find.Cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(find.NameTitle->isChecked());
    QCOMPARE(find.PopupMenu1->actions().size(), 1);
    QCOMPARE(find.Help1->text(), QStringLiteral("Help"));
    QList<QWidget*> order{find.SearchText, find.Find,  find.Cancel,
                          find.NameTitle,  find.Group, find.Memobody};
    for (int i = 0; i + 1 < order.size(); ++i)
        QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);

    QWidget* focused = nullptr;
    whenModal([&focused](QWidget* dialog) {
        // The focus arrives with the window's activation, which may come a
        // moment after it shows on a busy machine.
        (void)QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }, 5000);
        focused = QApplication::focusWidget();
        static_cast<QDialog*>(dialog)->reject();
    });
    find.exec();
    QCOMPARE(focused, static_cast<QWidget*>(find.Find));
    find.Help1Click();
    QCOMPARE(f.recording.help.topics, std::vector<int>{34});
}

void TestNotebookSearch::dialogOutcome_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("field");
    QTest::newRow("Name/Title") << "NameTitle" << 0;
    QTest::newRow("Group") << "Group" << 1;
    QTest::newRow("Rest of Text") << "Memobody" << 2;
    QTest::newRow("none checked keeps") << "none" << 7;
    QTest::newRow("Cancel") << "cancel" << 3;
    QTest::newRow("close box keeps") << "close" << 7;
    QTest::newRow("Enter in the search text") << "enter" << 2;
    // The Enter that chose "Search" in the popup menu is let go in the text
    // box: it must not start the old search before the user types.
    QTest::newRow("release of an Enter pressed elsewhere") << "stray" << 3;
}

void TestNotebookSearch::dialogOutcome() {
    QFETCH(QString, action);
    QFETCH(int, field);
    NotebookFixture f;
    FindDialog& find = *f.find;
    f.notebook->SearchField = 7;
    find.Memobody->setChecked(true);
    whenModal([&](QWidget*) {
        if (action == "cancel") {
            QTest::mouseClick(find.Cancel, Qt::LeftButton);
        } else if (action == "close") {
            find.close();
        } else if (action == "enter") {
            QTest::keyClick(find.SearchText, Qt::Key_Return);
        } else if (action == "stray") {
            QTest::keyRelease(find.SearchText, Qt::Key_Return);
            QVERIFY(find.isVisible());
            QTest::mouseClick(find.Cancel, Qt::LeftButton);
        } else {
            if (action == "none") {
                find.Memobody->setAutoExclusive(false);
                find.Memobody->setChecked(false);
            } else {
                find.findChild<QRadioButton*>(action)->setChecked(true);
            }
            QTest::mouseClick(find.Find, Qt::LeftButton);
        }
    });
    find.exec();
    QVERIFY(!find.isVisible());
    QCOMPARE(f.notebook->SearchField, field);
}

void TestNotebookSearch::search_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("found");
    QTest::newRow("exact name in any case, at once") << 1 << "ANNA smith"
                                                     << "NameTitle" << 1 << true;
    QTest::newRow("lower-case letters inside a name") << 1 << "jo"
                                                      << "NameTitle" << 2 << true;
    QTest::newRow("across punctuation") << 1 << "oneil"
                                        << "NameTitle" << 3 << true;
    QTest::newRow("a capital needs the whole name") << 1 << "Jo"
                                                    << "NameTitle" << 1 << false;
    QTest::newRow("group") << 1 << "south"
                           << "Group" << 2 << true;
    QTest::newRow("notes") << 1 << "french"
                           << "Memobody" << 2 << true;
    QTest::newRow("only forward") << 2 << "anna"
                                  << "NameTitle" << 2 << false;
    QTest::newRow("from the last record") << 3 << "mary"
                                          << "NameTitle" << 3 << false;
}

void TestNotebookSearch::search() {
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, choice);
    QFETCH(int, shown);
    QFETCH(bool, found);
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.CharSpin->setValue(start);
    nb.CharJumpClick();
    whenModal([&](QWidget*) {
        f.find->SearchText->setText(text);
        f.find->findChild<QRadioButton*>(choice)->setChecked(true);
        f.find->FindClick();
    });
    nb.Search1Click();
    QVERIFY(nb.Timer1->isActive()); // the search itself waits for the timer
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), start);
    nb.Timer1Timer();
    QVERIFY(!nb.Timer1->isActive());
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), shown);
    QCOMPARE(nb.CharSpin->value(), shown);
    QCOMPARE(nb.Prev->isEnabled(), shown > 1);
    QCOMPARE(f.messages().isEmpty(), found);
    QCOMPARE(nb.SearchFailed, !found);
    if (!found)
        QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
}

void TestNotebookSearch::groupOnlyOnCharacters() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    f.find->Group->setChecked(true);
    bool enabled = true;
    bool checked = true;
    for (const char* page : {"Plots", "Scenes", "Objects", "Lessons"}) {
        nb.ShowPage(page);
        whenModal([&](QWidget* dialog) {
            enabled = f.find->Group->isEnabled();
            checked = f.find->Group->isChecked();
            static_cast<QDialog*>(dialog)->reject();
        });
        nb.Search1Click();
        QVERIFY2(!enabled && !checked, page);
    }
    nb.ShowPage("Characters");
    whenModal([&](QWidget* dialog) {
        enabled = f.find->Group->isEnabled();
        static_cast<QDialog*>(dialog)->reject();
    });
    nb.Search1Click();
    QVERIFY(enabled);
}

void TestNotebookSearch::noSearchOnStimulate() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.ShowPage("Stimulate");
    answerFind("anna", &FindDialog::NameTitle);
    nb.Search1Click();
    QVERIFY(!nb.Timer1->isActive());
}

void TestNotebookSearch::f3OpensDialogThenRepeats() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    answerFind("jo", &FindDialog::NameTitle);
    QTest::keyRelease(nb.Notes, Qt::Key_F3); // the dialog still holds "SearchText"
    QVERIFY(nb.Timer1->isActive());
    nb.Timer1Timer();
    QCOMPARE(nb.Name->text(), QStringLiteral("Mary Jones"));

    const ModalWatch watch;
    QTest::keyRelease(nb.Name, Qt::Key_F3); // again, from any control: no dialog
    QVERIFY(nb.Timer1->isActive());
    QVERIFY(!nb.RepeatSearch);
    nb.Timer1Timer();
    QCOMPARE(nb.Name->text(), QStringLiteral("Mary Jones")); // the same record still matches
    QCOMPARE(watch.opened, 0);
}

void TestNotebookSearch::repeatedGroupSearchOnTextPageSearchesTitles() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    answerFind("gamma", &FindDialog::Group);
    nb.Search1Click();
    nb.Timer1Timer(); // no group "gamma": back to the first character
    QCOMPARE(nb.SearchField, 1);
    f.recording.messages.shown.clear();
    nb.ShowPage("Scenes");
    nb.FormKeyUp(114);
    nb.Timer1Timer();
    QCOMPARE(nb.RecordNoOf(RecordKind::Scenes), 3);
    QCOMPARE(nb.Label7->text(), QStringLiteral("Gamma"));
    QVERIFY(f.messages().isEmpty());
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 1);
}

void TestNotebookSearch::titleIsTheFirstLineOnly() {
    NotebookFixture f;
    install("texts.obj", "less.obj");
    NotebookWindow& nb = f.activated();
    nb.ShowPage("Lessons");
    answerFind("second", &FindDialog::NameTitle);
    nb.Search1Click();
    nb.Timer1Timer();
    QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    QCOMPARE(nb.RecordNoOf(RecordKind::Lessons), 1);
    QVERIFY(!nb.LPrev->isEnabled());
    answerFind("second", &FindDialog::Memobody);
    nb.Search1Click();
    nb.Timer1Timer();
    QCOMPARE(nb.RecordNoOf(RecordKind::Lessons), 1);
    QCOMPARE(f.messages().size(), 1);
}

void TestNotebookSearch::realTimerRunsTheRequestOnce() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.NameSearch('C', "bob", nb.Name->text(), 1);
    nb.NameSearch('C', "mary", nb.Name->text(), 1); // replaces the first request
    QTRY_VERIFY_WITH_TIMEOUT(!nb.Timer1->isActive(), 5000);
    QCOMPARE(nb.Name->text(), QStringLiteral("Mary Jones"));
}

void TestNotebookSearch::fileErrorEndsTheSearch() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    writeFile("char.obj", "#Anna Smith\r\n##\r\n"); // changed behind the notebook's back
    nb.NameSearch('C', "zzz", nb.Name->text(), 1);
    QVERIFY_THROWS_EXCEPTION(FileError, nb.Timer1Timer());
    QVERIFY(!nb.Timer1->isActive());
    QVERIFY(f.messages().isEmpty());
}

void TestNotebookSearch::jumpToCharacter() {
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    nb.charlastClick();
    nb.ShowPage("Plots");
    nb.GlobalPopupPopup();
    QVERIFY(nb.JumptoCharacter1->isEnabled());
    nb.PlotNote->setPlainText("Intro\nMary Jones\nLucy Gray");
    QTextCursor cursor = nb.PlotNote->textCursor();
    cursor.setPosition(8); // inside "Mary Jones"
    nb.PlotNote->setTextCursor(cursor);
    nb.JumptoCharacter1Click();
    QCOMPARE(nb.ActivePageCaption(), QStringLiteral("Plots")); // until the search has run
    nb.Timer1Timer();
    QCOMPARE(nb.ActivePageCaption(), QStringLiteral("Characters"));
    QCOMPARE(nb.Name->text(), QStringLiteral("Mary Jones"));

    // Not found: the character shown before comes back, the page stays.
    nb.ShowPage("Plots");
    cursor.setPosition(nb.PlotNote->document()->characterCount() - 1);
    nb.PlotNote->setTextCursor(cursor);
    nb.JumptoCharacter1Click();
    nb.Timer1Timer();
    QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    QCOMPARE(nb.ActivePageCaption(), QStringLiteral("Plots"));
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 2);
    QCOMPARE(nb.CharSpin->value(), 2);
    QCOMPARE(nb.Name->text(), QStringLiteral("Mary Jones"));

    // A failed search before does not keep a later one from turning the page.
    cursor.setPosition(0);
    nb.PlotNote->setTextCursor(cursor);
    nb.PlotNote->setPlainText("Bob O'Neil");
    nb.JumptoCharacter1Click();
    nb.Timer1Timer();
    QCOMPARE(nb.ActivePageCaption(), QStringLiteral("Characters"));
    QCOMPARE(nb.RecordNoOf(RecordKind::Characters), 3);
}

void TestNotebookSearch::mainWindowOpensNotebook() {
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    BrainstormWindow form(f.recording.services(), f.windows, {});
    f.windows.Form1 = &form;
    form.show();
    QVERIFY(form.IdeaManager1->isEnabled());
    bool minimized = false;
    bool shown = false;
    whenModal([&](QWidget* dialog) {
        minimized = form.isMinimized();
        shown = dialog == f.notebook.get() && f.notebook->Name->text() == "Anna Smith";
        f.notebook->close();
    });
    form.IdeaManager1->trigger();
    QVERIFY(minimized);
    QVERIFY(shown);
    QVERIFY(!f.notebook->isVisible());
    QVERIFY(form.isVisible());
    QVERIFY(!form.isMinimized());
    f.windows.Form1 = nullptr;
}

void TestNotebookSearch::commandLine_data() {
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("shown");
    QTest::newRow("-c and a name") << QStringList{"-c", "Bob O'Neil"} << true << "Bob O'Neil";
    QTest::newRow("-C") << QStringList{"-C", "Bob O'Neil"} << false << "";
    QTest::newRow("-c not first") << QStringList{"x", "-c", "Bob O'Neil"} << false << "";
    QTest::newRow("-c joined to the name") << QStringList{"-cBob"} << true << "Anna Smith";
}

void TestNotebookSearch::commandLine() {
    QFETCH(QStringList, parameters);
    QFETCH(bool, opens);
    QFETCH(QString, shown);
    NotebookFixture f;
    install("chars3.obj", "char.obj");
    BrainstormWindow form(f.recording.services(), f.windows, parameters);
    AppSettings.startPage = "Plots"; // the search still runs through the characters
    f.windows.Form1 = &form;
    f.recording.messages.shown.clear();
    NotebookWindow& nb = *f.notebook;
    QString name;
    bool searchWaiting = false;
    {
        // A modal notebook would block here until the watch closes it.
        const ModalWatch watch([&](QWidget*) {
            searchWaiting = nb.Timer1->isActive();
            nb.Timer1Timer();
            name = nb.Name->text();
            nb.close();
        });
        form.FormActivate();
        QCOMPARE(watch.opened, opens ? 1 : 0);
    }
    QCOMPARE(searchWaiting, opens);
    QCOMPARE(name, shown);
    QVERIFY(form.CommandLineDone);
    // The file was never written from a page that was not loaded.
    QCOMPARE(readFile("char.obj"), readFile(fixturePath("notebook/chars3.obj")));
    if (parameters == QStringList{"-cBob"})
        QCOMPARE(f.messages(), QStringList{"Message Box: Search Text not found."});
    if (opens) {
        QCOMPARE(nb.ActivePageCaption(), QStringLiteral("Plots"));
        QVERIFY(!form.isMinimized());
    }

    // Only the first activation looks at the command line.
    const ModalWatch again;
    form.FormActivate();
    QCOMPARE(again.opened, 0);
    f.windows.Form1 = nullptr;
}

int main(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    TestNotebookSearch test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notebooksearch.moc"
