// The three conversion kinds, from the typed text to the two display texts.
#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "errors/errors.h"
#include "worked_examples.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace telvaro;

namespace {

struct Case {
    int code;
    std::string_view input, from, to;
    std::string_view general, scientific; // or, for a failure, general = report text
};

std::size_t rowOf(const TMeasureInfo& m, std::string_view label) {
    const auto it = std::find(m.Labels.begin(), m.Labels.end(), label);
    EXPECT_NE(it, m.Labels.end()) << label;
    return static_cast<std::size_t>(it - m.Labels.begin());
}

// What the window shows for the case: both displays, or the error report's text.
std::pair<std::string, std::string> run(const Case& c) {
    const TMeasureInfo& m = *findMeasure(c.code);
    try {
        const Extended in = parseValue(c.input, '.');
        const Extended out = convertMeasure(m, in, rowOf(m, c.from), rowOf(m, c.to));
        return {formatGeneral(out, '.'), formatScientific(out, '.')};
    } catch (const ConversionError& e) {
        return {errorReportText(e.message()), ""};
    }
}

void check(const Case& c) {
    SCOPED_TRACE(std::string(c.input) + " " + std::string(c.from) + " -> " + std::string(c.to));
    const auto [general, scientific] = run(c);
    EXPECT_EQ(general, c.general);
    EXPECT_EQ(scientific, c.scientific);
}

void check(const examples::WorkedExample& e) {
    check(Case{e.code, e.input, e.from, e.to, e.general, e.scientific});
}

} // namespace

TEST(LinearConversion, WorkedExamples) {
    for (const examples::WorkedExample& e : examples::LinearExamples)
        check(e);
    // Further cases: same rows, the ends of the range, failures.
    const Case cases[] = {
        {1, "1", "nm", "nm", "1", "1.0000E+000"},
        {1, "1e4932", "m(meter)", "m(meter)", "1E4932", "1.0000E+4932"},
        {1, "1e309", "m(meter)", "km", "1E306", "1.0000E+306"},
        // Failures: the report text, with its final full stop.
        {1, "12a", "m(meter)", "km", "'12a' is not a valid floating point value.", ""},
        {1, "1e4932", "pc(parsec)", "nm", "Floating point overflow.", ""},
        {1, "1e4999", "m(meter)", "m(meter)", "'1e4999' is not a valid floating point value.", ""},
        {1, "1e5000", "m(meter)", "m(meter)", "'1e5000' is not a valid floating point value.", ""},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(LinearConversion, MultipliesByTheSourceFactorFirst) {
    // Two orders of the same two operations that differ in the last bit: the
    // conversion must give the product first, then the quotient.
    const TMeasureInfo& length = *findMeasure(1);
    const double ja = length.Factors[rowOf(length, "자")];
    const double gan = length.Factors[rowOf(length, "간")];
    int differing = 0;
    for (int i = 1; i <= 200; ++i) {
        const Extended v = static_cast<Extended>(i) / 7;
        const Extended productFirst = static_cast<Extended>(ja) * v / static_cast<Extended>(gan);
        const Extended ratioFirst = v * (static_cast<Extended>(ja) / static_cast<Extended>(gan));
        differing += productFirst != ratioFirst;
        EXPECT_EQ(convertLinear(v, ja, gan), productFirst) << i;
    }
    EXPECT_GT(differing, 0)
        << "the two orders must be distinguishable for the test to mean anything";

    // Same source and target rows still multiply and divide: now and then the value
    // comes back one unit of the last place off.
    const double nm = length.Factors[rowOf(length, "nm")];
    int changed = 0;
    for (int i = 19070; i <= 19090; ++i) {
        const Extended v = static_cast<Extended>(i) / 10;
        const Extended expected = static_cast<Extended>(nm) * v / static_cast<Extended>(nm);
        EXPECT_EQ(convertLinear(v, nm, nm), expected);
        changed += expected != v;
    }
    EXPECT_GT(changed, 0);
}

TEST(TemperatureConversion, WorkedExamples) {
    for (const examples::WorkedExample& e : examples::TemperatureExamples)
        check(e);
    // Further cases: same rows, the ends of the range, failures.
    const Case cases[] = {
        {15, "1", "섭씨[℃]", "섭씨[℃]", "1", "1.0000E+000"},
        {15, "-273.15", "섭씨[℃]", "절대[K]", "0", "0.0000E+000"},
        {15, "100", "섭씨[℃]", "섭씨[℃]", "100", "1.0000E+002"},
        {15, "1e4931", "섭씨[℃]", "화씨[℉]", "1.8E4931", "1.8000E+4931"},
        {15, "2e4931", "섭씨[℃]", "화씨[℉]", "Floating point overflow.", ""},
        {15, "-1.1e4932", "화씨[℉]", "섭씨[℃]", "Floating point overflow.", ""},
        {15, "x", "섭씨[℃]", "화씨[℉]", "'x' is not a valid floating point value.", ""},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(TemperatureConversion, EveryFormulaRoundTrips) {
    // Each of the twelve formulas, there and back, returns the value to within the
    // rounding of a few operations; a wrong constant or a swapped pair would not.
    for (std::size_t from = 0; from < 4; ++from)
        for (std::size_t to = 0; to < 4; ++to)
            for (Extended v : {-40.0L, 0.0L, 36.6L, 1000.0L}) {
                const Extended back = convertTemperature(convertTemperature(v, from, to), to, from);
                EXPECT_NEAR(static_cast<double>(back), static_cast<double>(v), 1e-15L)
                    << from << "->" << to << " " << static_cast<double>(v);
            }
    EXPECT_EQ(convertTemperature(0, 0, 3), 491.67L);
    EXPECT_NEAR(static_cast<double>(convertTemperature(0, 1, 0)), -160.0L / 9, 1e-17L);
}

TEST(VacuumConversion, WorkedExamples) {
    for (const examples::WorkedExample& e : examples::VacuumExamples)
        check(e);
    // Further cases: same rows, the ends of the range, failures.
    const Case cases[] = {
        {44, "0", "mmHg.V", "psia", "14.6963", "1.4696E+001"},
        {44, "1", "cmWTR.A", "cmWTR.A", "1", "1.0000E+000"},
        {44, "1e309", "mmHg.V", "mmHg.V", "Floating point overflow.", ""},
        {44, "-1e309", "mmHg.A", "psia", "Floating point overflow.", ""},
        {44, "1e308", "mmHg.V", "mmHg.V", "1E308", "1.0000E+308"},
        {44, "1e-320", "mmHg.V", "mmHg.V", "9.999889E-321", "9.9999E-321"},
        {44, "1e-330", "mmHg.V", "mmHg.V", "0", "0.0000E+000"},
    };
    for (const Case& c : cases)
        check(c);
}

TEST(VacuumConversion, IntermediateIsADouble) {
    // Within one class the value passes through a double, so its extended digits
    // beyond double precision are gone before the ratio of the atmospheres.
    const Extended third = 1.0L / 3;
    const Extended viaDouble = static_cast<Extended>(static_cast<double>(third)) / 760 * 76;
    EXPECT_EQ(convertVacuum(third, 0, 1), viaDouble);
    EXPECT_NE(convertVacuum(third, 0, 1), third / 760 * 76);
    // Across the classes the subtraction is extended, then rounded to double.
    const Extended b = static_cast<Extended>(static_cast<double>(760 - third));
    EXPECT_EQ(convertVacuum(third, 0, 8), b / 760 * 760);
    // Values just past the double range overflow, those that round down to the
    // largest double do not.
    EXPECT_NO_THROW(convertVacuum(
        static_cast<Extended>(std::numeric_limits<double>::max()) * (1 + 0x1p-55L), 0, 0));
    EXPECT_THROW(convertVacuum(0x1p1024L, 0, 0), OverflowError);
    EXPECT_THROW(convertVacuum(0x1.fffffffffffff8p1023L, 0, 0), OverflowError);
}
