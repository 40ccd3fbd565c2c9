// shortestText() stands in for std::to_chars(double) where the C++ library lacks
// it (the WebAssembly build); here it must write exactly what std::to_chars writes.
#include "web/shortest_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

namespace {

std::string toChars(double value) {
    char text[64];
    // With no format argument, std::to_chars picks the shorter of fixed and scientific notation,
    // and fixed on a tie: 0.001 stays "0.001" against "1e-03", but 0.0001 becomes "1e-04". The
    // shortest text of a double fits easily in 64 characters, so the error code is not read.
    const auto result = std::to_chars(text, text + sizeof text, value);
    // std::to_chars writes no terminating zero, so the end pointer gives the length.
    return std::string(text, result.ptr);
}

TEST(ShortestText, TheValuesWhereNotationsAndLengthsMeet) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -1.0,
                             0.1,
                             0.001,
                             0.0001,
                             1e-5,
                             100,
                             1e15,
                             1e16,
                             1e17,
                             1e21,
                             1e22,
                             1e23,
                             123456789012345680000.0,
                             9007199254740993.0,
                             72057594037927936.0,
                             1.5e300,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             2.54,
                             1609.344,
                             0.3048,
                             1e-28,
                             9460730472580800.0,
                             101325.0,
                             1.0 / 3,
                             2.0 / 3,
                             4.35,
                             0.000123,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    // Comparing text rather than values keeps -0.0 distinct from 0.0. The hexfloat output
    // identifies the exact double that failed.
    for (const double v : values)
        EXPECT_EQ(telvaro::web::shortestText(v), toChars(v)) << std::hexfloat << v;
}

// At a power of two the gap below is half the gap above, where the nearest
// decimal of a length may not read back but its neighbour above does.
TEST(ShortestText, EveryPowerOfTwoAndItsNeighbours) {
    // 2^-1074 is the smallest subnormal and 2^1023 the largest finite power of two.
    for (int e = -1074; e <= 1023; ++e) {
        const double p = std::ldexp(1.0, e);
        // The upward target must exceed every p: 2^1023 is about 8.99e307, still below 1e308. At e
        // = -1074 the lower neighbour is zero.
        for (const double v : {p, -p, std::nextafter(p, 0.0), std::nextafter(p, 1e308)})
            ASSERT_EQ(telvaro::web::shortestText(v), toChars(v)) << std::hexfloat << v;
    }
}

TEST(ShortestText, RandomDoubles) {
    std::mt19937_64 random(20261224);
    std::uniform_real_distribution<double> everyday(0, 1e6);
    for (int i = 0; i < 40000; ++i) {
        // Raw bit patterns cover all exponents and can give infinities and NaNs, which still
        // compare as text.
        const double any = std::bit_cast<double>(random());
        // Yields at most three decimals from 0 to 1000: 2540.4 rounds to 2540 and gives 2.54.
        const double rounded = std::round(everyday(random)) / 1000;
        // The shift stays within 0 to 63, as 64 would be undefined, and spreads the integers over
        // all magnitudes.
        const double integer = static_cast<double>(random() >> (random() % 64));
        for (const double v : {any, rounded, integer})
            ASSERT_EQ(telvaro::web::shortestText(v), toChars(v)) << std::hexfloat << v;
    }
}

} // namespace
