// Text bound for a terminal, shown so that the terminal cannot take any of it as
// a command: control characters become visible escapes, in the style of the GNU
// tools (ls -b). \a \b \t \n \v \f \r stand for their characters; every other
// byte below 0x20, DEL (\177), the C1 controls U+0080..U+009F, the bidirectional
// controls U+200E, U+200F, U+202A..U+202E and U+2066..U+2069 (which would reorder
// the text shown around them) and every byte that is not part of well-formed UTF-8
// are written byte by byte as a backslash and three octal digits (ESC is \033). Well-formed UTF-8
// text, Hangul included, and printable ASCII, the backslash included, stay as they are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace telvaro::cli {

// The length of the longest start of text that a terminal may be shown as it is.
std::size_t terminalSafePrefix(std::string_view text);

// Room for the escape of one byte.
inline constexpr std::size_t TerminalEscapeSize = 4;

// Writes the escape of one byte that terminalSafePrefix() stopped at into out and
// returns its length.
std::size_t terminalEscape(unsigned char byte, char* out);

// The whole text as a terminal is shown it.
std::string terminalText(std::string_view text);

} // namespace telvaro::cli
