// The two arithmetics side by side: every operation, conversion, reading and
// display of the engine must give the same bits on the compiler's long double and
// on SoftExtended. Stops at the first difference.
//
// Input: byte 0 says what the rest is.
//   'T' / ',': a text read with "." / ","; every step after it runs on its value.
//   'V': operand pairs, 20 bytes each (two extended values as in memory: 8 bytes
//        of significand, 2 of sign and exponent).
//   anything else: a seed; 64 pairs of random values drawn from it, biased to the
//        edges of the range (subnormals, overflow, values near powers of ten).
#include "catalogue/catalogue.h"
#include "extended_probe.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace {

namespace tf = telvaro::fuzz;
using tf::ExtendedBits;

std::string describe(ExtendedBits b) {
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, b.signAndExponent, b.significand);
    return text;
}
std::string describe(const tf::Result& r) {
    switch (r.outcome) {
    case tf::Outcome::InvalidValue:
        return "invalid value";
    case tf::Outcome::Overflow:
        return "overflow";
    case tf::Outcome::Value:
        break;
    }
    return describe(r.value);
}
std::string describe(const tf::Shown& s) {
    char text[160];
    std::snprintf(text, sizeof text, "zero %d negative %d digits %" PRIu64 " E %d \"%s\" \"%s\"",
                  s.zero, s.negative, s.digits18, s.exponent, s.general.c_str(),
                  s.scientific.c_str());
    return text;
}
std::string describe(std::uint64_t v) {
    return std::to_string(v);
}
std::string describe(std::int64_t v) {
    return std::to_string(v);
}
std::string describe(unsigned v) {
    return std::to_string(v);
}

[[noreturn]] void differs(const std::string& what, const std::string& operands,
                          const std::string& native, const std::string& soft) {
    std::fprintf(stderr, "%s differs for %s\n  native: %s\n  soft:   %s\n", what.c_str(),
                 operands.c_str(), native.c_str(), soft.c_str());
    std::abort();
}

// Both results must be equal; the texts of a report are only made when they are not.
#define SAME(what, operands, native, soft)                                                         \
    do {                                                                                           \
        const auto nativeResult = (native);                                                        \
        const auto softResult = (soft);                                                            \
        if (!(nativeResult == softResult))                                                         \
            differs(what, operands, describe(nativeResult), describe(softResult));                 \
    } while (false)

// An encoding the arithmetic can produce: the integer bit set exactly for the
// nonzero exponents.
ExtendedBits canonical(ExtendedBits b) {
    if ((b.signAndExponent & 0x7FFF) == 0)
        b.significand &= ~(std::uint64_t{1} << 63);
    else
        b.significand |= std::uint64_t{1} << 63;
    return b;
}

ExtendedBits readBits(const std::uint8_t* p) {
    ExtendedBits b;
    std::memcpy(&b.significand, p, 8);
    std::memcpy(&b.signAndExponent, p + 8, 2);
    return canonical(b);
}

bool isFiniteBits(ExtendedBits b) {
    return (b.signAndExponent & 0x7FFF) != 0x7FFF;
}

// Below 2^63 in magnitude, where rounding to an integer is defined.
bool roundsToInteger(ExtendedBits b) {
    return (b.signAndExponent & 0x7FFF) < 16383 + 63;
}

// The conversions of the catalogue: the temperature formulas for all pairs of rows,
// vacuum and one linear measure for the rows `pick` chooses.
void checkConversions(ExtendedBits v, std::uint32_t pick, const std::string& operands) {
    for (std::size_t from = 0; from < 4; ++from)
        for (std::size_t to = 0; to < 4; ++to)
            SAME("temperature", operands + " " + std::to_string(from) + "->" + std::to_string(to),
                 tf::native_probe::measure(15, from, to, v),
                 tf::soft_probe::measure(15, from, to, v));
    for (std::uint32_t k = pick; k != 0; k /= 289) {
        const std::size_t from = k % 17;
        const std::size_t to = (k / 17) % 17;
        SAME("vacuum", operands + " " + std::to_string(from) + "->" + std::to_string(to),
             tf::native_probe::measure(44, from, to, v), tf::soft_probe::measure(44, from, to, v));
    }
    const auto measures = telvaro::allMeasures();
    const telvaro::TMeasureInfo& m = measures[pick % measures.size()];
    const std::size_t from = (pick / 64) % m.rowCount();
    const std::size_t to = (pick / 4096) % m.rowCount();
    SAME("measure",
         operands + " " + std::string(m.Caption) + " " + std::to_string(from) + "->" +
             std::to_string(to),
         tf::native_probe::measure(m.Code, from, to, v),
         tf::soft_probe::measure(m.Code, from, to, v));
}

void checkValue(ExtendedBits v, std::uint32_t pick) {
    const std::string operands = describe(v);
    SAME("display ','", operands, tf::native_probe::show(v, ','), tf::soft_probe::show(v, ','));
    SAME("display '.'", operands, tf::native_probe::show(v, '.'), tf::soft_probe::show(v, '.'));
    SAME("to double", operands, tf::native_probe::toDoubleBits(v), tf::soft_probe::toDoubleBits(v));
    if (roundsToInteger(v))
        SAME("round to integer", operands, tf::native_probe::roundToInteger(v),
             tf::soft_probe::roundToInteger(v));
    const std::int64_t power = static_cast<std::int64_t>(pick % 10000) - 5000;
    SAME("scale by 10^" + std::to_string(power), operands, tf::native_probe::scale(v, power),
         tf::soft_probe::scale(v, power));
    if (isFiniteBits(v))
        checkConversions(v, pick, operands);
}

void checkPair(ExtendedBits a, ExtendedBits b, std::uint32_t pick) {
    const std::string operands = describe(a) + " " + describe(b);
    for (char op : {'+', '-', '*', '/'})
        SAME(std::string("operation ") + op, operands, tf::native_probe::binary(op, a, b),
             tf::soft_probe::binary(op, a, b));
    SAME("comparison", operands, tf::native_probe::compare(a, b), tf::soft_probe::compare(a, b));
    SAME("next after", operands, tf::native_probe::nextAfter(a, b),
         tf::soft_probe::nextAfter(a, b));
    // The two parts of each value as integers and as a double.
    SAME("from signed", operands,
         tf::native_probe::fromSigned(static_cast<std::int64_t>(a.significand)),
         tf::soft_probe::fromSigned(static_cast<std::int64_t>(a.significand)));
    SAME("from unsigned", operands, tf::native_probe::fromUnsigned(b.significand),
         tf::soft_probe::fromUnsigned(b.significand));
    SAME("from double", operands, tf::native_probe::fromDoubleBits(a.significand ^ b.significand),
         tf::soft_probe::fromDoubleBits(a.significand ^ b.significand));
    const double fromFactor = [&] {
        double d;
        const std::uint64_t bits = b.significand;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }();
    SAME("linear", operands, tf::native_probe::linear(a, fromFactor, 0.3048),
         tf::soft_probe::linear(a, fromFactor, 0.3048));
    checkValue(a, pick);
    checkValue(b, pick >> 8);
}

// A random value, mostly near the places where rounding is hard: the ends of the
// range, the subnormals, one, and exponents of every size.
ExtendedBits randomValue(std::mt19937_64& rng) {
    ExtendedBits b;
    b.significand = rng();
    const std::uint64_t r = rng();
    const unsigned sign = (r & 1) != 0 ? 0x8000 : 0;
    unsigned exponent = 0;
    switch ((r >> 1) % 8) {
    case 0: // subnormal or the smallest normals
        exponent = static_cast<unsigned>((r >> 8) % 3);
        break;
    case 1: // the largest
        exponent = 0x7FFE - static_cast<unsigned>((r >> 8) % 3);
        break;
    case 2: // near one
        exponent = 16383 - 70 + static_cast<unsigned>((r >> 8) % 140);
        break;
    case 3: // few significand bits, so that operations are exact or halfway
        b.significand &= ~std::uint64_t{0} << ((r >> 8) % 64);
        exponent = 1 + static_cast<unsigned>((r >> 16) % 0x7FFE);
        break;
    case 4: // all ones or a lone bit after the integer bit
        b.significand = (r >> 8) % 2 != 0 ? ~std::uint64_t{0} : std::uint64_t{1} << 63 | 1;
        exponent = 1 + static_cast<unsigned>((r >> 16) % 0x7FFE);
        break;
    default:
        exponent = 1 + static_cast<unsigned>((r >> 8) % 0x7FFE);
        break;
    }
    b.signAndExponent = static_cast<std::uint16_t>(sign | exponent);
    return canonical(b);
}

// A random number text: digits, separator and exponent of varied lengths.
std::string randomText(std::mt19937_64& rng, char separator) {
    std::string text;
    const std::uint64_t r = rng();
    if (r % 4 == 0)
        text += (r >> 2) % 2 != 0 ? '-' : '+';
    const int whole = static_cast<int>((r >> 3) % 24);
    const int fraction = static_cast<int>((r >> 8) % 24);
    for (int i = 0; i < whole; ++i)
        text += static_cast<char>('0' + rng() % 10);
    if ((r >> 13) % 2 != 0) {
        text += separator;
        for (int i = 0; i < fraction; ++i)
            text += static_cast<char>('0' + rng() % 10);
    }
    if ((r >> 14) % 2 != 0) {
        text += (r >> 15) % 2 != 0 ? 'e' : 'E';
        if ((r >> 16) % 2 != 0)
            text += '-';
        text += std::to_string((r >> 17) % 5000);
    }
    return text;
}

void checkText(std::string_view text, char separator, std::uint32_t pick) {
    const tf::Result native = tf::native_probe::parse(text, separator);
    SAME("reading", '"' + std::string(text) + '"', native, tf::soft_probe::parse(text, separator));
    if (native.outcome == tf::Outcome::Value)
        checkValue(native.value, pick);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::uint32_t pick = 0;
    for (std::size_t i = 0; i < size; ++i)
        pick = pick * 31 + data[i];
    const std::uint8_t mode = data[0];
    if (mode == 'T' || mode == ',') {
        const char separator = mode == ',' ? ',' : '.';
        checkText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), separator,
                  pick);
        return 0;
    }
    if (mode == 'V') {
        for (std::size_t i = 1; i + 20 <= size; i += 20)
            checkPair(readBits(data + i), readBits(data + i + 10), pick + static_cast<unsigned>(i));
        return 0;
    }
    std::seed_seq seed(data, data + size);
    std::mt19937_64 rng(seed);
    for (int i = 0; i < 64; ++i) {
        const ExtendedBits a = randomValue(rng);
        const ExtendedBits b = randomValue(rng);
        checkPair(a, b, static_cast<std::uint32_t>(rng()));
        checkText(randomText(rng, '.'), '.', static_cast<std::uint32_t>(rng()));
    }
    return 0;
}
