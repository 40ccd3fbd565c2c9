// What a terminal is shown of a report, for any bytes.
//
// Input: the text, as it is.
//
// Checked against a decoder of its own (code points computed, not byte ranges):
// what is shown holds no C0 control, no DEL, no C1 control and no bidirectional
// control and is well-formed UTF-8; text that is itself well-formed UTF-8
// without controls is shown unchanged; every other byte costs at most an escape
// of four; and the text cut anywhere shows as its two pieces do, except where the
// cut splits a character.
#include "cli/terminal_text.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "%s\n  text:", what);
    for (const char c : text)
        std::fprintf(stderr, " %02x", static_cast<unsigned char>(c));
    std::fprintf(stderr, "\n");
    std::abort();
}

// The code point text starts with and the length of its UTF-8 form, or a length
// of 0 when text does not start with a well-formed one.
struct Decoded {
    std::uint32_t codePoint;
    std::size_t length;
};
Decoded decode(std::string_view text) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t length = 0;
    std::uint32_t cp = 0;
    if (b(0) < 0x80) {
        return {b(0), 1};
    } else if ((b(0) >> 5) == 0x6) {
        length = 2;
        cp = b(0) & 0x1F;
    } else if ((b(0) >> 4) == 0xE) {
        length = 3;
        cp = b(0) & 0x0F;
    } else if ((b(0) >> 3) == 0x1E) {
        length = 4;
        cp = b(0) & 0x07;
    } else {
        return {0, 0};
    }
    if (text.size() < length)
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((b(i) >> 6) != 0x2)
            return {0, 0};
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    static constexpr std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return {0, 0};
    return {cp, length};
}

// The C0 and C1 controls, DEL, and the controls of the text's direction.
bool isControl(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

// Well-formed UTF-8 without controls.
bool isPlainText(std::string_view text) {
    while (!text.empty()) {
        const Decoded d = decode(text);
        if (d.length == 0 || isControl(d.codePoint))
            return false;
        text.remove_prefix(d.length);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = telvaro::cli::terminalText(text);

    if (!isPlainText(shown))
        fail("a control character or a malformed byte reaches the terminal", text);
    if (isPlainText(text) && shown != text)
        fail("plain text is not shown as it is", text);
    if (shown.size() > 4 * text.size())
        fail("an escape longer than four bytes", text);
    if (telvaro::cli::terminalSafePrefix(text) > text.size())
        fail("a safe start longer than the text", text);

    if (size > 0) {
        const std::size_t cut = data[0] % size;
        // A cut before a byte that continues a character splits it.
        if (cut < size && (data[cut] & 0xC0) != 0x80) {
            const std::string pieces = telvaro::cli::terminalText(text.substr(0, cut)) +
                                       telvaro::cli::terminalText(text.substr(cut));
            if (pieces != shown)
                fail("the text shows otherwise than its two pieces", text);
        }
    }
    return 0;
}
