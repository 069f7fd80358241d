/*
 * Helpers that give the windows their fonts, colours, captions, keys and commands on Qt. Stored
 * 32-bit colours decode through colourOf and encode through colourValueOf. Captions lose their
 * mnemonic marks in shownCaption and spokenCaption, which captionControl and nameMenus use for
 * accessible names. Commands are QActions from commandAction, to which commandButton, helpOnF1 and
 * popupMenu tie buttons, F1 and right clicks; the line-edit helpers keep fields on one line and
 * wide enough for a path.
 */
#include "platform/desktop.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <array>

namespace pelvan {

namespace {

constexpr std::uint32_t kSchemeColourBase = 0x80000000u; // + k: the k-th scheme colour
// The one plain value that colourOf turns into a fully transparent colour instead of an RGB one.
constexpr std::uint32_t kColourNone = 0x1FFFFFFFu;

// One palette entry, its colour group and role, that a scheme colour is read from.
struct SchemeRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The desktop scheme colours 0..24 in the order the stored values number them.
constexpr std::array<SchemeRole, 25> kSchemeRoles{{
    {QPalette::Active, QPalette::Mid},               // clScrollBar
    {QPalette::Active, QPalette::Dark},              // clBackground
    {QPalette::Active, QPalette::Highlight},         // clActiveCaption
    {QPalette::Inactive, QPalette::Highlight},       // clInactiveCaption
    {QPalette::Active, QPalette::Window},            // clMenu
    {QPalette::Active, QPalette::Base},              // clWindow
    {QPalette::Active, QPalette::Shadow},            // clWindowFrame
    {QPalette::Active, QPalette::WindowText},        // clMenuText
    {QPalette::Active, QPalette::Text},              // clWindowText
    {QPalette::Active, QPalette::HighlightedText},   // clCaptionText
    {QPalette::Active, QPalette::Window},            // clActiveBorder
    {QPalette::Inactive, QPalette::Window},          // clInactiveBorder
    {QPalette::Active, QPalette::Dark},              // clAppWorkSpace
    {QPalette::Active, QPalette::Highlight},         // clHighlight
    {QPalette::Active, QPalette::HighlightedText},   // clHighlightText
    {QPalette::Active, QPalette::Button},            // clBtnFace
    {QPalette::Active, QPalette::Dark},              // clBtnShadow
    {QPalette::Disabled, QPalette::Text},            // clGrayText
    {QPalette::Active, QPalette::ButtonText},        // clBtnText
    {QPalette::Inactive, QPalette::HighlightedText}, // clInactiveCaptionText
    {QPalette::Active, QPalette::Light},             // clBtnHighlight
    {QPalette::Active, QPalette::Shadow},            // cl3DDkShadow
    {QPalette::Active, QPalette::Midlight},          // cl3DLight
    {QPalette::Active, QPalette::ToolTipText},       // clInfoText
    {QPalette::Active, QPalette::ToolTipBase},       // clInfoBk
}};

} // namespace

// Each call adds these families to those Qt tries when the named family is missing; both system
// family names share the same sans list.
void installFontSubstitutions() {
    const QStringList sans{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans"),
                           QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans")};
    QFont::insertSubstitutions(QStringLiteral("System"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("Playbill"),
                               {QStringLiteral("DejaVu Serif Condensed"),
                                QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif"),
                                QStringLiteral("Noto Serif")});
}

// Values from kSchemeColourBase up pick a palette entry by index, and an index past the table
// falls back to the text colour. Other values hold red in the low byte, then green, then blue:
// 0x00FF8000 gives red 0x00, green 0x80, blue 0xFF.
QColor colourOf(std::uint32_t value, const QPalette& palette) {
    if (value >= kSchemeColourBase) {
        const std::uint32_t index = value - kSchemeColourBase;
        if (index < kSchemeRoles.size())
            return palette.color(kSchemeRoles[index].group, kSchemeRoles[index].role);
        return palette.color(QPalette::Text);
    }
    if (value == kColourNone)
        return QColor(Qt::transparent);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The inverse of colourOf's plain branch; alpha is dropped, and the result is at most 0x00FFFFFF,
// below both kColourNone and kSchemeColourBase, so it always reads back as a plain colour.
std::uint32_t colourValueOf(const QColor& colour) {
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) |
           (std::uint32_t(colour.blue()) << 16);
}

QFont pixelFont(const QString& family, int pixels, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Qt keeps override cursors on a stack, so nested WaitCursor objects each undo only their own
// push.
WaitCursor::WaitCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
    QApplication::restoreOverrideCursor();
}

void captionControl(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    // The accessible name is the label's text less its mnemonic and closing colon, so "&Name:"
    // names the control "Name".
    nameControl(control, spokenCaption(label->text()));
}

void nameControl(QWidget* control, const QString& name) {
    control->setAccessibleName(name);
    // An editable combo box passes the focus to its inner line edit, which is where the reader
    // announces, so that edit gets the name too.
    if (auto* chooser = qobject_cast<QComboBox*>(control);
        chooser != nullptr && chooser->isEditable())
        chooser->lineEdit()->setAccessibleName(name);
}

void onEnterKey(QWidget* widget, const std::function<void()>& action) {
    // Return and the keypad's Enter each get a shortcut; Qt::WidgetShortcut fires it only while
    // widget itself has the focus, and the shortcuts are children of widget, living as long as it
    // does.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), widget);
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, widget, action);
    }
}

bool escapeClicks(QKeyEvent* event, QAbstractButton* cancel) {
    // An Escape with any modifier held is left to the dialog.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier)
        return false;
    cancel->click();
    return true;
}

void helpOnF1(QWidget* window, QAction* help) {
    // A shortcut of the window's own: the menu items carry no shortcut keys.
    auto* shortcut = new QShortcut(QKeySequence::HelpContents, window);
    QObject::connect(shortcut, &QShortcut::activated, help, &QAction::trigger);
}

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
    // Without auto-default, Enter in a dialog does not press this button merely because it has the
    // focus.
    button->setAutoDefault(false);
    button->setEnabled(command->isEnabled());
    QObject::connect(button, &QPushButton::clicked, command, &QAction::trigger);
    // Keeps following the action's later enabling; QAction::changed also fires for a new text,
    // which just copies the same state again.
    QObject::connect(command, &QAction::changed, button,
                     [button, command] { button->setEnabled(command->isEnabled()); });
    return button;
}

QAction* helpCommand(QWidget* window) {
    QAction* help = commandAction(window, "helpAction", QStringLiteral("Help"));
    helpOnF1(window, help);
    return help;
}

QMenu* popupMenu(QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("popupMenu"));
    menu->setAccessibleName(QStringLiteral("Context menu"));
    // The menu pops up at the right-clicked point, mapped from the window to the screen.
    popUpOnRightClick(menu, window);
    return menu;
}

void nameMenus(QMenuBar* bar) {
    // Only the bar's direct child menus are named; submenus below them are not touched here.
    for (QMenu* menu : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        menu->setAccessibleName(spokenCaption(menu->title()));
}

void popUpOnRightClick(QMenu* menu, QWidget* target) {
    target->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(target, &QWidget::customContextMenuRequested, menu,
                     [menu, target](const QPoint& at) { menu->popup(target->mapToGlobal(at)); });
}

QString oneLine(const QString& text) {
    QString line = text;
    // CR LF is replaced first so the pair becomes one blank, not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar& c : line) {
        if (c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    }
    return line;
}

namespace {

// Does nothing unless the field holds a break. The new cursor position is the length of the text
// before the cursor, flattened on its own: with "ab", CR LF, "cd" and the cursor at 6, the left
// part flattens to "ab cd" and the cursor goes to 5.
void flattenLineBreaks(QLineEdit* field) {
    const QString text = field->text();
    const QString line = oneLine(text);
    if (line == text)
        return;
    const int cursor = int(oneLine(text.left(field->cursorPosition())).size());
    field->setText(line);
    field->setCursorPosition(cursor);
}

} // namespace

void keepFieldsOnOneLine(QWidget* window) {
    // textEdited fires for user edits only, so the setText in flattenLineBreaks does not set it
    // off again. Only line edits that exist at the time of the call are connected.
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [field] { flattenLineBreaks(field); });
}

void leaveRoomForPath(QLineEdit* field, int characters) {
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ/");
    const QFontMetrics metrics = field->fontMetrics();
    // The sample's mean advance times the count, rounded up: a sample 500 pixels wide over its 53
    // characters at 60 characters gives (30000 + 52) / 53 = 567.
    const int text = (metrics.horizontalAdvance(letters) * characters + int(letters.size()) - 1) /
                     int(letters.size());
    // What the line edit keeps beside its text: its own margin either side,
    // the cursor, the text and contents margins set on it, and the frame the
    // style draws.
    constexpr int kEditMargin = 2;
    constexpr int kCursor = 1;
    const QMargins margins = field->textMargins() + field->contentsMargins();
    const QSize contents(text + 2 * kEditMargin + kCursor + margins.left() + margins.right(),
                         metrics.height());
    QStyleOptionFrame option;
    option.initFrom(field);
    // The frame width has to be set in the option before the style adds frame and padding to the
    // contents size.
    option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    field->setMinimumWidth(
        field->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, field).width());
}

QString shownCaption(const QString& caption) {
    QString shown;
    shown.reserve(caption.size());
    // A lone "&" at the very end is kept as shown, since skipping needs a character after it.
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i; // "&x" is x, "&&" a literal ampersand
        shown += caption[i];
    }
    return shown;
}

QString spokenCaption(const QString& caption) {
    // Trimmed both before and after the colon goes, so "Name :" gives "Name".
    QString words = shownCaption(caption).trimmed();
    if (words.endsWith(u':'))
        words.chop(1);
    return words.trimmed();
}

} // namespace pelvan
