// The unit finder over the whole catalogue: the queries of one typing session
// (every keystroke of a few names), a pair query, hostile queries of the longest
// text a field takes, and building the index once.
#include "finder/finder.h"

#include <benchmark/benchmark.h>
#include <string>
#include <string_view>

namespace {

// One argument per query, as typed: a prefix of a label, a Hangul syllable being
// composed, initial consonants, a romanisation, an alias, a pair, a typo, a query
// that finds nothing, a value with its names, a Hangul typo and a pair said in Korean;
// then the queries of new users: words around the units, the value after a name,
// numerals and a half, a keyboard-mode slip both ways, 도 as a temperature, a swap.
constexpr std::string_view Queries[] = {
    "k",           "km",          "ㅍ",         "펴",
    "평",          "평ㅂ",        "ㄷㅂ",       "pyeong",
    "sq ft",       "kilometre",   "psi to kPa", "평 m2",
    "presure",     "zzzz",        "25평",       "3돈 g",
    "켈벤",        "K to F",      "psu",        "20평은 몇 m2",
    "psi를 kPa로", "25평 m2",     "간장 3큰술", "마라톤 42.195km 마일",
    "psi 35",      "스물다섯 평", "한 근 반",   "akdlf",
    "ㅏㅔㅁ",      "36.5도",      "spi",        "토크 kgf.m N·m",
};

void BM_Find(benchmark::State& state) {
    const std::string_view query = Queries[state.range(0)];
    state.SetLabel(std::string(query));
    telvaro::finder::find("warm-up");
    for (auto _ : state)
        benchmark::DoNotOptimize(telvaro::finder::find(query));
}
BENCHMARK(BM_Find)->DenseRange(0, std::size(Queries) - 1)->Unit(benchmark::kMicrosecond);

// What a popup shows: the first 20 matches.
void BM_FindFirst20(benchmark::State& state) {
    const std::string_view query = Queries[state.range(0)];
    state.SetLabel(std::string(query));
    telvaro::finder::find("warm-up");
    for (auto _ : state)
        benchmark::DoNotOptimize(telvaro::finder::find(query, 20));
}
BENCHMARK(BM_FindFirst20)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// 32,767 characters, the most a line edit takes, of one piece each: the connectives,
// blanks, Hangul, digits, and a name between connectives.
struct Hostile {
    std::string_view name;
    std::string_view piece;
};
constexpr Hostile HostileQueries[] = {
    {"arrows", "\u2192"}, {"greater", ">"}, {"dash-greater", "->"}, {"to", " to "},
    {"blanks", " "},      {"hangul", "평"}, {"digits", "9"},        {"in", " in "},
    {"names", "psi→"},    {"에서", "에서"},
};

void BM_FindHostile(benchmark::State& state) {
    const Hostile& h = HostileQueries[state.range(0)];
    std::string query;
    for (std::size_t characters = 0; characters < 32767;) {
        query += h.piece;
        for (const char c : h.piece)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    state.SetLabel(std::string(h.name));
    telvaro::finder::find("warm-up");
    for (auto _ : state)
        benchmark::DoNotOptimize(telvaro::finder::find(query));
}
BENCHMARK(BM_FindHostile)
    ->DenseRange(0, std::size(HostileQueries) - 1)
    ->Unit(benchmark::kMicrosecond);

void BM_ResolveRow(benchmark::State& state) {
    telvaro::finder::find("warm-up");
    for (auto _ : state)
        benchmark::DoNotOptimize(telvaro::finder::resolveRow(2, "sq ft"));
}
BENCHMARK(BM_ResolveRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
