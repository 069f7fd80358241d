#include "notebook/recordnavigation.h"

#include <QAction>
#include <QHBoxLayout>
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

} // namespace

QString hintWithKey(const QString& hint, const QKeySequence& key) {
    if (key.isEmpty())
        return hint;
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
        row->addWidget(button);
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
    if (number > recordNumberBox_->maximum())
        recordNumberBox_->setMaximum(number);
    recordNumberBox_->setValue(number);
}

void RecordNavigation::offerNumbers(int count) {
    recordNumberBox_->setRange(1, std::max(1, count));
}

int RecordNavigation::numbersOffered() const {
    return recordNumberBox_->maximum();
}

void RecordNavigation::typeNumber(int number) {
    recordNumberBox_->setValue(number);
}

int RecordNavigation::typedNumber() const {
    bool ok = false;
    const int value = recordNumberBox_->cleanText().trimmed().toInt(&ok);
    return ok ? value : 1;
}

} // namespace pelvan
