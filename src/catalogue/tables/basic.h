// Unit tables: Length, area, volume, mass, time and velocity.
//
// Each measure has two parallel arrays in list order: the row labels and the
// factors, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include <string_view>

namespace telvaro::tables {

// Length (code 1): button "길이", 29 rows, reference unit "m(meter)" (row 4).
inline constexpr std::string_view LengthLabels[] = {
    "nm",              // 0: nanometre
    "μm",              // 1: micrometre
    "mm",              // 2: millimetre
    "cm",              // 3: centimetre
    "m(meter)",        // 4: metre
    "km",              // 5: kilometre
    "in(inch)",        // 6: inch
    "ft(feet)",        // 7: foot
    "yd(yard)",        // 8: yard
    "mil",             // 9: mil, a thousandth of an inch
    "mile",            // 10: statute mile
    "Aungstrom",       // 11: angstrom
    "fermi",           // 12: fermi (femtometre)
    "pc(parsec)",      // 13: parsec
    "kpc",             // 14: kiloparsec
    "Mpc",             // 15: megaparsec
    "AU(천문학단위)",  // 16: astronomical unit
    "fathom",          // 17: fathom
    "rod",             // 18: rod
    "furlong",         // 19: furlong
    "mile(US survey)", // 20: US survey mile
    "mile(UK)",        // 21: UK mile
    "자",              // 22: ja, Korean traditional length unit
    "간",              // 23: gan, Korean traditional length unit
    "리",              // 24: ri, Korean traditional distance unit
    "광년",            // 25: light-year
    "chain",           // 26: chain
    "해리",            // 27: nautical mile
    "ft(US survey)",   // 28: US survey foot
};
inline constexpr double LengthFactors[] = {
    1e-9,          // 0: nm
    1e-6,          // 1: μm
    0.001,         // 2: mm
    0.01,          // 3: cm
    1,             // 4: m(meter)
    1000,          // 5: km
    0.0254,        // 6: in(inch)
    0.3048,        // 7: ft(feet)
    0.9144,        // 8: yd(yard)
    2.54e-5,       // 9: mil
    1609.344,      // 10: mile
    1e-10,         // 11: Aungstrom
    1e-15,         // 12: fermi
    3.085678e16,   // 13: pc(parsec)
    3.085678e19,   // 14: kpc
    3.085678e22,   // 15: Mpc
    149597900000,  // 16: AU(천문학단위)
    1.828804,      // 17: fathom
    5.02921,       // 18: rod
    201.1684,      // 19: furlong
    1609.347,      // 20: mile(US survey)
    1852,          // 21: mile(UK)
    0.30303030303, // 22: 자
    1.818,         // 23: 간
    400,           // 24: 리
    9.46073e15,    // 25: 광년
    20.11684,      // 26: chain
    1852,          // 27: 해리
    0.3048006,     // 28: ft(US survey)
};

// Area (code 2): button "면적", 23 rows, reference unit "m²" (row 6).
inline constexpr std::string_view AreaLabels[] = {
    "barn",         // 0: barn
    "hm²",          // 1: square hectometre
    "nm²",          // 2: square nanometre
    "μm²",          // 3: square micrometre
    "mm²",          // 4: square millimetre
    "cm²",          // 5: square centimetre
    "m²",           // 6: square metre
    "km²",          // 7: square kilometre
    "in²",          // 8: square inch
    "ft²",          // 9: square foot
    "yd²",          // 10: square yard
    "mile²",        // 11: square mile
    "chain²",       // 12: square chain
    "acre",         // 13: acre
    "a(are)",       // 14: are
    "ha",           // 15: hectare
    "rod²",         // 16: square rod
    "rood",         // 17: rood
    "평방자",       // 18: square ja, Korean traditional area unit
    "단보",         // 19: danbo, Korean traditional area unit
    "평",           // 20: pyeong, Korean traditional area unit
    "정보",         // 21: jeongbo, Korean traditional area unit
    "circular mil", // 22: circular mil
};
inline constexpr double AreaFactors[] = {
    1e-28,           // 0: barn
    10000,           // 1: hm²
    1e-18,           // 2: nm²
    1e-12,           // 3: μm²
    1e-6,            // 4: mm²
    0.0001,          // 5: cm²
    1,               // 6: m²
    1000000,         // 7: km²
    0.00064516,      // 8: in²
    0.09290304,      // 9: ft²
    0.8361274,       // 10: yd²
    2589988,         // 11: mile²
    404.6873,        // 12: chain²
    4046.873,        // 13: acre
    100,             // 14: a(are)
    10000,           // 15: ha
    25.292953224,    // 16: rod²
    1011.714644,     // 17: rood
    0.0918273645546, // 18: 평방자
    991.74,          // 19: 단보
    3.305785123967,  // 20: 평
    9917.4,          // 21: 정보
    5.067075e-10,    // 22: circular mil
};

// Volume (code 3): button "체적", 32 rows, reference unit "m³" (row 6).
inline constexpr std::string_view VolumeLabels[] = {
    "cc",           // 0: cubic centimetre
    "ml",           // 1: millilitre
    "cl",           // 2: centilitre
    "cm³",          // 3: cubic centimetre
    "dl(deciL)",    // 4: decilitre
    "liter",        // 5: litre
    "m³",           // 6: cubic metre
    "gal(UK)",      // 7: imperial gallon
    "gal(US)",      // 8: US gallon
    "in³",          // 9: cubic inch
    "ft³",          // 10: cubic foot
    "yd³",          // 11: cubic yard
    "barrel(US)",   // 12: US barrel
    "bushel(US)",   // 13: US bushel
    "liq pt(US)",   // 14: US liquid pint
    "fl oz(US)",    // 15: US fluid ounce
    "bushel(UK)",   // 16: imperial bushel
    "gill(UK)",     // 17: imperial gill
    "gill(US)",     // 18: US gill
    "liq qt(US)",   // 19: US liquid quart
    "cup(US)",      // 20: US cup
    "홉",           // 21: hop, Korean traditional volume unit
    "되",           // 22: doe, Korean traditional volume unit
    "말",           // 23: mal, Korean traditional volume unit
    "acre-ft",      // 24: acre-foot
    "cord(128ft³)", // 25: cord of 128 cubic feet
    "mile³",        // 26: cubic mile
    "fl oz(UK)",    // 27: imperial fluid ounce
    "peck(US)",     // 28: US peck
    "st(stere)",    // 29: stere
    "tablespoon",   // 30: tablespoon
    "teaspoon",     // 31: teaspoon
};
inline constexpr double VolumeFactors[] = {
    1e-6,         // 0: cc
    1e-6,         // 1: ml
    1e-5,         // 2: cl
    1e-6,         // 3: cm³
    0.0001,       // 4: dl(deciL)
    0.001,        // 5: liter
    1,            // 6: m³
    0.00454609,   // 7: gal(UK)
    0.003785412,  // 8: gal(US)
    1.638706e-5,  // 9: in³
    0.02831685,   // 10: ft³
    0.7645549,    // 11: yd³
    0.1589873,    // 12: barrel(US)
    0.03523907,   // 13: bushel(US)
    0.0004731765, // 14: liq pt(US)
    2.957353e-5,  // 15: fl oz(US)
    // Was 0.03686866185, 1.37 % too large: the imperial bushel is 8 gal(UK) = 36.36872 L.
    0.03636872,      // 16: bushel(UK)
    0.0001420653,    // 17: gill(UK)
    0.0001182941,    // 18: gill(US)
    0.0009463529,    // 19: liq qt(US)
    0.0002365882,    // 20: cup(US)
    0.0001803907986, // 21: 홉
    0.001803907986,  // 22: 되
    0.01803907986,   // 23: 말
    1233.489,        // 24: acre-ft
    3.624556,        // 25: cord(128ft³)
    4168182000,      // 26: mile³
    2.841306e-5,     // 27: fl oz(UK)
    0.008809768,     // 28: peck(US)
    1,               // 29: st(stere)
    1.478676e-5,     // 30: tablespoon
    4.928922e-6,     // 31: teaspoon
};

// Mass (code 7): button "질량", 20 rows, reference unit "kg" (row 4).
inline constexpr std::string_view MassLabels[] = {
    "μg",            // 0: microgram
    "mg",            // 1: milligram
    "cg",            // 2: centigram
    "gram",          // 3: gram
    "kg",            // 4: kilogram
    "ton(metric)",   // 5: metric ton
    "ton(UK)",       // 6: UK (long) ton
    "ton(US)",       // 7: US (short) ton
    "dalton",        // 8: dalton (atomic mass unit)
    "dyne",          // 9: the mass that weighs one dyne under standard gravity
    "grain",         // 10: grain
    "carat(metric)", // 11: metric carat
    "lb(pound)",     // 12: pound
    "oz(ounce)",     // 13: ounce
    "slug",          // 14: slug
    "돈",            // 15: don, Korean traditional mass unit
    "냥",            // 16: nyang, Korean traditional mass unit
    "근",            // 17: geun, Korean traditional mass unit
    "관",            // 18: gwan, Korean traditional mass unit
    "pennyweight",   // 19: pennyweight
};
inline constexpr double MassFactors[] = {
    1e-9,           // 0: μg
    1e-6,           // 1: mg
    1e-5,           // 2: cg
    0.001,          // 3: gram
    1,              // 4: kg
    1000,           // 5: ton(metric)
    1016.047,       // 6: ton(UK)
    907.1847,       // 7: ton(US)
    1.66053e-27,    // 8: dalton
    1.019716213e-6, // 9: dyne
    6.479891e-5,    // 10: grain
    0.0002,         // 11: carat(metric)
    0.4535924,      // 12: lb(pound)
    0.02834952,     // 13: oz(ounce)
    14.5939,        // 14: slug
    0.00375,        // 15: 돈
    0.0375,         // 16: 냥
    0.6,            // 17: 근
    3.75,           // 18: 관
    0.001555174,    // 19: pennyweight
};

// Time (code 5): button "시간", 22 rows, reference unit "s(sec)" (row 5).
inline constexpr std::string_view TimeLabels[] = {
    "femtoSec",    // 0: femtosecond
    "PicoSec",     // 1: picosecond
    "NanoSec",     // 2: nanosecond
    "μsec",        // 3: microsecond
    "MiliSec",     // 4: millisecond
    "s(sec)",      // 5: second
    "m(min)",      // 6: minute
    "h(hour)",     // 7: hour
    "d(day)",      // 8: day
    "wk(week)",    // 9: week
    "month(30일)", // 10: month of 30 days
    "year",        // 11: year of 365 days
    "decade",      // 12: decade
    "century",     // 13: century
    "millenium",   // 14: millennium
    "(항성)sec",   // 15: sidereal second
    "(항성)min",   // 16: sidereal minute
    "(항성)hr",    // 17: sidereal hour
    "(항성)day",   // 18: sidereal day
    "(항성)year",  // 19: sidereal year
    "(회귀)year",  // 20: tropical year
    "shake",       // 21: shake
};
inline constexpr double TimeFactors[] = {
    1e-15,       // 0: femtoSec
    1e-12,       // 1: PicoSec
    1e-9,        // 2: NanoSec
    1e-6,        // 3: μsec
    0.001,       // 4: MiliSec
    1,           // 5: s(sec)
    60,          // 6: m(min)
    3600,        // 7: h(hour)
    86400,       // 8: d(day)
    604800,      // 9: wk(week)
    2592000,     // 10: month(30일)
    31536000,    // 11: year
    315360000,   // 12: decade
    3153600000,  // 13: century
    31536000000, // 14: millenium
    0.9972696,   // 15: (항성)sec
    59.83617,    // 16: (항성)min
    3590.17,     // 17: (항성)hr
    86164.09,    // 18: (항성)day
    31558150,    // 19: (항성)year
    31556930,    // 20: (회귀)year
    1e-8,        // 21: shake
};

// Velocity (code 6): button "속도", 24 rows, reference unit "m/sec" (row 8).
inline constexpr std::string_view VelocityLabels[] = {
    "cm/hr",    // 0: centimetre per hour
    "cm/min",   // 1: centimetre per minute
    "cm/sec",   // 2: centimetre per second
    "ft/hr",    // 3: foot per hour
    "ft/min",   // 4: foot per minute
    "ft/sec",   // 5: foot per second
    "m/hr",     // 6: metre per hour
    "m/min",    // 7: metre per minute
    "m/sec",    // 8: metre per second
    "km/hr",    // 9: kilometre per hour
    "km/min",   // 10: kilometre per minute
    "km/sec",   // 11: kilometre per second
    "mile/hr",  // 12: mile per hour
    "mile/min", // 13: mile per minute
    "mile/sec", // 14: mile per second
    "inch/min", // 15: inch per minute
    "inch/sec", // 16: inch per second
    "yard/hr",  // 17: yard per hour
    "yard/min", // 18: yard per minute
    "yard/sec", // 19: yard per second
    "knot",     // 20: knot
    "knot(UK)", // 21: UK knot
    "음속",     // 22: speed of sound
    "광속",     // 23: speed of light
};
inline constexpr double VelocityFactors[] = {
    2.777777778e-6,  // 0: cm/hr
    0.000166666667,  // 1: cm/min
    0.01,            // 2: cm/sec
    8.466667e-5,     // 3: ft/hr
    0.00508,         // 4: ft/min
    0.3048,          // 5: ft/sec
    0.000277777778,  // 6: m/hr
    0.01666666667,   // 7: m/min
    1,               // 8: m/sec
    0.2777777778,    // 9: km/hr
    16.66666667,     // 10: km/min
    1000,            // 11: km/sec
    0.44704,         // 12: mile/hr
    26.8224,         // 13: mile/min
    1609.344,        // 14: mile/sec
    0.0004233333333, // 15: inch/min
    0.0254,          // 16: inch/sec
    0.000254,        // 17: yard/hr
    0.01524,         // 18: yard/min
    0.9144,          // 19: yard/sec
    0.5144444444,    // 20: knot
    0.514773334,     // 21: knot(UK)
    331.46,          // 22: 음속
    299792458,       // 23: 광속
};

} // namespace telvaro::tables
