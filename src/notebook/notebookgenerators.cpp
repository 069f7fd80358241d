// The notebook window's generators: the random character and the name
// suggestions on the Characters page, the trait list from the popup menu, the
// Stimulate deal and random cards.
#include "notebook/notebookwindow.h"

#include "common/settings.h"
#include "generators/cardmaker.h"
#include "generators/lettermodel.h"
#include "generators/stimulate.h"
#include "generators/traitlistdialog.h"
#include "notebook/recordmemo.h"
#include "platform/bytetext.h"
#include "platform/desktop.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QAbstractUndoItem>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace pelvan {

namespace {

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

// The fields of a character that the random character reads and writes.
CharacterCard cardOf(const CharacterRecord& record) {
    return CharacterCard{record.skin,   record.sex,      record.name,      record.height,
                         record.weight, record.eyeColor, record.hairColor, record.face};
}

// The character with the fields the random character draws (the sex it only
// reads).
CharacterRecord withCard(CharacterRecord record, const CharacterCard& card) {
    record.skin = card.skin;
    record.name = card.name;
    record.height = card.height;
    record.weight = card.weight;
    record.eyeColor = card.eyeColor;
    record.hairColor = card.hairColor;
    record.face = card.face;
    return record;
}

// The card's fields a roll drew, put back by Undo and again by Redo of the
// notes, together with the lines the roll added.
class CardUndo final : public QAbstractUndoItem {
public:
    using Show = std::function<void(const CharacterCard&)>;
    CardUndo(Show show, CharacterCard before, CharacterCard after)
        : show_(std::move(show)), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { show_(before_); }
    void redo() override { show_(after_); }

private:
    Show show_;
    CharacterCard before_;
    CharacterCard after_;
};

// A Stimulate memo and the lines dealt for it.
using DealtMemo = std::pair<QPlainTextEdit*, const std::vector<std::string>*>;

// Replaces a Stimulate memo's text only when the dealt lines differ, so a memo
// that was not dealt keeps its text exactly as the user left it.
void showDealt(const std::array<DealtMemo, 4>& memos) {
    for (const auto& [memo, lines] : memos) {
        if (memoLines(*memo) != *lines)
            setMemoLines(*memo, *lines);
    }
}

// Runs `action` when the scope ends, however it ends: what a generator made
// before an error is shown all the same.
template <typename Action> class AtScopeEnd final {
public:
    explicit AtScopeEnd(Action action) : action_(std::move(action)) {}
    ~AtScopeEnd() { action_(); }
    AtScopeEnd(const AtScopeEnd&) = delete;
    AtScopeEnd& operator=(const AtScopeEnd&) = delete;

private:
    Action action_;
};

} // namespace

// One record page over the notebook's own record operations: the kind's save
// and load, its count, its current record number and its controls.
class NotebookWindow::KindDealPage final : public DealPage {
public:
    KindDealPage(NotebookWindow& window, RecordKind kind) : window_(window), kind_(kind) {}

    int recordNumber() const override { return window_.notebook_.recordNumber(kind_); }
    void setRecordNumber(int number) override { window_.notebook_.setRecordNumber(kind_, number); }
    int recordCount() override { return window_.notebook_.recordCount(kind_); }
    void save() override { window_.saveRecord(kind_); }
    void show() override {
        // A character shown by a command is loaded, not typed: the Execute
        // button is not checked on the way.
        const FlagScope loading(window_.loadingCharacter_);
        window_.loadRecord(kind_);
    }
    std::vector<std::string> memoLines() const override {
        return pelvan::memoLines(window_.memoOf(kind_));
    }
    void clearMemo() override { window_.memoOf(kind_).clear(); }
    bool nextEnabled() const override { return window_.isEnabled(kind_, Command::Next); }
    void setNextEnabled(bool enabled) override { window_.enable(kind_, Command::Next, enabled); }
    void setPreviousEnabled(bool enabled) override {
        window_.enable(kind_, Command::Previous, enabled);
    }
    // Only the number is shown: the box runs no command of its own.
    void setSpin(int number) override { window_.navigation(kind_).showNumber(number); }
    std::string title() const override {
        if (kind_ == RecordKind::Characters)
            return bytesOfText(window_.nameEdit_->text());
        const QPlainTextEdit& memo = window_.memoOf(kind_);
        return memo.document()->isEmpty() ? std::string() : bytesOfText(firstMemoLine(memo));
    }

private:
    NotebookWindow& window_;
    RecordKind kind_;
};

void NotebookWindow::randomCharacter() {
    // A page that could not read its record keeps nothing put on it.
    if (isUnreadable(RecordKind::Characters))
        return;
    const CharacterRecord before = shownCharacter();
    CharacterCard card = cardOf(before);
    std::vector<std::string> lines;
    {
        const WaitCursor hourglass;
        // The card is filled field by field: when a table fails, the fields
        // drawn before it are shown and the error goes on to be reported.
        const AtScopeEnd showFields(
            [this, &card] { showCharacterFields(withCard(shownCharacter(), card)); });
        lines = pelvan::randomCharacter(card, settings_);
    }
    showRoll(before, lines);
    checkNameClash();
}

void NotebookWindow::showRoll(const CharacterRecord& before,
                              const std::vector<std::string>& lines) {
    const FlagScope rolling(rolling_);
    if (holdsLongLine(*notesMemo_)) {
        // Such notes take no typing, and so no undo either.
        std::vector<std::string> notes = memoLines(*notesMemo_);
        notes.resize(notes.size() - std::min(rollLines_, notes.size()));
        notes.insert(notes.end(), lines.begin(), lines.end());
        setMemoLines(*notesMemo_, notes);
        rollLines_ = lines.size();
        return;
    }
    // One edit of the notes, so one Undo takes back the whole roll.
    QTextDocument* document = notesMemo_->document();
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    if (rollLines_ > 0) {
        QTextBlock first = document->lastBlock();
        for (std::size_t i = 1; i < rollLines_ && first.previous().isValid(); ++i)
            first = first.previous();
        // The line break before the roll's lines goes with them.
        cursor.setPosition(first.previous().isValid() ? first.position() - 1 : 0);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    for (const std::string& line : lines) {
        cursor.movePosition(QTextCursor::End);
        if (!document->isEmpty())
            cursor.insertBlock();
        cursor.insertText(textOfBytes(line));
    }
    document->appendUndoItem(new CardUndo(
        [this](const CharacterCard& card) {
            showCharacterFields(withCard(shownCharacter(), card));
        },
        cardOf(before), cardOf(shownCharacter())));
    cursor.endEditBlock();
    rollLines_ = lines.size();
    // Ctrl+Z reaches the notes, whose Undo takes the roll back.
    cursor.movePosition(QTextCursor::End);
    notesMemo_->setTextCursor(cursor);
    notesMemo_->setFocus();
}

void NotebookWindow::newName() {
    if (isUnreadable(RecordKind::Characters))
        return;
    nameEdit_->setText(
        textOfBytes(pelvan::newName(bytesOfText(raceBox_->currentText()),
                                    bytesOfText(sexBox_->currentText()), settings_.origin)));
    checkNameClash();
}

void NotebookWindow::setCharacterName(const std::string& name) {
    if (isUnreadable(RecordKind::Characters))
        return;
    nameEdit_->setText(textOfBytes(name));
    checkNameClash();
}

void NotebookWindow::editTraitList() {
    const std::optional<std::string> trait = traitList_->chooseTrait();
    if (trait && !isUnreadable(RecordKind::Characters))
        appendMemoLine(*notesMemo_, *trait);
}

void NotebookWindow::deal() {
    KindDealPage characters(*this, RecordKind::Characters);
    KindDealPage scenes(*this, RecordKind::Scenes);
    KindDealPage plots(*this, RecordKind::Plots);
    KindDealPage objects(*this, RecordKind::Objects);
    // Each memo starts from what it shows, so a kind not dealt (unticked, or
    // after an error) keeps its text.
    std::vector<std::string> characterLines = memoLines(*dealtCharacterMemo_);
    std::vector<std::string> sceneLines = memoLines(*dealtSceneMemo_);
    std::vector<std::string> plotLines = memoLines(*dealtPlotMemo_);
    std::vector<std::string> objectLines = memoLines(*dealtObjectMemo_);
    StimulateDeal dealing{{&characters, dealCharacterBox_->isChecked(), &characterLines},
                          {&scenes, dealSceneBox_->isChecked(), &sceneLines},
                          {&plots, dealPlotBox_->isChecked(), &plotLines},
                          {&objects, dealObjectBox_->isChecked(), &objectLines}};
    const std::array<DealtMemo, 4> memos{{{dealtCharacterMemo_, &characterLines},
                                          {dealtSceneMemo_, &sceneLines},
                                          {dealtPlotMemo_, &plotLines},
                                          {dealtObjectMemo_, &objectLines}}};
    const AtScopeEnd showMemos([&memos] { showDealt(memos); });
    dealStimulate(dealing);
}

void NotebookWindow::randomCard() {
    const std::optional<RecordKind> kind = activeKind();
    if (!kind)
        return; // the Stimulate page holds no records
    KindDealPage page(*this, *kind);
    pelvan::randomCard(page, *kind == RecordKind::Characters);
    // As after any move between characters, Execute follows the shown notes.
    if (*kind == RecordKind::Characters)
        updateLoadDocument();
}

} // namespace pelvan
