// `convert` gives exactly the two displays of the main window, or its error report.
#include "cli_harness.h"

#include <gtest/gtest.h>
#include <string>

using namespace telvaro::cli;
using namespace telvaro::cli::test;

namespace {

// One value converted between two rows given by label. A case that fails has no
// displays and the report as the error box shows it.
struct ConvertCase {
    const char* input;
    const char* from;
    const char* to;
    const char* general;
    const char* scientific;
    const char* error = nullptr;
};

ConvertCase fails(const char* input, const char* from, const char* to, const char* error) {
    return {input, from, to, nullptr, nullptr, error};
}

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
            EXPECT_EQ(r.out, "\n");
            EXPECT_EQ(r.err, std::string("telvaro-cli: ") + c.error + '\n');
            EXPECT_EQ(r.status, ExitFailure);
        }
    }
}

constexpr const char* Metre = "m(meter)";

} // namespace

TEST(Convert, LinearExamples) {
    checkCases("1", {
                        {"1", "in(inch)", "cm", "2.54", "2.5400E+000"},
                        {"1", "mile", "km", "1.609344", "1.6093E+000"},
                        {"100", "ft(feet)", Metre, "30.48", "3.0480E+001"},
                        {"-2.5", "yd(yard)", "ft(feet)", "-7.5", "-7.5000E+000"},
                        {"1", "mil", "mm", "0.0254", "2.5400E-002"},
                        {"3", "자", Metre, "0.9090909", "9.0909E-001"},
                        {"1", Metre, "nm", "1E9", "1.0000E+009"},
                        {"1", "nm", "광년", "1.057001E-25", "1.0570E-025"},
                        {"12345678", Metre, Metre, "1.234568E7", "1.2346E+007"},
                        {"9999999.5", Metre, Metre, "1E7", "1.0000E+007"},
                        {"123456.75", Metre, Metre, "123456.8", "1.2346E+005"},
                        {"0.0001", Metre, Metre, "0.0001", "1.0000E-004"},
                        {"0.00009999", Metre, Metre, "9.999E-5", "9.9990E-005"},
                        {"1.2345675", Metre, Metre, "1.234568", "1.2346E+000"},
                        {"1.00015", Metre, Metre, "1.00015", "1.0002E+000"},
                        {" 12 ", Metre, Metre, "12", "1.2000E+001"},
                        {".", Metre, Metre, "0", "0.0000E+000"},
                        {"-0", Metre, Metre, "0", "0.0000E+000"},
                        {"1e", Metre, Metre, "1", "1.0000E+000"},
                        {"1E3", Metre, Metre, "1000", "1.0000E+003"},
                        {"1e-4940", Metre, Metre, "0", "0.0000E+000"},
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
        const std::string error =
            std::string("'") + input + "' is not a valid floating point value.";
        checkCases("1", {fails(input, Metre, Metre, error.c_str())});
    }
    checkCases("1", {fails("1e4932", "pc(parsec)", "nm", "Floating point overflow.")});
}

TEST(Convert, TemperatureExamples) {
    checkCases("15",
               {
                   {"100", "섭씨[℃]", "화씨[℉]", "212", "2.1200E+002"},
                   {"0", "섭씨[℃]", "절대[K]", "273.15", "2.7315E+002"},
                   {"37", "섭씨[℃]", "화씨[℉]", "98.6", "9.8600E+001"},
                   {"100", "섭씨[℃]", "랭킨[R]", "671.67", "6.7167E+002"},
                   {"-40", "화씨[℉]", "섭씨[℃]", "-40", "-4.0000E+001"},
                   {"212", "화씨[℉]", "절대[K]", "373.15", "3.7315E+002"},
                   {"98.6", "화씨[℉]", "섭씨[℃]", "37", "3.7000E+001"},
                   {"300", "절대[K]", "화씨[℉]", "80.33", "8.0330E+001"},
                   {"0", "절대[K]", "화씨[℉]", "-459.67", "-4.5967E+002"},
                   {"0", "절대[K]", "랭킨[R]", "2.775558E-17", "2.7756E-017"},
                   {"0", "랭킨[R]", "절대[K]", "-2.775558E-17", "-2.7756E-017"},
                   {"491.67", "랭킨[R]", "섭씨[℃]", "0", "0.0000E+000"},
                   {"-500", "섭씨[℃]", "절대[K]", "-226.85", "-2.2685E+002"},
                   {"1", "섭씨[℃]", "섭씨[℃]", "1", "1.0000E+000"},
                   {"-273.15", "섭씨[℃]", "절대[K]", "0", "0.0000E+000"},
                   {"1e4931", "섭씨[℃]", "화씨[℉]", "1.8E4931", "1.8000E+4931"},
                   fails("2e4931", "섭씨[℃]", "화씨[℉]", "Floating point overflow."),
                   fails("12a", "섭씨[℃]", "화씨[℉]", "'12a' is not a valid floating point value."),
               });
}

TEST(Convert, VacuumExamples) {
    checkCases("44", {
                         {"0", "mmHg.V", "mmHg.A", "760", "7.6000E+002"},
                         {"760", "mmHg.V", "mmHg.A", "0", "0.0000E+000"},
                         {"800", "mmHg.V", "mmHg.A", "-40", "-4.0000E+001"},
                         {"100", "mmHg.A", "inHg.V", "25.98425", "2.5984E+001"},
                         {"700", "mmHg.V", "cmHg.V", "70", "7.0000E+001"},
                         {"1", "mmWTR.V", "ftWTR.V", "0.00328084", "3.2808E-003"},
                         {"10", "mmHg.A", "mmWTR.A", "135.9509", "1.3595E+002"},
                         {"50", "mmHg.V", "psia", "13.72944", "1.3729E+001"},
                         {"14.6963", "psia", "mmHg.A", "760", "7.6000E+002"},
                         {"29.92126", "inHg.A", "psia", "14.6963", "1.4696E+001"},
                         {"1", "psia", "mmHg.V", "708.2863", "7.0829E+002"},
                         {"0", "psia", "mmHg.V", "760", "7.6000E+002"},
                         {"1", "inHg.V", "inHg.V", "1", "1.0000E+000"},
                         {"0", "mmHg.V", "psia", "14.6963", "1.4696E+001"},
                         fails("1e309", "mmHg.V", "mmHg.V", "Floating point overflow."),
                         fails("1e309", "mmHg.V", "psia", "Floating point overflow."),
                         fails("x", "mmHg.V", "psia", "'x' is not a valid floating point value."),
                     });
}

TEST(Convert, CommaSeparator) {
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

TEST(Convert, EmptyValueGivesEmptyLine) {
    const CliResult r = runCli({"convert", "1", "mile", "km", ""});
    EXPECT_EQ(r.out, "\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.status, ExitSuccess);
}

TEST(Convert, FailingValueAmongArgumentsKeepsPairing) {
    const CliResult r = runCli({"convert", "1", "mile", "km", "1", "12a", "", "2", "1e5000"});
    EXPECT_EQ(r.out, "1.609344\t1.6093E+000\n\n\n3.218688\t3.2187E+000\n\n");
    EXPECT_EQ(r.err, "telvaro-cli: '12a' is not a valid floating point value.\n"
                     "telvaro-cli: '1e5000' is not a valid floating point value.\n");
    EXPECT_EQ(r.status, ExitFailure);
}
