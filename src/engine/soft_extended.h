// IEEE 754 double-extended arithmetic (the x87 80-bit format) in software, for
// machines whose long double is another format: 64-bit significand, exponents of
// the extended range, gradual underflow to subnormals, overflow to infinity, round
// to nearest, ties to even, each operation rounded once. The rounding itself is
// GNU MPFR's; the value is a plain 16-byte value type that owns no memory.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace telvaro {

class SoftExtended {
public:
    constexpr SoftExtended() = default;

    template <typename I>
    requires std::is_integral_v<I>
    constexpr SoftExtended(I value) { // NOLINT: converts like a built-in type
        if constexpr (std::is_signed_v<I>) {
            const auto v = static_cast<std::int64_t>(value);
            *this = fromMagnitude(v < 0, v < 0 ? 0 - static_cast<std::uint64_t>(v)
                                               : static_cast<std::uint64_t>(v));
        } else {
            *this = fromMagnitude(false, static_cast<std::uint64_t>(value));
        }
    }

    // Exact: every double is an extended value.
    constexpr SoftExtended(double value) { // NOLINT: converts like a built-in type
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0x7FF) {
            kind_ = fraction != 0 ? NaN : (negative ? -Infinite : Infinite);
            return;
        }
        if (biased == 0) {
            // Zero, or a subnormal double: fraction × 2^-1074.
            *this = fromMagnitude(negative, fraction);
            if (fraction != 0)
                exponent_ -= 1074;
            return;
        }
        *this = fromMagnitude(negative, fraction | (std::uint64_t{1} << 52));
        exponent_ += biased - 1075;
    }

    // The host's long double, rounded to extended where it is wider (exact where
    // it is the x87 format or double).
    SoftExtended(long double value); // NOLINT: converts like a built-in type

    // significand × 2^(exponent - 64), the significand's top bit set, or zero; the
    // caller keeps the value inside the extended range.
    static constexpr SoftExtended fromParts(bool negative, std::uint64_t significand,
                                            int exponent) {
        SoftExtended x = fromMagnitude(negative, significand);
        if (significand != 0)
            x.exponent_ += exponent - 64;
        return x;
    }
    static constexpr SoftExtended infinity(bool negative = false) {
        SoftExtended x;
        x.kind_ = negative ? -Infinite : Infinite;
        return x;
    }
    static constexpr SoftExtended notANumber() {
        SoftExtended x;
        x.kind_ = NaN;
        return x;
    }

    // A number in MPFR's text syntax (decimal, or hexadecimal with a "0x" prefix and
    // a binary "p" exponent), rounded to the nearest extended value.
    static SoftExtended fromText(const char* text);

    explicit operator double() const;
    explicit operator long double() const;

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

    constexpr SoftExtended operator-() const {
        SoftExtended x = *this;
        x.kind_ = static_cast<std::int8_t>(-x.kind_);
        return x;
    }
    constexpr SoftExtended operator+() const { return *this; }

    friend constexpr bool operator==(const SoftExtended& a, const SoftExtended& b) {
        return (a <=> b) == 0;
    }
    friend constexpr std::partial_ordering operator<=>(const SoftExtended& a,
                                                       const SoftExtended& b) {
        if (a.kind_ == NaN || b.kind_ == NaN)
            return std::partial_ordering::unordered;
        const int sa = a.signum();
        const int sb = b.signum();
        if (sa != sb)
            return sa <=> sb;
        if (sa == 0)
            return std::partial_ordering::equivalent;
        // Same sign: compare magnitudes, reversed for negative values.
        const std::partial_ordering m = a.compareMagnitude(b);
        return sa > 0 ? m : 0 <=> m;
    }

    constexpr bool isNaN() const { return kind_ == NaN; }
    constexpr bool isInfinite() const { return kind_ == Infinite || kind_ == -Infinite; }
    constexpr bool isFinite() const { return !isNaN() && !isInfinite(); }
    constexpr bool isZero() const { return kind_ == Zero || kind_ == -Zero; }
    constexpr bool signBit() const { return kind_ < 0; }
    constexpr SoftExtended absolute() const {
        SoftExtended x = *this;
        if (x.kind_ < 0)
            x.kind_ = static_cast<std::int8_t>(-x.kind_);
        return x;
    }
    // For finite nonzero values: the value is m × 2^binaryExponent(), m in [0.5, 1).
    constexpr int binaryExponent() const { return isZero() || !isFinite() ? 0 : exponent_; }
    // The 64 significand bits (top bit set) of a finite nonzero value.
    constexpr std::uint64_t significand() const { return significand_; }

    // The nearest integer, ties to even; like llrint on x86-64, INT64_MIN where that
    // lies outside the range of std::int64_t.
    constexpr std::int64_t roundToInteger() const {
        constexpr std::int64_t Indefinite = std::numeric_limits<std::int64_t>::min();
        if (!isFinite() || exponent_ > 64)
            return isZero() ? 0 : Indefinite;
        if (isZero() || exponent_ <= -1)
            return 0; // below one half
        std::uint64_t whole = 0;
        bool up = false;
        if (exponent_ == 64) {
            whole = significand_;
        } else {
            const int drop = 64 - exponent_; // 1..64
            const std::uint64_t half = std::uint64_t{1} << (drop - 1);
            const std::uint64_t rest = drop == 64 ? significand_ : significand_ & ((half << 1) - 1);
            whole = drop == 64 ? 0 : significand_ >> drop;
            up = rest > half || (rest == half && (whole & 1) != 0);
        }
        const std::uint64_t magnitude = whole + (up ? 1 : 0);
        constexpr std::uint64_t Limit = std::uint64_t{1} << 63;
        if (magnitude > Limit || (magnitude == Limit && !signBit()))
            return Indefinite;
        return signBit() ? static_cast<std::int64_t>(0 - magnitude)
                         : static_cast<std::int64_t>(magnitude);
    }

    // x × 2^n, rounded like an operation.
    friend SoftExtended scaleByPowerOfTwo(const SoftExtended& x, int n);

    // The neighbour of x in the direction of toward (toward itself when equal).
    friend constexpr SoftExtended nextAfter(const SoftExtended& x, const SoftExtended& toward) {
        if (x.isNaN() || toward.isNaN())
            return notANumber();
        if (x == toward)
            return toward;
        const bool up = x < toward;
        constexpr std::uint64_t Top = std::uint64_t{1} << 63;
        if (x.isZero())
            return fromParts(!up, Top, MinSubnormalExponent);
        if (x.isInfinite())
            return fromParts(x.signBit(), ~std::uint64_t{0}, MaxExponent);
        SoftExtended r = x;
        // One unit in the last place, in significand units: 1 down to the smallest
        // normal exponent, larger for subnormals, whose unit is 2^-16445 throughout.
        const int unitShift =
            MinNormalExponent - x.exponent_ > 0 ? MinNormalExponent - x.exponent_ : 0;
        const std::uint64_t unit = std::uint64_t{1} << unitShift;
        if (up != x.signBit()) { // away from zero
            r.significand_ += unit;
            if (r.significand_ == 0) {
                r.significand_ = Top;
                if (++r.exponent_ > MaxExponent)
                    return infinity(x.signBit());
            }
        } else if (x.significand_ == Top) {
            if (x.exponent_ == MinSubnormalExponent)
                return x.signBit() ? -SoftExtended() : SoftExtended();
            --r.exponent_;
            const int shift =
                MinNormalExponent - r.exponent_ > 0 ? MinNormalExponent - r.exponent_ : 0;
            r.significand_ = 0 - (std::uint64_t{1} << shift);
        } else {
            r.significand_ -= unit;
        }
        return r;
    }

private:
    // MPFR's kinds, negated for negative values; a NaN has no sign.
    static constexpr std::int8_t NaN = 0;
    static constexpr std::int8_t Infinite = 1;
    static constexpr std::int8_t Zero = 2;
    static constexpr std::int8_t Regular = 3;
    // Exponents in MPFR's convention: the smallest normal value is 0.1b × 2^-16381.
    static constexpr int MinNormalExponent = -16381;
    static constexpr int MinSubnormalExponent = -16444;
    static constexpr int MaxExponent = 16384;

    static constexpr SoftExtended fromMagnitude(bool negative, std::uint64_t magnitude) {
        SoftExtended x;
        if (magnitude == 0) {
            x.kind_ = negative ? -Zero : Zero;
            return x;
        }
        const int shift = std::countl_zero(magnitude);
        x.significand_ = magnitude << shift;
        x.exponent_ = 64 - shift;
        x.kind_ = negative ? -Regular : Regular;
        return x;
    }

    constexpr int signum() const {
        if (isZero())
            return 0;
        return kind_ < 0 ? -1 : 1;
    }
    // Both nonzero, not NaN, the same sign.
    constexpr std::partial_ordering compareMagnitude(const SoftExtended& b) const {
        const bool ia = isInfinite();
        const bool ib = b.isInfinite();
        if (ia || ib)
            return ia <=> ib;
        if (exponent_ != b.exponent_)
            return exponent_ <=> b.exponent_;
        return significand_ <=> b.significand_;
    }

    friend struct SoftExtendedAccess;

    std::uint64_t significand_ = 0; // top bit set for regular values
    std::int32_t exponent_ = 0;     // value = 0.significand × 2^exponent_
    std::int8_t kind_ = Zero;
};

inline bool isFinite(const SoftExtended& x) {
    return x.isFinite();
}
inline bool signBit(const SoftExtended& x) {
    return x.signBit();
}
inline SoftExtended absolute(const SoftExtended& x) {
    return x.absolute();
}
inline int binaryExponent(const SoftExtended& x) {
    return x.binaryExponent();
}
inline std::int64_t roundToInteger(const SoftExtended& x) {
    return x.roundToInteger();
}
constexpr SoftExtended nextAfter(const SoftExtended& x, const SoftExtended& toward);
SoftExtended scaleByPowerOfTwo(const SoftExtended& x, int n);

} // namespace telvaro

template <>
class std::numeric_limits<telvaro::SoftExtended> {
public:
    using T = telvaro::SoftExtended;
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool is_iec559 = true;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int radix = 2;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;
    static constexpr T min() { return T::fromParts(false, std::uint64_t{1} << 63, -16381); }
    static constexpr T max() { return T::fromParts(false, ~std::uint64_t{0}, 16384); }
    static constexpr T lowest() { return -max(); }
    static constexpr T epsilon() { return T::fromParts(false, std::uint64_t{1} << 63, -62); }
    static constexpr T denorm_min() { return T::fromParts(false, std::uint64_t{1} << 63, -16444); }
    static constexpr T infinity() { return T::infinity(); }
    static constexpr T quiet_NaN() { return T::notANumber(); }
};
