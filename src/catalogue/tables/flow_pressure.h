// Unit tables: Flow, pressure, angle and temperature difference.
//
// Each measure has two parallel arrays in list order: the row labels and the
// factors, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include <string_view>

namespace telvaro::tables {

// Flow (code 4): button "유량", 30 rows, reference unit "m³/sec" (row 6).
inline constexpr std::string_view FlowLabels[] = {
    "cm³/hr",      // 0: cubic centimetre per hour
    "cm³/min",     // 1: cubic centimetre per minute
    "cm³/sec",     // 2: cubic centimetre per second
    "m³/day",      // 3: cubic metre per day
    "m³/hr",       // 4: cubic metre per hour
    "m³/min",      // 5: cubic metre per minute
    "m³/sec",      // 6: cubic metre per second
    "liter/day",   // 7: litre per day
    "liter/hr",    // 8: litre per hour
    "liter/min",   // 9: litre per minute
    "liter/sec",   // 10: litre per second
    "gal/day(US)", // 11: US gallon per day
    "gal/hr(US)",  // 12: US gallon per hour
    "gal/min(US)", // 13: US gallon per minute
    "gal/sec(US)", // 14: US gallon per second
    "gal/day(UK)", // 15: imperial gallon per day
    "gal/hr(UK)",  // 16: imperial gallon per hour
    "gal/min(UK)", // 17: imperial gallon per minute
    "gal/sec(UK)", // 18: imperial gallon per second
    "ft³/hr",      // 19: cubic foot per hour
    "ft³/min",     // 20: cubic foot per minute
    "ft³/sec",     // 21: cubic foot per second
    "yd³/hr",      // 22: cubic yard per hour
    "yd³/min",     // 23: cubic yard per minute
    "yd³/sec",     // 24: cubic yard per second
    "barrel/day",  // 25: barrel per day
    "barrel/hr",   // 26: barrel per hour
    "barrel/min",  // 27: barrel per minute
    "barrel/sec",  // 28: barrel per second
    "in³/min",     // 29: cubic inch per minute
};
inline constexpr double FlowFactors[] = {
    2.777777778e-10, // 0: cm³/hr
    1.66666667e-8,   // 1: cm³/min
    1e-6,            // 2: cm³/sec
    1.157407407e-5,  // 3: m³/day
    0.0002777777778, // 4: m³/hr
    0.01666666667,   // 5: m³/min
    1,               // 6: m³/sec
    1.157407407e-8,  // 7: liter/day
    2.777778e-7,     // 8: liter/hr
    1.666666667e-5,  // 9: liter/min
    0.001,           // 10: liter/sec
    4.381264e-8,     // 11: gal/day(US)
    1.051503333e-6,  // 12: gal/hr(US)
    6.30902e-5,      // 13: gal/min(US)
    0.003785412,     // 14: gal/sec(US)
    5.261678241e-8,  // 15: gal/day(UK)
    1.262803e-6,     // 16: gal/hr(UK)
    7.5768167e-5,    // 17: gal/min(UK)
    0.00454609,      // 18: gal/sec(UK)
    7.86579e-6,      // 19: ft³/hr
    0.0004719474,    // 20: ft³/min
    0.02831685,      // 21: ft³/sec
    0.00021237633,   // 22: yd³/hr
    0.01274258,      // 23: yd³/min
    0.7645548,       // 24: yd³/sec
    1.8401308e-6,    // 25: barrel/day
    4.416314e-5,     // 26: barrel/hr
    0.0026497883,    // 27: barrel/min
    0.1589873,       // 28: barrel/sec
    2.731177e-7,     // 29: in³/min
};

// Pressure (code 12): button "압력", 35 rows, reference unit "Pa(N/m²)" (row 14).
inline constexpr std::string_view PressureLabels[] = {
    "atm(std)",     // 0: standard atmosphere
    "bar",          // 1: bar
    "mbar",         // 2: millibar
    "μbar",         // 3: microbar
    "dyne/cm²",     // 4: dyne per square centimetre
    "mmHg",         // 5: millimetre of mercury
    "cmHg",         // 6: centimetre of mercury
    "inHg",         // 7: inch of mercury
    "inWTR",        // 8: inch of water
    "kg/cm²",       // 9: kilogram-force per square centimetre
    "kg/m²",        // 10: kilogram-force per square metre
    "hPa",          // 11: hectopascal
    "kPa",          // 12: kilopascal
    "MPa",          // 13: megapascal
    "Pa(N/m²)",     // 14: pascal (newton per square metre)
    "lb/ft²",       // 15: pound-force per square foot
    "psi",          // 16: pound-force per square inch
    "torr",         // 17: torr
    "N/cm²",        // 18: newton per square centimetre
    "mmWTR",        // 19: millimetre of water
    "cmWTR",        // 20: centimetre of water
    "ftHg",         // 21: foot of mercury
    "ftWTR",        // 22: foot of water
    "pdl/ft²",      // 23: poundal per square foot
    "at(tech atm)", // 24: technical atmosphere
    "g/cm²",        // 25: gram-force per square centimetre
    "cmHg(0℃)",     // 26: centimetre of mercury at 0 °C
    "cmWTR(4℃)",    // 27: centimetre of water at 4 °C
    "ftWTR(39.2℉)", // 28: foot of water at 39.2 °F
    "inHg(32℉)",    // 29: inch of mercury at 32 °F
    "inHg(60℉)",    // 30: inch of mercury at 60 °F
    "inWTR(39.2℉)", // 31: inch of water at 39.2 °F
    "inWTR(60℉)",   // 32: inch of water at 60 °F
    "kip/in²",      // 33: kip (1000 pound-force) per square inch
    "kg/mm²",       // 34: kilogram-force per square millimetre
};
inline constexpr double PressureFactors[] = {
    101325,   // 0: atm(std)
    100000,   // 1: bar
    100,      // 2: mbar
    0.1,      // 3: μbar
    0.1,      // 4: dyne/cm²
    133.3224, // 5: mmHg
    1333.224, // 6: cmHg
    3386.389, // 7: inHg
    249.0889, // 8: inWTR
    98066.5,  // 9: kg/cm²
    9.80665,  // 10: kg/m²
    100,      // 11: hPa
    1000,     // 12: kPa
    1000000,  // 13: MPa
    1,        // 14: Pa(N/m²)
    47.88026, // 15: lb/ft²
    6894.757, // 16: psi
    133.3224, // 17: torr
    10000,    // 18: N/cm²
    9.80665,  // 19: mmWTR
    98.0665,  // 20: cmWTR
    40636.66, // 21: ftHg
    2989.067, // 22: ftWTR
    1.488164, // 23: pdl/ft²
    98066.5,  // 24: at(tech atm)
    98.0665,  // 25: g/cm²
    1333.22,  // 26: cmHg(0℃)
    98.0638,  // 27: cmWTR(4℃)
    2988.98,  // 28: ftWTR(39.2℉)
    3386.38,  // 29: inHg(32℉)
    3376.85,  // 30: inHg(60℉)
    249.082,  // 31: inWTR(39.2℉)
    248.84,   // 32: inWTR(60℉)
    6894757,  // 33: kip/in²
    9806650,  // 34: kg/mm²
};

// Angle (code 13): button "각", 12 rows, reference unit "초" (row 3).
inline constexpr std::string_view AngleLabels[] = {
    "원",         // 0: full circle
    "도",         // 1: degree
    "분",         // 2: minute of arc
    "초",         // 3: second of arc
    "rad",        // 4: radian
    "grade(gon)", // 5: grade (gon)
    "octant",     // 6: octant, an eighth of a circle
    "quadrant",   // 7: quadrant, a quarter of a circle
    "sextant",    // 8: sextant, a sixth of a circle
    "turn",       // 9: turn
    "revolution", // 10: revolution
    "mil",        // 11: angular mil
};
inline constexpr double AngleFactors[] = {
    1296000,  // 0: 원
    3600,     // 1: 도
    60,       // 2: 분
    1,        // 3: 초
    206264.8, // 4: rad
    3240,     // 5: grade(gon)
    162000,   // 6: octant
    324000,   // 7: quadrant
    216000,   // 8: sextant
    1296000,  // 9: turn
    1296000,  // 10: revolution
    202.5,    // 11: mil
};

// Temperature difference (code 54): button "온도차", 4 rows, reference unit "Δ℉" (row 0).
inline constexpr std::string_view TemperatureDifferenceLabels[] = {
    "Δ℉", // 0: difference of one degree Fahrenheit
    "Δ℃", // 1: difference of one degree Celsius
    "ΔK", // 2: difference of one kelvin
    "ΔR", // 3: difference of one degree Rankine
};
inline constexpr double TemperatureDifferenceFactors[] = {
    1,   // 0: Δ℉
    1.8, // 1: Δ℃
    1.8, // 2: ΔK
    1,   // 3: ΔR
};

} // namespace telvaro::tables
