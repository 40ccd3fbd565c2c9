// The worked examples of the three conversions, shared by the engine, the
// command-line and the window tests, so that the three cannot drift apart. Each
// row is a value typed, the source and target rows by label, and the two displays
// the user reads (decimal separator ".").
#pragma once

#include <span>
#include <string_view>

namespace telvaro::examples {

struct WorkedExample {
    int code; // the measure
    std::string_view input;
    std::string_view from, to;
    std::string_view general, scientific;
};

// Length (code 1): linear conversion and the rules of both displays.
inline constexpr WorkedExample LinearExamples[] = {
    {1, "1", "in(inch)", "cm", "2.54", "2.5400E+000"},
    {1, "1", "mile", "km", "1.609344", "1.6093E+000"},
    {1, "100", "ft(feet)", "m(meter)", "30.48", "3.0480E+001"},
    {1, "-2.5", "yd(yard)", "ft(feet)", "-7.5", "-7.5000E+000"},
    {1, "1", "mil", "mm", "0.0254", "2.5400E-002"},
    {1, "3", "자", "m(meter)", "0.9090909", "9.0909E-001"},
    {1, "1", "m(meter)", "nm", "1E9", "1.0000E+009"},
    {1, "1", "nm", "광년", "1.057001E-25", "1.0570E-025"},
    {1, "12345678", "m(meter)", "m(meter)", "1.234568E7", "1.2346E+007"},
    {1, "9999999.5", "m(meter)", "m(meter)", "1E7", "1.0000E+007"},
    {1, "123456.75", "m(meter)", "m(meter)", "123456.8", "1.2346E+005"},
    {1, "0.0001", "m(meter)", "m(meter)", "0.0001", "1.0000E-004"},
    {1, "0.00009999", "m(meter)", "m(meter)", "9.999E-5", "9.9990E-005"},
    {1, "1.2345675", "m(meter)", "m(meter)", "1.234568", "1.2346E+000"},
    {1, "1.00015", "m(meter)", "m(meter)", "1.00015", "1.0002E+000"},
    {1, " 12 ", "m(meter)", "m(meter)", "12", "1.2000E+001"},
    {1, ".", "m(meter)", "m(meter)", "0", "0.0000E+000"},
    {1, "-0", "m(meter)", "m(meter)", "0", "0.0000E+000"},
    {1, "1e", "m(meter)", "m(meter)", "1", "1.0000E+000"},
    {1, "1E3", "m(meter)", "m(meter)", "1000", "1.0000E+003"},
    {1, "1e-4940", "m(meter)", "m(meter)", "0", "0.0000E+000"},
};

// Temperature (code 15): the offset formulas, with the rounding residue of the
// chained formulas at absolute zero.
inline constexpr WorkedExample TemperatureExamples[] = {
    {15, "100", "섭씨[℃]", "화씨[℉]", "212", "2.1200E+002"},
    {15, "0", "섭씨[℃]", "절대[K]", "273.15", "2.7315E+002"},
    {15, "37", "섭씨[℃]", "화씨[℉]", "98.6", "9.8600E+001"},
    {15, "100", "섭씨[℃]", "랭킨[R]", "671.67", "6.7167E+002"},
    {15, "-40", "화씨[℉]", "섭씨[℃]", "-40", "-4.0000E+001"},
    {15, "212", "화씨[℉]", "절대[K]", "373.15", "3.7315E+002"},
    {15, "98.6", "화씨[℉]", "섭씨[℃]", "37", "3.7000E+001"},
    {15, "300", "절대[K]", "화씨[℉]", "80.33", "8.0330E+001"},
    {15, "0", "절대[K]", "화씨[℉]", "-459.67", "-4.5967E+002"},
    {15, "0", "절대[K]", "랭킨[R]", "2.775558E-17", "2.7756E-017"},
    {15, "0", "랭킨[R]", "절대[K]", "-2.775558E-17", "-2.7756E-017"},
    {15, "491.67", "랭킨[R]", "섭씨[℃]", "0", "0.0000E+000"},
    {15, "-500", "섭씨[℃]", "절대[K]", "-226.85", "-2.2685E+002"},
};

// Vacuum pressure (code 44): readings below the atmosphere and absolute pressures.
inline constexpr WorkedExample VacuumExamples[] = {
    {44, "0", "mmHg.V", "mmHg.A", "760", "7.6000E+002"},
    {44, "760", "mmHg.V", "mmHg.A", "0", "0.0000E+000"},
    {44, "800", "mmHg.V", "mmHg.A", "-40", "-4.0000E+001"},
    {44, "100", "mmHg.A", "inHg.V", "25.98425", "2.5984E+001"},
    {44, "700", "mmHg.V", "cmHg.V", "70", "7.0000E+001"},
    {44, "1", "mmWTR.V", "ftWTR.V", "0.00328084", "3.2808E-003"},
    {44, "10", "mmHg.A", "mmWTR.A", "135.9509", "1.3595E+002"},
    {44, "50", "mmHg.V", "psia", "13.72944", "1.3729E+001"},
    {44, "14.6963", "psia", "mmHg.A", "760", "7.6000E+002"},
    {44, "29.92126", "inHg.A", "psia", "14.6963", "1.4696E+001"},
    {44, "1", "psia", "mmHg.V", "708.2863", "7.0829E+002"},
    {44, "0", "psia", "mmHg.V", "760", "7.6000E+002"},
};

// The three tables in one sequence, for a test that runs them all.
inline constexpr std::span<const WorkedExample> AllWorkedExamples[] = {
    LinearExamples, TemperatureExamples, VacuumExamples};

} // namespace telvaro::examples
