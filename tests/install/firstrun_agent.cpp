// Preloaded into the real program by tst_firstrun: it plays the new user.
// PELVAN_AGENT_MODE says what to do ("install": press Install; "cancel": press
// Cancel; "try": press Install, and Cancel when the installer stays after its
// message; "report": write what the brainstormer's choosers hold and close it),
// and every window shown and message answered is written to PELVAN_AGENT_OUT,
// one tab-separated record per line.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <set>

namespace {

class Agent final : public QObject {
public:
    explicit Agent(QObject* parent)
        : QObject(parent), mode_(qEnvironmentVariable("PELVAN_AGENT_MODE")),
          out_(qEnvironmentVariable("PELVAN_AGENT_OUT")) {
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

    // The program's windows by their classes, which stay what they are
    // whatever their controls are called.
    static constexpr const char* kInstaller = "pelvan::InstallerWindow";
    static constexpr const char* kBrainstorm = "pelvan::BrainstormWindow";

    static QWidget* visibleWindow(const char* className) {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits(className) && widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    static void press(QObject* button) {
        QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection);
    }

    void noteShown(const char* className, const QString& recorded) {
        if (visibleWindow(className) != nullptr && shown_.insert(className).second)
            record({QStringLiteral("shown"), recorded});
    }

    void answerMessage() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || answered_.count(box) != 0)
            return;
        answered_.insert(box);
        ++answeredCount_;
        record({QStringLiteral("message"), box->windowTitle(), box->text()});
        QAbstractButton* ok = box->defaultButton();
        press(ok != nullptr ? ok : box->buttons().value(0));
    }

    // The brainstormer's choosers, "chooser1" to "chooser12" (the origin
    // chooser beside the name buttons is none of them).
    void reportChoosers(QWidget* form) {
        for (int i = 1;; ++i) {
            const auto* box = form->findChild<QComboBox*>(QStringLiteral("chooser%1").arg(i));
            if (box == nullptr)
                break;
            const QString number = QString::number(i);
            record({QStringLiteral("count"), number, QString::number(box->count())});
            for (int item = 0; item < box->count(); ++item)
                record({QStringLiteral("item"), number, box->itemText(item)});
        }
        record({QStringLiteral("cwd"), QDir::currentPath()});
        QMetaObject::invokeMethod(form, "close", Qt::QueuedConnection);
    }

    void poll() {
        noteShown(kInstaller, QStringLiteral("installer"));
        noteShown(kBrainstorm, QStringLiteral("brainstorm"));
        answerMessage();
        QWidget* installer = visibleWindow(kInstaller);
        if (triedAt_ >= 0 && answeredCount_ > triedAt_ && installer != nullptr &&
            QApplication::activeModalWidget() == nullptr) {
            triedAt_ = -1;
            press(installer->findChild<QPushButton*>(QStringLiteral("cancelButton")));
        }
        if (!acted_) {
            QWidget* form = visibleWindow(kBrainstorm);
            const bool tryOnce = mode_ == QLatin1String("try");
            if (installer != nullptr && (mode_ == QLatin1String("install") || tryOnce)) {
                acted_ = true;
                if (tryOnce)
                    triedAt_ = answeredCount_;
                press(installer->findChild<QPushButton*>(QStringLiteral("installButton")));
            } else if (installer != nullptr && mode_ == QLatin1String("cancel")) {
                acted_ = true;
                press(installer->findChild<QPushButton*>(QStringLiteral("cancelButton")));
            } else if (form != nullptr && mode_ == QLatin1String("report")) {
                acted_ = true;
                reportChoosers(form);
            }
        }
        // A guard against a run that never reaches the expected window.
        if (++ticks_ > 3000) {
            record({QStringLiteral("gave up")});
            QCoreApplication::exit(3);
        }
    }

    QString mode_;
    QFile out_;
    QTimer timer_;
    bool acted_ = false;
    int answeredCount_ = 0;
    int triedAt_ = -1; // messages answered when Install was pressed in "try"
    int ticks_ = 0;
    std::set<std::string> shown_;
    std::set<QWidget*> answered_;
};

void startAgent() {
    if (qEnvironmentVariableIsSet("PELVAN_AGENT_OUT"))
        new Agent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startAgent)
