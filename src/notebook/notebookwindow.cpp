// The notebook window: creation, activation, closing, page changes and the
// character page's own behaviour.
#include "notebook/notebookwindow.h"

#include "platform/bytetext.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/textfile.h"
#include "generators/traitlistdialog.h"
#include "notebook/finddialog.h"
#include "platform/messages.h"
#include "common/fontmapping.h"
#include "common/settings.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <exception>

namespace pelvan {

namespace {

constexpr int kClientWidth = 502;
constexpr int kClientHeight = 332;
constexpr int kStimulatePage = 5;

// A window whose activation hands the focus back to the notebook the way the
// notebook's own windows beside it do: a program window that stays open
// (not a dialog waiting for an answer, a menu or the help viewer).
bool activatesNotebook(const QWidget* window) {
    if (window->isModal())
        return false;
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
        return false;
    return !window->inherits("pelvan::HelpWindow");
}

} // namespace

NotebookWindow::NotebookWindow(const Services& services, const Settings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services), settings_(settings) {
    setObjectName(QStringLiteral("NoteBookForm"));
    setWindowTitle(QStringLiteral("Notebook"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    find_ = new FindDialog(services, this);
    traits_ = new TraitListDialog(services, settings, this);
    buildPages();
    buildPopup();
    connectHandlers();
    buildRecordKeys();
    layout()->activate();
    const QSize wanted = minimumSizeHint();
    setFixedSize(std::max(kClientWidth, wanted.width()), std::max(kClientHeight, wanted.height()));
    // F3 anywhere in the window, and which window was active before this one.
    qApp->installEventFilter(this);
    FormCreate();
}

NotebookWindow::~NotebookWindow() {
    qApp->removeEventFilter(this);
    // The dialog's own destructor hides a shown window, which moves the focus:
    // the focus handler must not run on this half-destroyed window then.
    disconnect(qApp, &QApplication::focusChanged, this, &NotebookWindow::focusChanged);
}

void NotebookWindow::FormCreate() {
    SearchFailed = false;
    RepeatSearch = false;
    LoadingCharacter = false;
    for (RecordKind kind : kRecordKinds) {
        PrevButtonOf(kind)->setEnabled(false);
        RecordNoOf(kind) = 1;
    }
}

void NotebookWindow::FormActivate() {
    {
        const ConfigFile ini(configFilePath());
        ini.readFont("Fonts", "Memos", NotesFont);
        applyFontSetting(Notes, NotesFont);
    }
    // A page holding an added record keeps it, and its number, until it is
    // saved; every other page is reloaded from its file.
    for (RecordKind kind : {RecordKind::Characters, RecordKind::Plots, RecordKind::Scenes,
                            RecordKind::Objects, RecordKind::Lessons}) {
        if (!IsNewRecord(kind)) {
            MemoOf(kind)->clear();
            state(kind).loaded = false;
        }
    }
    checkForFiles();
    // Each kind loads on its own: a file that cannot be read leaves only its
    // own page without a record (and so unsaved), and is reported at the end.
    std::exception_ptr failure;
    for (RecordKind kind : {RecordKind::Plots, RecordKind::Characters, RecordKind::Scenes,
                            RecordKind::Lessons, RecordKind::Objects}) {
        try {
            if (!IsNewRecord(kind))
                OpenRecord(kind);
        } catch (const FileError&) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    for (RecordKind kind : {RecordKind::Lessons, RecordKind::Plots, RecordKind::Characters,
                            RecordKind::Scenes, RecordKind::Objects}) {
        try {
            const int count = HowMany(kindInfo(kind).code);
            setSpinMaximum(kind, IsNewRecord(kind) ? count + 1 : count);
        } catch (const FileError&) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    ShowPageIgnoringCase(textOfBytes(settings_.startPage));
    if (failure)
        std::rethrow_exception(failure);
}

void NotebookWindow::FormClose() {
    Timer1->stop();
    // The notes font is a preference: failing to store it must not keep the
    // records from being saved.
    try {
        ConfigFile ini(configFilePath());
        ini.writeFont("Fonts", "Memos", NotesFont);
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
    for (RecordKind kind : {RecordKind::Characters, RecordKind::Plots, RecordKind::Scenes,
                            RecordKind::Objects, RecordKind::Lessons})
        SaveRecord(kind);
    emit closed();
}

void NotebookWindow::done(int result) {
    // A record that cannot be saved keeps the window open, so the text on the
    // page is not lost, unless the user chooses to let it go: where saving can
    // never succeed (a read-only or full disk) the notebook, and with it the
    // program, could not be closed at all otherwise.
    try {
        FormClose();
    } catch (const std::exception& error) {
        showError(services_.messages, textOfBytes(error.what()));
        const MessageAnswer answer = services_.messages.show(
            this, QStringLiteral("Notebook"),
            QStringLiteral("Not every record shown could be saved. Close the notebook anyway "
                           "and lose the changes that were not saved?"),
            MessageKind::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return;
        Timer1->stop();
        // What the pages hold is let go: the next opening shows the records
        // as their files have them, the last stored one where a page held an
        // added record.
        for (RecordKind kind : kRecordKinds) {
            KindState& st = state(kind);
            if (st.isNew)
                RecordNoOf(kind) = std::max(1, RecordNoOf(kind) - 1);
            st.isNew = false;
            st.loaded = false;
        }
        emit closed();
    }
    QDialog::done(result);
}

void NotebookWindow::FormResize() {
    if (windowState() & Qt::WindowMaximized)
        setWindowState(windowState() & ~Qt::WindowMaximized);
}

void NotebookWindow::TabNoteChange(int index) {
    if (index == kStimulatePage) {
        std::vector<std::string> character = MemoLines(Notes);
        character.insert(character.begin(), bytesOfText(Name->text()));
        SetMemoLines(c, character);
        SetMemoLines(s, MemoLines(SceneNote));
        SetMemoLines(ObjM, MemoLines(ONote));
        SetMemoLines(p, MemoLines(PlotNote));
    } else if (index == 0) {
        LIghtAble();
    }
}

void NotebookWindow::TabNoteExit() {
    writeTextLines("less.tmp", MemoLines(Less));
    for (RecordKind kind : {RecordKind::Characters, RecordKind::Plots, RecordKind::Scenes,
                            RecordKind::Objects, RecordKind::Lessons})
        SaveRecord(kind);
}

void NotebookWindow::focusChanged(QWidget* old, QWidget* now) {
    if (old != nullptr && now != nullptr && now->window() == this && TabNote->isAncestorOf(old) &&
        !TabNote->isAncestorOf(now))
        TabNoteExit();
}

void NotebookWindow::AllClear() {
    for (QLineEdit* edit : {Name, Height, Weight, EyeColor, HairColor, Face})
        edit->setText(QStringLiteral("-"));
    Skin->setEditText(QStringLiteral("-"));
    SetMemoLines(Notes, {"[default]"});
}

void NotebookWindow::NotesChange() {
    for (RecordKind kind :
         {RecordKind::Scenes, RecordKind::Plots, RecordKind::Lessons, RecordKind::Objects}) {
        QPlainTextEdit* memo = MemoOf(kind);
        if (memo->document()->isModified())
            HeadingOf(kind)->setText(memo->document()->firstBlock().text());
    }
    if (!LoadingCharacter && Notes->document()->isModified())
        LIghtAble();
}

void NotebookWindow::LIghtAble() {
    if (Notes->document()->isEmpty())
        return;
    const QString first = Notes->document()->firstBlock().text();
    if (first.isEmpty())
        return;
    Execute->setEnabled(first.front() == QLatin1Char('@'));
}

void NotebookWindow::ExecuteClick() {
    const std::string line = bytesOfText(Notes->document()->firstBlock().text());
    const std::string document = line.empty() ? line : line.substr(1);
    services_.launcher.start(settings_.loaderProgram + " " +
                             joinPath(settings_.characterDir, document));
}

void NotebookWindow::buildRecordKeys() {
    // A key does what the page's button does, and nothing while the button
    // is disabled (at the first or last record) or on the Stimulate page.
    using Button = QToolButton* KindControls::*;
    const std::array<std::pair<QKeyCombination, Button>, 4> keys{{
        {kFirstRecordKey, &KindControls::first},
        {kPreviousRecordKey, &KindControls::prev},
        {kNextRecordKey, &KindControls::next},
        {kLastRecordKey, &KindControls::last},
    }};
    for (const auto& [key, button] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, button = button] {
            const std::optional<RecordKind> kind = ActiveKind();
            if (!kind)
                return;
            QToolButton* target = controls(*kind).*button;
            if (target->isEnabled())
                target->click();
        });
    }
}

QString NotebookWindow::ActivePageCaption() const {
    return TabNote->tabText(TabNote->currentIndex());
}

std::optional<RecordKind> NotebookWindow::ActiveKind() const {
    return kindOfCaption(ActivePageCaption().toStdString());
}

void NotebookWindow::ShowPage(const QString& caption) {
    for (int i = 0; i < TabNote->count(); ++i) {
        if (TabNote->tabText(i) == caption) {
            TabNote->setCurrentIndex(i);
            return;
        }
    }
}

bool NotebookWindow::ShowPageIgnoringCase(const QString& caption) {
    for (int i = 0; i < TabNote->count(); ++i) {
        if (TabNote->tabText(i).compare(caption, Qt::CaseInsensitive) == 0) {
            TabNote->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QPlainTextEdit* NotebookWindow::MemoOf(RecordKind kind) const {
    return controls(kind).memo;
}
QLabel* NotebookWindow::HeadingOf(RecordKind kind) const {
    return controls(kind).heading;
}
QSpinBox* NotebookWindow::SpinOf(RecordKind kind) const {
    return controls(kind).spin;
}
QToolButton* NotebookWindow::PrevButtonOf(RecordKind kind) const {
    return controls(kind).prev;
}
QToolButton* NotebookWindow::NextButtonOf(RecordKind kind) const {
    return controls(kind).next;
}

bool NotebookWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // Coming back from a window of the program that stays open beside the
        // notebook is an activation; closing a dialog or a message is not.
        const QPointer<QWidget> from = cameFrom_;
        cameFrom_ = nullptr;
        if (from != nullptr && isVisible())
            FormActivate();
    }
    return handled;
}

bool NotebookWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() == Qt::Key_F3 && !key->isAutoRepeat() && widget != nullptr &&
            widget->window() == this) {
            FormKeyUp(114);
            return true;
        }
    } else if (event->type() == QEvent::WindowActivate) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->isWindow() && widget != this)
            cameFrom_ = activatesNotebook(widget) ? widget : nullptr;
    }
    return QDialog::eventFilter(watched, event);
}

void NotebookWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        cameFrom_ = nullptr;
        FormActivate();
    }
}

void NotebookWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        FormResize();
}

void NotebookWindow::keyPressEvent(QKeyEvent* event) {
    // The notebook closes by its close box only; Escape does not discard it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace pelvan
