// Every window as a screen reader reads it: the tree of accessible objects
// Qt hands to the desktop's accessibility bus, from each window, its menu
// bar and its popup menus. A control a writer acts on or reads has a name
// saying what it is (a chooser's text is its value, never its name), no
// hidden control is in the tree, and the window's title is its caption.
//
// The rule for a new control: give it a label (captionControl) or an
// accessible name; this test fails on any it finds without one.
#include "everywindow.h"

#include <QtTest>

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>

#include <functional>

using namespace pelvan;
using namespace pelvan::test;

namespace {

// The roles a writer acts on or reads: each needs a name.
bool needsName(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ProgressBar:
    case QAccessible::Slider:
        return true;
    default:
        return false;
    }
}

// Controls a writer acts on, never hidden where they are read.
bool actedOn(QAccessible::Role role) {
    return needsName(role) && role != QAccessible::List && role != QAccessible::MenuItem &&
           role != QAccessible::PageTab;
}

// A name that says something: " " and "-" do not.
bool says(const QString& name) {
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

QString describe(QAccessibleInterface* node) {
    QString name = node->text(QAccessible::Name);
    QObject* object = node->object();
    return QStringLiteral("%1 \"%2\" (%3 %4)")
        .arg(QString::number(node->role(), 16), name,
             object != nullptr ? QString::fromLatin1(object->metaObject()->className()) : "",
             object != nullptr ? object->objectName() : "");
}

// What is wrong with the tree under `root`, one line each.
void collectFaults(QAccessibleInterface* root, const QString& where, QStringList& faults,
                   int depth = 0) {
    if (root == nullptr || depth > 40)
        return;
    for (int i = 0; i < root->childCount(); ++i) {
        QAccessibleInterface* node = root->child(i);
        if (node == nullptr || node->object() == nullptr)
            continue;
        // Closed menus, a chooser's closed list, scroll bars not needed, the
        // pages behind the one in front and a message shown only when needed
        // are hidden until they open; a hidden control a writer would act on
        // is read out beside the visible ones.
        if (node->state().invisible) {
            if (actedOn(node->role()) && root->role() != QAccessible::LayeredPane &&
                root->role() != QAccessible::PageTabList)
                faults << where + ": hidden control in the tree: " + describe(node);
            continue;
        }
        const QString name = node->text(QAccessible::Name);
        if (needsName(node->role()) && !says(name))
            faults << where + ": no name: " + describe(node);
        if (node->role() == QAccessible::ComboBox) {
            const QString value = node->text(QAccessible::Value);
            if (!value.trimmed().isEmpty() && value == name)
                faults << where + ": a chooser named by its text: " + describe(node);
        }
        if (node->role() == QAccessible::EditableText && node->textInterface() == nullptr)
            faults << where + ": a text field that does not give its text: " + describe(node);
        collectFaults(node, where, faults, depth + 1);
    }
}

QStringList faultsOf(QWidget* window) {
    QStringList faults;
    const QString where = window->objectName();
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
    if (frame->text(QAccessible::Name) != window->windowTitle() || window->windowTitle().isEmpty())
        faults << where + ": window named \"" + frame->text(QAccessible::Name) + "\"";
    collectFaults(frame, where, faults);
    // Popup menus are windows of their own, read when they open: a reader
    // announces each by its name before its items.
    for (QMenu* menu : window->findChildren<QMenu*>()) {
        // Qt's own overflow menu of a menu bar, made as the bar is laid out,
        // opens only when the bar's menus do not fit, which these windows'
        // bars always do.
        if (qobject_cast<QMenuBar*>(menu->parent()) != nullptr && menu->title().isEmpty())
            continue;
        const QString menuWhere = where + " menu " + menu->objectName();
        QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(menu);
        if (!says(popup->text(QAccessible::Name)))
            faults << menuWhere + ": no name: " + describe(popup);
        collectFaults(popup, menuWhere, faults);
    }
    return faults;
}

QAccessibleInterface* accessibleOf(QWidget* window, const char* objectName) {
    return QAccessible::queryAccessibleInterface(
        window->findChild<QWidget*>(QString::fromLatin1(objectName)));
}

} // namespace

class AccessibleTest final : public QObject {
    Q_OBJECT
private slots:
    void everyControlIsNamed();
    void controlsAreNamedForWhatTheyAre_data();
    void controlsAreNamedForWhatTheyAre();
    void aChooserGivesItsTextAsItsValue();
    void windowsAreNamedByTheirCaptions();
};

void AccessibleTest::everyControlIsNamed() {
    EveryWindow f;
    QStringList faults;
    for (QWidget* window : f.all()) {
        window->show();
        auto* tabs = window->findChild<QTabWidget*>();
        for (int page = 0; page < (tabs != nullptr ? tabs->count() : 1); ++page) {
            if (tabs != nullptr)
                tabs->setCurrentIndex(page);
            faults << faultsOf(window);
        }
        window->hide();
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void AccessibleTest::controlsAreNamedForWhatTheyAre_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("first chooser") << "BrainstormWindow"
                                   << "chooser1"
                                   << "Word list 1";
    QTest::newRow("last chooser") << "BrainstormWindow"
                                  << "chooser12"
                                  << "Word list 12";
    QTest::newRow("gauge") << "BrainstormWindow"
                           << "gauge"
                           << "Progress";
    QTest::newRow("generate") << "BrainstormWindow"
                              << "generateButton"
                              << "Generate Sentence";
    QTest::newRow("race") << "NotebookWindow"
                          << "raceBox"
                          << "Race";
    QTest::newRow("sex") << "NotebookWindow"
                         << "sexBox"
                         << "Sex";
}

void AccessibleTest::controlsAreNamedForWhatTheyAre() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    EveryWindow f;
    QWidget* shown = f.named(window);
    QVERIFY(shown != nullptr);
    shown->show();
    QAccessibleInterface* node = accessibleOf(shown, qPrintable(control));
    QVERIFY(node != nullptr);
    QCOMPARE(node->text(QAccessible::Name), name);
}

void AccessibleTest::aChooserGivesItsTextAsItsValue() {
    // The value is what the writer typed; the text field inside the chooser
    // gives the same text to a reader that reads characters.
    EveryWindow f;
    BrainstormWindow& brainstorm = f.windows->brainstorm();
    brainstorm.show();
    auto& chooser = control<QComboBox>(&brainstorm, QStringLiteral("chooser3"));
    chooser.setEditText(QStringLiteral("animals"));
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&chooser);
    QCOMPARE(node->role(), QAccessible::ComboBox);
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Word list 3"));
    QCOMPARE(node->text(QAccessible::Value), QStringLiteral("animals"));
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(chooser.lineEdit());
    QVERIFY(node->indexOfChild(field) >= 0);
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
             QStringLiteral("animals"));
    // Its list drops down by the reader's action too.
    QVERIFY(node->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

void AccessibleTest::windowsAreNamedByTheirCaptions() {
    // Each is a window on the bus, named by its caption, also minimised (the
    // brainstormer behind the notebook) and after its caption changes.
    EveryWindow f;
    for (QWidget* window : f.all()) {
        window->showMinimized();
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
        QVERIFY2(frame->role() == QAccessible::Window || frame->role() == QAccessible::Dialog,
                 qPrintable(describe(frame)));
        QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());
        window->hide();
    }
    NotebookWindow& notebook = f.windows->notebook();
    notebook.setWindowTitle(QStringLiteral("Notebook *"));
    notebook.showMinimized();
    QCOMPARE(QAccessible::queryAccessibleInterface(&notebook)->text(QAccessible::Name),
             QStringLiteral("Notebook *"));
}

PELVAN_TEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
