#include "generators/wordmakerwindow.h"

#include "generators/alphabetfile.h"
#include "generators/cardmaker.h"
#include "platform/desktop.h"
#include "platform/fileio.h"
#include "platform/bytetext.h"
#include "platform/messages.h"

#include <QAction>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelvan {

namespace {

QString text(const std::string& s) {
    return QString::fromUtf8(s);
}
std::string bytes(const QString& s) {
    return s.toUtf8().toStdString();
}

QToolButton* arrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow,
                         const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setFixedSize(30, 30);
    button->setEnabled(false);
    return button;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QFileDialog* alphabetDialog(QWidget* parent, const char* name, const QString& filter,
                            QFileDialog::AcceptMode mode) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    dialog->setNameFilter(filter);
    if (mode == QFileDialog::AcceptSave) {
        // The chosen file is replaced without asking, under the name as typed.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    return dialog;
}

} // namespace

WordmakerWindow::WordmakerWindow(const Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("WeightScreen"));
    setWindowTitle(QStringLiteral("Wordmaker"));
    setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    buildControls();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

void WordmakerWindow::buildControls() {
    auto* row = new QHBoxLayout(this);

    Sorted = new QListWidget(this);
    Sorted->setObjectName(QStringLiteral("Sorted"));
    Sorted->setSortingEnabled(false);
    Sorted->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const std::string& letter : initialLetterOrder())
        Sorted->addItem(text(letter));
    Sorted->setFixedWidth(56);
    Sorted->setAccessibleName(QStringLiteral("Letter order"));
    // The whole order in view, so the user sees every letter's rank at once.
    Sorted->setMinimumHeight(Sorted->sizeHintForRow(0) * 26 + 2 * Sorted->frameWidth() + 2);
    row->addWidget(Sorted);

    auto* arrows = new QVBoxLayout;
    Up = arrowButton(this, "Up", Qt::UpArrow, QStringLiteral("Move the letter up"));
    Down = arrowButton(this, "Down", Qt::DownArrow, QStringLiteral("Move the letter down"));
    arrows->addWidget(Up);
    arrows->addWidget(Down);
    arrows->addStretch();
    row->addLayout(arrows);
    row->addSpacing(8);

    auto* column = new QVBoxLayout;
    auto* syllables = new QHBoxLayout;
    Label1 = new QLabel(QStringLiteral("S&yllable"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    sSyl = new QSpinBox(this);
    sSyl->setObjectName(QStringLiteral("sSyl"));
    sSyl->setRange(1, 10);
    sSyl->setValue(1);
    captionControl(Label1, sSyl);
    syllables->addWidget(Label1);
    syllables->addWidget(sSyl);
    syllables->addStretch();
    column->addLayout(syllables);

    bNewWord = pushButton(this, "bNewWord", QStringLiteral("&New Word"));
    bNewWord->setDefault(true);
    column->addWidget(bNewWord, 0, Qt::AlignLeft);

    eOut = new QLineEdit(QStringLiteral(" "), this);
    eOut->setObjectName(QStringLiteral("eOut"));
    eOut->setAccessibleName(QStringLiteral("Word made"));
    eOut->setMinimumWidth(eOut->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 24);
    column->addWidget(eOut);
    column->addStretch();

    auto* files = new QHBoxLayout;
    Open = pushButton(this, "Open", QStringLiteral("&Open"));
    save = pushButton(this, "save", QStringLiteral("&Save"));
    files->addWidget(Open);
    files->addWidget(save);
    files->addStretch();
    column->addLayout(files);
    row->addLayout(column);

    OpenDialog1 = alphabetDialog(this, "OpenDialog1", QStringLiteral("Alphabet List (*.alp)"),
                                 QFileDialog::AcceptOpen);
    SaveDialog1 = alphabetDialog(this, "SaveDialog1", QStringLiteral("Alphatbet List (*.alp)"),
                                 QFileDialog::AcceptSave);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copy1 = PopupMenu1->addAction(QStringLiteral("Copy"));
    Copy1->setObjectName(QStringLiteral("Copy1"));
    Help = PopupMenu1->addAction(QStringLiteral("Help"));
    helpOnF1(this, Help);
    Help->setObjectName(QStringLiteral("Help"));
    // The word box shows the window's menu too, so its selection can be copied.
    for (QWidget* target : {static_cast<QWidget*>(this), static_cast<QWidget*>(eOut)}) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(target, &QWidget::customContextMenuRequested, this,
                [this, target](const QPoint& at) { PopupMenu1->popup(target->mapToGlobal(at)); });
    }

    // A click or a key that selects a letter; focus alone selects nothing.
    connect(Sorted, &QListWidget::itemSelectionChanged, this, &WordmakerWindow::SortedClick);
    connect(Up, &QToolButton::clicked, this, &WordmakerWindow::UpClick);
    connect(Down, &QToolButton::clicked, this, &WordmakerWindow::DownClick);
    connect(bNewWord, &QPushButton::clicked, this, &WordmakerWindow::bNewWordClick);
    connect(Open, &QPushButton::clicked, this, &WordmakerWindow::OpenClick);
    connect(save, &QPushButton::clicked, this, &WordmakerWindow::saveClick);
    connect(Copy1, &QAction::triggered, this, &WordmakerWindow::Copy1Click);
    connect(Help, &QAction::triggered, this, &WordmakerWindow::HelpClick);
}

void WordmakerWindow::FormCreate() {
    language_ = std::make_unique<LetterModel>();
}

void WordmakerWindow::FormActivate() {
    sSyl->setMaximum(10);
}

bool WordmakerWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

std::vector<std::string> WordmakerWindow::LetterOrder() const {
    std::vector<std::string> order;
    order.reserve(std::size_t(Sorted->count()));
    for (int i = 0; i < Sorted->count(); ++i)
        order.push_back(bytes(Sorted->item(i)->text()));
    return order;
}

std::optional<std::string> WordmakerWindow::oddName(QWidget* messageParent) {
    try {
        const WaitCursor hourglass;
        return pelvan::oddName(Language(), LetterOrder());
    } catch (const LetterOrderError& error) {
        services_.messages.show(
            messageParent, QStringLiteral("Odd Name"),
            QStringLiteral("The Wordmaker's letter order cannot make a name. ") +
                textOfBytes(error.what()),
            MessageKind::Warning, MessageButtons::Ok);
        return std::nullopt;
    }
}

int WordmakerWindow::ShowModal() {
    // A window already on screen cannot turn modal; hidden and shown again it
    // comes back where it was, with its letters and word, in front.
    if (isVisible())
        hide();
    return exec();
}

void WordmakerWindow::SortedClick() {
    Up->setEnabled(true);
    Down->setEnabled(true);
}

void WordmakerWindow::exchangeAndSelect(int k, int with) {
    const QSignalBlocker quiet(Sorted);
    QListWidgetItem* upper = Sorted->takeItem(std::min(k, with));
    Sorted->insertItem(std::max(k, with), upper);
    Sorted->setCurrentRow(with);
}

int WordmakerWindow::selectedRow() const {
    const QList<QListWidgetItem*> selected = Sorted->selectedItems();
    return selected.isEmpty() ? -1 : Sorted->row(selected.front());
}

void WordmakerWindow::UpClick() {
    if (Sorted->count() < 2)
        return;
    int k = selectedRow();
    if (k < 1)
        k = 1;
    exchangeAndSelect(k, k - 1);
}

void WordmakerWindow::DownClick() {
    const int last = Sorted->count() - 1;
    if (last < 1)
        return;
    int k = selectedRow();
    // With nothing selected the first letter moves, as Up moves the second.
    if (k < 0)
        k = 0;
    if (k > last - 1)
        k = last - 1;
    exchangeAndSelect(k, k + 1);
}

void WordmakerWindow::bNewWordClick() {
    try {
        language_->setLetterOrder(LetterOrder());
    } catch (const LetterOrderError& error) {
        services_.messages.show(this, QStringLiteral("Wordmaker"), text(error.what()),
                                MessageKind::Warning, MessageButtons::Ok);
        return;
    }
    const WaitCursor hourglass;
    eOut->setText(text(language_->probableWord(std::uint8_t(sSyl->value()))));
}

void WordmakerWindow::saveClick() {
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    const std::string path = SaveDialog1->selectedFiles().front().toLocal8Bit().toStdString();
    try {
        writeAlphabetFile(path, LetterOrder());
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
    }
}

void WordmakerWindow::OpenClick() {
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty())
        return;
    const std::string path = OpenDialog1->selectedFiles().front().toLocal8Bit().toStdString();
    std::vector<std::string> letters;
    try {
        letters = readAlphabetFile(path);
    } catch (const FileError& error) {
        showError(services_.messages, textOfBytes(error.what()));
        return;
    } catch (const LetterOrderError& error) {
        services_.messages.show(this, QStringLiteral("Wordmaker"), text(error.what()),
                                MessageKind::Warning, MessageButtons::Ok);
        return;
    }
    const QSignalBlocker quiet(Sorted);
    Sorted->clear();
    for (const std::string& letter : letters)
        Sorted->addItem(text(letter));
    Sorted->setCurrentRow(-1);
}

void WordmakerWindow::Copy1Click() {
    eOut->copy();
}

void WordmakerWindow::HelpClick() {
    services_.help.showTopic(20);
}

} // namespace pelvan
