#pragma once

// The windows as a writer uses them in the fault tests: buttons and list
// lines clicked, and in the research window a group opened by a click on the
// group list, documents dragged from the desktop and dropped on it, each
// description typed into the dialog that asks for it.
#include "support/testsupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace pelvan::test {

inline void clickButton(const QWidget& window, const char* name) {
    QTest::mouseClick(&control<QPushButton>(&window, QString::fromLatin1(name)), Qt::LeftButton);
}

// Clicks the `row`th line of a list.
inline void clickRow(QListWidget& list, int row) {
    list.scrollToItem(list.item(row));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier,
                      list.visualItemRect(list.item(row)).center());
}

inline QListWidget& groupList(const QWidget& research) {
    return control<QListWidget>(&research, QStringLiteral("groupList"));
}

// Clicks the group listed as `name`, which opens it; false when it is not
// listed.
// Clicks the row of the group filed as `file` (a row shows the group's name
// and keeps its file as its data).
inline bool clickGroup(const QWidget& research, const QString& file) {
    QListWidget& list = groupList(research);
    QListWidgetItem* found = nullptr;
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->data(Qt::UserRole).toString() != file)
            continue;
        if (found != nullptr)
            return false;
        found = list.item(i);
    }
    if (found == nullptr)
        return false;
    clickRow(list, list.row(found));
    return found->isSelected();
}

// When the description dialog is the modal window, types `description` into
// it and presses OK; false when it is not open.
inline bool answerDescription(const QString& description) {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr || !dialog->isVisible() ||
        dialog->objectName() != QStringLiteral("DescriptionDialog"))
        return false;
    control<QLineEdit>(dialog, QStringLiteral("descriptionEdit")).setText(description);
    clickButton(*dialog, "okButton");
    return true;
}

// Drops `files` on the group list as a desktop drag does and lets the window
// file them once the drop is over, answering each description it asks for
// with `description`. Returns how many descriptions it asked for.
inline int dropDocuments(const QWidget& research, const QList<QUrl>& files,
                         const QString& description) {
    int asked = 0;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, &answering,
                     [&asked, &description] { asked += answerDescription(description) ? 1 : 0; });
    answering.start();

    QMimeData mime;
    mime.setUrls(files);
    QWidget* target = groupList(research).viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return asked;
}

} // namespace pelvan::test
