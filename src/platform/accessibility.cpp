/*
 * Installs a Qt accessibility factory and an application-wide event filter. The factory gives each
 * QComboBox an AccessibleChooser interface and a top-level plain QWidget the Window role; for
 * anything else it returns nullptr so Qt's own interface is used. The filter copies a window's
 * title into its icon text whenever the title changes. installAccessibility does both at most once
 * per process.
 */
#include "platform/accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

namespace pelvan {

namespace {

class AccessibleChooser final : public QAccessibleWidget {
public:
    explicit AccessibleChooser(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        // An editable chooser's value is its field's text; otherwise it is the current item's
        // text.
        if (t == QAccessible::Value)
            return box()->isEditable() ? box()->lineEdit()->text() : box()->currentText();
        // The name given, else the label's: QAccessibleWidget's rule.
        return QAccessibleWidget::text(t);
    }

    // The widget's own children (the text field of an editable chooser),
    // then the list it drops down, where a reader finds the items.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        // The drop-down view sits one past the widget's own children; indexOfChild maps it back to
        // the same index, so the two agree.
        if (index == QAccessibleWidget::childCount())
            return QAccessible::queryAccessibleInterface(box()->view());
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child != nullptr && child->object() == box()->view())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override {
        // The show-menu action is listed first, ahead of the widget's own actions.
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        // Pressing opens the popup too, as showing the menu does.
        if (name == showMenuAction() || name == pressAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new AccessibleChooser(box);
    if (className == QLatin1String("QWidget"))
        if (auto* widget = qobject_cast<QWidget*>(object); widget != nullptr && widget->isWindow())
            return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

// Keeps every window's icon text, its name while minimised, at its caption.
class CaptionAsIconText final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowTitleChange)
            if (auto* window = qobject_cast<QWidget*>(watched);
                window != nullptr && window->isWindow())
                window->setWindowIconText(window->windowTitle());
        // Returns false, so the title change still reaches the window.
        return false;
    }
};

} // namespace

void installAccessibility() {
    // A function-local static is initialised once, even when calls race; later calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFactory);
        // Needs an existing application object; the filter is parented to it and is deleted with
        // it.
        QCoreApplication::instance()->installEventFilter(
            new CaptionAsIconText(QCoreApplication::instance()));
        return true;
    }();
    (void)installed;
}

} // namespace pelvan
