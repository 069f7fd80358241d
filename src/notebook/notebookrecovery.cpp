// The notebook window's recovery copies: a copy of every page whose text
// differs from its stored record, kept in the working folder a moment after
// the typing, so a crash or a power cut loses no more than that moment; and
// the offer, at the next start, to bring such text back onto its page.
#include "notebook/notebookwindow.h"

#include "platform/bytetext.h"
#include "platform/commandguard.h"
#include "platform/fileio.h"
#include "platform/messages.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace pelvan {

namespace {

// A record in the writer's words: "Character 2 "Bob Jones"".
QString recordTitle(RecordKind kind, int number, const std::vector<std::string>& lines) {
    const QString name = lines.empty() ? QString() : textOfBytes(lines.front());
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(kindInfo(kind).oneRecord))
        .arg(number)
        .arg(name);
}

QString typedWhen(std::int64_t seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("d MMM yyyy, hh:mm:ss"));
}

} // namespace

void NotebookWindow::followChangesForRecovery() {
    if (!recoveryOffered_)
        return;
    bool clean = false;
    for (RecordKind kind : kRecordKinds) {
        if (liveCopies_[kindIndex(kind)] && !notebook_.isUnsaved(kind, shownRecord(kind)))
            clean = true;
    }
    // A page saved or undone to its record drops its copy at once; typing is
    // written by the timer, so no keystroke waits for the disk.
    if (clean)
        writeRecoveryCopiesReporting();
    else if (!recoveryTimer_->isActive())
        recoveryTimer_->start();
}

void NotebookWindow::writeRecoveryCopies() {
    if (!recoveryOffered_)
        return;
    const std::int64_t now = std::int64_t(std::time(nullptr));
    for (RecordKind kind : kRecordKinds) {
        const std::size_t at = kindIndex(kind);
        std::optional<RecoveryCopy> copy;
        const NotebookRecord shown = shownRecord(kind);
        if (notebook_.isUnsaved(kind, shown)) {
            copy.emplace();
            copy->number = notebook_.recordNumber(kind);
            copy->added = notebook_.holdsAddedRecord(kind);
            if (const NotebookRecord* stored = notebook_.storedRecord(kind))
                copy->stored = recoveryLines(*stored);
            copy->typed = recoveryLines(shown);
            copy->typedAt = now;
        }
        const std::optional<RecoveryCopy>& written = liveCopies_[at];
        const bool same =
            copy.has_value() == written.has_value() &&
            (!copy || (copy->number == written->number && copy->added == written->added &&
                       copy->stored == written->stored && copy->typed == written->typed));
        if (same)
            continue;
        std::vector<RecoveryCopy> copies = keptCopies_[at];
        if (copy)
            copies.push_back(*copy);
        recoveryWriter_.write(kind, copies);
        liveCopies_[at] = std::move(copy);
    }
}

void NotebookWindow::writeRecoveryCopiesReporting() {
    writeRecoveryCopies();
    reportRecoveryFailures();
}

void NotebookWindow::finishRecoveryCopies() {
    writeRecoveryCopies();
    recoveryWriter_.finish();
    reportRecoveryFailures();
}

void NotebookWindow::reportRecoveryFailures() {
    const std::vector<std::string> failures = recoveryWriter_.takeFailures();
    // Told once: the writer should know the copies are not kept, not be
    // stopped at every pause in the typing.
    if (failures.empty() || recoveryFailureShown_)
        return;
    recoveryFailureShown_ = true;
    showError(services_.messages, textOfBytes(failures.front()));
}

bool NotebookWindow::offerRecovery() {
    if (recoveryOffered_)
        return false;
    std::vector<WaitingRestore> found;
    std::array<std::vector<RecoveryCopy>, kRecordKindCount> all;
    QStringList damaged;
    QStringList offered;
    bool anyFile = false;
    for (RecordKind kind : kRecordKinds) {
        const std::string name = recoveryFileName(kind);
        if (!fileExists(name))
            continue;
        anyFile = true;
        try {
            all[kindIndex(kind)] = readRecoveryCopies(kind);
        } catch (const FileError&) {
            // Nothing of it is used; it is set aside, not lost, and told.
            const std::string aside = name + ".damaged";
            std::rename(name.c_str(), aside.c_str());
            damaged << QStringLiteral("The recovery copy %1 is damaged: nothing of it is "
                                      "restored. It was set aside as %2.")
                           .arg(textOfBytes(name), textOfBytes(aside));
            continue;
        }
        // The newest copy goes onto the page, the others stay for later.
        std::vector<RecoveryCopy>& copies = all[kindIndex(kind)];
        std::stable_sort(
            copies.begin(), copies.end(),
            [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.typedAt > b.typedAt; });
        std::vector<RecoveryCopy> wanted;
        for (RecoveryCopy& copy : copies) {
            RecoveryTarget target;
            try {
                target = findRecoveryTarget(kind, copy);
            } catch (const FileError& error) {
                // Its record file cannot be read now: the copy waits, whole.
                wanted.push_back(copy);
                damaged << QStringLiteral("A recovery copy waits for a later start: %1")
                               .arg(textOfBytes(error.what()));
                continue;
            }
            if (target.unchanged)
                continue;
            wanted.push_back(copy);
            const QString title = recordTitle(kind, target.number, copy.typed) +
                                  (target.asNewRecord ? QStringLiteral(" (new)") : QString());
            offered << title + QStringLiteral(", typed ") + typedWhen(copy.typedAt) +
                           (target.storedChanged
                                ? QStringLiteral(" (its record changed in the file since)")
                                : QString());
            if (std::none_of(found.begin(), found.end(),
                             [kind](const WaitingRestore& w) { return w.kind == kind; }))
                found.push_back(WaitingRestore{kind, copy, target});
        }
        copies = std::move(wanted);
    }
    recoveryOffered_ = true;
    if (!anyFile)
        return false;
    // Asked at the start, the notebook is not open yet.
    QWidget* over = isVisible() ? this : QApplication::activeWindow();
    if (offered.isEmpty()) {
        // The records already hold every text copied: nothing to offer.
        for (RecordKind kind : kRecordKinds)
            ::pelvan::writeRecoveryCopies(kind, {});
        if (!damaged.isEmpty())
            services_.messages.show(over, QStringLiteral("Notebook"), damaged.join('\n'),
                                    MessageKind::Warning, MessageButtons::Ok);
        return false;
    }
    QString text = QStringLiteral("Pelvan was not closed properly last time. Text typed into "
                                  "these records was not saved:\n\n") +
                   offered.join('\n') +
                   QStringLiteral("\n\nRestore the text onto its pages? Yes restores it, No "
                                  "discards it, Cancel keeps it for the next start.");
    if (!damaged.isEmpty())
        text += QStringLiteral("\n\n") + damaged.join('\n');
    const MessageAnswer answer = services_.messages.show(
        over, QStringLiteral("Notebook"), text, MessageKind::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::No) {
        for (RecordKind kind : kRecordKinds)
            ::pelvan::writeRecoveryCopies(kind, {});
        return false;
    }
    if (answer != MessageAnswer::Yes) {
        keptCopies_ = std::move(all);
        for (RecordKind kind : kRecordKinds)
            ::pelvan::writeRecoveryCopies(kind, keptCopies_[kindIndex(kind)]);
        return false;
    }
    // A copy restored becomes its page's own and stays in its file until the
    // page's copy replaces it; the others are kept for later.
    for (const WaitingRestore& restore : found) {
        std::vector<RecoveryCopy>& kept = all[kindIndex(restore.kind)];
        kept.erase(std::find(kept.begin(), kept.end(), restore.copy));
        liveCopies_[kindIndex(restore.kind)] = restore.copy;
    }
    keptCopies_ = std::move(all);
    for (RecordKind kind : kRecordKinds) {
        if (!liveCopies_[kindIndex(kind)])
            ::pelvan::writeRecoveryCopies(kind, keptCopies_[kindIndex(kind)]);
    }
    waitingRestores_ = std::move(found);
    if (isVisible())
        restoreWaitingCopies();
    return true;
}

void NotebookWindow::restoreWaitingCopies() {
    const std::vector<WaitingRestore> restores = std::move(waitingRestores_);
    waitingRestores_.clear();
    QStringList changed;
    QString changedDetails;
    for (const WaitingRestore& restore : restores) {
        const RecordKind kind = restore.kind;
        // Numbered as the file is now; nothing is written until the writer
        // saves or moves on, as with any typing.
        if (restore.target.asNewRecord)
            addRecord(kind);
        else
            jumpToNumber(kind, restore.target.number);
        showRecord(kind, recordOfRecoveryLines(kind, restore.copy.typed));
        showPage(QString::fromLatin1(kindInfo(kind).caption));
        if (restore.target.storedChanged) {
            const QString title =
                recordTitle(kind, restore.target.number, restore.target.storedNow);
            changed << title;
            changedDetails += title + QStringLiteral(" as its file holds it now:\n");
            for (const std::string& line : restore.target.storedNow)
                changedDetails += textOfBytes(line) + QLatin1Char('\n');
            changedDetails += QLatin1Char('\n');
        }
    }
    markUnsaved();
    // The pages' copies now, in place of the copies they came from.
    writeRecoveryCopiesReporting();
    if (!changed.isEmpty())
        services_.messages.showDetailed(
            this, QStringLiteral("Notebook"),
            QStringLiteral("These records changed in their files after the text was typed: ") +
                changed.join(QStringLiteral(", ")) +
                QStringLiteral(". The pages show the text typed; the records as their files hold "
                               "them now are in the details. Saving writes the page over the "
                               "record."),
            changedDetails.trimmed(), MessageKind::Warning, MessageButtons::Ok);
}

} // namespace pelvan
