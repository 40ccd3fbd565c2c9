// Unit tables: Mechanics and radiation: the third and fifth measure groups.
//
// Each measure is one array of rows in list order, a row being the unit's label and
// its factor, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include "catalogue/catalogue.h"

namespace telvaro::tables {

// Force (code 9): button "힘", reference unit "J/m".
inline constexpr TUnitEntry ForceUnits[] = {
    {"dyne", 1e-5},            // dyne
    {"g.f", 0.00980665},       // gram-force
    {"kg.f", 9.80665},         // kilogram-force
    {"J/cm", 100},             // joule per centimetre
    {"J/m", 1},                // joule per metre
    {"mN", 0.001},             // millinewton
    {"N", 1},                  // newton
    {"kN", 1000},              // kilonewton
    {"lb.f", 4.448222},        // pound-force
    {"oz.f", 0.2780139},       // ounce-force
    {"poundal", 0.138255},     // poundal
    {"ton.f(UK)", 9964.01749}, // UK (long) ton-force
    {"ton.f(US)", 8896.443},   // US (short) ton-force
    {"kip", 4448.222},         // kip, a thousand pound-force
};

// Specific volume (code 26): button "비체적", reference unit "m³/kg".
inline constexpr TUnitEntry SpecificVolumeUnits[] = {
    {"m³/kg", 1},                   // cubic metre per kilogram
    {"liter/kg", 0.001},            // litre per kilogram
    {"in³/lb", 3.61273e-5},         // cubic inch per pound
    {"ft³/lb", 0.062427974},        // cubic foot per pound
    {"ft³/slug", 0.0019403204},     // cubic foot per slug
    {"gal/grain(US)", 58.417835},   // US gallon per grain
    {"cm³/g", 0.001},               // cubic centimetre per gram
    {"in³/oz", 0.000578036687},     // cubic inch per ounce
    {"gal/oz(UK)", 0.1603586},      // imperial gallon per ounce
    {"gal/oz(US)", 0.133526466},    // US gallon per ounce
    {"yd³/lb", 1.685555},           // cubic yard per pound
    {"gal(UK)/lb", 0.010022413},    // imperial gallon per pound
    {"gal(US)/lb", 0.008345406},    // US gallon per pound
    {"yd³/ton(US)", 0.00084277736}, // cubic yard per US (short) ton
    {"yd³/ton(UK)", 0.00075248},    // cubic yard per UK (long) ton
};

// Density (code 8): button "밀도", reference unit "kg/m³".
inline constexpr TUnitEntry DensityUnits[] = {
    {"gram/cm³", 1000},            // gram per cubic centimetre
    {"kg/m³", 1},                  // kilogram per cubic metre
    {"lb/ft³", 16.01846},          // pound per cubic foot
    {"lb/inch³", 27679.9},         // pound per cubic inch
    {"lb/gal(UK)", 99.77637},      // pound per imperial gallon
    {"lb/gal(US)", 119.8264},      // pound per US gallon
    {"lb/yd³", 0.5932764},         // pound per cubic yard
    {"ton/yd³(US)", 1186.553},     // US (short) ton per cubic yard
    {"ton/yd³(UK)", 1328.939},     // UK (long) ton per cubic yard
    {"oz/gal(US)", 7.489152},      // ounce per US gallon
    {"oz/gal(UK)", 6.236023},      // ounce per imperial gallon
    {"oz/in³", 1729.994},          // ounce per cubic inch
    {"slug/ft³", 515.3788},        // slug per cubic foot
    {"grain/gal(US)", 0.01711806}, // grain per US gallon
};

// Specific heat (code 27): button "비열", reference unit "J/kg-℃".
inline constexpr TUnitEntry SpecificHeatUnits[] = {
    {"J/kg-℃", 1},          // joule per kilogram degree Celsius
    {"kJ/kg-℃", 1000},      // kilojoule per kilogram degree Celsius
    {"cal/kg-℃", 4.1868},   // calorie per kilogram degree Celsius
    {"kcal/kg-℃", 4186.8},  // kilocalorie per kilogram degree Celsius
    {"cal/g-℃", 4186.8},    // calorie per gram degree Celsius
    {"BTU/lb-℉", 4186.8},   // BTU per pound degree Fahrenheit
    {"Wh/kg-℃", 3600},      // watt-hour per kilogram degree Celsius
    {"kWh/kg-℃", 3600000},  // kilowatt-hour per kilogram degree Celsius
    {"J/kg-K", 1},          // joule per kilogram kelvin
    {"BTU(th)/lb-℉", 4184}, // thermochemical BTU per pound degree Fahrenheit
    {"cal(th)/g-℃", 4184},  // thermochemical calorie per gram degree Celsius
};

// Acceleration (code 47): button "가속도", reference unit "m/sec²".
inline constexpr TUnitEntry AccelerationUnits[] = {
    {"m/sec²", 1},       // metre per second squared
    {"g", 9.80665},      // standard gravity
    {"ft/sec²", 0.3048}, // foot per second squared
    {"gal", 0.01},       // gal, a centimetre per second squared
    {"in/sec²", 0.0254}, // inch per second squared
};

// Surface tension (code 24): button "표면장력", reference unit "N/m".
inline constexpr TUnitEntry SurfaceTensionUnits[] = {
    {"lb.f/ft", 14.5939},  // pound-force per foot
    {"N/m", 1},            // newton per metre
    {"dyne/cm", 0.001},    // dyne per centimetre
    {"lb.f/in", 175.1268}, // pound-force per inch
};

// Specific weight (code 25): button "비중", reference unit "N/m³".
inline constexpr TUnitEntry SpecificWeightUnits[] = {
    {"N/m³", 1},             // newton per cubic metre
    {"kN/m³", 1000},         // kilonewton per cubic metre
    {"dyne/cm³", 10},        // dyne per cubic centimetre
    {"kg.f/m³", 9.80665},    // kilogram-force per cubic metre
    {"lb.f/ft³", 157.08698}, // pound-force per cubic foot
};

// Torque (code 23): button "토크", reference unit "N-m".
inline constexpr TUnitEntry TorqueUnits[] = {
    {"N-m", 1},               // newton metre
    {"dyne-cm", 1e-7},        // dyne centimetre
    {"kg.f-m", 9.80665},      // kilogram-force metre
    {"kg.f-cm", 0.0980665},   // kilogram-force centimetre
    {"pdl-ft", 0.042140112},  // poundal foot
    {"lb.f-ft", 1.355818},    // pound-force foot
    {"lb.f-in", 0.1129848},   // pound-force inch
    {"oz.f-in", 0.007061552}, // ounce-force inch
};

// Radioactivity (code 40): button "방사능", reference unit "Bq".
inline constexpr TUnitEntry RadioactivityUnits[] = {
    {"pCi", 0.037},               // picocurie
    {"nCi", 37},                  // nanocurie
    {"μCi", 37000},               // microcurie
    {"mCi", 37000000},            // millicurie
    {"Ci", 37000000000},          // curie
    {"mBq", 0.001},               // millibecquerel
    {"Bq", 1},                    // becquerel
    {"kBq", 1000},                // kilobecquerel
    {"MBq", 1000000},             // megabecquerel
    {"GBq", 1000000000},          // gigabecquerel
    {"TBq", 1e12},                // terabecquerel
    {"dps", 1},                   // disintegrations per second
    {"dpm", 0.01666666666667},    // disintegrations per minute
    {"dph", 0.00027777777777778}, // disintegrations per hour
};

// Exposure (code 41): button "조사선량", reference unit "C/kg".
inline constexpr TUnitEntry ExposureUnits[] = {
    {"nR", 2.58e-13},              // nanoroentgen
    {"μR", 2.58e-10},              // microroentgen
    {"mR", 2.58e-7},               // milliroentgen
    {"R", 0.000258},               // roentgen
    {"pGy in air", 2.9553264e-14}, // picogray absorbed in air
    {"nGy in air", 2.9553264e-11}, // nanogray absorbed in air
    {"μGy in air", 2.9553264e-8},  // microgray absorbed in air
    {"mGy in air", 2.9553264e-5},  // milligray absorbed in air
    {"Gy in air", 0.029553264},    // gray absorbed in air
    {"pC/kg", 1e-12},              // picocoulomb per kilogram
    {"nC/kg", 1e-9},               // nanocoulomb per kilogram
    {"μC/kg", 1e-6},               // microcoulomb per kilogram
    {"mC/kg", 0.001},              // millicoulomb per kilogram
    {"C/kg", 1},                   // coulomb per kilogram
};

// Equivalent dose (code 42): button "등가선량", reference unit "Sv".
inline constexpr TUnitEntry EquivalentDoseUnits[] = {
    {"mrem", 1e-5}, // millirem
    {"rem", 0.01},  // rem
    {"μSv", 1e-6},  // microsievert
    {"mSv", 0.001}, // millisievert
    {"Sv", 1},      // sievert
};

// Absorbed dose (code 43): button "흡수선량", reference unit "Gy".
inline constexpr TUnitEntry AbsorbedDoseUnits[] = {
    {"mrad", 1e-5}, // millirad
    {"rad", 0.01},  // rad
    {"μGy", 1e-6},  // microgray
    {"mGy", 0.001}, // milligray
    {"Gy", 1},      // gray
};

// Surface contamination (code 45): button "표면오염도", reference unit "μCi/cm²".
inline constexpr TUnitEntry SurfaceContaminationUnits[] = {
    {"μCi/cm²", 1},                 // microcurie per square centimetre
    {"dpm/100cm²", 4.504504505e-9}, // disintegrations per minute per 100 square centimetres
    // Was 2.702702702703e-5, the factor of Bq/cm²: 1 μCi/cm² = 3.7e8 Bq/m².
    {"Bq/m²", 2.702702702703e-9}, // becquerel per square metre
};

// Air contamination (code 46): button "공기오염도", reference unit "MBq/m³".
inline constexpr TUnitEntry AirContaminationUnits[] = {
    {"μCi/cm³", 37000}, // microcurie per cubic centimetre
    {"MBq/m³", 1},      // megabecquerel per cubic metre
};

} // namespace telvaro::tables
