#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pelvan {

class MessageBoxes;

// Asks the writer for a folder; none when the question is cancelled.
using FolderQuestion = std::function<std::optional<std::string>()>;

// Makes the installation folder the settings name ("Paths" "Main Path") the
// working folder, so the data files named without a folder are read and made
// there however the program was started. When that folder is gone (moved,
// renamed, on a drive not mounted) or is a file, the writer is told where the
// program would work instead and may choose the installation folder: a
// chosen folder is stored as the installation folder and worked in. Without
// a choice the program works where it was started, as the writer was told.
void enterWorkingFolder(MessageBoxes& messages, const FolderQuestion& askFolder);

// The desktop's folder chooser, asking for the installation folder.
std::optional<std::string> askInstallationFolder();

} // namespace pelvan
