// One build of the probe: TELVARO_PROBE names its namespace, TELVARO_SOFT_EXTENDED
// (from the engine it links) its arithmetic.
#include "extended_probe.h"

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "errors/errors.h"

#include <cstring>

namespace telvaro::fuzz::TELVARO_PROBE {

namespace {

// Quiet, positive and without payload. Both toBits variants return this one pattern for a NaN, so
// its sign and payload, which the two arithmetics may set differently, don't make equal results
// compare unequal.
constexpr ExtendedBits CanonicalNaN{0xC000000000000000ULL, 0x7FFF};

#if TELVARO_SOFT_EXTENDED

Extended fromBits(ExtendedBits b) {
    const bool negative = (b.signAndExponent & 0x8000) != 0;
    const int biased = b.signAndExponent & 0x7FFF;
    // The shift drops the explicit integer bit, so the fraction bits alone tell infinity from NaN.
    if (biased == 0x7FFF)
        return b.significand << 1 == 0 ? SoftExtended::infinity(negative)
                                       : SoftExtended::notANumber();
    if (b.significand == 0)
        return negative ? -SoftExtended() : SoftExtended();
    // significand × 2^(exponent - 16383 - 63), subnormals at exponent 1 - 16383;
    // fromParts takes significand × 2^(e - 64) with the top bit set.
    const int shift = std::countl_zero(b.significand);
    // For 1.0 (biased 16383, top bit set) shift is 0 and e is 1: 0.5 × 2^1. The smallest
    // subnormal, significand 1 with biased 0, has shift 63 and e = -16444.
    const int e = (biased == 0 ? 1 : biased) - 16383 + 1 - shift;
    return SoftExtended::fromParts(negative, b.significand << shift, e);
}

// The reverse of fromBits. NaN, infinity and zero leave first, since the exponent arithmetic below
// holds for finite nonzero values only.
ExtendedBits toBits(Extended x) {
    if (x.isNaN())
        return CanonicalNaN;
    const std::uint16_t sign = x.signBit() ? 0x8000 : 0;
    if (x.isInfinite())
        return {std::uint64_t{1} << 63, static_cast<std::uint16_t>(sign | 0x7FFF)};
    if (x.isZero())
        return {0, sign};
    const int e = x.binaryExponent(); // x = 0.significand × 2^e
    // e = -16381 gives biased exponent 1, the smallest normal. Below that the exponent field stays
    // 0 and the significand moves right instead: e = -16444 shifts by 63 and leaves 1.
    if (e >= -16381)
        return {x.significand(), static_cast<std::uint16_t>(sign | (e + 16382))};
    return {x.significand() >> (-16381 - e), sign};
}

#else

Extended fromBits(ExtendedBits b) {
    // The value takes 10 bytes but the type is larger; the rest is padding, zeroed here.
    unsigned char bytes[sizeof(Extended)] = {};
    std::memcpy(bytes, &b.significand, 8);
    std::memcpy(bytes + 8, &b.signAndExponent, 2);
    Extended x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

ExtendedBits toBits(Extended x) {
    if (x != x)
        return CanonicalNaN;
    // Copies only the 10 value bytes out, since padding has no defined content and would upset
    // comparisons.
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &x, sizeof x);
    ExtendedBits b;
    std::memcpy(&b.significand, bytes, 8);
    std::memcpy(&b.signAndExponent, bytes + 8, 2);
    return b;
}

#endif

// Takes the work as a callable so that it runs inside the try. On an error the value stays all
// zero, so two results with the same error compare equal. Other exceptions pass through.
template <typename Step>
Result run(Step step) {
    try {
        return {Outcome::Value, toBits(step())};
    } catch (const InvalidValueError&) {
        return {Outcome::InvalidValue, {}};
    } catch (const OverflowError&) {
        return {Outcome::Overflow, {}};
    }
}

} // namespace

ExtendedBits binary(char op, ExtendedBits a, ExtendedBits b) {
    const Extended x = fromBits(a);
    const Extended y = fromBits(b);
    switch (op) {
    case '+':
        return toBits(x + y);
    case '-':
        return toBits(x - y);
    case '*':
        return toBits(x * y);
    // Any operator other than the three above divides.
    default:
        return toBits(x / y);
    }
}

unsigned compare(ExtendedBits a, ExtendedBits b) {
    const Extended x = fromBits(a);
    const Extended y = fromBits(b);
    unsigned r = 0;
    if (x < y)
        r |= Less;
    if (x == y)
        r |= Equal;
    if (x > y)
        r |= Greater;
    // Built from <= and >= rather than from the bits above, so all these operators are exercised
    // and a contradiction between them shows as an unusual mix of bits. 1 against 2 gives Less
    // alone, a NaN operand Unordered alone.
    if (!(x <= y) && !(x >= y))
        r |= Unordered;
    return r;
}

std::uint64_t toDoubleBits(ExtendedBits a) {
    const double d = static_cast<double>(fromBits(a));
    if (d != d)
        return 0x7FF8000000000000ULL;
    std::uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

ExtendedBits fromDoubleBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return toBits(static_cast<Extended>(d));
}

ExtendedBits fromSigned(std::int64_t value) {
    return toBits(static_cast<Extended>(value));
}

ExtendedBits fromUnsigned(std::uint64_t value) {
    return toBits(static_cast<Extended>(value));
}

std::int64_t roundToInteger(ExtendedBits a) {
    // Qualified because the plain name would find this wrapper, which takes bits.
    return telvaro::roundToInteger(fromBits(a));
}

ExtendedBits nextAfter(ExtendedBits a, ExtendedBits toward) {
    return toBits(telvaro::nextAfter(fromBits(a), fromBits(toward)));
}

Result parse(std::string_view text, char separator) {
    return run([&] { return parseValue(text, separator); });
}

Result scale(ExtendedBits a, std::int64_t powerOfTen) {
    return run([&] { return scaleByPowerOfTen(fromBits(a), powerOfTen); });
}

// Gives the decimal digits beside both texts, so a difference in digit generation can be told from
// one in formatting.
Shown show(ExtendedBits a, char separator) {
    const Extended x = fromBits(a);
    const DecimalDigits d = decimalDigits(x);
    Shown s;
    s.zero = d.Zero;
    s.negative = d.Negative;
    s.digits18 = d.Digits18;
    s.exponent = d.Exponent;
    s.general = formatGeneral(x, separator);
    s.scientific = formatScientific(x, separator);
    return s;
}

Result linear(ExtendedBits a, double fromFactor, double toFactor) {
    return run([&] { return convertLinear(fromBits(a), fromFactor, toFactor); });
}

Result measure(int code, std::size_t from, std::size_t to, ExtendedBits a) {
    const TMeasureInfo* m = findMeasure(code);
    // An unknown code or row is answered before the engine is called, with the same outcome as an
    // InvalidValueError.
    if (m == nullptr || from >= m->rowCount() || to >= m->rowCount())
        return {Outcome::InvalidValue, {}};
    return run([&] { return convertMeasure(*m, fromBits(a), from, to); });
}

} // namespace telvaro::fuzz::TELVARO_PROBE
