// The notebook's aids to writing: the cast check, the line under Name, the
// export of the whole notebook and the printed sheet of a record.
#include "notebookfixture.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTreeWidget>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The eight fields that follow every name in the cast file; they are the same for each person, so
// records differ only by name.
const std::vector<std::string> kField = {"-", "-", "-", "-", "-", "-", "-", "Male"};

// A character file of the names given, in order.
void writeCast(const QStringList& names) {
    // For three names the lines are the first name, the eight fields and "#", then the same for
    // the second name, then the third name, its fields and "##". Only the last record ends with
    // "##".
    std::vector<std::string> lines;
    for (int i = 0; i < names.size(); ++i) {
        lines.push_back("#" + names[i].toStdString());
        lines.insert(lines.end(), kField.begin(), kField.end());
        lines.push_back(i + 1 < names.size() ? "#" : "##");
    }
    writeTextLines("char.obj", lines);
}

// The tree that the cast check fills with its findings.
QTreeWidget& findingsOf(const NotebookWindow& nb) {
    return control<QTreeWidget>(&nb, "findingsTree");
}

} // namespace

class TestNotebookAids final : public QObject {
    Q_OBJECT
private slots:
    void checkCastListsFindingsAndShowsTheOneChosen();
    void clashLineUnderName_data();
    void clashLineUnderName();
    void exportWritesTheNotebookAsMarkdown();
    void printWritesTheShownRecord_data();
    void printWritesTheShownRecord();
};

void TestNotebookAids::checkCastListsFindingsAndShowsTheOneChosen() {
    NotebookFixture f;
    // Alice Ames appears twice, and Alice and Adam share the initial A. The check should give
    // exactly two groups, in that order, and nothing for Bob.
    writeCast({"Alice Ames", "Bob Carter", "Adam Dunn", "Alice Ames"});
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QVERIFY(trigger(&nb, "checkCastAction"));
    const QTreeWidget& tree = findingsOf(nb);
    QVERIFY(tree.isVisible());
    QCOMPARE(tree.topLevelItemCount(), 2);
    QCOMPARE(tree.topLevelItem(0)->text(0), QStringLiteral("Same name: Alice Ames"));
    QCOMPARE(tree.topLevelItem(1)->text(0), QStringLiteral("Same initial: A"));
    // The test expects Adam Dunn as the second child of the initial group. Column 1 holds his
    // place in the cast file, which is 3.
    QTreeWidgetItem* adam = tree.topLevelItem(1)->child(1);
    QCOMPARE(adam->text(0), QStringLiteral("Adam Dunn"));
    QCOMPARE(adam->text(1), QStringLiteral("3"));
    // Emitting the signal stands in for a real double-click. The const_cast is needed because the
    // tree is held by const reference and emitting a signal is non-const.
    emit const_cast<QTreeWidget&>(tree).itemDoubleClicked(adam, 0);
    QCOMPARE(nameShown(nb), QStringLiteral("Adam Dunn"));
    QCOMPARE(numberBoxOf(nb, RecordKind::Characters).value(), 3);
    // Jumping to the chosen record must not raise any message to the user.
    QVERIFY(f.messages().isEmpty());
}

// The cast is Bob Carter, Alice Ames and Kim Carter, and the typed name replaces Bob's name on
// record 1. So the surname row names Kim Carter and not Bob.
void TestNotebookAids::clashLineUnderName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::newRow("initial") << "Amy Zorn"
                             << "shares the initial A with Alice Ames";
    QTest::newRow("surname") << "Tom Carter"
                             << "shares the surname Carter with Kim Carter";
    QTest::newRow("sounds like") << "Alyce Zorn"
                                 << "sounds like Alice Ames";
    QTest::newRow("none") << "Quentin Vale"
                          << "";
}

// Typing a name, or a name drawn for the character, checks it against the
// others; the line goes when the name changes.
void TestNotebookAids::clashLineUnderName() {
    QFETCH(QString, typed);
    QFETCH(QString, line);
    NotebookFixture f;
    writeCast({"Bob Carter", "Alice Ames", "Kim Carter"});
    NotebookWindow& nb = *f.notebook;
    nb.show();
    QVERIFY(QTest::qWaitForWindowActive(&nb));
    QLineEdit& name = field(nb, "nameEdit");
    const auto& clash = control<QLabel>(&nb, "castClashLine");
    name.setFocus();
    name.selectAll();
    QTest::keyClicks(&name, typed);
    // No check runs while keys are typed. The line stays hidden until Return is pressed.
    QVERIFY(clash.isHidden());
    QTest::keyClick(&name, Qt::Key_Return);
    QCOMPARE(clash.isVisible(), !line.isEmpty());
    QCOMPARE(clash.text(), line);

    // Record 1, the one named, is no clash of its own.
    nb.setCharacterName("Bob Cartor"); // the Wordmaker's odd name comes this way
    QVERIFY(clash.isVisible());
    QCOMPARE(clash.text(), QStringLiteral("sounds like Kim Carter"));
    // Any change to the text hides the line again until the next check.
    name.setText(QStringLiteral("Zed"));
    QVERIFY(clash.isHidden());
}

void TestNotebookAids::exportWritesTheNotebookAsMarkdown() {
    NotebookFixture f;
    install("export-chars.obj", "char.obj");
    install("texts.obj", "plot.obj");
    NotebookWindow& nb = *f.notebook;
    nb.show();
    // What the page shows goes out, saved first.
    setMemo(memoOf(nb, RecordKind::Characters),
            QStringLiteral("1. grew up by the sea\n# not a heading\n"
                           "likes <b>tea</b> & [cake](x)\n\n- a list? no\nand _this_ added"));
    // The answer is set up before the action fires, because the file dialog is modal and would
    // otherwise block the test.
    answerFileDialog(QDir::current().filePath(QStringLiteral("out/notebook.md")));
    // The target folder has to exist before the export writes into it.
    QDir().mkdir(QStringLiteral("out"));
    QVERIFY(trigger(&nb, "exportAction"));
    QVERIFY(f.messages().isEmpty());
    // The memo mixes list marks, a hash, HTML and link syntax. The expected file fixes how each of
    // these is written out.
    QCOMPARE(readFile("out/notebook.md"), readFile(fixturePath("notebook/export.md.expected")));
}

void TestNotebookAids::printWritesTheShownRecord_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("text");
    QTest::newRow("character") << "Characters"
                               << QStringList{"Character", "Anna Smith", "Group ID", "north",
                                              "Eye Color", "green",      "likes tea"};
    QTest::newRow("plot") << "Plots" << QStringList{"Plot", "Alpha", "second line"};
}

void TestNotebookAids::printWritesTheShownRecord() {
    QFETCH(QString, page);
    QFETCH(QStringList, text);
    // The printed PDF is read back as text with pdftotext, so the row is skipped where that tool
    // is absent.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    NotebookFixture f;
    NotebookWindow& nb = f.activated();
    // The plot page is tab 2 and the character page is tab 0.
    pageTabs(nb).setCurrentIndex(page == QStringLiteral("Plots") ? 2 : 0);
    const QString pdf = QDir::current().filePath(QStringLiteral("sheet.pdf"));
    bool asked = false;
    whenModal([&asked, &pdf](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        // Any other modal window is closed so it cannot hang the test.
        if (dialog == nullptr) {
            modal->close();
            return;
        }
        asked = true;
        // As "Print to File (PDF)" chosen in the dialog.
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(pdf);
        // Accepting the dialog makes the print go to the PDF file.
        dialog->done(QDialog::Accepted);
    });
    QVERIFY(trigger(&nb, "printAction"));
    QVERIFY(asked);
    QVERIFY(f.messages().isEmpty());
    QProcess reader;
    // "-layout" keeps the lines in page order, and "-" sends the text to standard output.
    reader.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The read is given 30 seconds, after which the check fails.
    QVERIFY(reader.waitForFinished(30000));
    const QString printed = QString::fromUtf8(reader.readAllStandardOutput());
    for (const QString& part : text)
        QVERIFY2(printed.contains(part), qPrintable(part + QStringLiteral(" not in: ") + printed));
}

PELVAN_TEST_MAIN(TestNotebookAids)
#include "tst_notebookaids.moc"
