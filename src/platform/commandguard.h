#pragma once

#include "platform/bytetext.h"
#include "platform/messages.h"

#include <exception>
#include <utility>

namespace pelvan {

// Runs one command of a window. When it throws (a file that cannot be read or
// written), the command ends there and the error is shown through `messages`;
// nothing travels on into Qt's event dispatch, which must never see an
// exception. True when the command ran to its end.
template <typename Command>
bool runGuarded(MessageBoxes& messages, Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const std::exception& error) {
        // A file error names the file by its bytes.
        showError(messages, textOfBytes(error.what()));
        return false;
    }
}

// `command` as a slot that runs it guarded: connect a signal to this instead
// of to the command itself.
template <typename Command>
auto guarded(MessageBoxes& messages, Command command) {
    return [&messages, command = std::move(command)]() mutable { runGuarded(messages, command); };
}

} // namespace pelvan
