#include "install/installer.h"

#include "platform/configdir.h"
#include "platform/fileio.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <sys/stat.h>
#include <unistd.h>

namespace pelvan {

namespace {

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

QString local(const std::string& path) {
    return QString::fromLocal8Bit(path);
}

} // namespace

InstallerFile readInstallerFile(const std::string& path) {
    const std::vector<std::string> lines = readTextLines(path);
    InstallerFile file;
    if (lines.size() > 0)
        file.InstallDir = lines[0];
    if (lines.size() > 1)
        file.GroupName = lines[1];
    if (lines.size() > 2)
        file.ProgramFile = lines[2];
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
    if (path == "~")
        path = homeDirectory();
    else if (path.compare(0, 2, "~/") == 0)
        path = joinPath(homeDirectory(), path.substr(2));
    // Joined by hand: QDir would take a path beginning with ":" for one of
    // the program's resources and leave it relative.
    if (path[0] != '/')
        path = joinPath(QDir::currentPath().toLocal8Bit().toStdString(), path);
    return QDir::cleanPath(local(path)).toLocal8Bit().toStdString();
}

std::vector<std::string> copyInstallationFiles(const std::string& programSource,
                                               const std::string& sourceDir,
                                               const std::string& installDir,
                                               const std::string& programFile) {
    std::vector<std::string> failures;
    const std::string programTarget = joinPath(installDir, programFile);
    try {
        copyFile(programSource, programTarget, false);
        // A copy is written as a new file; the program must stay runnable.
        if (!QFile::setPermissions(local(programTarget), QFile::permissions(local(programSource))))
            throw FileError("Cannot make " + programTarget + " executable");
    } catch (const FileError& error) {
        failures.push_back(programFile + ": " + error.what());
    }

    for (const char* pattern : kDataPatterns) {
        for (const std::string& name : findFiles(sourceDir, pattern)) {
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
    return failures;
}

std::string programItemLine(const std::string& installDir, const std::string& programFile) {
    const std::string program = joinPath(installDir, programFile);
    return program + ",Pelvan," + program;
}

} // namespace pelvan
