// Reading a value and writing both displays, beside the C library functions that
// do the nearest job: strtold for reading, snprintf "%.7Lg" and "%.5Le" for
// writing (where Extended is long double). Every benchmark cycles through the same
// varied set of values. Built with TELVARO_SOFT_EXTENDED, the same benchmarks
// measure the engine on SoftExtended, plus its four operations one by one.
#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/number_text.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using namespace telvaro;

namespace {

// 4096 value texts as people and programs write them: integers, decimals with a
// few to many digits, exponents, signs and blanks; magnitudes from 1e-30 to 1e30.
const std::vector<std::string>& valueTexts() {
    static const std::vector<std::string> texts = [] {
        std::mt19937_64 random(42);
        std::vector<std::string> result;
        char text[64];
        for (int i = 0; i < 4096; ++i) {
            const unsigned kind = static_cast<unsigned>(random() % 6);
            const double mantissa = static_cast<double>(random() % 100000000) / 1e4;
            const int exponent = static_cast<int>(random() % 61) - 30;
            switch (kind) {
            case 0: // integer
                std::snprintf(text, sizeof text, "%llu",
                              static_cast<unsigned long long>(random() % 1000000));
                break;
            case 1: // short decimal
                std::snprintf(text, sizeof text, "%.2f", mantissa);
                break;
            case 2: // long decimal, negative
                std::snprintf(text, sizeof text, "-%.9f", mantissa / 1000);
                break;
            case 3: // exponent notation
                std::snprintf(text, sizeof text, "%.6e", mantissa * 1e-4 * std::pow(10, exponent));
                break;
            case 4: // many digits
                std::snprintf(text, sizeof text, "%.17g", mantissa * std::pow(10, exponent));
                break;
            default: // as a measurement is typed
                std::snprintf(text, sizeof text, "%.3f", mantissa / 100);
                break;
            }
            result.emplace_back(text);
        }
        return result;
    }();
    return texts;
}

// The same values as extended numbers, for the display benchmarks.
const std::vector<Extended>& values() {
    static const std::vector<Extended> result = [] {
        std::vector<Extended> v;
        for (const std::string& text : valueTexts())
            v.push_back(parseValue(text, '.'));
        return v;
    }();
    return result;
}

// The whole work of one converted value: read, convert mile to km, both displays.
void BM_ConvertOneValue(benchmark::State& state) {
    const TMeasureInfo& length = *findMeasure(1);
    const std::vector<std::string>& texts = valueTexts();
    std::size_t i = 0;
    char general[DisplayBufferSize];
    char scientific[DisplayBufferSize];
    for (auto _ : state) {
        const std::string& text = texts[i++ % texts.size()];
        const Extended value = parseValue(text, '.');
        const DecimalDigits digits = decimalDigits(convertMeasure(length, value, 10, 5));
        benchmark::DoNotOptimize(formatGeneral(digits, '.', general));
        benchmark::DoNotOptimize(formatScientific(digits, '.', scientific));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertOneValue);

void BM_ParseValue(benchmark::State& state) {
    const std::vector<std::string>& texts = valueTexts();
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(parseValue(texts[i++ % texts.size()], '.'));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseValue);

#if !TELVARO_SOFT_EXTENDED
void BM_Strtold(benchmark::State& state) {
    const std::vector<std::string>& texts = valueTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        char* end = nullptr;
        benchmark::DoNotOptimize(std::strtold(texts[i++ % texts.size()].c_str(), &end));
        benchmark::DoNotOptimize(end);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Strtold);
#endif

// Both displays of one value.
void BM_BothDisplays(benchmark::State& state) {
    const std::vector<Extended>& v = values();
    std::size_t i = 0;
    char general[DisplayBufferSize];
    char scientific[DisplayBufferSize];
    for (auto _ : state) {
        const DecimalDigits digits = decimalDigits(v[i++ % v.size()]);
        benchmark::DoNotOptimize(formatGeneral(digits, '.', general));
        benchmark::DoNotOptimize(formatScientific(digits, '.', scientific));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BothDisplays);

#if !TELVARO_SOFT_EXTENDED
void BM_SnprintfBoth(benchmark::State& state) {
    const std::vector<Extended>& v = values();
    std::size_t i = 0;
    char general[DisplayBufferSize];
    char scientific[DisplayBufferSize];
    for (auto _ : state) {
        const Extended value = v[i++ % v.size()];
        benchmark::DoNotOptimize(std::snprintf(general, sizeof general, "%.7Lg", value));
        benchmark::DoNotOptimize(std::snprintf(scientific, sizeof scientific, "%.5Le", value));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SnprintfBoth);
#endif

// One arithmetic operation on pairs of the values above: the unit every
// conversion is made of.
template <char Op>
void BM_Operation(benchmark::State& state) {
    const std::vector<Extended>& v = values();
    std::size_t i = 0;
    for (auto _ : state) {
        const Extended a = v[i % v.size()];
        const Extended b = v[(i + 1) % v.size()];
        ++i;
        Extended r;
        if constexpr (Op == '+')
            r = a + b;
        else if constexpr (Op == '-')
            r = a - b;
        else if constexpr (Op == '*')
            r = a * b;
        else
            r = a / b;
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Operation<'+'>)->Name("BM_Add");
BENCHMARK(BM_Operation<'-'>)->Name("BM_Subtract");
BENCHMARK(BM_Operation<'*'>)->Name("BM_Multiply");
BENCHMARK(BM_Operation<'/'>)->Name("BM_Divide");

} // namespace

BENCHMARK_MAIN();
