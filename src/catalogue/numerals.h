// Korean numeral words a user types before a unit ("두 근", "세 홉", "다섯 냥"), with the
// number each stands for, for the unit finder.
#pragma once

#include <span>
#include <string_view>

namespace telvaro {

struct NumeralWord {
    std::string_view Word;  // as written, one word
    std::string_view Value; // the number in digits, as the engine reads it
};

// Native numerals in the forms they take before a unit (한, 두, 세, 네, 스무), and the
// Sino-Korean ones that name no unit themselves.
std::span<const NumeralWord> numeralWords();

} // namespace telvaro
