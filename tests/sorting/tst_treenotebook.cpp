// The character tree among the program's windows, beside the real notebook:
// opening it from the notebook, rebuilding from the notebook's latest edits,
// showing the records of a name chosen in the tree.
#include "app/application.h"
#include "common/settings.h"
#include "notebook/notebookwindow.h"
#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"
#include "treewindowdriver.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

#include <memory>
#include <tuple>
#include <utility>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The notebook's controls this test uses, by their object names: the one
// place that knows them.
struct NotebookDriver {
    const NotebookWindow& notebook;

    QMenu& popupMenu() const { return control<QMenu>(&notebook, "notebookMenu"); }
    QAction& sortCharacterAction() const {
        return control<QAction>(&notebook, "sortCharactersAction");
    }
    QTabWidget& pages() const { return control<QTabWidget>(&notebook, "pageTabs"); }
    QSpinBox& characterNumber() const {
        return control<QSpinBox>(&control<QWidget>(&notebook, "charactersPage"), "recordNumberBox");
    }
    QLineEdit& name() const { return control<QLineEdit>(&notebook, "nameEdit"); }
    QLineEdit& group() const { return control<QLineEdit>(&notebook, "groupEdit"); }

    // Opens and closes the notebook's popup menu, which enables its items.
    void openPopupMenu() const {
        popupMenu().popup(notebook.mapToGlobal(QPoint(10, 10)));
        popupMenu().hide();
    }
    QString shownPage() const { return pages().tabText(pages().currentIndex()); }
    void showPage(const QString& caption) const {
        for (int i = 0; i < pages().count(); ++i) {
            if (pages().tabText(i) == caption)
                pages().setCurrentIndex(i);
        }
    }
};

// The program's windows over a temporary working directory, the notebook
// shown on its Characters page.
struct ProgramFixture {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    std::unique_ptr<ProgramWindows> windows;

    ProgramFixture() {
        static_cast<PelvanApplication*>(qApp)->setMessageBoxes(&recording.messages);
        settings.startPage = "Characters";
    }
    ~ProgramFixture() { static_cast<PelvanApplication*>(qApp)->setMessageBoxes(nullptr); }

    void start() {
        windows = std::make_unique<ProgramWindows>(recording.services(), settings, QStringList(),
                                                   BrainstormWindow::StartMode::Normal);
        windows->notebook().show();
    }
    // Three characters, four scenes and plots as texts.obj.
    void startWithThreeCharacters() {
        const std::pair<const char*, const char*> files[] = {
            {"chars3.obj", "char.obj"}, {"texts.obj", "scene.obj"}, {"texts.obj", "plot.obj"}};
        for (const auto& [fixture, as] : files)
            writeFile(as, readFile(fixturePath(std::string("notebook/") + fixture)));
        start();
    }
    CharacterTreeWindow& tree() const { return windows->characterTree(); }
    NotebookDriver notebook() const { return NotebookDriver{windows->notebook()}; }
};

// Puts the notebook's frame where `alignment` says on its screen's free area.
void placeNotebook(NotebookWindow& notebook, Qt::Alignment alignment) {
    const QRect available = notebook.screen()->availableGeometry();
    notebook.move(
        QStyle::alignedRect(Qt::LeftToRight, alignment, notebook.frameGeometry().size(), available)
            .topLeft());
}

} // namespace

class TestTreeNotebook final : public QObject {
    Q_OBJECT
private slots:
    void sortCharacterShowsTheTreeBesideTheNotebook();
    void rebuildStoresTheShownCharacterFirst();
    void choosingANameShowsEveryMatchingRecord();
    void nameNoLongerListedOnlyTurnsThePage();
    void notesHoldingAHashKeepNamesOnTheirRecords();
    void treeOpensBesideTheNotebook_data();
    void treeOpensBesideTheNotebook();
    void treeClosesWithTheNotebookAndLeavesItAlone();
};

void TestTreeNotebook::sortCharacterShowsTheTreeBesideTheNotebook() {
    ProgramFixture f;
    f.startWithThreeCharacters();
    f.notebook().openPopupMenu();
    QVERIFY(trigger(&f.windows->notebook(), "sortCharactersAction"));
    QVERIFY(f.tree().isVisible());
    QVERIFY(!f.tree().isModal());

    // One character only: nothing to sort.
    writeFile("char.obj", "#Solo\r\ngroup\r\n##\r\n");
    f.notebook().openPopupMenu();
    QVERIFY(!f.notebook().sortCharacterAction().isEnabled());
}

void TestTreeNotebook::rebuildStoresTheShownCharacterFirst() {
    ProgramFixture f;
    f.startWithThreeCharacters();
    QLineEdit& name = f.notebook().name();
    name.selectAll();
    QTest::keyClicks(&name, QStringLiteral("Anne Smythe"));
    rebuild(f.tree());
    QVERIFY(findNode(f.tree(), "Anne Smythe").isValid());
    QVERIFY(!findNode(f.tree(), "Anna Smith").isValid());
    QVERIFY(readFile("char.obj").starts_with("#Anne Smythe\r\n"));
}

void TestTreeNotebook::choosingANameShowsEveryMatchingRecord() {
    ProgramFixture f;
    // Two characters of the same name: both are visited, the later one stays.
    writeFile("char.obj", "#Ann\r\nelves\r\n#\r\n#Bo\r\nElves\r\n#\r\n#Ann\r\nmen\r\n##\r\n");
    f.start();
    const NotebookDriver notebook = f.notebook();
    rebuild(f.tree());
    f.tree().show();
    notebook.showPage("Plots");
    doubleClick(f.tree(), nameNode(f.tree(), "ELVES", 0));
    QCOMPARE(notebook.shownPage(), QString("Characters"));
    QCOMPARE(notebook.characterNumber().value(), 3);
    QCOMPARE(notebook.group().text(), QString("men"));

    doubleClick(f.tree(), nameNode(f.tree(), "ELVES", 1));
    QCOMPARE(notebook.characterNumber().value(), 2);
    QCOMPARE(notebook.name().text(), QString("Bo"));

    // Enter on a name does what a double click does.
    f.tree().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.tree()));
    QTreeView& view = treeView(f.tree());
    view.setCurrentIndex(nameNode(f.tree(), "MEN", 0));
    view.setFocus();
    QTest::keyClick(&view, Qt::Key_Enter);
    QCOMPARE(notebook.characterNumber().value(), 3);

    // A group node does nothing.
    notebook.showPage("Plots");
    doubleClick(f.tree(), findNode(f.tree(), "ELVES"));
    QCOMPARE(notebook.shownPage(), QString("Plots"));
}

void TestTreeNotebook::nameNoLongerListedOnlyTurnsThePage() {
    ProgramFixture f;
    writeFile("char.obj", "#Ann\r\nelves\r\n#\r\n#Bo\r\nElves\r\n#\r\n#Ann\r\nmen\r\n##\r\n");
    writeFile("junk.obj", "ELVES\r\n\tGhost\r\n");
    writeFile("junk.tmp", "Ann\r\nBo\r\n");
    f.start();
    const NotebookDriver notebook = f.notebook();
    const int shown = notebook.characterNumber().value();
    notebook.showPage("Plots");
    f.tree().show();
    doubleClick(f.tree(), nameNode(f.tree(), "ELVES", 0));
    QCOMPARE(notebook.shownPage(), QString("Characters"));
    QCOMPARE(notebook.characterNumber().value(), shown);
}

void TestTreeNotebook::notesHoldingAHashKeepNamesOnTheirRecords() {
    // A line of notes holding "#" is no end of the record: taken for one, it
    // moved every later name onto the next character, and a double click
    // showed (and let the writer edit) the wrong one.
    ProgramFixture f;
    writeFile("char.obj", "#Ann\r\nelves\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nFemale\r\n"
                          "Lives in room #12\r\n#\r\n"
                          "#Bo\r\nmen\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nMale\r\n#\r\n"
                          "#Cy\r\ndwarves\r\n-\r\n-\r\n-\r\n-\r\n-\r\n-\r\nMale\r\n##\r\n");
    f.start();
    const NotebookDriver notebook = f.notebook();
    rebuild(f.tree());
    QCOMPARE(readFile("junk.tmp"), std::string("Ann\r\nBo\r\nCy\r\n"));
    f.tree().show();
    for (const auto& [group, name, record] :
         {std::tuple{"MEN", "Bo", 2}, std::tuple{"DWARVES", "Cy", 3},
          std::tuple{"ELVES", "Ann", 1}}) {
        const QModelIndex node = nameNode(f.tree(), group, 0);
        QVERIFY(node.isValid());
        QCOMPARE(node.data().toString(), QString(name));
        doubleClick(f.tree(), node);
        QCOMPARE(notebook.characterNumber().value(), record);
        QCOMPARE(notebook.name().text(), QString(name));
    }
}

void TestTreeNotebook::treeOpensBesideTheNotebook_data() {
    QTest::addColumn<int>("notebookAt");
    QTest::addColumn<QString>("side");
    QTest::newRow("room on the right") << int(Qt::AlignLeft | Qt::AlignTop) << "right";
    QTest::newRow("room on the left only") << int(Qt::AlignRight | Qt::AlignBottom) << "left";
    QTest::newRow("no room either side")
        << int(Qt::AlignHCenter | Qt::AlignBottom) << "screen edge";
}

void TestTreeNotebook::treeOpensBesideTheNotebook() {
    // It opened centred over the notebook, hiding the Name field.
    QFETCH(int, notebookAt);
    QFETCH(QString, side);
    ProgramFixture f;
    f.startWithThreeCharacters();
    NotebookWindow& notebook = f.windows->notebook();
    QVERIFY(QTest::qWaitForWindowExposed(&notebook));
    placeNotebook(notebook, Qt::Alignment(notebookAt));
    f.notebook().openPopupMenu();
    QVERIFY(trigger(&notebook, "sortCharactersAction"));
    QVERIFY(QTest::qWaitForWindowExposed(&f.tree()));

    const QRect available = notebook.screen()->availableGeometry();
    const QRect notebookFrame = notebook.frameGeometry();
    const QRect treeFrame = f.tree().frameGeometry();
    QVERIFY2(available.contains(treeFrame), "the tree window is off the screen");
    QCOMPARE(treeFrame.top(),
             std::min(notebookFrame.top(), available.bottom() - treeFrame.height() + 1));
    if (side == QLatin1String("right")) {
        QCOMPARE(treeFrame.left(), notebookFrame.right() + 1);
    } else if (side == QLatin1String("left")) {
        QCOMPARE(treeFrame.right(), notebookFrame.left() - 1);
    } else {
        QVERIFY(notebookFrame.left() - available.left() < treeFrame.width());
        QVERIFY(available.right() - notebookFrame.right() < treeFrame.width());
        QCOMPARE(treeFrame.right(), available.right());
    }

    // Opened again while open, it stays where the writer left it.
    f.tree().move(available.topLeft());
    f.notebook().openPopupMenu();
    QVERIFY(trigger(&notebook, "sortCharactersAction"));
    QCOMPARE(f.tree().frameGeometry().topLeft(), available.topLeft());
}

void TestTreeNotebook::treeClosesWithTheNotebookAndLeavesItAlone() {
    // The tree stayed open after the notebook closed, and a name chosen in it
    // turned the pages of the hidden notebook.
    ProgramFixture f;
    f.startWithThreeCharacters();
    NotebookWindow& notebook = f.windows->notebook();
    const NotebookDriver driver = f.notebook();
    rebuild(f.tree());
    driver.openPopupMenu();
    QVERIFY(trigger(&notebook, "sortCharactersAction"));
    QVERIFY(f.tree().isVisible());
    driver.showPage("Plots");
    notebook.close();
    QVERIFY(!notebook.isVisible());
    QVERIFY(!f.tree().isVisible());

    // Even shown on its own, the tree leaves the closed notebook alone: no
    // page turned, and text the notebook let go is not stored by a rebuild.
    const std::string characters = readFile("char.obj");
    driver.name().setText(QStringLiteral("Let Go"));
    f.tree().show();
    doubleClick(f.tree(), nameNode(f.tree(), "NORTH", 1));
    rebuild(f.tree());
    QVERIFY(!notebook.isVisible());
    QCOMPARE(driver.shownPage(), QString("Plots"));
    QCOMPARE(driver.characterNumber().value(), 1);
    QCOMPARE(readFile("char.obj"), characters);
}

PELVAN_TEST_MAIN(TestTreeNotebook)
#include "tst_treenotebook.moc"
