// The numeral words. Only words that stand apart before a unit count, so "열" here is
// ten in "열 냥" and never the 열 of 열전도율, which is written as one word. Sino-Korean
// 일, 이, 사, 오, 구 are left out: each is also an everyday word (a day, "this", four
// as death, the vowel-only syllable) that a query starts with.
#include "numerals.h"

namespace telvaro {
namespace {

constexpr NumeralWord Numerals[] = {
    {"한", "1"},    {"하나", "1"},  {"두", "2"},    {"둘", "2"},   {"세", "3"},    {"셋", "3"},
    {"석", "3"},    {"서", "3"},    {"네", "4"},    {"넷", "4"},   {"넉", "4"},    {"다섯", "5"},
    {"여섯", "6"},  {"일곱", "7"},  {"여덟", "8"},  {"아홉", "9"}, {"열", "10"},   {"스무", "20"},
    {"스물", "20"}, {"서른", "30"}, {"마흔", "40"}, {"쉰", "50"},  {"삼", "3"},    {"육", "6"},
    {"칠", "7"},    {"팔", "8"},    {"십", "10"},   {"백", "100"}, {"천", "1000"},
};

// Longest first where one word begins another (다섯 before 닷 is no matter; 스물
// before 스무 is).
constexpr NumeralPart NativeUnits[] = {
    {"하나", 1}, {"한", 1}, {"둘", 2},   {"두", 2},   {"셋", 3},   {"세", 3},   {"석", 3},
    {"서", 3},   {"넷", 4}, {"네", 4},   {"넉", 4},   {"너", 4},   {"다섯", 5}, {"닷", 5},
    {"여섯", 6}, {"엿", 6}, {"일곱", 7}, {"여덟", 8}, {"아홉", 9},
};
constexpr NumeralPart NativeTens[] = {
    {"열", 10}, {"스물", 20}, {"스무", 20}, {"서른", 30}, {"마흔", 40},
    {"쉰", 50}, {"예순", 60}, {"일흔", 70}, {"여든", 80}, {"아흔", 90},
};
constexpr NumeralPart SinoDigits[] = {
    {"일", 1}, {"이", 2}, {"삼", 3}, {"사", 4}, {"오", 5},
    {"육", 6}, {"칠", 7}, {"팔", 8}, {"구", 9},
};
constexpr NumeralPart SinoPowers[] = {{"천", 1000}, {"백", 100}, {"십", 10}};
constexpr NumeralPart LargePowers[] = {{"억", 100000000}, {"만", 10000}};
constexpr std::string_view FractionJoiners[] = {"과", "와", "하고"};
constexpr std::string_view Counters[] = {"도", "개", "번", "회"};

} // namespace

std::span<const NumeralWord> numeralWords() {
    return Numerals;
}

std::span<const NumeralPart> nativeUnits() {
    return NativeUnits;
}

std::span<const NumeralPart> nativeTens() {
    return NativeTens;
}

std::span<const NumeralPart> sinoDigits() {
    return SinoDigits;
}

std::span<const NumeralPart> sinoPowers() {
    return SinoPowers;
}

std::span<const NumeralPart> largePowers() {
    return LargePowers;
}

std::span<const std::string_view> fractionJoiners() {
    return FractionJoiners;
}

std::span<const std::string_view> counterWords() {
    return Counters;
}

} // namespace telvaro
