/*
 * Makes the actions that carry a window's commands, and push buttons bound to them, so a menu
 * item, a key and a button reach one handler and share one enabled state.
 */
#include "generators/windowcommands.h"

#include <QAction>
#include <QPushButton>

namespace pelvan {

namespace {

void followEnabled(QPushButton* button, const QAction* command) {
    button->setEnabled(command->isEnabled());
}

} // namespace

QAction* commandAction(QObject* parent, const char* objectName, const QString& text, bool enabled) {
    auto* action = new QAction(text, parent);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setEnabled(enabled);
    return action;
}

QPushButton* commandButton(QWidget* parent, const char* objectName, const QString& caption,
                           QAction* command) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAutoDefault(false);
    followEnabled(button, command);
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    // Runs on every change the action reports, not only enabling; the button is the connection's
    // context object, so the connection ends when the button is destroyed.
    QObject::connect(command, &QAction::changed, button,
                     [button, command] { followEnabled(button, command); });
    return button;
}

} // namespace pelvan
