// The installer file "installb.cfg": any file gives its first three lines as
// the destination, the group name and the program file name (missing lines
// empty); the program file name used is a plain file name inside the
// destination, never a path out of it; the destination is made absolute.
//
// Input: the installer file's bytes.

#include "fuzzsupport.h"

#include "install/installer.h"
#include "platform/fileio.h"
#include "platform/textfile.h"

using namespace pelvan;
using namespace pelvan::fuzz;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    enterPrivateDirectory("installer", argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = bytesOf(data, size);
    const std::string context = "installer file " + shown(input);
    putFile(kInstallerFileName, input);

    const InstallerFile file = readInstallerFile(kInstallerFileName);
    const std::vector<std::string> lines = splitTextLines(input);
    const auto line = [&](std::size_t i) { return i < lines.size() ? lines[i] : std::string(); };
    FUZZ_CHECK(file.installDir == line(0), context);
    FUZZ_CHECK(file.groupName == line(1), context);
    FUZZ_CHECK(file.programFile == line(2), context);

    const std::string program = programFileName(file.programFile, "/opt/stage/pelvan");
    FUZZ_CHECK(!program.empty() && program != "." && program != ".." &&
                   program.find('/') == std::string::npos,
               context + ": program file " + shown(program));

    const std::string dir = expandInstallDir(file.installDir);
    FUZZ_CHECK(file.installDir.empty() ? dir.empty() : (!dir.empty() && dir[0] == '/'),
               context + ": destination " + shown(dir));
    if (!dir.empty()) {
        const std::string item = programItemLine(dir, program);
        FUZZ_CHECK(item == joinPath(dir, program) + ",Pelvan," + joinPath(dir, program),
                   context + ": item " + shown(item));
    }
    return 0;
}
