// Naming measures and units, the two listings, and what wrong arguments give.
#include "catalogue/catalogue.h"
#include "cli_harness.h"

#include <gtest/gtest.h>
#include <string>

using namespace telvaro::cli;
using namespace telvaro::cli::test;

namespace {

// Rows of a measure's unit table, as the catalogue has them.
std::size_t rowCount(int code) {
    // The pointer from findMeasure is used unchecked, so a caller must pass a code between 1 and
    // MeasureCount.
    return telvaro::findMeasure(code)->rowCount();
}

// One inch in centimetres, 0.0254 m / 0.01 m = 2.54, as the tool prints one result: the plain
// number, a tab, the same number with four decimals and a three-digit exponent, then LF.
constexpr const char* InchToCm = "2.54\t2.5400E+000\n";

} // namespace

// The first five cases ask for one conversion in different spellings: code or caption for the
// measure, label or row number for the units, and numbers with a leading zero. All must give the
// same line. In the temperature case 100 becomes 100 * 1.8 + 32 = 212, and a vacuum of 0 is a full
// atmosphere, 14.6963 psia. M(METER) shows that the case of letters in a unit name does not
// matter.
TEST(Arguments, MeasureAndRowsByAnyName) {
    const struct {
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"convert", "1", "in(inch)", "cm", "1"}, InchToCm},
        {{"convert", "길이", "in(inch)", "cm", "1"}, InchToCm},
        {{"convert", "1", "6", "3", "1"}, InchToCm},
        {{"convert", "1", "6", "cm", "1"}, InchToCm},
        {{"convert", "01", "06", "cm", "1"}, InchToCm},
        // Codes 19, 30 and 51 by caption and by measure-list name.
        {{"convert", "열전달계수", "0", "0", "5"}, "5\t5.0000E+000\n"},
        {{"convert", "열전달게수", "0", "0", "5"}, "5\t5.0000E+000\n"},
        {{"convert", "엔트로피", "0", "0", "5"}, "5\t5.0000E+000\n"},
        {{"convert", "비엔트로피", "0", "0", "5"}, "5\t5.0000E+000\n"},
        {{"convert", "열저항율", "0", "0", "5"}, "5\t5.0000E+000\n"},
        {{"convert", "열저항률", "0", "0", "5"}, "5\t5.0000E+000\n"},
        {{"convert", "온도", "섭씨[℃]", "1", "100"}, "212\t2.1200E+002\n"},
        {{"convert", "진공압력", "0", "psia", "0"}, "14.6963\t1.4696E+001\n"},
        // Labels with blanks are one argument.
        {{"convert", "1", "mile(US survey)", "m(meter)", "1"}, "1609.347\t1.6093E+003\n"},
        // Any whole name of a unit of the measure, as without a measure.
        {{"convert", "1", "0", "meter", "1"}, "1E-9\t1.0000E-009\n"},
        {{"convert", "1", "M(METER)", "0", "1"}, "1E9\t1.0000E+009\n"},
    };
    for (const auto& c : cases) {
        // All cases share the checks below, so the trace is what tells which arguments failed.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.status, ExitSuccess);
    }
    // The units command takes the same measure names as convert: a caption, and for code 30 also
    // the measure-list name, must print the listing the code prints.
    EXPECT_EQ(runCli({"units", "질량"}).out, runCli({"units", "7"}).out);
    EXPECT_EQ(runCli({"units", "비엔트로피"}).out, runCli({"units", "30"}).out);
}

TEST(Arguments, UnknownNamesAndWrongArgumentsExitWithUsageStatus) {
    // The fixed ends of the messages. This one starts after the closing quote, so a case closes
    // the quote around the measure itself; LengthUnits begins with that quote, so a case stops
    // right after the unit's name.
    constexpr const char* Measures =
        "; 'telvaro-cli measures' lists the codes, captions and measure-list names\n";
    constexpr const char* LengthUnits =
        "' for measure 1 (길이); 'telvaro-cli units 1' lists its rows and labels\n";
    constexpr const char* Help = "; try 'telvaro-cli --help'\n";
    // Rows count from 0, so the number of rows is itself the first number out of range:
    // temperature has rows 0 to 3, and the case for measure 15 expects '4' to be refused.
    const std::string PastLastLength = std::to_string(rowCount(1)); // the row after the last
    // Codes count from 1, so here the first one out of range is the count plus one.
    const std::string PastLastCode = std::to_string(telvaro::MeasureCount + 1);
    // The expected text is a std::string because some messages contain numbers worked out above.
    // Among the cases, a number of 23 digits, too large for 64 bits, must be refused as unknown
    // and not wrap round to a valid code, and a caption with a trailing blank is not trimmed into
    // a match.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"convert", "0", "0", "0", "1"},
         std::string("telvaro-cli: unknown measure '0'") + Measures},
        {{"convert", PastLastCode, "0", "0"},
         "telvaro-cli: unknown measure '" + PastLastCode + "'" + Measures},
        {{"convert", "-1", "0", "0"}, std::string("telvaro-cli: unknown measure '-1'") + Measures},
        {{"convert", "99999999999999999999999", "0", "0"},
         std::string("telvaro-cli: unknown measure '99999999999999999999999'") + Measures},
        {{"convert", "length", "0", "0"},
         std::string("telvaro-cli: unknown measure 'length'") + Measures},
        {{"convert", "", "0", "0"}, std::string("telvaro-cli: unknown measure ''") + Measures},
        {{"units", "길이 "}, std::string("telvaro-cli: unknown measure '길이 '") + Measures},
        {{"convert", "1", PastLastLength, "0", "1"},
         "telvaro-cli: unknown unit '" + PastLastLength + LengthUnits},
        // A beginning or a typo of a name never picks a unit (m(meter), km).
        {{"convert", "1", "0", "mete", "1"},
         std::string("telvaro-cli: unknown unit 'mete") + LengthUnits},
        {{"convert", "1", "M(METRE)", "0"},
         std::string("telvaro-cli: unknown unit 'M(METRE)") + LengthUnits},
        {{"convert", "1", "0", "kn", "1"},
         std::string("telvaro-cli: unknown unit 'kn") + LengthUnits},
        {{"convert", "1", "", "0"}, std::string("telvaro-cli: unknown unit '") + LengthUnits},
        {{"convert", "1", "-1", "0"}, std::string("telvaro-cli: unknown unit '-1") + LengthUnits},
        {{"convert", "15", "0", "4"},
         "telvaro-cli: unknown unit '4' for measure 15 (온도); 'telvaro-cli units 15' lists its "
         "rows and labels\n"},
        {{}, std::string("telvaro-cli: no command given") + Help},
        {{"convert"}, std::string("telvaro-cli: 'convert' needs MEASURE FROM TO") + Help},
        {{"convert", "1", "mile"},
         std::string("telvaro-cli: 'convert' needs MEASURE FROM TO") + Help},
        {{"units"}, std::string("telvaro-cli: 'units' needs one MEASURE") + Help},
        {{"units", "1", "2"}, std::string("telvaro-cli: 'units' needs one MEASURE") + Help},
        {{"measures", "1"}, std::string("telvaro-cli: 'measures' takes no arguments") + Help},
        {{"convrt", "1", "0", "0"}, std::string("telvaro-cli: unknown command 'convrt'") + Help},
        {{"--helps"}, std::string("telvaro-cli: unknown command '--helps'") + Help},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // Nothing is read from standard input when the arguments are wrong.
        const CliResult r = runCli(c.args, "1\n");
        // Several cases give no VALUE, so a tool that went on despite the bad name would have the
        // waiting 1 to convert, and a result would show up here.
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, ExitUsage);
    }
}

TEST(Arguments, HelpAndVersion) {
    const CliResult help = runCli({"--help"});
    EXPECT_EQ(help.status, ExitSuccess);
    EXPECT_EQ(help.err, "");
    // rfind with position 0 can match only at the very start, so a result of 0 means the help
    // begins with this text.
    EXPECT_EQ(help.out.rfind("Usage: telvaro-cli ", 0), 0u) << help.out;
    for (const char* word : {"measures", "units MEASURE", "convert MEASURE FROM TO [VALUE ...]",
                             "--version", "Exit status"})
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    EXPECT_EQ(runCli({"-h"}).out, help.out);

    const CliResult version = runCli({"--version"});
    // The whole output is compared, line end included, so a change of the program's version has to
    // be made here as well.
    EXPECT_EQ(version.out, "telvaro-cli 1.20\n");
    EXPECT_EQ(version.err, "");
    EXPECT_EQ(version.status, ExitSuccess);
}

TEST(Measures, OneLinePerMeasureInCodeOrder) {
    const CliResult r = runCli({"measures"});
    EXPECT_EQ(r.status, ExitSuccess);
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> got = lines(r.out);
    // This has to stop the test on a mismatch, because the lines are indexed by code below.
    ASSERT_EQ(got.size(), static_cast<std::size_t>(telvaro::MeasureCount));
    // Each line up to the number of units, which is the catalogue's.
    const std::pair<int, const char*> exact[] = {
        {1, "1\t길이\t길이\t1\tlinear\t"},
        {15, "15\t온도\t온도\t1\ttemperature\t"},
        {19, "19\t열전달계수\t열전달게수\t4\tlinear\t"},
        {24, "24\t표면장력\t표면장력\t3\tlinear\t"},
        {25, "25\t비중\t비중\t3\tlinear\t"},
        {30, "30\t엔트로피\t비엔트로피\t4\tlinear\t"},
        {44, "44\t진공압력\t진공압력\t1\tvacuum\t"},
        {51, "51\t열저항율\t열저항률\t4\tlinear\t"},
        {54, "54\t온도차\t온도차\t1\tlinear\t"},
    };
    for (const auto& [code, line] : exact)
        EXPECT_EQ(got[static_cast<std::size_t>(code - 1)], line + std::to_string(rowCount(code)));

    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(got[i]);
        const std::vector<std::string> f = fields(got[i]);
        // Stops the test before f[5] could be read past the end. An empty column still counts,
        // since fields() keeps empty pieces.
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[0], std::to_string(i + 1));
        const int code = static_cast<int>(i + 1);
        // For these three codes the differing names are spelled out in the exact lines above; for
        // the rest, caption and list name must agree.
        if (code != 19 && code != 30 && code != 51) {
            EXPECT_EQ(f[1], f[2]) << "only codes 19, 30 and 51 have their own list name";
        }
        EXPECT_EQ(f[4], code == 15 ? "temperature" : code == 44 ? "vacuum" : "linear");
        EXPECT_EQ(f[5], std::to_string(rowCount(code)));
    }
}

// The third column depends on the kind of measure. For length it is the unit's size in metres,
// such as 0.0254 for the inch. For vacuum it is the reading that stands for one atmosphere, such
// as 760 for mmHg. Temperature rows show "-", since their scales also differ by an offset that a
// single factor cannot express.
TEST(Units, ExactLines) {
    const struct {
        const char* measure;
        std::size_t row;
        const char* line;
    } cases[] = {
        {"1", 0, "0\tnm\t1e-09"},
        {"1", 4, "4\tm(meter)\t1"},
        {"1", 6, "6\tin(inch)\t0.0254"},
        {"1", 10, "10\tmile\t1609.344"},
        {"1", 13, "13\tpc(parsec)\t3.085678e+16"},
        {"1", 22, "22\t자\t0.30303030303"},
        {"15", 0, "0\t섭씨[℃]\t-"},
        {"15", 1, "1\t화씨[℉]\t-"},
        {"15", 2, "2\t절대[K]\t-"},
        {"15", 3, "3\t랭킨[R]\t-"},
        {"44", 0, "0\tmmHg.V\t760"},
        {"44", 2, "2\tinHg.V\t29.92126"},
        {"44", 8, "8\tmmHg.A\t760"},
        {"44", 12, "12\tmmWTR.A\t10332.27"},
        {"44", 16, "16\tpsia\t14.6963"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const CliResult r = runCli({"units", c.measure});
        EXPECT_EQ(r.status, ExitSuccess);
        const std::vector<std::string> got = lines(r.out);
        // Guards the index on the next line; a listing that is too short ends the whole test, not
        // just this case.
        ASSERT_LT(c.row, got.size());
        EXPECT_EQ(got[c.row], c.line);
    }
}

TEST(Units, RowCountOfEveryMeasure) {
    for (int code = 1; code <= telvaro::MeasureCount; ++code) {
        SCOPED_TRACE(code);
        const CliResult r = runCli({"units", std::to_string(code)});
        EXPECT_EQ(r.status, ExitSuccess);
        EXPECT_EQ(r.err, "");
        const std::vector<std::string> got = lines(r.out);
        // Compares the printed listing with the catalogue's own count, so a row added to the
        // catalogue needs no change here.
        ASSERT_EQ(got.size(), rowCount(static_cast<int>(code)));
        // Rows are numbered from 0 and every row name converts to itself.
        for (std::size_t row = 0; row < got.size(); ++row)
            EXPECT_EQ(fields(got[row]).at(0), std::to_string(row));
    }
}

TEST(Units, EveryLabelNamesItsOwnRow) {
    // Converting 1 from a row given by label to the same row given by number must
    // succeed for every row of every measure.
    for (int code = 1; code <= telvaro::MeasureCount; ++code) {
        // The rows are taken as the tool lists them; that none is missing is checked in
        // RowCountOfEveryMeasure.
        const std::vector<std::string> rows = lines(runCli({"units", std::to_string(code)}).out);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // The label goes back to the tool exactly as printed. It is one element of the
            // argument vector, so blanks or brackets in it need no quoting.
            const std::string label = fields(rows[row]).at(1);
            SCOPED_TRACE(std::to_string(code) + " " + label);
            const CliResult r =
                runCli({"convert", std::to_string(code), label, std::to_string(row), "1"});
            // A label that led to a row of another size would give a ratio other than 1: if
            // in(inch) were taken for the centimetre row, converting to row 6 would print about
            // 0.39.
            EXPECT_EQ(r.out, "1\t1.0000E+000\n");
            EXPECT_EQ(r.status, ExitSuccess);
        }
    }
}
