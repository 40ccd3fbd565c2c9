// The text forms the finder compares: a name folded for matching, its Hangul
// letters, its initial consonants and its Revised Romanization.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace telvaro::finder {

// NFKC, case folding, default-ignorable characters (soft hyphen, zero-width space)
// dropped, then blanks, ".", "-", "·" (and "⋅"), parentheses, square brackets and "^"
// removed: the marks that join the parts of a compound unit are typed in many ways.
// Nothing for invalid UTF-8.
std::optional<std::u32string> foldName(std::string_view utf8);

// Whether `text` is valid UTF-8 throughout.
bool isValidUtf8(std::string_view text);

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

namespace telvaro::finder {

// The standard 2-set (두벌식) Korean keyboard, both ways, for a query typed in the
// wrong input mode. Latin letters as the Hangul they type, composed into syllables
// the way an input method composes them ("akdlf" is 마일, "rms" is 근; Shift gives the
// tense consonants and ㅒ, ㅖ); nothing when the text holds anything but ASCII
// letters. Hangul as the Latin keys that type it, in lower case ("ㅡㅡ" is "mm",
// "ㅏㅔㅁ" and "ㅏ혀" are "kpa" and "kgu"); nothing when the text holds anything but
// Hangul.
std::optional<std::u32string> latinAsHangul(std::u32string_view text);
std::optional<std::u32string> hangulAsLatin(std::u32string_view text);

// The key of the 2-set keyboard that types a Hangul letter (compatibility jamo), or
// 0 for none: ㄱ is 'r', ㅏ is 'k'; the tense consonants and ㅒ, ㅖ are the keys of
// their plain forms.
char32_t keyOfLetter(char32_t letter);

} // namespace telvaro::finder
