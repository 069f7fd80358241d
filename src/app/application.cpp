#include "app/application.h"

#include "brainstorm/aboutbox.h"
#include "brainstorm/setupdialog.h"
#include "generators/wordmakerwindow.h"
#include "install/installerwindow.h"
#include "notebook/notebookwindow.h"
#include "platform/bytetext.h"
#include "platform/desktop.h"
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
    installFontSubstitutions();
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
    // Some windows read files or report errors as they are made: the order is
    // the program's.
    if (mode == BrainstormWindow::StartMode::FirstRun)
        installer_ = new InstallerWindow(services);
    brainstorm_ = new BrainstormWindow(services, settings, std::move(parameters), mode);
    notebook_ = new NotebookWindow(services, settings);
    wordmaker_ = new WordmakerWindow(services);
    research_ = new ResearchWindow(services);
    setup_ = new SetupDialog(services);
    // A child of the notebook, so it can be used while the notebook is open modally.
    characterTree_ = new CharacterTreeWindow(services, notebook_);
    about_ = new AboutBox();
    connectWindows();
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
            [this] { showInFront(wordmaker_); });
    connect(brainstorm_, &BrainstormWindow::setupRequested, this, &ProgramWindows::editSettings);
    connect(brainstorm_, &BrainstormWindow::aboutRequested, this, [this] { showInFront(about_); });

    connect(notebook_, &NotebookWindow::closed, this, &ProgramWindows::restoreBrainstorm);
    // The tree works on the notebook: it goes when the notebook does.
    connect(notebook_, &NotebookWindow::closed, characterTree_, &QWidget::close);
    connect(notebook_, &NotebookWindow::wordmakerRequested, this,
            [this] { wordmaker_->execInFront(); });
    connect(notebook_, &NotebookWindow::characterTreeRequested, this,
            &ProgramWindows::openCharacterTree);
    connect(notebook_, &NotebookWindow::setupRequested, this, &ProgramWindows::editSettings);
    connect(notebook_, &NotebookWindow::oddNameRequested, this, &ProgramWindows::makeOddName);

    // A closed notebook has stored its pages, or let them go: the tree
    // neither stores nor turns them.
    connect(characterTree_, &CharacterTreeWindow::rebuildStarting, notebook_, [this] {
        if (notebook_->isVisible())
            notebook_->saveShownCharacter();
    });
    connect(characterTree_, &CharacterTreeWindow::charactersChosen, notebook_,
            [this](const std::vector<std::size_t>& records) {
                if (notebook_->isVisible())
                    notebook_->jumpToCharacters(records);
            });

    connect(research_, &ResearchWindow::closed, this, [this] { brainstorm_->showNormal(); });
}

void ProgramWindows::openNotebook(const std::optional<QString>& character) {
    if (notebook_->isVisible()) {
        // Open already, when a later start asks for a character.
        if (character)
            notebook_->openOnCharacter(*character);
        showInFront(notebook_);
        return;
    }
    if (character && !notebook_->openOnCharacter(*character))
        return;
    notebook_->exec();
}

void ProgramWindows::openNotebookOnRecord(RecordKind kind, int number) {
    if (notebook_->isVisible()) {
        notebook_->showRecord(kind, number);
        showInFront(notebook_);
        return;
    }
    // Shown once the notebook's opening has read its pages afresh and turned
    // to its start page.
    QMetaObject::invokeMethod(
        notebook_, [this, kind, number] { notebook_->showRecord(kind, number); },
        Qt::QueuedConnection);
    notebook_->exec();
}

void ProgramWindows::openCharacterTree() {
    // Opened again while open, it stays where the writer put it.
    if (!characterTree_->isVisible())
        placeBeside(*characterTree_, *notebook_);
    showInFront(characterTree_);
}

void ProgramWindows::openResearch() {
    research_->exec();
}

void ProgramWindows::restoreBrainstorm() {
    brainstorm_->showNormal();
    brainstorm_->raise();
    brainstorm_->activateWindow();
}

void ProgramWindows::editSettings() {
    settings_ = setup_->edit(settings_);
}

bool ProgramWindows::saveSession() {
    if (installer_ != nullptr)
        return true;
    const bool notebookStored = !notebook_->isVisible() || notebook_->storeShown();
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
    if (notebook_->isVisible())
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
    if (const std::optional<std::string> name = wordmaker_->oddName(notebook_))
        notebook_->setCharacterName(*name);
}

} // namespace pelvan
