#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QAction;
class QSpinBox;
class QToolButton;

namespace pelvan {

// Shows the texts of tool buttons beside their icons while `page` is wide
// enough for them, icons alone otherwise. The groups come in the order their
// texts are given room: the first group's texts show first.
class ButtonTexts final : public QObject {
public:
    ButtonTexts(QWidget* page, std::vector<std::vector<QToolButton*>> groups);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QWidget* page_;
    std::vector<std::vector<QToolButton*>> groups_;
};

// A button's hint naming the key that does the same: "Save (Ctrl+S)"; the
// hint alone when there is no key.
QString hintWithKey(const QString& hint, const QKeySequence& key);

// The row that moves a record page between its records: first, previous, next,
// last, add, and jump to the number in the box. Each is an action of the row,
// shared by its button and, for the first four, by a key that acts while the
// row's page is in front (and its action enabled).
class RecordNavigation final : public QWidget {
    Q_OBJECT
public:
    enum class Command { First, Previous, Next, Last, Add, Jump };
    static constexpr std::array<Command, 6> kCommands{Command::First, Command::Previous,
                                                      Command::Next,  Command::Last,
                                                      Command::Add,   Command::Jump};

    static constexpr QKeyCombination kFirstKey{Qt::ALT, Qt::Key_Home};
    static constexpr QKeyCombination kPreviousKey{Qt::ALT, Qt::Key_Left};
    static constexpr QKeyCombination kNextKey{Qt::ALT, Qt::Key_Right};
    static constexpr QKeyCombination kLastKey{Qt::ALT, Qt::Key_End};

    explicit RecordNavigation(QWidget* parent = nullptr);

    QAction* action(Command command) const { return actions_[std::size_t(command)]; }
    // The row's buttons, in their order.
    std::vector<QToolButton*> buttons() const;

    // Shows `number` in the number box, whose maximum grows to it when needed;
    // the box runs no command of its own.
    void showNumber(int number);
    // The box offers the numbers 1 to `count` (at least 1).
    void offerNumbers(int count);
    int numbersOffered() const;
    // Puts `number` into the box as typing does: within the numbers offered.
    void typeNumber(int number);
    // The number typed in the box; 1 when it holds no number.
    int typedNumber() const;

private:
    std::array<QAction*, 6> actions_{};
    QSpinBox* recordNumberBox_ = nullptr;
};

} // namespace pelvan
