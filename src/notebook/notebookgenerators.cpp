// The notebook window's generators: the random character and the name
// suggestions on the Characters page, the trait list and the Wordmaker from the
// popup menu, the Stimulate deal and random cards.
#include "notebook/notebookwindow.h"

#include "generators/cardmaker.h"
#include "generators/lettermodel.h"
#include "generators/stimulate.h"
#include "generators/traitlistdialog.h"
#include "platform/desktop.h"
#include "common/settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolButton>

#include <array>
#include <utility>

namespace pelvan {

namespace {

std::string bytes(const QString& text) {
    return text.toUtf8().toStdString();
}
QString text(const std::string& bytes) {
    return QString::fromUtf8(bytes);
}

// Sets a flag for the length of a scope and puts back what it held.
class FlagScope final {
public:
    explicit FlagScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

// Puts the card's fields on the Characters page.
void showCard(NotebookWindow& form, const CharacterCard& card) {
    form.Skin->setEditText(text(card.skin));
    form.Name->setText(text(card.name));
    form.Height->setText(text(card.height));
    form.Weight->setText(text(card.weight));
    form.EyeColor->setText(text(card.eyeColor));
    form.HairColor->setText(text(card.hairColor));
    form.Face->setText(text(card.face));
}

// A Stimulate memo and the lines dealt for it.
using DealtMemo = std::pair<QPlainTextEdit*, const std::vector<std::string>*>;

// Replaces a Stimulate memo's text only when the dealt lines differ, so a memo
// that was not dealt keeps its text exactly as the user left it.
void showDealt(const std::array<DealtMemo, 4>& memos) {
    for (const auto& [memo, lines] : memos) {
        if (NotebookWindow::MemoLines(memo) != *lines)
            NotebookWindow::SetMemoLines(memo, *lines);
    }
}

} // namespace

// One record page over the notebook's own record operations: the kind's save
// and show (the TempSave and TempOpen families), its count, its current
// record number and its controls.
class NotebookWindow::KindDealPage final : public DealPage {
public:
    KindDealPage(NotebookWindow& form, RecordKind kind) : form_(form), kind_(kind) {}

    int recordNumber() const override { return form_.RecordNo[kindIndex(kind_)]; }
    void setRecordNumber(int number) override { form_.RecordNoOf(kind_) = number; }
    int recordCount() override { return form_.HowMany(kindInfo(kind_).code); }
    void save() override { form_.SaveRecord(kind_); }
    void show() override {
        // A character shown by a command is loaded, not typed: the Execute
        // button is not checked on the way.
        const FlagScope loading(form_.LoadingCharacter);
        form_.OpenRecord(kind_);
    }
    std::vector<std::string> memoLines() const override {
        return NotebookWindow::MemoLines(form_.MemoOf(kind_));
    }
    void clearMemo() override { form_.MemoOf(kind_)->clear(); }
    bool nextEnabled() const override { return form_.NextButtonOf(kind_)->isEnabled(); }
    void setNextEnabled(bool enabled) override { form_.NextButtonOf(kind_)->setEnabled(enabled); }
    void setPreviousEnabled(bool enabled) override { form_.PrevButtonOf(kind_)->setEnabled(enabled); }
    // Only the number is shown: the box runs no command of its own.
    void setSpin(int number) override { form_.setSpin(kind_, number); }
    std::string title() const override {
        if (kind_ == RecordKind::Characters)
            return bytes(form_.Name->text());
        const QTextDocument* document = form_.MemoOf(kind_)->document();
        return document->isEmpty() ? std::string() : bytes(document->firstBlock().text());
    }

private:
    NotebookWindow& form_;
    RecordKind kind_;
};

void NotebookWindow::RandombClick() {
    const WaitCursor hourglass;
    CharacterCard card;
    card.skin = bytes(Skin->currentText());
    card.sex = bytes(Sex->currentText());
    card.name = bytes(Name->text());
    card.height = bytes(Height->text());
    card.weight = bytes(Weight->text());
    card.eyeColor = bytes(EyeColor->text());
    card.hairColor = bytes(HairColor->text());
    card.face = bytes(Face->text());
    std::vector<std::string> lines;
    // The card is filled field by field: when a table fails, the fields drawn
    // before it are shown and the error goes on to be reported.
    try {
        lines = randomCharacter(card, settings_);
    } catch (...) {
        showCard(*this, card);
        throw;
    }
    showCard(*this, card);
    for (const std::string& line : lines)
        Notes->appendPlainText(text(line));
}

void NotebookWindow::NamePopupPopup() {
    // Every name command is always offered.
    OddName1->setEnabled(true);
}

void NotebookWindow::NewName1Click() {
    Name->setText(text(newName(bytes(Skin->currentText()), bytes(Sex->currentText()))));
}

void NotebookWindow::OddName1Click() {
    // The Wordmaker holds the letter order the name is made from.
    emit oddNameRequested();
}

void NotebookWindow::setCharacterName(const std::string& name) {
    Name->setText(text(name));
}

void NotebookWindow::EditTraitList1Click() {
    if (const std::optional<std::string> trait = traits_->chooseTrait())
        Notes->appendPlainText(text(*trait));
}

void NotebookWindow::Wordmaker1Click() {
    emit wordmakerRequested();
}

void NotebookWindow::SpeedButton1Click() {
    KindDealPage characters(*this, RecordKind::Characters);
    KindDealPage scenes(*this, RecordKind::Scenes);
    KindDealPage plots(*this, RecordKind::Plots);
    KindDealPage objects(*this, RecordKind::Objects);
    // Each memo starts from what it shows, so a kind not dealt (unticked, or
    // after an error) keeps its text.
    std::vector<std::string> cLines = MemoLines(c);
    std::vector<std::string> sLines = MemoLines(s);
    std::vector<std::string> pLines = MemoLines(p);
    std::vector<std::string> objLines = MemoLines(ObjM);
    StimulateDeal deal{{&characters, cCharacter->isChecked(), &cLines},
                       {&scenes, cScene->isChecked(), &sLines},
                       {&plots, cPlots->isChecked(), &pLines},
                       {&objects, cObject->isChecked(), &objLines}};
    const std::array<DealtMemo, 4> memos{
        {{c, &cLines}, {s, &sLines}, {p, &pLines}, {ObjM, &objLines}}};
    try {
        dealStimulate(deal);
    } catch (...) {
        showDealt(memos);
        throw;
    }
    showDealt(memos);
}

void NotebookWindow::RandomCard1Click() {
    const std::optional<RecordKind> kind = ActiveKind();
    if (!kind)
        return; // the Stimulate page holds no records
    KindDealPage page(*this, *kind);
    randomCard(page, *kind == RecordKind::Characters);
    // As after any move between characters, Execute follows the shown notes.
    if (*kind == RecordKind::Characters)
        LIghtAble();
}

} // namespace pelvan
