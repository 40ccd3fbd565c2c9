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

// The parts of the numeral grammar the finder reads ("스물다섯", "서른두", "삼백", "1만",
// "한 근 반"): a number word and its value.
struct NumeralPart {
    std::string_view Word;
    long long Value;
};

// Native Korean units 1..9 in every form they take (하나, 한, 둘, 두, 셋, 세, 석, 서, ...),
// longest first where one begins another.
std::span<const NumeralPart> nativeUnits();
// Native tens 10..90 (열, 스물, 스무, 서른 ... 아흔); a unit may follow, save after 스무.
std::span<const NumeralPart> nativeTens();
// Sino-Korean digits 일..구 and the powers 십, 백, 천 that follow them.
std::span<const NumeralPart> sinoDigits();
std::span<const NumeralPart> sinoPowers();
// The large powers 만, 억 that follow a number in digits or words ("1만", "이천만").
std::span<const NumeralPart> largePowers();
// Half of one: "반 되", "한 근 반".
inline constexpr std::string_view HalfWord = "반";
// Words that may join a whole number to its fraction: "1과 1/2".
std::span<const std::string_view> fractionJoiners();
// Counters a number may carry that name no unit ("180도", "3개", "두 번"); 도 is the
// unit itself where no other unit is named.
std::span<const std::string_view> counterWords();

} // namespace telvaro
