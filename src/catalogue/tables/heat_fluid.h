// Unit tables: Heat and fluid engineering: the fourth measure group.
//
// Each measure has two parallel arrays in list order: the row labels and the
// factors, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include <string_view>

namespace telvaro::tables {

// Mass flow rate (code 28): button "질량유량", 12 rows, reference unit "kg/sec" (row 0).
inline constexpr std::string_view MassFlowRateLabels[] = {
    "kg/sec",     // 0: kilogram per second
    "kg/min",     // 1: kilogram per minute
    "kg/hr",      // 2: kilogram per hour
    "g/sec",      // 3: gram per second
    "ton/sec",    // 4: metric ton per second
    "ton/min",    // 5: metric ton per minute
    "ton/hr",     // 6: metric ton per hour
    "ton(UK)/hr", // 7: UK (long) ton per hour
    "ton(US)/hr", // 8: US (short) ton per hour
    "lb/sec",     // 9: pound per second
    "lb/min",     // 10: pound per minute
    "lb/hr",      // 11: pound per hour
};
inline constexpr double MassFlowRateFactors[] = {
    1,                  // 0: kg/sec
    0.016666666667,     // 1: kg/min
    0.0002777777777778, // 2: kg/hr
    0.001,              // 3: g/sec
    1000,               // 4: ton/sec
    16.66666666667,     // 5: ton/min
    0.27777777778,      // 6: ton/hr
    0.2822353,          // 7: ton(UK)/hr
    0.2519958,          // 8: ton(US)/hr
    0.4535924,          // 9: lb/sec
    0.007559873,        // 10: lb/min
    0.0001259979,       // 11: lb/hr
};

// Enthalpy (code 29): button "엔탈피", 8 rows, reference unit "J/kg" (row 0).
inline constexpr std::string_view EnthalpyLabels[] = {
    "J/kg",       // 0: joule per kilogram
    "kJ/kg",      // 1: kilojoule per kilogram
    "cal/g",      // 2: calorie per gram
    "cal/kg",     // 3: calorie per kilogram
    "kcal/kg",    // 4: kilocalorie per kilogram
    "BTU/lb",     // 5: BTU per pound
    "BTU(th)/lb", // 6: thermochemical BTU per pound
    "cal(th)/g",  // 7: thermochemical calorie per gram
};
inline constexpr double EnthalpyFactors[] = {
    1,        // 0: J/kg
    1000,     // 1: kJ/kg
    4186.8,   // 2: cal/g
    4.1868,   // 3: cal/kg
    4186.8,   // 4: kcal/kg
    2326,     // 5: BTU/lb
    2324.444, // 6: BTU(th)/lb
    4184,     // 7: cal(th)/g
};

// Specific entropy (code 30): button "엔트로피", 9 rows, reference unit "J/kg-℃" (row 0).
inline constexpr std::string_view SpecificEntropyLabels[] = {
    "J/kg-℃",       // 0: joule per kilogram degree Celsius
    "kJ/kg-℃",      // 1: kilojoule per kilogram degree Celsius
    "cal/g-℃",      // 2: calorie per gram degree Celsius
    "cal/kg-℃",     // 3: calorie per kilogram degree Celsius
    "kcal/kg-℃",    // 4: kilocalorie per kilogram degree Celsius
    "BTU/lb-℉",     // 5: BTU per pound degree Fahrenheit
    "J/kg-K",       // 6: joule per kilogram kelvin
    "BTU(th)/lb-℉", // 7: thermochemical BTU per pound degree Fahrenheit
    "cal(th)/g-K",  // 8: thermochemical calorie per gram kelvin
};
inline constexpr double SpecificEntropyFactors[] = {
    1,      // 0: J/kg-℃
    1000,   // 1: kJ/kg-℃
    4186.8, // 2: cal/g-℃
    4.1868, // 3: cal/kg-℃
    4186.8, // 4: kcal/kg-℃
    4186.8, // 5: BTU/lb-℉
    1,      // 6: J/kg-K
    4184,   // 7: BTU(th)/lb-℉
    4184,   // 8: cal(th)/g-K
};

// Diffusion coefficient (code 31): button "확산계수", 5 rows, reference unit "m²/sec" (row 0).
inline constexpr std::string_view DiffusionCoefficientLabels[] = {
    "m²/sec",  // 0: square metre per second
    "cm²/sec", // 1: square centimetre per second
    "in²/sec", // 2: square inch per second
    "ft²/sec", // 3: square foot per second
    "ft²/hr",  // 4: square foot per hour
};
inline constexpr double DiffusionCoefficientFactors[] = {
    1,            // 0: m²/sec
    0.0001,       // 1: cm²/sec
    0.0006451613, // 2: in²/sec
    0.09290304,   // 3: ft²/sec
    2.58064e-5,   // 4: ft²/hr
};

// Dynamic viscosity (code 21): button "점성계수", 15 rows, reference unit "Pa-sec" (row 0).
inline constexpr std::string_view DynamicViscosityLabels[] = {
    "Pa-sec",       // 0: pascal second
    "N-sec/m²",     // 1: newton second per square metre
    "kg/m-sec",     // 2: kilogram per metre second
    "P(Poise)",     // 3: poise
    "cP",           // 4: centipoise
    "μP",           // 5: micropoise
    "kg.f-sec/m²",  // 6: kilogram-force second per square metre
    "kg.f-hr/m²",   // 7: kilogram-force hour per square metre
    "pdl-sec/ft²",  // 8: poundal second per square foot
    "lb.f-sec/ft²", // 9: pound-force second per square foot
    "lb.f-hr/ft²",  // 10: pound-force hour per square foot
    "lb.m/sec-ft",  // 11: pound-mass per second foot
    "lb.f-sec/in²", // 12: pound-force second per square inch
    "lb.m/hr-ft",   // 13: pound-mass per hour foot
    "slug/sec-ft",  // 14: slug per second foot
};
inline constexpr double DynamicViscosityFactors[] = {
    1,            // 0: Pa-sec
    1,            // 1: N-sec/m²
    1,            // 2: kg/m-sec
    0.1,          // 3: P(Poise)
    0.001,        // 4: cP
    1e-7,         // 5: μP
    9.80665,      // 6: kg.f-sec/m²
    35303.94,     // 7: kg.f-hr/m²
    1.488164,     // 8: pdl-sec/ft²
    47.88026,     // 9: lb.f-sec/ft²
    172368.936,   // 10: lb.f-hr/ft²
    1.488164,     // 11: lb.m/sec-ft
    6894.757,     // 12: lb.f-sec/in²
    0.0004133789, // 13: lb.m/hr-ft
    47.88026,     // 14: slug/sec-ft
};

// Kinematic viscosity (code 22): button "동점성계수", 8 rows, reference unit "m²/sec" (row 0).
inline constexpr std::string_view KinematicViscosityLabels[] = {
    "m²/sec",     // 0: square metre per second
    "St(Stokes)", // 1: stokes
    "cSt",        // 2: centistokes
    "m²/hr",      // 3: square metre per hour
    "in²/sec",    // 4: square inch per second
    "ft²/sec",    // 5: square foot per second
    "in²/hr",     // 6: square inch per hour
    "ft²/hr",     // 7: square foot per hour
};
inline constexpr double KinematicViscosityFactors[] = {
    1,                // 0: m²/sec
    0.0001,           // 1: St(Stokes)
    1e-6,             // 2: cSt
    0.00027777777778, // 3: m²/hr
    0.00064516,       // 4: in²/sec
    0.09290304,       // 5: ft²/sec
    1.7921111e-7,     // 6: in²/hr
    2.5806e-5,        // 7: ft²/hr
};

// Thermal conductivity (code 17): button "열전도율", 15 rows, reference unit "W/m-℃" (row 0).
inline constexpr std::string_view ThermalConductivityLabels[] = {
    "W/m-℃",                // 0: watt per metre degree Celsius
    "kW/m-℃",               // 1: kilowatt per metre degree Celsius
    "W/cm-℃",               // 2: watt per centimetre degree Celsius
    "kW/cm-℃",              // 3: kilowatt per centimetre degree Celsius
    "kcal/m-hr-℃",          // 4: kilocalorie per metre hour degree Celsius
    "cal/sec-cm-℃",         // 5: calorie per second centimetre degree Celsius
    "Btu-in/ft²-hr-℉",      // 6: BTU inch per square foot hour degree Fahrenheit
    "Btu-ft/ft²-hr-℉",      // 7: BTU foot per square foot hour degree Fahrenheit
    "Btu-in/in²-hr-℉",      // 8: BTU inch per square inch hour degree Fahrenheit
    "BTU-in/ft²-sec-℉",     // 9: BTU inch per square foot second degree Fahrenheit
    "BTU(th)-ft/ft²-hr-℉",  // 10: thermochemical BTU foot per square foot hour degree Fahrenheit
    "BTU(th)-in/ft²-hr-℉",  // 11: thermochemical BTU inch per square foot hour degree Fahrenheit
    "BTU(th)-in/ft²-sec-℉", // 12: thermochemical BTU inch per square foot second degree Fahrenheit
    "cal(th)/cm-sec-℃",     // 13: thermochemical calorie per centimetre second degree Celsius
    "W/m-K",                // 14: watt per metre kelvin
};
inline constexpr double ThermalConductivityFactors[] = {
    1,         // 0: W/m-℃
    1000,      // 1: kW/m-℃
    100,       // 2: W/cm-℃
    100000,    // 3: kW/cm-℃
    1.163,     // 4: kcal/m-hr-℃
    418.68,    // 5: cal/sec-cm-℃
    0.1442279, // 6: Btu-in/ft²-hr-℉
    1.730735,  // 7: Btu-ft/ft²-hr-℉
    20.76882,  // 8: Btu-in/in²-hr-℉
    519.22044, // 9: BTU-in/ft²-sec-℉
    1.729577,  // 10: BTU(th)-ft/ft²-hr-℉
    0.1441314, // 11: BTU(th)-in/ft²-hr-℉
    518.8732,  // 12: BTU(th)-in/ft²-sec-℉
    418.4,     // 13: cal(th)/cm-sec-℃
    1,         // 14: W/m-K
};

// Permeance (code 53): button "투과율", 3 rows, reference unit "kg/Pa-sec-m²" (row 0).
inline constexpr std::string_view PermeanceLabels[] = {
    "kg/Pa-sec-m²", // 0: kilogram per pascal second square metre
    "perm(0℃)",     // 1: perm at 0 degrees Celsius
    "perm(23℃)",    // 2: perm at 23 degrees Celsius
};
inline constexpr double PermeanceFactors[] = {
    1,           // 0: kg/Pa-sec-m²
    5.72135e-11, // 1: perm(0℃)
    5.74525e-11, // 2: perm(23℃)
};

// Heat flux (code 16): button "열유속", 16 rows, reference unit "W/m²" (row 0).
inline constexpr std::string_view HeatFluxLabels[] = {
    "W/m²",            // 0: watt per square metre
    "kW/m²",           // 1: kilowatt per square metre
    "W/cm²",           // 2: watt per square centimetre
    "kW/cm²",          // 3: kilowatt per square centimetre
    "kcal/hr-m²",      // 4: kilocalorie per hour square metre
    "cal/sec-cm²",     // 5: calorie per second square centimetre
    "Btu/sec-in²",     // 6: BTU per second square inch
    "Btu/hr-in²",      // 7: BTU per hour square inch
    "Btu/sec-ft²",     // 8: BTU per second square foot
    "Btu/hr-ft²",      // 9: BTU per hour square foot
    "BTU(th)/hr-ft²",  // 10: thermochemical BTU per hour square foot
    "BTU(th)/min-ft²", // 11: thermochemical BTU per minute square foot
    "BTU(th)/sec-ft²", // 12: thermochemical BTU per second square foot
    "BTU(th)sec-in²",  // 13: thermochemical BTU per second square inch
    "cal(th)/min-cm²", // 14: thermochemical calorie per minute square centimetre
    "cal(th)/sec-cm²", // 15: thermochemical calorie per second square centimetre
};
inline constexpr double HeatFluxFactors[] = {
    1,        // 0: W/m²
    1000,     // 1: kW/m²
    10000,    // 2: W/cm²
    10000000, // 3: kW/cm²
    1.163,    // 4: kcal/hr-m²
    41868,    // 5: cal/sec-cm²
    1635184,  // 6: Btu/sec-in²
    454.2179, // 7: Btu/hr-in²
    11356.53, // 8: Btu/sec-ft²
    3.154591, // 9: Btu/hr-ft²
    3.152481, // 10: BTU(th)/hr-ft²
    189.1489, // 11: BTU(th)/min-ft²
    11348.93, // 12: BTU(th)/sec-ft²
    1634246,  // 13: BTU(th)sec-in²
    697.3333, // 14: cal(th)/min-cm²
    41840,    // 15: cal(th)/sec-cm²
};

// Thermal resistance (code 50): button "열저항", 5 rows, reference unit "K/W" (row 0).
inline constexpr std::string_view ThermalResistanceLabels[] = {
    "K/W",           // 0: kelvin per watt
    "℉-hr/BTU",      // 1: degree Fahrenheit hour per BTU
    "℉-hr/BTU(th)",  // 2: degree Fahrenheit hour per thermochemical BTU
    "℉-sec/BTU",     // 3: degree Fahrenheit second per BTU
    "℉-sec/BTU(th)", // 4: degree Fahrenheit second per thermochemical BTU
};
inline constexpr double ThermalResistanceFactors[] = {
    1,            // 0: K/W
    1.895634,     // 1: ℉-hr/BTU
    1.896903,     // 2: ℉-hr/BTU(th)
    0.0005265651, // 3: ℉-sec/BTU
    0.0005269175, // 4: ℉-sec/BTU(th)
};

// Thermal resistivity (code 51): button "열저항율", 3 rows, reference unit "m-K/W" (row 0).
inline constexpr std::string_view ThermalResistivityLabels[] = {
    "m-K/W",               // 0: metre kelvin per watt
    "℉-hr-ft²/BTU-in",     // 1: degree Fahrenheit hour square foot per BTU inch
    "℉-hr-ft²/BTU(th)-in", // 2: degree Fahrenheit hour square foot per thermochemical BTU inch
};
inline constexpr double ThermalResistivityFactors[] = {
    1,        // 0: m-K/W
    6.933472, // 1: ℉-hr-ft²/BTU-in
    6.938112, // 2: ℉-hr-ft²/BTU(th)-in
};

// Heat generation rate (code 18): button "열발생율", 7 rows, reference unit "W/m³" (row 0).
inline constexpr std::string_view HeatGenerationRateLabels[] = {
    "W/m³",           // 0: watt per cubic metre
    "kcal/m³-hr",     // 1: kilocalorie per cubic metre hour
    "Btu/ft³-hr",     // 2: BTU per cubic foot hour
    "Btu/in³-hr",     // 3: BTU per cubic inch hour
    "kcal(th)/m³-hr", // 4: thermochemical kilocalorie per cubic metre hour
    "BTU(th)/ft³-hr", // 5: thermochemical BTU per cubic foot hour
    "BTU(th)/in³-hr", // 6: thermochemical BTU per cubic inch hour
};
inline constexpr double HeatGenerationRateFactors[] = {
    1,         // 0: W/m³
    1.163,     // 1: kcal/m³-hr
    10.349708, // 2: Btu/ft³-hr
    17884.295, // 3: Btu/in³-hr
    1.162222,  // 4: kcal(th)/m³-hr
    10.349824, // 5: BTU(th)/ft³-hr
    17885.89,  // 6: BTU(th)/in³-hr
};

// Heat capacity (code 32): button "열용량", 7 rows, reference unit "J/℃" (row 0).
inline constexpr std::string_view HeatCapacityLabels[] = {
    "J/℃",       // 0: joule per degree Celsius
    "kJ/-℃",     // 1: kilojoule per degree Celsius
    "cal/℃",     // 2: calorie per degree Celsius
    "kcal/℃",    // 3: kilocalorie per degree Celsius
    "BTU/℉",     // 4: BTU per degree Fahrenheit
    "J/K",       // 5: joule per kelvin
    "BTU(th)/℉", // 6: thermochemical BTU per degree Fahrenheit
};
inline constexpr double HeatCapacityFactors[] = {
    1,        // 0: J/℃
    1000,     // 1: kJ/-℃
    4.1868,   // 2: cal/℃
    4186.8,   // 3: kcal/℃
    1899.101, // 4: BTU/℉
    1,        // 5: J/K
    1897.83,  // 6: BTU(th)/℉
};

// Heat-transfer coefficient (code 19): button "열전달계수", 12 rows,
// reference unit "W/m²-℃" (row 0).
inline constexpr std::string_view HeatTransferCoefficientLabels[] = {
    "W/m²-℃",            // 0: watt per square metre degree Celsius
    "kW/m²-℃",           // 1: kilowatt per square metre degree Celsius
    "W/cm²-℃",           // 2: watt per square centimetre degree Celsius
    "kcal/hr-m²-℃",      // 3: kilocalorie per hour square metre degree Celsius
    "cal/sec-cm²-℃",     // 4: calorie per second square centimetre degree Celsius
    "Btu/hr-ft²-℉",      // 5: BTU per hour square foot degree Fahrenheit
    "Btu/hr-in²-℉",      // 6: BTU per hour square inch degree Fahrenheit
    "W/m²-K",            // 7: watt per square metre kelvin
    "BTU(th)/hr-ft²-℉",  // 8: thermochemical BTU per hour square foot degree Fahrenheit
    "BTU(th)/sec-ft²-℉", // 9: thermochemical BTU per second square foot degree Fahrenheit
    "cal(th)/sec-cm²-℃", // 10: thermochemical calorie per second square centimetre degree Celsius
    "kcal(th)/hr-m²-℃",  // 11: thermochemical kilocalorie per hour square metre degree Celsius
};
inline constexpr double HeatTransferCoefficientFactors[] = {
    1,          // 0: W/m²-℃
    1000,       // 1: kW/m²-℃
    10000,      // 2: W/cm²-℃
    1.163,      // 3: kcal/hr-m²-℃
    41868,      // 4: cal/sec-cm²-℃
    5.678263,   // 5: Btu/hr-ft²-℉
    817.669872, // 6: Btu/hr-in²-℉
    1,          // 7: W/m²-K
    5.674466,   // 8: BTU(th)/hr-ft²-℉
    20428.08,   // 9: BTU(th)/sec-ft²-℉
    41840,      // 10: cal(th)/sec-cm²-℃
    1.1622222,  // 11: kcal(th)/hr-m²-℃
};

// Heat density (code 48): button "열밀도", 6 rows, reference unit "J/m²" (row 0).
inline constexpr std::string_view HeatDensityLabels[] = {
    "J/m²",        // 0: joule per square metre
    "BTU/ft²",     // 1: BTU per square foot
    "BTU(th)/ft²", // 2: thermochemical BTU per square foot
    "cal/cm²",     // 3: calorie per square centimetre
    "cal(th)/cm²", // 4: thermochemical calorie per square centimetre
    "langley",     // 5: langley, a thermochemical calorie per square centimetre
};
inline constexpr double HeatDensityFactors[] = {
    1,        // 0: J/m²
    11356.53, // 1: BTU/ft²
    11348.93, // 2: BTU(th)/ft²
    41868,    // 3: cal/cm²
    41840,    // 4: cal(th)/cm²
    41840,    // 5: langley
};

// Thermal insulance (code 49): button "열차폐", 4 rows, reference unit "m²-K/W" (row 0).
inline constexpr std::string_view ThermalInsulanceLabels[] = {
    "m²-K/W",           // 0: square metre kelvin per watt
    "clo",              // 1: clo, clothing insulation unit
    "℉-hr-ft²/BTU",     // 2: degree Fahrenheit hour square foot per BTU
    "℉-hr-ft²/BTU(th)", // 3: degree Fahrenheit hour square foot per thermochemical BTU
};
inline constexpr double ThermalInsulanceFactors[] = {
    1,         // 0: m²-K/W
    0.155,     // 1: clo
    0.1761102, // 2: ℉-hr-ft²/BTU
    0.176228,  // 3: ℉-hr-ft²/BTU(th)
};

} // namespace telvaro::tables
