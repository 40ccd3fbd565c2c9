// Reading a typed value and writing its two displays, for any bytes.
//
// Input: byte 0 picks the decimal separator and what the rest is: "," a text read
// with ","; "#" or ";" the bits of an extended value (8 bytes of significand, 2 of
// sign and exponent, so that the displays meet every finite value a conversion can
// produce), shown with "." or "," respectively; any other byte a text read with ".".
//
// A text that reads as a value must agree with the C library's strtold: exactly
// where at most 19 significant digits and a decimal exponent within -27..27 make
// the value the extended number nearest to the text, else within the rounding of
// one operation per digit. For every value both displays must match their
// grammar, read back within half a unit of their last digit, show themselves again
// once read back, and be the same whether written into a buffer or a string.
#include "display_grammar.h"
#include "engine/number_text.h"
#include "errors/errors.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace {

using telvaro::Extended;

[[noreturn]] void fail(const char* what, std::string_view input, std::string_view display) {
    std::fprintf(stderr, "%s\n  input:   \"%.*s\"\n  display: \"%.*s\"\n", what,
                 static_cast<int>(input.size()), input.data(), static_cast<int>(display.size()),
                 display.data());
    std::abort();
}

// Writes a display into a heap buffer of exactly DisplayBufferSize bytes, so that
// the address sanitizer sees any write past its end.
template <typename Format>
std::string viaBuffer(Format format, const telvaro::DecimalDigits& digits, char sep) {
    const auto buffer = std::make_unique<char[]>(telvaro::DisplayBufferSize);
    const std::size_t n = format(digits, sep, buffer.get());
    if (n >= telvaro::DisplayBufferSize || buffer[n] != '\0' || std::strlen(buffer.get()) != n)
        std::abort();
    return std::string(buffer.get(), n);
}

Extended readBack(std::string_view input, const std::string& display, char sep) {
    try {
        return telvaro::parseValue(display, sep);
    } catch (const telvaro::InvalidValueError&) {
        fail("a display does not read back", input, display);
    }
}

// Half a unit of the last digit shown, with the slack of the 18-digit intermediate
// rounding and of reading the display back.
Extended tolerance(int lastDigitPower, Extended magnitude) {
    return 0.5L * std::pow(10.0L, static_cast<Extended>(lastDigitPower)) + magnitude * 1e-17L;
}

// The shape of a text that parseValue accepted: its significant digits and its
// decimal exponent (the exponent minus the digits after the separator).
struct TextShape {
    std::size_t significantDigits = 0;
    std::size_t allDigits = 0;
    std::int64_t decimalExponent = 0;
};

TextShape shapeOf(std::string_view text, char sep) {
    TextShape shape;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool leading = true;
    std::int64_t fractionDigits = 0;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == sep && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!telvaro::fuzz::isDigitChar(c))
            break;
        ++shape.allDigits;
        leading = leading && c == '0';
        if (!leading)
            ++shape.significantDigits;
        if (inFraction)
            ++fractionDigits;
    }
    std::int64_t exponent = 0;
    bool exponentNegative = false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        for (; i < text.size() && telvaro::fuzz::isDigitChar(text[i]); ++i)
            exponent = exponent * 10 + (text[i] - '0'); // at most 4999 in a valid text
    }
    shape.decimalExponent = (exponentNegative ? -exponent : exponent) - fractionDigits;
    return shape;
}

// The value of an accepted text as strtold reads it, the separator being ".".
Extended referenceValue(std::string_view text, char sep) {
    std::string copy(text);
    for (char& c : copy)
        if (c == sep)
            c = '.';
    // strtold needs a digit: "." and "-." read as zero.
    if (copy.find_first_of("0123456789") == std::string::npos)
        return 0;
    return std::strtold(copy.c_str(), nullptr);
}

void checkReading(std::string_view input, char sep, Extended value) {
    const TextShape shape = shapeOf(input, sep);
    const Extended reference = referenceValue(input, sep);
    if (shape.significantDigits <= 19 && shape.decimalExponent >= -27 &&
        shape.decimalExponent <= 27) {
        if (value != reference)
            fail("the value is not the extended number nearest to the text", input, "");
        return;
    }
    // Every digit costs up to two roundings, each scaling factor one more.
    const Extended magnitude = std::fabs(reference);
    if (magnitude > 1e-4900L && magnitude < 1e4900L) {
        const Extended bound = static_cast<Extended>(2 * shape.allDigits + 10) *
                               std::numeric_limits<Extended>::epsilon() * magnitude;
        if (std::fabs(value - reference) > bound)
            fail("the value is far from the text", input, "");
    }
}

// The extended value of 10 bytes: significand (its top bit set except for the
// smallest exponent, so that the encoding is one the arithmetic can produce), then
// sign and 15-bit exponent; the exponent of infinities and not-a-numbers is
// folded onto the largest finite one.
Extended valueFromBits(const std::uint8_t* bytes) {
    std::uint64_t significand = 0;
    for (int i = 0; i < 8; ++i)
        significand |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    const unsigned signAndExponent = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
    int exponent = static_cast<int>(signAndExponent & 0x7FFF);
    if (exponent == 0x7FFF)
        exponent = 0x7FFE;
    if (exponent != 0)
        significand |= std::uint64_t{1} << 63;
    else
        significand &= ~(std::uint64_t{1} << 63);
    // value = significand × 2^(exponent - 16383 - 63), subnormals at exponent 1 - 16383.
    const Extended value =
        std::ldexp(static_cast<Extended>(significand), (exponent == 0 ? 1 : exponent) - 16383 - 63);
    return (signAndExponent & 0x8000) != 0 ? -value : value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char sep = data[0] == ',' || data[0] == ';' ? ',' : '.';
    const bool fromBits = data[0] == '#' || data[0] == ';';
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    Extended value = 0;
    if (fromBits) {
        if (size != 11)
            return 0;
        value = valueFromBits(data + 1);
    } else {
        try {
            value = telvaro::parseValue(input, sep);
        } catch (const telvaro::InvalidValueError& error) {
            if (error.text() != input)
                fail("the error does not carry the text as given", input, error.text());
            return 0;
        }
        if (!std::isfinite(value))
            fail("a value that is not finite was accepted", input, "");
        checkReading(input, sep, value);
    }

    const telvaro::DecimalDigits digits = telvaro::decimalDigits(value);
    const std::string general = telvaro::formatGeneral(value, sep);
    const std::string scientific = telvaro::formatScientific(value, sep);
    using GeneralFormat = std::size_t (*)(const telvaro::DecimalDigits&, char, char*);
    if (viaBuffer(static_cast<GeneralFormat>(telvaro::formatGeneral), digits, sep) != general)
        fail("the buffer and string general displays differ", input, general);
    if (viaBuffer(static_cast<GeneralFormat>(telvaro::formatScientific), digits, sep) != scientific)
        fail("the buffer and string scientific displays differ", input, scientific);

    const Extended magnitude = std::fabs(value);
    const bool noDigits = !(magnitude >= std::numeric_limits<Extended>::min());
    if (digits.Zero != noDigits)
        fail("zero digits for a normal value, or digits for a tiny one", input, general);
    if (!digits.Zero &&
        (digits.Digits18 < 100000000000000000ULL || digits.Digits18 >= 1000000000000000000ULL))
        fail("the digit string does not have 18 digits", input, general);

    telvaro::fuzz::DisplayParts g;
    telvaro::fuzz::DisplayParts s;
    if (!telvaro::fuzz::checkGeneralDisplay(general, sep, g))
        fail("the general display breaks its grammar", input, general);
    if (!telvaro::fuzz::checkScientificDisplay(scientific, sep, s))
        fail("the scientific display breaks its grammar", input, scientific);

    if (noDigits) {
        if (general != "0" || scientific[0] != '0')
            fail("a value without digits does not display as zero", input, general);
        return 0;
    }
    if (general == "0")
        fail("a normal value displays as zero", input, general);
    if (g.negative != std::signbit(value) || s.negative != std::signbit(value))
        fail("a display has the wrong sign", input, general + " " + scientific);

    const Extended generalBack = readBack(input, general, sep);
    if (std::fabs(generalBack - value) > tolerance(g.lastDigitPower, magnitude))
        fail("the general display is not the value rounded to its digits", input, general);
    const Extended scientificBack = readBack(input, scientific, sep);
    if (std::fabs(scientificBack - value) > tolerance(s.lastDigitPower, magnitude))
        fail("the scientific display is not the value rounded to 5 digits", input, scientific);
    // Rounded separately from the 18 digits, the two agree within one unit of the
    // fifth digit.
    if (std::fabs(scientificBack - generalBack) >
        2 * tolerance(s.lastDigitPower, std::fabs(generalBack)))
        fail("the displays disagree beyond 5 digits", input, general + " " + scientific);

    // A display read back shows itself again, unless reading it falls below the
    // normal range (the smallest normal value shows as 3.362103E-4932).
    if (std::fabs(generalBack) >= std::numeric_limits<Extended>::min() &&
        telvaro::formatGeneral(generalBack, sep) != general)
        fail("the general display read back shows differently", input, general);
    if (std::fabs(scientificBack) >= std::numeric_limits<Extended>::min() &&
        telvaro::formatScientific(scientificBack, sep) != scientific)
        fail("the scientific display read back shows differently", input, scientific);
    return 0;
}
