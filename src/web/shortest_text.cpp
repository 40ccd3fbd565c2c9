#include "shortest_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace telvaro::web {

namespace {

// significand × 10^exponent, the significand of `digits` decimal digits.
struct Decimal {
    std::uint64_t significand;
    int digits;
    int exponent; // of the first digit: the value is d.ddd × 10^exponent
};

std::string scientificText(const Decimal& d) {
    char text[40];
    std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(d.significand));
    std::string s(1, text[0]);
    if (d.digits > 1) {
        s += '.';
        s += text + 1;
    }
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return s + exponent;
}

bool readsBack(const Decimal& d, double magnitude) {
    return std::strtod(scientificText(d).c_str(), nullptr) == magnitude;
}

// The nearest decimal of `digits` significant digits to the magnitude, as printf
// rounds it.
Decimal rounded(double magnitude, int digits) {
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, magnitude);
    Decimal d{0, digits, 0};
    const char* p = text;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            d.significand = d.significand * 10 + static_cast<std::uint64_t>(*p - '0');
    d.exponent = std::atoi(p + 1);
    return d;
}

// The decimal one unit of the last digit away (up or down), kept to its digits.
Decimal neighbour(Decimal d, bool up) {
    std::uint64_t limit = 1;
    for (int i = 0; i < d.digits; ++i)
        limit *= 10;
    if (up) {
        if (++d.significand == limit) {
            d.significand = limit / 10;
            ++d.exponent;
        }
    } else if (d.significand-- == limit / 10) {
        d.significand = limit - 1;
        --d.exponent;
    }
    return d;
}

// The shortest decimal that reads back as the magnitude. The nearest one of a
// length reads back whenever any of that length does, but at a power of two,
// where the gap below is half the gap above, only its neighbour above may.
Decimal shortest(double magnitude) {
    for (int digits = 1;; ++digits) {
        const Decimal d = rounded(magnitude, digits);
        if (digits == 17 || readsBack(d, magnitude))
            return d;
        if (const Decimal up = neighbour(d, true); readsBack(up, magnitude))
            return up;
        if (const Decimal down = neighbour(d, false); readsBack(down, magnitude))
            return down;
    }
}

} // namespace

std::string shortestText(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value))
        return sign + "nan";
    if (std::isinf(value))
        return sign + "inf";
    if (value == 0)
        return sign + "0";
    const double magnitude = std::fabs(value);
    const Decimal d = shortest(magnitude);
    const std::string scientific = scientificText(d);

    std::string fixed;
    if (d.exponent >= d.digits - 1) {
        // An integer: its exact digits are as short as any, and nearest.
        char text[320];
        std::snprintf(text, sizeof text, "%.0f", magnitude);
        fixed = text;
    } else {
        char text[40];
        std::snprintf(text, sizeof text, "%llu", static_cast<unsigned long long>(d.significand));
        const std::string digits = text;
        if (d.exponent >= 0)
            fixed = digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
                    digits.substr(static_cast<std::size_t>(d.exponent) + 1);
        else
            fixed = "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
    }
    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

} // namespace telvaro::web
