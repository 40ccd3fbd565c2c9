// Code page 949 (Unified Hangul Code), the encoding of the favourites file.
#pragma once

#include <string>
#include <string_view>

namespace telvaro {

// Each byte sequence that is not code page 949 becomes U+FFFD.
std::string cp949ToUtf8(std::string_view bytes);
// Each character that code page 949 lacks, and each byte that is not UTF-8,
// becomes "?".
std::string utf8ToCp949(std::string_view text);

} // namespace telvaro
