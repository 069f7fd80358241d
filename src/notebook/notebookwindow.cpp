// The notebook window: creation, activation, closing, page changes and the
// character page's own behaviour.
#include "notebook/notebookwindow.h"

#include "common/fontmapping.h"
#include "common/settings.h"
#include "generators/traitlistdialog.h"
#include "notebook/castcheck.h"
#include "notebook/recordmemo.h"
#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/messages.h"
#include "platform/profilefile.h"
#include "platform/textfile.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace pelvan {

namespace {

constexpr int kClientWidth = 502;
constexpr int kClientHeight = 332;
constexpr int kStimulatePage = 5;
// Where the size the writer gave the notebook is kept.
constexpr const char* kSizeSection = "Notebook";
constexpr const char* kSizeKey = "Size";
constexpr const char* kMaximized = "maximized";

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

// The order the pages are gone through when they all are: saved on closing
// and on leaving the pages, cleared on activation.
constexpr std::array<RecordKind, kRecordKindCount> kPageOrder{
    RecordKind::Characters, RecordKind::Plots, RecordKind::Scenes, RecordKind::Objects,
    RecordKind::Lessons};

// Runs steps that may each fail on their own, and reports every failure
// together once all have run: one file that cannot be read says nothing of
// the others.
class Failures final {
public:
    // Runs `step`; false when it failed.
    template <typename Step> bool run(Step&& step) {
        try {
            step();
            return true;
        } catch (const FileError& error) {
            // A file that cannot be opened fails every step that reads it:
            // it is told once.
            if (std::find(failures_.begin(), failures_.end(), error.what()) == failures_.end())
                failures_.emplace_back(error.what());
            return false;
        }
    }
    void rethrow() const {
        if (failures_.empty())
            return;
        std::string text = failures_.front();
        for (std::size_t i = 1; i < failures_.size(); ++i)
            text += "\n" + failures_[i];
        throw FileError(text);
    }

private:
    std::vector<std::string> failures_;
};

} // namespace

NotebookWindow::NotebookWindow(const Services& services, const Settings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      services_(services), settings_(settings) {
    setObjectName(QStringLiteral("NotebookWindow"));
    setWindowTitle(QStringLiteral("Notebook"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    findDialog_ = new FindDialog(services, this);
    traitList_ = new TraitListDialog(services, settings, this);
    buildPages();
    buildMenus();
    connectCommands();
    layout()->activate();
    // It opens at its own size and may grow; the notes and texts take the room.
    const QSize wanted = minimumSizeHint();
    setMinimumSize(std::max(kClientWidth, wanted.width()),
                   std::max(kClientHeight, wanted.height()));
    resize(minimumSize());
    setSizeGripEnabled(true);
    for (RecordKind kind : kRecordKinds)
        enable(kind, Command::Previous, false);
    keepFieldsOnOneLine(this);
}

NotebookWindow::~NotebookWindow() {
    // The dialog's own destructor hides a shown window, which moves the focus:
    // the focus handlers must not run on this half-destroyed window then.
    disconnect(qApp, &QApplication::focusChanged, this, &NotebookWindow::focusChanged);
    disconnect(qApp, &QGuiApplication::focusWindowChanged, this,
               &NotebookWindow::focusWindowChanged);
    // So does the Name box losing the focus, which would check the name.
    disconnect(nameEdit_, &QLineEdit::editingFinished, this, &NotebookWindow::nameLeft);
}

void NotebookWindow::activate() {
    {
        const ConfigFile ini(configFilePath());
        ini.readFont("Fonts", "Memos", notesFont_);
        applyFontSetting(notesMemo_, notesFont_);
    }
    // Another window may have changed the record files (the character tree
    // edits characters), so every page is read afresh; what was typed on a
    // page is saved first, as moving to another record saves it. A page whose
    // text cannot be saved keeps it on screen instead of reading the file.
    Failures failures;
    std::array<bool, kRecordKindCount> reload{};
    for (RecordKind kind : kPageOrder) {
        if (!notebook_.reloadsOnActivation(kind) || !failures.run([&] { saveRecord(kind); }))
            continue;
        reload[kindIndex(kind)] = true;
        memoOf(kind).clear();
        notebook_.forget(kind);
    }
    failures.run([] { checkForFiles(); });
    // Each kind loads on its own: a file that cannot be read leaves only its
    // own page without a record, read-only and saying why.
    for (RecordKind kind : {RecordKind::Plots, RecordKind::Characters, RecordKind::Scenes,
                            RecordKind::Lessons, RecordKind::Objects}) {
        if (reload[kindIndex(kind)])
            failures.run([this, kind] { loadRecord(kind); });
    }
    for (RecordKind kind : {RecordKind::Lessons, RecordKind::Plots, RecordKind::Characters,
                            RecordKind::Scenes, RecordKind::Objects})
        failures.run(
            [this, kind] { navigation(kind).offerNumbers(notebook_.numbersOffered(kind)); });
    showPageIgnoringCase(textOfBytes(settings_.startPage));
    markUnsaved();
    if (!waitingRestores_.empty())
        failures.run([this] { restoreWaitingCopies(); });
    failures.rethrow();
}

void NotebookWindow::activateAndReport() {
    // Text an earlier run left unsaved is offered once the pages are read.
    if (!recoveryOffered_)
        QMetaObject::invokeMethod(this, guarded(services_.messages, [this] { offerRecovery(); }),
                                  Qt::QueuedConnection);
    try {
        activate();
    } catch (const std::exception& error) {
        // Reported once the window is on screen: a message opened while it is
        // still being shown stays unpainted, and the writer reads the report
        // beside the pages it speaks of.
        QMetaObject::invokeMethod(
            this, [this, text = textOfBytes(error.what())] { showError(services_.messages, text); },
            Qt::QueuedConnection);
    }
}

void NotebookWindow::saveEveryPage(const std::array<RecordKind, kRecordKindCount>& order) {
    // A page that cannot be saved keeps the others from nothing.
    Failures failures;
    for (RecordKind kind : order)
        failures.run([this, kind] { saveRecord(kind); });
    failures.rethrow();
}

void NotebookWindow::storeFontAndPages() {
    // The notes font is a preference: failing to store it must not keep the
    // records from being saved.
    runGuarded(services_.messages, [this] {
        ConfigFile ini(configFilePath());
        ini.writeFont("Fonts", "Memos", notesFont_);
        storeSize(ini);
    });
    // What is stored needs no copy any more; what could not be stored keeps
    // one, written now, since the program may be about to end.
    try {
        saveEveryPage(kPageOrder);
    } catch (const FileError&) {
        finishRecoveryCopies();
        throw;
    }
    finishRecoveryCopies();
}

bool NotebookWindow::storeShown() {
    const bool traitsStored = !traitList_->isVisible() || traitList_->storeShown();
    return runGuarded(services_.messages, [this] { storeFontAndPages(); }) && traitsStored;
}

void NotebookWindow::closeNotebook() {
    searchTimer_->stop();
    searchStopped_ = true; // a search running is over
    storeFontAndPages();
    emit closed();
}

void NotebookWindow::done(int result) {
    // A record that cannot be saved keeps the window open, so the text on the
    // page is not lost, unless the user chooses to let it go: where saving can
    // never succeed (a read-only or full disk) the notebook, and with it the
    // program, could not be closed at all otherwise.
    if (!runGuarded(services_.messages, [this] { closeNotebook(); })) {
        const MessageAnswer answer = services_.messages.show(
            this, QStringLiteral("Notebook"),
            QStringLiteral("Not every record shown could be saved. Close the notebook anyway "
                           "and lose the changes that were not saved?"),
            MessageKind::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return;
        letGo();
    }
    QDialog::done(result);
}

void NotebookWindow::letGo() {
    searchTimer_->stop();
    // What the pages hold is let go: the next opening shows the records as
    // their files have them, the last stored one where a page held an added
    // record.
    notebook_.letGo();
    finishRecoveryCopies();
    markUnsaved();
    emit closed();
}

void NotebookWindow::pageChanged(int index) {
    if (index == kStimulatePage) {
        std::vector<std::string> character = memoLines(*notesMemo_);
        character.insert(character.begin(), bytesOfText(nameEdit_->text()));
        setMemoLines(*dealtCharacterMemo_, character);
        setMemoLines(*dealtSceneMemo_, memoLines(memoOf(RecordKind::Scenes)));
        setMemoLines(*dealtObjectMemo_, memoLines(memoOf(RecordKind::Objects)));
        setMemoLines(*dealtPlotMemo_, memoLines(memoOf(RecordKind::Plots)));
    } else if (index == 0) {
        updateLoadDocument();
    }
}

void NotebookWindow::leavePages() {
    writeTextLines("less.tmp", memoLines(memoOf(RecordKind::Lessons)), TextEnd::None);
    saveEveryPage(kPageOrder);
}

void NotebookWindow::focusChanged(QWidget* old, QWidget* now) {
    if (old != nullptr && now != nullptr && now->window() == this && pageTabs_->isAncestorOf(old) &&
        !pageTabs_->isAncestorOf(now))
        runGuarded(services_.messages, [this] { leavePages(); });
}

void NotebookWindow::focusWindowChanged(QWindow* window) {
    // Remembers the program window activated last, if not this one: coming
    // back from it is an activation of the notebook.
    QWidget* active = QApplication::activeWindow();
    if (window != nullptr && active != nullptr && active != this)
        cameFrom_ = activatesNotebook(active) ? active : nullptr;
}

void NotebookWindow::notesChanged() {
    if (!rolling_)
        rollLines_ = 0; // typed, loaded or undone: the next roll adds its own lines
    if (!loadingCharacter_ && notesMemo_->document()->isModified())
        updateLoadDocument();
}

void NotebookWindow::markUnsaved() {
    titleTimer_->start();
}

void NotebookWindow::showSavedInTitle() {
    const bool unsaved =
        std::any_of(kRecordKinds.begin(), kRecordKinds.end(), [this](RecordKind kind) {
            return notebook_.isUnsaved(kind, shownRecord(kind));
        });
    setWindowTitle(unsaved ? QStringLiteral("Notebook *") : QStringLiteral("Notebook"));
}

void NotebookWindow::updateLoadDocument() {
    // Only a notes line naming a document ("@file") offers to load it.
    if (notesMemo_->document()->isEmpty())
        return;
    const QString first = firstMemoLine(*notesMemo_);
    if (first.isEmpty())
        return;
    loadDocumentAction_->setEnabled(first.front() == QLatin1Char('@'));
}

void NotebookWindow::loadDocument() {
    const std::string line = bytesOfText(firstMemoLine(*notesMemo_));
    const std::string document = line.empty() ? line : line.substr(1);
    services_.launcher.start(settings_.loaderProgram + " " +
                             joinPath(settings_.characterDir, document));
}

std::optional<RecordKind> NotebookWindow::activeKind() const {
    const int index = pageTabs_->currentIndex();
    if (index < 0 || index >= int(kRecordKindCount))
        return std::nullopt;
    return kRecordKinds[std::size_t(index)];
}

void NotebookWindow::showPage(const QString& caption) {
    for (int i = 0; i < pageTabs_->count(); ++i) {
        if (pageTabs_->tabText(i) == caption) {
            pageTabs_->setCurrentIndex(i);
            return;
        }
    }
}

bool NotebookWindow::showPageIgnoringCase(const QString& caption) {
    for (int i = 0; i < pageTabs_->count(); ++i) {
        if (pageTabs_->tabText(i).compare(caption, Qt::CaseInsensitive) == 0) {
            pageTabs_->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

bool NotebookWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        // Coming back from a window of the program that stays open beside the
        // notebook is an activation; closing a dialog or a message is not.
        const QPointer<QWidget> from = cameFrom_;
        cameFrom_ = nullptr;
        if (from != nullptr && isVisible())
            activateAndReport();
    }
    return handled;
}

void NotebookWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        cameFrom_ = nullptr;
        activateAndReport();
    }
}

void NotebookWindow::setVisible(bool visible) {
    if (visible && !isVisible())
        restoreSize();
    QDialog::setVisible(visible);
}

void NotebookWindow::restoreSize() {
    // "<width>x<height>", and " maximized" when it was; a configuration file
    // without the entry, or with one it cannot use, leaves the size as it is.
    const std::string stored = ConfigFile(configFilePath()).readString(kSizeSection, kSizeKey, "");
    const std::size_t by = stored.find('x');
    if (by == std::string::npos)
        return;
    int width = 0;
    int height = 0;
    const std::size_t end = stored.find(' ', by);
    if (!ProfileFile::parseInteger(stored.substr(0, by), width) ||
        !ProfileFile::parseInteger(stored.substr(by + 1, end - by - 1), height))
        return;
    resize(QSize(width, height).expandedTo(minimumSize()));
    if (end != std::string::npos && stored.substr(end + 1) == kMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void NotebookWindow::storeSize(ConfigFile& ini) const {
    const bool maximized = windowState() & Qt::WindowMaximized;
    QSize size = maximized ? normalGeometry().size() : this->size();
    if (!size.isValid() || size.isEmpty())
        size = this->size();
    std::string value = std::to_string(size.width()) + "x" + std::to_string(size.height());
    if (maximized)
        value += std::string(" ") + kMaximized;
    ini.writeString(kSizeSection, kSizeKey, value);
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
