// Unit tables: Flow, pressure, angle and temperature difference.
//
// Each measure is one array of rows in list order, a row being the unit's label and
// its factor, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include "catalogue/catalogue.h"

namespace telvaro::tables {

// Flow (code 4): button "유량", reference unit "m³/sec".
inline constexpr TUnitEntry FlowUnits[] = {
    {"cm³/hr", 2.777777778e-10},     // cubic centimetre per hour
    {"cm³/min", 1.66666667e-8},      // cubic centimetre per minute
    {"cm³/sec", 1e-6},               // cubic centimetre per second
    {"m³/day", 1.157407407e-5},      // cubic metre per day
    {"m³/hr", 0.0002777777778},      // cubic metre per hour
    {"m³/min", 0.01666666667},       // cubic metre per minute
    {"m³/sec", 1},                   // cubic metre per second
    {"liter/day", 1.157407407e-8},   // litre per day
    {"liter/hr", 2.777778e-7},       // litre per hour
    {"liter/min", 1.666666667e-5},   // litre per minute
    {"liter/sec", 0.001},            // litre per second
    {"gal/day(US)", 4.381264e-8},    // US gallon per day
    {"gal/hr(US)", 1.051503333e-6},  // US gallon per hour
    {"gal/min(US)", 6.30902e-5},     // US gallon per minute
    {"gal/sec(US)", 0.003785412},    // US gallon per second
    {"gal/day(UK)", 5.261678241e-8}, // imperial gallon per day
    {"gal/hr(UK)", 1.262803e-6},     // imperial gallon per hour
    {"gal/min(UK)", 7.5768167e-5},   // imperial gallon per minute
    {"gal/sec(UK)", 0.00454609},     // imperial gallon per second
    {"ft³/hr", 7.86579e-6},          // cubic foot per hour
    {"ft³/min", 0.0004719474},       // cubic foot per minute
    {"ft³/sec", 0.02831685},         // cubic foot per second
    {"yd³/hr", 0.00021237633},       // cubic yard per hour
    {"yd³/min", 0.01274258},         // cubic yard per minute
    {"yd³/sec", 0.7645548},          // cubic yard per second
    {"barrel/day", 1.8401308e-6},    // barrel per day
    {"barrel/hr", 4.416314e-5},      // barrel per hour
    {"barrel/min", 0.0026497883},    // barrel per minute
    {"barrel/sec", 0.1589873},       // barrel per second
    {"in³/min", 2.731177e-7},        // cubic inch per minute
};

// Pressure (code 12): button "압력", reference unit "Pa(N/m²)".
inline constexpr TUnitEntry PressureUnits[] = {
    {"atm(std)", 101325},      // standard atmosphere
    {"bar", 100000},           // bar
    {"mbar", 100},             // millibar
    {"μbar", 0.1},             // microbar
    {"dyne/cm²", 0.1},         // dyne per square centimetre
    {"mmHg", 133.3224},        // millimetre of mercury
    {"cmHg", 1333.224},        // centimetre of mercury
    {"inHg", 3386.389},        // inch of mercury
    {"inWTR", 249.0889},       // inch of water
    {"kg/cm²", 98066.5},       // kilogram-force per square centimetre
    {"kg/m²", 9.80665},        // kilogram-force per square metre
    {"hPa", 100},              // hectopascal
    {"kPa", 1000},             // kilopascal
    {"MPa", 1000000},          // megapascal
    {"Pa(N/m²)", 1},           // pascal (newton per square metre)
    {"lb/ft²", 47.88026},      // pound-force per square foot
    {"psi", 6894.757},         // pound-force per square inch
    {"torr", 133.3224},        // torr
    {"N/cm²", 10000},          // newton per square centimetre
    {"mmWTR", 9.80665},        // millimetre of water
    {"cmWTR", 98.0665},        // centimetre of water
    {"ftHg", 40636.66},        // foot of mercury
    {"ftWTR", 2989.067},       // foot of water
    {"pdl/ft²", 1.488164},     // poundal per square foot
    {"at(tech atm)", 98066.5}, // technical atmosphere
    {"g/cm²", 98.0665},        // gram-force per square centimetre
    {"cmHg(0℃)", 1333.22},     // centimetre of mercury at 0 °C
    {"cmWTR(4℃)", 98.0638},    // centimetre of water at 4 °C
    {"ftWTR(39.2℉)", 2988.98}, // foot of water at 39.2 °F
    {"inHg(32℉)", 3386.38},    // inch of mercury at 32 °F
    {"inHg(60℉)", 3376.85},    // inch of mercury at 60 °F
    {"inWTR(39.2℉)", 249.082}, // inch of water at 39.2 °F
    {"inWTR(60℉)", 248.84},    // inch of water at 60 °F
    {"kip/in²", 6894757},      // kip (1000 pound-force) per square inch
    {"kg/mm²", 9806650},       // kilogram-force per square millimetre
};

// Angle (code 13): button "각", reference unit "초".
inline constexpr TUnitEntry AngleUnits[] = {
    {"원", 1296000},         // full circle
    {"도", 3600},            // degree
    {"분", 60},              // minute of arc
    {"초", 1},               // second of arc
    {"rad", 206264.8},       // radian
    {"grade(gon)", 3240},    // grade (gon)
    {"octant", 162000},      // octant, an eighth of a circle
    {"quadrant", 324000},    // quadrant, a quarter of a circle
    {"sextant", 216000},     // sextant, a sixth of a circle
    {"turn", 1296000},       // turn
    {"revolution", 1296000}, // revolution
    {"mil", 202.5},          // angular mil
};

// Temperature difference (code 54): button "온도차", reference unit "Δ℉".
inline constexpr TUnitEntry TemperatureDifferenceUnits[] = {
    {"Δ℉", 1},   // difference of one degree Fahrenheit
    {"Δ℃", 1.8}, // difference of one degree Celsius
    {"ΔK", 1.8}, // difference of one kelvin
    {"ΔR", 1},   // difference of one degree Rankine
};

} // namespace telvaro::tables
