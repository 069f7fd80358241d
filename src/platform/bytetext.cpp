/*
 * Converts between byte strings and QString without losing bytes that are not valid UTF-8.
 * textOfBytes decodes valid UTF-8 runs and turns each other byte b into the character kStandIn +
 * b; bytesOfText reverses this, turning those characters back into single bytes and encoding
 * everything else as UTF-8. utf8Sequence is the validity test, accepting only shortest-form
 * sequences of scalar values. standInsOf maps a run of bytes of 0x80 and above straight to those
 * characters.
 */
#include "platform/bytetext.h"

#include <QStringDecoder>

namespace pelvan {

namespace {

constexpr char16_t kStandIn = 0xDC00; // stand-in for byte b: kStandIn + b (b >= 0x80)

} // namespace

std::size_t utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t& code) {
    const unsigned char lead = p[0];
    std::size_t length;
    char32_t min;
    // 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms;
    // continuation bytes and leads above 0xF4 fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the input is invalid.
    if (std::size_t(end - p) < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values past U+10FFFF and surrogates
    // (ED A0 80 gives U+D800).
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

namespace {

// Valid UTF-8 as text. QString::fromUtf8 drops a byte order mark that opens
// its input, which would lose those three bytes of a record or a name.
QString decodeUtf8(const char* bytes, qsizetype size) {
    // With this flag an opening byte order mark is kept as U+FEFF.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes, size));
}

} // namespace

QString textOfBytes(std::string_view bytes) {
    // Runs of valid UTF-8 are decoded whole; each byte between them becomes
    // its stand-in.
    QString text;
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = begin + bytes.size();
    const auto* run = begin;
    const auto flush = [&](const unsigned char* upTo) {
        text += decodeUtf8(reinterpret_cast<const char*>(run), upTo - run);
    };
    for (const auto* p = begin; p != end;) {
        // ASCII bytes stay in the current run.
        if (*p < 0x80) {
            ++p;
            continue;
        }
        char32_t code = 0;
        if (const std::size_t length = utf8Sequence(p, end, code)) {
            p += length;
            continue;
        }
        // The valid run before the bad byte is decoded first, then the byte's character is
        // appended and a new run starts after it: 'a', 0xFF, 'b' gives "a", U+DCFF, "b".
        flush(p);
        text += QChar(char16_t(kStandIn + *p));
        run = ++p;
    }
    // With no invalid byte, the whole input is decoded in one call.
    if (run == begin)
        return decodeUtf8(bytes.data(), qsizetype(bytes.size()));
    flush(end);
    return text;
}

QString standInsOf(std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        // Bytes below 0x80 would map to U+DC00 to U+DC7F, which bytesOfText never turns back into
        // bytes.
        Q_ASSERT(static_cast<unsigned char>(byte) >= 0x80);
        text += QChar(char16_t(kStandIn + static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string bytesOfText(const QString& text) {
    std::string bytes;
    qsizetype run = 0;
    const auto flush = [&](qsizetype upTo) {
        bytes += QStringView(text).sliced(run, upTo - run).toUtf8().toStdString();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // Both halves of a valid pair are skipped, so a low half in U+DC80 to U+DCFF is not taken
        // for a byte.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // a character beyond U+FFFF, whatever its second half
            continue;
        }
        // Only U+DC80 to U+DCFF become bytes; every other character stays in the run for UTF-8
        // encoding.
        if (c < kStandIn + 0x80 || c > kStandIn + 0xFF)
            continue;
        flush(i);
        bytes += char(c - kStandIn);
        run = i + 1;
    }
    // With no such character, the whole text is encoded in one call.
    if (run == 0)
        return text.toUtf8().toStdString();
    flush(text.size());
    return bytes;
}

} // namespace pelvan
