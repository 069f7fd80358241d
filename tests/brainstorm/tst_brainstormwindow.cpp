#include "generators/wordmakerwindow.h"
#include "generators/traitlistdialog.h"
#include "notebook/notebookwindow.h"
#include "notebook/finddialog.h"
#include "platform/fileio.h"
#include "research/researchwindow.h"
#include "research/descriptiondialog.h"
#include "research/groupeditordialog.h"
#include "app/application.h"
#include "brainstorm/brainstormwindow.h"
#include "brainstorm/aboutbox.h"
#include "common/settings.h"
#include "brainstorm/setupdialog.h"
#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"

#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <memory>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// A brainstormer window over a temporary installation directory.
struct Fixture {
    TempWorkDir dir;
    RecordingServices recording;
    AppWindows windows;
    std::unique_ptr<BrainstormWindow> form;

    explicit Fixture(const std::string& listOfLists = "colours\r\n#mood lists\nanimals\0ignored",
                     bool withListFile = true) {
        writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + dir.path().toStdString() + "\r\n");
        if (withListFile)
            writeFile("listlist.txt", listOfLists);
        writeFile("colours.use", "# colours\r\nred\r\n");
        writeFile("animals.use", "otter\r\n");
        AppSettings = Settings{};
        form = std::make_unique<BrainstormWindow>(recording.services(), windows, QStringList{});
        windows.Form1 = form.get();
        CreateWindows(recording.services(), windows);
    }
    ~Fixture() { DestroyWindows(windows); }
    void choose(int chooser, const QString& text) {
        form->ComboBox[std::size_t(chooser - 1)]->setEditText(text);
    }
};

QStringList itemsOf(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

class TestMainWindow final : public QObject {
    Q_OBJECT
private slots:
    void init() { fixClock(1000); }
    void cleanup() { restoreClock(); }

    void creationFillsTwelveIdenticalChoosers();
    void missingListOfListsIsReportedAndSettingsStillRead();
    void installingReadsNothing();
    void generateBuildsSentencesNewestFirst();
    void namesGoToTheEnd();
    void scrambleDrawsListNames();
    void scrambleWithoutListOfLists();
    void clearAndCopy();
    void closeWritesSettingsAndFailureKeepsTheWindowOpen();
    void setupDialogCopiesBackWithoutCancel();
    void helpAndAbout();
};

void TestMainWindow::creationFillsTwelveIdenticalChoosers() {
    Fixture f;
    const QStringList expected{"colours", "#mood lists", "animals"};
    for (QComboBox* box : f.form->ComboBox) {
        QCOMPARE(itemsOf(box), expected);
        QCOMPARE(box->currentText(), QString(" "));
    }
    QCOMPARE(f.form->findChild<QComboBox*>("ComboBox12"), f.form->ComboBox[11]);
    QCOMPARE(f.form->Output->toPlainText(), QString(" "));
    QCOMPARE(f.form->windowTitle(), QString("Pelvan - Brainstormer"));
    QCOMPARE(AppSettings.backupDir, std::string("ERROR"));
    QVERIFY(f.recording.messages.shown.empty());
}

void TestMainWindow::missingListOfListsIsReportedAndSettingsStillRead() {
    Fixture f("", false);
    QCOMPARE(f.recording.messages.shown.size(), std::size_t(1));
    QVERIFY(f.recording.messages.shown[0].text.contains("listlist.txt"));
    QCOMPARE(f.form->ComboBox[0]->count(), 0);
    QVERIFY(readFile(f.dir.configFile()).find("Character Files=Error") != std::string::npos);
}

void TestMainWindow::installingReadsNothing() {
    TempWorkDir dir;
    RecordingServices recording;
    AppWindows windows;
    AppSettings = Settings{};
    Installing = true;
    BrainstormWindow form(recording.services(), windows, {});
    Installing = false;
    QCOMPARE(form.ComboBox[0]->count(), 0);
    QCOMPARE(AppSettings, Settings{});
    QVERIFY(!QFile::exists(QString::fromStdString(dir.configFile())));
}

void TestMainWindow::generateBuildsSentencesNewestFirst() {
    Fixture f;
    f.form->GenerateClick(); // every chooser " ": an empty line, no file touched
    QCOMPARE(f.form->outputLines(), (QStringList{"", " "}));
    f.choose(1, "colours");
    f.choose(3, "animals");
    f.form->GenerateClick();
    f.choose(5, "nothing here");
    f.form->GenerateClick();
    QCOMPARE(f.form->outputLines(), (QStringList{"red otter   ", "red otter ", "", " "}));
    QCOMPARE(f.form->Gauge1->value(), 0);
}

void TestMainWindow::namesGoToTheEnd() {
    Fixture f;
    writeFile("female.use", "Ada\r\n");
    writeFile("Surname.use", "Byron\r\n");
    writeFile("country.use", "#places\r\nPeru\r\n");
    f.form->SpeedButton3Click();
    f.form->Button3Click();
    f.form->Button2Click(); // no male.use: the blank stands in for the first name
    QCOMPARE(f.form->outputLines(), (QStringList{" ", "Ada Byron", "Peru", "  Byron"}));
}

void TestMainWindow::scrambleDrawsListNames() {
    Fixture f;
    writeFile("listlist.txt", "#lists\r\ncolours\r\nanimals\r\n");
    f.form->SpeedButton2Click();
    for (QComboBox* box : f.form->ComboBox)
        QVERIFY2(box->currentText() == "colours" || box->currentText() == "animals",
                 qPrintable(box->currentText()));
    QCOMPARE(f.form->Gauge1->value(), 0);
}

void TestMainWindow::scrambleWithoutListOfLists() {
    Fixture f;
    deleteFile("listlist.txt");
    f.choose(2, "colours");
    f.form->ScrambleClick();
    for (QComboBox* box : f.form->ComboBox)
        QCOMPARE(box->currentText(), QString(" "));
    f.form->GenerateClick();
    QCOMPARE(f.form->outputLines().front(), QString());
}

void TestMainWindow::clearAndCopy() {
    Fixture f;
    writeFile("country.use", "Chad\r\n");
    f.form->Button3Click();
    f.form->Copy1Click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(" \nChad"));
    QCOMPARE(f.form->Output->textCursor().selectedText().size(), 6);
    f.form->SpeedButton6Click();
    QCOMPARE(f.form->outputLines(), QStringList{});
    f.form->Button3Click();
    QCOMPARE(f.form->outputLines(), QStringList{"Chad"});
}

void TestMainWindow::closeWritesSettingsAndFailureKeepsTheWindowOpen() {
    Fixture f;
    f.form->show();
    AppSettings.loaderProgram = "kate";
    AppSettings.traitsOn = true;
    QSignalSpy closed(f.form.get(), &BrainstormWindow::closed);
    QVERIFY(f.form->close()); // the close box and "Exit" end the same way
    QCOMPARE(closed.count(), 1);
    const std::string written = readFile(f.dir.configFile());
    QVERIFY(written.find("Loader=kate\r\n") != std::string::npos);
    QVERIFY(written.find("[Options]\r\nTraits=1\r\nBirthdays=0\r\nFacial Desc=0\r\n") !=
            std::string::npos);

    // The configuration file cannot be replaced: the message shows, the window stays.
    f.form->show();
    deleteFile(f.dir.configFile());
    QDir(f.dir.path()).mkpath("config/pelvan.ini");
    f.form->ExitClick();
    QVERIFY(f.form->isVisible());
    QCOMPARE(closed.count(), 1);
    QCOMPARE(f.recording.messages.shown.back().text,
             QString::fromStdString("Unable to write to " + f.dir.configFile()));
}

void TestMainWindow::setupDialogCopiesBackWithoutCancel() {
    Fixture f;
    AppSettings.backupDir = "/old/backup";
    AppSettings.startPage = "Characters";
    AppSettings.facialOn = true;
    SetupDialog* setup = f.windows.Setup;
    // Closed with the close box, unchanged: every setting stays.
    const Settings before = AppSettings;
    whenModal([](QWidget* modal) { modal->close(); });
    f.form->Setup1Click();
    QCOMPARE(AppSettings, before);
    QCOMPARE(setup->BackupF->text(), QString("/old/backup"));
    QVERIFY(setup->Facial->isChecked());

    whenModal([setup](QWidget*) {
        setup->BackupF->setText("  /new backup ");
        setup->ComboBox1->setEditText("Nowhere");
        setup->Traits->setChecked(true);
        setup->OK->click();
    });
    f.form->Setup1Click();
    QCOMPARE(AppSettings.backupDir, std::string("  /new backup "));
    QCOMPARE(AppSettings.startPage, std::string("Nowhere"));
    QVERIFY(AppSettings.traitsOn);
    // Only the main window's close writes the file.
    QVERIFY(readFile(f.dir.configFile()).find("new backup") == std::string::npos);
}

void TestMainWindow::helpAndAbout() {
    Fixture f;
    f.form->Contents1Click();
    f.form->Help2Click();
    f.windows.Setup->Help1Click();
    QCOMPARE(f.recording.help.contents, std::vector<std::string>{"listhelp.hlp"});
    QCOMPARE(f.recording.help.topics, (std::vector<int>{10, 5}));

    f.form->About1Click();
    AboutBox* about = f.windows.AboutBox;
    QVERIFY(about->isVisible());
    QVERIFY(!about->isModal());
    QCOMPARE(about->ProductName->text(), QString("Pelvan"));
    QCOMPARE(about->Version->text(), QString("v1.0"));
    QVERIFY(!about->ProgramIcon->pixmap().isNull());
    about->OKButton->click();
    QVERIFY(!about->isVisible());
    f.form->About1Click();
    QCOMPARE(f.windows.AboutBox, about);
}

QTEST_MAIN(TestMainWindow)
#include "tst_brainstormwindow.moc"
