/*
 * Decides what an installation copies and carries it out: planInstallation reads how the program
 * was shipped, expandInstallDir turns the typed folder into an absolute, cleaned path, and
 * copyInstallationFiles copies the program with its permission bits, then the data files and the
 * origins' folders. Copy errors are collected as "name: reason" lines while copying goes on, so
 * one bad file does not stop the rest.
 */
#include "install/installer.h"

#include "generators/origins.h"

#include "platform/bytetext.h"
#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/programmanagerservice.h"
#include "platform/shippedfiles.h"
#include "platform/textfile.h"

#include <QDir>
#include <QString>

#include <climits>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

namespace {

bool isRegularFile(const std::string& path) {
    // stat follows links, so a link to a regular file counts; a missing path gives false.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A copy is written as a new file; the program must stay runnable.
void copyPermissions(const std::string& from, const std::string& to) {
    struct stat st {};
    // Only the read, write and execute bits are carried over; failing to read the source or to
    // change the copy throws FileError for the caller to record.
    if (::stat(from.c_str(), &st) != 0 || ::chmod(to.c_str(), st.st_mode & 0777) != 0)
        throw FileError("Cannot make " + to + " executable");
}

// Makes `path` unless it is a folder already.
void makeFolder(const std::string& path) {
    if (!directoryExists(path))
        makeDirectory(path);
}

// The origins' folders of name lists, each file of each as it is; a file
// or folder that cannot be copied is one failure ("origins/French: ...").
void copyOrigins(const std::string& sourceDir, const std::string& installDir,
                 std::vector<std::string>& failures) {
    const std::string from = joinPath(sourceDir, kOriginsFolder);
    if (!directoryExists(from))
        return;
    const std::string to = joinPath(installDir, kOriginsFolder);
    for (const std::string& origin : findFiles(from, "*")) {
        const std::string source = joinPath(from, origin);
        // Only subfolders are origins; loose files and the "." and ".." entries are skipped.
        if (origin == "." || origin == ".." || !directoryExists(source))
            continue;
        const std::string shown = joinPath(kOriginsFolder, origin);
        try {
            makeFolder(to);
            makeFolder(joinPath(to, origin));
        } catch (const FileError& error) {
            failures.push_back(shown + ": " + error.what());
            // A folder that cannot be made skips that origin's files, with a single failure for
            // it.
            continue;
        }
        for (const std::string& name : findFiles(source, "*")) {
            if (!isRegularFile(joinPath(source, name)))
                continue;
            try {
                copyFile(joinPath(source, name), joinPath(joinPath(to, origin), name), true);
            } catch (const FileError& error) {
                // Each failing file is its own entry, and the rest of the folder is still copied.
                failures.push_back(joinPath(shown, name) + ": " + error.what());
            }
        }
    }
}

} // namespace

InstallationPlan planInstallation(const std::string& programSource) {
    const ShippedFiles shipped = findShippedFiles(programSource);
    InstallationPlan plan;
    plan.sourceDir = shipped.folder;
    plan.copyProgram = !shipped.packaged;
    // A packaged program runs where it lies, and gets a program group only when the menus do not
    // already hold its entry.
    plan.makeProgramGroup = !shipped.packaged || !packagedEntryInMenus(shipped.folder);
    return plan;
}

std::string installationSource(const std::string& programSource) {
    return planInstallation(programSource).sourceDir;
}

std::string installedProgram(const InstallationPlan& plan, const std::string& programSource,
                             const std::string& installDir, const std::string& programFile) {
    // A copied program runs from the install folder; otherwise the source path is made absolute,
    // so "bin/pelvan" run from /home/u becomes "/home/u/bin/pelvan", and an empty path stays
    // empty.
    if (plan.copyProgram)
        return joinPath(installDir, programFile);
    // Absolute: the menu entry starts it from any folder.
    return programSource.empty() || programSource[0] == '/'
               ? programSource
               : joinPath(currentDirectory(), programSource);
}

bool holdsProgramData(const std::string& sourceDir) {
    for (const char* pattern : kDataPatterns) {
        for (const std::string& name : findFiles(sourceDir, pattern)) {
            // The installer's own file is not program data even when a pattern matches it; the
            // first regular file found ends the search.
            if (!wildcardMatch(kInstallerFileName, name) &&
                isRegularFile(joinPath(sourceDir, name)))
                return true;
        }
    }
    return false;
}

InstallerFile readInstallerFile(const std::string& path) {
    const std::vector<std::string> lines = readTextLines(path);
    InstallerFile file;
    // Lines missing from the end leave their fields at their defaults; lines past the third are
    // ignored.
    if (lines.size() > 0)
        file.installDir = lines[0];
    if (lines.size() > 1)
        file.groupName = lines[1];
    if (lines.size() > 2)
        file.programFile = lines[2];
    return file;
}

std::string programFileName(const std::string& fromInstallerFile,
                            const std::string& runningProgram) {
    const std::string name = fileNameOf(fromInstallerFile);
    // A zero byte would cut the name short wherever the system reads it.
    if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string::npos)
        return fileNameOf(runningProgram);
    return name;
}

std::string expandInstallDir(const std::string& typed) {
    if (typed.empty())
        return typed;
    std::string path = typed;
    // Only "~" and a leading "~/" are expanded; "~user" is kept as a relative name.
    if (path == "~")
        path = homeDirectory();
    else if (path.compare(0, 2, "~/") == 0)
        path = joinPath(homeDirectory(), path.substr(2));
    // Joined by hand: QDir would take a path beginning with ":" for one of
    // the program's resources and leave it relative.
    if (path[0] != '/')
        path = joinPath(currentDirectory(), path);
    // cleanPath drops "." and ".." parts and doubled slashes, so "~/games/../pelvan" ends as the
    // home folder joined with "pelvan".
    return bytesOfText(QDir::cleanPath(textOfBytes(path)));
}

bool makeInstallDirectory(const std::string& installDir) {
    // False only for FileError; any other exception passes to the caller.
    try {
        makeDirectory(installDir);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::vector<std::string> copyInstallationFiles(const std::string& programSource,
                                               const std::string& sourceDir,
                                               const std::string& installDir,
                                               const std::string& programFile) {
    std::vector<std::string> failures;
    const std::string programTarget = joinPath(installDir, programFile);
    try {
        // A failed program copy is recorded, and the data files are copied all the same.
        copyFile(programSource, programTarget, false);
        copyPermissions(programSource, programTarget);
    } catch (const FileError& error) {
        failures.push_back(programFile + ": " + error.what());
    }
    for (std::string& failure : copyDataFiles(sourceDir, installDir))
        failures.push_back(std::move(failure));
    return failures;
}

std::vector<std::string> copyDataFiles(const std::string& sourceDir,
                                       const std::string& installDir) {
    std::vector<std::string> failures;
    for (const char* pattern : kDataPatterns) {
        for (const std::string& name : findFiles(sourceDir, pattern)) {
            // A name that does not exist still goes to copyFile, so its failure is recorded.
            const std::string source = joinPath(sourceDir, name);
            // Folders that happen to match a pattern are not data files.
            if (::access(source.c_str(), F_OK) == 0 && !isRegularFile(source))
                continue;
            try {
                copyFile(source, joinPath(installDir, name), true);
            } catch (const FileError& error) {
                failures.push_back(name + ": " + error.what());
            }
        }
    }
    copyOrigins(sourceDir, installDir, failures);
    return failures;
}

std::string programItemLine(const std::string& program) {
    // Command line and icon are both the program: "/opt/pelvan/pelvan" gives
    // "/opt/pelvan/pelvan,Pelvan,/opt/pelvan/pelvan", which TProgMan::SplitItem splits back into
    // its three fields when the path holds no comma.
    return program + ",Pelvan," + program;
}

std::string programItemLine(const std::string& installDir, const std::string& programFile) {
    return programItemLine(joinPath(installDir, programFile));
}

} // namespace pelvan
