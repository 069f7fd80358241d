/*
 * Fills an origin combo box with the "Any" entry and the installed origins, then selects the
 * chosen origin, or the first entry when it is not listed.
 */
#include "brainstorm/originchooser.h"

#include "generators/origins.h"
#include "platform/bytetext.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

namespace pelvan {

void listOrigins(QComboBox& chooser, const std::string& chosen) {
    // Blocks the box's signals while it is refilled, so clearing and re-adding items does not
    // report changes of choice.
    const QSignalBlocker quiet(chooser);
    chooser.clear();
    chooser.addItem(textOfBytes(kAnyOrigin));
    for (const std::string& origin : installedOrigins())
        chooser.addItem(textOfBytes(origin));
    showOrigin(chooser, chosen);
}

void showOrigin(QComboBox& chooser, const std::string& chosen) {
    // findText gives -1 for an origin that is not listed, and max turns that into index 0, the
    // "Any" entry.
    chooser.setCurrentIndex(std::max(chooser.findText(textOfBytes(chosen), Qt::MatchExactly), 0));
}

} // namespace pelvan
