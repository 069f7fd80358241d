#pragma once

#include <cstdint>
#include <functional>

#include <QColor>
#include <QFont>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QObject;
class QPushButton;
class QPalette;
class QWidget;

namespace pelvan {

// Registers substitutes for the font families the windows are designed with:
// "System" and "MS Sans Serif" become the desktop's sans face, "Playbill" a
// bold display face.
void installFontSubstitutions();

// The colour a 32-bit colour value stands for; scheme colours
// (0x80000000 + k) map to the matching palette role.
QColor colourOf(std::uint32_t value, const QPalette& palette);

// The 32-bit value stored for a colour (always a plain colour).
std::uint32_t colourValueOf(const QColor& colour);

// A font of the given family and pixel height.
QFont pixelFont(const QString& family, int pixels, bool bold = false);

// Makes `label` the caption of `control`: the label's mnemonic moves the
// focus to the control, and assistive tools name the control by the label's
// words (without the mnemonic mark and a closing colon).
void captionControl(QLabel* label, QWidget* control);
// Names a control for a screen reader. An editable chooser's text field,
// where the reader lands, gets the same name.
void nameControl(QWidget* control, const QString& name);

// A caption as shown, its mnemonic marks taken out: "E&xit" -> "Exit",
// "&&" -> "&".
QString shownCaption(const QString& caption);

// A caption's words as a reader hears them: "&Group name:" -> "Group name".
QString spokenCaption(const QString& caption);

// Runs `action` when Enter or Return is pressed while `widget` has the focus:
// the keyboard's way to do what a click or double-click on a list item does.
void onEnterKey(QWidget* widget, const std::function<void()>& action);

// For a dialog whose close box does not mean Cancel: a plain Escape clicks
// `cancel` instead of closing the dialog. True when `event` was that Escape
// (and is handled); anything else goes on to the dialog's own handling.
bool escapeClicks(QKeyEvent* event, QAbstractButton* cancel);

// Makes F1 anywhere in `window` do what `help`, the window's "Help" item,
// does.
void helpOnF1(QWidget* window, QAction* help);

// A window's command: an action of that object name, shared by its menu item,
// button and key.
QAction* commandAction(QObject* parent, const char* objectName, const QString& text,
                       bool enabled = true);

// A push button for `command`: a click triggers it, and the button is enabled
// exactly while the command is. `caption` may carry a mnemonic. The button is
// no dialog's automatic default.
QPushButton* commandButton(QWidget* parent, const char* objectName, const QString& caption,
                           QAction* command);

// The window's "Help" command ("helpAction"), which F1 anywhere in the window
// triggers too.
QAction* helpCommand(QWidget* window);

// The window's pop-up menu ("popupMenu"), which a right click on the window
// opens; popUpOnRightClick adds other places it opens from. A screen reader
// announces it as "Context menu".
QMenu* popupMenu(QWidget* window);

// Names each menu of a menu bar for a screen reader by its title ("File");
// call once the menus are added.
void nameMenus(QMenuBar* bar);
void popUpOnRightClick(QMenu* menu, QWidget* target);

// The text as one line: CR LF, CR, LF, U+2028 and U+2029 each become one
// blank.
QString oneLine(const QString& text);

// Every field of `window` (its line edits, a combo box's included) holds one
// line: a line break pasted or typed into one becomes a blank, so a record, a
// setting or a group entry written from it stays on its line.
void keepFieldsOnOneLine(QWidget* window);

// Makes `field` at least wide enough to show a path of `characters` letters
// and slashes of either case whole (a folder a few levels deep in the home
// folder), its frame, margins and the cursor at its end included.
void leaveRoomForPath(QLineEdit* field, int characters = 60);

// The mouse cursor shows the hourglass while this lives.
class WaitCursor final {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace pelvan
