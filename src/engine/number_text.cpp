#include "number_text.h"

#include "errors/errors.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace telvaro {
inline namespace TELVARO_EXTENDED_ABI {

namespace {

// Powers of ten, each the extended value nearest to it (the compiler, or MPFR for
// SoftExtended, rounds each literal correctly). 10^0 .. 10^27 are exact.
TELVARO_EXTENDED_CONSTEXPR Extended PowSmall[32] = {
    TELVARO_EXTENDED_CONSTANT(1e0),  TELVARO_EXTENDED_CONSTANT(1e1),
    TELVARO_EXTENDED_CONSTANT(1e2),  TELVARO_EXTENDED_CONSTANT(1e3),
    TELVARO_EXTENDED_CONSTANT(1e4),  TELVARO_EXTENDED_CONSTANT(1e5),
    TELVARO_EXTENDED_CONSTANT(1e6),  TELVARO_EXTENDED_CONSTANT(1e7),
    TELVARO_EXTENDED_CONSTANT(1e8),  TELVARO_EXTENDED_CONSTANT(1e9),
    TELVARO_EXTENDED_CONSTANT(1e10), TELVARO_EXTENDED_CONSTANT(1e11),
    TELVARO_EXTENDED_CONSTANT(1e12), TELVARO_EXTENDED_CONSTANT(1e13),
    TELVARO_EXTENDED_CONSTANT(1e14), TELVARO_EXTENDED_CONSTANT(1e15),
    TELVARO_EXTENDED_CONSTANT(1e16), TELVARO_EXTENDED_CONSTANT(1e17),
    TELVARO_EXTENDED_CONSTANT(1e18), TELVARO_EXTENDED_CONSTANT(1e19),
    TELVARO_EXTENDED_CONSTANT(1e20), TELVARO_EXTENDED_CONSTANT(1e21),
    TELVARO_EXTENDED_CONSTANT(1e22), TELVARO_EXTENDED_CONSTANT(1e23),
    TELVARO_EXTENDED_CONSTANT(1e24), TELVARO_EXTENDED_CONSTANT(1e25),
    TELVARO_EXTENDED_CONSTANT(1e26), TELVARO_EXTENDED_CONSTANT(1e27),
    TELVARO_EXTENDED_CONSTANT(1e28), TELVARO_EXTENDED_CONSTANT(1e29),
    TELVARO_EXTENDED_CONSTANT(1e30), TELVARO_EXTENDED_CONSTANT(1e31),
};
TELVARO_EXTENDED_CONSTEXPR Extended PowMid[16] = {
    TELVARO_EXTENDED_CONSTANT(1e0),   TELVARO_EXTENDED_CONSTANT(1e32),
    TELVARO_EXTENDED_CONSTANT(1e64),  TELVARO_EXTENDED_CONSTANT(1e96),
    TELVARO_EXTENDED_CONSTANT(1e128), TELVARO_EXTENDED_CONSTANT(1e160),
    TELVARO_EXTENDED_CONSTANT(1e192), TELVARO_EXTENDED_CONSTANT(1e224),
    TELVARO_EXTENDED_CONSTANT(1e256), TELVARO_EXTENDED_CONSTANT(1e288),
    TELVARO_EXTENDED_CONSTANT(1e320), TELVARO_EXTENDED_CONSTANT(1e352),
    TELVARO_EXTENDED_CONSTANT(1e384), TELVARO_EXTENDED_CONSTANT(1e416),
    TELVARO_EXTENDED_CONSTANT(1e448), TELVARO_EXTENDED_CONSTANT(1e480),
};
// 10^(512 × 10) and beyond are outside the extended range.
TELVARO_EXTENDED_CONSTEXPR Extended PowBig[10] = {
    TELVARO_EXTENDED_CONSTANT(1e0),    TELVARO_EXTENDED_CONSTANT(1e512),
    TELVARO_EXTENDED_CONSTANT(1e1024), TELVARO_EXTENDED_CONSTANT(1e1536),
    TELVARO_EXTENDED_CONSTANT(1e2048), TELVARO_EXTENDED_CONSTANT(1e2560),
    TELVARO_EXTENDED_CONSTANT(1e3072), TELVARO_EXTENDED_CONSTANT(1e3584),
    TELVARO_EXTENDED_CONSTANT(1e4096), TELVARO_EXTENDED_CONSTANT(1e4608),
};
constexpr std::uint64_t PowInt[19] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
};

constexpr int ExponentReadLimit = 500;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

Extended scaleByPowerOfTen(Extended x, std::int64_t n) {
    if (n == 0)
        return x;
    const bool divide = n < 0;
    std::uint64_t k = divide ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    auto apply = [&](Extended factor) { x = divide ? x / factor : x * factor; };
    if (const std::uint64_t a = k % 32; a != 0)
        apply(PowSmall[a]);
    if (const std::uint64_t b = (k / 32) % 16; b != 0)
        apply(PowMid[b]);
    std::uint64_t c = k / 512;
    // Only a text with thousands of digits after the separator gets here with a
    // multiple of 512 that has no extended value of its own: it is applied in
    // steps of 10^4608, so that the value still falls gradually instead of being
    // divided by an infinity. Once it is zero or infinite no further factor changes
    // it, and the rest is applied as one more step of 10^4608.
    while (c > 9 && x != 0 && isFinite(x)) {
        apply(PowBig[9]);
        c -= 9;
    }
    if (c != 0)
        apply(PowBig[c > 9 ? 9 : c]);
    return x;
}

Extended parseValue(std::string_view text, char decimalSeparator) {
    const char* p = text.data();
    const char* const end = p + text.size();

    while (p != end && *p == ' ')
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // Digits accumulate as value × 10 + digit, each step rounded to extended. While
    // the value stays below 2^64 every step is exact, so an integer does the same
    // work faster; the extended value takes over from the first step that is not.
    std::uint64_t whole = 0;
    Extended value = 0;
    bool wide = false;
    bool anyDigitOrSeparator = false;
    std::int64_t fractionDigits = 0;
    auto addDigit = [&](char c) {
        const unsigned d = static_cast<unsigned>(c - '0');
        if (!wide) {
            if (whole <= (UINT64_MAX - d) / 10) {
                whole = whole * 10 + d;
                return;
            }
            value = static_cast<Extended>(whole);
            wide = true;
        }
        value = value * 10 + d;
    };
    while (p != end && isDigit(*p)) {
        addDigit(*p++);
        anyDigitOrSeparator = true;
    }
    if (p != end && *p == decimalSeparator) {
        ++p;
        anyDigitOrSeparator = true;
        while (p != end && isDigit(*p)) {
            addDigit(*p++);
            ++fractionDigits;
        }
    }
    if (!anyDigitOrSeparator)
        throw InvalidValueError(text);

    std::int64_t exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool exponentNegative = false;
        if (p != end && (*p == '+' || *p == '-')) {
            exponentNegative = *p == '-';
            ++p;
        }
        while (p != end && isDigit(*p) && exponent < ExponentReadLimit)
            exponent = exponent * 10 + (*p++ - '0');
        if (p != end && isDigit(*p))
            throw InvalidValueError(text);
        if (exponentNegative)
            exponent = -exponent;
    }

    while (p != end && *p == ' ')
        ++p;
    if (p != end)
        throw InvalidValueError(text);

    if (!wide)
        value = static_cast<Extended>(whole);
    value = scaleByPowerOfTen(value, exponent - fractionDigits);
    if (!isFinite(value))
        throw InvalidValueError(text);
    return negative ? -value : value;
}

DecimalDigits decimalDigits(Extended value) {
    const Extended magnitude = absolute(value);
    if (!(magnitude >= std::numeric_limits<Extended>::min()))
        return {true, false, 0, 0};

    // First guess of E with 10^(E-1) <= magnitude < 10^E, from the binary exponent;
    // the scaled value itself tells whether the guess was one off.
    // magnitude < 2^binaryExponent, so the guess is E or E + 1, never below E.
    // floor(binaryExponent × log10(2)) in integers: log10(2) to 15 places is exact
    // enough for every exponent of the extended range.
    const std::int64_t scaledLog = std::int64_t{binaryExponent(magnitude)} * 301029995663981;
    constexpr std::int64_t LogScale = 1000000000000000; // 10^15
    std::int64_t floorLog = scaledLog / LogScale;
    if (scaledLog % LogScale < 0)
        --floorLog;
    int exponent = static_cast<int>(floorLog) + 1;

    constexpr std::uint64_t Low = 100000000000000000ULL;   // 10^17
    constexpr std::uint64_t High = 1000000000000000000ULL; // 10^18
    std::uint64_t digits = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Extended scaled = scaleByPowerOfTen(magnitude, 18 - exponent);
        if (scaled >= static_cast<Extended>(2 * High)) {
            ++exponent;
            continue;
        }
        // Round to the nearest integer, ties to even (the default rounding mode).
        digits = static_cast<std::uint64_t>(roundToInteger(scaled));
        if (digits < Low) {
            --exponent;
        } else if (digits > High) {
            ++exponent;
        } else {
            break;
        }
    }
    if (digits == High) {
        digits = Low;
        ++exponent;
    }
    return {false, signBit(value), digits, exponent};
}

namespace {

// The significant digits of one display: digits rounded half up on the 18-digit
// string to at most `precision` digits, trailing zeros dropped.
struct RoundedDigits {
    char text[18];
    int count;
    int exponent;
};

RoundedDigits roundDigits(const DecimalDigits& d, int precision) {
    std::uint64_t kept = d.Digits18 / PowInt[18 - precision];
    const std::uint64_t next = (d.Digits18 / PowInt[17 - precision]) % 10;
    int exponent = d.Exponent;
    if (next >= 5) {
        ++kept;
        if (kept == PowInt[precision]) {
            kept = PowInt[precision - 1];
            ++exponent;
        }
    }
    RoundedDigits r{};
    r.exponent = exponent;
    int count = precision;
    while (count > 1 && kept % 10 == 0) {
        kept /= 10;
        --count;
    }
    for (int i = count - 1; i >= 0; --i) {
        r.text[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    r.count = count;
    return r;
}

char* writeUnsigned(char* out, unsigned value, int minDigits) {
    char tmp[12];
    int n = 0;
    do {
        tmp[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (n < minDigits)
        tmp[n++] = '0';
    while (n > 0)
        *out++ = tmp[--n];
    return out;
}

} // namespace

std::size_t formatGeneral(const DecimalDigits& d, char decimalSeparator, char* out) {
    char* p = out;
    if (d.Zero) {
        *p++ = '0';
        *p = '\0';
        return 1;
    }
    const RoundedDigits r = roundDigits(d, 7);
    if (d.Negative)
        *p++ = '-';
    const int e = r.exponent;
    if (e >= -3 && e <= 7) {
        if (e <= 0) {
            *p++ = '0';
            *p++ = decimalSeparator;
            for (int i = 0; i < -e; ++i)
                *p++ = '0';
            std::memcpy(p, r.text, static_cast<std::size_t>(r.count));
            p += r.count;
        } else {
            for (int i = 0; i < e; ++i)
                *p++ = i < r.count ? r.text[i] : '0';
            if (r.count > e) {
                *p++ = decimalSeparator;
                std::memcpy(p, r.text + e, static_cast<std::size_t>(r.count - e));
                p += r.count - e;
            }
        }
    } else {
        *p++ = r.text[0];
        if (r.count > 1) {
            *p++ = decimalSeparator;
            std::memcpy(p, r.text + 1, static_cast<std::size_t>(r.count - 1));
            p += r.count - 1;
        }
        *p++ = 'E';
        const int shown = e - 1;
        if (shown < 0)
            *p++ = '-';
        p = writeUnsigned(p, static_cast<unsigned>(shown < 0 ? -shown : shown), 1);
    }
    *p = '\0';
    return static_cast<std::size_t>(p - out);
}

std::size_t formatScientific(const DecimalDigits& d, char decimalSeparator, char* out) {
    static constexpr char ZeroText[] = "0?0000E+000";
    if (d.Zero) {
        std::memcpy(out, ZeroText, sizeof ZeroText);
        out[1] = decimalSeparator;
        return sizeof ZeroText - 1;
    }
    const RoundedDigits r = roundDigits(d, 5);
    char* p = out;
    if (d.Negative)
        *p++ = '-';
    *p++ = r.text[0];
    *p++ = decimalSeparator;
    for (int i = 1; i < 5; ++i)
        *p++ = i < r.count ? r.text[i] : '0';
    *p++ = 'E';
    const int shown = r.exponent - 1;
    *p++ = shown < 0 ? '-' : '+';
    p = writeUnsigned(p, static_cast<unsigned>(shown < 0 ? -shown : shown), 3);
    *p = '\0';
    return static_cast<std::size_t>(p - out);
}

std::string formatGeneral(Extended value, char decimalSeparator) {
    char buffer[DisplayBufferSize];
    const std::size_t n = formatGeneral(decimalDigits(value), decimalSeparator, buffer);
    return std::string(buffer, n);
}

std::string formatScientific(Extended value, char decimalSeparator) {
    char buffer[DisplayBufferSize];
    const std::size_t n = formatScientific(decimalDigits(value), decimalSeparator, buffer);
    return std::string(buffer, n);
}

char localeDecimalSeparator() {
    char separator = '.';
    if (locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, user);
        // One byte that cannot be mistaken for another part of a number.
        if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0' &&
            static_cast<unsigned char>(radix[0]) > ' ' &&
            static_cast<unsigned char>(radix[0]) < 0x80 &&
            std::strchr("+-0123456789Ee", radix[0]) == nullptr)
            separator = radix[0];
        freelocale(user);
    }
    return separator;
}

} // namespace TELVARO_EXTENDED_ABI
} // namespace telvaro
