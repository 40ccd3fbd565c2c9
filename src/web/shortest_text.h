// The text std::to_chars(first, last, value) writes for a double: the fewest
// characters that read back as the same value, in fixed or scientific notation,
// whichever is shorter (fixed on a tie); of several such texts the one nearest the
// value. The WebAssembly build needs it as Debian's emscripten has libc++ 13,
// whose <charconv> converts integers only; it is built from the C library's
// exactly rounded printf and strtod.
#pragma once

#include <string>

namespace telvaro::web {

std::string shortestText(double value);

} // namespace telvaro::web
