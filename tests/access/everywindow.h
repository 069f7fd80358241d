#pragma once

// Every window the program shows, made as the program makes them, over a
// working folder of its own: the thirteen windows, the dialogs they own and the
// cast check.
#include "app/application.h"
#include "brainstorm/aboutbox.h"
#include "brainstorm/brainstormwindow.h"
#include "brainstorm/setupdialog.h"
#include "common/settings.h"
#include "generators/traitlistdialog.h"
#include "generators/wordmakerwindow.h"
#include "install/installerwindow.h"
#include "notebook/castcheckwindow.h"
#include "notebook/finddialog.h"
#include "notebook/notebookwindow.h"
#include "platform/helpwindow.h"
#include "research/descriptiondialog.h"
#include "research/groupeditordialog.h"
#include "research/researchwindow.h"
#include "sorting/charactertreewindow.h"
#include "support/testsupport.h"

#include <memory>
#include <vector>

namespace pelvan::test {

struct EveryWindow {
    TempWorkDir dir;
    RecordingServices recording;
    Settings settings;
    std::unique_ptr<ProgramWindows> windows;
    std::unique_ptr<InstallerWindow> install;
    std::unique_ptr<HelpWindow> help;
    CastCheckWindow* castCheck = nullptr; // the notebook's, made as Check Cast makes it

    EveryWindow() {
        writeFile(dir.configFile(), "[Paths]\r\nMain Path=" + dir.path().toStdString() + "\r\n");
        writeFile("listlist.txt", "colours\r\nanimals\r\n");
        writeFile("colours.use", "red\r\n");
        writeFile("animals.use", "otter\r\n");
        windows = std::make_unique<ProgramWindows>(recording.services(), settings, QStringList{},
                                                   BrainstormWindow::StartMode::Normal);
        install = std::make_unique<InstallerWindow>(recording.services());
        help = std::make_unique<HelpWindow>(std::string());
        // The viewer makes its browser when help is first shown.
        help->showTopic(1);
        help->hide();
        castCheck = new CastCheckWindow(&windows->notebook());
        const std::vector<CastMember> cast{{1, "Amy Ames"}, {2, "Amy Dunn"}};
        castCheck->showFindings(cast, checkCast(cast));
    }
    // The dialogs a window makes for itself.
    FindDialog& find() const { return *windows->notebook().findChild<FindDialog*>(); }
    TraitListDialog& traits() const { return *windows->notebook().findChild<TraitListDialog*>(); }
    GroupEditorDialog& groupEditor() const {
        return *windows->research().findChild<GroupEditorDialog*>();
    }
    DescriptionDialog& description() const {
        return *windows->research().findChild<DescriptionDialog*>();
    }
    // The window of that object name, or null.
    QWidget* named(const QString& objectName) const {
        for (QWidget* w : all())
            if (w->objectName() == objectName)
                return w;
        return nullptr;
    }
    std::vector<QWidget*> all() const {
        ProgramWindows& w = *windows;
        return {&w.brainstorm(), &w.notebook(), &find(),        &w.wordmaker(), &w.research(),
                &groupEditor(),  &w.setup(),    &description(), &traits(),      &w.characterTree(),
                &w.about(),      install.get(), help.get(),     castCheck};
    }
};

} // namespace pelvan::test
