#pragma once

#include <string>

namespace pelvan {

// One random line of a text file that does not begin with "#", without its
// line end; " " when the file cannot be opened and "" for an empty file. With
// reseedFirst the random source is reseeded from the clock before the draw.
// Streams the file (at most twice through); never holds more than one line.
// Throws FileError for a file whose every line is a comment, and when the file
// cannot be read once opened.
std::string pickRandomLine(const std::string& path, bool reseedFirst);

// The ASCII letters of s, in their order.
std::string lettersOnly(const std::string& s);

// The notebook's search test: the needle equals the field ignoring ASCII case,
// or occurs exactly in the field's letters lower-cased.
bool matchesSearch(const std::string& needle, const std::string& field);

// True when the file can be opened for reading.
bool canOpenFile(const std::string& path);

} // namespace pelvan
