#pragma once

#include <QString>

class QAction;
class QPushButton;
class QWidget;

namespace pelvan {

// A push button for `command`: a click triggers it, and the button is enabled
// exactly while the command is. `caption` may carry a mnemonic. The button is
// no dialog's automatic default.
QPushButton* commandButton(QWidget* parent, const char* objectName, const QString& caption,
                           QAction* command);

} // namespace pelvan
