#pragma once

#include "platform/fileio.h"
#include "support/testsupport.h"

#include <string>

namespace pelvan::test {

// A file of the working directory whose name holds bytes that are not UTF-8
// (a name written in another code page). It is removed by its bytes when the
// test ends: the temporary directory, which removes by decoded names, cannot.
class ForeignNamedFile final {
public:
    ForeignNamedFile(std::string name, const std::string& bytes) : name_(std::move(name)) {
        writeFile(name_, bytes);
    }
    ~ForeignNamedFile() { deleteFile(name_); }
    ForeignNamedFile(const ForeignNamedFile&) = delete;
    ForeignNamedFile& operator=(const ForeignNamedFile&) = delete;

private:
    std::string name_;
};

} // namespace pelvan::test
