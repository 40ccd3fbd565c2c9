// Reading a typed value and writing the two result displays.
//
// Input: blanks (code 32 only), an optional sign, digits with an optional decimal
// separator, an optional exponent ("E" or "e", optional sign, digits), blanks.
// Output: the general display ("%1.7g": at most 7 significant digits, fixed
// notation for magnitudes 0.0001 up to 9999999) and the scientific display
// ("%1.5e": 5 significant digits, signed exponent of at least 3 digits).
//
// The decimal separator is a parameter: one byte, the same for reading and writing.
#pragma once

#include "extended.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace telvaro {
inline namespace TELVARO_EXTENDED_ABI {

// Reads a value; throws InvalidValueError carrying the text exactly as given.
Extended parseValue(std::string_view text, char decimalSeparator);

// Multiplies (n > 0) or divides (n < 0) by 10^|n|, the power formed as up to three
// rounded factors, 10^(|n| mod 32), 10^(32 × ((|n| div 32) mod 16)) and
// 10^(512 × (|n| div 512)), applied one after the other in that order.
Extended scaleByPowerOfTen(Extended x, std::int64_t n);

// The decimal digits both displays start from: the magnitude rounded to 18
// significant digits, Digits18 in [10^17, 10^18), magnitude ≈ 0.Digits18 × 10^Exponent.
struct DecimalDigits {
    bool Zero;     // zero or below the normal range: no digits at all
    bool Negative; // meaningful only when !Zero
    std::uint64_t Digits18;
    int Exponent;
};
DecimalDigits decimalDigits(Extended value);

// Room for either display of any value, with its terminating NUL.
inline constexpr std::size_t DisplayBufferSize = 32;

// Write the display into out (at least DisplayBufferSize bytes, NUL-terminated) and
// return its length.
std::size_t formatGeneral(const DecimalDigits& digits, char decimalSeparator, char* out);
std::size_t formatScientific(const DecimalDigits& digits, char decimalSeparator, char* out);

std::string formatGeneral(Extended value, char decimalSeparator);
std::string formatScientific(Extended value, char decimalSeparator);

// The decimal separator of the user's locale (LC_ALL, LC_NUMERIC, LANG): "." where
// the locale sets none, cannot be loaded, or uses a separator longer than one byte.
char localeDecimalSeparator();

} // namespace TELVARO_EXTENDED_ABI
} // namespace telvaro
