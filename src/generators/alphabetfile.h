#pragma once

#include <string>
#include <vector>

namespace pelvan {

// Reads an alphabet file (*.alp): one letter per line, in order of likelihood.
// Throws FileError when it cannot be read and LetterOrderError, naming the
// file and what is wrong, unless it holds the 26 letters a to z, each once.
std::vector<std::string> readAlphabetFile(const std::string& path);

// Writes the letter order to an alphabet file, one item per line, replacing
// the file atomically. Throws FileError.
void writeAlphabetFile(const std::string& path, const std::vector<std::string>& items);

} // namespace pelvan
