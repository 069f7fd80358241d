// Preloaded into the real program by tst_processes: it watches what the
// program shows and types for the writer. Each record goes to
// PELVAN_AGENT_OUT as one tab-separated line:
//   shown <window>      a window of the program became visible
//   name <text>         the notebook's Name field now shows <text>
//   message <caption> <text>  a message box opened (it is not answered)
//   typed               PELVAN_AGENT_NOTES is in the character's notes
//   key <n> <ns>        with PELVAN_AGENT_PACED: key n (from 1) of the text
//                       was handled at <ns> on the monotonic clock
//   memo <page> <text>  the notebook's title says "Notebook *": the text of
//                       each record page's memo, once
// The notes text is typed, key by key, once the notebook shows the character
// named PELVAN_AGENT_AT: at the end of the memo of the page PELVAN_AGENT_PAGE
// names (the character's notes when none does), all at once, or with
// PELVAN_AGENT_PACED one key each tick of the agent. With PELVAN_AGENT_ANSWER
// set to "Yes", a message offering Yes is answered so.
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>

#include <time.h>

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
          typeAt_(qEnvironmentVariable("PELVAN_AGENT_AT")),
          page_(qEnvironmentVariable("PELVAN_AGENT_PAGE")),
          paced_(qEnvironmentVariableIsSet("PELVAN_AGENT_PACED")),
          answerYes_(qEnvironmentVariable("PELVAN_AGENT_ANSWER") == QLatin1String("Yes")) {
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
        if (box == nullptr || !box->isVisible() || !seen_.insert(box).second)
            return;
        note(QStringLiteral("message"), {box->windowTitle(), box->text()});
        if (QAbstractButton* yes = box->button(QMessageBox::Yes); yes != nullptr && answerYes_)
            QMetaObject::invokeMethod(yes, &QAbstractButton::click, Qt::QueuedConnection);
    }

    // The page of the notebook with this caption, brought to the front when
    // `show`, and its memo (the character's notes for "Characters").
    static QPlainTextEdit* memoOf(QWidget* notebook, const QString& caption, bool show = false) {
        auto* tabs = notebook->findChild<QTabWidget*>(QStringLiteral("pageTabs"));
        for (int i = 0; tabs != nullptr && i < tabs->count(); ++i) {
            if (tabs->tabText(i) != caption)
                continue;
            if (show)
                tabs->setCurrentIndex(i);
            return tabs->widget(i)->findChild<QPlainTextEdit*>(
                caption == QLatin1String("Characters") ? QStringLiteral("notesMemo")
                                                       : QStringLiteral("memo"));
        }
        return nullptr;
    }

    void noteMemos(QWidget* notebook) {
        if (memosNoted_ || notebook->windowTitle() != QLatin1String("Notebook *"))
            return;
        memosNoted_ = true;
        for (const char* caption : {"Characters", "Objects", "Plots", "Scenes", "Lessons"}) {
            if (QPlainTextEdit* memo = memoOf(notebook, QString::fromLatin1(caption)))
                note(QStringLiteral("memo"), {QString::fromLatin1(caption), memo->toPlainText()});
        }
    }

    // One key of the text, handled before the time is noted.
    void typeNextKey(QPlainTextEdit* memo) {
        if (keys_ >= notes_.size())
            return;
        memo->moveCursor(QTextCursor::End);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, notes_.at(keys_));
        QApplication::sendEvent(memo, &key);
        ++keys_;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        note(QStringLiteral("key"),
             {QString::number(keys_),
              QString::number(qint64(now.tv_sec) * 1000000000 + now.tv_nsec)});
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
        noteMemos(notebook);
        auto* name = notebook->findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        auto* memo = page_.isEmpty()
                         ? notebook->findChild<QPlainTextEdit*>(QStringLiteral("notesMemo"))
                         : memoOf(notebook, page_);
        if (name == nullptr || memo == nullptr)
            return;
        if (name->text() != shownName_) {
            shownName_ = name->text();
            note(QStringLiteral("name"), {shownName_});
        }
        if (notes_.isEmpty() || typed_)
            return;
        if (!typing_ && shownName_ == typeAt_ && !page_.isEmpty())
            memoOf(notebook, page_, true);
        if (paced_ && (typing_ || shownName_ == typeAt_)) {
            typing_ = true;
            typeNextKey(memo);
        } else if (!typing_ && shownName_ == typeAt_)
            typeNotes(memo);
        if (typing_ && memo->toPlainText().contains(notes_)) {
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
    QString page_;
    bool paced_ = false;
    bool answerYes_ = false;
    qsizetype keys_ = 0; // keys typed with PELVAN_AGENT_PACED
    bool memosNoted_ = false;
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
