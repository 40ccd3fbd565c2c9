// The text forms the finder compares: a name folded for matching, its Hangul
// letters, its initial consonants and its Revised Romanization.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace telvaro::finder {

// NFKC, case folding, default-ignorable characters (soft hyphen, zero-width space)
// dropped, then blanks, ".", parentheses, square brackets and "^" removed.
// Nothing for invalid UTF-8.
std::optional<std::u32string> foldName(std::string_view utf8);

// The same without case folding: "K" stays "K", "㎪" is "kPa".
std::optional<std::u32string> foldKeepingCase(std::string_view utf8);

bool isHangulSyllable(char32_t c);
bool hasHangul(std::u32string_view text); // syllables or jamo

// Hangul spelt as the letters typed on a keyboard, one code point each (the
// compatibility jamo U+3131..U+3163; double consonants stay one letter, compound
// vowels and final clusters become their parts). Other characters stay as they are.
std::u32string hangulLetters(std::u32string_view text);

// The initial consonants of the syllables (compatibility jamo), other characters
// dropped.
std::u32string initialConsonants(std::u32string_view text);

// True when every character is a consonant letter (a lone initial or final jamo), as
// in a query of initial consonants such as "ㄷㅂ".
bool onlyConsonants(std::u32string_view text);

// Revised Romanization of the Hangul syllables, other characters unchanged: syllable
// by syllable as the letters are written ("gili" for 길이) and as the word is spoken,
// with the sound changes between syllables ("giri"). Where `starts` is given, bit i
// is set where the romanisation of a syllable (or another character) begins, for
// the first 64 positions.
std::u32string romanizeByLetters(std::u32string_view text, std::uint64_t* starts = nullptr);
std::u32string romanizeBySound(std::u32string_view text, std::uint64_t* starts = nullptr);

// UTF-8 of code points, for messages and tests.
std::string toUtf8(std::u32string_view text);

} // namespace telvaro::finder
