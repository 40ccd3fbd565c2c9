// The arithmetic of every conversion: IEEE 754 double-extended (80-bit), round to
// nearest, ties to even, each operation rounded on its own.
//
// Where the compiler's long double is that format (x86-64), Extended is long double;
// elsewhere, or when TELVARO_SOFT_EXTENDED is set, it is SoftExtended, which rounds
// every operation exactly alike. The engine uses Extended only through its
// operators and the functions below, so that both give the same bits.
#pragma once

#include <cstdint>
#include <limits>

#if TELVARO_SOFT_EXTENDED
#include "soft_extended.h"
#else
#include <cfloat>
#include <cmath>
#endif

// The engine's declarations sit in an inline namespace named after the arithmetic,
// so that one program can hold both builds of the engine side by side.
#if TELVARO_SOFT_EXTENDED
#define TELVARO_EXTENDED_ABI soft_extended
#else
#define TELVARO_EXTENDED_ABI native_extended
#endif

// An extended constant from its literal (decimal, or hexadecimal with a binary
// exponent), the nearest extended value: TELVARO_EXTENDED_CONSTANT(273.15). Arrays of
// them are TELVARO_EXTENDED_CONSTEXPR.
#if TELVARO_SOFT_EXTENDED
#define TELVARO_EXTENDED_CONSTANT(literal) (::telvaro::SoftExtended::fromText(#literal))
#define TELVARO_EXTENDED_CONSTEXPR const
#else
#define TELVARO_EXTENDED_CONSTANT(literal) literal##L
#define TELVARO_EXTENDED_CONSTEXPR constexpr
#endif

namespace telvaro {

#if TELVARO_SOFT_EXTENDED

using Extended = SoftExtended;

#else

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double is not the x87 80-bit extended format here: configure with "
              "-DTELVARO_SOFT_EXTENDED=ON");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);
static_assert(std::numeric_limits<Extended>::min_exponent == -16381);
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present);
static_assert(std::numeric_limits<double>::digits == 53);
// Every double intermediate must really be a double, not an extended value that
// the compiler keeps in a wider register.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must not carry excess precision");

inline bool isFinite(Extended x) {
    return std::isfinite(x);
}
inline bool signBit(Extended x) {
    return std::signbit(x);
}
inline Extended absolute(Extended x) {
    return std::fabs(x);
}
// For finite nonzero values: x = m × 2^binaryExponent(x), m in [0.5, 1).
inline int binaryExponent(Extended x) {
    int exponent = 0;
    std::frexp(x, &exponent);
    return exponent;
}
// The nearest integer, ties to even; INT64_MIN where that lies outside std::int64_t.
inline std::int64_t roundToInteger(Extended x) {
    return std::llrint(x); // the rounding mode is never changed: to nearest
}
// x × 2^n, rounded like an operation.
inline Extended scaleByPowerOfTwo(Extended x, int n) {
    return std::ldexp(x, n);
}
// The neighbour of x in the direction of toward (toward itself when equal).
inline Extended nextAfter(Extended x, Extended toward) {
    return std::nextafter(x, toward);
}

#endif

} // namespace telvaro
