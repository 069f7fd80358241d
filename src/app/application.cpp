#include "app/application.h"

#include "brainstorm/aboutbox.h"
#include "brainstorm/setupdialog.h"
#include "generators/origins.h"
#include "generators/wordmakerwindow.h"
#include "install/installerwindow.h"
#include "notebook/notebookwindow.h"
#include "notebook/recovery.h"
#include "platform/bytetext.h"
#include "platform/accessibility.h"
#include "platform/commandguard.h"
#include "platform/desktop.h"
#include "platform/shippedfiles.h"
#include "research/researchwindow.h"
#include "sorting/charactertreewindow.h"

#include <QIcon>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace pelvan {

namespace {

// Where the frame of a window of frame size `size` goes beside the frame
// `anchor` on the screen area `available`: to its right where there is room,
// else to its left, else as far right as fits; level with its top as far as
// the screen allows, and never off the screen.
QPoint besideFrame(const QRect& anchor, const QSize& size, const QRect& available) {
    int x = anchor.right() + 1;
    if (x + size.width() - 1 > available.right()) {
        x = anchor.left() - size.width();
        if (x < available.left())
            x = std::max(available.left(), available.right() + 1 - size.width());
    }
    const int y =
        std::max(available.top(), std::min(anchor.top(), available.bottom() + 1 - size.height()));
    return {x, y};
}

// Moves `window`, a window of its own, beside `anchor` on the anchor's screen.
void placeBeside(QWidget& window, const QWidget& anchor) {
    window.adjustSize();
    // A window not shown yet has no frame: it will get the anchor's.
    const QRect anchorFrame = anchor.frameGeometry();
    const QRect anchorInside = anchor.geometry();
    const QMargins frame(
        anchorInside.left() - anchorFrame.left(), anchorInside.top() - anchorFrame.top(),
        anchorFrame.right() - anchorInside.right(), anchorFrame.bottom() - anchorInside.bottom());
    const QSize size = window.size().grownBy(frame);
    // A window's position is its frame's.
    window.move(besideFrame(anchorFrame, size, anchor.screen()->availableGeometry()));
}

} // namespace

PelvanApplication::PelvanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name: the platform would append it to every window title
    // ("Setup — Pelvan"), and the small dialogs' titles were cut short.
    setApplicationName(QStringLiteral("Pelvan"));
    setApplicationVersion(QStringLiteral("1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/pelvan/pelvan.png")));
    // The desktop matches the windows to the package's menu entry by this
    // name (a Wayland app id), and shows its name and icon for them.
    setDesktopFileName(QString::fromLatin1(kApplicationId));
    installFontSubstitutions();
    installAccessibility();
}

bool PelvanApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ++escapedErrors_;
        if (messages_ != nullptr)
            showError(*messages_, textOfBytes(error.what()));
    }
    return true;
}

void showInFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

ProgramWindows::ProgramWindows(const Services& services, Settings& settings, QStringList parameters,
                               BrainstormWindow::StartMode mode)
    : services_(services), settings_(settings) {
    // Both windows made here read files and report errors as they are made:
    // the order is the program's.
    if (mode == BrainstormWindow::StartMode::FirstRun)
        installer_ = new InstallerWindow(services);
    brainstorm_ = new BrainstormWindow(services, settings, std::move(parameters), mode);
    // The saved tree is read at the start, so that a damaged one is reported
    // then. The window becomes the notebook's child when the notebook is made.
    characterTree_ = new CharacterTreeWindow(services);
    connectWindows();
    // Once the first window is on screen.
    if (mode == BrainstormWindow::StartMode::Normal)
        QTimer::singleShot(0, this, &ProgramWindows::offerRecovery);
}

ProgramWindows::~ProgramWindows() {
    // In the reverse order of creation: a window may use those made before it
    // while it goes.
    delete about_;
    delete characterTree_;
    delete setup_;
    delete research_;
    delete wordmaker_;
    delete notebook_;
    delete brainstorm_;
    delete installer_;
}

QWidget* ProgramWindows::mainWindow() const {
    if (installer_ != nullptr)
        return installer_;
    return brainstorm_;
}

void ProgramWindows::connectWindows() {
    if (installer_ != nullptr)
        connect(installer_, &InstallerWindow::closed, this, &ProgramWindows::finished);
    else
        connect(brainstorm_, &BrainstormWindow::closed, this, &ProgramWindows::finished);

    connect(brainstorm_, &BrainstormWindow::notebookRequested, this, &ProgramWindows::openNotebook);
    connect(brainstorm_, &BrainstormWindow::notebookRecordRequested, this,
            &ProgramWindows::openNotebookOnRecord);
    connect(brainstorm_, &BrainstormWindow::researchRequested, this, &ProgramWindows::openResearch);
    connect(brainstorm_, &BrainstormWindow::wordmakerRequested, this,
            [this] { showInFront(&wordmaker()); });
    connect(brainstorm_, &BrainstormWindow::setupRequested, this, &ProgramWindows::editSettings);
    connect(brainstorm_, &BrainstormWindow::aboutRequested, this,
            [this] { showInFront(&about()); });

    // A closed notebook has stored its pages, or let them go: the tree
    // neither stores nor turns them.
    connect(characterTree_, &CharacterTreeWindow::rebuildStarting, this, [this] {
        if (notebookShown())
            notebook_->saveShownCharacter();
    });
    connect(characterTree_, &CharacterTreeWindow::charactersChosen, this,
            [this](const std::vector<std::size_t>& records) {
                if (notebookShown())
                    notebook_->jumpToCharacters(records);
            });
}

NotebookWindow& ProgramWindows::notebook() {
    if (notebook_ != nullptr)
        return *notebook_;
    notebook_ = new NotebookWindow(services_, settings_);
    // The tree's window is a child of the notebook, so it can be used while
    // the notebook is open modally.
    characterTree_->setParent(notebook_, characterTree_->windowFlags());
    connect(notebook_, &NotebookWindow::closed, this, &ProgramWindows::restoreBrainstorm);
    // The tree works on the notebook: it goes when the notebook does.
    connect(notebook_, &NotebookWindow::closed, characterTree_, &QWidget::close);
    connect(notebook_, &NotebookWindow::wordmakerRequested, this,
            [this] { wordmaker().execInFront(); });
    connect(notebook_, &NotebookWindow::characterTreeRequested, this,
            &ProgramWindows::openCharacterTree);
    connect(notebook_, &NotebookWindow::setupRequested, this, &ProgramWindows::editSettings);
    connect(notebook_, &NotebookWindow::oddNameRequested, this, &ProgramWindows::makeOddName);
    return *notebook_;
}

bool ProgramWindows::notebookShown() const {
    return notebook_ != nullptr && notebook_->isVisible();
}

WordmakerWindow& ProgramWindows::wordmaker() {
    if (wordmaker_ == nullptr) {
        wordmaker_ = new WordmakerWindow(services_);
        wordmaker_->setPronounceable(settings_.pronounceableOn);
        connect(wordmaker_, &WordmakerWindow::pronounceableChanged, this,
                [this](bool on) { settings_.pronounceableOn = on; });
    }
    return *wordmaker_;
}

ResearchWindow& ProgramWindows::research() {
    if (research_ == nullptr) {
        research_ = new ResearchWindow(services_);
        connect(research_, &ResearchWindow::closed, this, [this] { brainstorm_->showNormal(); });
    }
    return *research_;
}

SetupDialog& ProgramWindows::setup() {
    if (setup_ == nullptr)
        setup_ = new SetupDialog(services_);
    return *setup_;
}

AboutBox& ProgramWindows::about() {
    if (about_ == nullptr)
        about_ = new AboutBox();
    return *about_;
}

void ProgramWindows::openNotebook(const std::optional<QString>& character) {
    NotebookWindow& notebook = this->notebook();
    if (notebook.isVisible()) {
        // Open already, when a later start asks for a character.
        if (character)
            notebook.openOnCharacter(*character);
        showInFront(&notebook);
        return;
    }
    if (character && !notebook.openOnCharacter(*character))
        return;
    notebook.exec();
}

void ProgramWindows::offerRecovery() {
    // Notebook text a run that ended unexpectedly never saved is offered at
    // the start; an open notebook offers it itself.
    if (notebookShown() || !recoveryFilesExist())
        return;
    bool restore = false;
    if (runGuarded(services_.messages,
                   [this, &restore] { restore = notebook().offerRecovery(); }) &&
        restore)
        openNotebook(std::nullopt);
}

void ProgramWindows::openNotebookOnRecord(RecordKind kind, int number) {
    NotebookWindow& notebook = this->notebook();
    if (notebook.isVisible()) {
        notebook.showRecord(kind, number);
        showInFront(&notebook);
        return;
    }
    // Shown once the notebook's opening has read its pages afresh and turned
    // to its start page.
    QMetaObject::invokeMethod(
        &notebook, [&notebook, kind, number] { notebook.showRecord(kind, number); },
        Qt::QueuedConnection);
    notebook.exec();
}

void ProgramWindows::openCharacterTree() {
    // Opened again while open, it stays where the writer put it.
    if (!characterTree_->isVisible())
        placeBeside(*characterTree_, *notebook_);
    showInFront(characterTree_);
}

void ProgramWindows::openResearch() {
    research().exec();
}

void ProgramWindows::restoreBrainstorm() {
    brainstorm_->showNormal();
    brainstorm_->raise();
    brainstorm_->activateWindow();
}

void ProgramWindows::editSettings() {
    settings_ = setup().edit(settings_);
    if (brainstorm_ != nullptr)
        brainstorm_->showSettingsOrigin();
}

bool ProgramWindows::saveSession() {
    if (installer_ != nullptr)
        return true;
    const bool notebookStored = !notebookShown() || notebook_->storeShown();
    return brainstorm_->storeSettings() && notebookStored;
}

void ProgramWindows::takeHandOver(const QStringList& parameters) {
    if (QWidget* dialog = QApplication::activeModalWidget();
        dialog != nullptr && dialog != notebook_) {
        showInFront(dialog);
        waitingHandOver_ = parameters;
        if (waitingFor_ != dialog) {
            if (waitingFor_ != nullptr)
                waitingFor_->removeEventFilter(this);
            waitingFor_ = dialog;
            dialog->installEventFilter(this);
        }
        return;
    }
    // A first run only installs.
    if (installer_ != nullptr) {
        showInFront(installer_);
        return;
    }
    if (notebookShown())
        showInFront(notebook_);
    else
        restoreBrainstorm();
    brainstorm_->takeCommandLine(parameters);
}

bool ProgramWindows::eventFilter(QObject* watched, QEvent* event) {
    if (watched == waitingFor_ && event->type() == QEvent::Hide) {
        watched->removeEventFilter(this);
        waitingFor_ = nullptr;
        // Once the dialog's own event loop has given way.
        QTimer::singleShot(0, this, &ProgramWindows::takeWaitingHandOver);
    }
    return QObject::eventFilter(watched, event);
}

void ProgramWindows::takeWaitingHandOver() {
    if (!waitingHandOver_)
        return;
    const QStringList parameters = *waitingHandOver_;
    waitingHandOver_.reset();
    takeHandOver(parameters);
}

void ProgramWindows::makeOddName() {
    if (const std::optional<std::string> name =
            wordmaker().oddName(notebook_, letterOrderFile(settings_.origin)))
        notebook_->setCharacterName(*name);
}

} // namespace pelvan
