#pragma once

#include "platform/services.h"
#include "brainstorm/brainstorm.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <optional>

class QAction;
class QComboBox;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace pelvan {

struct Settings;

// The brainstormer window, "Pelvan - Brainstormer": the main window of a
// normal run.
class BrainstormWindow final : public QMainWindow {
    Q_OBJECT
public:
    // A first run installs the program: the window is made but reads nothing.
    enum class StartMode { Normal, FirstRun };

    // settings: the program's settings, which the window reads when it is made
    // (a normal run), changes by its commands and writes when it closes.
    // parameters: the command-line parameters after the program name.
    BrainstormWindow(const Services& services, Settings& settings, QStringList parameters,
                     StartMode mode = StartMode::Normal, QWidget* parent = nullptr);

    QToolButton* Generate = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* RandomWords = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    std::array<QComboBox*, kChooserCount> ComboBox{}; // ComboBox1 .. ComboBox12
    QProgressBar* Gauge1 = nullptr;
    QPlainTextEdit* Output = nullptr;
    QPushButton* Exit = nullptr;
    // Hidden buttons whose handlers the visible controls and menus reach.
    QPushButton* Scramble = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* Help = nullptr;

    QAction* Exit1 = nullptr;
    QAction* Copy1 = nullptr;
    QAction* IdeaManager1 = nullptr;
    QAction* ResearchIndex1 = nullptr;
    QAction* Backup1 = nullptr;
    QAction* Setup1 = nullptr;
    QAction* Contents1 = nullptr;
    QAction* About1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Help2 = nullptr;

    bool CommandLineDone = false;

    // Creation and activation.
    void FormCreate();
    void FormActivate();

    // The brainstormer's commands.
    void GenerateClick();
    void ScrambleClick();
    void SpeedButton2Click() { ScrambleClick(); }
    void Button1Click();
    void SpeedButton3Click() { Button1Click(); }
    void Button2Click();
    void SpeedButton4Click() { Button2Click(); }
    void Button3Click();
    void SpeedButton5Click() { Button3Click(); }
    void RandomWordsClick();
    void SpeedButton6Click();
    void SpeedButton1Click();
    void Copy1Click() { SpeedButton1Click(); }

    // Menus.
    void IdeaManager1Click();
    void Exit1Click();
    void ExitClick();
    void Setup1Click();
    // "&Research Index": minimises this window and shows the research window
    // modally; the research window restores this one when it closes.
    void l();
    void Backup1Click();
    void Contents1Click() { HelpClick(); }
    void HelpClick();
    void About1Click();
    void Help2Click();

    // The texts of the twelve choosers.
    ChooserTexts chooserTexts() const;
    // The lines of Output.
    QStringList outputLines() const;

signals:
    // The window was closed: the program ends.
    void closed();
    // Commands that open other windows. The notebook opens on the named
    // character when the program was started with "-c" and a name.
    void notebookRequested(const std::optional<QString>& character);
    void researchRequested();
    void wordmakerRequested();
    void setupRequested();
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    void insertFirstOutputLine(const QString& line);
    void addLastOutputLine(const QString& line);
    void setGauge(int position);

    Services services_;
    Settings& settings_;
    QStringList parameters_;
    StartMode mode_ = StartMode::Normal;
};

} // namespace pelvan
