#pragma once

#include <string>
#include <string_view>

namespace pelvan {

// The letters of `text` as a search and the cast check compare them: every
// Unicode letter, case folded and without its accents ("Ångström" gives
// "angstrom", "ZOË" and "zoë" both "zoe"; "ß" gives "ss", "ø" "o"), in UTF-8;
// every other character dropped. Bytes that are not UTF-8 are dropped too, as
// every byte outside A to Z and a to z always was, so a record in another
// code page compares as it did. Text of ASCII alone takes no Unicode tables.
std::string foldedLetters(std::string_view text);

} // namespace pelvan
