#include "notebook/foldedletters.h"

#include "platform/bytetext.h"

#include <QList>
#include <QString>

#include <unordered_map>

namespace pelvan {

namespace {

void appendUtf8(char32_t point, std::string& out) {
    if (point < 0x80) {
        out += char(point);
    } else if (point < 0x800) {
        out += char(0xC0 | (point >> 6));
        out += char(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += char(0xE0 | (point >> 12));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    } else {
        out += char(0xF0 | (point >> 18));
        out += char(0x80 | ((point >> 12) & 0x3F));
        out += char(0x80 | ((point >> 6) & 0x3F));
        out += char(0x80 | (point & 0x3F));
    }
}

// Letters that carry their mark inside the letter, so that decomposition
// leaves them whole, and the ligatures folding keeps: spelled as a writer
// without them would type the name.
const char* plainSpelling(char32_t folded) {
    switch (folded) {
    case U'ß':
        return "ss";
    case U'æ':
        return "ae";
    case U'œ':
        return "oe";
    case U'ø':
        return "o";
    case U'đ':
    case U'ð':
        return "d";
    case U'ł':
        return "l";
    case U'ħ':
        return "h";
    case U'ı':
        return "i";
    case U'þ':
        return "th";
    default:
        return nullptr;
    }
}

// The folded letters of one code point outside ASCII: compatibility
// decomposition (accents apart, ligatures spelled out), marks and every other
// non-letter dropped, the rest case folded.
std::string foldedPoint(char32_t point) {
    const QString decomposed =
        QString::fromUcs4(&point, 1).normalized(QString::NormalizationForm_KD).toCaseFolded();
    std::string folded;
    for (const char32_t part : decomposed.toUcs4()) {
        if (!QChar::isLetter(part))
            continue;
        if (const char* plain = plainSpelling(part))
            folded += plain;
        else
            appendUtf8(part, folded);
    }
    return folded;
}

const std::string& foldedPointCached(char32_t point) {
    // A notebook uses few letters outside ASCII, and each is met many times.
    thread_local std::unordered_map<char32_t, std::string> known;
    auto found = known.find(point);
    if (found == known.end())
        found = known.emplace(point, foldedPoint(point)).first;
    return found->second;
}

} // namespace

std::string foldedLetters(std::string_view text) {
    std::string letters;
    letters.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c >= 'a' && c <= 'z') {
            letters += c;
            ++at;
        } else if (c >= 'A' && c <= 'Z') {
            letters += char(c - 'A' + 'a');
            ++at;
        } else if (static_cast<unsigned char>(c) < 0x80) {
            ++at;
        } else {
            char32_t point = 0;
            const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
            const std::size_t length = utf8Sequence(bytes + at, bytes + text.size(), point);
            if (length == 0) {
                ++at; // not UTF-8: no letter, as before
                continue;
            }
            letters += foldedPointCached(point);
            at += length;
        }
    }
    return letters;
}

} // namespace pelvan
