// Unit tables: Heat and fluid engineering: the fourth measure group.
//
// Each measure is one array of rows in list order, a row being the unit's label and
// its factor, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include "catalogue/catalogue.h"

namespace telvaro::tables {

// Mass flow rate (code 28): button "질량유량", reference unit "kg/sec".
inline constexpr TUnitEntry MassFlowRateUnits[] = {
    {"kg/sec", 1},                 // kilogram per second
    {"kg/min", 0.016666666667},    // kilogram per minute
    {"kg/hr", 0.0002777777777778}, // kilogram per hour
    {"g/sec", 0.001},              // gram per second
    {"ton/sec", 1000},             // metric ton per second
    {"ton/min", 16.66666666667},   // metric ton per minute
    {"ton/hr", 0.27777777778},     // metric ton per hour
    {"ton(UK)/hr", 0.2822353},     // UK (long) ton per hour
    {"ton(US)/hr", 0.2519958},     // US (short) ton per hour
    {"lb/sec", 0.4535924},         // pound per second
    {"lb/min", 0.007559873},       // pound per minute
    {"lb/hr", 0.0001259979},       // pound per hour
};

// Enthalpy (code 29): button "엔탈피", reference unit "J/kg".
inline constexpr TUnitEntry EnthalpyUnits[] = {
    {"J/kg", 1},              // joule per kilogram
    {"kJ/kg", 1000},          // kilojoule per kilogram
    {"cal/g", 4186.8},        // calorie per gram
    {"cal/kg", 4.1868},       // calorie per kilogram
    {"kcal/kg", 4186.8},      // kilocalorie per kilogram
    {"BTU/lb", 2326},         // BTU per pound
    {"BTU(th)/lb", 2324.444}, // BTU(th) per pound
    {"cal(th)/g", 4184},      // calorie(th) per gram
};

// Specific entropy (code 30): button "엔트로피", reference unit "J/kg-℃".
inline constexpr TUnitEntry SpecificEntropyUnits[] = {
    {"J/kg-℃", 1},          // joule per kilogram degree Celsius
    {"kJ/kg-℃", 1000},      // kilojoule per kilogram degree Celsius
    {"cal/g-℃", 4186.8},    // calorie per gram degree Celsius
    {"cal/kg-℃", 4.1868},   // calorie per kilogram degree Celsius
    {"kcal/kg-℃", 4186.8},  // kilocalorie per kilogram degree Celsius
    {"BTU/lb-℉", 4186.8},   // BTU per pound degree Fahrenheit
    {"J/kg-K", 1},          // joule per kilogram kelvin
    {"BTU(th)/lb-℉", 4184}, // BTU(th) per pound degree Fahrenheit
    {"cal(th)/g-K", 4184},  // calorie(th) per gram kelvin
};

// Diffusion coefficient (code 31): button "확산계수", reference unit "m²/sec".
inline constexpr TUnitEntry DiffusionCoefficientUnits[] = {
    {"m²/sec", 1},             // square metre per second
    {"cm²/sec", 0.0001},       // square centimetre per second
    {"in²/sec", 0.0006451613}, // square inch per second
    {"ft²/sec", 0.09290304},   // square foot per second
    {"ft²/hr", 2.58064e-5},    // square foot per hour
};

// Dynamic viscosity (code 21): button "점성계수", reference unit "Pa-sec".
inline constexpr TUnitEntry DynamicViscosityUnits[] = {
    {"Pa-sec", 1},                // pascal second
    {"N-sec/m²", 1},              // newton second per square metre
    {"kg/m-sec", 1},              // kilogram per metre second
    {"P(Poise)", 0.1},            // poise
    {"cP", 0.001},                // centipoise
    {"μP", 1e-7},                 // micropoise
    {"kg.f-sec/m²", 9.80665},     // kilogram-force second per square metre
    {"kg.f-hr/m²", 35303.94},     // kilogram-force hour per square metre
    {"pdl-sec/ft²", 1.488164},    // poundal second per square foot
    {"lb.f-sec/ft²", 47.88026},   // pound-force second per square foot
    {"lb.f-hr/ft²", 172368.936},  // pound-force hour per square foot
    {"lb.m/sec-ft", 1.488164},    // pound-mass per second foot
    {"lb.f-sec/in²", 6894.757},   // pound-force second per square inch
    {"lb.m/hr-ft", 0.0004133789}, // pound-mass per hour foot
    {"slug/sec-ft", 47.88026},    // slug per second foot
};

// Kinematic viscosity (code 22): button "동점성계수", reference unit "m²/sec".
inline constexpr TUnitEntry KinematicViscosityUnits[] = {
    {"m²/sec", 1},               // square metre per second
    {"St(Stokes)", 0.0001},      // stokes
    {"cSt", 1e-6},               // centistokes
    {"m²/hr", 0.00027777777778}, // square metre per hour
    {"in²/sec", 0.00064516},     // square inch per second
    {"ft²/sec", 0.09290304},     // square foot per second
    {"in²/hr", 1.7921111e-7},    // square inch per hour
    {"ft²/hr", 2.5806e-5},       // square foot per hour
};

// Thermal conductivity (code 17): button "열전도율", reference unit "W/m-℃".
inline constexpr TUnitEntry ThermalConductivityUnits[] = {
    {"W/m-℃", 1},                       // watt per metre degree Celsius
    {"kW/m-℃", 1000},                   // kilowatt per metre degree Celsius
    {"W/cm-℃", 100},                    // watt per centimetre degree Celsius
    {"kW/cm-℃", 100000},                // kilowatt per centimetre degree Celsius
    {"kcal/m-hr-℃", 1.163},             // kilocalorie per metre hour degree Celsius
    {"cal/sec-cm-℃", 418.68},           // calorie per second centimetre degree Celsius
    {"Btu-in/ft²-hr-℉", 0.1442279},     // BTU inch per square foot hour degree Fahrenheit
    {"Btu-ft/ft²-hr-℉", 1.730735},      // BTU foot per square foot hour degree Fahrenheit
    {"Btu-in/in²-hr-℉", 20.76882},      // BTU inch per square inch hour degree Fahrenheit
    {"BTU-in/ft²-sec-℉", 519.22044},    // BTU inch per square foot second degree Fahrenheit
    {"BTU(th)-ft/ft²-hr-℉", 1.729577},  // BTU(th) foot per square foot hour degree Fahrenheit
    {"BTU(th)-in/ft²-hr-℉", 0.1441314}, // BTU(th) inch per square foot hour degree Fahrenheit
    {"BTU(th)-in/ft²-sec-℉", 518.8732}, // BTU(th) inch per square foot second degree Fahrenheit
    {"cal(th)/cm-sec-℃", 418.4},        // calorie(th) per centimetre second degree Celsius
    {"W/m-K", 1},                       // watt per metre kelvin
};

// Permeance (code 53): button "투과율", reference unit "kg/Pa-sec-m²".
inline constexpr TUnitEntry PermeanceUnits[] = {
    {"kg/Pa-sec-m²", 1},        // kilogram per pascal second square metre
    {"perm(0℃)", 5.72135e-11},  // perm at 0 degrees Celsius
    {"perm(23℃)", 5.74525e-11}, // perm at 23 degrees Celsius
};

// Heat flux (code 16): button "열유속", reference unit "W/m²".
inline constexpr TUnitEntry HeatFluxUnits[] = {
    {"W/m²", 1},                   // watt per square metre
    {"kW/m²", 1000},               // kilowatt per square metre
    {"W/cm²", 10000},              // watt per square centimetre
    {"kW/cm²", 10000000},          // kilowatt per square centimetre
    {"kcal/hr-m²", 1.163},         // kilocalorie per hour square metre
    {"cal/sec-cm²", 41868},        // calorie per second square centimetre
    {"Btu/sec-in²", 1635184},      // BTU per second square inch
    {"Btu/hr-in²", 454.2179},      // BTU per hour square inch
    {"Btu/sec-ft²", 11356.53},     // BTU per second square foot
    {"Btu/hr-ft²", 3.154591},      // BTU per hour square foot
    {"BTU(th)/hr-ft²", 3.152481},  // BTU(th) per hour square foot
    {"BTU(th)/min-ft²", 189.1489}, // BTU(th) per minute square foot
    {"BTU(th)/sec-ft²", 11348.93}, // BTU(th) per second square foot
    {"BTU(th)sec-in²", 1634246},   // BTU(th) per second square inch
    {"cal(th)/min-cm²", 697.3333}, // calorie(th) per minute square centimetre
    {"cal(th)/sec-cm²", 41840},    // calorie(th) per second square centimetre
};

// Thermal resistance (code 50): button "열저항", reference unit "K/W".
inline constexpr TUnitEntry ThermalResistanceUnits[] = {
    {"K/W", 1},                      // kelvin per watt
    {"℉-hr/BTU", 1.895634},          // degree Fahrenheit hour per BTU
    {"℉-hr/BTU(th)", 1.896903},      // degree Fahrenheit hour per BTU(th)
    {"℉-sec/BTU", 0.0005265651},     // degree Fahrenheit second per BTU
    {"℉-sec/BTU(th)", 0.0005269175}, // degree Fahrenheit second per BTU(th)
};

// Thermal resistivity (code 51): button "열저항율", reference unit "m-K/W".
inline constexpr TUnitEntry ThermalResistivityUnits[] = {
    {"m-K/W", 1},                      // metre kelvin per watt
    {"℉-hr-ft²/BTU-in", 6.933472},     // degree Fahrenheit hour square foot per BTU inch
    {"℉-hr-ft²/BTU(th)-in", 6.938112}, // degree Fahrenheit hour square foot per BTU(th) inch
};

// Heat generation rate (code 18): button "열발생율", reference unit "W/m³".
inline constexpr TUnitEntry HeatGenerationRateUnits[] = {
    {"W/m³", 1},                   // watt per cubic metre
    {"kcal/m³-hr", 1.163},         // kilocalorie per cubic metre hour
    {"Btu/ft³-hr", 10.349708},     // BTU per cubic foot hour
    {"Btu/in³-hr", 17884.295},     // BTU per cubic inch hour
    {"kcal(th)/m³-hr", 1.162222},  // kilocalorie(th) per cubic metre hour
    {"BTU(th)/ft³-hr", 10.349824}, // BTU(th) per cubic foot hour
    {"BTU(th)/in³-hr", 17885.89},  // BTU(th) per cubic inch hour
};

// Heat capacity (code 32): button "열용량", reference unit "J/℃".
inline constexpr TUnitEntry HeatCapacityUnits[] = {
    {"J/℃", 1},             // joule per degree Celsius
    {"kJ/-℃", 1000},        // kilojoule per degree Celsius
    {"cal/℃", 4.1868},      // calorie per degree Celsius
    {"kcal/℃", 4186.8},     // kilocalorie per degree Celsius
    {"BTU/℉", 1899.101},    // BTU per degree Fahrenheit
    {"J/K", 1},             // joule per kelvin
    {"BTU(th)/℉", 1897.83}, // BTU(th) per degree Fahrenheit
};

// Heat-transfer coefficient (code 19): button "열전달계수", reference unit "W/m²-℃".
inline constexpr TUnitEntry HeatTransferCoefficientUnits[] = {
    {"W/m²-℃", 1},                   // watt per square metre degree Celsius
    {"kW/m²-℃", 1000},               // kilowatt per square metre degree Celsius
    {"W/cm²-℃", 10000},              // watt per square centimetre degree Celsius
    {"kcal/hr-m²-℃", 1.163},         // kilocalorie per hour square metre degree Celsius
    {"cal/sec-cm²-℃", 41868},        // calorie per second square centimetre degree Celsius
    {"Btu/hr-ft²-℉", 5.678263},      // BTU per hour square foot degree Fahrenheit
    {"Btu/hr-in²-℉", 817.669872},    // BTU per hour square inch degree Fahrenheit
    {"W/m²-K", 1},                   // watt per square metre kelvin
    {"BTU(th)/hr-ft²-℉", 5.674466},  // BTU(th) per hour square foot degree Fahrenheit
    {"BTU(th)/sec-ft²-℉", 20428.08}, // BTU(th) per second square foot degree Fahrenheit
    {"cal(th)/sec-cm²-℃", 41840},    // calorie(th) per second square centimetre degree Celsius
    {"kcal(th)/hr-m²-℃", 1.1622222}, // kilocalorie(th) per hour square metre degree Celsius
};

// Heat density (code 48): button "열밀도", reference unit "J/m²".
inline constexpr TUnitEntry HeatDensityUnits[] = {
    {"J/m²", 1},               // joule per square metre
    {"BTU/ft²", 11356.53},     // BTU per square foot
    {"BTU(th)/ft²", 11348.93}, // BTU(th) per square foot
    {"cal/cm²", 41868},        // calorie per square centimetre
    {"cal(th)/cm²", 41840},    // calorie(th) per square centimetre
    {"langley", 41840},        // langley, a calorie(th) per square centimetre
};

// Thermal insulance (code 49): button "열차폐", reference unit "m²-K/W".
inline constexpr TUnitEntry ThermalInsulanceUnits[] = {
    {"m²-K/W", 1},                  // square metre kelvin per watt
    {"clo", 0.155},                 // clo, clothing insulation unit
    {"℉-hr-ft²/BTU", 0.1761102},    // degree Fahrenheit hour square foot per BTU
    {"℉-hr-ft²/BTU(th)", 0.176228}, // degree Fahrenheit hour square foot per BTU(th)
};

} // namespace telvaro::tables
