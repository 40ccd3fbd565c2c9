// Reading a typed value and writing its two displays, for any bytes.
//
// Input: the first byte picks the decimal separator (even: ".", odd: ","), the rest
// is the text. When the text reads as a value, both displays must match their
// grammar, read back close to the value, and be the same whether written into a
// buffer or a string.
#include "display_grammar.h"
#include "engine/errors.h"
#include "engine/number_text.h"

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const char sep = (data[0] & 1) != 0 ? ',' : '.';
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);

    Extended value = 0;
    try {
        value = telvaro::parseValue(input, sep);
    } catch (const telvaro::InvalidValueError& error) {
        if (error.text() != input)
            fail("the error does not carry the text as given", input, error.text());
        return 0;
    }
    if (!std::isfinite(value))
        fail("a value that is not finite was accepted", input, "");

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
