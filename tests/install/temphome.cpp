/*
 * Points HOME and the two XDG variables into a temporary directory for the object's lifetime and
 * restores them in the destructor.
 */
#include "temphome.h"

#include <stdexcept>

namespace pelvan::test {

TempHome::TempHome() {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary directory");
    // Whether each variable was set is saved, so the destructor unsets those that did not exist
    // rather than leaving them empty.
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        saved_.push_back(Saved{name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qputenv("HOME", dir_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome()));
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(configHome()));
}

TempHome::~TempHome() {
    for (const Saved& saved : saved_) {
        if (saved.wasSet)
            qputenv(saved.name, saved.value);
        else
            qunsetenv(saved.name);
    }
}

} // namespace pelvan::test
