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

} // namespace

std::span<const NumeralWord> numeralWords() {
    return Numerals;
}

} // namespace telvaro
