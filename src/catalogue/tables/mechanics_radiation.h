// Unit tables: Mechanics and radiation: the third and fifth measure groups.
//
// Each measure has two parallel arrays in list order: the row labels and the
// factors, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include <string_view>

namespace telvaro::tables {

// Force (code 9): button "힘", 14 rows, reference unit "J/m" (row 4).
inline constexpr std::string_view ForceLabels[] = {
    "dyne",      // 0: dyne
    "g.f",       // 1: gram-force
    "kg.f",      // 2: kilogram-force
    "J/cm",      // 3: joule per centimetre
    "J/m",       // 4: joule per metre
    "mN",        // 5: millinewton
    "N",         // 6: newton
    "kN",        // 7: kilonewton
    "lb.f",      // 8: pound-force
    "oz.f",      // 9: ounce-force
    "poundal",   // 10: poundal
    "ton.f(UK)", // 11: UK (long) ton-force
    "ton.f(US)", // 12: US (short) ton-force
    "kip",       // 13: kip, a thousand pound-force
};
inline constexpr double ForceFactors[] = {
    1e-5,       // 0: dyne
    0.00980665, // 1: g.f
    9.80665,    // 2: kg.f
    100,        // 3: J/cm
    1,          // 4: J/m
    0.001,      // 5: mN
    1,          // 6: N
    1000,       // 7: kN
    4.448222,   // 8: lb.f
    0.2780139,  // 9: oz.f
    0.138255,   // 10: poundal
    9964.01749, // 11: ton.f(UK)
    8896.443,   // 12: ton.f(US)
    4448.222,   // 13: kip
};

// Specific volume (code 26): button "비체적", 15 rows, reference unit "m³/kg" (row 0).
inline constexpr std::string_view SpecificVolumeLabels[] = {
    "m³/kg",         // 0: cubic metre per kilogram
    "liter/kg",      // 1: litre per kilogram
    "in³/lb",        // 2: cubic inch per pound
    "ft³/lb",        // 3: cubic foot per pound
    "ft³/slug",      // 4: cubic foot per slug
    "gal/grain(US)", // 5: US gallon per grain
    "cm³/g",         // 6: cubic centimetre per gram
    "in³/oz",        // 7: cubic inch per ounce
    "gal/oz(UK)",    // 8: imperial gallon per ounce
    "gal/oz(US)",    // 9: US gallon per ounce
    "yd³/lb",        // 10: cubic yard per pound
    "gal(UK)/lb",    // 11: imperial gallon per pound
    "gal(US)/lb",    // 12: US gallon per pound
    "yd³/ton(US)",   // 13: cubic yard per US (short) ton
    "yd³/ton(UK)",   // 14: cubic yard per UK (long) ton
};
inline constexpr double SpecificVolumeFactors[] = {
    1,              // 0: m³/kg
    0.001,          // 1: liter/kg
    3.61273e-5,     // 2: in³/lb
    0.062427974,    // 3: ft³/lb
    0.0019403204,   // 4: ft³/slug
    58.417835,      // 5: gal/grain(US)
    0.001,          // 6: cm³/g
    0.000578036687, // 7: in³/oz
    0.1603586,      // 8: gal/oz(UK)
    0.133526466,    // 9: gal/oz(US)
    1.685555,       // 10: yd³/lb
    0.010022413,    // 11: gal(UK)/lb
    0.008345406,    // 12: gal(US)/lb
    0.00084277736,  // 13: yd³/ton(US)
    0.00075248,     // 14: yd³/ton(UK)
};

// Density (code 8): button "밀도", 14 rows, reference unit "kg/m³" (row 1).
inline constexpr std::string_view DensityLabels[] = {
    "gram/cm³",      // 0: gram per cubic centimetre
    "kg/m³",         // 1: kilogram per cubic metre
    "lb/ft³",        // 2: pound per cubic foot
    "lb/inch³",      // 3: pound per cubic inch
    "lb/gal(UK)",    // 4: pound per imperial gallon
    "lb/gal(US)",    // 5: pound per US gallon
    "lb/yd³",        // 6: pound per cubic yard
    "ton/yd³(US)",   // 7: US (short) ton per cubic yard
    "ton/yd³(UK)",   // 8: UK (long) ton per cubic yard
    "oz/gal(US)",    // 9: ounce per US gallon
    "oz/gal(UK)",    // 10: ounce per imperial gallon
    "oz/in³",        // 11: ounce per cubic inch
    "slug/ft³",      // 12: slug per cubic foot
    "grain/gal(US)", // 13: grain per US gallon
};
inline constexpr double DensityFactors[] = {
    1000,       // 0: gram/cm³
    1,          // 1: kg/m³
    16.01846,   // 2: lb/ft³
    27679.9,    // 3: lb/inch³
    99.77637,   // 4: lb/gal(UK)
    119.8264,   // 5: lb/gal(US)
    0.5932764,  // 6: lb/yd³
    1186.553,   // 7: ton/yd³(US)
    1328.939,   // 8: ton/yd³(UK)
    7.489152,   // 9: oz/gal(US)
    6.236023,   // 10: oz/gal(UK)
    1729.994,   // 11: oz/in³
    515.3788,   // 12: slug/ft³
    0.01711806, // 13: grain/gal(US)
};

// Specific heat (code 27): button "비열", 11 rows, reference unit "J/kg-℃" (row 0).
inline constexpr std::string_view SpecificHeatLabels[] = {
    "J/kg-℃",       // 0: joule per kilogram degree Celsius
    "kJ/kg-℃",      // 1: kilojoule per kilogram degree Celsius
    "cal/kg-℃",     // 2: calorie per kilogram degree Celsius
    "kcal/kg-℃",    // 3: kilocalorie per kilogram degree Celsius
    "cal/g-℃",      // 4: calorie per gram degree Celsius
    "BTU/lb-℉",     // 5: BTU per pound degree Fahrenheit
    "Wh/kg-℃",      // 6: watt-hour per kilogram degree Celsius
    "kWh/kg-℃",     // 7: kilowatt-hour per kilogram degree Celsius
    "J/kg-K",       // 8: joule per kilogram kelvin
    "BTU(th)/lb-℉", // 9: thermochemical BTU per pound degree Fahrenheit
    "cal(th)/g-℃",  // 10: thermochemical calorie per gram degree Celsius
};
inline constexpr double SpecificHeatFactors[] = {
    1,       // 0: J/kg-℃
    1000,    // 1: kJ/kg-℃
    4.1868,  // 2: cal/kg-℃
    4186.8,  // 3: kcal/kg-℃
    4186.8,  // 4: cal/g-℃
    4186.8,  // 5: BTU/lb-℉
    3600,    // 6: Wh/kg-℃
    3600000, // 7: kWh/kg-℃
    1,       // 8: J/kg-K
    4184,    // 9: BTU(th)/lb-℉
    4184,    // 10: cal(th)/g-℃
};

// Acceleration (code 47): button "가속도", 5 rows, reference unit "m/sec²" (row 0).
inline constexpr std::string_view AccelerationLabels[] = {
    "m/sec²",  // 0: metre per second squared
    "g",       // 1: standard gravity
    "ft/sec²", // 2: foot per second squared
    "gal",     // 3: gal, a centimetre per second squared
    "in/sec²", // 4: inch per second squared
};
inline constexpr double AccelerationFactors[] = {
    1,       // 0: m/sec²
    9.80665, // 1: g
    0.3048,  // 2: ft/sec²
    0.01,    // 3: gal
    0.0254,  // 4: in/sec²
};

// Surface tension (code 24): button "표면장력", 4 rows, reference unit "N/m" (row 1).
inline constexpr std::string_view SurfaceTensionLabels[] = {
    "lb.f/ft", // 0: pound-force per foot
    "N/m",     // 1: newton per metre
    "dyne/cm", // 2: dyne per centimetre
    "lb.f/in", // 3: pound-force per inch
};
inline constexpr double SurfaceTensionFactors[] = {
    14.5939,  // 0: lb.f/ft
    1,        // 1: N/m
    0.001,    // 2: dyne/cm
    175.1268, // 3: lb.f/in
};

// Specific weight (code 25): button "비중", 5 rows, reference unit "N/m³" (row 0).
inline constexpr std::string_view SpecificWeightLabels[] = {
    "N/m³",     // 0: newton per cubic metre
    "kN/m³",    // 1: kilonewton per cubic metre
    "dyne/cm³", // 2: dyne per cubic centimetre
    "kg.f/m³",  // 3: kilogram-force per cubic metre
    "lb.f/ft³", // 4: pound-force per cubic foot
};
inline constexpr double SpecificWeightFactors[] = {
    1,         // 0: N/m³
    1000,      // 1: kN/m³
    10,        // 2: dyne/cm³
    9.80665,   // 3: kg.f/m³
    157.08698, // 4: lb.f/ft³
};

// Torque (code 23): button "토크", 8 rows, reference unit "N-m" (row 0).
inline constexpr std::string_view TorqueLabels[] = {
    "N-m",     // 0: newton metre
    "dyne-cm", // 1: dyne centimetre
    "kg.f-m",  // 2: kilogram-force metre
    "kg.f-cm", // 3: kilogram-force centimetre
    "pdl-ft",  // 4: poundal foot
    "lb.f-ft", // 5: pound-force foot
    "lb.f-in", // 6: pound-force inch
    "oz.f-in", // 7: ounce-force inch
};
inline constexpr double TorqueFactors[] = {
    1,           // 0: N-m
    1e-7,        // 1: dyne-cm
    9.80665,     // 2: kg.f-m
    0.0980665,   // 3: kg.f-cm
    0.042140112, // 4: pdl-ft
    1.355818,    // 5: lb.f-ft
    0.1129848,   // 6: lb.f-in
    0.007061552, // 7: oz.f-in
};

// Radioactivity (code 40): button "방사능", 14 rows, reference unit "Bq" (row 6).
inline constexpr std::string_view RadioactivityLabels[] = {
    "pCi", // 0: picocurie
    "nCi", // 1: nanocurie
    "μCi", // 2: microcurie
    "mCi", // 3: millicurie
    "Ci",  // 4: curie
    "mBq", // 5: millibecquerel
    "Bq",  // 6: becquerel
    "kBq", // 7: kilobecquerel
    "MBq", // 8: megabecquerel
    "GBq", // 9: gigabecquerel
    "TBq", // 10: terabecquerel
    "dps", // 11: disintegrations per second
    "dpm", // 12: disintegrations per minute
    "dph", // 13: disintegrations per hour
};
inline constexpr double RadioactivityFactors[] = {
    0.037,               // 0: pCi
    37,                  // 1: nCi
    37000,               // 2: μCi
    37000000,            // 3: mCi
    37000000000,         // 4: Ci
    0.001,               // 5: mBq
    1,                   // 6: Bq
    1000,                // 7: kBq
    1000000,             // 8: MBq
    1000000000,          // 9: GBq
    1e12,                // 10: TBq
    1,                   // 11: dps
    0.01666666666667,    // 12: dpm
    0.00027777777777778, // 13: dph
};

// Exposure (code 41): button "조사선량", 14 rows, reference unit "C/kg" (row 13).
inline constexpr std::string_view ExposureLabels[] = {
    "nR",         // 0: nanoroentgen
    "μR",         // 1: microroentgen
    "mR",         // 2: milliroentgen
    "R",          // 3: roentgen
    "pGy in air", // 4: picogray absorbed in air
    "nGy in air", // 5: nanogray absorbed in air
    "μGy in air", // 6: microgray absorbed in air
    "mGy in air", // 7: milligray absorbed in air
    "Gy in air",  // 8: gray absorbed in air
    "pC/kg",      // 9: picocoulomb per kilogram
    "nC/kg",      // 10: nanocoulomb per kilogram
    "μC/kg",      // 11: microcoulomb per kilogram
    "mC/kg",      // 12: millicoulomb per kilogram
    "C/kg",       // 13: coulomb per kilogram
};
inline constexpr double ExposureFactors[] = {
    2.58e-13,      // 0: nR
    2.58e-10,      // 1: μR
    2.58e-7,       // 2: mR
    0.000258,      // 3: R
    2.9553264e-14, // 4: pGy in air
    2.9553264e-11, // 5: nGy in air
    2.9553264e-8,  // 6: μGy in air
    2.9553264e-5,  // 7: mGy in air
    0.029553264,   // 8: Gy in air
    1e-12,         // 9: pC/kg
    1e-9,          // 10: nC/kg
    1e-6,          // 11: μC/kg
    0.001,         // 12: mC/kg
    1,             // 13: C/kg
};

// Equivalent dose (code 42): button "등가선량", 5 rows, reference unit "Sv" (row 4).
inline constexpr std::string_view EquivalentDoseLabels[] = {
    "mrem", // 0: millirem
    "rem",  // 1: rem
    "μSv",  // 2: microsievert
    "mSv",  // 3: millisievert
    "Sv",   // 4: sievert
};
inline constexpr double EquivalentDoseFactors[] = {
    1e-5,  // 0: mrem
    0.01,  // 1: rem
    1e-6,  // 2: μSv
    0.001, // 3: mSv
    1,     // 4: Sv
};

// Absorbed dose (code 43): button "흡수선량", 5 rows, reference unit "Gy" (row 4).
inline constexpr std::string_view AbsorbedDoseLabels[] = {
    "mrad", // 0: millirad
    "rad",  // 1: rad
    "μGy",  // 2: microgray
    "mGy",  // 3: milligray
    "Gy",   // 4: gray
};
inline constexpr double AbsorbedDoseFactors[] = {
    1e-5,  // 0: mrad
    0.01,  // 1: rad
    1e-6,  // 2: μGy
    0.001, // 3: mGy
    1,     // 4: Gy
};

// Surface contamination (code 45): button "표면오염도", 3 rows, reference unit "μCi/cm²" (row 0).
inline constexpr std::string_view SurfaceContaminationLabels[] = {
    "μCi/cm²",    // 0: microcurie per square centimetre
    "dpm/100cm²", // 1: disintegrations per minute per 100 square centimetres
    "Bq/m²",      // 2: becquerel per square metre
};
inline constexpr double SurfaceContaminationFactors[] = {
    1,              // 0: μCi/cm²
    4.504504505e-9, // 1: dpm/100cm²
    // Was 2.702702702703e-5, the factor of Bq/cm²: 1 μCi/cm² = 3.7e8 Bq/m².
    2.702702702703e-9, // 2: Bq/m²
};

// Air contamination (code 46): button "공기오염도", 2 rows, reference unit "MBq/m³" (row 1).
inline constexpr std::string_view AirContaminationLabels[] = {
    "μCi/cm³", // 0: microcurie per cubic centimetre
    "MBq/m³",  // 1: megabecquerel per cubic metre
};
inline constexpr double AirContaminationFactors[] = {
    37000, // 0: μCi/cm³
    1,     // 1: MBq/m³
};

} // namespace telvaro::tables
