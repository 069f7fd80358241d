/*
 * Qt Test cases for WordmakerWindow: a list of letters reordered with up and down arrows, a
 * syllable count, a New Word command that fills the word edit, Open and Save of alphabet files,
 * Copy, Help, oddName and a pronounceable box. Tests find widgets by object name, drive them with
 * mouse clicks, keys and triggered actions, and answer file dialogs ahead of time with
 * answerFileDialog. They then check the shown order, written files and the messages and help
 * topics recorded by RecordingServices. The last cases build ProgramWindows to check how the
 * brainstorm and notebook windows open the screen, and how the pronounceable setting moves between
 * the config file, the box and Settings.
 */
#include "generators/wordmakerwindow.h"
#include "platform/bytetext.h"
#include "platform/fileio.h"
#include "app/application.h"
#include "notebook/notebookwindow.h"
#include "support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include <map>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The order the window starts with, one letter per list row. Its 26 letters are also used to build
// the expected file contents, one letter per CRLF line.
const char* const kStart = "eatinorslhdcmufpgbywvkxjzq";

QListWidget& letterList(const WordmakerWindow& screen) {
    return control<QListWidget>(&screen, QStringLiteral("letterList"));
}

// Each row holds one letter, so joining the rows gives a string comparable with kStart.
QString orderText(const WordmakerWindow& screen) {
    const QListWidget& list = letterList(screen);
    QString letters;
    for (int i = 0; i < list.count(); ++i)
        letters += list.item(i)->text();
    return letters;
}

int selectedRow(const WordmakerWindow& screen) {
    const QListWidget& list = letterList(screen);
    const QList<QListWidgetItem*> selected = list.selectedItems();
    // Gives -1 unless exactly one row is selected, which lets the Ctrl+click case confirm that
    // nothing is selected.
    return selected.size() == 1 ? list.row(selected.front()) : -1;
}

// Clicks the letter in row `row` of the list, holding `modifiers`.
void clickLetter(const WordmakerWindow& screen, int row, Qt::KeyboardModifiers modifiers = {}) {
    QListWidget& list = letterList(screen);
    const QRect item = list.visualItemRect(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, item.center());
}

void showAndWait(WordmakerWindow& screen) {
    // The test waits until the window is exposed, so clicks on the list land on a laid-out
    // viewport.
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
}

// The name filters and default suffix of the file dialog `command` opens,
// which is then cancelled.
QStringList fileDialogShownBy(WordmakerWindow& screen, const char* command) {
    QStringList shown;
    // Any modal window is closed, so the triggering call returns. Only a QFileDialog supplies
    // values: its filters, followed by its default suffix.
    whenModal([&shown](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            shown = dialog->nameFilters() << dialog->defaultSuffix();
        modal->close();
    });
    // The action runs while the dialog is modal; by the time trigger returns, the callback has
    // already closed it.
    control<QAction>(&screen, command).trigger();
    return shown;
}

} // namespace

class TestWordmaker final : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheInitialOrder();
    void clickingTheListEnablesTheArrows();
    void arrowsMoveTheSelectedLetter_data();
    void arrowsMoveTheSelectedLetter();
    void newWordUsesTheSyllableCount();
    void saveAndOpenRoundTrip();
    void saveTakesTheNameAsTyped();
    void openRefusesABadAlphabet_data();
    void openRefusesABadAlphabet();
    void failedSaveIsReported();
    void copyTakesTheSelectedPart();
    void helpIsTopic20();
    void keysReachTheCommands();
    void modalWhileOpenTakesTheWindowOver();
    void randomWordShowsItBesideTheMainWindow();
    void notebookShowsItModally();
    void oddNameReadsTheShownOrder();
    void pronounceableBoxSmoothsWordsAndOddNames();
};

void TestWordmaker::startsWithTheInitialOrder() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    QCOMPARE(screen.objectName(), QStringLiteral("WordmakerWindow"));
    QCOMPARE(screen.windowTitle(), QStringLiteral("Wordmaker"));
    QCOMPARE(orderText(screen), QString::fromLatin1(kStart));
    QVERIFY(!control<QToolButton>(&screen, "moveUpButton").isEnabled());
    QVERIFY(!control<QToolButton>(&screen, "moveDownButton").isEnabled());
    // The syllable count ranges from 1 to 10 and starts at 1.
    const auto& syllables = control<QSpinBox>(&screen, "syllableSpin");
    QCOMPARE(syllables.minimum(), 1);
    QCOMPARE(syllables.maximum(), 10);
    QCOMPARE(syllables.value(), 1);
    // The word edit starts with a single space.
    QCOMPARE(control<QLineEdit>(&screen, "wordEdit").text(), QStringLiteral(" "));
    QCOMPARE(shownCaption(control<QLabel>(&screen, "syllableLabel").text()),
             QStringLiteral("Syllable"));
    QCOMPARE(shownCaption(control<QPushButton>(&screen, "newWordButton").text()),
             QStringLiteral("New Word"));
    QCOMPARE(shownCaption(control<QPushButton>(&screen, "openButton").text()),
             QStringLiteral("Open"));
    QCOMPARE(shownCaption(control<QPushButton>(&screen, "saveButton").text()),
             QStringLiteral("Save"));
    // The file dialogs are made when first opened: their folder models read
    // and watch the folder.
    QVERIFY(screen.findChildren<QFileDialog*>().isEmpty());
    // The empty string after the filter is the default suffix, so Save does not add ".alp" to a
    // typed name, as saveTakesTheNameAsTyped checks.
    QCOMPARE(fileDialogShownBy(screen, "openAction"),
             (QStringList{"Alphabet List (*.alp)", QString()}));
    QCOMPARE(fileDialogShownBy(screen, "saveAction"),
             (QStringList{"Alphatbet List (*.alp)", QString()}));
    QStringList menu;
    for (const QAction* item : control<QMenu>(&screen, "popupMenu").actions())
        menu << item->text();
    // The popup menu holds exactly Copy and then Help.
    QCOMPARE(menu, (QStringList{"Copy", "Help"}));
}

void TestWordmaker::clickingTheListEnablesTheArrows() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    showAndWait(screen);
    letterList(screen).setFocus();
    QVERIFY(!control<QToolButton>(&screen, "moveUpButton").isEnabled()); // focus is no click
    clickLetter(screen, 2);
    QVERIFY(control<QToolButton>(&screen, "moveUpButton").isEnabled());
    QVERIFY(control<QToolButton>(&screen, "moveDownButton").isEnabled());
    // Row 2 of kStart is "t", so the click selected the row it aimed at.
    QCOMPARE(letterList(screen).selectedItems().front()->text(), QStringLiteral("t"));
}

void TestWordmaker::arrowsMoveTheSelectedLetter_data() {
    QTest::addColumn<int>("selected"); // -1: a letter chosen, then unselected again
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("selectedAfter");
    // "t" at row 2 swaps with "a" above it, and the selection follows to row 1.
    QTest::newRow("t up") << 2 << true << "etainorslhdcmufpgbywvkxjzq" << 1;
    // Moving the top row up swaps rows 0 and 1, and the selection stays on row 0, which now holds
    // "a".
    QTest::newRow("e up") << 0 << true << "aetinorslhdcmufpgbywvkxjzq" << 0;
    // With nothing selected, Up acts as it does with row 0 selected.
    QTest::newRow("nothing selected, up") << -1 << true << "aetinorslhdcmufpgbywvkxjzq" << 0;
    // Moving the bottom row down swaps rows 24 and 25, and the selection stays on row 25, which
    // now holds "z".
    QTest::newRow("q down") << 25 << false << "eatinorslhdcmufpgbywvkxjqz" << 25;
    QTest::newRow("z down") << 24 << false << "eatinorslhdcmufpgbywvkxjqz" << 25;
    // "e" moves from row 0 to row 1, and the selection follows it.
    QTest::newRow("e down") << 0 << false << "aetinorslhdcmufpgbywvkxjzq" << 1;
    // With nothing selected, Down acts as it does with row 0 selected.
    QTest::newRow("nothing selected, down") << -1 << false << "aetinorslhdcmufpgbywvkxjzq" << 1;
}

void TestWordmaker::arrowsMoveTheSelectedLetter() {
    QFETCH(int, selected);
    QFETCH(bool, up);
    QFETCH(QString, order);
    QFETCH(int, selectedAfter);
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    showAndWait(screen);
    // Before any click, trigger reports false for both move actions and the order stays as kStart.
    QVERIFY(!trigger(&screen, "moveUpAction"));
    QVERIFY(!trigger(&screen, "moveDownAction"));
    QCOMPARE(orderText(screen), QString::fromLatin1(kStart));
    if (selected >= 0) {
        clickLetter(screen, selected);
    } else {
        clickLetter(screen, 7);
        clickLetter(screen, 7, Qt::ControlModifier); // the arrows stay
        QCOMPARE(selectedRow(screen), -1);
    }
    control<QToolButton>(&screen, up ? "moveUpButton" : "moveDownButton").click();
    QCOMPARE(orderText(screen), order);
    // After every move exactly one row is selected, even when nothing was selected before.
    QCOMPARE(letterList(screen).selectedItems().size(), 1);
    QCOMPARE(selectedRow(screen), selectedAfter);
}

void TestWordmaker::newWordUsesTheSyllableCount() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    auto& syllables = control<QSpinBox>(&screen, "syllableSpin");
    auto& newWord = control<QPushButton>(&screen, "newWordButton");
    const auto& word = control<QLineEdit>(&screen, "wordEdit");
    // Words are random, so 20 rounds are run. Ten syllables must give 20 to 30 lowercase letters,
    // and one syllable 2 to 4 letters.
    for (int round = 0; round < 20; ++round) {
        syllables.setValue(10);
        newWord.click();
        const QString ten = word.text();
        QVERIFY2(ten.size() >= 20 && ten.size() <= 30, qPrintable(ten));
        QVERIFY2(QRegularExpression("^[a-z]+$").match(ten).hasMatch(), qPrintable(ten));
        syllables.setValue(1);
        QVERIFY(trigger(&screen, "newWordAction"));
        QVERIFY(word.text().size() >= 2 && word.text().size() <= 4);
    }
    QVERIFY(rec.messages.shown.empty());
}

void TestWordmaker::saveAndOpenRoundTrip() {
    TempWorkDir dir;
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    showAndWait(screen);
    // The next file dialog returns this path. The saved file holds each shown letter on its own
    // CRLF line.
    answerFileDialog(QString::fromStdString(dir.file("start.alp")));
    control<QPushButton>(&screen, "saveButton").click();
    std::string expected;
    for (const char* p = kStart; *p != 0; ++p)
        expected += std::string(1, *p) + "\r\n";
    QCOMPARE(readFile("start.alp"), expected);

    // Row 5 is moved up so the order differs; opening the saved file then restores kStart and
    // clears the selection.
    clickLetter(screen, 5);
    QVERIFY(trigger(&screen, "moveUpAction"));
    QVERIFY(orderText(screen) != QString::fromLatin1(kStart));
    answerFileDialog(QString::fromStdString(dir.file("start.alp")));
    control<QPushButton>(&screen, "openButton").click();
    QCOMPARE(orderText(screen), QString::fromLatin1(kStart));
    QVERIFY(letterList(screen).selectedItems().isEmpty());
    QVERIFY(rec.messages.shown.empty());

    // A file made in any editor, with bare line feeds, opens too.
    std::string lf;
    // The reverse of kStart, written with bare LF endings.
    for (char c : std::string("qzjxkvwybgpfumcdhlsronitae"))
        lf += std::string(1, c) + "\n";
    writeFile("lf.alp", lf);
    answerFileDialog(QString::fromStdString(dir.file("lf.alp")));
    QVERIFY(trigger(&screen, "openAction"));
    QCOMPARE(orderText(screen), QStringLiteral("qzjxkvwybgpfumcdhlsronitae"));
}

void TestWordmaker::saveTakesTheNameAsTyped() {
    TempWorkDir dir;
    writeFile("mine", "old\r\n");
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    answerFileDialog(QString::fromStdString(dir.file("mine")));
    QVERIFY(trigger(&screen, "saveAction"));
    QVERIFY(!fileExists("mine.alp"));
    // The existing file "mine" is overwritten under that exact name, starting with "e" and "a" on
    // CRLF lines.
    QCOMPARE(readFile("mine").substr(0, 6), std::string("e\r\na\r\n"));
    QVERIFY(rec.messages.shown.empty()); // replaced without asking
}

void TestWordmaker::openRefusesABadAlphabet_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("complaint");
    QByteArray good;
    // Each line is a letter plus CRLF, three bytes, so the 26 lines take 78 bytes.
    for (const char* p = kStart; *p != 0; ++p)
        good += QByteArray(1, *p) + "\r\n";
    // The first 25 * 3 bytes keep 25 whole lines.
    QTest::newRow("25 lines") << good.left(25 * 3) << "this one has 25";
    QTest::newRow("a blank line more") << good + "\r\n"
                                       << "this one has 27";
    QByteArray twice = good;
    twice[3] = 'e';
    QTest::newRow("letter twice") << twice << "Line 2 repeats the letter \"e\" of line 1";
    QByteArray capital = good;
    capital[0] = 'E';
    QTest::newRow("capital") << capital << "Line 1 holds \"E\"";
    // Two lines of words, counted as two lines.
    QTest::newRow("word list") << QByteArray("apple\r\npear\r\n") << "this one has 2";
}

void TestWordmaker::openRefusesABadAlphabet() {
    QFETCH(QByteArray, file);
    QFETCH(QString, complaint);
    TempWorkDir dir;
    writeFile("bad.alp", file.toStdString());
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    showAndWait(screen);
    // Row 3 is selected first, so the test can check that a refused file leaves the order and the
    // selection unchanged.
    clickLetter(screen, 3);
    answerFileDialog(QString::fromStdString(dir.file("bad.alp")));
    QVERIFY(trigger(&screen, "openAction"));
    QCOMPARE(orderText(screen), QString::fromLatin1(kStart));
    QCOMPARE(selectedRow(screen), 3);
    // A refused file yields one Warning captioned Wordmaker, which names the file and adds the
    // specific complaint.
    QCOMPARE(int(rec.messages.shown.size()), 1);
    QCOMPARE(rec.messages.shown[0].caption, QStringLiteral("Wordmaker"));
    QCOMPARE(rec.messages.shown[0].kind, MessageKind::Warning);
    QVERIFY2(rec.messages.shown[0].text.contains(complaint),
             qPrintable(rec.messages.shown[0].text));
    QVERIFY(rec.messages.shown[0].text.contains("/bad.alp is not an alphabet file. "));

    // New Word still works on the order shown.
    QVERIFY(trigger(&screen, "newWordAction"));
    // New Word on the unchanged order adds no further message.
    QCOMPARE(int(rec.messages.shown.size()), 1);
}

void TestWordmaker::failedSaveIsReported() {
    TempWorkDir dir;
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    // The folder does not exist, so the save fails and a message captioned Pelvan names the file.
    answerFileDialog(QString::fromStdString(dir.file("missing-dir/order.alp")));
    QVERIFY(trigger(&screen, "saveAction"));
    QCOMPARE(int(rec.messages.shown.size()), 1);
    QCOMPARE(rec.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(rec.messages.shown[0].text.contains("order.alp"));
}

void TestWordmaker::copyTakesTheSelectedPart() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    auto& word = control<QLineEdit>(&screen, "wordEdit");
    word.setText(QStringLiteral("tarovin"));
    // With no text selected, Copy runs but leaves the clipboard as it was.
    QVERIFY(trigger(&screen, "copyAction")); // nothing selected: nothing copied
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
    // In "tarovin", three characters from index 2 are "rov".
    word.setSelection(2, 3);
    QVERIFY(trigger(&screen, "copyAction"));
    QCOMPARE(clipboard->text(), QStringLiteral("rov"));
}

void TestWordmaker::helpIsTopic20() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    QVERIFY(trigger(&screen, "helpAction"));
    QCOMPARE(rec.help.topics, std::vector<int>{20});
}

void TestWordmaker::keysReachTheCommands() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    screen.show();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    auto& syllables = control<QSpinBox>(&screen, "syllableSpin");
    syllables.setFocus();
    // Return in the spin box reaches New Word, so the edit gets a word of at least two letters; F1
    // then opens topic 20.
    QTest::keyClick(&syllables, Qt::Key_Return); // New Word is the default button
    QVERIFY(control<QLineEdit>(&screen, "wordEdit").text().size() >= 2);
    QTest::keyClick(&syllables, Qt::Key_F1);
    QCOMPARE(rec.help.topics, std::vector<int>{20});
}

void TestWordmaker::modalWhileOpenTakesTheWindowOver() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    showAndWait(screen);
    control<QLineEdit>(&screen, "wordEdit").setText(QStringLiteral("kept"));
    QWidget* modal = nullptr;
    whenModal([&modal](QWidget* w) {
        modal = w;
        w->close();
    });
    // The window is already showing, and execInFront runs it modally as is: the modal widget seen
    // is the screen itself, and the word it held is kept.
    screen.execInFront();
    QCOMPARE(modal, static_cast<QWidget*>(&screen));
    QCOMPARE(control<QLineEdit>(&screen, "wordEdit").text(), QStringLiteral("kept"));
    QVERIFY(rec.messages.shown.empty());
}

void TestWordmaker::randomWordShowsItBesideTheMainWindow() {
    TempWorkDir dir;
    RecordingServices rec;
    Settings settings;
    ProgramWindows windows(rec.services(), settings, {}, BrainstormWindow::StartMode::Normal);
    // The brainstorm window's request shows the screen non-modally, so emit returns with no modal
    // widget active.
    emit windows.brainstorm().wordmakerRequested(); // returns at once: not modal
    QVERIFY(windows.wordmaker().isVisible());
    QVERIFY(!windows.wordmaker().isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestWordmaker::notebookShowsItModally() {
    TempWorkDir dir;
    RecordingServices rec;
    Settings settings;
    ProgramWindows windows(rec.services(), settings, {}, BrainstormWindow::StartMode::Normal);
    QWidget* modal = nullptr;
    whenModal([&modal](QWidget* w) {
        modal = w;
        w->close();
    });
    // The notebook's request runs the screen modally; once the callback closes it, the screen is
    // hidden.
    emit windows.notebook().wordmakerRequested();
    QCOMPARE(modal, static_cast<QWidget*>(&windows.wordmaker()));
    QVERIFY(!windows.wordmaker().isVisible());
}

void TestWordmaker::oddNameReadsTheShownOrder() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    showAndWait(screen);
    clickLetter(screen, 24); // z, pushed to the top without "New Word"
    // Twenty-four Up clicks take "z" from row 24 to row 0, which pushes "t" from row 2 to row 3.
    for (int i = 0; i < 24; ++i)
        control<QToolButton>(&screen, "moveUpButton").click();
    QCOMPARE(orderText(screen).front(), QLatin1Char('z'));
    std::map<char, int> counts;
    // Letters are counted over 200 names, so the comparison holds despite randomness: "z", now
    // first in the shown order, must appear more often than "t".
    for (int i = 0; i < 200; ++i) {
        const std::optional<std::string> name = screen.oddName(&screen);
        QVERIFY(name.has_value());
        for (char c : *name)
            ++counts[char(std::tolower(c))];
    }
    QVERIFY(counts['z'] > counts['t']);
    QVERIFY(rec.messages.shown.empty());
}

// The box starts as the settings say, governs "New Word" and "Odd Name" alike
// and goes back into the settings when the user changes it.
void TestWordmaker::pronounceableBoxSmoothsWordsAndOddNames() {
    TempWorkDir dir;
    RecordingServices rec;
    Settings settings;
    {
        // The first set of windows, built over default settings, is destroyed at the closing brace
        // before the config file is written.
        ProgramWindows windows(rec.services(), settings, {}, BrainstormWindow::StartMode::Normal);
        QVERIFY(!control<QCheckBox>(&windows.wordmaker(), "pronounceableBox").isChecked());
    }
    // As the brainstorm window reads the settings when it is made.
    writeFile(dir.configFile(), "[Options]\r\nPronounceable=1\r\n");
    ProgramWindows windows(rec.services(), settings, {}, BrainstormWindow::StartMode::Normal);
    WordmakerWindow& screen = windows.wordmaker();
    // Messages from startup are cleared, so the final check covers only this case.
    rec.messages.shown.clear(); // the start's, of files this folder lacks
    auto& box = control<QCheckBox>(&screen, "pronounceableBox");
    QVERIFY(box.isChecked());
    control<QSpinBox>(&screen, "syllableSpin").setValue(3);
    const auto& word = control<QLineEdit>(&screen, "wordEdit");
    // Each of 40 rounds checks the New Word result and every space-separated part of an odd name,
    // lowercased, for pronounceability.
    for (int round = 0; round < 40; ++round) {
        QVERIFY(trigger(&screen, "newWordAction"));
        QVERIFY2(isPronounceable(bytesOfText(word.text())), qPrintable(word.text()));
        const std::optional<std::string> name = screen.oddName(&screen);
        QVERIFY(name.has_value());
        for (const QString& part : textOfBytes(*name).toLower().split(QLatin1Char(' ')))
            QVERIFY2(isPronounceable(bytesOfText(part)), name->c_str());
    }
    box.click();
    // Unticking the box updates both the settings and the screen's own flag, and ticking it sets
    // the settings back on.
    QVERIFY(!settings.pronounceableOn);
    QVERIFY(!screen.pronounceable());
    box.click();
    QVERIFY(settings.pronounceableOn);
    QVERIFY(rec.messages.shown.empty());
}

PELVAN_TEST_MAIN(TestWordmaker)
#include "tst_wordmaker.moc"
