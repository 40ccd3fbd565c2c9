// The two reference tables of the tables window: physical constants and the SI
// prefixes with their powers of ten. Display text only; nothing here is computed
// or used by the converter.
//
// A table is counted as the window shows it: row 0 is the heading, the rows below
// it the entries. Texts are UTF-8; besides ASCII and Hangul they use "γ" U+03B3,
// "π" U+03C0, "σ" U+03C3, "μ" U+03BC (Greek small letter mu, not the micro sign),
// "²" U+00B2, "³" U+00B3 and "⁴" U+2074.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace telvaro {

enum class ReferenceTable {
    Constants,
    Prefixes,
};

// A heading text pushed towards the middle of its column by leading blanks.
struct PaddedText {
    int Blanks;
    std::string_view Text;
};

// One entry row: the two columns' texts. For the prefixes, the prefix name and
// the exponent text, shown as "1 " + name and "1.0" + exponent.
struct ReferenceRow {
    std::string_view Column0;
    std::string_view Column1;
};

inline constexpr std::string_view ConstTableTitle = "상수 테이블";
inline constexpr std::string_view PrefixTableTitle = "접두어 크기";

// Constants: a row with an empty name gives the constant of the named row above
// it in further units.
inline constexpr std::array<PaddedText, 2> ConstHeading = {{{16, "상수 명칭"}, {20, "상수값"}}};

inline constexpr std::array<ReferenceRow, 34> ConstRows = {{
    {"Avogadro Number", "6.024E+23 개/mole"},
    {"Bohr magneton", "9.2732E-24 J/T"},
    {"Bohr radus", "5.29167E-11 m"},
    {"Boltzmann const(k)", "1.380E-23 J/K"},
    // Was "Electron charge": the value, in C/kg, is the electron's charge-to-mass ratio.
    {"Electron charge/mass", "1.758796E+11 C/kg"},
    {"Electron radius", "2.81777E-15 m"},
    {"Electron rest mass", "9.1091E-31 kg"},
    {"Elementary charge", "1.6021E-19 C"},
    // Was "Euler constant(τ)": the Euler-Mascheroni constant is written γ.
    {"Euler constant(γ)", "0.577215665"},
    // Was "9.6487 C/mole": the power of ten was missing (about 96,485 C/mol).
    {"Faraday constant", "9.6487E+4 C/mole"},
    {"Fine-structure const", "7.2972E-3"},
    // Was "8.315 J/mile.K": per mole.
    {"Gas constant(R)", "8.315 J/mole.K"},
    {"", "8.315 kJ/kmole.K"},
    {"", "8.205E-2 m³.atm/kmole.K"},
    {"", "8.314E-2 m³.bar/kmole.K"},
    {"", "1540 ft.lbf/lbmole.R"},
    {"", "1.986 Btu/lbmole.R"},
    {"Gravitational acc(g)", "9.80665 m/s²"},
    {"", "32.174 ft/s²"},
    {"Gravitational const", "6.673E-11 N.m²/kg²"},
    {"", "3.439E-8 ft⁴/lbf.s⁴"},
    {"Natural log base(e)", "2.718281828"},
    {"Newtron rest mass", "1.67482E-27 kg"},
    {"nuclear magneton", "5.0505E-27 J/T"},
    {"Pi(π)", "3.141592654"},
    {"Planck constant(h)", "6.625E-34 J.sec"},
    {"Proton rest mass", "1.67252E-27 kg"},
    // Was "1.097373E+7 m": the Rydberg constant is a wavenumber, per metre.
    {"Rydberg constant", "1.097373E+7 /m"},
    {"광속(진공상태)", "2.997925E+8 m/s"},
    // Was "5.6697E-8 W/(m.K²)²": watts per square metre and kelvin to the fourth.
    {"Stefan-Bolzmann(σ)", "5.6697E-8 W/(m².K⁴)"},
    {"", "0.1714E-8 Btu/hr-ft²-R⁴"},
    {"", "1.38E-12 cal/sec-cm²-K⁴"},
    {"Wien displ. const", "2.8978E-3 m.K"},
    {"Zeeman splitting", "46.6858 /m.T"},
}};

// Prefixes, from the smallest to the largest.
inline constexpr std::array<PaddedText, 2> PrefixHeading = {
    {{14, "접두어 명칭"}, {17, "접두어 값"}}};

inline constexpr std::array<ReferenceRow, 17> PrefixRows = {{
    {"a(atto)", "E-18"},
    {"f(femto)", "E-15"},
    {"p(pico)", "E-12"},
    {"n(nano)", "E-09"},
    {"μ(micro)", "E-06"},
    {"m(mili)", "E-03"},
    {"c(centi)", "E-02"},
    {"d(deci)", "E-01"},
    {"(기준값)", "E0"},
    // Was "d(deca)": "d" is deci; the symbol of deca is "da".
    {"da(deca)", "E+01"},
    {"h(hecto)", "E+02"},
    {"k(kilo)", "E+03"},
    {"M(mega)", "E+06"},
    {"G(giga)", "E+09"},
    {"T(tera)", "E+12"},
    {"P(peta)", "E+15"},
    {"E(exa)", "E+18"},
}};

// The table's name, the caption of the window's title label.
std::string_view referenceTitle(ReferenceTable table);

// The number of rows the window shows, the heading included: 35 or 18.
int referenceRowCount(ReferenceTable table);

// The text of a cell as the window shows it: row 0 the heading with its leading
// blanks, rows 1 .. referenceRowCount(table) - 1 the entries; column 0 or 1.
// Throws std::out_of_range for a cell outside the table.
std::string referenceCell(ReferenceTable table, int row, int column);

} // namespace telvaro
