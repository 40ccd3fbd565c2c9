// The constants and prefix tables of the tables window, as data: the cells the
// window shows, and checks of the figures against definitions made here.
#include "catalogue/reference_tables.h"

#include <charconv>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>

using namespace telvaro;

namespace {

constexpr ReferenceTable Constants = ReferenceTable::Constants;
constexpr ReferenceTable Prefixes = ReferenceTable::Prefixes;

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The leading number of a constant's value text ("6.024E+23 개/mole" gives 6.024e23).
double leadingNumber(std::string_view name) {
    for (const ReferenceRow& row : ConstRows) {
        if (row.Column0 == name) {
            double value = 0;
            const std::string_view text = row.Column1;
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        }
    }
    throw std::out_of_range("no constant " + std::string(name));
}

} // namespace

TEST(ReferenceTables, TitlesAndSizes) {
    EXPECT_EQ(referenceTitle(Constants), "상수 테이블");
    EXPECT_EQ(referenceTitle(Prefixes), "접두어 크기");
    EXPECT_EQ(referenceRowCount(Constants), 35);
    EXPECT_EQ(referenceRowCount(Prefixes), 18);
}

// Cells as the window shows them: headings with their blanks, constants as they
// stand, prefixes behind "1 " and "1.0".
TEST(ReferenceTables, CellsAsShown) {
    const struct {
        ReferenceTable table;
        int row;
        std::string column0, column1;
    } cases[] = {
        {Constants, 0, blanks(16) + "상수 명칭", blanks(20) + "상수값"},
        {Constants, 1, "Avogadro Number", "6.024E+23 \uAC1C/mole"},
        {Constants, 9, "Euler constant(\u03B3)", "0.577215665"},
        {Constants, 10, "Faraday constant", "9.6487E+4 C/mole"},
        {Constants, 13, "", "8.315 kJ/kmole.K"},
        {Constants, 14, "", "8.205E-2 m\u00B3.atm/kmole.K"},
        {Constants, 21, "", "3.439E-8 ft\u2074/lbf.s\u2074"},
        {Constants, 25, "Pi(\u03C0)", "3.141592654"},
        {Constants, 29, "\uAD11\uC18D(\uC9C4\uACF5\uC0C1\uD0DC)", "2.997925E+8 m/s"},
        {Constants, 30, "Stefan-Bolzmann(\u03C3)", "5.6697E-8 W/(m\u00B2.K\u2074)"},
        {Constants, 34, "Zeeman splitting", "46.6858 /m.T"},
        {Prefixes, 0, blanks(14) + "접두어 명칭", blanks(17) + "접두어 값"},
        {Prefixes, 1, "1 a(atto)", "1.0E-18"},
        {Prefixes, 5, "1 \u03BC(micro)", "1.0E-06"},
        {Prefixes, 9, "1 (\uAE30\uC900\uAC12)", "1.0E0"},
        {Prefixes, 10, "1 da(deca)", "1.0E+01"},
        {Prefixes, 17, "1 E(exa)", "1.0E+18"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(referenceCell(c.table, c.row, 0), c.column0) << c.row;
        EXPECT_EQ(referenceCell(c.table, c.row, 1), c.column1) << c.row;
    }
}

// The five entries whose unit or name was wrong, with the values as they were:
// R is per mole, the Rydberg constant per metre, the Stefan-Boltzmann constant in
// W/(m²·K⁴), 1.758796E+11 C/kg the electron's charge-to-mass ratio, and the
// Euler-Mascheroni constant γ. No text of the table keeps the old mistakes.
TEST(ReferenceTables, CorrectedUnitsAndNames) {
    const struct {
        int row;
        std::string column0, column1;
    } cases[] = {
        {5, "Electron charge/mass", "1.758796E+11 C/kg"},
        {9, "Euler constant(\u03B3)", "0.577215665"},
        {12, "Gas constant(R)", "8.315 J/mole.K"},
        {28, "Rydberg constant", "1.097373E+7 /m"},
        {30, "Stefan-Bolzmann(\u03C3)", "5.6697E-8 W/(m\u00B2.K\u2074)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(referenceCell(Constants, c.row, 0), c.column0) << c.row;
        EXPECT_EQ(referenceCell(Constants, c.row, 1), c.column1) << c.row;
    }
    for (const ReferenceRow& row : ConstRows) {
        for (const std::string_view wrong : {"mile", "\u03C4", ")\u00B2", "E+7 m"}) {
            EXPECT_EQ(row.Column0.find(wrong), std::string_view::npos) << row.Column0;
            EXPECT_EQ(row.Column1.find(wrong), std::string_view::npos) << row.Column1;
        }
    }
}

TEST(ReferenceTables, NoCellOutsideTheTables) {
    for (ReferenceTable table : {Constants, Prefixes}) {
        const int rows = referenceRowCount(table);
        EXPECT_NO_THROW(referenceCell(table, rows - 1, 1));
        EXPECT_THROW(referenceCell(table, rows, 0), std::out_of_range);
        EXPECT_THROW(referenceCell(table, -1, 0), std::out_of_range);
        EXPECT_THROW(referenceCell(table, 1, 2), std::out_of_range);
        EXPECT_THROW(referenceCell(table, 0, -1), std::out_of_range);
    }
}

// Each prefix against the SI's own list: the symbol before the parenthesis and
// the power of ten of the word inside it ("mili" is the table's spelling).
TEST(ReferenceTables, PrefixesAreTheSiPrefixes) {
    const struct {
        std::string_view word, symbol;
        int exponent;
    } si[] = {
        {"atto", "a", -18}, {"femto", "f", -15},     {"pico", "p", -12},
        {"nano", "n", -9},  {"micro", "\u03BC", -6}, {"mili", "m", -3},
        {"centi", "c", -2}, {"deci", "d", -1},       {"\uAE30\uC900\uAC12", "", 0},
        {"deca", "da", 1},  {"hecto", "h", 2},       {"kilo", "k", 3},
        {"mega", "M", 6},   {"giga", "G", 9},        {"tera", "T", 12},
        {"peta", "P", 15},  {"exa", "E", 18},
    };
    ASSERT_EQ(std::size(si), PrefixRows.size());
    std::set<std::string_view> symbols;
    for (std::size_t i = 0; i < PrefixRows.size(); ++i) {
        const std::string_view name = PrefixRows[i].Column0;
        const std::size_t open = name.find('(');
        ASSERT_NE(open, std::string_view::npos) << name;
        EXPECT_EQ(name.substr(0, open), si[i].symbol) << name;
        EXPECT_EQ(name.substr(open + 1), std::string(si[i].word) + ")") << name;
        const std::string_view exponent = PrefixRows[i].Column1;
        ASSERT_EQ(exponent.front(), 'E') << exponent;
        int power = 99;
        const char* first = exponent.data() + 1 + (exponent[1] == '+' ? 1 : 0);
        std::from_chars(first, exponent.data() + exponent.size(), power);
        EXPECT_EQ(power, si[i].exponent) << name;
        EXPECT_TRUE(symbols.insert(name.substr(0, open)).second) << name;
    }
}

// Figures that follow from others in the same table: F = N_A × e, R = N_A × k,
// and the two units of g and of R agree through 1 ft = 0.3048 m and the
// definitions of the kmol and the kJ.
TEST(ReferenceTables, ConstantsAgreeWithEachOther) {
    const double avogadro = leadingNumber("Avogadro Number");
    const auto near = [](double value, double expected, double relative) {
        return std::abs(value - expected) <= relative * std::abs(expected);
    };
    EXPECT_PRED3(near, leadingNumber("Faraday constant"),
                 avogadro * leadingNumber("Elementary charge"), 2e-3);
    EXPECT_PRED3(near, leadingNumber("Gas constant(R)"),
                 avogadro * leadingNumber("Boltzmann const(k)"), 2e-3);
    EXPECT_PRED3(near, 32.174 * 0.3048, leadingNumber("Gravitational acc(g)"), 1e-5);
}
