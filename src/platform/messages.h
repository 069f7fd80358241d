#pragma once

#include <QString>

class QWidget;

namespace pelvan {

enum class MessageKind { Information, Warning, Error, Question };
// YesNoCancel: Yes is the default, and Escape or the close box answer Cancel.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// Every message box of the program goes through this wrapper, so tests can
// answer it and read its texts.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                               MessageKind kind = MessageKind::Information,
                               MessageButtons buttons = MessageButtons::Ok) = 0;
    // A message with `details` (a long list, say) the writer can open and
    // scroll, so the message itself stays small. Boxes that have no place for
    // details show them after the text.
    virtual MessageAnswer showDetailed(QWidget* parent, const QString& caption, const QString& text,
                                       const QString& details,
                                       MessageKind kind = MessageKind::Information,
                                       MessageButtons buttons = MessageButtons::Ok);
};

// Real message boxes (QMessageBox, modal, the caption as window title).
class DesktopMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* parent, const QString& caption, const QString& text,
                       MessageKind kind, MessageButtons buttons) override;
    MessageAnswer showDetailed(QWidget* parent, const QString& caption, const QString& text,
                               const QString& details, MessageKind kind,
                               MessageButtons buttons) override;
};

// The message every error that ends a command gets: `text` in an error box
// captioned "Pelvan", over the active window.
void showError(MessageBoxes& messages, const QString& text);

} // namespace pelvan
