// Checkers for the shape of the two result displays, written from their grammar
// and independent of the code that produces them.
//
// General display: "0", or an optional "-" followed by
//   fixed notation: digits with at most one separator, at most 7 significant
//     digits, no trailing zero after the separator, magnitude 0.0001 .. 9999999;
//   exponent notation: a digit 1-9, optionally the separator and more digits (at
//     most 7 in all, no trailing zero), "E", an optional "-", the exponent without
//     leading zeros, which is 7 or more or -5 or less (fixed notation covers the
//     rest).
// Scientific display: an optional "-", a digit 1-9, the separator, 4 digits, "E",
//   "+" or "-", an exponent of at least 3 digits (no leading zero beyond 3); zero
//   is "0", separator, "0000E+000", never with a minus sign.
#pragma once

#include <cstddef>
#include <string_view>

namespace telvaro::fuzz {

inline bool isDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// The parts of a display, once its grammar has been checked.
struct DisplayParts {
    bool negative = false;
    int lastDigitPower = 0; // the power of ten of the last digit shown
    int exponent = 0;       // the shown exponent (0 in fixed notation)
};

namespace detail {

// Digits of [first, last); returns false when a character is not a digit.
inline bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigitChar(c))
            return false;
    return true;
}

// Reads "E" [sign] digits at the start of s, which must consume all of s.
inline bool readExponent(std::string_view s, bool signRequired, std::size_t minDigits,
                         int& exponent) {
    if (s.empty() || s[0] != 'E')
        return false;
    s.remove_prefix(1);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        if (s[0] == '+' && !signRequired)
            return false;
        negative = s[0] == '-';
        s.remove_prefix(1);
    } else if (signRequired) {
        return false;
    }
    if (s.size() < minDigits || s.size() > 5 || !allDigits(s))
        return false;
    // No leading zero beyond the minimum width.
    if (s.size() > minDigits && s[0] == '0')
        return false;
    if (minDigits == 1 && s.size() == 1 && s[0] == '0')
        return false;
    int value = 0;
    for (char c : s)
        value = value * 10 + (c - '0');
    exponent = negative ? -value : value;
    return true;
}

} // namespace detail

inline bool checkGeneralDisplay(std::string_view text, char sep, DisplayParts& parts) {
    parts = {};
    if (text == "0")
        return true;
    std::string_view s = text;
    if (!s.empty() && s[0] == '-') {
        parts.negative = true;
        s.remove_prefix(1);
    }
    const std::size_t ePos = s.find('E');
    if (ePos != std::string_view::npos) {
        std::string_view mantissa = s.substr(0, ePos);
        if (mantissa.empty() || mantissa[0] < '1' || mantissa[0] > '9')
            return false;
        std::string_view fraction;
        if (mantissa.size() > 1) {
            if (mantissa[1] != sep || mantissa.size() < 3)
                return false;
            fraction = mantissa.substr(2);
            if (!detail::allDigits(fraction) || fraction.back() == '0' || fraction.size() > 6)
                return false;
        }
        if (!detail::readExponent(s.substr(ePos), false, 1, parts.exponent))
            return false;
        if (parts.exponent > -5 && parts.exponent < 7)
            return false;
        parts.lastDigitPower = parts.exponent - static_cast<int>(fraction.size());
        return true;
    }

    // Fixed notation.
    const std::size_t sepPos = s.find(sep);
    std::string_view whole = s.substr(0, sepPos);
    std::string_view fraction =
        sepPos == std::string_view::npos ? std::string_view() : s.substr(sepPos + 1);
    if (whole.empty() || whole.size() > 7 || !detail::allDigits(whole))
        return false;
    if (sepPos != std::string_view::npos &&
        (fraction.empty() || !detail::allDigits(fraction) || fraction.back() == '0'))
        return false;
    std::size_t significant = 0;
    if (whole == "0") {
        if (fraction.empty())
            return false; // a bare "0" was handled above; "-0" is not a display
        const std::size_t leadingZeros = fraction.find_first_not_of('0');
        if (leadingZeros > 3) // below 0.0001
            return false;
        significant = fraction.size() - leadingZeros;
    } else {
        if (whole[0] == '0')
            return false;
        significant =
            fraction.empty() ? whole.find_last_not_of('0') + 1 : whole.size() + fraction.size();
    }
    if (significant > 7)
        return false;
    parts.lastDigitPower = -static_cast<int>(fraction.size());
    return true;
}

inline bool checkScientificDisplay(std::string_view text, char sep, DisplayParts& parts) {
    parts = {};
    const char zero[] = {'0', sep, '0', '0', '0', '0', 'E', '+', '0', '0', '0'};
    if (text == std::string_view(zero, sizeof zero))
        return true;
    std::string_view s = text;
    if (!s.empty() && s[0] == '-') {
        parts.negative = true;
        s.remove_prefix(1);
    }
    if (s.size() < 6 || s[0] < '1' || s[0] > '9' || s[1] != sep ||
        !detail::allDigits(s.substr(2, 4)))
        return false;
    if (!detail::readExponent(s.substr(6), true, 3, parts.exponent))
        return false;
    parts.lastDigitPower = parts.exponent - 4;
    return true;
}

} // namespace telvaro::fuzz
