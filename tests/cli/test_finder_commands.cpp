// The commands that take names through the unit finder: find, table, and convert
// without a measure.
#include "catalogue/catalogue.h"
#include "cli_harness.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace telvaro::cli;
using namespace telvaro::cli::test;

namespace {

constexpr const char* Measures =
    "'; 'telvaro-cli measures' lists the codes, captions and measure-list names\n";
constexpr const char* Help = "; try 'telvaro-cli --help'\n";

// A command that is refused: the usage status, nothing on standard output and
// exactly this report. Standard input holds a value that must not be read.
void expectRefused(const std::vector<std::string>& args, const std::string& err) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliResult r = runCli(args, "1\n");
    EXPECT_EQ(r.status, ExitUsage) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, err);
}

// A command that converts: no report, exactly this output, success.
void expectConverts(const std::vector<std::string>& args, const std::string& out,
                    std::string_view input = {}, char separator = '.') {
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliResult r = runCli(args, input, separator);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.status, ExitSuccess) << r.err;
}

} // namespace

TEST(Find, FirstLinesOfWhatUsersType) {
    const struct {
        std::vector<std::string> args;
        std::string first;
    } cases[] = {
        {{"find", "평"}, "2\t면적\t20\t평"},
        {{"find", "ㄷㅂ"}, "2\t면적\t19\t단보"},
        {{"find", "ㅈㅂ"}, "2\t면적\t21\t정보"},
        {{"find", "펴"}, "2\t면적\t20\t평"},
        {{"find", "pyeong"}, "2\t면적\t20\t평"},
        {{"find", "giri"}, "1\t길이\t\t"}, // a measure: row and label empty
        {{"find", "length"}, "1\t길이\t\t"},
        {{"find", "온도"}, "15\t온도\t\t"},
        {{"find", "square", "metre"}, "2\t면적\t6\tm²"}, // the words make one query
        {{"find", "square metre"}, "2\t면적\t6\tm²"},
        {{"find", "SQ", "FT"}, "2\t면적\t9\tft²"},
        {{"find", "㎡"}, "2\t면적\t6\tm²"},
        {{"find", "kWh"}, "10\t에너지\t24\tkWh"},
        {{"find", "celsius"}, "15\t온도\t0\t섭씨[℃]"},
        {{"find", "presure"}, "12\t압력\t\t"},
        {{"find", "psi", "to", "kPa"}, "12\t압력\t16\tpsi\t12\tkPa"}, // a pair: two more fields
        {{"find", "평 m2"}, "2\t면적\t20\t평\t6\tm²"},
        {{"find", "psi→kPa"}, "12\t압력\t16\tpsi\t12\tkPa"},
    };
    for (const auto& c : cases) {
        const CliResult r = runCli(c.args);
        EXPECT_EQ(r.status, ExitSuccess) << c.args[1];
        EXPECT_EQ(r.err, "") << c.args[1];
        const std::vector<std::string> out = lines(r.out);
        ASSERT_FALSE(out.empty()) << c.args[1];
        EXPECT_EQ(out.front(), c.first) << c.args[1] << "\n" << r.out.substr(0, 300);
    }
}

TEST(Find, EveryLineAMatchBestFirst) {
    const CliResult r = runCli({"find", "m"});
    ASSERT_EQ(r.status, ExitSuccess);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_GE(out.size(), 3u);
    // Equal matches in catalogue order: "m" is a unit of length and of time.
    EXPECT_EQ(out[0], "1\t길이\t4\tm(meter)");
    EXPECT_EQ(out[1], "5\t시간\t6\tm(min)");
    for (const std::string& line : out) {
        const std::vector<std::string> f = fields(line);
        EXPECT_TRUE(f.size() == 4 || f.size() == 6) << line;
    }
    EXPECT_EQ(r.out.back(), '\n');
}

TEST(Find, NothingFoundAndNoQuery) {
    const CliResult none = runCli({"find", "zzzzzz"});
    EXPECT_EQ(none.status, ExitFailure);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "");
    const CliResult blank = runCli({"find", " "});
    EXPECT_EQ(blank.status, ExitFailure);
    EXPECT_EQ(blank.out, "");
    const CliResult invalid = runCli({"find", "\xff"});
    EXPECT_EQ(invalid.status, ExitFailure);
    EXPECT_EQ(invalid.out, "");

    const CliResult missing = runCli({"find"});
    EXPECT_EQ(missing.status, ExitUsage);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, std::string("telvaro-cli: 'find' needs a QUERY") + Help);
}

TEST(Table, EveryUnitOfTheMeasure) {
    const CliResult r = runCli({"table", "온도", "섭씨", "100", "-40"});
    EXPECT_EQ(r.status, ExitSuccess);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "0\t섭씨[℃]\t100\t1.0000E+002\n"
                     "1\t화씨[℉]\t212\t2.1200E+002\n"
                     "2\t절대[K]\t373.15\t3.7315E+002\n"
                     "3\t랭킨[R]\t671.67\t6.7167E+002\n"
                     "0\t섭씨[℃]\t-40\t-4.0000E+001\n"
                     "1\t화씨[℉]\t-40\t-4.0000E+001\n"
                     "2\t절대[K]\t233.15\t2.3315E+002\n"
                     "3\t랭킨[R]\t419.67\t4.1967E+002\n");

    // The displays are those of 'convert' for the same rows.
    const CliResult area = runCli({"table", "2", "평", "3"});
    ASSERT_EQ(area.status, ExitSuccess);
    const std::vector<std::string> rows = lines(area.out);
    ASSERT_EQ(rows.size(), 23u);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::vector<std::string> f = fields(rows[row]);
        ASSERT_EQ(f.size(), 4u) << rows[row];
        EXPECT_EQ(f[0], std::to_string(row));
        const CliResult one = runCli({"convert", "2", "20", std::to_string(row), "3"});
        EXPECT_EQ(f[2] + "\t" + f[3] + "\n", one.out) << rows[row];
    }
    EXPECT_EQ(rows[6], "6\tm²\t9.917355\t9.9174E+000");

    // The locale's decimal separator, read and written.
    const CliResult comma = runCli({"table", "15", "c", "1,5"}, {}, ',');
    EXPECT_EQ(lines(comma.out).at(1), "1\t화씨[℉]\t34,7\t3,4700E+001");
}

TEST(Table, FromAnyNameOfOneUnit) {
    const std::string metre = runCli({"table", "1", "4", "2"}).out;
    ASSERT_FALSE(metre.empty());
    for (const char* name : {"m(meter)", "m", "M", "meter", "metre", "미터", "ｍ"})
        EXPECT_EQ(runCli({"table", "1", name, "2"}).out, metre) << name;
    const std::string squareFoot = runCli({"table", "면적", "ft²", "1"}).out;
    for (const char* name : {"ft2", "ft^2", "sq ft", "sqft", "square feet"})
        EXPECT_EQ(runCli({"table", "면적", name, "1"}).out, squareFoot) << name;
}

TEST(Table, ValuesFromStandardInputAndFailures) {
    const CliResult r = runCli({"table", "15", "0"}, "100\n\n12a\n-40\n");
    EXPECT_EQ(r.status, ExitFailure);
    const std::vector<std::string> out = lines(r.out);
    ASSERT_EQ(out.size(), 10u) << r.out;
    EXPECT_EQ(out[3], "3\t랭킨[R]\t671.67\t6.7167E+002");
    EXPECT_EQ(out[4], ""); // an empty line stays an empty line
    EXPECT_EQ(out[5], ""); // a value that cannot be read: an empty line ...
    EXPECT_EQ(r.err, "telvaro-cli: '12a' is not a valid floating point value.\n"); // ... and this
    EXPECT_EQ(out[6], "0\t섭씨[℃]\t-40\t-4.0000E+001");
    EXPECT_EQ(r.err, runCli({"convert", "15", "0", "0", "12a"}).err);

    // A unit the value overflows in keeps its row and label, the displays empty.
    const CliResult big = runCli({"table", "1", "m", "1e4925"});
    EXPECT_EQ(big.status, ExitFailure);
    const std::vector<std::string> rows = lines(big.out);
    ASSERT_EQ(rows.size(), telvaro::findMeasure(1)->rowCount());
    EXPECT_EQ(rows[0], "0\tnm\t\t");
    EXPECT_EQ(rows[5], "5\tkm\t1E4922\t1.0000E+4922");
    EXPECT_EQ(big.err.find("telvaro-cli: Floating point overflow.\n"), 0u) << big.err;
}

TEST(Table, WrongArgumentsAndUnitsOfSeveralRows) {
    const std::string PastLastLength = std::to_string(telvaro::findMeasure(1)->rowCount());
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"table"}, std::string("telvaro-cli: 'table' needs MEASURE FROM") + Help},
        {{"table", "1"}, std::string("telvaro-cli: 'table' needs MEASURE FROM") + Help},
        {{"table", "length", "m"}, std::string("telvaro-cli: unknown measure 'length") + Measures},
        {{"table", "1", "xyz"},
         "telvaro-cli: unknown unit 'xyz' for measure 1 (길이); 'telvaro-cli units 1' lists its "
         "rows and labels\n"},
        {{"table", "1", PastLastLength},
         "telvaro-cli: unknown unit '" + PastLastLength +
             "' for measure 1 (길이); 'telvaro-cli units 1' lists its rows and labels\n"},
        {{"table", "3", "gal", "1", "2 3"},
         "telvaro-cli: 'gal' names more than one unit of measure 3 (체적); each of these "
         "commands picks one:\n"
         "telvaro-cli table 3 7 1 '2 3'   # 체적: gal(UK)\n"
         "telvaro-cli table 3 8 1 '2 3'   # 체적: gal(US)\n"},
        {{"table", "3", "gal"},
         "telvaro-cli: 'gal' names more than one unit of measure 3 (체적); each of these "
         "commands picks one:\n"
         "telvaro-cli table 3 7   # 체적: gal(UK)\n"
         "telvaro-cli table 3 8   # 체적: gal(US)\n"},
    };
    for (const auto& c : cases)
        expectRefused(c.args, c.err);
}

TEST(ConvertByUnitNames, TheMeasureOfBothUnits) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"convert", "평", "m2", "3"}, "9.917355\t9.9174E+000\n"},
        {{"convert", "평", "㎡", "3"}, "9.917355\t9.9174E+000\n"},
        {{"convert", "pyeong", "square metre", "3"}, "9.917355\t9.9174E+000\n"},
        {{"convert", "mile", "km", "1", "26.2"}, "1.609344\t1.6093E+000\n42.16481\t4.2165E+001\n"},
        {{"convert", "MILE", "KM", "1"}, "1.609344\t1.6093E+000\n"},
        {{"convert", "m", "km", "1"}, "0.001\t1.0000E-003\n"},
        {{"convert", "psi", "kPa", "1"}, "6.894757\t6.8948E+000\n"},
        {{"convert", "섭씨", "화씨", "100"}, "212\t2.1200E+002\n"},
        {{"convert", "celsius", "fahrenheit", "100"}, "212\t2.1200E+002\n"},
        {{"convert", "근", "kg", "1"}, "0.6\t6.0000E-001\n"},
        {{"convert", "kWh", "MJ", "1"}, "3.6\t3.6000E+000\n"},
        {{"convert", "in(inch)", "cm", "1"}, "2.54\t2.5400E+000\n"}, // exact labels too
    };
    for (const auto& c : cases)
        expectConverts(c.args, c.out);
    // Values from standard input when none are given, also with only FROM and TO.
    const CliResult in = runCli({"convert", "평", "m2"}, "1\n\n12a\n3");
    EXPECT_EQ(in.status, ExitFailure);
    EXPECT_EQ(in.out, "3.305785\t3.3058E+000\n\n\n9.917355\t9.9174E+000\n");
    EXPECT_EQ(in.err, "telvaro-cli: '12a' is not a valid floating point value.\n");
}

TEST(ConvertByUnitNames, SeveralFitsShowTheCommandsThatPickEach) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        // N-m is a unit of energy and of torque.
        {{"convert", "kg.f-m", "N-m", "1"},
         "telvaro-cli: 'kg.f-m' and 'N-m' fit more than one pair of units; each of these "
         "commands picks one:\n"
         "telvaro-cli convert 10 31 21 1   # 에너지: kg.f-m → N-m\n"
         "telvaro-cli convert 23 2 0 1   # 토크: kg.f-m → N-m\n"},
        // Two gallons; the values quoted as the shell reads them back.
        {{"convert", "gal", "liter", "1", "it's", "a\tb"},
         "telvaro-cli: 'gal' and 'liter' fit more than one pair of units; each of these "
         "commands picks one:\n"
         "telvaro-cli convert 3 7 5 1 'it'\\''s' $'a\\x09b'   # 체적: gal(UK) → liter\n"
         "telvaro-cli convert 3 8 5 1 'it'\\''s' $'a\\x09b'   # 체적: gal(US) → liter\n"},
        // Bytes a terminal must not be shown: ESC, a C1 control, a stray byte.
        {{"convert", "gal", "liter", "\x1b[2J",
          "\xc2\x9b"
          "1",
          "\xff'\\"},
         "telvaro-cli: 'gal' and 'liter' fit more than one pair of units; each of these "
         "commands picks one:\n"
         "telvaro-cli convert 3 7 5 $'\\x1b[2J' $'\\xc2\\x9b1' $'\\xff\\'\\\\'   # 체적: gal(UK) → "
         "liter\n"
         "telvaro-cli convert 3 8 5 $'\\x1b[2J' $'\\xc2\\x9b1' $'\\xff\\'\\\\'   # 체적: gal(US) → "
         "liter\n"},
        {{"convert", "gal", "liter"},
         "telvaro-cli: 'gal' and 'liter' fit more than one pair of units; each of these "
         "commands picks one:\n"
         "telvaro-cli convert 3 7 5   # 체적: gal(UK) → liter\n"
         "telvaro-cli convert 3 8 5   # 체적: gal(US) → liter\n"},
    };
    for (const auto& c : cases)
        expectRefused(c.args, c.err);
    // Each command shown does what it says.
    EXPECT_EQ(runCli({"convert", "23", "2", "0", "1"}).out,
              runCli({"convert", "토크", "kg.f-m", "N-m", "1"}).out);
}

// Names that fit no measure, row numbers and measure names keep the messages and
// meanings they had before.
TEST(ConvertByUnitNames, ExistingFormsKeepTheirMeaning) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"convert", "foo", "bar", "1"},
         std::string("telvaro-cli: unknown measure 'foo") + Measures},
        {{"convert", "평", "0", "1"}, std::string("telvaro-cli: unknown measure '평") + Measures},
        {{"convert", "0", "평", "m2", "1"},
         std::string("telvaro-cli: unknown measure '0") + Measures},
        {{"convert", "평", "99999999999999999999999", "1"},
         std::string("telvaro-cli: unknown measure '평") + Measures},
        {{"convert", "평"}, std::string("telvaro-cli: 'convert' needs MEASURE FROM TO") + Help},
        {{"convert", "length", "m", "km"},
         std::string("telvaro-cli: unknown measure 'length") + Measures},
    };
    for (const auto& c : cases)
        expectRefused(c.args, c.err);
    // A caption first is the measure, as before.
    EXPECT_EQ(runCli({"convert", "면적", "20", "6", "3"}).out, "9.917355\t9.9174E+000\n");
}

// Errors name the word that failed: the unit no measure has, or, where both are
// units, the measures of each.
TEST(ConvertByUnitNames, ErrorsNameTheWordThatFailed) {
    constexpr const char* Anywhere =
        "'; 'telvaro-cli find NAME' lists the units a name comes near\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"convert", "km", "qqq", "3"}, std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        {{"convert", "km", "qqq"}, std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        {{"convert", "26.2", "mile", "qqq"},
         std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        {{"convert", "26.2", "qqq", "km"},
         std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        {{"convert", "두", "qqq", "kg"}, std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        // Before a unit and a word that is no unit of its measure, only a unit fits.
        {{"convert", "qqq", "km"}, std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        {{"convert", "foo", "bar"}, std::string("telvaro-cli: unknown unit 'foo") + Anywhere},
        {{"convert", "qqq", "km", "12a"}, std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        // Typos and beginnings are no names here.
        {{"convert", "mile", "kilomter", "1"},
         std::string("telvaro-cli: unknown unit 'kilomter") + Anywhere},
        {{"convert", "mile", "kilomet", "1"},
         std::string("telvaro-cli: unknown unit 'kilomet") + Anywhere},
        {{"convert", "평", "km", "1"},
         "telvaro-cli: no measure has units named both '평' (면적) and 'km' (길이)\n"},
        {{"convert", "m", "평"},
         "telvaro-cli: no measure has units named both 'm' (길이, 시간) and '평' (면적)\n"},
        {{"convert", "2.5", "평", "km"},
         "telvaro-cli: no measure has units named both '평' (면적) and 'km' (길이)\n"},
    };
    for (const auto& c : cases)
        expectRefused(c.args, c.err);
}

// With a measure, FROM and TO take the names they take without one, restricted to
// that measure; a row number is still a row.
TEST(ConvertInMeasure, WholeNamesOfItsUnits) {
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"convert", "길이", "km", "mile", "5"}, "3.106856\t3.1069E+000\n"},
        {{"convert", "온도", "화씨", "섭씨", "451"}, "232.7778\t2.3278E+002\n"},
        {{"convert", "질량", "근", "kg", "2"}, "1.2\t1.2000E+000\n"},
        {{"convert", "1", "furlongs", "km", "1"}, "0.2011684\t2.0117E-001\n"},
        {{"convert", "12", "psi", "kPa", "1"}, "6.894757\t6.8948E+000\n"},
        {{"convert", "면적", "pyeong", "square metre", "3"}, "9.917355\t9.9174E+000\n"},
        {{"convert", "1", "4", "km", "1000"}, "1\t1.0000E+000\n"},
        // m is a unit of time as well; the measure picks.
        {{"convert", "시간", "m", "h", "90"}, "1.5\t1.5000E+000\n"},
    };
    for (const auto& c : cases)
        expectConverts(c.args, c.out);

    const std::string LengthUnits =
        "' for measure 1 (길이); 'telvaro-cli units 1' lists its rows and labels\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refused[] = {
        // A unit of another measure, a beginning, a typo: the word that failed.
        {{"convert", "길이", "평", "m", "1"}, "telvaro-cli: unknown unit '평" + LengthUnits},
        {{"convert", "길이", "km", "qqq", "3"}, "telvaro-cli: unknown unit 'qqq" + LengthUnits},
        {{"convert", "길이", "kilomet", "m", "1"},
         "telvaro-cli: unknown unit 'kilomet" + LengthUnits},
        {{"convert", "길이", "mlie", "km", "1"}, "telvaro-cli: unknown unit 'mlie" + LengthUnits},
        {{"convert", "온도", "화", "섭씨", "1"},
         "telvaro-cli: unknown unit '화' for measure 15 (온도); 'telvaro-cli units 15' lists its "
         "rows and labels\n"},
        // Several units of the measure: the commands that pick each.
        {{"convert", "3", "gal", "liter", "5"},
         "telvaro-cli: 'gal' and 'liter' fit more than one pair of units of measure 3 (체적); "
         "each of these commands picks one:\n"
         "telvaro-cli convert 3 7 5 5   # 체적: gal(UK) → liter\n"
         "telvaro-cli convert 3 8 5 5   # 체적: gal(US) → liter\n"},
    };
    for (const auto& c : refused)
        expectRefused(c.args, c.err);
}

// convert VALUE FROM TO, the value first as GNU units takes it. A measure code
// before two units of that measure stays the measure.
TEST(ConvertValueFirst, AValueBeforeTwoUnits) {
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
        char separator = '.';
    } cases[] = {
        {{"convert", "26.2", "mile", "km"}, "", "42.16481\t4.2165E+001\n"},
        {{"convert", "-40", "섭씨", "화씨"}, "", "-40\t-4.0000E+001\n"},
        {{"convert", ".5", "mile", "km"}, "", "0.804672\t8.0467E-001\n"},
        // A Korean numeral word before the name, as the finder reads it.
        {{"convert", "두", "근", "kg"}, "", "1.2\t1.2000E+000\n"},
        {{"convert", "다섯", "냥", "g"}, "", "187.5\t1.8750E+002\n"},
        {{"convert", "1.0", "mile", "km"}, "", "1.609344\t1.6093E+000\n"},
        {{"convert", "26,2", "mile", "km"}, "", "42,16481\t4,2165E+001\n", ','},
        // A code whose measure lacks the units: the value (체적, 시간 have no mile, 평).
        {{"convert", "3", "mile", "km"}, "", "4.828032\t4.8280E+000\n"},
        {{"convert", "5", "평", "m2"}, "", "16.52893\t1.6529E+001\n"},
        // No measure at all (these were unknown measures before).
        {{"convert", "55", "평", "m2"}, "", "181.8182\t1.8182E+002\n"},

        {{"convert", "99999999999999999999999", "평", "m2"}, "", "3.305785E23\t3.3058E+023\n"},
        // A code before two of its units is the measure: the values come from the input.
        {{"convert", "1", "mile", "km"}, "2\n", "3.218688\t3.2187E+000\n"},
        {{"convert", "2", "평", "m2"}, "1\n", "3.305785\t3.3058E+000\n"},
        {{"convert", "01", "mile", "km"}, "2\n", "3.218688\t3.2187E+000\n"},
        // A value longer than any query is the engine's to read, all of it.
        {{"convert", "1", "m", "ft", std::string(300, '1')}, "", "3.645378E299\t3.6454E+299\n"},
    };
    for (const auto& c : cases)
        expectConverts(c.args, c.out, c.input, c.separator);

    // Thousands separators, full-width digits, 만 and fractions, as the finder reads
    // them; a name of two words unquoted. Each as the plain form converts it.
    const struct {
        std::vector<std::string> args, plain;
        char separator = '.';
    } read[] = {
        {{"convert", "2,500", "g", "oz"}, {"convert", "g", "oz", "2500"}},
        {{"convert", "１２", "lb", "kg"}, {"convert", "lb", "kg", "12"}},
        {{"convert", "１２.５", "lb", "kg"}, {"convert", "lb", "kg", "12.5"}},
        {{"convert", "1만", "평", "m2"}, {"convert", "평", "m2", "10000"}},
        {{"convert", "3/4", "mile", "km"}, {"convert", "mile", "km", "0.75"}},
        {{"convert", "1.000,5", "kg", "lb"}, {"convert", "kg", "lb", "1000,5"}, ','},
        {{"convert", "1200", "sq", "ft", "m2"}, {"convert", "sq ft", "m2", "1200"}},
        {{"convert", "1,200", "square", "feet", "평"}, {"convert", "square feet", "평", "1200"}},
        {{"convert", "mile", "km", "2,500"}, {"convert", "mile", "km", "2500"}},
    };
    for (const auto& c : read) {
        const std::string plain = runCli(c.plain, {}, c.separator).out;
        ASSERT_FALSE(plain.empty()) << ::testing::PrintToString(c.plain);
        expectConverts(c.args, plain, {}, c.separator);
    }
    // A value arguments and standard input both give: the input is not read, and said.
    const CliResult both = runCli({"convert", "1", "ft2", "m2"}, "100\n");
    EXPECT_EQ(both.out, runCli({"convert", "ft2", "m2", "1"}).out);
    EXPECT_EQ(both.err,
              "telvaro-cli: standard input is not read: the value comes with the units\n");
    EXPECT_EQ(both.status, ExitSuccess);

    // The value is converted and reported as any other.
    const CliResult bad = runCli({"convert", "1e5000", "mile", "km"});
    EXPECT_EQ(bad.out, "\n");
    EXPECT_EQ(bad.err, "telvaro-cli: '1e5000' is not a valid floating point value.\n");
    EXPECT_EQ(bad.status, ExitFailure);
    // Several fits: the commands carry the value.
    const CliResult several = runCli({"convert", "2.5", "gal", "liter"});
    EXPECT_EQ(several.status, ExitUsage);
    EXPECT_EQ(several.err, "telvaro-cli: 'gal' and 'liter' fit more than one pair of units; each "
                           "of these commands picks one:\n"
                           "telvaro-cli convert 3 7 5 2.5   # 체적: gal(UK) → liter\n"
                           "telvaro-cli convert 3 8 5 2.5   # 체적: gal(US) → liter\n");
    // With values after the names, a number first is no value: as before, a
    // measure, or an unknown one.
    const CliResult code = runCli({"convert", "5", "평", "m2", "3"});
    EXPECT_EQ(code.status, ExitUsage);
    EXPECT_EQ(code.err, "telvaro-cli: unknown unit '평' for measure 5 (시간); 'telvaro-cli units "
                        "5' lists its rows and labels\n");
    EXPECT_EQ(runCli({"convert", "26.2", "mile", "km", "1"}).err,
              std::string("telvaro-cli: unknown measure '26.2") + Measures);
}

// A number before two units its measure has: the measure, its values from standard
// input, as scripts use it; standard error says so where the input held none and
// the number could have been the value. (At a terminal it is the value: see
// test_process.cpp.)
TEST(ConvertValueFirst, ACodeBeforeItsUnitsReadsTheInput) {
    const CliResult piped = runCli({"convert", "12", "psi", "kPa"}, "1\n2\n");
    EXPECT_EQ(piped.out, runCli({"convert", "12", "psi", "kPa", "1", "2"}).out);
    EXPECT_EQ(piped.err, "");
    const CliResult empty = runCli({"convert", "12", "psi", "kPa"}, "");
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "telvaro-cli: '12' read as measure 12 (압력), but standard input held no "
                         "values; 'convert psi kPa 12' converts the value\n");
    EXPECT_EQ(empty.status, ExitSuccess);
    // Rows by number, or units no other measure pairs: no other reading, no note.
    EXPECT_EQ(runCli({"convert", "1", "8", "3"}, "").err, "");
    EXPECT_EQ(runCli({"convert", "1", "8", "3"}, "1\n").out,
              runCli({"convert", "1", "8", "3", "1"}).out);
}

TEST(Table, WithoutAMeasure) {
    const CliResult r = runCli({"table", "돈", "3"});
    EXPECT_EQ(r.status, ExitSuccess);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, runCli({"table", "질량", "돈", "3"}).out);
    EXPECT_EQ(lines(r.out).at(3), "3\tgram\t11.25\t1.1250E+001");
    // Values from standard input, and a name of one unit in any spelling.
    EXPECT_EQ(runCli({"table", "celsius"}, "100\n").out, runCli({"table", "15", "0", "100"}).out);

    constexpr const char* Anywhere =
        "'; 'telvaro-cli find NAME' lists the units a name comes near\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"table", "gal", "2"},
         "telvaro-cli: 'gal' names more than one unit; each of these commands picks one:\n"
         "telvaro-cli table 3 7 2   # 체적: gal(UK)\n"
         "telvaro-cli table 3 8 2   # 체적: gal(US)\n"
         "telvaro-cli table 47 3 2   # 가속도: gal\n"},
        {{"table", "qqq"}, std::string("telvaro-cli: unknown unit 'qqq") + Anywhere},
        {{"table", "돈ㅇ", "3.5"}, std::string("telvaro-cli: unknown unit '돈ㅇ") + Anywhere},
        // Before a unit or a row number, a word that is neither is a measure.
        {{"table", "qqq", "m"}, std::string("telvaro-cli: unknown measure 'qqq") + Measures},
        {{"table", "qqq", "3"}, std::string("telvaro-cli: unknown measure 'qqq") + Measures},
        {{"table", "60", "m"}, std::string("telvaro-cli: unknown measure '60") + Measures},
        // A row number names no unit without its measure.
        {{"table", "0", "0", "1"}, std::string("telvaro-cli: unknown measure '0") + Measures},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const CliResult in = runCli(c.args, "1\n");
        EXPECT_EQ(in.status, ExitUsage);
        EXPECT_EQ(in.out, "");
        EXPECT_EQ(in.err, c.err);
    }
}

// A value glued to the first name, or before it in the same argument: the value to
// convert when none follows the names.
TEST(ConvertGluedValue, TheValueWithTheFirstName) {
    const struct {
        std::vector<std::string> args;
        std::string out;
        char separator = '.';
    } cases[] = {
        {{"convert", "120m2", "평"}, "36.3\t3.6300E+001\n"},
        {{"convert", "5평", "m2"}, "16.52893\t1.6529E+001\n"},
        {{"convert", "5 평", "m2"}, "16.52893\t1.6529E+001\n"},
        {{"convert", "5", "평", "m2"}, "16.52893\t1.6529E+001\n"},
        {{"convert", "300psi", "kPa"}, "2068.427\t2.0684E+003\n"},
        {{"convert", "451℉", "℃"}, "232.7778\t2.3278E+002\n"},
        {{"convert", "12.5kg", "lb"}, "27.55778\t2.7558E+001\n"},
        {{"convert", "-1e3m", "km"}, "-1\t-1.0000E+000\n"},
        {{"convert", "두 근", "kg"}, "1.2\t1.2000E+000\n"},
        {{"convert", "2,5평", "m2"}, "8,264463\t8,2645E+000\n", ','},
        // A value after the names wins.
        {{"convert", "5평", "m2", "3"}, "9.917355\t9.9174E+000\n"},
        {{"convert", "5평", "m2", "1", "3"}, "3.305785\t3.3058E+000\n9.917355\t9.9174E+000\n"},
    };
    for (const auto& c : cases)
        expectConverts(c.args, c.out, {}, c.separator);
    // Values on standard input beside the value with the names: not read, and said.
    const CliResult both = runCli({"convert", "5평", "m2"}, "7\n");
    EXPECT_EQ(both.out, "16.52893\t1.6529E+001\n");
    EXPECT_EQ(both.err,
              "telvaro-cli: standard input is not read: the value comes with the units\n");
    EXPECT_EQ(both.status, ExitSuccess);
    // A value after the names is an argument as in every form: nothing to say.
    EXPECT_EQ(runCli({"convert", "5평", "m2", "3"}, "7\n").err, "");

    constexpr const char* Anywhere =
        "'; 'telvaro-cli find NAME' lists the units a name comes near\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } refused[] = {
        // No thousands separator, as in any value: no value, and no unit of that name.
        {{"convert", "1,000kg", "g"}, std::string("telvaro-cli: unknown unit '1,000kg") + Anywhere},
        {{"convert", "5qqq", "m2"}, std::string("telvaro-cli: unknown unit '5qqq") + Anywhere},
        {{"convert", "5평ㅁ", "m2"}, std::string("telvaro-cli: unknown unit '5평ㅁ") + Anywhere},
        {{"convert", "5평", "km"},
         "telvaro-cli: no measure has units named both '평' (면적) and 'km' (길이)\n"},
        {{"convert", "5평", "0"}, std::string("telvaro-cli: unknown measure '5평") + Measures},
        {{"convert", "5gal", "liter"},
         "telvaro-cli: 'gal' and 'liter' fit more than one pair of units; each of these "
         "commands picks one:\n"
         "telvaro-cli convert 3 7 5 5   # 체적: gal(UK) → liter\n"
         "telvaro-cli convert 3 8 5 5   # 체적: gal(US) → liter\n"},
    };
    for (const auto& c : refused)
        expectRefused(c.args, c.err);

    // table takes it the same way.
    EXPECT_EQ(runCli({"table", "25평"}).out, runCli({"table", "면적", "평", "25"}).out);
    EXPECT_EQ(runCli({"table", "25평", "1"}).out, runCli({"table", "면적", "평", "1"}).out);
}

// find lists what the names find; a value before them is no part of the query.
TEST(Find, AValueBeforeTheNamesIsLeftOut) {
    const struct {
        std::string query;
        std::string names; // the query without its value
        std::string first;
        char separator = '.';
    } cases[] = {
        {"25평", "평", "2\t면적\t20\t평"},
        {"25 평", "평", "2\t면적\t20\t평"},
        {"20평은 몇 m2", "평은 몇 m2", "2\t면적\t20\t평\t6\tm²"},
        {"5평 m2", "평 m2", "2\t면적\t20\t평\t6\tm²"},
        {"1,000 kg", "kg", "7\t질량\t4\tkg"},
        {"12,5 kg", "kg", "7\t질량\t4\tkg", ','},
        {"1.000 kg", "kg", "7\t질량\t4\tkg", ','},
        {"두 근", "근", "7\t질량\t17\t근"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const CliResult r = runCli({"find", c.query}, {}, c.separator);
        EXPECT_EQ(r.status, ExitSuccess);
        EXPECT_EQ(lines(r.out).at(0), c.first) << r.out.substr(0, 300);
        EXPECT_EQ(r.out, runCli({"find", c.names}, {}, c.separator).out);
    }
    // A value alone finds nothing.
    EXPECT_EQ(runCli({"find", "25"}).status, ExitFailure);
}
