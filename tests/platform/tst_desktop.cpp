#include "platform/commandguard.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/helpwindow.h"
#include "platform/launcher.h"
#include "app/application.h"
#include "common/fontmapping.h"
#include "common/memolines.h"
#include "support/testsupport.h"

#include <QtTest>

#include <functional>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

using namespace pelvan;
using namespace pelvan::test;

// An object whose every event handler throws.
class Thrower final : public QObject {
public:
    explicit Thrower(std::function<void()> handler) : handler_(std::move(handler)) {}
    bool event(QEvent*) override {
        handler_();
        return true;
    }

private:
    std::function<void()> handler_;
};

class TestDesktop final : public QObject {
    Q_OBJECT
public:
    // The errors the tests let reach the application object on purpose.
    int deliberateEscapes() const { return deliberateEscapes_; }

private slots:
    void lastResortShowsAndCountsAnEscapedError();
    void lineOfCharFollowsTheMemosWrapping();
    void schemeColoursFollowThePalette();
    void memoFontRoundTrip();
    void helpWindowShowsTopics();
    void notepadMeansTheDesktopEditor();

private:
    int deliberateEscapes_ = 0;
};

void TestDesktop::lastResortShowsAndCountsAnEscapedError() {
    auto* app = static_cast<PelvanApplication*>(qApp);
    RecordingMessages messages;
    app->setMessageBoxes(&messages);
    const int escapedBefore = app->escapedErrors();

    // A command run through the guard shows its error there: the application
    // object never sees it.
    QPushButton guardedButton;
    QObject::connect(&guardedButton, &QPushButton::clicked, &guardedButton, guarded(messages, [] {
        throw FileError("Cannot open /x/plot.obj: Permission denied");
    }));
    QTest::mouseClick(&guardedButton, Qt::LeftButton);
    QCOMPARE(app->escapedErrors(), escapedBefore);
    QCOMPARE(messages.shown.size(), std::size_t(1));
    QCOMPARE(messages.shown[0].caption, QString("Pelvan"));
    QCOMPARE(messages.shown[0].text, QString("Cannot open /x/plot.obj: Permission denied"));

    // An error that escapes a handler all the same is a fault of the program:
    // the last resort shows it, counts it, and the program goes on. (A plain
    // event to a plain object: a widget event torn by the exception would
    // leave Qt's own copies of it behind, which the leak checker reports.)
    int clicks = 0;
    Thrower thrower([&clicks] {
        ++clicks;
        throw FileError("Cannot open /x/char.obj: No such file or directory");
    });
    QEvent first(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &first);
    QEvent second(QEvent::User);
    QCoreApplication::sendEvent(&thrower, &second);
    deliberateEscapes_ += 2;
    QCOMPARE(clicks, 2);
    QCOMPARE(app->escapedErrors(), escapedBefore + 2);
    QCOMPARE(messages.shown.size(), std::size_t(3));
    QCOMPARE(messages.shown[2].caption, QString("Pelvan"));
    QCOMPARE(messages.shown[2].text, QString("Cannot open /x/char.obj: No such file or directory"));
    app->setMessageBoxes(nullptr);
}

void TestDesktop::lineOfCharFollowsTheMemosWrapping() {
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.resize(200, 300);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    const QString longLine = QString("word ").repeated(40).trimmed();
    memo.setPlainText("first\n" + longLine + "\nlast");
    const int wrapped =
        lineOfChar(&memo, 7 + int(longLine.size()) - 1) - 1; // lines of the long one
    QVERIFY2(wrapped > 1, "the long line is wrapped into several");
    QCOMPARE(lineOfChar(&memo, 0), 1);
    QCOMPARE(lineOfChar(&memo, 5), 1); // the CR of line 1
    QCOMPARE(lineOfChar(&memo, 6), 1); // its LF
    QCOMPARE(lineOfChar(&memo, 7), 2); // first character of the long line
    const int lastStart = 7 + int(longLine.size()) + 2;
    QCOMPARE(lineOfChar(&memo, lastStart), 2 + wrapped);
    QCOMPARE(memoLine(&memo, 2 + wrapped), QString("last"));
    QCOMPARE(memoLine(&memo, 1), QString("first"));
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(6 + int(longLine.size()) + 2); // inside "last"; Qt counts one per line end
    memo.setTextCursor(cursor);
    QCOMPARE(lineOfChar(&memo, memoCaretPosition(&memo)), 2 + wrapped);
}

void TestDesktop::schemeColoursFollowThePalette() {
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Text, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(4, 5, 6));
    QCOMPARE(colourOf(0x80000008, palette), QColor(1, 2, 3)); // clWindowText
    QCOMPARE(colourOf(0x8000000D, palette), QColor(4, 5, 6)); // clHighlight
    QCOMPARE(colourOf(0x000000FF, palette), QColor(255, 0, 0));
    QCOMPARE(colourOf(0x00FF0000, palette), QColor(0, 0, 255));
    QCOMPARE(colourValueOf(QColor(0x12, 0x34, 0x56)), 0x00563412u);
}

void TestDesktop::memoFontRoundTrip() {
    QPlainTextEdit memo;
    FontSetting setting;
    setting.name = "DejaVu Sans Mono";
    setting.size = 14;
    setting.pitch = FontPitch::Fixed;
    setting.italic = setting.strikeOut = true;
    setting.colour = 0x000000FF;
    applyFontSetting(&memo, setting);
    QCOMPARE(memo.palette().color(QPalette::Text), QColor(255, 0, 0));
    QCOMPARE(fontSettingOf(memo.font(), setting.colour), setting);

    // A face named in another code page keeps its bytes.
    setting.name = "Caf\xe9 Serif";
    applyFontSetting(&memo, setting);
    QCOMPARE(fontSettingOf(memo.font(), setting.colour).name, setting.name);
}

void TestDesktop::helpWindowShowsTopics() {
    TempWorkDir dir;
    writeFile("listhelp.hlp",
              "<html><body><a name=\"contents\"></a><h1>Top</h1>"
              "<p style=\"margin-top:3000px\"><a name=\"topic-10\"></a>Ten</p></body></html>");
    HelpWindow help(dir.file("listhelp.hlp"));
    help.showTopic(10);
    QVERIFY(help.isVisible());
    auto* browser = help.findChild<QTextBrowser*>("HelpBrowser");
    QVERIFY(browser->toPlainText().contains("Ten"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    help.showContents("Listhelp.hlp");
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    help.showContents("missing.hlp");
    QVERIFY(browser->toPlainText().contains("could not be found"));
}

void TestDesktop::notepadMeansTheDesktopEditor() {
    const CommandLine command = ProcessLauncher::resolve("notepad /home/me/My Notes.txt");
    QVERIFY(command.program.ends_with("notepad") || command.program == "xdg-open");
    QCOMPARE(command.argument, std::string("/home/me/My Notes.txt"));
    QCOMPARE(ProcessLauncher::resolve("kate x").program, std::string("kate"));
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    PelvanApplication app(argc, argv);
    TestDesktop test;
    const int failures = QTest::qExec(&test, argc, argv);
    // Only the last-resort test may let an error reach the application object.
    if (app.escapedErrors() == test.deliberateEscapes())
        return failures;
    qCritical("%d exception(s) reached the application object, %d on purpose", app.escapedErrors(),
              test.deliberateEscapes());
    return failures == 0 ? 1 : failures;
}

#include "tst_desktop.moc"
