// Reading typed values and writing the two displays.
#include "engine/number_text.h"
#include "errors/errors.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

using namespace telvaro;

namespace {

// Drives parseValue() with typed texts and formatGeneral() and formatScientific() with values, at
// ordinary sizes and at the limits of Extended. Rejections go through parseError(), which turns
// the exception into its reported text so that a test can compare strings. The display tests look
// at decimalDigits() too, since its 18 digits decide how a tie rounds, and at scaleByPowerOfTen()
// on its own. The expected numbers assume an Extended with a 64-bit significand and a 15-bit
// exponent.
constexpr Extended LdblMin = std::numeric_limits<Extended>::min();
constexpr Extended LdblMax = std::numeric_limits<Extended>::max();
constexpr Extended LdblDenormMin = std::numeric_limits<Extended>::denorm_min();

// Returns "(parsed)" when nothing was thrown, so an EXPECT_NE against that word asks only for a
// rejection, whatever its text. Only InvalidValueError is caught; another exception leaves the
// helper and fails the test.
std::string parseError(std::string_view text, char sep = '.') {
    try {
        parseValue(text, sep);
    } catch (const InvalidValueError& e) {
        return errorReportText(e.message());
    }
    return "(parsed)";
}

} // namespace

// Values are compared exactly. A separator alone counts as zero, an exponent without digits as 0,
// and blanks are allowed at both ends.
TEST(Parse, AcceptedTexts) {
    const struct {
        std::string_view text;
        Extended value;
    } cases[] = {
        {"1", 1},
        {" 12 ", 12},
        {"+7", 7},
        {"-2.5", -2.5L},
        {".", 0},
        {"-.", 0},
        {"5.", 5},
        {".25", 0.25L},
        {"1e", 1},
        {"1e+", 1},
        {"1e-", 1},
        {"1E3", 1000},
        {"1e-3", 0.001L},
        {"   1.5e2   ", 150},
        {"00012", 12},
        {"0.0001", 0.0001L},
        {"123456.75", 123456.75L},
        {"12345678901234567890", 12345678901234567890.0L},
        {"1e4932", 1e4932L},
        {"1e0", 1},
        {".e5", 0},
        {"1e499", 1e499L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(parseValue(c.text, '.'), c.value);
    }
    // -0 equals 0 in a comparison, so the sign is asked for separately.
    EXPECT_TRUE(signBit(parseValue("-0", '.')));
    EXPECT_EQ(parseValue("0.0000000000000000000000000000001", '.'), 1e-31L);
}

TEST(Parse, RejectedTextsQuoteTheTextAsTyped) {
    // The near misses matter here: "e5" lacks the digit or separator that makes ".e5" valid, a tab
    // or newline is no blank, and a blank may not stand inside the number.
    const std::string_view cases[] = {
        "",     "12a",   "1,5",  "1 000",  "\t1",    "+-1",       "-",    "+",       "e5",
        "INF",  "NaN",   "   ",  "1e5000", "1e4999", "1e1000000", "1..2", "1.2.3",   "--1",
        "0x10", "1e++2", "1e 5", "1 e5",   "1d5",    "١",         "1\n",  "1e49999",
    };
    for (std::string_view text : cases) {
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(parseError(text),
                  std::string("'").append(text) + "' is not a valid floating point value.");
    }
    EXPECT_EQ(parseError("12a"), "'12a' is not a valid floating point value.");
    // Built in pieces because a string made from a literal would end at the NUL; the message has
    // to carry that byte through.
    std::string withNul = "'1";
    withNul += '\0';
    withNul += "' is not a valid floating point value.";
    EXPECT_EQ(parseError(std::string_view("1\0", 2)), withNul);
}

TEST(Parse, ExponentDigitsStopAtFiveHundred) {
    // Digits are read while the exponent so far is below 500: "1e4999" is read whole
    // (and then overflows), "1e1000" is read whole, "1e5000" leaves a digit over.
    EXPECT_NEAR(static_cast<double>(parseValue("1e1000", '.') / 1e1000L), 1, 1e-18L);
    // Too small is not an error, unlike too large: this exponent is read whole and the value falls
    // to zero.
    EXPECT_EQ(parseValue("1e-4999", '.'), 0);
    // The tolerance is far below the spacing of doubles near 1, so the ratio has to round to
    // exactly 1. The leading zero costs nothing, as 0, 4 and 49 are below 500 when the next digit
    // is read.
    EXPECT_NEAR(static_cast<double>(parseValue("1e-0499", '.') / 1e-499L), 1, 1e-18L);
    EXPECT_NE(parseError("1e5000"), "(parsed)");
    EXPECT_NE(parseError("1e-5000"), "(parsed)");
    EXPECT_NE(parseError("1e4999"), "(parsed)"); // read whole, but beyond the range
}

TEST(Parse, OtherDecimalSeparator) {
    EXPECT_EQ(parseValue("2,54", ','), 2.54L);
    EXPECT_EQ(parseError("2.54", ','), "'2.54' is not a valid floating point value.");
    EXPECT_EQ(parseValue(",5", ','), 0.5L);
}

TEST(Parse, RangeEdges) {
    // Near the top the value is still finite; past it the text is invalid.
    EXPECT_GT(parseValue("1.1897e4932", '.'), 1e4932L);
    EXPECT_NE(parseError("1.2e4932"), "(parsed)");
    // Below the normal range values fall gradually to subnormals and zero.
    const Extended subnormal = parseValue("1e-4940", '.');
    EXPECT_GT(subnormal, 0);
    EXPECT_LT(subnormal, LdblMin);
    EXPECT_EQ(parseValue("1e-4960", '.'), 0);
    EXPECT_EQ(parseValue("-1e-4960", '.'), 0);
    // Thousands of digits in either part: exact enough and never a wrong overflow.
    EXPECT_EQ(parseValue(std::string("0.") + std::string(6000, '0') + "1", '.'), 0);
    EXPECT_NEAR(
        static_cast<double>(parseValue(std::string("1") + std::string(4000, '0') + "e-4000", '.')),
        1, 1e-15L);
    // Value 10^4000 with 6001 digits after the separator: 10^-2001, although the
    // multiple of 512 in the scale (10^5632) has no extended value of its own.
    EXPECT_NEAR(static_cast<double>(parseValue(std::string("0.") + std::string(2000, '0') + "1" +
                                                   std::string(4000, '0'),
                                               '.') /
                                    1e-2001L),
                1, 1e-15L);
    EXPECT_NE(parseError(std::string("1") + std::string(5000, '0')), "(parsed)");
}

TEST(Parse, NearestValueForShortTexts) {
    // With at most 19 significant digits and a decimal exponent between -27 and 27
    // the value is the extended number nearest to the text, which is what glibc's
    // strtold gives.
    std::mt19937_64 rng(20001202);
    for (int i = 0; i < 20000; ++i) {
        // The remainder is below 10^19 and so fits in 64 bits, as does 5^27, the odd part of
        // 10^27. Both operands are therefore exact and a single multiplication or division rounds
        // once, which is why equality can be asked for; 5^28 would no longer fit.
        const std::uint64_t mantissa = rng() % 10000000000000000000ULL;
        const int exponent = static_cast<int>(rng() % 55) - 27;
        const std::string text = std::to_string(mantissa) + "e" + std::to_string(exponent);
        ASSERT_EQ(parseValue(text, '.'), std::strtold(text.c_str(), nullptr)) << text;
    }
}

TEST(Display, GeneralAndScientific) {
    // General shows up to 7 significant digits, scientific 5 with at least three exponent digits.
    // Rounding comes before the choice of notation: 9999999.5 rounds to 10000000 and turns into
    // 1E7, while 0.000099999996 rounds up to 0.0001 and stays plain. Zero loses its sign, and
    // subnormal values show as zero.
    const struct {
        Extended value;
        std::string_view general, scientific;
    } cases[] = {
        {0, "0", "0.0000E+000"},
        {-0.0L, "0", "0.0000E+000"},
        {1, "1", "1.0000E+000"},
        {2.54L, "2.54", "2.5400E+000"},
        {-7.5L, "-7.5", "-7.5000E+000"},
        {1e9L, "1E9", "1.0000E+009"},
        {12345678, "1.234568E7", "1.2346E+007"},
        {9999999.5L, "1E7", "1.0000E+007"},
        {9999999.4L, "9999999", "1.0000E+007"},
        {1234567, "1234567", "1.2346E+006"},
        {123456.75L, "123456.8", "1.2346E+005"},
        {0.0001L, "0.0001", "1.0000E-004"},
        {0.00009999L, "9.999E-5", "9.9990E-005"},
        {0.000099999996L, "0.0001", "1.0000E-004"},
        {1.2345675L, "1.234568", "1.2346E+000"},
        {1.00015L, "1.00015", "1.0002E+000"},
        {0.5L, "0.5", "5.0000E-001"},
        {100, "100", "1.0000E+002"},
        {10, "10", "1.0000E+001"},
        {99999.95L, "99999.95", "1.0000E+005"},
        {99999.96L, "99999.96", "1.0000E+005"},
        {1e-25L, "1E-25", "1.0000E-025"},
        {1.057000834e-25L, "1.057001E-25", "1.0570E-025"},
        {1e1000L, "1E1000", "1.0000E+1000"},
        {1e-1000L, "1E-1000", "1.0000E-1000"},
        {-1.8e4931L, "-1.8E4931", "-1.8000E+4931"},
        {LdblMax, "1.189731E4932", "1.1897E+4932"},
        {LdblMin, "3.362103E-4932", "3.3621E-4932"},
        {LdblMin * (1 - 0x1p-63L), "0", "0.0000E+000"}, // subnormal
        {LdblDenormMin, "0", "0.0000E+000"},
        {-LdblDenormMin, "0", "0.0000E+000"},
        {2.775557561562891e-17L, "2.775558E-17", "2.7756E-017"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.value));
        EXPECT_EQ(formatGeneral(c.value, '.'), c.general);
        EXPECT_EQ(formatScientific(c.value, '.'), c.scientific);
    }
}

TEST(Display, ExponentIsExactNextToPowersOfTen) {
    // For every power of ten in range, the value itself and its neighbours below
    // and above show the right exponent; floor(log10(x)) + 1 gets some of these wrong.
    for (int k = -4000; k <= 4000; k += 7) {
        const Extended p = parseValue("1e" + std::to_string(k), '.');
        const Extended below = nextAfter(p, static_cast<Extended>(0));
        const Extended above = nextAfter(p, LdblMax);
        const std::string e = std::to_string(k);
        const std::string em1 = std::to_string(k - 1);
        SCOPED_TRACE(k);
        for (Extended v : {p, above, below}) {
            const DecimalDigits d = decimalDigits(v);
            // Exactly 18 digits with no leading zero; an exponent estimate off by one would leave
            // 17 or 19.
            EXPECT_GE(d.Digits18, 100000000000000000ULL);
            EXPECT_LT(d.Digits18, 1000000000000000000ULL);
        }
        // Powers from -3 to 6 are written without an exponent. Steps of 7 from -4000 reach -10,
        // -3, 4 and 11 around here, so -3 and 4 are the ones passed over.
        if (k < -3 || k > 6) {
            EXPECT_EQ(formatGeneral(p, '.'), "1E" + e);
            EXPECT_EQ(formatGeneral(below, '.'), "1E" + e); // 9.99999999…, rounded up
            EXPECT_EQ(formatGeneral(above, '.'), "1E" + e);
        }
    }
    EXPECT_EQ(formatGeneral(nextAfter(1000.0L, 0.0L), '.'), "1000");
    EXPECT_EQ(formatScientific(nextAfter(1000.0L, 0.0L), '.'), "1.0000E+003");
    // Exponent counts the digits before the point, so 999 has 3 and 1000 has 4. The neighbour
    // below 1000 is about 5.6·10^-17 away, less than half a unit of the 18th digit (10^-15), so it
    // already carries to 1000.
    EXPECT_EQ(decimalDigits(nextAfter(1000.0L, 0.0L)).Exponent, 4);
    EXPECT_EQ(decimalDigits(1000.0L).Exponent, 4);
    EXPECT_EQ(decimalDigits(999.0L).Exponent, 3);
}

TEST(Display, RoundsHalfUpOnTheEighteenDigitString) {
    // 1.2345675 is just below the tie in extended, but its 18-digit string ends
    // 750000000000 and rounds up.
    EXPECT_EQ(decimalDigits(parseValue("1.2345675", '.')).Digits18, 123456750000000000ULL);
    EXPECT_EQ(formatGeneral(parseValue("1.2345675", '.'), '.'), "1.234568");
    EXPECT_EQ(formatScientific(parseValue("1.00005", '.'), '.'), "1.0001E+000");
    // A carry through all the nines moves the exponent: 9.99995 becomes 10.0000 and is written
    // 1.0000E+001.
    EXPECT_EQ(formatScientific(parseValue("9.99995", '.'), '.'), "1.0000E+001");
    EXPECT_EQ(formatGeneral(parseValue("9.9999995", '.'), '.'), "10");
    EXPECT_EQ(formatGeneral(parseValue("0.00099999995", '.'), '.'), "0.001");
}

TEST(Display, OtherDecimalSeparator) {
    EXPECT_EQ(formatGeneral(2.54L, ','), "2,54");
    EXPECT_EQ(formatScientific(2.54L, ','), "2,5400E+000");
    EXPECT_EQ(formatScientific(0, ','), "0,0000E+000");
    EXPECT_EQ(formatGeneral(1.5e-9L, ','), "1,5E-9");
    EXPECT_EQ(formatGeneral(0.0001L, ','), "0,0001");
}

TEST(Display, ScaleByPowerOfTenSurvivesTheExtremes) {
    // A combined 10^4949 would overflow; in three steps the smallest normal value
    // scales to 18 digits.
    EXPECT_NEAR(static_cast<double>(scaleByPowerOfTen(LdblMin, 4949) / 3.3621031431120935063e17L),
                1, 1e-17L);
    EXPECT_NEAR(static_cast<double>(scaleByPowerOfTen(LdblMax, -4915) / 1.1897314953572317650e17L),
                1, 1e-17L);
    // These can be compared exactly: 10^27 is exact in 64 bits, so scaling 5 by it needs only one
    // rounding.
    EXPECT_EQ(scaleByPowerOfTen(5, 0), 5);
    EXPECT_EQ(scaleByPowerOfTen(5, 27), 5e27L);
    EXPECT_EQ(scaleByPowerOfTen(5, -27), 5e-27L);
}

TEST(ErrorReport, FinalFullStopRule) {
    // The cases fit a rule by character code: a last character above '.' gets a full stop, so '/',
    // digits and letters do, while blank, '!', ')', ',' and '.' do not. The Korean syllable ends
    // in byte 0x80 in UTF-8, which a signed char would hold as negative and so place below '.'. An
    // empty text stays empty.
    EXPECT_EQ(errorReportText("Floating point overflow"), "Floating point overflow.");
    EXPECT_EQ(errorReportText("Done."), "Done.");
    EXPECT_EQ(errorReportText("Stop!"), "Stop!");
    EXPECT_EQ(errorReportText("a,"), "a,");
    EXPECT_EQ(errorReportText("a "), "a ");
    EXPECT_EQ(errorReportText("(x)"), "(x)");
    EXPECT_EQ(errorReportText("a/"), "a/.");
    EXPECT_EQ(errorReportText("7"), "7.");
    EXPECT_EQ(errorReportText("가"), "가.");
    EXPECT_EQ(errorReportText(""), "");
}
