// The windows that cannot be resized show every caption whole, and Setup's
// path fields show a long path whole: a fixed size smaller than the layout
// asks for cannot be undone by the writer. Run at scale 1 and at scale 2.
#include "app/application.h"
#include "common/settings.h"
#include "notebook/notebookwindow.h"
#include "support/testsupport.h"

#include <QtTest>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <memory>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// Paths of 60 characters, lower case and with the wider capitals.
const QString kLowerPath =
    QStringLiteral("/home/novelist/documents/writing/people/moorland/cottages/ab");
const QString kMixedPath =
    QStringLiteral("/home/Novelist/Documents/Writing/People/Moorland/Cottages/AB");

struct Fixture {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    std::unique_ptr<ProgramWindows> windows;

    Fixture() {
        writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + dir.path().toStdString() + "\r\n");
        writeFile("listlist.txt", "colours\r\n");
        windows = std::make_unique<ProgramWindows>(recording.services(), settings, QStringList{},
                                                   BrainstormWindow::StartMode::Normal);
        // Each as the writer first opens it.
        windows->notebook();
        windows->wordmaker();
        windows->research();
        windows->setup();
        windows->about();
    }

    // The program's window of that object name, wherever it was made.
    QWidget& window(const QString& name) const {
        if (name == QLatin1String("BrainstormWindow"))
            return windows->brainstorm();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == name)
                return *top;
        }
        return control<QWidget>(&windows->notebook(), name);
    }
};

// The width a line edit leaves its text: its contents less the frame and the
// margin the edit keeps either side of the text.
int textWidth(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.contentsRect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    const QRect text = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    constexpr int kEditMargin = 2; // QLineEdit's own, each side
    return text.width() - margins.left() - margins.right() - 2 * kEditMargin;
}

// The captions of `window` that do not fit the control showing them.
QStringList cutCaptions(const QWidget& window) {
    QStringList cut;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap())
            continue;
        const QSize text = label->fontMetrics().size(Qt::TextShowMnemonic, label->text());
        const QSize room = label->contentsRect().size();
        if (room.width() < text.width() || room.height() < text.height())
            cut << QStringLiteral("label %1 \"%2\": %3 of %4 px")
                       .arg(label->objectName(), label->text())
                       .arg(room.width())
                       .arg(text.width());
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        // A button narrower than its smallest size cuts its caption.
        if (button->width() < button->minimumSizeHint().width() ||
            button->height() < button->minimumSizeHint().height())
            cut << QStringLiteral("button %1 \"%2\": %3 of %4 px")
                       .arg(button->objectName(), button->text())
                       .arg(button->width())
                       .arg(button->minimumSizeHint().width());
    }
    return cut;
}

void showExposed(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

} // namespace

class TestWindowSizes final : public QObject {
    Q_OBJECT
private slots:
    void setupShowsLongPathsWhole_data();
    void setupShowsLongPathsWhole();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
};

void TestWindowSizes::setupShowsLongPathsWhole_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("lower case") << kLowerPath;
    QTest::newRow("capitals") << kMixedPath;
}

void TestWindowSizes::setupShowsLongPathsWhole() {
    QFETCH(QString, path);
    QCOMPARE(path.size(), 60);
    Fixture f;
    f.settings.backupDir = path.toStdString();
    f.settings.characterDir = path.toStdString();
    f.settings.traitFileName = path.toStdString();
    f.settings.loaderProgram = path.toStdString();
    QStringList cut;
    whenModal([&](QWidget* setup) {
        for (const char* field :
             {"characterDirEdit", "loaderEdit", "backupDirEdit", "traitFileEdit"}) {
            const auto& edit = control<QLineEdit>(setup, field);
            const int needed = edit.fontMetrics().horizontalAdvance(edit.text());
            if (edit.contentsRect().width() < needed || textWidth(edit) < needed)
                cut << QStringLiteral("%1: %2 of %3 px")
                           .arg(field)
                           .arg(textWidth(edit))
                           .arg(needed);
        }
        cut << cutCaptions(*setup);
        setup->close();
    });
    QVERIFY(trigger(&f.windows->brainstorm(), "setupAction"));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void TestWindowSizes::captionsFitTheirControls_data() {
    QTest::addColumn<QString>("window");
    for (const char* name :
         {"BrainstormWindow", "SetupDialog", "AboutBox", "NotebookWindow", "FindDialog",
          "TraitListDialog", "WordmakerWindow", "CharacterTreeWindow"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestWindowSizes::captionsFitTheirControls() {
    QFETCH(QString, window);
    Fixture f;
    QWidget& shown = f.window(window);
    QCOMPARE(shown.objectName(), window);
    showExposed(shown);
    const QStringList cut = cutCaptions(shown);
    shown.hide();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

PELVAN_TEST_MAIN(TestWindowSizes)
#include "tst_windowsizes.moc"
