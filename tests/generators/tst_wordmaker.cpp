#include "generators/wordmakerwindow.h"
#include "generators/cardmaker.h"
#include "generators/lettermodel.h"
#include "platform/fileio.h"
#include "app/application.h"
#include "brainstorm/brainstormwindow.h"
#include "support/testsupport.h"

#include <QApplication>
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

const char* const kStart = "eatinorslhdcmufpgbywvkxjzq";

QString orderText(const WordmakerWindow& screen) {
    QString letters;
    for (const std::string& item : screen.LetterOrder())
        letters += QString::fromStdString(item);
    return letters;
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
    void modalWhileOpenTakesTheWindowOver();
    void randomWordShowsItBesideTheMainWindow();
    void oddNameReadsTheShownOrder();
};

void TestWordmaker::startsWithTheInitialOrder() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    QCOMPARE(screen.windowTitle(), QStringLiteral("Wordmaker"));
    QCOMPARE(orderText(screen), QString::fromLatin1(kStart));
    QVERIFY(!screen.Up->isEnabled());
    QVERIFY(!screen.Down->isEnabled());
    QCOMPARE(screen.sSyl->minimum(), 1);
    QCOMPARE(screen.sSyl->maximum(), 10);
    QCOMPARE(screen.sSyl->value(), 1);
    QCOMPARE(screen.eOut->text(), QStringLiteral(" "));
    QCOMPARE(shownCaption(screen.Label1->text()), QStringLiteral("Syllable"));
    QCOMPARE(shownCaption(screen.bNewWord->text()), QStringLiteral("New Word"));
    QCOMPARE(shownCaption(screen.Open->text()), QStringLiteral("Open"));
    QCOMPARE(shownCaption(screen.save->text()), QStringLiteral("Save"));
    QCOMPARE(screen.OpenDialog1->nameFilters(), QStringList{"Alphabet List (*.alp)"});
    QCOMPARE(screen.SaveDialog1->nameFilters(), QStringList{"Alphatbet List (*.alp)"});
    QCOMPARE(screen.SaveDialog1->defaultSuffix(), QString());
    QCOMPARE(screen.Copy1->text(), QStringLiteral("Copy"));
    QCOMPARE(screen.Help->text(), QStringLiteral("Help"));
    for (const char* name : {"Sorted", "Up", "Down", "Label1", "sSyl", "bNewWord", "eOut", "Open",
                             "save", "OpenDialog1", "SaveDialog1", "PopupMenu1"})
        QVERIFY2(screen.findChild<QObject*>(QString::fromLatin1(name)) != nullptr, name);
}

void TestWordmaker::clickingTheListEnablesTheArrows() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.Sorted->setFocus();
    QVERIFY(!screen.Up->isEnabled()); // focus alone is not a click
    const QRect item = screen.Sorted->visualItemRect(screen.Sorted->item(2));
    QTest::mouseClick(screen.Sorted->viewport(), Qt::LeftButton, {}, item.center());
    QVERIFY(screen.Up->isEnabled());
    QVERIFY(screen.Down->isEnabled());
    QCOMPARE(screen.Sorted->selectedItems().front()->text(), QStringLiteral("t"));
}

void TestWordmaker::arrowsMoveTheSelectedLetter_data() {
    QTest::addColumn<int>("selected"); // -1: nothing selected
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("selectedAfter");
    QTest::newRow("t up") << 2 << true << "etainorslhdcmufpgbywvkxjzq" << 1;
    QTest::newRow("e up") << 0 << true << "aetinorslhdcmufpgbywvkxjzq" << 0;
    QTest::newRow("nothing selected, up") << -1 << true << "aetinorslhdcmufpgbywvkxjzq" << 0;
    QTest::newRow("q down") << 25 << false << "eatinorslhdcmufpgbywvkxjqz" << 25;
    QTest::newRow("z down") << 24 << false << "eatinorslhdcmufpgbywvkxjqz" << 25;
    QTest::newRow("e down") << 0 << false << "aetinorslhdcmufpgbywvkxjzq" << 1;
    QTest::newRow("nothing selected, down") << -1 << false << "aetinorslhdcmufpgbywvkxjzq" << 1;
}

void TestWordmaker::arrowsMoveTheSelectedLetter() {
    QFETCH(int, selected);
    QFETCH(bool, up);
    QFETCH(QString, order);
    QFETCH(int, selectedAfter);
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    if (selected >= 0)
        screen.Sorted->setCurrentRow(selected);
    QCOMPARE(screen.Up->isEnabled(), selected >= 0);
    if (up)
        screen.UpClick();
    else
        screen.DownClick();
    QCOMPARE(orderText(screen), order);
    QCOMPARE(screen.Sorted->selectedItems().size(), 1);
    QCOMPARE(screen.Sorted->row(screen.Sorted->selectedItems().front()), selectedAfter);
}

void TestWordmaker::newWordUsesTheSyllableCount() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    for (int round = 0; round < 20; ++round) {
        screen.sSyl->setValue(10);
        screen.bNewWord->click();
        const QString ten = screen.eOut->text();
        QVERIFY2(ten.size() >= 20 && ten.size() <= 30, qPrintable(ten));
        QVERIFY2(QRegularExpression("^[a-z]+$").match(ten).hasMatch(), qPrintable(ten));
        screen.sSyl->setValue(1);
        screen.bNewWord->click();
        QVERIFY(screen.eOut->text().size() >= 2 && screen.eOut->text().size() <= 4);
    }
    QVERIFY(rec.messages.shown.empty());
}

void TestWordmaker::saveAndOpenRoundTrip() {
    TempWorkDir dir;
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    answerFileDialog(QString::fromStdString(dir.file("start.alp")));
    screen.save->click();
    std::string expected;
    for (const char* p = kStart; *p != 0; ++p)
        expected += std::string(1, *p) + "\r\n";
    QCOMPARE(readFile("start.alp"), expected);

    screen.Sorted->setCurrentRow(5);
    screen.UpClick();
    QVERIFY(orderText(screen) != QString::fromLatin1(kStart));
    answerFileDialog(QString::fromStdString(dir.file("start.alp")));
    screen.Open->click();
    QCOMPARE(orderText(screen), QString::fromLatin1(kStart));
    QVERIFY(screen.Sorted->selectedItems().isEmpty());
    QVERIFY(rec.messages.shown.empty());

    // A file made in any editor, with bare line feeds, opens too.
    writeFile("lf.alp", "qzjxkvwybgpfumcdhlsronitae\n");
    std::string lf;
    for (char c : std::string("qzjxkvwybgpfumcdhlsronitae"))
        lf += std::string(1, c) + "\n";
    writeFile("lf.alp", lf);
    answerFileDialog(QString::fromStdString(dir.file("lf.alp")));
    screen.Open->click();
    QCOMPARE(orderText(screen), QStringLiteral("qzjxkvwybgpfumcdhlsronitae"));
}

void TestWordmaker::saveTakesTheNameAsTyped() {
    TempWorkDir dir;
    writeFile("mine", "old\r\n");
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    answerFileDialog(QString::fromStdString(dir.file("mine")));
    screen.saveClick();
    QVERIFY(!fileExists("mine.alp"));
    QCOMPARE(readFile("mine").substr(0, 6), std::string("e\r\na\r\n"));
    QVERIFY(rec.messages.shown.empty()); // replaced without asking
}

void TestWordmaker::openRefusesABadAlphabet_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("complaint");
    QByteArray good;
    for (const char* p = kStart; *p != 0; ++p)
        good += QByteArray(1, *p) + "\r\n";
    QTest::newRow("25 lines") << good.left(25 * 3) << "this one has 25";
    QTest::newRow("a blank line more") << good + "\r\n"
                                       << "this one has 27";
    QByteArray twice = good;
    twice[3] = 'e';
    QTest::newRow("letter twice") << twice << "Line 2 repeats the letter \"e\" of line 1";
    QByteArray capital = good;
    capital[0] = 'E';
    QTest::newRow("capital") << capital << "Line 1 holds \"E\"";
    QTest::newRow("word list") << QByteArray("apple\r\npear\r\n") << "this one has 2";
}

void TestWordmaker::openRefusesABadAlphabet() {
    QFETCH(QByteArray, file);
    QFETCH(QString, complaint);
    TempWorkDir dir;
    writeFile("bad.alp", file.toStdString());
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    screen.Sorted->setCurrentRow(3);
    answerFileDialog(QString::fromStdString(dir.file("bad.alp")));
    screen.OpenClick();
    QCOMPARE(orderText(screen), QString::fromLatin1(kStart));
    QCOMPARE(int(rec.messages.shown.size()), 1);
    QCOMPARE(rec.messages.shown[0].caption, QStringLiteral("Wordmaker"));
    QVERIFY2(rec.messages.shown[0].text.contains(complaint),
             qPrintable(rec.messages.shown[0].text));
    QVERIFY(rec.messages.shown[0].text.contains("bad.alp"));

    // New Word still works on the order shown.
    screen.bNewWordClick();
    QCOMPARE(int(rec.messages.shown.size()), 1);
}

void TestWordmaker::failedSaveIsReported() {
    TempWorkDir dir;
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    answerFileDialog(QString::fromStdString(dir.file("missing-dir/order.alp")));
    screen.saveClick();
    QCOMPARE(int(rec.messages.shown.size()), 1);
    QCOMPARE(rec.messages.shown[0].caption, QStringLiteral("Pelvan"));
    QVERIFY(rec.messages.shown[0].text.contains("order.alp"));
}

void TestWordmaker::copyTakesTheSelectedPart() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    screen.eOut->setText(QStringLiteral("tarovin"));
    screen.Copy1->trigger(); // nothing selected: nothing copied
    QCOMPARE(clipboard->text(), QStringLiteral("before"));
    screen.eOut->setSelection(2, 3);
    screen.Copy1->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("rov"));
}

void TestWordmaker::helpIsTopic20() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    screen.Help->trigger();
    QCOMPARE(rec.help.topics, std::vector<int>{20});
}

void TestWordmaker::modalWhileOpenTakesTheWindowOver() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.eOut->setText(QStringLiteral("kept"));
    QWidget* modal = nullptr;
    whenModal([&modal](QWidget* w) {
        modal = w;
        w->close();
    });
    screen.ShowModal();
    QCOMPARE(modal, static_cast<QWidget*>(&screen));
    QCOMPARE(screen.eOut->text(), QStringLiteral("kept"));
    QVERIFY(rec.messages.shown.empty());
}

void TestWordmaker::randomWordShowsItBesideTheMainWindow() {
    TempWorkDir dir;
    RecordingServices rec;
    AppWindows windows;
    BrainstormWindow main(rec.services(), windows, {});
    windows.WeightScreen = new WordmakerWindow(rec.services());
    QVERIFY(main.RandomWords->isEnabled());
    main.RandomWords->click(); // returns at once: the window is not modal
    QVERIFY(windows.WeightScreen->isVisible());
    QVERIFY(!windows.WeightScreen->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    delete windows.WeightScreen;
}

void TestWordmaker::oddNameReadsTheShownOrder() {
    RecordingServices rec;
    WordmakerWindow screen(rec.services());
    screen.Sorted->setCurrentRow(24); // z, pushed to the top without "New Word"
    for (int i = 0; i < 24; ++i)
        screen.UpClick();
    QCOMPARE(screen.LetterOrder().front(), std::string("z"));
    std::map<char, int> counts;
    for (int i = 0; i < 200; ++i) {
        for (char c : oddName(screen.Language(), screen.LetterOrder()))
            ++counts[char(std::tolower(c))];
    }
    QVERIFY(counts['z'] > counts['t']);
}

QTEST_MAIN(TestWordmaker)
#include "tst_wordmaker.moc"
