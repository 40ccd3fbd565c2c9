// Unit tables: Length, area, volume, mass, time and velocity.
//
// Each measure is one array of rows in list order, a row being the unit's label and
// its factor, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include "catalogue/catalogue.h"

namespace telvaro::tables {

// Length (code 1): button "길이", reference unit "m(meter)".
inline constexpr TUnitEntry LengthUnits[] = {
    {"nm", 1e-9},                     // nanometre
    {"μm", 1e-6},                     // micrometre
    {"mm", 0.001},                    // millimetre
    {"cm", 0.01},                     // centimetre
    {"m(meter)", 1},                  // metre
    {"km", 1000},                     // kilometre
    {"in(inch)", 0.0254},             // inch
    {"ft(feet)", 0.3048},             // foot
    {"yd(yard)", 0.9144},             // yard
    {"mil", 2.54e-5},                 // mil, a thousandth of an inch
    {"mile", 1609.344},               // statute mile
    {"Aungstrom", 1e-10},             // angstrom
    {"fermi", 1e-15},                 // fermi (femtometre)
    {"pc(parsec)", 3.085678e16},      // parsec
    {"kpc", 3.085678e19},             // kiloparsec
    {"Mpc", 3.085678e22},             // megaparsec
    {"AU(천문학단위)", 149597900000}, // astronomical unit
    {"fathom", 1.828804},             // fathom
    {"rod", 5.02921},                 // rod
    {"furlong", 201.1684},            // furlong
    {"mile(US survey)", 1609.347},    // US survey mile
    {"mile(UK)", 1852},               // UK mile
    {"자", 0.30303030303},            // ja, Korean traditional length unit
    {"간", 1.818},                    // gan, Korean traditional length unit
    {"리", 400},                      // ri, Korean traditional distance unit
    {"광년", 9.46073e15},             // light-year
    {"chain", 20.11684},              // chain
    {"해리", 1852},                   // nautical mile
    {"ft(US survey)", 0.3048006},     // US survey foot
};

// Area (code 2): button "면적", reference unit "m²".
inline constexpr TUnitEntry AreaUnits[] = {
    {"barn", 1e-28},                // barn
    {"hm²", 10000},                 // square hectometre
    {"nm²", 1e-18},                 // square nanometre
    {"μm²", 1e-12},                 // square micrometre
    {"mm²", 1e-6},                  // square millimetre
    {"cm²", 0.0001},                // square centimetre
    {"m²", 1},                      // square metre
    {"km²", 1000000},               // square kilometre
    {"in²", 0.00064516},            // square inch
    {"ft²", 0.09290304},            // square foot
    {"yd²", 0.8361274},             // square yard
    {"mile²", 2589988},             // square mile
    {"chain²", 404.6873},           // square chain
    {"acre", 4046.873},             // acre
    {"a(are)", 100},                // are
    {"ha", 10000},                  // hectare
    {"rod²", 25.292953224},         // square rod
    {"rood", 1011.714644},          // rood
    {"평방자", 0.0918273645546},    // square ja, Korean traditional area unit
    {"단보", 991.74},               // danbo, Korean traditional area unit
    {"평", 3.305785123967},         // pyeong, Korean traditional area unit
    {"정보", 9917.4},               // jeongbo, Korean traditional area unit
    {"circular mil", 5.067075e-10}, // circular mil
};

// Volume (code 3): button "체적", reference unit "m³".
inline constexpr TUnitEntry VolumeUnits[] = {
    {"cc", 1e-6},                 // cubic centimetre
    {"ml", 1e-6},                 // millilitre
    {"cl", 1e-5},                 // centilitre
    {"cm³", 1e-6},                // cubic centimetre
    {"dl(deciL)", 0.0001},        // decilitre
    {"liter", 0.001},             // litre
    {"m³", 1},                    // cubic metre
    {"gal(UK)", 0.00454609},      // imperial gallon
    {"gal(US)", 0.003785412},     // US gallon
    {"in³", 1.638706e-5},         // cubic inch
    {"ft³", 0.02831685},          // cubic foot
    {"yd³", 0.7645549},           // cubic yard
    {"barrel(US)", 0.1589873},    // US barrel
    {"bushel(US)", 0.03523907},   // US bushel
    {"liq pt(US)", 0.0004731765}, // US liquid pint
    {"fl oz(US)", 2.957353e-5},   // US fluid ounce
    // Was 0.03686866185, 1.37 % too large: the imperial bushel is 8 gal(UK) = 36.36872 L.
    {"bushel(UK)", 0.03636872},   // imperial bushel
    {"gill(UK)", 0.0001420653},   // imperial gill
    {"gill(US)", 0.0001182941},   // US gill
    {"liq qt(US)", 0.0009463529}, // US liquid quart
    {"cup(US)", 0.0002365882},    // US cup
    {"홉", 0.0001803907986},      // hop, Korean traditional volume unit
    {"되", 0.001803907986},       // doe, Korean traditional volume unit
    {"말", 0.01803907986},        // mal, Korean traditional volume unit
    {"acre-ft", 1233.489},        // acre-foot
    {"cord(128ft³)", 3.624556},   // cord of 128 cubic feet
    {"mile³", 4168182000},        // cubic mile
    {"fl oz(UK)", 2.841306e-5},   // imperial fluid ounce
    {"peck(US)", 0.008809768},    // US peck
    {"st(stere)", 1},             // stere
    {"tablespoon", 1.478676e-5},  // tablespoon
    {"teaspoon", 4.928922e-6},    // teaspoon
};

// Mass (code 7): button "질량", reference unit "kg".
inline constexpr TUnitEntry MassUnits[] = {
    {"μg", 1e-9},                 // microgram
    {"mg", 1e-6},                 // milligram
    {"cg", 1e-5},                 // centigram
    {"gram", 0.001},              // gram
    {"kg", 1},                    // kilogram
    {"ton(metric)", 1000},        // metric ton
    {"ton(UK)", 1016.047},        // UK (long) ton
    {"ton(US)", 907.1847},        // US (short) ton
    {"dalton", 1.66053e-27},      // dalton (atomic mass unit)
    {"dyne", 1.019716213e-6},     // the mass that weighs one dyne under standard gravity
    {"grain", 6.479891e-5},       // grain
    {"carat(metric)", 0.0002},    // metric carat
    {"lb(pound)", 0.4535924},     // pound
    {"oz(ounce)", 0.02834952},    // ounce
    {"slug", 14.5939},            // slug
    {"돈", 0.00375},              // don, Korean traditional mass unit
    {"냥", 0.0375},               // nyang, Korean traditional mass unit
    {"근", 0.6},                  // geun, Korean traditional mass unit
    {"관", 3.75},                 // gwan, Korean traditional mass unit
    {"pennyweight", 0.001555174}, // pennyweight
};

// Time (code 5): button "시간", reference unit "s(sec)".
inline constexpr TUnitEntry TimeUnits[] = {
    {"femtoSec", 1e-15},        // femtosecond
    {"PicoSec", 1e-12},         // picosecond
    {"NanoSec", 1e-9},          // nanosecond
    {"μsec", 1e-6},             // microsecond
    {"MiliSec", 0.001},         // millisecond
    {"s(sec)", 1},              // second
    {"m(min)", 60},             // minute
    {"h(hour)", 3600},          // hour
    {"d(day)", 86400},          // day
    {"wk(week)", 604800},       // week
    {"month(30일)", 2592000},   // month of 30 days
    {"year", 31536000},         // year of 365 days
    {"decade", 315360000},      // decade
    {"century", 3153600000},    // century
    {"millenium", 31536000000}, // millennium
    {"(항성)sec", 0.9972696},   // sidereal second
    {"(항성)min", 59.83617},    // sidereal minute
    {"(항성)hr", 3590.17},      // sidereal hour
    {"(항성)day", 86164.09},    // sidereal day
    {"(항성)year", 31558150},   // sidereal year
    {"(회귀)year", 31556930},   // tropical year
    {"shake", 1e-8},            // shake
};

// Velocity (code 6): button "속도", reference unit "m/sec".
inline constexpr TUnitEntry VelocityUnits[] = {
    {"cm/hr", 2.777777778e-6},     // centimetre per hour
    {"cm/min", 0.000166666667},    // centimetre per minute
    {"cm/sec", 0.01},              // centimetre per second
    {"ft/hr", 8.466667e-5},        // foot per hour
    {"ft/min", 0.00508},           // foot per minute
    {"ft/sec", 0.3048},            // foot per second
    {"m/hr", 0.000277777778},      // metre per hour
    {"m/min", 0.01666666667},      // metre per minute
    {"m/sec", 1},                  // metre per second
    {"km/hr", 0.2777777778},       // kilometre per hour
    {"km/min", 16.66666667},       // kilometre per minute
    {"km/sec", 1000},              // kilometre per second
    {"mile/hr", 0.44704},          // mile per hour
    {"mile/min", 26.8224},         // mile per minute
    {"mile/sec", 1609.344},        // mile per second
    {"inch/min", 0.0004233333333}, // inch per minute
    {"inch/sec", 0.0254},          // inch per second
    {"yard/hr", 0.000254},         // yard per hour
    {"yard/min", 0.01524},         // yard per minute
    {"yard/sec", 0.9144},          // yard per second
    {"knot", 0.5144444444},        // knot
    {"knot(UK)", 0.514773334},     // UK knot
    {"음속", 331.46},              // speed of sound
    {"광속", 299792458},           // speed of light
};

} // namespace telvaro::tables
