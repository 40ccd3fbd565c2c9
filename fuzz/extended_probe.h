// The engine seen through plain data, built twice into the differential fuzzer:
// once on the compiler's long double (native_probe) and once on SoftExtended
// (soft_probe). Values travel as the 10 bytes of the x87 format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace telvaro::fuzz {

// The x87 extended format: the significand with its explicit integer bit, then
// sign and 15-bit biased exponent. NaNs are given as one canonical quiet NaN.
struct ExtendedBits {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// What a step of the engine gave: a value, or which error it raised.
enum class Outcome { Value, InvalidValue, Overflow };

struct Shown {
    bool zero = false;
    bool negative = false;
    std::uint64_t digits18 = 0;
    int exponent = 0;
    std::string general;
    std::string scientific;
    friend bool operator==(const Shown&, const Shown&) = default;
};

struct Result {
    Outcome outcome = Outcome::Value;
    ExtendedBits value;
    friend bool operator==(const Result&, const Result&) = default;
};

// Comparison results as bits.
enum : unsigned { Less = 1, Equal = 2, Greater = 4, Unordered = 8 };

#define TELVARO_PROBE_FUNCTIONS                                                                    \
    ExtendedBits binary(char op, ExtendedBits a, ExtendedBits b);                                  \
    unsigned compare(ExtendedBits a, ExtendedBits b);                                              \
    std::uint64_t toDoubleBits(ExtendedBits a);                                                    \
    ExtendedBits fromDoubleBits(std::uint64_t bits);                                               \
    ExtendedBits fromSigned(std::int64_t value);                                                   \
    ExtendedBits fromUnsigned(std::uint64_t value);                                                \
    std::int64_t roundToInteger(ExtendedBits a);                                                   \
    ExtendedBits nextAfter(ExtendedBits a, ExtendedBits toward);                                   \
    Result parse(std::string_view text, char separator);                                           \
    Result scale(ExtendedBits a, std::int64_t powerOfTen);                                         \
    Shown show(ExtendedBits a, char separator);                                                    \
    Result linear(ExtendedBits a, double fromFactor, double toFactor);                             \
    Result measure(int code, std::size_t from, std::size_t to, ExtendedBits a);

namespace native_probe {
TELVARO_PROBE_FUNCTIONS
}
namespace soft_probe {
TELVARO_PROBE_FUNCTIONS
}

} // namespace telvaro::fuzz
