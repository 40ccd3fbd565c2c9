// What the desktop's search shows for a query, in-process: the time a warm service
// spends on one answer, D-Bus aside.
#include "search/answers.h"

#include <benchmark/benchmark.h>
#include <string>
#include <string_view>

namespace {

// Queries the shells send: a value and a pair, a single unit, a numeral word, a
// pair in Korean, a name with several units, and searches that get no row.
constexpr std::string_view Queries[] = {
    "25평 m2", "5평", "두 근", "psi를 kPa로", "5 ton", "firefox", "m",
};

void BM_AnswersFor(benchmark::State& state) {
    const std::string_view query = Queries[state.range(0)];
    state.SetLabel(std::string(query));
    telvaro::search::answersFor("warm-up");
    for (auto _ : state)
        benchmark::DoNotOptimize(telvaro::search::answersFor(query));
}
BENCHMARK(BM_AnswersFor)->DenseRange(0, std::size(Queries) - 1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
