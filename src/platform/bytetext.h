#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace pelvan {

// The windows show the bytes of the program's files as UTF-8. A file written
// in another code page (a name with a Latin-1 "é") holds bytes that are not
// UTF-8; each such byte is shown as a stand-in character (a lone surrogate,
// which valid UTF-8 never yields) that turns back into that very byte. So a
// text shown in a window and taken back unchanged is the same bytes, and a
// record, trait or setting is never altered just by being shown.
QString textOfBytes(std::string_view bytes);
std::string bytesOfText(const QString& text);

// The length of the valid UTF-8 sequence at p (end the end of the text) and
// its code point; 0 when the bytes there are not one (a stray continuation
// byte, a short or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& code);

// Bytes from 0x80 on, each as its stand-in even where they are valid UTF-8:
// for a character a control cannot hold as itself (a paragraph separator
// inside one line of a memo), which still turns back into its very bytes.
QString standInsOf(std::string_view bytes);

} // namespace pelvan
