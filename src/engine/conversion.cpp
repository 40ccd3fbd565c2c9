#include "conversion.h"

#include "errors/errors.h"

namespace telvaro {
inline namespace TELVARO_EXTENDED_ABI {

namespace {

Extended checked(Extended result) {
    // The inputs are finite, so an infinite result is an overflow somewhere along
    // the way (an infinity stays infinite through the remaining steps).
    if (!isFinite(result))
        throw OverflowError();
    return result;
}

// 2^1024 - 2^970: from here on a value rounds to an infinite double.
TELVARO_EXTENDED_CONSTEXPR Extended DoubleOverflowThreshold =
    TELVARO_EXTENDED_CONSTANT(0x1.fffffffffffff8p1023);

// Rounds an extended value to double; overflows where the rounded value would not
// be finite. Values from just above DBL_MAX up to the midpoint towards 2^1024 still
// round down to DBL_MAX.
double toDouble(Extended value) {
    if (!(absolute(value) < DoubleOverflowThreshold))
        throw OverflowError();
    return static_cast<double>(value);
}

// 0 °C in kelvin and 0 °F in Rankine, each the nearest extended value.
TELVARO_EXTENDED_CONSTEXPR Extended Kelvin0 = TELVARO_EXTENDED_CONSTANT(273.15);
TELVARO_EXTENDED_CONSTEXPR Extended Rankine0 = TELVARO_EXTENDED_CONSTANT(459.67);

} // namespace

Extended convertLinear(Extended value, double fromFactor, double toFactor) {
    const Extended product = static_cast<Extended>(fromFactor) * value;
    return checked(product / static_cast<Extended>(toFactor));
}

Extended convertTemperature(Extended v, std::size_t from, std::size_t to) {
    enum { Celsius, Fahrenheit, Kelvin, Rankine };
    if (from == to)
        return v;
    // Each formula is evaluated left to right, one rounded operation at a time.
    switch (from * 4 + to) {
    case Celsius * 4 + Fahrenheit:
        return checked(v * 9 / 5 + 32);
    case Celsius * 4 + Kelvin:
        return checked(v + Kelvin0);
    case Celsius * 4 + Rankine:
        return checked(v * 9 / 5 + 32 + Rankine0);
    case Fahrenheit * 4 + Celsius:
        return checked((v - 32) * 5 / 9);
    case Fahrenheit * 4 + Kelvin:
        return checked((v - 32) * 5 / 9 + Kelvin0);
    case Fahrenheit * 4 + Rankine:
        return checked(v + Rankine0);
    case Kelvin * 4 + Celsius:
        return checked(v - Kelvin0);
    case Kelvin * 4 + Fahrenheit:
        return checked((v - Kelvin0) * 9 / 5 + 32);
    case Kelvin * 4 + Rankine:
        return checked((v - Kelvin0) * 9 / 5 + 32 + Rankine0);
    case Rankine * 4 + Celsius:
        return checked((v - Rankine0 - 32) * 5 / 9);
    case Rankine * 4 + Fahrenheit:
        return checked(v - Rankine0);
    case Rankine * 4 + Kelvin:
        return checked((v - Rankine0 - 32) * 5 / 9 + Kelvin0);
    }
    return v;
}

Extended convertVacuum(Extended value, std::size_t from, std::size_t to) {
    const std::span<const double> atm = vacuumAtmosphere();
    const bool fromAbsolute = from >= VacuumFirstAbsoluteRow;
    const bool toAbsolute = to >= VacuumFirstAbsoluteRow;
    // Across the two classes the reading changes side against the atmosphere of
    // the source unit; the subtraction is extended, the result a double.
    const double b = fromAbsolute == toAbsolute
                         ? toDouble(value)
                         : toDouble(static_cast<Extended>(atm[from]) - value);
    const Extended ratio = static_cast<Extended>(b) / static_cast<Extended>(atm[from]);
    return checked(ratio * static_cast<Extended>(atm[to]));
}

Extended convertMeasure(const TMeasureInfo& measure, Extended value, std::size_t from,
                        std::size_t to) {
    switch (measure.Kind) {
    case ConversionKind::Linear:
        return convertLinear(value, measure.Factors[from], measure.Factors[to]);
    case ConversionKind::Temperature:
        return convertTemperature(value, from, to);
    case ConversionKind::Vacuum:
        return convertVacuum(value, from, to);
    }
    return value;
}

} // namespace TELVARO_EXTENDED_ABI
} // namespace telvaro
