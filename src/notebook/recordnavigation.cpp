/*
 * Builds the navigation row of a record page and fits tool-button texts to a page's width.
 * RecordNavigation makes one action and one button for each entry of the command table, in table
 * order, and then the number box. ButtonTexts refits on each Resize or Show of its page, dropping
 * texts group by group until the page's minimum width fits within its width.
 */
#include "notebook/recordnavigation.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLayout>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

namespace pelvan {

namespace {

constexpr int kButtonSize = 25;

struct CommandLook {
    const char* name; // the action's; its button's ends in "Button"
    QStyle::StandardPixmap icon;
    const char* hint;
    QKeySequence key;
};

// The entries follow RecordNavigation::Command's order, because the constructor stores action i at
// actions_[i] and action(Command) indexes by the enum's value.
const std::array<CommandLook, 6>& commandLooks() {
    static const std::array<CommandLook, 6> looks{{
        {"firstRecord", QStyle::SP_MediaSkipBackward, "First record",
         QKeySequence(RecordNavigation::kFirstKey)},
        {"previousRecord", QStyle::SP_MediaSeekBackward, "Previous record",
         QKeySequence(RecordNavigation::kPreviousKey)},
        {"nextRecord", QStyle::SP_MediaSeekForward, "Next record",
         QKeySequence(RecordNavigation::kNextKey)},
        {"lastRecord", QStyle::SP_MediaSkipForward, "Last record",
         QKeySequence(RecordNavigation::kLastKey)},
        {"addRecord", QStyle::SP_FileDialogNewFolder, "Add a record", QKeySequence()},
        {"jumpToRecord", QStyle::SP_ArrowRight, "Jump to number", QKeySequence()},
    }};
    return looks;
}

// A layout's items measure their widgets afresh: a layout remembers the sizes
// it measured until it is laid out again.
void forgetSizes(QLayoutItem* item) {
    // Invalidates the item and every nested item, so the next minimumSizeHint() measures the
    // buttons as just restyled instead of with the sizes the layout remembered.
    item->invalidate();
    if (QLayout* layout = item->layout()) {
        for (int i = 0; QLayoutItem* child = layout->itemAt(i); ++i)
            forgetSizes(child);
    }
}

} // namespace

ButtonTexts::ButtonTexts(QWidget* page, std::vector<std::vector<QToolButton*>> groups)
    : QObject(page), page_(page), groups_(std::move(groups)) {
    // Icons alone until the page is laid out at its width.
    page_->installEventFilter(this);
}

bool ButtonTexts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

void ButtonTexts::fit() {
    // As many groups show their texts as the page's width allows.
    const auto show = [this](std::size_t groups) {
        // Groups before index `groups` get their texts. A button with text may widen to its size
        // hint but not shrink below it; an icon-only button is held at kButtonSize.
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            for (QToolButton* button : groups_[i]) {
                const bool text = i < groups;
                button->setToolButtonStyle(text ? Qt::ToolButtonTextBesideIcon
                                                : Qt::ToolButtonIconOnly);
                // A text is shown whole or not at all.
                button->setMinimumWidth(text ? button->sizeHint().width() : kButtonSize);
                button->setMaximumWidth(text ? QWIDGETSIZE_MAX : kButtonSize);
            }
        }
    };
    // Tries the most texts first. With three groups, the counts 3, 2 and 1 are tried in turn, and
    // the first whose minimum width is at most the page's width stays; if even 1 is too wide,
    // icons alone are shown.
    for (std::size_t groups = groups_.size(); groups > 0; --groups) {
        show(groups);
        forgetSizes(page_->layout());
        if (page_->minimumSizeHint().width() <= page_->width())
            return;
    }
    show(0);
}

std::vector<QToolButton*> RecordNavigation::buttons() const {
    std::vector<QToolButton*> all;
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        all.push_back(button);
    return all;
}

QString hintWithKey(const QString& hint, const QKeySequence& key) {
    if (key.isEmpty())
        return hint;
    // Gives, for example, "First record (Alt+Home)", with the key written as the platform shows
    // it.
    return QStringLiteral("%1 (%2)").arg(hint, key.toString(QKeySequence::NativeText));
}

RecordNavigation::RecordNavigation(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("navigation"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const CommandLook& look = commandLooks()[i];
        const QString hint = QString::fromLatin1(look.hint);
        // The button shows this action through setDefaultAction, so disabling the action disables
        // the button and the key alike.
        auto* action = new QAction(style()->standardIcon(look.icon), hint, this);
        action->setObjectName(QString::fromLatin1(look.name) + QStringLiteral("Action"));
        action->setToolTip(hintWithKey(hint, look.key));
        action->setShortcut(look.key);
        actions_[i] = action;

        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(look.name) + QStringLiteral("Button"));
        button->setDefaultAction(action);
        button->setAccessibleName(hint);
        button->setFixedSize(kButtonSize, kButtonSize);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row->addWidget(button);
        // An 8-pixel gap after the fourth button sets the moving commands apart from add and jump.
        if (i == 3)
            row->addSpacing(8);
    }
    recordNumberBox_ = new QSpinBox(this);
    recordNumberBox_->setObjectName(QStringLiteral("recordNumberBox"));
    recordNumberBox_->setRange(1, 1);
    recordNumberBox_->setValue(1);
    recordNumberBox_->setFixedWidth(64);
    recordNumberBox_->setAccessibleName(QStringLiteral("Record number"));
    row->addWidget(recordNumberBox_);
}

void RecordNavigation::showNumber(int number) {
    // setValue() clamps to the range, so the maximum is raised first: showing 9 in a box offering
    // 1 to 5 makes it offer 1 to 9.
    if (number > recordNumberBox_->maximum())
        recordNumberBox_->setMaximum(number);
    recordNumberBox_->setValue(number);
}

void RecordNavigation::offerNumbers(int count) {
    // A count of 0 still offers 1, and a lower maximum clamps the current value.
    recordNumberBox_->setRange(1, std::max(1, count));
}

int RecordNavigation::numbersOffered() const {
    return recordNumberBox_->maximum();
}

void RecordNavigation::typeNumber(int number) {
    // Unlike showNumber(), the range stays as it is: 12 in a box offering 1 to 5 becomes 5.
    recordNumberBox_->setValue(number);
}

int RecordNavigation::typedNumber() const {
    bool ok = false;
    // cleanText() drops any prefix or suffix; an empty or non-numeric text fails toInt() and gives
    // 1.
    const int value = recordNumberBox_->cleanText().trimmed().toInt(&ok);
    return ok ? value : 1;
}

} // namespace pelvan
