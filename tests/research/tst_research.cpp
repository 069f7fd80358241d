// The research window and its dialogs, driven as a writer drives them: clicks
// on the lists, the popup menu's commands, keys, and files dropped on the
// group list. The group files on disk, the messages shown and the programs
// started are what is checked.
#include "app/application.h"
#include "platform/bytetext.h"
#include "platform/fileio.h"
#include "platform/launcher.h"
#include "platform/startedprogram.h"
#include "research/descriptiondialog.h"
#include "research/groupeditordialog.h"
#include "research/groupfiles.h"
#include "research/researchwindow.h"
#include "support/testsupport.h"

#include <QtTest>
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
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

// Both lists are found by object name, so these names are part of what the window must keep.
QListWidget& groupList(const QWidget& window) {
    return control<QListWidget>(&window, QStringLiteral("groupList"));
}

QListWidget& documentList(const QWidget& window) {
    return control<QListWidget>(&window, QStringLiteral("documentList"));
}

// The file of the group a row of the group list shows.
QString groupFileOf(const QListWidgetItem* row) {
    // A row shows the group's name; the file it stands for is kept under Qt::UserRole, and that is
    // what the tests compare.
    return row->data(Qt::UserRole).toString();
}

// The row of the group filed as `file`; nullptr when there is not exactly one.
QListWidgetItem* groupRow(const QWidget& window, const QString& file) {
    // Scans every row; a second match returns nullptr at once, so a group listed twice fails the
    // caller's check instead of one of its rows being clicked.
    QListWidget& list = groupList(window);
    QListWidgetItem* found = nullptr;
    for (int i = 0; i < list.count(); ++i) {
        if (groupFileOf(list.item(i)) != file)
            continue;
        if (found != nullptr)
            return nullptr;
        found = list.item(i);
    }
    return found;
}

// The open group's file: the one selected in the group list, "" when none.
QString openGroupOf(const QWidget& window) {
    // The selection is what marks a group as open; with several selected, the first is taken.
    const QList<QListWidgetItem*> selected = groupList(window).selectedItems();
    return selected.isEmpty() ? QString() : groupFileOf(selected.constFirst());
}

// The rows' shown texts, in list order.
QStringList itemsOf(const QListWidget& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

// Scrolls first so that the row's visualItemRect lies inside the viewport; the click goes to the
// viewport, where an item view takes its mouse events.
void clickItem(QListWidget& list, int row) {
    QListWidgetItem* item = list.item(row);
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(item).center());
}

// True only when the click left that group selected, so a caller's QVERIFY fails if the row is
// missing, duplicated, or the click did not open it.
bool clickGroup(const QWidget& window, const QString& file) {
    QListWidgetItem* row = groupRow(window, file);
    if (row == nullptr)
        return false;
    clickItem(groupList(window), groupList(window).row(row));
    return openGroupOf(window) == file;
}

// Found by object name; click() runs the button's clicked handling without a mouse event.
void pressButton(QWidget* dialog, const char* name) {
    control<QPushButton>(dialog, QString::fromLatin1(name)).click();
}

// The byte path is turned into a QString first, since QUrl works on text.
QUrl local(const std::string& path) {
    return QUrl::fromLocalFile(textOfBytes(path));
}

// Drags the URLs onto `target` and drops them there, as a desktop drag would.
// Returns the action the drop was taken with (IgnoreAction when it was not
// taken). The documents are filed once the drop is over.
Qt::DropAction sendDrop(QWidget* target, const QList<QUrl>& urls, Qt::DropActions offered,
                        std::optional<QPoint> where = std::nullopt) {
    // Enter, move and drop are sent in the order a real drag delivers them.
    QMimeData mime;
    mime.setUrls(urls);
    // With no point given, the drop lands on the target's centre.
    const QPoint at = where.value_or(target->rect().center());
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    // A drag refused on entering goes no further, as on a desktop.
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDragMoveEvent move(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    // QDropEvent takes a QPointF, the drag events a QPoint.
    QDropEvent drop(QPointF(at), offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // An unaccepted drop reports IgnoreAction whatever action it carries.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// A drop, then what it files.
Qt::DropAction dropOn(QWidget* target, const QList<QUrl>& urls,
                      Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    // Sending only delivers the drop; one pass of processEvents runs the filing that follows it,
    // so by return the description dialogs have come and gone.
    const Qt::DropAction taken = sendDrop(target, urls, offered);
    QCoreApplication::processEvents();
    return taken;
}

Qt::DropAction dropOnGroups(const QWidget& window, const QList<QUrl>& urls,
                            Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    // The drop goes to the list's viewport, where a QListWidget handles drag events.
    return dropOn(groupList(window).viewport(), urls, offered);
}

// Where the pointer is over the group list's row of `group`; below the last
// row for "".
QPoint pointAt(const QWidget& window, const QString& group) {
    // For "" the point lies one row height below the last row's bottom edge, under all the rows; a
    // group not listed gives (-1, -1), outside the viewport.
    QListWidget& list = groupList(window);
    if (group.isEmpty()) {
        const QRect last = list.visualItemRect(list.item(list.count() - 1));
        return QPoint(last.center().x(), last.bottom() + last.height());
    }
    const QListWidgetItem* row = groupRow(window, group);
    return row != nullptr ? list.visualItemRect(row).center() : QPoint(-1, -1);
}

// The groups the list shows as the target of a drag.
QStringList dropTargetsOf(const QWidget& window) {
    // A row counts as a drop target when any background is set on it; untouched rows hold no
    // background data.
    QListWidget& list = groupList(window);
    QStringList targets;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->data(Qt::BackgroundRole).isValid())
            targets << groupFileOf(list.item(i));
    return targets;
}

// What keeps `window` from showing its texts whole on a screen of 1024 by
// 768: labels and buttons given less room than they ask for, a window larger
// than the screen. Empty when nothing does.
QStringList cutTexts(const QWidget& window) {
    // Only labels and buttons are checked, and only visible ones; a control narrower or lower than
    // its sizeHint counts as cutting its text.
    QStringList cut;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            text = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            text = button->text();
        else
            continue;
        const QSize wanted = control->sizeHint();
        if (control->isVisible() &&
            (control->width() < wanted.width() || control->height() < wanted.height()))
            cut << "cut: " + text;
    }
    // The frame geometry includes the window's frame, so the whole window must fit on the 1024 by
    // 768 screen.
    const QRect frame = window.frameGeometry();
    if (frame.width() > 1024 || frame.height() > 768)
        cut << QStringLiteral("too big: %1x%2").arg(frame.width()).arg(frame.height());
    return cut;
}

// One answer for the description dialog: a text and OK, or Cancel.
struct Answer {
    // Typed into the line even when the answer cancels.
    QString text;
    // True presses Cancel instead of OK.
    bool cancel = false;
};

// Answers the description dialog each time it opens, from a queue, for as
// long as it lives; counts the dialogs it saw, answered or not. Each time the
// dialog must open on an empty line.
class DescriptionAnswers final : public QObject {
public:
    // exec() of the description dialog blocks the caller, so a 10 ms timer, firing inside the
    // dialog's own event loop, finds the dialog and answers it.
    explicit DescriptionAnswers(std::initializer_list<Answer> answers) : answers_(answers) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &DescriptionAnswers::poll);
        timer_.start();
    }
    // Every description dialog seen, answered from the queue or cancelled once the queue ran dry.
    int asked = 0;
    // Stays false once any dialog opened with text already in its line.
    bool openedEmpty = true;
    // The document each dialog named: its name and the line saying its folder.
    QStringList named;

private:
    // Leaves alone any other modal window, message boxes and file dialogs included, and a dialog
    // not yet shown.
    void poll() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr || !dialog->isVisible() ||
            dialog->objectName() != QStringLiteral("DescriptionDialog"))
            return;
        ++asked;
        // An empty queue cancels, so an unexpected dialog never files anything.
        const Answer answer = answers_.empty() ? Answer{{}, true} : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        // Records the name label and the folder label joined by a blank, e.g. "drop one.txt in
        // /tmp".
        named << control<QLabel>(dialog, QStringLiteral("documentNameLabel")).text() + " " +
                     control<QLabel>(dialog, QStringLiteral("documentFolderLabel")).text();
        auto& edit = control<QLineEdit>(dialog, QStringLiteral("descriptionEdit"));
        openedEmpty = openedEmpty && edit.text().isEmpty();
        edit.setText(answer.text);
        // The press closes the dialog, so the next tick finds either no dialog or the next
        // document's.
        pressButton(dialog, answer.cancel ? "cancelButton" : "okButton");
    }

    std::deque<Answer> answers_;
    QTimer timer_;
};

// The group editor that is open, checked to be it.
QWidget* groupEditor(QWidget* modal) {
    // Any other modal window gives nullptr, which the callers' QVERIFY then catches.
    return modal != nullptr && modal->objectName() == QStringLiteral("GroupEditorDialog") ? modal
                                                                                          : nullptr;
}

QLineEdit& nameEdit(QWidget* editor) {
    return control<QLineEdit>(editor, QStringLiteral("groupNameEdit"));
}

QPlainTextEdit& documentsEdit(QWidget* editor) {
    return control<QPlainTextEdit>(editor, QStringLiteral("documentsEdit"));
}

// Chooses `name` in the file dialog about to open; `seenIn` gets the folder
// it opened in.
void pickInFileDialog(const QString& name, const std::shared_ptr<QStringList>& seenIn) {
    // whenModal hands over the next modal window; one that is not a file dialog is closed so the
    // test does not wait on it forever.
    whenModal([name, seenIn](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        *seenIn << dialog->directory().absolutePath();
        // Typing several names in quotes, as one caller does, chooses them all at once.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The fixture's bytes before any filing, the base of every expected horses.pxt.
std::string horses() {
    return readFile(fixturePath("research/horses.pxt"));
}

} // namespace

// Drives a ResearchWindow built on recording services: the recording launcher's started command
// lines, the recording messages' shown boxes and queued answers, and the help topics asked are
// what the tests inspect, alongside the group files on disk.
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
    void theEditorGetsTheStoredPath_data();
    void theEditorGetsTheStoredPath();
    void anEditorThatCannotStartIsReported();
    void buttonsRunTheMenuCommands_data();
    void buttonsRunTheMenuCommands();
    void addDocumentFilesEachChosenDocument();
    void dropOneDocument_data();
    void dropOneDocument();
    void documentWithHashInItsName();
    void dropSeveralDocumentsFilesEveryOne();
    void dropFilesUnderTheGroupOpenWhenItArrived();
    void dropOnARowFilesUnderItsGroup_data();
    void dropOnARowFilesUnderItsGroup();
    void theRowUnderADragIsHighlighted();
    void dropWithoutOpenGroup();
    void dropWhenGroupFileVanished();
    void dropTakesOnlyLocalFiles();
    void dropNeverTakenAsMove();
    void dropElsewhereIsNotTaken();
    void onlyCancelOrEscapeLeavesADocumentUnfiled();
    void aPastedDescriptionIsOneLine();
    void theDescriptionDialogNamesItsDocument_data();
    void theDescriptionDialogNamesItsDocument();
    void byte26NeverReachesAGroup();
    void deleteGroup_data();
    void deleteGroup();
    void noOpenGroupMessages();
    void addNewGroup_data();
    void addNewGroup();
    void replacingAGroupAsksFirst_data();
    void replacingAGroupAsksFirst();
    void refusedGroupNameKeepsEditorOpen_data();
    void refusedGroupNameKeepsEditorOpen();
    void editGroupAndSave();
    void editGroupRenamedKeepsOldFile();
    void editGroupCancelLeavesFile();
    void editorReportsUnreadableGroup();
    void browseAddsPathForADescription();
    void researchDirectoryFallsBackToHome();
    void reopeningKeepsLastEntries();
    void windowsShowTheirTextsWhole();
    void helpAndExit();
    void researchIndexMinimisesAndRestoresMainWindow();

private:
    // Declared before the services and window, the work directory outlives both on destruction.
    std::unique_ptr<TempWorkDir> work_;
    std::unique_ptr<RecordingServices> services_;
    std::unique_ptr<ResearchWindow> window_;
};

// The work directory comes first so the fixtures and everything the window writes land in it. The
// window is built before the fixtures are copied; its group list is read when shown, as the
// Apples.pxt written after this step and still listed proves.
void TestResearch::init() {
    work_ = std::make_unique<TempWorkDir>();
    services_ = std::make_unique<RecordingServices>();
    window_ = std::make_unique<ResearchWindow>(services_->services());
    copyFixture("research/horses.pxt");
    copyFixture("research/shapes.pxt");
}

// Torn down in reverse: the window first, since it was given the services, then the services, then
// the directory.
void TestResearch::cleanup() {
    window_.reset();
    services_.reset();
    work_.reset();
}

void TestResearch::showingListsGroupsWithNoneOpen() {
    ResearchWindow& window = *window_;
    // An empty group file is still listed.
    writeFile("Apples.pxt", "");
    window.show();
    QCOMPARE(window.objectName(), QStringLiteral("ResearchWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Research Index"));
    // Groups are shown by name; their files stay behind the rows.
    QCOMPARE(itemsOf(groupList(window)), (QStringList{"Apples", "horses", "shapes"}));
    QVERIFY(groupRow(window, "Apples.pxt") != nullptr);
    QVERIFY(openGroupOf(window).isEmpty());
    QCOMPARE(shownCaption(control<QLabel>(&window, "groupListLabel").text()),
             QStringLiteral("Research Groups"));
    QCOMPARE(shownCaption(control<QLabel>(&window, "documentListLabel").text()),
             QStringLiteral("Group Files"));
    QStringList menu;
    // Separators are recorded as "-", so the menu's layout is compared together with its commands.
    for (QAction* a : control<QMenu>(&window, "popupMenu").actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + "=" + a->text());
    QCOMPARE(
        menu,
        (QStringList{"addGroupAction=Add Research Group", "editGroupAction=Edit Research Group",
                     "deleteGroupAction=Delete Research Group", "addDocumentAction=Add Document...",
                     "-", "helpAction=Help", "exitAction=Exit"}));
}

void TestResearch::clickingAGroupShowsItsEntries() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Row 1 is shapes, the list being horses then shapes.
    clickItem(groupList(window), 1);
    QCOMPARE(openGroupOf(window), QStringLiteral("shapes.pxt"));
    // An entry with an empty description still has its row, shown as an empty text.
    QCOMPARE(itemsOf(documentList(window)),
             (QStringList{"Horse breeds", "b/file.txt #split path", "desc with # inside",
                          "after a bare line", ""}));
    // Each description opens its own entry's path, exactly as stored.
    clickItem(documentList(window), 3);
    // The recording launcher gets "notepad " followed by the path exactly as stored, line breaks
    // and trailing blank included.
    QCOMPARE(
        services_->launcher.started,
        std::vector<std::string>{"notepad \r\n/home/writer/no-desc.txt\r\n/home/writer/d.txt "});
}

// A group whose file is deleted after the list was read still has its row, so the click opens it
// and the read fails.
void TestResearch::unreadableGroupEmptiesTheLists() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "shapes.pxt"));
    QCOMPARE(documentList(window).count(), 5);
    deleteFile("horses.pxt");
    QVERIFY(clickGroup(window, "horses.pxt"));
    QCOMPARE(documentList(window).count(), 0);
    // With nothing left in the document list, the open command starts nothing and adds no second
    // message.
    QVERIFY(trigger(&window, "openDocumentAction"));
    QVERIFY(services_->launcher.started.empty()); // no document left to open
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QVERIFY(services_->messages.shown[0].text.contains("horses.pxt"));
}

// The command line holds the path as stored, trailing blank included; splitting it gives the path
// without that blank, with the blanks inside the path kept as one argument.
void TestResearch::clickingADescriptionOpensTheDocument_data() {
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<QByteArray>("argument");
    QTest::newRow("path with blanks, stored blank kept")
        << QByteArray("horses.pxt") << 0
        << QByteArray("notepad /home/writer/Research Notes/stables.txt ")
        << QByteArray("/home/writer/Research Notes/stables.txt");
    QTest::newRow("plain path") << QByteArray("horses.pxt") << 1
                                << QByteArray("notepad /home/writer/breeds.txt ")
                                << QByteArray("/home/writer/breeds.txt");
    // A group and a path written in another code page: the exact bytes.
    QTest::newRow("path not UTF-8")
        << QByteArray("caf\xe9.pxt") << 0 << QByteArray("notepad /home/writer/r\xe9sum\xe9.txt ")
        << QByteArray("/home/writer/r\xe9sum\xe9.txt");
}

void TestResearch::clickingADescriptionOpensTheDocument() {
    QFETCH(QByteArray, group);
    QFETCH(int, row);
    QFETCH(QByteArray, commandLine);
    QFETCH(QByteArray, argument);
    // A group whose file name and content are bytes that are not UTF-8.
    writeFile("caf\xe9.pxt", "/home/writer/r\xe9sum\xe9.txt #R\xe9sum\xe9\r\n");
    ResearchWindow& window = *window_;
    window.show();
    // textOfBytes turns the name's bytes into the text the row keeps as its file.
    QVERIFY(clickGroup(window, textOfBytes(group.toStdString())));
    clickItem(documentList(window), row);
    QCOMPARE(services_->launcher.started, std::vector<std::string>{commandLine.toStdString()});
    // From the keyboard: Enter on the chosen line.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    documentList(window).setFocus();
    // Return on the current row opens the same document a second time, with the same command line.
    QTest::keyClick(&documentList(window), Qt::Key_Return);
    QCOMPARE(services_->launcher.started.size(), std::size_t(2));
    QCOMPARE(services_->launcher.started.back(), commandLine.toStdString());
    // Splitting the recorded line gives the program and a single argument.
    const CommandLine split = splitCommandLine(services_->launcher.started.front());
    QCOMPARE(split.program, std::string("notepad"));
    QCOMPARE(QByteArray::fromStdString(split.argument), argument);
}

void TestResearch::theEditorGetsTheStoredPath_data() {
    QTest::addColumn<int>("row");
    // The first row's path is absolute; the other two are stored relative and reach the editor
    // with "./" in front, so they cannot be read as its options.
    QTest::addColumn<QByteArray>("received"); // "<dir>" stands for the working folder
    QTest::newRow("name not UTF-8") << 0 << QByteArray("<dir>/caf\xe9 notes.txt");
    QTest::newRow("crafted as options") << 1 << QByteArray("./--new-window --exec=evil");
    QTest::newRow("relative, option-like") << 2 << QByteArray("./-c");
}

void TestResearch::theEditorGetsTheStoredPath() {
    QFETCH(int, row);
    QFETCH(QByteArray, received);
    // The real launcher, with the desktop's text editor a program of the
    // test's own that notes what it was given.
    const std::string dir = bytesOfText(work_->path());
    QVERIFY(::mkdir("bin", 0777) == 0);
    // Made in the bin folder, the program notes the arguments it was started with, for arguments()
    // to return.
    const StartedProgram notepad(work_->file("bin"), "notepad");
    const PathSetTo path(work_->file("bin"));
    ProcessLauncher launcher;
    // The real launcher, with the recording help and messages.
    ResearchWindow window(Services{launcher, services_->help, services_->messages});
    writeFile("caf\xe9 notes.txt", "notes\r\n");
    writeFile("docs.pxt", dir + "/caf\xe9 notes.txt #Caf\xe9\r\n"
                                "--new-window --exec=evil #Crafted\r\n"
                                "-c #Short\r\n");
    window.show();
    QVERIFY(clickGroup(window, "docs.pxt"));
    clickItem(documentList(window), row);
    // The placeholder becomes the working folder's path in bytes.
    received.replace("<dir>", QByteArray::fromStdString(dir));
    // Exactly one argument reaches the editor, the whole path.
    QCOMPARE(notepad.arguments(), std::vector<std::string>{received.toStdString()});
    // A successful start shows no message.
    QVERIFY(services_->messages.shown.empty());
}

void TestResearch::anEditorThatCannotStartIsReported() {
    // Neither a text editor nor xdg-open on PATH.
    QVERIFY(::mkdir("bin", 0777) == 0);
    // PATH points at the empty bin folder, so no program can be found.
    const PathSetTo path(work_->file("bin"));
    ProcessLauncher launcher;
    ResearchWindow window(Services{launcher, services_->help, services_->messages});
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    clickItem(documentList(window), 1);
    // The failure is one error box naming xdg-open, the path and the system's reason.
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QCOMPARE(services_->messages.shown[0].kind, MessageKind::Error);
    QCOMPARE(services_->messages.shown[0].text,
             QStringLiteral("Cannot start xdg-open with /home/writer/breeds.txt: "
                            "No such file or directory"));
}

void TestResearch::buttonsRunTheMenuCommands_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    // Only Add Group works without an open group; the other three show the message instead of a
    // dialog.
    QTest::addColumn<QString>("opens"); // the dialog it opens; "" for the no-open-group message
    QTest::newRow("add group") << "addGroupButton"
                               << "Add Group"
                               << "GroupEditorDialog";
    QTest::newRow("edit group") << "editGroupButton"
                                << "Edit Group"
                                << "";
    QTest::newRow("delete group") << "deleteGroupButton"
                                  << "Delete Group"
                                  << "";
    QTest::newRow("add document") << "addDocumentButton"
                                  << "Add Document..."
                                  << "";
}

void TestResearch::buttonsRunTheMenuCommands() {
    // With no group open, each does what its menu item does.
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(QString, opens);
    ResearchWindow& window = *window_;
    window.show();
    // Shared, so the callback can write it whenever the dialog appears.
    auto opened = std::make_shared<QString>();
    // The callback is armed only when a dialog is expected; the message box goes to the recording
    // messages, not to a modal window.
    if (!opens.isEmpty())
        whenModal([opened](QWidget* modal) {
            *opened = modal->objectName();
            modal->close();
        });
    auto& pressed = control<QPushButton>(&window, button);
    QCOMPARE(shownCaption(pressed.text()), caption);
    QVERIFY(pressed.isEnabled());
    pressed.click();
    QCOMPARE(*opened, opens);
    // Exactly one message where no dialog opens, none where one does.
    QCOMPARE(services_->messages.shown.size(), std::size_t(opens.isEmpty() ? 1 : 0));
    if (opens.isEmpty())
        QCOMPARE(services_->messages.shown[0].text,
                 QStringLiteral("Sorry, please open a research group"));
    // No command changed the group on disk.
    QCOMPARE(readFile("horses.pxt"), horses());
}

void TestResearch::addDocumentFilesEachChosenDocument() {
    // Chosen in a file dialog, several documents are filed as a drop of them
    // is: a description asked for each, Cancel leaving one out.
    const QByteArray home = qgetenv("HOME");
    // With HOME pointing at the work directory, the file dialog starts in its "research" folder.
    qputenv("HOME", work_->path().toLocal8Bit());
    QVERIFY(::mkdir("research", 0777) == 0);
    // "three" has no extension and must still be chosen.
    for (const char* name : {"research/one.txt", "research/two.txt", "research/three"})
        writeFile(name, "notes\r\n");
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // The second document is cancelled and so left out.
    DescriptionAnswers answers({{"One"}, {"skipped", true}, {"Three"}});
    auto seenIn = std::make_shared<QStringList>();
    // Three names in quotes choose all three files in one go.
    pickInFileDialog("\"one.txt\" \"two.txt\" \"three\"", seenIn);
    control<QPushButton>(&window, "addDocumentButton").click();
    // Restored right after the click, which returns only once the modal dialogs are done.
    qputenv("HOME", home);
    const std::string research = bytesOfText(QDir::current().absoluteFilePath("research"));
    QCOMPARE(*seenIn, QStringList{textOfBytes(research)});
    QCOMPARE(answers.asked, 3);
    // Paths are filed absolute, in the order chosen, without the cancelled one.
    QCOMPARE(readFile("horses.pxt"),
             horses() + research + "/one.txt #One\r\n" + research + "/three #Three\r\n");
    QCOMPARE(itemsOf(documentList(window)),
             (QStringList{"Stables of the county", "Breeds", "One", "Three"}));
    // Filing leaves no group selected.
    QVERIFY(openGroupOf(window).isEmpty());
    QVERIFY(services_->messages.shown.empty());
}

void TestResearch::dropOneDocument_data() {
    QTest::addColumn<QUrl>("document");
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<QByteArray>("filed");
    QTest::newRow("plain") << local("/tmp/drop one.txt") << QByteArray("First drop")
                           << QByteArray("/tmp/drop one.txt #First drop\r\n");
    // Names and descriptions in another code page are filed as their bytes.
    QTest::newRow("not UTF-8") << QUrl::fromEncoded("file:///tmp/%E9t%E9%202.txt")
                               << QByteArray("r\xe9sum\xe9")
                               << QByteArray("/tmp/\xe9t\xe9 2.txt #r\xe9sum\xe9\r\n");
}

void TestResearch::dropOneDocument() {
    QFETCH(QUrl, document);
    QFETCH(QByteArray, description);
    QFETCH(QByteArray, filed);
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    DescriptionAnswers answers({{textOfBytes(description.toStdString())}});
    // Copy is taken even though Move is offered too.
    QCOMPARE(dropOnGroups(window, {document}), Qt::CopyAction);
    QCOMPARE(answers.asked, 1);
    // The dialog opened on an empty line.
    QVERIFY(answers.openedEmpty);
    QCOMPARE(QByteArray::fromStdString(readFile("horses.pxt")),
             QByteArray::fromStdString(horses()) + filed);
    // The new description is the last row shown.
    QCOMPARE(itemsOf(documentList(window)), (QStringList{"Stables of the county", "Breeds",
                                                         textOfBytes(description.toStdString())}));
    // Filing leaves no group selected and adds no group.
    QVERIFY(openGroupOf(window).isEmpty());
    QCOMPARE(groupList(window).count(), 2);
    QVERIFY(services_->messages.shown.empty());
}

void TestResearch::documentWithHashInItsName() {
    // The file really exists, so reading the group back keeps " #3 notes.txt" as part of the path
    // rather than splitting there.
    const std::string document = bytesOfText(work_->path()) + "/chapter #3 notes.txt";
    writeFile(document, "notes\r\n");
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    DescriptionAnswers answers({{"Third chapter"}});
    dropOnGroups(window, {local(document)});
    QCOMPARE(readFile("horses.pxt"), horses() + document + " #Third chapter\r\n");
    QCOMPARE(itemsOf(documentList(window)),
             (QStringList{"Stables of the county", "Breeds", "Third chapter"}));
    clickItem(documentList(window), 2);
    // The launcher gets the whole name with the blank that was stored before "#".
    QCOMPARE(services_->launcher.started, std::vector<std::string>{"notepad " + document + " "});
}

void TestResearch::dropSeveralDocumentsFilesEveryOne() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // The third answer is an empty OK, which still files the document.
    DescriptionAnswers answers({{"First drop"}, {"skipped", true}, {""}});
    QCOMPARE(dropOnGroups(window, {local("/tmp/drop one.txt"), local("/tmp/cancelled.txt"),
                                   local("/tmp/two.txt")}),
             Qt::CopyAction);
    QCOMPARE(answers.asked, 3);
    QVERIFY(answers.openedEmpty);
    // Each dialog says which document it asks about, in the order of filing.
    QCOMPARE(answers.named,
             (QStringList{"drop one.txt in /tmp", "cancelled.txt in /tmp", "two.txt in /tmp"}));
    QVERIFY(services_->messages.shown.empty());
    // The result matches the fixture that GroupAppender produces for the same two entries.
    QCOMPARE(readFile("horses.pxt"), readFile(fixturePath("research/horses-filed.pxt")));
    QCOMPARE(itemsOf(documentList(window)),
             (QStringList{"Stables of the county", "Breeds", "First drop", ""}));
    QVERIFY(openGroupOf(window).isEmpty());
}

void TestResearch::dropFilesUnderTheGroupOpenWhenItArrived() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // Without processEvents the drop is taken but its filing has not yet run.
    QCOMPARE(sendDrop(groupList(window).viewport(), {local("/tmp/late.txt")}, Qt::CopyAction),
             Qt::CopyAction);
    // Another group is opened before the drop is filed.
    QVERIFY(clickGroup(window, "shapes.pxt"));
    // Made only now, so its timer answers the dialog the pending filing opens; QTRY spins the
    // event loop until it does.
    DescriptionAnswers answers({{"Late"}});
    QTRY_COMPARE(answers.asked, 1);
    // The document went to horses, the group open when the drop arrived, not to shapes, which was
    // clicked afterwards.
    QCOMPARE(readFile("horses.pxt"), horses() + "/tmp/late.txt #Late\r\n");
    QCOMPARE(readFile("shapes.pxt"), readFile(fixturePath("research/shapes.pxt")));
}

void TestResearch::dropOnARowFilesUnderItsGroup_data() {
    // "" means no group is open before the drop.
    QTest::addColumn<QString>("open");
    // "" means the drop lands below the rows, filing under the open group.
    QTest::addColumn<QString>("droppedOn");
    QTest::addColumn<QString>("filedIn");
    QTest::newRow("another group's row") << "horses.pxt"
                                         << "shapes.pxt"
                                         << "shapes.pxt";
    QTest::newRow("the open group's row") << "horses.pxt"
                                          << "horses.pxt"
                                          << "horses.pxt";
    QTest::newRow("a row while no group is open") << ""
                                                  << "shapes.pxt"
                                                  << "shapes.pxt";
    QTest::newRow("below the rows") << "shapes.pxt"
                                    << ""
                                    << "shapes.pxt";
}

void TestResearch::dropOnARowFilesUnderItsGroup() {
    QFETCH(QString, open);
    QFETCH(QString, droppedOn);
    QFETCH(QString, filedIn);
    ResearchWindow& window = *window_;
    window.show();
    if (!open.isEmpty())
        QVERIFY(clickGroup(window, open));
    // Kept to check that exactly one line was appended.
    const std::string before = readFile(bytesOfText(filedIn));
    // While asked for the description, the writer sees the group it goes to.
    auto shownWhileAsked = std::make_shared<QStringList>();
    // The callback notes the open group and the first document shown while the description is
    // asked, then answers "Dropped".
    whenModal([&window, shownWhileAsked](QWidget* dialog) {
        *shownWhileAsked << openGroupOf(window) << itemsOf(documentList(window)).mid(0, 1);
        control<QLineEdit>(dialog, "descriptionEdit").setText("Dropped");
        pressButton(dialog, "okButton");
    });
    // Dropped at the row's centre, or below the rows for "".
    QCOMPARE(sendDrop(groupList(window).viewport(), {local("/tmp/dropped.txt")}, Qt::CopyAction,
                      pointAt(window, droppedOn)),
             Qt::CopyAction);
    // QTRY, since the filing runs after the drop returns.
    QTRY_COMPARE(readFile(bytesOfText(filedIn)), before + "/tmp/dropped.txt #Dropped\r\n");
    // The other group must be unchanged.
    const QString other = filedIn == "horses.pxt" ? "shapes.pxt" : "horses.pxt";
    QCOMPARE(readFile(bytesOfText(other)), readFile(fixturePath("research/" + bytesOfText(other))));
    const QString firstDocument =
        filedIn == "horses.pxt" ? "Stables of the county" : "Horse breeds";
    // While asked, the target group is the open one and its own entries are shown.
    QCOMPARE(*shownWhileAsked, (QStringList{filedIn, firstDocument}));
    // After filing, the new description is the last row shown.
    QCOMPARE(itemsOf(documentList(window)).constLast(), QStringLiteral("Dropped"));
    QVERIFY(services_->messages.shown.empty());
}

void TestResearch::theRowUnderADragIsHighlighted() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    QWidget* viewport = groupList(window).viewport();
    QMimeData mime;
    mime.setUrls({local("/tmp/a.txt")});
    // Both events are built, and the reference takes the one asked for; QDragEnterEvent derives
    // from QDragMoveEvent, so either binds to it.
    const auto dragTo = [&](const QString& group, QEvent::Type type = QEvent::DragMove) {
        const QPoint at = pointAt(window, group);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QDragMoveEvent& event = type == QEvent::DragEnter ? enter : move;
        QApplication::sendEvent(viewport, &event);
        return event.isAccepted();
    };
    QVERIFY(dropTargetsOf(window).isEmpty());
    QVERIFY(dragTo("shapes.pxt", QEvent::DragEnter));
    QCOMPARE(dropTargetsOf(window), QStringList{"shapes.pxt"});
    QVERIFY(dragTo("horses.pxt"));
    QCOMPARE(dropTargetsOf(window), QStringList{"horses.pxt"});
    // Below the rows the drag is still accepted but no row is marked.
    QVERIFY(dragTo(""));
    QCOMPARE(dropTargetsOf(window), QStringList());
    QVERIFY(dragTo("shapes.pxt"));
    QCOMPARE(dropTargetsOf(window), QStringList{"shapes.pxt"});
    // Leaving the list clears the mark.
    QDragLeaveEvent leave;
    QApplication::sendEvent(viewport, &leave);
    QCOMPARE(dropTargetsOf(window), QStringList());
    // Leaving chose nothing: the open group is still the one clicked.
    QCOMPARE(openGroupOf(window), QStringLiteral("horses.pxt"));

    // A drag that is not taken shows no target.
    QMimeData web;
    web.setUrls({QUrl("https://example.org/a.txt")});
    QDragEnterEvent refused(pointAt(window, "shapes.pxt"), Qt::CopyAction, &web, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(viewport, &refused);
    // A drag of web URLs is refused on entering and marks nothing.
    QVERIFY(!refused.isAccepted());
    QCOMPARE(dropTargetsOf(window), QStringList());

    // The target goes with the drop.
    DescriptionAnswers answers({{"never filed", true}});
    QVERIFY(dragTo("shapes.pxt", QEvent::DragEnter));
    QDropEvent drop(QPointF(pointAt(window, "shapes.pxt")), Qt::CopyAction, &mime, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QVERIFY(drop.isAccepted());
    // The mark is gone once the drop arrives, before the description is asked.
    QCOMPARE(dropTargetsOf(window), QStringList());
    QTRY_COMPARE(answers.asked, 1);
    // The cancelled drop left shapes as it was.
    QCOMPARE(readFile("shapes.pxt"), readFile(fixturePath("research/shapes.pxt")));
}

void TestResearch::dropWithoutOpenGroup() {
    ResearchWindow& window = *window_;
    window.show();
    DescriptionAnswers answers({{"never asked"}});
    // Without an open group the drop is still taken as Copy, then answered with a message instead
    // of a dialog.
    QCOMPARE(dropOnGroups(window, {local("/tmp/a.txt"), local("/tmp/b.txt")}), Qt::CopyAction);
    QCOMPARE(answers.asked, 0);
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QCOMPARE(services_->messages.shown[0].caption, QStringLiteral("Oops"));
    QCOMPARE(services_->messages.shown[0].text,
             QStringLiteral("Sorry, please open a research group"));
    QCOMPARE(readFile("horses.pxt"), horses());
    QCOMPARE(readFile("shapes.pxt"), readFile(fixturePath("research/shapes.pxt")));
    // Runs whatever the drop left queued while the window still exists.
    QCoreApplication::processEvents();
}

void TestResearch::dropWhenGroupFileVanished() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    deleteFile("horses.pxt");
    DescriptionAnswers answers({{"never asked"}});
    // The open group's file was deleted, so filing stops before any dialog.
    dropOnGroups(window, {local("/tmp/a.txt")});
    QCOMPARE(answers.asked, 0);
    // A missing group is not created by filing.
    QVERIFY(!fileExists("horses.pxt")); // filing never creates a group
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QVERIFY(services_->messages.shown[0].text.contains("horses.pxt"));
    // The list is read again, without the deleted group.
    QCOMPARE(itemsOf(groupList(window)), QStringList{"shapes"});
    QCoreApplication::processEvents();
}

void TestResearch::dropTakesOnlyLocalFiles() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // A drop of web URLs alone is refused and leaves the open group open.
    QCOMPARE(dropOnGroups(window, {QUrl("https://example.org/a.txt")}), Qt::IgnoreAction);
    QCOMPARE(readFile("horses.pxt"), horses());
    QCOMPARE(openGroupOf(window), QStringLiteral("horses.pxt"));

    DescriptionAnswers answers({{"Local"}});
    // From a mixed drop only the local file is filed, with one dialog.
    QCOMPARE(dropOnGroups(window, {QUrl("https://example.org/a.txt"), local("/tmp/l.txt"),
                                   QUrl("ftp://example.org/b.txt")}),
             Qt::CopyAction);
    QCOMPARE(answers.asked, 1);
    QCOMPARE(readFile("horses.pxt"), horses() + "/tmp/l.txt #Local\r\n");
}

void TestResearch::dropNeverTakenAsMove() {
    ResearchWindow& window = *window_;
    window.show();
    // With only Move offered the drop is refused, silently.
    QCOMPARE(dropOnGroups(window, {local("/tmp/a.txt")}, Qt::MoveAction), Qt::IgnoreAction);
    QVERIFY(services_->messages.shown.empty());
    // With Move and Link offered and no Copy, the drop is taken as Link.
    QCOMPARE(dropOnGroups(window, {local("/tmp/a.txt")}, Qt::MoveAction | Qt::LinkAction),
             Qt::LinkAction);
}

void TestResearch::dropElsewhereIsNotTaken() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    DescriptionAnswers answers({{"never asked"}});
    // Only the group list takes drops: the document list, a button and the window itself refuse
    // them.
    for (QWidget* target : {documentList(window).viewport(),
                            static_cast<QWidget*>(&control<QPushButton>(&window, "exitButton")),
                            static_cast<QWidget*>(&window)})
        QCOMPARE(dropOn(target, {local("/tmp/a.txt")}), Qt::IgnoreAction);
    QCOMPARE(answers.asked, 0);
    QCOMPARE(readFile("horses.pxt"), horses());
    QCoreApplication::processEvents();
}

void TestResearch::onlyCancelOrEscapeLeavesADocumentUnfiled() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // Closing with the frame's box files the typed description, as OK would.
    whenModal([](QWidget* dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("DescriptionDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("DescForm"));
        control<QLineEdit>(dialog, "descriptionEdit").setText("Kept");
        dialog->close(); // the frame's close box is no cancel
    });
    dropOnGroups(window, {local("/tmp/closed.txt")});
    QCOMPARE(readFile("horses.pxt"), horses() + "/tmp/closed.txt #Kept\r\n");
    // Horses' two fixture entries plus the one just filed.
    QCOMPARE(documentList(window).count(), 3);

    // Escape is Cancel; the line is empty again, not what was typed last.
    auto openedWith = std::make_shared<QString>(QStringLiteral("never asked"));
    // Filing leaves no group open, so the group is clicked again before each drop.
    QVERIFY(clickGroup(window, "horses.pxt"));
    whenModal([openedWith](QWidget* dialog) {
        auto& edit = control<QLineEdit>(dialog, "descriptionEdit");
        *openedWith = edit.text();
        edit.setText("Escaped");
        QTest::keyClick(&edit, Qt::Key_Escape);
    });
    dropOnGroups(window, {local("/tmp/escaped.txt")});
    // The dialog opened empty, not holding "Kept" from the last time.
    QCOMPARE(*openedWith, QString());
    QCOMPARE(readFile("horses.pxt"), horses() + "/tmp/closed.txt #Kept\r\n");

    QVERIFY(clickGroup(window, "horses.pxt"));
    DescriptionAnswers answers({{"ignored", true}});
    dropOnGroups(window, {local("/tmp/cancelled.txt")});
    QCOMPARE(answers.asked, 1);
    QCOMPARE(readFile("horses.pxt"), horses() + "/tmp/closed.txt #Kept\r\n");
    QCOMPARE(documentList(window).count(), 3);
}

void TestResearch::deleteGroup_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestResearch::deleteGroup() {
    QFETCH(bool, confirm);
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // The answer the confirmation box will get.
    services_->messages.answers.push_back(confirm ? MessageAnswer::Ok : MessageAnswer::Cancel);
    QVERIFY(trigger(&window, "deleteGroupAction"));
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    const auto& asked = services_->messages.shown[0];
    QCOMPARE(asked.caption, QStringLiteral("Delete Group?"));
    QCOMPARE(asked.text, QStringLiteral("Are you sure?"));
    QCOMPARE(asked.buttons, MessageButtons::OkCancel);
    QCOMPARE(fileExists("horses.pxt"), !confirm);
    if (confirm) {
        QCOMPARE(itemsOf(groupList(window)), QStringList{"shapes"});
        QVERIFY(openGroupOf(window).isEmpty());
        // No group is open after a delete.
        QCOMPARE(documentList(window).count(), 2); // the deleted group's entries stay shown
    } else {
        // After Cancel the group stays open.
        QCOMPARE(openGroupOf(window), QStringLiteral("horses.pxt"));
    }
}

void TestResearch::noOpenGroupMessages() {
    ResearchWindow& window = *window_;
    window.show();
    // Each of the three no-group cases gives the same one-button message.
    QVERIFY(trigger(&window, "editGroupAction"));
    QVERIFY(trigger(&window, "deleteGroupAction"));
    dropOnGroups(window, {local("/tmp/a.txt")});
    QCOMPARE(services_->messages.shown.size(), std::size_t(3));
    for (const auto& shown : services_->messages.shown) {
        QCOMPARE(shown.caption, QStringLiteral("Oops"));
        QCOMPARE(shown.text, QStringLiteral("Sorry, please open a research group"));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }
    // None of them touched a group on disk.
    QVERIFY(fileExists("horses.pxt"));
    QCOMPARE(readFile("horses.pxt"), horses());
}

void TestResearch::addNewGroup_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("new name") << "travel"
                              << "travel.pxt";
    QTest::newRow("existing name replaces") << "horses"
                                            << "horses.pxt";
    // An empty name becomes the file ".pxt".
    QTest::newRow("empty name") << ""
                                << ".pxt";
}

void TestResearch::addNewGroup() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    ResearchWindow& window = *window_;
    window.show();
    // A group is open, yet Add Group opens the editor empty.
    QVERIFY(clickGroup(window, "shapes.pxt"));
    whenModal([name](QWidget* modal) {
        QWidget* editor = groupEditor(modal);
        QVERIFY(editor != nullptr);
        QVERIFY(nameEdit(editor).text().isEmpty());
        QVERIFY(documentsEdit(editor).toPlainText().isEmpty());
        nameEdit(editor).setText(name);
        // Lines typed with LF are saved with CR LF.
        documentsEdit(editor).setPlainText("/tmp/a.txt #A\n/tmp/b.txt #B\n");
        pressButton(editor, "okButton");
    });
    QVERIFY(trigger(&window, "addGroupAction"));
    QCOMPARE(readFile(bytesOfText(file)), std::string("/tmp/a.txt #A\r\n/tmp/b.txt #B\r\n"));
    QVERIFY(groupRow(window, file) != nullptr);
    // After saving, no group is open.
    QVERIFY(openGroupOf(window).isEmpty());
}

void TestResearch::replacingAGroupAsksFirst_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("openGroup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("question"); // "" when none is asked
    QTest::addColumn<bool>("replace");
    // Names are matched without regard to letter case, so "HORSES" and "Horses" both ask about
    // horses.
    const QString horses = QStringLiteral("Replace the research group horses?");
    QTest::newRow("new group, same name: No") << "addGroupAction"
                                              << ""
                                              << "horses" << horses << false;
    QTest::newRow("new group, other letter case: No") << "addGroupAction"
                                                      << ""
                                                      << "HORSES" << horses << false;
    QTest::newRow("new group, other letter case: Yes") << "addGroupAction"
                                                       << ""
                                                       << "Horses" << horses << true;
    QTest::newRow("renamed onto another group: No") << "editGroupAction"
                                                    << "shapes.pxt"
                                                    << "horses.pxt" << horses << false;
    QTest::newRow("renamed onto another group: Yes") << "editGroupAction"
                                                     << "shapes.pxt"
                                                     << "Horses.PXT" << horses << true;
    // Saving a group under its own name, in any letter case, asks nothing.
    QTest::newRow("saved under its own name") << "editGroupAction"
                                              << "horses.pxt"
                                              << "horses.pxt"
                                              << "" << true;
    QTest::newRow("saved under its own name in other letters") << "editGroupAction"
                                                               << "horses.pxt"
                                                               << "HORSES.PXT"
                                                               << "" << true;
}

void TestResearch::replacingAGroupAsksFirst() {
    QFETCH(QString, command);
    QFETCH(QString, openGroup);
    QFETCH(QString, name);
    QFETCH(QString, question);
    QFETCH(bool, replace);
    ResearchWindow& window = *window_;
    window.show();
    if (!openGroup.isEmpty())
        QVERIFY(clickGroup(window, openGroup));
    // The answer the replace question will get.
    services_->messages.answers.push_back(replace ? MessageAnswer::Yes : MessageAnswer::No);
    // Stays "closed" unless the editor is still open after OK.
    auto keptOpen = std::make_shared<QString>(QStringLiteral("closed"));
    whenModal([name, keptOpen](QWidget* modal) {
        QWidget* editor = groupEditor(modal);
        QVERIFY(editor != nullptr);
        nameEdit(editor).setText(name);
        documentsEdit(editor).setPlainText("/tmp/new.txt #New\n");
        pressButton(editor, "okButton");
        // OK closed the editor, so there is nothing more to check.
        if (!editor->isVisible())
            return;
        // Open on the name, chosen whole, so typing another replaces it.
        *keptOpen = QStringLiteral("open on %1 focus=%2")
                        .arg(nameEdit(editor).selectedText())
                        .arg(nameEdit(editor).hasFocus());
        pressButton(editor, "cancelButton");
    });
    // The command returns once the editor is closed.
    QVERIFY(trigger(&window, command));
    if (question.isEmpty()) {
        QVERIFY(services_->messages.shown.empty());
    } else {
        QCOMPARE(services_->messages.shown.size(), std::size_t(1));
        const auto& asked = services_->messages.shown[0];
        QCOMPARE(asked.caption, QStringLiteral("Replace Group?"));
        QCOMPARE(asked.text, question);
        QCOMPARE(asked.kind, MessageKind::Question);
        QCOMPARE(asked.buttons, MessageButtons::YesNo); // No is the default
    }
    if (replace) {
        QCOMPARE(*keptOpen, QStringLiteral("closed"));
        // Yes writes into the existing horses.pxt, even when the name was typed "Horses" or
        // "Horses.PXT".
        QCOMPARE(readFile("horses.pxt"), std::string("/tmp/new.txt #New\r\n"));
    } else {
        // On No the editor stays open with the whole typed name selected and focused.
        QCOMPARE(*keptOpen, QStringLiteral("open on %1 focus=1").arg(name));
        QCOMPARE(readFile("horses.pxt"), horses());
    }
    QCOMPARE(readFile("shapes.pxt"), readFile(fixturePath("research/shapes.pxt")));
    // Still two groups: replacing made no new file.
    QCOMPARE(itemsOf(groupList(window)), (QStringList{"horses", "shapes"}));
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
    // "sub" exists, so "sub/inner" would be writable if it were accepted.
    QVERIFY(::mkdir("sub", 0777) == 0);
    ResearchWindow& window = *window_;
    window.show();
    if (!group.isEmpty())
        QVERIFY(clickGroup(window, group));
    auto stayedOpen = std::make_shared<bool>(false);
    whenModal([name, stayedOpen](QWidget* modal) {
        QWidget* editor = groupEditor(modal);
        QVERIFY(editor != nullptr);
        nameEdit(editor).setText(name);
        pressButton(editor, "okButton");
        *stayedOpen = editor->isVisible();
        pressButton(editor, "cancelButton");
    });
    QVERIFY(trigger(&window, group.isEmpty() ? "addGroupAction" : "editGroupAction"));
    QVERIFY(*stayedOpen);
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    // One message, about the name.
    QVERIFY(services_->messages.shown[0].text.contains("name"));
    // Nothing was written outside the folder or into sub.
    QVERIFY(!QFileInfo::exists("../outside.pxt"));
    QVERIFY(!QFileInfo::exists("../outside"));
    QVERIFY(!QFileInfo::exists("sub/inner.pxt"));
    QCOMPARE(readFile("horses.pxt"), horses());
}

void TestResearch::editGroupAndSave() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    whenModal([](QWidget* modal) {
        QWidget* editor = groupEditor(modal);
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Research Group"));
        QCOMPARE(nameEdit(editor).text(), QStringLiteral("horses"));
        QPlainTextEdit& lines = documentsEdit(editor);
        QCOMPARE(lines.toPlainText(),
                 QStringLiteral("/home/writer/Research Notes/stables.txt #Stables of the county\n"
                                "/home/writer/breeds.txt #Breeds\n"));
        // The fixture's text ends with a line break, so the end of the text is an empty last line.
        lines.moveCursor(QTextCursor::End); // typed on the last, empty line
        QTest::keyClicks(&lines, "/home/writer/ponies.txt #Ponies");
        pressButton(editor, "okButton");
    });
    QVERIFY(trigger(&window, "editGroupAction"));
    // The typed line is appended with CR LF.
    QCOMPARE(readFile("horses.pxt"), horses() + "/home/writer/ponies.txt #Ponies\r\n");
    // The group is read again, then the list is rebuilt with no group open.
    QCOMPARE(itemsOf(documentList(window)),
             (QStringList{"Stables of the county", "Breeds", "Ponies"}));
    // After saving, the group is read again and no group is open.
    QVERIFY(openGroupOf(window).isEmpty());
}

void TestResearch::editGroupRenamedKeepsOldFile() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    whenModal([](QWidget* modal) {
        QWidget* editor = groupEditor(modal);
        QVERIFY(editor != nullptr);
        nameEdit(editor).setText("stallions");
        pressButton(editor, "okButton");
    });
    QVERIFY(trigger(&window, "editGroupAction"));
    // A group is renamed as it was made: by name, its file taking ".pxt".
    QCOMPARE(readFile("stallions.pxt"), horses());
    // The old file is left as it was, and both are listed.
    QCOMPARE(readFile("horses.pxt"), horses());
    QCOMPARE(itemsOf(groupList(window)), (QStringList{"horses", "shapes", "stallions"}));
}

void TestResearch::editGroupCancelLeavesFile() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "shapes.pxt"));
    whenModal([](QWidget* modal) {
        QWidget* editor = groupEditor(modal);
        QVERIFY(editor != nullptr);
        nameEdit(editor).setText("other");
        documentsEdit(editor).setPlainText("changed");
        pressButton(editor, "cancelButton");
    });
    QVERIFY(trigger(&window, "editGroupAction"));
    // Cancel writes nothing, under either name.
    QCOMPARE(readFile("shapes.pxt"), readFile(fixturePath("research/shapes.pxt")));
    QVERIFY(!fileExists("other"));
    // After the editor closes, no group is open.
    QVERIFY(openGroupOf(window).isEmpty());
    QCOMPARE(groupList(window).count(), 2);
}

void TestResearch::editorReportsUnreadableGroup() {
    // The editor on its own, without the window.
    GroupEditorDialog editor(services_->services());
    auto shown = std::make_shared<QString>();
    whenModal([shown](QWidget* modal) {
        // Open over the error, on the group's name.
        *shown = modal->isVisible() ? nameEdit(modal).text() : QString();
        pressButton(modal, "cancelButton");
    });
    // A missing group reports an error, then opens the editor anyway on the name without its
    // extension.
    editor.editGroup("gone.pxt");
    QCOMPARE(*shown, QStringLiteral("gone"));
    QCOMPARE(services_->messages.shown.size(), std::size_t(1));
    QVERIFY(services_->messages.shown[0].text.contains("gone.pxt"));
    // Opening a missing group does not create it.
    QVERIFY(!fileExists("gone.pxt"));
}

void TestResearch::browseAddsPathForADescription() {
    GroupEditorDialog editor(services_->services());
    // Made when first opened: its folder model reads and watches the folder.
    QVERIFY(editor.findChildren<QFileDialog*>().isEmpty());

    // The dialog starts in ~/research; HOME is the test's own directory.
    const QByteArray home = qgetenv("HOME");
    // With HOME pointing at the work directory, the file dialog starts in its "research" folder.
    qputenv("HOME", work_->path().toLocal8Bit());
    QVERIFY(::mkdir("research", 0777) == 0);
    writeFile("research/chapter one", "text\r\n"); // no dot: still listed as a file
    writeFile("research/chapter two.txt", "text\r\n");
    const QString first = QDir::current().absoluteFilePath("research/chapter one");
    const QString second = QDir::current().absoluteFilePath("research/chapter two.txt");
    auto seenIn = std::make_shared<QStringList>();
    auto shown = std::make_shared<QString>();
    whenModal([seenIn, shown](QWidget* editor) {
        // The path goes on the caret's line when that is empty, and the
        // description is typed straight after it.
        QPlainTextEdit& lines = documentsEdit(editor);
        // The middle line is empty.
        lines.setPlainText("/tmp/a.txt #A\n\n/tmp/c.txt #C"); // no line end after the last line
        QTextCursor caret = lines.textCursor();
        // The caret goes to that empty line.
        caret.movePosition(QTextCursor::NextBlock);
        lines.setTextCursor(caret);
        pickInFileDialog("chapter one", seenIn);
        pressButton(editor, "browseButton");
        // Typed straight after the inserted path and its " #".
        QTest::keyClicks(&lines, "First");
        // On a line that holds text, the path opens a line of its own below.
        // "..." has no letter of its own: Alt+B browses too. Keys go to the
        // window with the focus: the editor again, once the file dialog has
        // gone.
        editor->activateWindow();
        // Waits until the editor again has the focus, after the file dialog has gone.
        QTRY_COMPARE(QGuiApplication::focusWindow(), editor->windowHandle());
        pickInFileDialog("chapter two.txt", seenIn);
        // Alt+B works as the Browse button.
        QTest::keyClick(&lines, Qt::Key_B, Qt::AltModifier);
        QTest::keyClicks(&lines, "Second");
        *shown = lines.toPlainText();
        nameEdit(editor).setText("chapters");
        pressButton(editor, "okButton");
    });
    editor.addGroup();
    qputenv("HOME", home);
    const QString research = QDir::current().absoluteFilePath("research");
    // Both file dialogs opened in the research folder.
    QCOMPARE(*seenIn, (QStringList{research, research}));
    const auto& files = control<QFileDialog>(&editor, "documentDialog");
    QCOMPARE(files.nameFilters(), (QStringList{"text files (*.txt)", "all files (*)"}));
    // All files are chosen, so "chapter one" without an extension is listed.
    QCOMPARE(files.selectedNameFilter(), QStringLiteral("all files (*)"));
    // The first path filled the empty line; the second, on a line holding text, got a line of its
    // own below.
    QCOMPARE(*shown, "/tmp/a.txt #A\n" + first + " #First\n" + second + " #Second\n/tmp/c.txt #C");
    QCOMPARE(readFile("chapters.pxt"), "/tmp/a.txt #A\r\n" + bytesOfText(first) + " #First\r\n" +
                                           bytesOfText(second) + " #Second\r\n/tmp/c.txt #C\r\n");
    // Filed so, each reads back as a document with its description.
    QCOMPARE(readGroupEntries("chapters.pxt")[1], (GroupEntry{bytesOfText(first) + " ", "First"}));
}

void TestResearch::researchDirectoryFallsBackToHome() {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", work_->path().toLocal8Bit());
    // With no "research" folder the home folder itself is returned.
    const std::string without = researchDirectory();
    QVERIFY(::mkdir("research", 0777) == 0);
    // Once the folder exists, it is returned.
    const std::string with = researchDirectory();
    qputenv("HOME", home);
    QCOMPARE(textOfBytes(without), work_->path());
    QCOMPARE(textOfBytes(with), work_->path() + "/research");
}

void TestResearch::reopeningKeepsLastEntries() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // Closing and showing again keeps the last group's entries but no selection.
    window.close();
    window.show();
    QVERIFY(openGroupOf(window).isEmpty());
    QCOMPARE(itemsOf(documentList(window)), (QStringList{"Stables of the county", "Breeds"}));
}

void TestResearch::windowsShowTheirTextsWhole() {
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY2(cutTexts(window).isEmpty(), qPrintable(cutTexts(window).join(", ")));
    // The group editor is a child of the window, found without opening it.
    auto* editor = window.findChild<GroupEditorDialog*>();
    QVERIFY(editor != nullptr);
    editor->show();
    QVERIFY2(cutTexts(*editor).isEmpty(), qPrintable(cutTexts(*editor).join(", ")));
    editor->hide();
}

void TestResearch::helpAndExit() {
    ResearchWindow& window = *window_;
    QSignalSpy closed(&window, &ResearchWindow::closed);
    window.show();
    QVERIFY(trigger(&window, "helpAction"));
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&groupList(window), Qt::Key_F1);
    // Both the menu command and F1 ask for help topic 11.
    QCOMPARE(services_->help.topics, (std::vector<int>{11, 11}));
    QVERIFY(trigger(&window, "exitAction"));
    // Exit hides the window and emits closed, once per exit.
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.size(), 1);
    window.show();
    // The Exit button does the same.
    control<QPushButton>(&window, "exitButton").click();
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.size(), 2);
}

void TestResearch::researchIndexMinimisesAndRestoresMainWindow() {
    // The program's own window set, made as at start-up.
    window_.reset();
    Settings settings;
    ProgramWindows windows(services_->services(), settings, {},
                           BrainstormWindow::StartMode::Normal);
    BrainstormWindow& main = windows.brainstorm();
    main.show();
    QAction* researchIndex = nullptr;
    for (QAction* action : main.findChildren<QAction*>())
        if (action->text() == QStringLiteral("&Research Index"))
            researchIndex = action;
    QVERIFY(researchIndex != nullptr);
    QVERIFY(researchIndex->isEnabled());

    auto seen = std::make_shared<QString>();
    // Notes whether the main window is minimised while the research window is modal, then closes
    // it with Exit.
    whenModal([&main, seen](QWidget* modal) {
        *seen = QStringLiteral("%1 minimised=%2").arg(modal->objectName()).arg(main.isMinimized());
        pressButton(modal, "exitButton");
    });
    researchIndex->trigger();
    QCOMPARE(*seen, QStringLiteral("ResearchWindow minimised=1"));
    // Once the research window has closed, the main window is back, neither minimised nor hidden.
    QVERIFY(!main.isMinimized());
    QVERIFY(main.isVisible());
}

void TestResearch::aPastedDescriptionIsOneLine() {
    // A description pasted across lines would split the group's entry, and
    // the next document filed would start with the description's tail.
    DescriptionDialog dialog;
    whenModal([](QWidget* modal) {
        auto& edit = control<QLineEdit>(modal, QStringLiteral("descriptionEdit"));
        edit.setFocus();
        // Text holding CR LF and a trailing LF.
        QApplication::clipboard()->setText(QStringLiteral("notes on\r\nlighthouses\n"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        pressButton(modal, "okButton");
    });
    // Each break becomes one blank, the CR LF pair included: "on\r\nlighthouses\n" gives "on
    // lighthouses ".
    QCOMPARE(dialog.askDescription(), std::optional<std::string>("notes on lighthouses "));
}

void TestResearch::theDescriptionDialogNamesItsDocument_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("name");
    // "" means the text is expected to be shortened rather than compared.
    QTest::addColumn<QString>("folder"); // "" for a text that is shortened
    QTest::newRow("a document") << QByteArray("/tmp/drop one.txt") << "drop one.txt"
                                << "in /tmp";
    QTest::newRow("in the root folder") << QByteArray("/notes.txt") << "notes.txt"
                                        << "in /";
    // Markup and "&" are shown as typed, not interpreted.
    QTest::newRow("markup and an ampersand")
        << QByteArray("/tmp/<b>Bold & co.txt") << "<b>Bold & co.txt"
        << "in /tmp";
    QTest::newRow("not UTF-8") << QByteArray("/tmp/r\xe9sum\xe9s/\xe9t\xe9.txt")
                               << textOfBytes("\xe9t\xe9.txt")
                               << "in " + textOfBytes("/tmp/r\xe9sum\xe9s");
    // Thirty folder names make a folder path far too long to show whole.
    QByteArray deep = "/home/writer";
    for (int i = 0; i < 30; ++i)
        deep += "/a folder of research notes";
    QTest::newRow("a long folder") << deep + "/lighthouses.txt"
                                   << "lighthouses.txt"
                                   << "";
    QTest::newRow("a long file name") << "/tmp/" + QByteArray(300, 'x') + ".txt"
                                      << ""
                                      << "in /tmp";
}

void TestResearch::theDescriptionDialogNamesItsDocument() {
    // The dialog keeps its size from its layout: every text shows whole or
    // shortened in the middle, and it stays within a screen of 1024 by 768.
    QFETCH(QByteArray, path);
    QFETCH(QString, name);
    QFETCH(QString, folder);
    DescriptionDialog dialog;
    auto seen = std::make_shared<QStringList>();
    whenModal([seen](QWidget* modal) {
        for (const char* label : {"documentNameLabel", "documentFolderLabel"}) {
            const auto& shown = control<QLabel>(modal, QString::fromLatin1(label));
            *seen << shown.text() << shown.toolTip();
        }
        *seen << cutTexts(*modal);
        pressButton(modal, "okButton");
    });
    QVERIFY(dialog.askDescription(path.toStdString()));
    // Two labels give four strings; anything more comes from cutTexts and is printed.
    QVERIFY2(seen->size() == 4, qPrintable(seen->join(", ")));
    const QString whole = textOfBytes(path.toStdString());
    const auto showsOrShortens = [](const QString& shown, const QString& expected) {
        // A shortened text must hold the ellipsis character, U+2026.
        return expected.isEmpty() ? shown.contains(QChar(0x2026)) : shown == expected;
    };
    QVERIFY2(showsOrShortens(seen->at(0), name), qPrintable(seen->at(0)));
    QVERIFY2(showsOrShortens(seen->at(2), folder), qPrintable(seen->at(2)));
    // Both tooltips hold the whole path, however the labels are shortened.
    QCOMPARE(seen->at(1), whole);
    QCOMPARE(seen->at(3), whole);
}

void TestResearch::byte26NeverReachesAGroup() {
    // Text pasted out of an old DOS file may hold its end mark (byte 26).
    ResearchWindow& window = *window_;
    window.show();
    QVERIFY(clickGroup(window, "horses.pxt"));
    // The byte 26 becomes a blank, giving two blanks before "notes"; the description is text, so
    // its non-ASCII character is filed as the two UTF-8 bytes of the expected line.
    DescriptionAnswers answers({{QStringLiteral("DOS\x1a notes r\xe9sum\xe9")}});
    dropOnGroups(window, {local("/tmp/a.txt")});
    QCOMPARE(readFile("horses.pxt"), horses() + "/tmp/a.txt #DOS  notes r\xc3\xa9sum\xc3\xa9\r\n");

    QVERIFY(clickGroup(window, "horses.pxt"));
    whenModal([](QWidget* modal) {
        QWidget* editor = groupEditor(modal);
        QVERIFY(editor != nullptr);
        // Byte 26 typed in the editor is saved as a blank as well.
        documentsEdit(editor).setPlainText("/tmp/x.txt #X\x1a\n/tmp/y.txt #Y\n");
        pressButton(editor, "okButton");
    });
    QVERIFY(trigger(&window, "editGroupAction"));
    QCOMPARE(readFile("horses.pxt"), std::string("/tmp/x.txt #X \r\n/tmp/y.txt #Y\r\n"));
    // The blank is kept in the description shown.
    QCOMPARE(itemsOf(documentList(window)), (QStringList{"X ", "Y"}));
}

PELVAN_TEST_MAIN(TestResearch)
#include "tst_research.moc"
