/*
 * Builds the page of a text record: a navigation row, a heading with the start of the record's
 * first line, a hidden line for the reason a record could not be read, and a memo with its lines.
 * The memo document's modified flag decides whether the heading follows the first line: showRecord
 * and showAddedRecord clear it and set the heading themselves, while blank and the user's typing
 * make followFirstLine copy the first line into the heading. showUnreadable makes the memo
 * read-only and puts the reason where the heading was; showReadable, called by both show methods,
 * undoes that.
 */
#include "notebook/textrecordpage.h"

#include "notebook/recordmemo.h"
#include "notebook/recordnavigation.h"
#include "platform/bytetext.h"
#include "platform/desktop.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace pelvan {

namespace {

// The first line of every added or blanked record.
constexpr const char* kDefaultLine = "[default]";

// The heading shows the start of the title: the window is narrower than a
// few hundred characters, and a label lays out all it holds.
constexpr qsizetype kHeadingCharacters = 512;

QString headingText(const QString& title) {
    // left() counts UTF-16 units, so a character beyond U+FFFF takes two of the 512.
    return title.left(kHeadingCharacters);
}

QLabel* heading(QWidget* parent, int pixels) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("heading"));
    label->setFont(pixelFont(QStringLiteral("Playbill"), pixels));
    QPalette palette = label->palette();
    // Black text whatever the palette in use.
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    // A long title is cut at the window's edge instead of widening the window.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // One line of the font plus two pixels, so the heading never grows taller.
    label->setFixedHeight(QFontMetrics(label->font()).height() + 2);
    return label;
}

QString pageName(RecordKind kind) {
    // The object name is the lowercased caption followed by "Page".
    return QString::fromLatin1(kindInfo(kind).caption).toLower() + QStringLiteral("Page");
}

} // namespace

QLabel* unreadableLine(QWidget* parent) {
    auto* line = new QLabel(parent);
    line->setObjectName(QStringLiteral("unreadableLine"));
    line->setWordWrap(true);
    // Plain text, so a reason holding markup characters shows as written.
    line->setTextFormat(Qt::PlainText);
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->hide();
    return line;
}

TextRecordPage::TextRecordPage(RecordKind kind, int headingPixels, QWidget* parent)
    : QWidget(parent) {
    setObjectName(pageName(kind));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    navigation_ = new RecordNavigation(this);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(navigation_);
    row->addStretch();
    column->addLayout(row);
    heading_ = heading(this, headingPixels);
    column->addWidget(heading_);
    unreadableLine_ = unreadableLine(this);
    column->addWidget(unreadableLine_);
    memo_ = recordMemo(this, QStringLiteral("memo"));
    memo_->setAccessibleName(QString::fromLatin1(kindInfo(kind).caption));
    column->addWidget(memo_, 1);
    // textChanged fires on every change; followFirstLine acts only while the document is marked
    // modified.
    connect(memo_, &QPlainTextEdit::textChanged, this, &TextRecordPage::followFirstLine);
    new ButtonTexts(this, {navigation_->buttons()});
}

TextRecord TextRecordPage::record() const {
    return TextRecord{memoLines(*memo_)};
}

void TextRecordPage::showRecord(const TextRecord& record) {
    showReadable();
    setMemoLines(*memo_, record.lines);
    memo_->document()->setModified(false);
    // A UTF-8 character takes at most four bytes, and each undecodable byte becomes one character,
    // so 2048 bytes hold at least the 512 characters that headingText keeps.
    heading_->setText(
        record.lines.empty()
            ? QString()
            : headingText(textOfBytes(
                  std::string_view(record.lines.front()).substr(0, kHeadingCharacters * 4))));
}

void TextRecordPage::showAddedRecord(std::vector<std::string> lines) {
    // A template's first line is replaced, not kept; an empty template gets the single line.
    if (lines.empty())
        lines.emplace_back(kDefaultLine);
    else
        lines.front() = kDefaultLine;
    showReadable();
    setMemoLines(*memo_, lines);
    memo_->document()->setModified(false);
    // The heading stays empty until the user edits the memo.
    heading_->clear();
}

void TextRecordPage::blank() {
    // Blanking is the user's change of the record: the heading follows it.
    setMemoLines(*memo_, {kDefaultLine});
    // Marked modified so that followFirstLine puts "[default]" in the heading.
    memo_->document()->setModified(true);
    followFirstLine();
}

void TextRecordPage::showUnreadable(const QString& why) {
    memo_->clear();
    // Cleared and then marked unmodified, so the empty page does not look edited.
    memo_->document()->setModified(false);
    memo_->setReadOnly(true);
    heading_->clear();
    heading_->hide(); // the reason stands where the title would
    unreadableLine_->setText(why);
    unreadableLine_->show();
}

bool TextRecordPage::isUnreadable() const {
    return isReadOnlyByPage(*memo_);
}

void TextRecordPage::showReadable() {
    memo_->setReadOnly(false);
    unreadableLine_->hide();
    heading_->show();
}

void TextRecordPage::followFirstLine() {
    if (memo_->document()->isModified())
        heading_->setText(headingText(firstMemoLine(*memo_)));
}

} // namespace pelvan
