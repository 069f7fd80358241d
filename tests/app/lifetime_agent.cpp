// Preloaded into the real program by tst_processes: it watches what the
// program shows and types for the writer. Each record goes to
// PELVAN_AGENT_OUT as one tab-separated line:
//   shown <window>      a window of the program became visible
//   name <text>         the notebook's Name field now shows <text>
//   message <caption> <text>  a message box opened (it is not answered)
//   typed               PELVAN_AGENT_NOTES is in the character's notes
// The notes text is typed, key by key, once the notebook shows the character
// named PELVAN_AGENT_AT.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>

namespace {

// A window of the program, visible, by its class.
QWidget* shownWindow(const char* className) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [className](QWidget* w) {
        return w->inherits(className) && w->isVisible();
    });
    return found == windows.end() ? nullptr : *found;
}

class Watcher final : public QObject {
public:
    explicit Watcher(QObject* parent)
        : QObject(parent), log_(qEnvironmentVariable("PELVAN_AGENT_OUT")),
          notes_(qEnvironmentVariable("PELVAN_AGENT_NOTES")),
          typeAt_(qEnvironmentVariable("PELVAN_AGENT_AT")) {
        log_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        startTimer(20);
    }

protected:
    void timerEvent(QTimerEvent*) override { poll(); }

private:
    // One record a line, its fields apart by tabs; a line break in a field
    // is written as a backslash and "n".
    void note(const QString& what, const QStringList& details = {}) {
        QString line = (QStringList{what} + details).join(QLatin1Char('\t'));
        line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        log_.write(line.toUtf8() + '\n');
        log_.flush();
    }

    void noteShown(const char* className, const QString& recorded) {
        const bool visible = shownWindow(className) != nullptr;
        bool& was = visible_[recorded];
        if (visible && !was)
            note(QStringLiteral("shown"), {recorded});
        was = visible;
    }

    void noteMessage() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && seen_.insert(box).second)
            note(QStringLiteral("message"), {box->windowTitle(), box->text()});
    }

    void typeNotes(QPlainTextEdit* memo) {
        typing_ = true;
        memo->moveCursor(QTextCursor::End);
        for (const QChar c : notes_)
            QCoreApplication::postEvent(
                memo, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c));
    }

    void watchNotebook() {
        QWidget* notebook = shownWindow("pelvan::NotebookWindow");
        if (notebook == nullptr)
            return;
        auto* name = notebook->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        auto* memo = notebook->findChild<QPlainTextEdit*>(QStringLiteral("notesMemo"));
        if (name == nullptr || memo == nullptr)
            return;
        if (name->text() != shownName_) {
            shownName_ = name->text();
            note(QStringLiteral("name"), {shownName_});
        }
        if (notes_.isEmpty() || typed_)
            return;
        if (!typing_ && shownName_ == typeAt_)
            typeNotes(memo);
        else if (typing_ && memo->toPlainText().contains(notes_)) {
            typed_ = true;
            note(QStringLiteral("typed"));
        }
    }

    void poll() {
        noteShown("pelvan::BrainstormWindow", QStringLiteral("brainstorm"));
        noteShown("pelvan::NotebookWindow", QStringLiteral("notebook"));
        noteShown("pelvan::InstallerWindow", QStringLiteral("installer"));
        noteMessage();
        watchNotebook();
        // A program the test has lost is not left running for ever.
        if (++ticks_ > 15000)
            QCoreApplication::exit(3);
    }

    QFile log_;
    QString notes_;
    QString typeAt_;
    std::map<QString, bool> visible_;
    std::set<QObject*> seen_;
    QString shownName_;
    bool typing_ = false;
    bool typed_ = false;
    int ticks_ = 0;
};

void startAgent() {
    if (qEnvironmentVariableIsSet("PELVAN_AGENT_OUT"))
        new Watcher(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startAgent)
