// Every window usable without a mouse: each control reachable by Tab has an
// accessible name, mnemonics do not clash within what is shown together, the
// Tab order follows the reading order, Escape closes dialogs that can be
// cancelled or closed, and the notebook moves between records by key.
#include "generators/wordmakerwindow.h"
#include "generators/traitlistdialog.h"
#include "install/installerwindow.h"
#include "notebook/notebookwindow.h"
#include "notebook/finddialog.h"
#include "platform/helpwindow.h"
#include "research/researchwindow.h"
#include "research/descriptiondialog.h"
#include "research/groupeditordialog.h"
#include "app/application.h"
#include "brainstorm/brainstormwindow.h"
#include "brainstorm/aboutbox.h"
#include "common/settings.h"
#include "brainstorm/setupdialog.h"
#include "sorting/charactertreewindow.h"
#include "everywindow.h"
#include "support/testsupport.h"

#include <QtTest>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>

#include <functional>
#include <memory>

using namespace pelvan;
using namespace pelvan::test;

namespace {

QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
    }
    return {};
}

// The controls Tab stops at, in the order it does; a control's own parts
// (a combo box's or spin box's text, a tab widget's bar) count as the control.
QList<QWidget*> tabStops(QWidget* window) {
    QList<QWidget*> stops;
    QWidget* w = window;
    while ((w = w->nextInFocusChain()) != window) {
        if (!w->isVisibleTo(window) || !(w->focusPolicy() & Qt::TabFocus) ||
            w->focusProxy() != nullptr || qobject_cast<QComboBox*>(w->parentWidget()) != nullptr ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) != nullptr)
            continue;
        stops << w;
    }
    return stops;
}

QString accessibleName(QWidget* w) {
    // What a reader announces: the name the accessible interface gives.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a != nullptr ? a->text(QAccessible::Name).trimmed() : QString();
}

// Each page of a window with pages shown in turn, `check` run on each.
void forEachPage(QWidget* window, const std::function<void(const QString&)>& check) {
    auto* tabs = window->findChild<QTabWidget*>();
    if (tabs == nullptr) {
        check(QString());
        return;
    }
    for (int page = 0; page < tabs->count(); ++page) {
        tabs->setCurrentIndex(page);
        check(tabs->tabText(page));
    }
}

// Where a key pressed in `window` goes: its focus widget, or the window itself
// while the focus is still in the window shown before.
QWidget* focusIn(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == window ? focus : window;
}

QString describe(QWidget* w) {
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(w->metaObject()->className()),
                                        w->objectName());
}

} // namespace

class KeyboardTest final : public QObject {
    Q_OBJECT
private slots:
    void everyTabStopHasAName();
    void mnemonicsAreUniqueAndLead();
    void escapeClosesDialogs();
    void escapeIsCancel();
    void f1ShowsTheWindowsHelp_data();
    void f1ShowsTheWindowsHelp();
    void tabOrderFollowsTheTraitsWindow();
};

void KeyboardTest::everyTabStopHasAName() {
    EveryWindow f;
    for (QWidget* window : f.all()) {
        window->show();
        forEachPage(window, [&](const QString& page) {
            const QList<QWidget*> stops = tabStops(window);
            QVERIFY2(!stops.isEmpty(), qPrintable(describe(window)));
            for (QWidget* w : stops)
                QVERIFY2(!accessibleName(w).isEmpty(),
                         qPrintable(describe(window) + " " + page + ": " + describe(w)));
        });
        window->hide();
    }
}

void KeyboardTest::mnemonicsAreUniqueAndLead() {
    // Within what is shown together (the menu bar, the page in front), no two
    // controls share a mnemonic, and a label's mnemonic leads to a control.
    EveryWindow f;
    for (QWidget* window : f.all()) {
        window->show();
        forEachPage(window, [&](const QString& page) {
            QMap<QChar, QStringList> owners;
            if (auto* bar = window->findChild<QMenuBar*>())
                for (QAction* action : bar->actions())
                    if (QChar c = mnemonicOf(action->text()); !c.isNull())
                        owners[c] << QStringLiteral("menu ") + action->text();
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(window))
                    continue;
                QString text;
                if (auto* button = qobject_cast<QAbstractButton*>(w))
                    text = button->text();
                else if (auto* label = qobject_cast<QLabel*>(w)) {
                    text = label->text();
                    if (!mnemonicOf(text).isNull())
                        QVERIFY2(label->buddy() != nullptr, qPrintable(describe(w) + " " + text));
                } else if (auto* box = qobject_cast<QGroupBox*>(w))
                    text = box->title();
                if (QChar c = mnemonicOf(text); !c.isNull())
                    owners[c] << describe(w) + " " + text;
            }
            for (auto it = owners.cbegin(); it != owners.cend(); ++it)
                QVERIFY2(it.value().size() == 1, qPrintable(describe(window) + " " + page + ": " +
                                                            it.value().join(QStringLiteral(", "))));
        });
        window->hide();
    }
}

void KeyboardTest::escapeClosesDialogs() {
    // Escape means Cancel, Close, Back or Exit wherever a window has one. The
    // notebook has none (it closes by its close box) and stays.
    EveryWindow f;
    for (QWidget* window : f.all()) {
        if (window == &f.windows->brainstorm())
            continue; // the main window: closing it ends the program
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focus = focusIn(window);
        QTest::keyClick(focus, Qt::Key_Escape);
        QApplication::processEvents();
        const bool stays = window == &f.windows->notebook();
        QVERIFY2(window->isVisible() == stays, qPrintable(describe(window)));
        window->hide();
    }
}

void KeyboardTest::escapeIsCancel() {
    // Escape in the find dialog must not start a search, nor file a document
    // in the description dialog, as closing them by their close boxes does.
    EveryWindow f;
    FindDialog& find = f.find();
    whenModal([](QWidget* dialog) {
        QTest::keyClick(&control<QLineEdit>(dialog, QStringLiteral("searchTextEdit")),
                        Qt::Key_Escape);
    });
    QCOMPARE(find.ask(true, SearchField::NameTitle).field, std::nullopt);
    QVERIFY(!find.isVisible());

    DescriptionDialog& describe = f.description();
    whenModal([](QWidget* dialog) {
        auto& text = control<QLineEdit>(dialog, QStringLiteral("descriptionEdit"));
        text.setText(QStringLiteral("notes on lighthouses"));
        QTest::keyClick(&text, Qt::Key_Escape);
    });
    QCOMPARE(describe.askDescription(), std::nullopt);
    QVERIFY(!describe.isVisible());
}

void KeyboardTest::f1ShowsTheWindowsHelp_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("topic");
    QTest::newRow("brainstorm") << QStringLiteral("BrainstormWindow") << 10;
    QTest::newRow("notebook") << QStringLiteral("NotebookWindow") << 12;
    QTest::newRow("find") << QStringLiteral("FindDialog") << 34;
    QTest::newRow("wordmaker") << QStringLiteral("WordmakerWindow") << 20;
    QTest::newRow("research") << QStringLiteral("ResearchWindow") << 11;
    QTest::newRow("setup") << QStringLiteral("SetupDialog") << 5;
    QTest::newRow("traits") << QStringLiteral("TraitListDialog") << 52;
    QTest::newRow("character tree") << QStringLiteral("CharacterTreeWindow") << 32;
}

void KeyboardTest::f1ShowsTheWindowsHelp() {
    QFETCH(QString, window);
    QFETCH(int, topic);
    EveryWindow f;
    QWidget* shown = f.named(window);
    QVERIFY(shown != nullptr);
    if (window == QStringLiteral("FindDialog")) {
        // As the notebook's Search opens it.
        f.windows->notebook().show();
        QVERIFY(QTest::qWaitForWindowActive(&f.windows->notebook()));
        whenModal([](QWidget* find) {
            QTest::keyClick(focusIn(find), Qt::Key_F1);
            QTest::keyClick(focusIn(find), Qt::Key_Escape);
        });
        QVERIFY(trigger(&f.windows->notebook(), QStringLiteral("searchAction")));
    } else {
        shown->show();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QTest::keyClick(focusIn(shown), Qt::Key_F1);
    }
    QCOMPARE(f.recording.help.topics, std::vector<int>{topic});
}

void KeyboardTest::tabOrderFollowsTheTraitsWindow() {
    // The list, the buttons beside it, the new trait and its button, Back last.
    EveryWindow f;
    TraitListDialog& traits = f.traits();
    traits.show();
    for (const char* command : {"removeAction", "copyAction", "addAction"})
        control<QAction>(&traits, QString::fromLatin1(command)).setEnabled(true);
    QStringList names;
    for (QWidget* w : tabStops(&traits))
        names << w->objectName();
    QCOMPARE(names, (QStringList{"traitList", "removeButton", "copyButton", "newTraitEdit",
                                 "addButton", "backButton"}));
}

PELVAN_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
