#pragma once

// What the recovery tests build copies from: lines written as a list.
#include <QStringList>

#include <string>
#include <vector>

namespace pelvan::test {

inline std::vector<std::string> linesOf(const QStringList& list) {
    std::vector<std::string> lines;
    for (const QString& line : list)
        lines.push_back(line.toStdString());
    return lines;
}

} // namespace pelvan::test
