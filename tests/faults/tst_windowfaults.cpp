// The write paths as the user meets them, through the real windows, on a disk
// that fills up (a file-size limit, which holds for root as well) or with a
// file removed under the program between two steps: the window shows a
// message naming the file, the files that were there before are there byte
// for byte, and the window keeps what the user had not yet stored.
#include "faultinjection.h"
#include "windowdriver.h"
#include "app/application.h"
#include "brainstorm/brainstormwindow.h"
#include "common/settings.h"
#include "generators/traitlistdialog.h"
#include "generators/wordmakerwindow.h"
#include "install/installerwindow.h"
#include "notebook/notebookfixture.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "research/researchwindow.h"
#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest>

#include <map>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Room for four more bytes than a file holds now: enough to start a write,
// never enough to finish one that grows the file.
std::uint64_t justOver(const std::string& path) {
    const auto bytes = bytesOf(path);
    return (bytes ? bytes->size() : 0) + 4;
}

// One way the user meets a write: what is set up before, the command during
// which the disk is full, and what must hold afterwards besides the message
// and the kept files.
struct Scenario {
    std::string named;                          // the file the message names
    std::vector<std::string> kept;              // files that must not change
    std::function<void()> act;                  // runs the command with the disk full
    std::function<bool()> after{};              // what else must hold; true when it does
    QString caption = QStringLiteral("Pelvan"); // the caption of the message
};

// The windows of one test, with recording services and the application's
// general error handler pointed at them.
struct Windows {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    std::unique_ptr<ProgramWindows> program;
    std::unique_ptr<TraitListDialog> traits;
    std::optional<std::string> handedTrait;
    std::unique_ptr<ResearchWindow> research;
    int descriptionsAsked = 0;
    bool editorStayedOpen = false;
    std::unique_ptr<CharacterTreeWindow> tree;
    std::unique_ptr<WordmakerWindow> wordmaker;
    std::unique_ptr<InstallerWindow> installer;

    Windows() { static_cast<PelvanApplication*>(qApp)->setMessageBoxes(&recording.messages); }
    ~Windows() { static_cast<PelvanApplication*>(qApp)->setMessageBoxes(nullptr); }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;
    Services services() { return recording.services(); }

    // The program's windows, made and wired as at start-up.
    void startProgram() {
        program = std::make_unique<ProgramWindows>(services(), settings, QStringList{},
                                                   BrainstormWindow::StartMode::Normal);
    }
    BrainstormWindow& brainstorm() const { return program->brainstorm(); }
};

// Types a trait and adds it, copies the first trait, then closes the list by
// Back with the disk full.
void addCopyAndCloseTraitsOnAFullDisk(const TraitListDialog& traits) {
    auto& newTrait = control<QLineEdit>(&traits, QStringLiteral("newTraitEdit"));
    newTrait.clear();
    QTest::keyClicks(&newTrait, QStringLiteral("loyal to a fault"));
    clickButton(traits, "addButton");
    clickRow(control<QListWidget>(&traits, QStringLiteral("traitList")), 0);
    clickButton(traits, "copyButton");
    const FileSizeLimit full(justOver("trait.obj"));
    clickButton(traits, "backButton");
}

// In the group editor: adds a line and presses OK with the disk full, notes
// whether the editor stayed open, then cancels.
void addLineAndSaveGroupOnAFullDisk(QWidget* editor, bool& stayedOpen) {
    if (editor->objectName() != QStringLiteral("GroupEditorDialog")) {
        editor->close(); // not the editor: the scenario fails as it stayed shut
        return;
    }
    control<QPlainTextEdit>(editor, QStringLiteral("documentsEdit"))
        .appendPlainText(QStringLiteral("/docs/shire.txt #Shire horses"));
    {
        const FileSizeLimit full(justOver("horses.pxt"));
        clickButton(*editor, "okButton");
    }
    stayedOpen = editor->isVisible();
    clickButton(*editor, "cancelButton");
}

Scenario notebookScenario(const QString& name, NotebookFixture& fixture) {
    NotebookWindow& nb = fixture.activated();
    const auto clickNext = [&nb] {
        QTest::mouseClick(&moveButtonOf(nb, RecordKind::Characters, QStringLiteral("nextRecord")),
                          Qt::LeftButton);
    };
    if (name == "notebook: Next") {
        field(nb, "nameEdit").setText("Anna Smith-Whitfield of the Northern Marches");
        return {"char.obj",
                {"char.obj"},
                [clickNext] {
                    const FileSizeLimit full(justOver("char.obj"));
                    clickNext();
                },
                // The edit stays on the first record's page, and the notebook
                // is still at that record: with room on the disk again, the
                // same Next stores the edit as the first record.
                [&nb, clickNext] {
                    const QString edited("Anna Smith-Whitfield of the Northern Marches");
                    if (nameShown(nb) != edited ||
                        numberBoxOf(nb, RecordKind::Characters).value() != 1)
                        return false;
                    clickNext();
                    return textOfBytes(storedCharacter("char.obj", 1).name) == edited &&
                           numberBoxOf(nb, RecordKind::Characters).value() == 2;
                }};
    }
    if (name == "notebook: Next after char.obj was removed") {
        field(nb, "nameEdit").setText("Anna Smith-Whitfield");
        return {"char.obj",
                {"plot.obj"},
                [clickNext] {
                    QFile::remove("char.obj");
                    clickNext();
                },
                // The edit stays on the page, and no file is made in the
                // removed one's place.
                [&nb] {
                    return nameShown(nb) == "Anna Smith-Whitfield" && !QFile::exists("char.obj");
                }};
    }
    if (name == "notebook: closing writes the notes font") {
        writeFile(configFilePath(), "[Paths]\r\nMain Path=/opt/pelvan\r\n");
        return {"pelvan.ini",
                {configFilePath(), "char.obj"},
                [&nb] {
                    const FileSizeLimit full(justOver(configFilePath()));
                    nb.close();
                },
                // The notes font is a preference: the window still closes.
                [&nb] { return !nb.isVisible(); }};
    }
    throw std::logic_error("no scenario " + name.toStdString());
}

Scenario scenario(const QString& name, Windows* w) {
    if (name == "main window: creation") {
        writeFile(configFilePath(), "[Paths]\r\nMain Path=" + w->dir.path().toStdString() + "\r\n");
        writeFile("listlist.txt", "colours\r\n");
        return {"pelvan.ini",
                {configFilePath()},
                [w] {
                    const FileSizeLimit full(justOver(configFilePath()));
                    w->startProgram();
                },
                // The program goes on with the settings it has read.
                [w] {
                    return w->settings.mainPath == w->dir.path().toStdString() &&
                           w->settings.backupDir == "ERROR" &&
                           control<QComboBox>(&w->brainstorm(), "chooser1").count() == 1;
                }};
    }
    if (name == "main window: closing") {
        w->startProgram();
        w->brainstorm().show();
        w->settings.loaderProgram = "a loader with a much longer name than before";
        return {"pelvan.ini",
                {configFilePath()},
                [w] {
                    const FileSizeLimit full(justOver(configFilePath()));
                    w->brainstorm().close();
                },
                [w] { return w->brainstorm().isVisible(); }};
    }
    if (name == "traits: closing") {
        w->settings.traitFileName = "trait.obj";
        writeFile("trait.obj", "brave\r\nshy\r\n");
        w->traits = std::make_unique<TraitListDialog>(w->services(), w->settings);
        return {"trait.obj",
                {"trait.obj"},
                [w] {
                    whenModal([w](QWidget*) { addCopyAndCloseTraitsOnAFullDisk(*w->traits); });
                    w->handedTrait = w->traits->chooseTrait();
                },
                // Nothing is handed over from a list that could not be kept.
                [w] { return !w->handedTrait && !w->traits->isVisible(); }};
    }
    // The research window over one group, which is open.
    const auto showResearch = [w] {
        writeFile("horses.pxt", "/docs/arabian.txt #Arabian horses\r\n");
        w->research = std::make_unique<ResearchWindow>(w->services());
        w->research->show();
        QVERIFY(clickGroup(*w->research, QStringLiteral("horses.pxt")));
    };
    const QList<QUrl> shire{QUrl::fromLocalFile(QStringLiteral("/docs/shire.txt"))};
    if (name == "research: filing a dropped document") {
        showResearch();
        return {"horses.pxt",
                {"horses.pxt"},
                [w, shire] {
                    const FileSizeLimit full(justOver("horses.pxt"));
                    w->descriptionsAsked = dropDocuments(
                        *w->research, shire, QStringLiteral("Shire horses and their history"));
                },
                // The description was asked: the filing met the full disk.
                [w] { return w->descriptionsAsked == 1; }};
    }
    if (name == "research: filing after the group was removed") {
        showResearch();
        return {"horses.pxt",
                {},
                [w, shire] {
                    QFile::remove("horses.pxt");
                    w->descriptionsAsked =
                        dropDocuments(*w->research, shire, QStringLiteral("never asked"));
                },
                // Nothing is asked and no group is made anew.
                [w] { return !QFile::exists("horses.pxt") && w->descriptionsAsked == 0; }};
    }
    if (name == "research: saving in the group editor") {
        showResearch();
        return {"horses.pxt",
                {"horses.pxt"},
                [w] {
                    whenModal([w](QWidget* editor) {
                        addLineAndSaveGroupOnAFullDisk(editor, w->editorStayedOpen);
                    });
                    QVERIFY(trigger(w->research.get(), QStringLiteral("editGroupAction")));
                },
                // The editor stays open, so the user can change the name or cancel.
                [w] { return w->editorStayedOpen; }};
    }
    // The tree window over three characters and a saved tree of one.
    const auto showTree = [w] {
        copyFixture("notebook/chars3.obj");
        QFile::rename("chars3.obj", "char.obj");
        writeFile("junk.obj", "NORTH\r\n\tAnna\r\n");
        writeFile("junk.tmp", "Anna\r\n");
        w->tree = std::make_unique<CharacterTreeWindow>(w->services());
        w->tree->show();
    };
    if (name == "tree: Rebuild") {
        showTree();
        return {"junk.obj", {"junk.obj", "junk.tmp"}, [w] {
                    const FileSizeLimit full(justOver("junk.obj"));
                    clickButton(*w->tree, "rebuildButton");
                }};
    }
    if (name == "tree: Rebuild after char.obj was removed") {
        showTree();
        return {"char.obj", {"junk.obj", "junk.tmp"}, [w] {
                    QFile::remove("char.obj");
                    clickButton(*w->tree, "rebuildButton");
                }};
    }
    if (name == "wordmaker: Save") {
        w->wordmaker = std::make_unique<WordmakerWindow>(w->services());
        w->wordmaker->show();
        return {"mine.alp",
                {"mine.alp"},
                [w] {
                    answerFileDialog(w->dir.path() + "/mine.alp");
                    const FileSizeLimit full(4);
                    clickButton(*w->wordmaker, "saveButton");
                },
                [] { return !QFile::exists("mine.alp"); }};
    }
    if (name == "backup") {
        w->startProgram();
        copyFixture("notebook/chars3.obj");
        QFile::rename("chars3.obj", "char.obj");
        QDir().mkdir("bk");
        writeFile("bk/char.obj", "#older copy\r\n##\r\n");
        w->settings.backupDir = "bk";
        w->settings.traitFileName = "trait.obj";
        return {"char.obj",
                {"bk/char.obj"},
                [w] {
                    const FileSizeLimit full(justOver("bk/char.obj"));
                    QVERIFY(trigger(&w->brainstorm(), QStringLiteral("backupAction")));
                },
                {},
                QStringLiteral("Backup")};
    }
    if (name == "installer: copies and configuration") {
        writeFile("installb.cfg", "~/Pelvan\r\nPelvan\r\npelvan\r\n");
        writeFile("female.use", "Anna\r\nMary\r\nJoan\r\n");
        writeFile("pelvan-build", "#!/bin/sh\necho pelvan\n");
        w->installer =
            std::make_unique<InstallerWindow>(w->services(), w->dir.file("pelvan-build"));
        w->installer->show();
        control<QLineEdit>(w->installer.get(), QStringLiteral("destinationEdit"))
            .setText(w->dir.path() + "/installed");
        return {"female.use",
                {configFilePath()},
                [w] {
                    const FileSizeLimit full(4);
                    clickButton(*w->installer, "installButton");
                },
                // Nothing half-copied stays, and the configuration failure is
                // shown as well.
                [w] {
                    const auto& shown = w->recording.messages.shown;
                    return entriesOf("installed").empty() &&
                           std::any_of(shown.begin(), shown.end(), [](const auto& m) {
                               return m.text.startsWith("Unable to write to") &&
                                      m.text.contains("pelvan.ini");
                           });
                },
                QStringLiteral("Pelvan Install")};
    }
    throw std::logic_error("no scenario " + name.toStdString());
}

} // namespace

class TestWindowFaults final : public QObject {
    Q_OBJECT
private slots:
    void failureIsShownAndLosesNothing_data();
    void failureIsShownAndLosesNothing();
};

void TestWindowFaults::failureIsShownAndLosesNothing_data() {
    QTest::addColumn<QString>("name");
    for (const char* name :
         {"notebook: Next", "notebook: closing writes the notes font", "main window: creation",
          "main window: closing", "traits: closing", "research: filing a dropped document",
          "research: saving in the group editor", "tree: Rebuild", "wordmaker: Save", "backup",
          "installer: copies and configuration", "notebook: Next after char.obj was removed",
          "research: filing after the group was removed",
          "tree: Rebuild after char.obj was removed"})
        QTest::newRow(name) << QString(name);
}

void TestWindowFaults::failureIsShownAndLosesNothing() {
    QFETCH(QString, name);
    // The notebook's fixture brings its own working directory and services.
    std::unique_ptr<NotebookFixture> notebook;
    std::unique_ptr<Windows> w;
    if (name.startsWith("notebook"))
        notebook = std::make_unique<NotebookFixture>();
    else
        w = std::make_unique<Windows>();
    const Scenario s = notebook ? notebookScenario(name, *notebook) : scenario(name, w.get());
    RecordingMessages& messages = notebook ? notebook->recording.messages : w->recording.messages;
    messages.shown.clear();
    const int escapedBefore = static_cast<PelvanApplication*>(qApp)->escapedErrors();

    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& file : s.kept)
        before[file] = bytesOf(file);
    s.act();

    // The command caught its own error: none reached the application object.
    QCOMPARE(static_cast<PelvanApplication*>(qApp)->escapedErrors(), escapedBefore);
    QVERIFY2(!messages.shown.empty(), "nothing was shown");
    QString shown;
    for (const auto& message : messages.shown)
        shown += message.caption + ": " + message.text + "\n";
    // The message comes from the command itself: the guard's "Pelvan", or the
    // command's own report.
    QVERIFY2(std::any_of(messages.shown.begin(), messages.shown.end(),
                         [&s](const auto& m) {
                             return m.caption == s.caption &&
                                    m.text.contains(QString::fromStdString(s.named));
                         }),
             qPrintable(shown));
    for (const auto& [file, bytes] : before)
        QVERIFY2(bytesOf(file) == bytes, file.c_str());
    if (s.after)
        QVERIFY(s.after());
}

PELVAN_TEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
