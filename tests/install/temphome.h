#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace pelvan::test {

// A temporary home for the lifetime of the object: HOME, XDG_DATA_HOME
// (<home>/.local/share) and XDG_CONFIG_HOME (<home>/.config) point into it,
// so menus and installations never reach the real ones.
class TempHome final {
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }
    std::string home() const { return dir_.path().toStdString(); }
    std::string dataHome() const { return home() + "/.local/share"; }
    std::string configHome() const { return home() + "/.config"; }

private:
    struct Saved {
        const char* name;
        bool wasSet;
        QByteArray value;
    };
    QTemporaryDir dir_;
    std::vector<Saved> saved_;
};

} // namespace pelvan::test
