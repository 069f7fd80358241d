/*
 * Routes every message box through one interface. The base showDetailed folds the details into the
 * text, for boxes that can show only text. The desktop class does the reverse: its show calls its
 * own showDetailed with no details, so one QMessageBox path sets the icon, the buttons and the
 * default and escape keys, then maps the button pressed back to a MessageAnswer.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace pelvan {

MessageAnswer MessageBoxes::showDetailed(QWidget* parent, const QString& caption,
                                         const QString& text, const QString& details,
                                         MessageKind kind, MessageButtons buttons) {
    // The details follow a blank line; empty details leave the text unchanged. With text "Saved"
    // and details "a.txt" the box shows "Saved\n\na.txt".
    return show(parent, caption, details.isEmpty() ? text : text + QStringLiteral("\n\n") + details,
                kind, buttons);
}

MessageAnswer DesktopMessageBoxes::show(QWidget* parent, const QString& caption,
                                        const QString& text, MessageKind kind,
                                        MessageButtons buttons) {
    // Empty details give a box without a details button, so a plain message looks the same as one
    // from show.
    return showDetailed(parent, caption, text, QString(), kind, buttons);
}

MessageAnswer DesktopMessageBoxes::showDetailed(QWidget* parent, const QString& caption,
                                                const QString& text, const QString& details,
                                                MessageKind kind, MessageButtons buttons) {
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setText(text);
    // Behind "Show Details...", in a scrolling field of its own.
    box.setDetailedText(details);
    switch (kind) {
    case MessageKind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageKind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageKind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case MessageKind::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        // The program asks yes or no only before letting something go: Enter
        // keeps it.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Enter answers Yes and Escape answers Cancel, as the enum's comment promises.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // exec() runs the box modally and returns the standard button that closed it.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    // Any other result means the box was closed without a listed button, and the answer depends on
    // the buttons: Cancel for YesNoCancel, No for YesNo, Ok for Ok and OkCancel.
    default:
        if (buttons == MessageButtons::YesNoCancel)
            return MessageAnswer::Cancel;
        return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
    }
}

// The box sits over the active window; when no window is active the parent is null and the box
// stands alone.
void showError(MessageBoxes& messages, const QString& text) {
    messages.show(QApplication::activeWindow(), QStringLiteral("Pelvan"), text, MessageKind::Error,
                  MessageButtons::Ok);
}

} // namespace pelvan
