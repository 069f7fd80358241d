#include "brainstorm/brainstormwindow.h"

#include "platform/configdir.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/randomsource.h"
#include "platform/textfile.h"
#include "platform/bytetext.h"
#include "platform/messages.h"
#include "brainstorm/backup.h"
#include "common/settings.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelvan {

namespace {

QToolButton* speedButton(QWidget* parent, const char* name, const QString& text,
                         const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumSize(64, 30);
    return button;
}

QPushButton* hiddenButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->hide();
    return button;
}

QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// Puts the gauge back to 0 when a command ends, however it ends.
class GaugeReset final {
public:
    explicit GaugeReset(QProgressBar* gauge) : gauge_(gauge) {}
    ~GaugeReset() { gauge_->setValue(0); }
    GaugeReset(const GaugeReset&) = delete;
    GaugeReset& operator=(const GaugeReset&) = delete;

private:
    QProgressBar* gauge_;
};

} // namespace

BrainstormWindow::BrainstormWindow(const Services& services, Settings& settings,
                                   QStringList parameters, StartMode mode, QWidget* parent)
    : QMainWindow(parent), services_(services), settings_(settings),
      parameters_(std::move(parameters)), mode_(mode) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Pelvan - Brainstormer"));
    setFont(pixelFont(QStringLiteral("System"), 13));
    buildControls();
    buildMenus();
    layout()->activate();
    setFixedSize(sizeHint());
    FormCreate();
}

void BrainstormWindow::buildControls() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* column = new QVBoxLayout(central);

    auto* buttons = new QHBoxLayout;
    Generate = speedButton(central, "Generate", QStringLiteral("&Sentence"),
                           QStringLiteral("Generate Sentence"));
    SpeedButton2 = speedButton(central, "SpeedButton2", QStringLiteral("Sc&ramble"),
                               QStringLiteral("Scramble lists"));
    SpeedButton3 = speedButton(central, "SpeedButton3", QStringLiteral("Fema&le"),
                               QStringLiteral("Female Name"));
    SpeedButton4 = speedButton(central, "SpeedButton4", QStringLiteral("&Male"),
                               QStringLiteral("Male Name"));
    SpeedButton5 = speedButton(central, "SpeedButton5", QStringLiteral("&Place"),
                               QStringLiteral("Place Name"));
    RandomWords = speedButton(central, "RandomWords", QStringLiteral("&Word"),
                              QStringLiteral("Random Word"));
    SpeedButton6 = speedButton(central, "SpeedButton6", QStringLiteral("&Clear"),
                               QStringLiteral("Clear Brainstorming"));
    for (QToolButton* b : {Generate, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5,
                           RandomWords, SpeedButton6})
        buttons->addWidget(b);
    buttons->addStretch();
    column->addLayout(buttons);

    auto* lists = new QGroupBox(QStringLiteral("Word lists"), central);
    auto* grid = new QGridLayout(lists);
    for (int i = 0; i < kChooserCount; ++i) {
        auto* box = new QComboBox(lists);
        box->setObjectName(QStringLiteral("ComboBox%1").arg(i + 1));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(220);
        box->setMaxVisibleItems(20);
        box->setAccessibleName(QStringLiteral("Word list %1").arg(i + 1));
        box->setEditText(QString::fromUtf8(kNoList.c_str()));
        grid->addWidget(box, i % 6, i / 6); // 1 to 6 on the left, 7 to 12 on the right
        ComboBox[std::size_t(i)] = box;
    }
    column->addWidget(lists);

    Gauge1 = new QProgressBar(central);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    Gauge1->setTextVisible(false);
    Gauge1->setMaximumHeight(14);
    column->addWidget(Gauge1);

    Output = new QPlainTextEdit(central);
    Output->setObjectName(QStringLiteral("Output"));
    Output->setPlainText(QStringLiteral(" "));
    Output->setMinimumHeight(170);
    Output->setAccessibleName(QStringLiteral("Brainstorming"));
    column->addWidget(Output);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Exit = new QPushButton(QStringLiteral("E&xit"), central);
    Exit->setObjectName(QStringLiteral("Exit"));
    bottom->addWidget(Exit);
    column->addLayout(bottom);

    Scramble = hiddenButton(central, "Scramble", QStringLiteral("Scramble"));
    Button1 = hiddenButton(central, "Button1", QStringLiteral("Female Name"));
    Button2 = hiddenButton(central, "Button2", QStringLiteral("Male Name"));
    Button3 = hiddenButton(central, "Button3", QStringLiteral("Place Name"));
    SpeedButton1 = hiddenButton(central, "SpeedButton1", QStringLiteral("Copy Text"));
    Help = hiddenButton(central, "Help", QStringLiteral("Help"));

    connect(Generate, &QToolButton::clicked, this, &BrainstormWindow::GenerateClick);
    connect(SpeedButton2, &QToolButton::clicked, this, &BrainstormWindow::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &BrainstormWindow::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &BrainstormWindow::SpeedButton4Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &BrainstormWindow::SpeedButton5Click);
    connect(RandomWords, &QToolButton::clicked, this, &BrainstormWindow::RandomWordsClick);
    connect(SpeedButton6, &QToolButton::clicked, this, &BrainstormWindow::SpeedButton6Click);
    connect(Exit, &QPushButton::clicked, this, &BrainstormWindow::ExitClick);
    connect(Scramble, &QPushButton::clicked, this, &BrainstormWindow::ScrambleClick);
    connect(Button1, &QPushButton::clicked, this, &BrainstormWindow::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &BrainstormWindow::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &BrainstormWindow::Button3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &BrainstormWindow::SpeedButton1Click);
    connect(Help, &QPushButton::clicked, this, &BrainstormWindow::HelpClick);
}

void BrainstormWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    Exit1 = menuItem(file, "Exit1", QStringLiteral("E&xit"));
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    Copy1 = menuItem(edit, "Copy1", QStringLiteral("&Copy"));
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    IdeaManager1 = menuItem(options, "IdeaManager1", QStringLiteral("&Notebook"));
    ResearchIndex1 = menuItem(options, "ResearchIndex1", QStringLiteral("&Research Index"));
    Backup1 = menuItem(options, "Backup1", QStringLiteral("&Backup"));
    Setup1 = menuItem(options, "Setup1", QStringLiteral("&Setup"));
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    Contents1 = menuItem(help, "Contents1", QStringLiteral("&Contents"));
    About1 = menuItem(help, "About1", QStringLiteral("&About"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Help2 = menuItem(PopupMenu1, "Help2", QStringLiteral("Help"));
    helpOnF1(this, Help2);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    connect(Exit1, &QAction::triggered, this, &BrainstormWindow::Exit1Click);
    connect(Copy1, &QAction::triggered, this, &BrainstormWindow::Copy1Click);
    connect(IdeaManager1, &QAction::triggered, this, &BrainstormWindow::IdeaManager1Click);
    connect(ResearchIndex1, &QAction::triggered, this, &BrainstormWindow::l);
    connect(Backup1, &QAction::triggered, this, &BrainstormWindow::Backup1Click);
    connect(Setup1, &QAction::triggered, this, &BrainstormWindow::Setup1Click);
    connect(Contents1, &QAction::triggered, this, &BrainstormWindow::Contents1Click);
    connect(About1, &QAction::triggered, this, &BrainstormWindow::About1Click);
    connect(Help2, &QAction::triggered, this, &BrainstormWindow::Help2Click);
}

void BrainstormWindow::FormCreate() {
    // A first run reads nothing: there is no configuration yet.
    if (mode_ == StartMode::FirstRun)
        return;
    ConfigFile ini(configFilePath());
    readMainPath(ini, settings_);
    randomSource().reseedFromClock();

    // The list of lists ends at a zero byte; byte 26 is an ordinary character.
    QStringList items;
    try {
        for (const std::string& line : readTextLines(settings_.listListPath, TextEnd::Nul))
            items << QString::fromUtf8(line);
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
    for (QComboBox* box : ComboBox) {
        box->addItems(items);
        box->setEditText(QString::fromUtf8(kNoList.c_str()));
    }

    try {
        readSettings(ini, settings_);
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
}

bool BrainstormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QMainWindow::event(event);
}

void BrainstormWindow::FormActivate() {
    if (CommandLineDone)
        return;
    CommandLineDone = true;
    // "-c" and a name as the next parameter open the notebook on that character.
    if (!parameters_.join(QString()).startsWith(QStringLiteral("-c")))
        return;
    const QString name = parameters_.size() > 1 ? parameters_.at(1) : QString();
    showMinimized();
    emit notebookRequested(name);
}

void BrainstormWindow::IdeaManager1Click() {
    // The notebook shows this window again when it closes.
    showMinimized();
    emit notebookRequested(std::nullopt);
}

ChooserTexts BrainstormWindow::chooserTexts() const {
    ChooserTexts texts;
    for (int i = 0; i < kChooserCount; ++i)
        texts[std::size_t(i)] = ComboBox[std::size_t(i)]->currentText().toUtf8().toStdString();
    return texts;
}

QStringList BrainstormWindow::outputLines() const {
    QStringList lines;
    for (QTextBlock block = Output->document()->firstBlock(); block.isValid();
         block = block.next())
        lines << block.text();
    if (lines.size() == 1 && lines.front().isEmpty())
        return {};
    return lines;
}

void BrainstormWindow::insertFirstOutputLine(const QString& line) {
    if (Output->document()->isEmpty()) {
        Output->setPlainText(line);
        return;
    }
    QTextCursor cursor(Output->document());
    cursor.movePosition(QTextCursor::Start);
    cursor.insertText(line + QLatin1Char('\n'));
}

void BrainstormWindow::addLastOutputLine(const QString& line) {
    if (Output->document()->isEmpty())
        Output->setPlainText(line);
    else
        Output->appendPlainText(line);
}

void BrainstormWindow::setGauge(int position) {
    Gauge1->setValue(position);
    Gauge1->repaint();
}

void BrainstormWindow::GenerateClick() {
    WaitCursor hourglass;
    const GaugeReset reset(Gauge1);
    const std::string sentence =
        generateSentence(chooserTexts(), [this](int position) { setGauge(position); });
    insertFirstOutputLine(QString::fromUtf8(sentence));
}

void BrainstormWindow::ScrambleClick() {
    WaitCursor hourglass;
    const GaugeReset reset(Gauge1);
    const ChooserTexts texts = scrambleChoosers([this](int position) { setGauge(position); });
    for (int i = 0; i < kChooserCount; ++i)
        ComboBox[std::size_t(i)]->setEditText(QString::fromUtf8(texts[std::size_t(i)]));
}

void BrainstormWindow::Button1Click() { addLastOutputLine(QString::fromUtf8(femaleName())); }

void BrainstormWindow::Button2Click() { addLastOutputLine(QString::fromUtf8(maleName())); }

void BrainstormWindow::Button3Click() { addLastOutputLine(QString::fromUtf8(placeName())); }

void BrainstormWindow::RandomWordsClick() {
    // The Wordmaker stays open beside this window.
    emit wordmakerRequested();
}

void BrainstormWindow::SpeedButton6Click() { Output->clear(); }

void BrainstormWindow::SpeedButton1Click() {
    Output->selectAll();
    Output->copy();
}

void BrainstormWindow::Exit1Click() { close(); }

void BrainstormWindow::ExitClick() { close(); }

void BrainstormWindow::Setup1Click() {
    emit setupRequested();
}

void BrainstormWindow::l() {
    // The research window shows this window again when it closes.
    showMinimized();
    emit researchRequested();
}

void BrainstormWindow::Backup1Click() {
    BackupReport report;
    {
        WaitCursor hourglass;
        report = backupFiles(mapDrivePath(settings_.backupDir), settings_.traitFileName);
    }
    // Success stays silent; anything not copied is said, so the writer never
    // believes work is safe that is not.
    if (!report.complete())
        services_.messages.show(this, QStringLiteral("Backup"),
                                QString::fromLocal8Bit(backupFailureText(report)),
                                MessageKind::Warning, MessageButtons::Ok);
}

void BrainstormWindow::HelpClick() { services_.help.showContents("listhelp.hlp"); }

void BrainstormWindow::About1Click() {
    emit aboutRequested();
}

void BrainstormWindow::Help2Click() { services_.help.showTopic(10); }

void BrainstormWindow::closeEvent(QCloseEvent* event) {
    try {
        ConfigFile ini(configFilePath());
        writeSettings(ini, settings_);
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

} // namespace pelvan
