#include "platform/fileio.h"
#include "research/researchwindow.h"
#include "research/descriptiondialog.h"
#include "research/groupfiles.h"
#include "research/groupeditordialog.h"
#include "app/application.h"
#include "brainstorm/brainstormwindow.h"
#include "brainstorm/aboutbox.h"
#include "brainstorm/setupdialog.h"
#include "support/testsupport.h"

#include <QtTest>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

#include <deque>
#include <memory>
#include <optional>
#include <sys/stat.h>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// One answer for the description dialog: a text and OK, or Cancel.
struct Answer {
    QString text;
    bool cancel = false;
};

// Answers the description dialog each time it opens, from a queue, for as
// long as it lives; counts the dialogs it saw, answered or not.
class DescriptionAnswers final : public QObject {
public:
    explicit DescriptionAnswers(std::initializer_list<Answer> answers) : answers_(answers) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &DescriptionAnswers::poll);
        timer_.start();
    }
    int asked = 0;

private:
    void poll() {
        auto* dialog = qobject_cast<DescriptionDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        ++asked;
        const Answer answer = answers_.empty() ? Answer{{}, true} : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        dialog->Desc->setText(answer.text);
        (answer.cancel ? dialog->Cancel : dialog->OK)->click();
    }

    std::deque<Answer> answers_;
    QTimer timer_;
};

QUrl local(const std::string& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path));
}

// Drags the URLs onto `target` and drops them there, through the application
// as a desktop drag would, then lets the drop be filed. Returns the action the
// drop was taken with (IgnoreAction when it was not taken).
Qt::DropAction dropOn(QWidget* target, const QList<QUrl>& urls,
                      Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents(); // the drop is filed once it is over
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

bool selectGroup(QListWidget* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    if (found.size() != 1)
        return false;
    list->setCurrentItem(found.front()); // as a click selects it
    return true;
}

void clickItem(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

} // namespace

class TestResearch final : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showingListsGroupsWithNoneOpen();
    void clickingAGroupShowsItsEntries();
    void unreadableGroupEmptiesTheLists();
    void clickingADescriptionOpensTheDocument_data();
    void clickingADescriptionOpensTheDocument();
    void dropOneDocument();
    void dropSeveralDocumentsFilesEveryOne();
    void dropWithoutOpenGroup();
    void dropWhenGroupFileVanished();
    void dropTakesOnlyLocalFiles();
    void dropNeverTakenAsMove();
    void dropElsewhereIsNotTaken();
    void descriptionDialogClosedWithoutCancelFiles();
    void deleteGroup_data();
    void deleteGroup();
    void noOpenGroupMessages();
    void addNewGroup_data();
    void addNewGroup();
    void refusedGroupNameKeepsEditorOpen_data();
    void refusedGroupNameKeepsEditorOpen();
    void editGroupAndSave();
    void editGroupRenamedKeepsOldFile();
    void editGroupCancelLeavesFile();
    void editorReportsUnreadableGroup();
    void browseAddsPathAsLine();
    void researchDirectoryFallsBackToHome();
    void reopeningKeepsLastEntries();
    void helpAndExit();
    void researchIndexMinimisesAndRestoresMainWindow();

private:
    std::unique_ptr<TempWorkDir> work_;
    std::unique_ptr<RecordingServices> services_;
    AppWindows windows_;
};

void TestResearch::init() {
    work_ = std::make_unique<TempWorkDir>();
    services_ = std::make_unique<RecordingServices>();
    windows_ = AppWindows{};
    windows_.RForm = new ResearchWindow(services_->services(), windows_);
    windows_.EditRForm = new GroupEditorDialog(services_->services());
    windows_.DescForm = new DescriptionDialog();
    copyFixture("research/horses.pxt");
    copyFixture("research/shapes.pxt");
}

void TestResearch::cleanup() {
    if (windows_.RForm != nullptr)
        windows_.RForm->hide();
    delete windows_.DescForm;
    delete windows_.EditRForm;
    delete windows_.RForm;
    windows_ = AppWindows{};
    services_.reset();
    work_.reset();
}

void TestResearch::showingListsGroupsWithNoneOpen() {
    ResearchWindow& form = *windows_.RForm;
    writeFile("Apples.pxt", "");
    form.show();
    QCOMPARE(form.windowTitle(), QStringLiteral("Research Index"));
    QCOMPARE(itemsOf(form.ListOfGroups), (QStringList{"Apples.pxt", "horses.pxt", "shapes.pxt"}));
    QVERIFY(form.OpenGroup().empty());
    QVERIFY(!form.HideMemo->isVisible());
    QCOMPARE(shownCaption(form.Label1->text()), QStringLiteral("Research Groups"));
    QCOMPARE(shownCaption(form.Label2->text()), QStringLiteral("Group Files"));
    QStringList menu;
    for (QAction* a : form.PopupMenu1->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
    QCOMPARE(menu, (QStringList{"Add1=Add Research Group", "Edit1=Edit Research Group",
                                "DeleteResearchGroup1=Delete Research Group", "-", "Help1=Help",
                                "Exut1=Exit"}));
}

void TestResearch::clickingAGroupShowsItsEntries() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    clickItem(form.ListOfGroups, 1);
    QCOMPARE(form.OpenGroup(), std::string("shapes.pxt"));
    QCOMPARE(itemsOf(form.Desc), (QStringList{"Horse breeds", "b/file.txt #split path",
                                              "desc with # inside", "after a bare line", ""}));
    QCOMPARE(form.HideMemo->count(), 5);
    QCOMPARE(form.HideMemo->item(3)->data(Qt::UserRole).toByteArray(),
             QByteArray("\r\n/home/writer/no-desc.txt\r\n/home/writer/d.txt "));
}

void TestResearch::unreadableGroupEmptiesTheLists() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "shapes.pxt"));
    QCOMPARE(form.Desc->count(), 5);
    deleteFile("horses.pxt");
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    QCOMPARE(form.Desc->count(), 0);
    QCOMPARE(form.HideMemo->count(), 0);
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QVERIFY(services_->messages.shown[0].text.contains("horses.pxt"));
}

void TestResearch::clickingADescriptionOpensTheDocument_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("argument");
    QTest::newRow("path with blanks, stored blank kept")
        << 0 << "notepad /home/writer/Research Notes/stables.txt "
        << "/home/writer/Research Notes/stables.txt";
    QTest::newRow("plain path") << 1 << "notepad /home/writer/breeds.txt "
                                << "/home/writer/breeds.txt";
}

void TestResearch::clickingADescriptionOpensTheDocument() {
    QFETCH(int, row);
    QFETCH(QString, commandLine);
    QFETCH(QString, argument);
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    clickItem(form.Desc, row);
    QCOMPARE(services_->launcher.started, std::vector<std::string>{commandLine.toStdString()});
    // From the keyboard: Enter on the chosen line.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Desc->setFocus();
    QTest::keyClick(form.Desc, Qt::Key_Return);
    QCOMPARE(services_->launcher.started.size(), std::size_t(2));
    QCOMPARE(services_->launcher.started.back(), commandLine.toStdString());
    const CommandLine split = splitCommandLine(services_->launcher.started.front());
    QCOMPARE(split.program, std::string("notepad"));
    QCOMPARE(QString::fromStdString(split.argument), argument);
}

void TestResearch::dropOneDocument() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    DescriptionAnswers answers({{"First drop"}});
    QCOMPARE(dropOn(form.ListOfGroups->viewport(), {local("/tmp/drop one.txt")}), Qt::CopyAction);
    QCOMPARE(answers.asked, 1);
    QCOMPARE(readFile("horses.pxt"),
             readFile(fixturePath("research/horses.pxt")) + "/tmp/drop one.txt #First drop\r\n");
    QCOMPARE(itemsOf(form.Desc), (QStringList{"Stables of the county", "Breeds", "First drop"}));
    QVERIFY(form.OpenGroup().empty());
    QCOMPARE(form.ListOfGroups->count(), 2);
    QVERIFY(services_->messages.shown.empty());
}

void TestResearch::dropSeveralDocumentsFilesEveryOne() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    DescriptionAnswers answers({{"First drop"}, {"skipped", true}, {""}});
    QCOMPARE(dropOn(form.ListOfGroups, {local("/tmp/drop one.txt"), local("/tmp/cancelled.txt"),
                                        local("/tmp/two.txt")}),
             Qt::CopyAction);
    QCOMPARE(answers.asked, 3);
    QVERIFY(services_->messages.shown.empty());
    QCOMPARE(readFile("horses.pxt"), readFile(fixturePath("research/horses-filed.pxt")));
    QCOMPARE(itemsOf(form.Desc),
             (QStringList{"Stables of the county", "Breeds", "First drop", ""}));
    QVERIFY(form.OpenGroup().empty());
}

void TestResearch::dropWithoutOpenGroup() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    DescriptionAnswers answers({{"never asked"}});
    QCOMPARE(dropOn(form.ListOfGroups, {local("/tmp/a.txt"), local("/tmp/b.txt")}), Qt::CopyAction);
    QCOMPARE(answers.asked, 0);
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QCOMPARE(services_->messages.shown[0].caption, QStringLiteral("Oops"));
    QCOMPARE(services_->messages.shown[0].text,
             QStringLiteral("Sorry, please open a research group"));
    QCOMPARE(readFile("horses.pxt"), readFile(fixturePath("research/horses.pxt")));
    QCOMPARE(readFile("shapes.pxt"), readFile(fixturePath("research/shapes.pxt")));
    QCoreApplication::processEvents();
}

void TestResearch::dropWhenGroupFileVanished() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    deleteFile("horses.pxt");
    DescriptionAnswers answers({{"never asked"}});
    dropOn(form.ListOfGroups, {local("/tmp/a.txt")});
    QCOMPARE(answers.asked, 0);
    QVERIFY(!fileExists("horses.pxt")); // filing never creates a group
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QVERIFY(services_->messages.shown[0].text.contains("horses.pxt"));
    QCOMPARE(itemsOf(form.ListOfGroups), QStringList{"shapes.pxt"});
    QCoreApplication::processEvents();
}

void TestResearch::dropTakesOnlyLocalFiles() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    QCOMPARE(dropOn(form.ListOfGroups, {QUrl("https://example.org/a.txt")}), Qt::IgnoreAction);
    QCOMPARE(readFile("horses.pxt"), readFile(fixturePath("research/horses.pxt")));
    QCOMPARE(form.OpenGroup(), std::string("horses.pxt"));

    DescriptionAnswers answers({{"Local"}});
    QCOMPARE(dropOn(form.ListOfGroups, {QUrl("https://example.org/a.txt"), local("/tmp/l.txt"),
                                        QUrl("ftp://example.org/b.txt")}),
             Qt::CopyAction);
    QCOMPARE(answers.asked, 1);
    QCOMPARE(readFile("horses.pxt"),
             readFile(fixturePath("research/horses.pxt")) + "/tmp/l.txt #Local\r\n");
}

void TestResearch::dropNeverTakenAsMove() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QCOMPARE(dropOn(form.ListOfGroups, {local("/tmp/a.txt")}, Qt::MoveAction), Qt::IgnoreAction);
    QVERIFY(services_->messages.shown.empty());
    QCOMPARE(dropOn(form.ListOfGroups, {local("/tmp/a.txt")}, Qt::MoveAction | Qt::LinkAction),
             Qt::LinkAction);
}

void TestResearch::dropElsewhereIsNotTaken() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    DescriptionAnswers answers({{"never asked"}});
    for (QWidget* target : {static_cast<QWidget*>(form.Desc->viewport()),
                            static_cast<QWidget*>(form.Exit), static_cast<QWidget*>(&form)})
        QCOMPARE(dropOn(target, {local("/tmp/a.txt")}), Qt::IgnoreAction);
    QCOMPARE(answers.asked, 0);
    QCOMPARE(readFile("horses.pxt"), readFile(fixturePath("research/horses.pxt")));
    QCoreApplication::processEvents();
}

void TestResearch::descriptionDialogClosedWithoutCancelFiles() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<DescriptionDialog*>(modal);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("DescForm"));
        QVERIFY(dialog->Desc->text().isEmpty());
        QVERIFY(!dialog->Cancelled);
        dialog->Desc->setText("Kept");
        dialog->close(); // the frame's close box is no cancel
    });
    form.AddToFile("/tmp/closed.txt");
    QVERIFY(!windows_.DescForm->Cancelled);
    QCOMPARE(readFile("horses.pxt"),
             readFile(fixturePath("research/horses.pxt")) + "/tmp/closed.txt #Kept\r\n");
    // AddToFile itself shows the group again and leaves it open.
    QCOMPARE(form.Desc->count(), 3);
    QCOMPARE(form.OpenGroup(), std::string("horses.pxt"));

    DescriptionAnswers answers({{"ignored", true}});
    form.AddToFile("/tmp/cancelled.txt");
    QCOMPARE(answers.asked, 1);
    QVERIFY(windows_.DescForm->Cancelled);
    QCOMPARE(form.Desc->count(), 3);
}

void TestResearch::deleteGroup_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestResearch::deleteGroup() {
    QFETCH(bool, confirm);
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    services_->messages.answers.push_back(confirm ? MessageAnswer::Ok : MessageAnswer::Cancel);
    form.DeleteResearchGroup1->trigger();
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    const auto& asked = services_->messages.shown[0];
    QCOMPARE(asked.caption, QStringLiteral("Delete Group?"));
    QCOMPARE(asked.text, QStringLiteral("Are you sure?"));
    QCOMPARE(asked.buttons, MessageButtons::OkCancel);
    QCOMPARE(fileExists("horses.pxt"), !confirm);
    if (confirm) {
        QCOMPARE(itemsOf(form.ListOfGroups), QStringList{"shapes.pxt"});
        QVERIFY(form.OpenGroup().empty());
        QCOMPARE(form.Desc->count(), 2); // the deleted group's entries stay shown
    } else {
        QCOMPARE(form.OpenGroup(), std::string("horses.pxt"));
    }
}

void TestResearch::noOpenGroupMessages() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    form.Edit1->trigger();
    form.DeleteResearchGroup1->trigger();
    form.AddToFile("/tmp/a.txt");
    QCOMPARE(services_->messages.shown.size(), std::size_t(3));
    for (const auto& shown : services_->messages.shown) {
        QCOMPARE(shown.caption, QStringLiteral("Oops"));
        QCOMPARE(shown.text, QStringLiteral("Sorry, please open a research group"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }
    QVERIFY(fileExists("horses.pxt"));
    QVERIFY(!windows_.EditRForm->isVisible());
}

void TestResearch::addNewGroup_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("new name") << "travel"
                              << "travel.pxt";
    QTest::newRow("existing name replaces") << "horses"
                                            << "horses.pxt";
    QTest::newRow("empty name") << ""
                                << ".pxt";
}

void TestResearch::addNewGroup() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "shapes.pxt"));
    whenModal([name](QWidget* modal) {
        auto* editor = qobject_cast<GroupEditorDialog*>(modal);
        QVERIFY(editor != nullptr);
        QVERIFY(!editor->EditingGroup);
        QVERIFY(editor->NewGroup->text().isEmpty());
        QVERIFY(editor->Description->toPlainText().isEmpty());
        editor->NewGroup->setText(name);
        editor->Description->setPlainText("/tmp/a.txt #A\n/tmp/b.txt #B\n");
        editor->OK->click();
    });
    form.Add1->trigger();
    QCOMPARE(readFile(file.toStdString()), std::string("/tmp/a.txt #A\r\n/tmp/b.txt #B\r\n"));
    QVERIFY(form.ListOfGroups->findItems(file, Qt::MatchExactly).size() == 1);
    QVERIFY(form.OpenGroup().empty());
}

void TestResearch::refusedGroupNameKeepsEditorOpen_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("name");
    QTest::newRow("new group leaving the directory") << ""
                                                     << "../outside";
    QTest::newRow("new group in a subdirectory") << ""
                                                 << "sub/inner";
    QTest::newRow("renamed to parent") << "horses.pxt"
                                       << "..";
    QTest::newRow("renamed to dot") << "horses.pxt"
                                    << ".";
    QTest::newRow("renamed outside") << "horses.pxt"
                                     << "../outside.pxt";
    QTest::newRow("renamed to nothing") << "horses.pxt"
                                        << "";
}

void TestResearch::refusedGroupNameKeepsEditorOpen() {
    QFETCH(QString, group);
    QFETCH(QString, name);
    QVERIFY(::mkdir("sub", 0777) == 0);
    ResearchWindow& form = *windows_.RForm;
    form.show();
    if (!group.isEmpty())
        QVERIFY(selectGroup(form.ListOfGroups, group));
    auto stayedOpen = std::make_shared<bool>(false);
    whenModal([name, stayedOpen](QWidget* modal) {
        auto* editor = qobject_cast<GroupEditorDialog*>(modal);
        QVERIFY(editor != nullptr);
        editor->NewGroup->setText(name);
        editor->OK->click();
        *stayedOpen = editor->isVisible();
        editor->Button1->click();
    });
    (group.isEmpty() ? form.Add1 : form.Edit1)->trigger();
    QVERIFY(*stayedOpen);
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QVERIFY(services_->messages.shown[0].text.contains("name"));
    QVERIFY(!QFileInfo::exists("../outside.pxt"));
    QVERIFY(!QFileInfo::exists("../outside"));
    QVERIFY(!QFileInfo::exists("sub/inner.pxt"));
    QCOMPARE(readFile("horses.pxt"), readFile(fixturePath("research/horses.pxt")));
}

void TestResearch::editGroupAndSave() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    whenModal([](QWidget* modal) {
        auto* editor = qobject_cast<GroupEditorDialog*>(modal);
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->windowTitle(), QStringLiteral("EditRForm"));
        QVERIFY(editor->EditingGroup);
        QCOMPARE(editor->GroupToEdit, std::string("horses.pxt"));
        QCOMPARE(editor->NewGroup->text(), QStringLiteral("horses.pxt"));
        QCOMPARE(editor->DescriptionLines(),
                 (std::vector<std::string>{
                     "/home/writer/Research Notes/stables.txt #Stables of the county",
                     "/home/writer/breeds.txt #Breeds"}));
        editor->Description->moveCursor(QTextCursor::End); // typed on the last, empty line
        QTest::keyClicks(editor->Description, "/home/writer/ponies.txt #Ponies");
        editor->OK->click();
    });
    form.Edit1->trigger();
    QCOMPARE(readFile("horses.pxt"),
             readFile(fixturePath("research/horses.pxt")) + "/home/writer/ponies.txt #Ponies\r\n");
    // The group is read again, then the list is rebuilt with no group open.
    QCOMPARE(itemsOf(form.Desc), (QStringList{"Stables of the county", "Breeds", "Ponies"}));
    QVERIFY(form.OpenGroup().empty());
}

void TestResearch::editGroupRenamedKeepsOldFile() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    whenModal([](QWidget* modal) {
        auto* editor = qobject_cast<GroupEditorDialog*>(modal);
        QVERIFY(editor != nullptr);
        editor->NewGroup->setText("stallions");
        editor->OK->click();
    });
    form.Edit1->trigger();
    QCOMPARE(readFile("stallions"), readFile(fixturePath("research/horses.pxt")));
    QCOMPARE(readFile("horses.pxt"), readFile(fixturePath("research/horses.pxt")));
    QCOMPARE(itemsOf(form.ListOfGroups), (QStringList{"horses.pxt", "shapes.pxt"}));
}

void TestResearch::editGroupCancelLeavesFile() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "shapes.pxt"));
    whenModal([](QWidget* modal) {
        auto* editor = qobject_cast<GroupEditorDialog*>(modal);
        QVERIFY(editor != nullptr);
        editor->NewGroup->setText("other");
        editor->Description->setPlainText("changed");
        editor->Button1->click();
    });
    form.Edit1->trigger();
    QCOMPARE(readFile("shapes.pxt"), readFile(fixturePath("research/shapes.pxt")));
    QVERIFY(!fileExists("other"));
    QVERIFY(form.OpenGroup().empty());
    QCOMPARE(form.ListOfGroups->count(), 2);
}

void TestResearch::editorReportsUnreadableGroup() {
    GroupEditorDialog& editor = *windows_.EditRForm;
    editor.GroupToEdit = "gone.pxt";
    auto stayedOpen = std::make_shared<bool>(false);
    whenModal([stayedOpen](QWidget* modal) {
        *stayedOpen = modal->isVisible();
        static_cast<GroupEditorDialog*>(modal)->Button1->click();
    });
    editor.exec();
    QVERIFY(*stayedOpen);
    QVERIFY(editor.EditingGroup);
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QVERIFY(services_->messages.shown[0].text.contains("gone.pxt"));
    QVERIFY(!fileExists("gone.pxt"));
}

void TestResearch::browseAddsPathAsLine() {
    GroupEditorDialog& editor = *windows_.EditRForm;
    const QStringList filters = editor.OpenDialog1->nameFilters();
    QCOMPARE(filters.size(), 2);
    QCOMPARE(filters[0], QStringLiteral("text files (*.txt)"));
    QCOMPARE(editor.OpenDialog1->selectedNameFilter(), filters[1]);

    // The dialog starts in ~/research; HOME is the test's own directory.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", work_->path().toLocal8Bit());
    QVERIFY(::mkdir("research", 0777) == 0);
    writeFile("research/chapter one", "text\r\n"); // no dot: still listed as a file
    const QString chosen = QDir::current().absoluteFilePath("research/chapter one");
    editor.OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    editor.Description->setPlainText("/tmp/a.txt #A"); // no line end after the last line
    auto seenIn = std::make_shared<QString>();
    whenModal([seenIn](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        *seenIn = dialog->directory().absolutePath();
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText("chapter one");
        static_cast<QDialog*>(dialog)->accept();
    });
    editor.browseClick();
    qputenv("HOME", home);
    QCOMPARE(*seenIn, QDir::current().absoluteFilePath("research"));
    QCOMPARE(editor.DescriptionLines(),
             (std::vector<std::string>{"/tmp/a.txt #A", chosen.toStdString()}));
    QCOMPARE(editor.Description->toPlainText(), "/tmp/a.txt #A\n" + chosen + "\n");
}

void TestResearch::researchDirectoryFallsBackToHome() {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", work_->path().toLocal8Bit());
    const std::string without = researchDirectory();
    QVERIFY(::mkdir("research", 0777) == 0);
    const std::string with = researchDirectory();
    qputenv("HOME", home);
    QCOMPARE(QString::fromStdString(without), work_->path());
    QCOMPARE(QString::fromStdString(with), work_->path() + "/research");
}

void TestResearch::reopeningKeepsLastEntries() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    QVERIFY(selectGroup(form.ListOfGroups, "horses.pxt"));
    form.close();
    form.show();
    QVERIFY(form.OpenGroup().empty());
    QCOMPARE(itemsOf(form.Desc), (QStringList{"Stables of the county", "Breeds"}));
}

void TestResearch::helpAndExit() {
    ResearchWindow& form = *windows_.RForm;
    form.show();
    form.Help1->trigger();
    QCOMPARE(services_->help.topics, std::vector<int>{11});
    form.Exut1->trigger();
    QVERIFY(!form.isVisible());
    form.show();
    form.Exit->click();
    QVERIFY(!form.isVisible());
}

void TestResearch::researchIndexMinimisesAndRestoresMainWindow() {
    // The program's own window set, made as at start-up.
    cleanup();
    init();
    delete windows_.DescForm;
    delete windows_.EditRForm;
    delete windows_.RForm;
    windows_ = AppWindows{};
    BrainstormWindow main(services_->services(), windows_, {});
    windows_.Form1 = &main;
    CreateWindows(services_->services(), windows_);
    main.show();
    QVERIFY(main.ResearchIndex1->isEnabled());

    auto seen = std::make_shared<QString>();
    whenModal([&main, seen](QWidget* modal) {
        *seen = QStringLiteral("%1 minimised=%2").arg(modal->objectName()).arg(main.isMinimized());
        static_cast<ResearchWindow*>(modal)->Exit->click();
    });
    main.ResearchIndex1->trigger();
    QCOMPARE(*seen, QStringLiteral("RForm minimised=1"));
    QVERIFY(!main.isMinimized());
    QVERIFY(main.isVisible());

    delete windows_.AboutBox;
    delete windows_.DescForm;
    delete windows_.Setup;
    delete windows_.EditRForm;
    delete windows_.RForm;
    windows_ = AppWindows{};
}

QTEST_MAIN(TestResearch)
#include "tst_research.moc"
