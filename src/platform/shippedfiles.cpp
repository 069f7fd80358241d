#include "platform/shippedfiles.h"

#include "platform/bytetext.h"
#include "platform/fileio.h"

#include <QCoreApplication>
#include <QDir>

namespace pelvan {

namespace {

// The package's data folder as seen from the program's folder; the build
// passes the one its install rules use.
#ifndef PELVAN_DATA_FROM_PROGRAM
#define PELVAN_DATA_FROM_PROGRAM "../share/pelvan"
#endif

// The list of lists: every copy of Pelvan's files holds it, and no folder of
// other programs' does by chance (a folder of programs such as /usr/bin may
// hold anything with a common ending).
constexpr const char* kMarkerFile = "listlist.txt";

bool holdsShippedFiles(const std::string& folder) {
    return fileExists(joinPath(folder, kMarkerFile));
}

std::string cleanPath(const std::string& path) {
    return bytesOfText(QDir::cleanPath(textOfBytes(path)));
}

} // namespace

ShippedFiles findShippedFiles(const std::string& program) {
    std::string beside = directoryOf(program);
    // Joined by hand: QDir would take a name beginning with ":" for one of
    // the program's resources.
    if (beside.empty() || beside[0] != '/')
        beside = joinPath(currentDirectory(), beside);
    beside = cleanPath(beside);
    if (holdsShippedFiles(beside))
        return {beside, false};
    const std::string packaged = cleanPath(joinPath(beside, PELVAN_DATA_FROM_PROGRAM));
    if (holdsShippedFiles(packaged))
        return {packaged, true};
    return {beside, false};
}

ShippedFiles runningProgramFiles() {
    return findShippedFiles(bytesOfText(QCoreApplication::applicationFilePath()));
}

} // namespace pelvan
