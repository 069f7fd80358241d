#pragma once

#include "platform/helpviewer.h"
#include "platform/launcher.h"
#include "platform/messages.h"

namespace pelvan {

// What the windows reach outside themselves through; passed to their
// constructors so tests can put doubles in.
struct Services {
    Launcher& launcher;
    HelpViewer& help;
    MessageBoxes& messages;
};

} // namespace pelvan
