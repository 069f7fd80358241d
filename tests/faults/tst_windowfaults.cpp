// The write paths as the user meets them, through the real windows, on a disk
// that fills up (a file-size limit, which holds for root as well) or with a
// file removed under the program between two steps: the window shows a
// message naming the file, the files that were there before are there byte
// for byte, and the window keeps what the user had not yet stored.
#include "faultinjection.h"
#include "generators/wordmakerwindow.h"
#include "generators/traitlistdialog.h"
#include "install/installerwindow.h"
#include "notebook/notebookfixture.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "research/researchwindow.h"
#include "research/descriptiondialog.h"
#include "research/groupeditordialog.h"
#include "app/application.h"
#include "brainstorm/brainstormwindow.h"
#include "common/settings.h"
#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"

#include <QAction>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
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
    std::string named;             // the file the message names
    std::vector<std::string> kept; // files that must not change
    std::function<void()> act;     // runs the command with the disk full
    std::function<bool()> after{}; // what else must hold; true when it does
};

// The windows of one test, with recording services and the application's
// general error handler pointed at them.
struct Windows {
    TempWorkDir dir;
    RecordingServices recording;
    AppWindows windows;
    std::unique_ptr<BrainstormWindow> form;
    std::unique_ptr<TraitListDialog> traits;
    std::unique_ptr<DescriptionDialog> describe;
    std::unique_ptr<ResearchWindow> research;
    std::unique_ptr<GroupEditorDialog> editor;
    std::unique_ptr<CharacterTreeWindow> tree;
    std::unique_ptr<WordmakerWindow> wordmaker;
    std::unique_ptr<InstallerWindow> installer;

    Windows() {
        AppSettings = Settings{};
        Installing = false;
        static_cast<PelvanApplication*>(qApp)->setMessageBoxes(&recording.messages);
    }
    ~Windows() { static_cast<PelvanApplication*>(qApp)->setMessageBoxes(nullptr); }
    Services services() { return recording.services(); }
};

Scenario scenario(const QString& name, Windows* w, NotebookFixture*& notebook) {
    if (name == "notebook: Next") {
        notebook = new NotebookFixture;
        NotebookWindow& nb = notebook->activated();
        nb.Name->setText("Anna Smith-Whitfield of the Northern Marches");
        return {"char2.tmp",
                {"char.obj"},
                [&nb] {
                    const FileSizeLimit full(justOver("char.obj"));
                    QTest::mouseClick(nb.Next, Qt::LeftButton);
                },
                [&nb] {
                    return nb.Name->text() == "Anna Smith-Whitfield of the Northern Marches" &&
                           nb.CharSpin->value() == 1 && nb.RecordNoOf(RecordKind::Characters) == 1;
                }};
    }
    if (name == "notebook: Next after char.obj was removed") {
        notebook = new NotebookFixture;
        NotebookWindow& nb = notebook->activated();
        nb.Name->setText("Anna Smith-Whitfield");
        return {"char.obj",
                {"plot.obj"},
                [&nb] {
                    QFile::remove("char.obj");
                    QTest::mouseClick(nb.Next, Qt::LeftButton);
                },
                // The edit stays on the page, and no file is made in the
                // removed one's place.
                [&nb] {
                    return nb.Name->text() == "Anna Smith-Whitfield" &&
                           !QFile::exists("char.obj") && !QFile::exists("char2.tmp");
                }};
    }
    if (name == "notebook: closing writes the notes font") {
        notebook = new NotebookFixture;
        NotebookWindow& nb = notebook->activated();
        writeFile(configFilePath(), "[Paths]\r\nMain Path=/opt/pelvan\r\n");
        return {"pelvan.ini",
                {configFilePath(), "char.obj"},
                [&nb] {
                    const FileSizeLimit full(justOver(configFilePath()));
                    nb.done(QDialog::Rejected);
                },
                // The notes font is a preference: the window still closes.
                [&nb] { return !nb.isVisible(); }};
    }
    if (name == "main window: creation") {
        writeFile(configFilePath(), "[Paths]\r\nMain Path=" + w->dir.path().toStdString() + "\r\n");
        writeFile("listlist.txt", "colours\r\n");
        return {"pelvan.ini",
                {configFilePath()},
                [w] {
                    const FileSizeLimit full(justOver(configFilePath()));
                    w->form = std::make_unique<BrainstormWindow>(w->services(), w->windows, QStringList{});
                },
                // The program goes on with the settings it has read.
                [w] {
                    return AppSettings.mainPath == w->dir.path().toStdString() &&
                           AppSettings.backupDir == "ERROR" && w->form->ComboBox[0]->count() == 1;
                }};
    }
    if (name == "main window: closing") {
        w->form = std::make_unique<BrainstormWindow>(w->services(), w->windows, QStringList{});
        w->form->show();
        AppSettings.loaderProgram = "a loader with a much longer name than before";
        return {"pelvan.ini",
                {configFilePath()},
                [w] {
                    const FileSizeLimit full(justOver(configFilePath()));
                    w->form->close();
                },
                [w] { return w->form->isVisible(); }};
    }
    if (name == "traits: closing") {
        AppSettings.traitFileName = "trait.obj";
        writeFile("trait.obj", "brave\r\nshy\r\n");
        w->traits = std::make_unique<TraitListDialog>(w->services());
        return {"trait.obj",
                {"trait.obj"},
                [w] {
                    whenModal([w](QWidget*) {
                        w->traits->NewTrait->setText("loyal to a fault");
                        w->traits->AddClick();
                        w->traits->ListBox1->setCurrentRow(0);
                        w->traits->CopyClick();
                        const FileSizeLimit full(justOver("trait.obj"));
                        w->traits->Button1Click();
                    });
                    w->traits->exec();
                },
                // Nothing is handed over from a list that could not be kept.
                [w] { return !w->traits->TraitCopied && !w->traits->isVisible(); }};
    }
    if (name == "research: filing a dropped document") {
        writeFile("horses.pxt", "/docs/arabian.txt #Arabian horses\r\n");
        w->describe = std::make_unique<DescriptionDialog>();
        w->windows.DescForm = w->describe.get();
        w->research = std::make_unique<ResearchWindow>(w->services(), w->windows);
        w->research->show();
        const auto found = w->research->ListOfGroups->findItems("horses.pxt", Qt::MatchExactly);
        if (found.size() == 1)
            w->research->ListOfGroups->setCurrentItem(found.front());
        return {"horses.pxt", {"horses.pxt"}, [w] {
                    whenModal([w](QWidget*) {
                        w->describe->Desc->setText("Shire horses and their history");
                        w->describe->OKClick();
                    });
                    const FileSizeLimit full(justOver("horses.pxt"));
                    w->research->WMDropFiles({"/docs/shire.txt"});
                }};
    }
    if (name == "research: filing after the group was removed") {
        writeFile("horses.pxt", "/docs/arabian.txt #Arabian horses\r\n");
        w->describe = std::make_unique<DescriptionDialog>();
        w->windows.DescForm = w->describe.get();
        w->research = std::make_unique<ResearchWindow>(w->services(), w->windows);
        w->research->show();
        w->research->ListOfGroups->setCurrentRow(0);
        return {"horses.pxt",
                {},
                [w] {
                    QFile::remove("horses.pxt");
                    w->research->WMDropFiles({"/docs/shire.txt"});
                },
                // Nothing is asked and no group is made anew.
                [w] { return !QFile::exists("horses.pxt") && !w->describe->isVisible(); }};
    }
    if (name == "research: saving in the group editor") {
        writeFile("horses.pxt", "/docs/arabian.txt #Arabian horses\r\n");
        w->editor = std::make_unique<GroupEditorDialog>(w->services());
        w->editor->GroupToEdit = "horses.pxt";
        auto stayedOpen = std::make_shared<bool>(false);
        return {"horses.pxt",
                {"horses.pxt"},
                [w, stayedOpen] {
                    whenModal([w, stayedOpen](QWidget*) {
                        w->editor->Description->appendPlainText("/docs/shire.txt #Shire horses");
                        {
                            const FileSizeLimit full(justOver("horses.pxt"));
                            w->editor->OKClick();
                        }
                        *stayedOpen = w->editor->isVisible();
                        w->editor->Button1Click();
                    });
                    w->editor->exec();
                },
                // The editor stays open, so the user can change the name or cancel.
                [stayedOpen] { return *stayedOpen; }};
    }
    // The tree window over three characters and a saved tree of one.
    const auto showTree = [w] {
        copyFixture("notebook/chars3.obj");
        QFile::rename("chars3.obj", "char.obj");
        writeFile("junk.obj", "NORTH\r\n\tAnna\r\n");
        writeFile("junk.tmp", "Anna\r\n");
        w->tree = std::make_unique<CharacterTreeWindow>(w->services(), w->windows);
        w->tree->show();
    };
    if (name == "tree: Rebuild") {
        showTree();
        return {"junk.obj", {"junk.obj", "junk.tmp"}, [w] {
                    const FileSizeLimit full(justOver("junk.obj"));
                    QTest::mouseClick(w->tree->Rebuild, Qt::LeftButton);
                }};
    }
    if (name == "tree: Rebuild after char.obj was removed") {
        showTree();
        return {"char.obj", {"junk.obj", "junk.tmp"}, [w] {
                    QFile::remove("char.obj");
                    QTest::mouseClick(w->tree->Rebuild, Qt::LeftButton);
                }};
    }
    if (name == "wordmaker: Save") {
        w->wordmaker = std::make_unique<WordmakerWindow>(w->services());
        return {"mine.alp",
                {"mine.alp"},
                [w] {
                    answerFileDialog(w->dir.path() + "/mine.alp");
                    const FileSizeLimit full(4);
                    w->wordmaker->saveClick();
                },
                [] { return !QFile::exists("mine.alp"); }};
    }
    if (name == "backup") {
        w->form = std::make_unique<BrainstormWindow>(w->services(), w->windows, QStringList{});
        copyFixture("notebook/chars3.obj");
        QFile::rename("chars3.obj", "char.obj");
        QDir().mkdir("bk");
        writeFile("bk/char.obj", "#older copy\r\n##\r\n");
        AppSettings.backupDir = "bk";
        AppSettings.traitFileName = "trait.obj";
        return {"char.obj", {"bk/char.obj"}, [w] {
                    const FileSizeLimit full(justOver("bk/char.obj"));
                    w->form->Backup1->trigger();
                }};
    }
    if (name == "installer: copies and configuration") {
        writeFile("installb.cfg", "~/Pelvan\r\nPelvan\r\npelvan\r\n");
        writeFile("female.use", "Anna\r\nMary\r\nJoan\r\n");
        writeFile("pelvan-build", "#!/bin/sh\necho pelvan\n");
        w->installer = std::make_unique<InstallerWindow>(w->services());
        w->installer->ProgramSource = w->dir.file("pelvan-build");
        w->installer->NewDir->setText(w->dir.path() + "/installed");
        return {"female.use",
                {configFilePath()},
                [w] {
                    const FileSizeLimit full(4);
                    w->installer->InstallClick();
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
                }};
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
    NotebookFixture* notebook = nullptr;
    std::unique_ptr<Windows> w;
    // The notebook's fixture brings its own working directory and services.
    if (!name.startsWith("notebook"))
        w = std::make_unique<Windows>();
    const Scenario s = scenario(name, w.get(), notebook);
    const std::unique_ptr<NotebookFixture> owned(notebook);
    RecordingMessages& messages = notebook ? notebook->recording.messages : w->recording.messages;
    messages.shown.clear();

    std::map<std::string, std::optional<std::string>> before;
    for (const std::string& file : s.kept)
        before[file] = bytesOf(file);
    s.act();

    QVERIFY2(!messages.shown.empty(), "nothing was shown");
    QString shown;
    for (const auto& message : messages.shown)
        shown += message.caption + ": " + message.text + "\n";
    QVERIFY2(shown.contains(QString::fromStdString(s.named)), qPrintable(shown));
    for (const auto& [file, bytes] : before)
        QVERIFY2(bytesOf(file) == bytes, file.c_str());
    if (s.after)
        QVERIFY(s.after());
    if (notebook)
        notebook->notebook->Timer1->stop();
}

int main(int argc, char** argv) {
    PelvanApplication app(argc, argv);
    TestWindowFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowfaults.moc"
