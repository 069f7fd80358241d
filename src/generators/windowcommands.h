#pragma once

#include <QString>

class QAction;
class QObject;
class QPushButton;
class QWidget;

namespace pelvan {

// A window's command: an action of that object name, shared by its menu item,
// button and key.
QAction* commandAction(QObject* parent, const char* objectName, const QString& text,
                       bool enabled = true);

// A push button for `command`: a click triggers it, and the button is enabled
// exactly while the command is. `caption` may carry a mnemonic. The button is
// no dialog's automatic default.
QPushButton* commandButton(QWidget* parent, const char* objectName, const QString& caption,
                           QAction* command);

} // namespace pelvan
