// The unit finder over the whole catalogue: the queries of one typing session
// (every keystroke of a few names), a pair query, and building the index once.
#include "finder/finder.h"

#include <benchmark/benchmark.h>
#include <string_view>

namespace {

// One argument per query, as typed: a prefix of a label, a Hangul syllable being
// composed, initial consonants, a romanisation, an alias, a pair, a typo and a query
// that finds nothing.
constexpr std::string_view Queries[] = {
    "k",      "km",    "ㅍ",        "펴",         "평",    "평ㅂ",    "ㄷㅂ",
    "pyeong", "sq ft", "kilometre", "psi to kPa", "평 m2", "presure", "zzzz",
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

void BM_ResolveRow(benchmark::State& state) {
    telvaro::finder::find("warm-up");
    for (auto _ : state)
        benchmark::DoNotOptimize(telvaro::finder::resolveRow(2, "sq ft"));
}
BENCHMARK(BM_ResolveRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
