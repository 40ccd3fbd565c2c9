#include "terminal_text.h"

namespace telvaro::cli {

namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Whether E2 second third is a control of the text's direction: U+200E, U+200F,
// U+202A..U+202E or U+2066..U+2069. A terminal that honours them shows the text
// around them reordered.
bool isBidirectionalControl(unsigned char second, unsigned char third) {
    return (second == 0x80 && (third == 0x8E || third == 0x8F)) ||
           (second == 0x80 && third >= 0xAA && third <= 0xAE) ||
           (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

// The length of the well-formed UTF-8 sequence of a character from U+00A0 up,
// other than a bidirectional control, that text starts with (its first byte is
// 0x80 or above), or 0.
std::size_t printableSequence(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead == 0xC2) {
        length = 2;
        low = 0xA0; // U+0080..U+009F are the C1 controls
    } else if (lead >= 0xC3 && lead <= 0xDF) {
        length = 2;
    } else if (lead == 0xE0) {
        length = 3;
        low = 0xA0; // no overlong forms
    } else if (lead == 0xED) {
        length = 3;
        high = 0x9F; // no surrogates
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        length = 3;
    } else if (lead == 0xF0) {
        length = 4;
        low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        length = 4;
    } else if (lead == 0xF4) {
        length = 4;
        high = 0x8F; // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!isContinuation(byte(i)))
            return 0;
    if (lead == 0xE2 && isBidirectionalControl(byte(1), byte(2)))
        return 0;
    return length;
}

} // namespace

std::size_t terminalSafePrefix(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            ++i;
        } else if (c < 0x80) {
            break; // a C0 control or DEL
        } else if (const std::size_t length = printableSequence(text.substr(i)); length != 0) {
            i += length;
        } else {
            break;
        }
    }
    return i;
}

std::size_t terminalEscape(unsigned char byte, char* out) {
    out[0] = '\\';
    char named = 0;
    switch (byte) {
    case '\a':
        named = 'a';
        break;
    case '\b':
        named = 'b';
        break;
    case '\t':
        named = 't';
        break;
    case '\n':
        named = 'n';
        break;
    case '\v':
        named = 'v';
        break;
    case '\f':
        named = 'f';
        break;
    case '\r':
        named = 'r';
        break;
    default:
        break;
    }
    if (named != 0) {
        out[1] = named;
        return 2;
    }
    out[1] = static_cast<char>('0' + (byte >> 6));
    out[2] = static_cast<char>('0' + ((byte >> 3) & 7));
    out[3] = static_cast<char>('0' + (byte & 7));
    return 4;
}

std::string terminalText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const std::size_t safe = terminalSafePrefix(text);
        shown.append(text.substr(0, safe));
        if (safe == text.size())
            break;
        char escape[TerminalEscapeSize];
        shown.append(escape, terminalEscape(static_cast<unsigned char>(text[safe]), escape));
        text.remove_prefix(safe + 1);
    }
    return shown;
}

} // namespace telvaro::cli
