// `convert` gives exactly the two displays of the main window, or its error report.
#include "cli_harness.h"
#include "worked_examples.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

using namespace telvaro::cli;
using namespace telvaro::cli::test;

namespace {

// One value converted between two rows given by label. A case that fails has no
// displays and the report as the error box shows it.
struct ConvertCase {
    // Passed as the last argument of the command, exactly as written here; `from` and `to` are
    // passed as written too.
    const char* input;
    const char* from;
    const char* to;
    // Both displays are null in a case built by `fails`, so they may be read only once `error` is
    // known to be null.
    const char* general;
    const char* scientific;
    // Null marks a case that must succeed. Otherwise it holds the report without the program's
    // prefix and the newline, which `checkCases` adds.
    const char* error = nullptr;
};

// Only the pointers are kept, so text built at run time must outlive the `checkCases` call that
// reads it.
ConvertCase fails(const char* input, const char* from, const char* to, const char* error) {
    return {input, from, to, nullptr, nullptr, error};
}

// `separator` holds for the whole list: it is the decimal separator of both the inputs and the
// expected displays, so cases with a comma need a call of their own.
void checkCases(const char* measure, std::initializer_list<ConvertCase> cases,
                char separator = '.') {
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(std::string("measure ") + measure + ", '" + c.input + "' from " + c.from +
                     " to " + c.to);
        const CliResult r = runCli({"convert", measure, c.from, c.to, c.input}, {}, separator);
        if (c.error == nullptr) {
            EXPECT_EQ(r.out, std::string(c.general) + '\t' + c.scientific + '\n');
            EXPECT_EQ(r.err, "");
            EXPECT_EQ(r.status, ExitSuccess);
        } else {
            // A failed value still writes its newline, so output lines stay paired with the
            // inputs.
            EXPECT_EQ(r.out, "\n");
            EXPECT_EQ(r.err, std::string("telvaro-cli: ") + c.error + '\n');
            EXPECT_EQ(r.status, ExitFailure);
        }
    }
}

// The worked examples, each converted on its own as above.
void checkWorkedExamples(std::span<const telvaro::examples::WorkedExample> examples) {
    for (const auto& e : examples) {
        const std::string measure = std::to_string(e.code);
        const std::string input(e.input), from(e.from), to(e.to);
        SCOPED_TRACE("measure " + measure + ", '" + input + "' from " + from + " to " + to);
        const CliResult r = runCli({"convert", measure, from, to, input});
        EXPECT_EQ(r.out, std::string(e.general) + '\t' + std::string(e.scientific) + '\n');
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, ExitSuccess);
    }
}

constexpr const char* Metre = "m(meter)";

} // namespace

TEST(Convert, LinearExamples) {
    checkWorkedExamples(telvaro::examples::LinearExamples);
    // The exponent in the scientific display has at least three digits and grows when needed:
    // E+000 for 1, E+4932 for 1e4932.
    checkCases("1", {
                        // Same row, exponent letter without digits, top of the range.
                        {"1", Metre, Metre, "1", "1.0000E+000"},
                        {"1e+", Metre, Metre, "1", "1.0000E+000"},
                        {"1e4932", Metre, Metre, "1E4932", "1.0000E+4932"},
                        // Beyond the double range, yet no overflow in a linear measure.
                        {"1e309", Metre, Metre, "1E309", "1.0000E+309"},
                    });
}

TEST(Convert, LinearFailures) {
    // The report quotes the text exactly as typed, blanks and tabs included.
    for (const char* input :
         {"12a", "1,5", "1 000", "\t1", "+-1", "-", "e5", "INF", "   ", "1e5000", "1e4999"}) {
        // Named rather than passed as a temporary, because the case below keeps only a pointer
        // into it.
        const std::string error =
            std::string("'") + input + "' is not a valid floating point value.";
        checkCases("1", {fails(input, Metre, Metre, error.c_str())});
    }
    // Here the input can be read, but the factor from parsec to nanometre is about 3.09E25, so the
    // result leaves the range. That is reported as overflow, while 1e5000 above is already refused
    // as text.
    checkCases("1", {fails("1e4932", "pc(parsec)", "nm", "Floating point overflow.")});
}

TEST(Convert, TemperatureExamples) {
    checkWorkedExamples(telvaro::examples::TemperatureExamples);
    // The limit is met before the result itself is too large: 2e4931 would give about 3.6E4931,
    // below the 1E4932 a linear measure can show, yet overflow is expected. An intermediate such
    // as 9 × 2e4931 = 1.8E4932 is already out of range, while 9 × 1e4931 still fits.
    checkCases("15",
               {
                   {"1", "섭씨[℃]", "섭씨[℃]", "1", "1.0000E+000"},
                   {"-273.15", "섭씨[℃]", "절대[K]", "0", "0.0000E+000"},
                   {"1e4931", "섭씨[℃]", "화씨[℉]", "1.8E4931", "1.8000E+4931"},
                   fails("2e4931", "섭씨[℃]", "화씨[℉]", "Floating point overflow."),
                   fails("12a", "섭씨[℃]", "화씨[℉]", "'12a' is not a valid floating point value."),
               });
}

TEST(Convert, VacuumExamples) {
    checkWorkedExamples(telvaro::examples::VacuumExamples);
    // Zero vacuum is full atmospheric pressure, hence 14.6963 psia. Unlike a linear measure, this
    // one overflows at 1e309 even when both rows are the same.
    checkCases("44", {
                         {"1", "inHg.V", "inHg.V", "1", "1.0000E+000"},
                         {"0", "mmHg.V", "psia", "14.6963", "1.4696E+001"},
                         fails("1e309", "mmHg.V", "mmHg.V", "Floating point overflow."),
                         fails("1e309", "mmHg.V", "psia", "Floating point overflow."),
                         fails("x", "mmHg.V", "psia", "'x' is not a valid floating point value."),
                     });
}

TEST(Convert, CommaSeparator) {
    // The comma replaces the point in reading as well as writing, so 2.54 is refused. A display
    // without a fraction, such as 1E9, has no separator.
    checkCases("1",
               {
                   {"1", "in(inch)", "cm", "2,54", "2,5400E+000"},
                   {"2,54", "cm", "cm", "2,54", "2,5400E+000"},
                   {"1", Metre, "nm", "1E9", "1,0000E+009"},
                   {"0", Metre, Metre, "0", "0,0000E+000"},
                   fails("2.54", "cm", "cm", "'2.54' is not a valid floating point value."),
               },
               ',');
}

// An empty value is not an error, whereas one made only of blanks is refused in `LinearFailures`.
TEST(Convert, EmptyValueGivesEmptyLine) {
    const CliResult r = runCli({"convert", "1", "mile", "km", ""});
    EXPECT_EQ(r.out, "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, ExitSuccess);
}

TEST(Convert, FailingValueAmongArgumentsKeepsPairing) {
    const CliResult r = runCli({"convert", "1", "mile", "km", "1", "12a", "", "2", "1e5000"});
    // Five values give five lines: the second and fifth are empty because they failed, the third
    // because its value is empty.
    EXPECT_EQ(r.out, "1.609344\t1.6093E+000\n\n\n3.218688\t3.2187E+000\n\n");
    EXPECT_EQ(r.err, "telvaro-cli: '12a' is not a valid floating point value.\n"
                     "telvaro-cli: '1e5000' is not a valid floating point value.\n");
    // One failed value is enough for the failure status, although the others are still converted.
    EXPECT_EQ(r.status, ExitFailure);
}
