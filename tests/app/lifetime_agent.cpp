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
#include <QTimer>
#include <QWidget>

#include <map>
#include <set>

namespace {

class Agent final : public QObject {
public:
    explicit Agent(QObject* parent)
        : QObject(parent), out_(qEnvironmentVariable("PELVAN_AGENT_OUT")),
          notes_(qEnvironmentVariable("PELVAN_AGENT_NOTES")),
          typeAt_(qEnvironmentVariable("PELVAN_AGENT_AT")) {
        out_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &Agent::poll);
        timer_.start();
    }

private:
    void record(const QStringList& fields) {
        QString line = fields.join(QLatin1Char('\t'));
        line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        out_.write(line.toUtf8() + '\n');
        out_.flush();
    }

    // The program's windows by their classes.
    static QWidget* visibleWindow(const char* className) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits(className) && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    void noteShown(const char* className, const QString& recorded) {
        const bool visible = visibleWindow(className) != nullptr;
        bool& was = visible_[recorded];
        if (visible && !was)
            record({QStringLiteral("shown"), recorded});
        was = visible;
    }

    void noteMessage() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isVisible() && seen_.insert(box).second)
            record({QStringLiteral("message"), box->windowTitle(), box->text()});
    }

    void typeNotes(QPlainTextEdit* memo) {
        typing_ = true;
        memo->moveCursor(QTextCursor::End);
        for (const QChar c : notes_)
            QCoreApplication::postEvent(
                memo, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c));
    }

    void watchNotebook() {
        QWidget* notebook = visibleWindow("pelvan::NotebookWindow");
        if (notebook == nullptr)
            return;
        auto* name = notebook->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        auto* memo = notebook->findChild<QPlainTextEdit*>(QStringLiteral("notesMemo"));
        if (name == nullptr || memo == nullptr)
            return;
        if (name->text() != shownName_) {
            shownName_ = name->text();
            record({QStringLiteral("name"), shownName_});
        }
        if (notes_.isEmpty() || typed_)
            return;
        if (!typing_ && shownName_ == typeAt_)
            typeNotes(memo);
        else if (typing_ && memo->toPlainText().contains(notes_)) {
            typed_ = true;
            record({QStringLiteral("typed")});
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

    QFile out_;
    QString notes_;
    QString typeAt_;
    QTimer timer_;
    std::map<QString, bool> visible_;
    std::set<QObject*> seen_;
    QString shownName_;
    bool typing_ = false;
    bool typed_ = false;
    int ticks_ = 0;
};

void startAgent() {
    if (qEnvironmentVariableIsSet("PELVAN_AGENT_OUT"))
        new Agent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startAgent)
