// Unit tables: Energy and light: the second measure group.
//
// Each measure is one array of rows in list order, a row being the unit's label and
// its factor, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include "catalogue/catalogue.h"

namespace telvaro::tables {

// Energy (code 10): button "에너지", reference unit "J".
inline constexpr TUnitEntry EnergyUnits[] = {
    {"amu", 1.49200064e-10},    // energy equivalent of one atomic mass unit
    {"BTU", 1055.056},          // British thermal unit
    {"BTU(th)", 1054.35},       // thermochemical British thermal unit
    {"BTU(mean)", 1055.87},     // mean British thermal unit
    {"BTU(39℉)", 1059.67},      // British thermal unit at 39 °F
    {"BTU(59℉)", 1054.8},       // British thermal unit at 59 °F
    {"BTU(60℉)", 1054.68},      // British thermal unit at 60 °F
    {"cal", 4.1868},            // calorie
    {"cal(th)", 4.184},         // thermochemical calorie
    {"cal(mean)", 4.19002},     // mean calorie
    {"kcal", 4186.8},           // kilocalorie
    {"dyne-cm", 1e-7},          // dyne-centimetre
    {"erg", 1e-7},              // erg
    {"eV", 1.602177e-19},       // electronvolt
    {"keV", 1.602177e-16},      // kiloelectronvolt
    {"MeV", 1.602177e-13},      // megaelectronvolt
    {"J", 1},                   // joule
    {"kJ", 1000},               // kilojoule
    {"MJ", 1000000},            // megajoule
    {"GJ", 1000000000},         // gigajoule
    {"g.f-cm", 9.80665e-5},     // gram-force centimetre
    {"N-m", 1},                 // newton-metre
    {"Wh", 3600},               // watt-hour
    {"W-sec", 1},               // watt-second
    {"kWh", 3600000},           // kilowatt-hour
    {"MWh", 3600000000},        // megawatt-hour
    {"GWh", 3.6e12},            // gigawatt-hour
    {"lb.f-in", 0.1129848},     // pound-force inch
    {"lb.f-ft", 1.355818},      // pound-force foot
    {"oz.f-in", 0.007061552},   // ounce-force inch
    {"Hp-hr(Elect)", 2685600},  // electrical horsepower-hour
    {"kg.f-m", 9.80665},        // kilogram-force metre
    {"PSh", 2647793.2},         // metric horsepower-hour (PS-hour)
    {"poundal-ft", 0.04214011}, // foot-poundal
    {"therm(EU)", 105506000},   // EU therm
    {"therm(US)", 105480400},   // US therm
    {"ton of TNT", 4184000000}, // ton of TNT
};

// Power (code 11): button "동력", reference unit "W(Watts)".
inline constexpr TUnitEntry PowerUnits[] = {
    {"BTU/hr", 0.2928751},          // British thermal unit per hour
    {"BTU/min", 17.5725},           // British thermal unit per minute
    {"BTU/sec", 1054.35},           // British thermal unit per second
    {"cal/sec", 4.184},             // calorie per second
    {"kcal/sec", 4184},             // kilocalorie per second
    {"kcal/min", 69.73333},         // kilocalorie per minute
    {"kcal/hr", 1.162222167},       // kilocalorie per hour
    {"W(Watts)", 1},                // watt
    {"kW", 1000},                   // kilowatt
    {"MW", 1000000},                // megawatt
    {"mW", 0.001},                  // milliwatt
    {"Hp(Boiler)", 9809.5},         // boiler horsepower
    {"Hp(Elect)", 746},             // electrical horsepower
    {"Hp(metric)", 735.4988},       // metric horsepower
    {"Hp(water)", 746.043},         // water horsepower
    {"erg/sec", 1e-7},              // erg per second
    {"kg.f-m/sec", 9.80665},        // kilogram-force metre per second
    {"lb.f-ft/min", 0.02259697},    // pound-force foot per minute
    {"lb.f-ft/sec", 1.355818},      // pound-force foot per second
    {"poundal-ft/sec", 0.04214011}, // foot-poundal per second
    {"prony", 98.0661358},          // prony
    {"냉동톤", 3516.853},           // refrigeration ton
    {"PS", 735.5104425},            // PS (Pferdestärke)
    {"Hp(UK)", 745.7},              // UK horsepower
    {"lb.f-ft/hr", 0.0003766161},   // pound-force foot per hour
    {"BTU(th)/h", 0.2928751},       // thermochemical British thermal unit per hour
    {"BTU(th)/min", 17.5725},       // thermochemical British thermal unit per minute
    {"BTU(th)/sec", 1054.35},       // thermochemical British thermal unit per second
    {"cal(th)/min", 0.06973333},    // thermochemical calorie per minute
    {"cal(th)/sec", 4.184},         // thermochemical calorie per second
    {"kcal(th)/min", 69.73333},     // thermochemical kilocalorie per minute
    {"kcal(th)/sec", 4184},         // thermochemical kilocalorie per second
};

// Electric current (code 36): button "전류", reference unit "A(Amp)".
inline constexpr TUnitEntry ElectricCurrentUnits[] = {
    {"A(Amp)", 1},              // ampere
    {"mA", 0.001},              // milliampere
    {"μA", 1e-6},               // microampere
    {"stA", 3.335641e-10},      // statampere
    {"abA", 10},                // abampere
    {"Bi(biot)", 10},           // biot
    {"Gi(gilbert)", 0.7957747}, // gilbert
};

// Voltage (code 37): button "전압", reference unit "V(Volt)".
inline constexpr TUnitEntry VoltageUnits[] = {
    {"V(Volt)", 1},    // volt
    {"mV", 0.001},     // millivolt
    {"abV", 1e-8},     // abvolt
    {"stV", 299.7925}, // statvolt
};

// Magnetic field (code 39): button "자기장", reference unit "T(Tesla)".
inline constexpr TUnitEntry MagneticFieldUnits[] = {
    {"G(Gauss)", 0.0001}, // gauss
    {"T(Tesla)", 1},      // tesla
    {"mG", 1e-7},         // milligauss
    {"γ(gamma)", 1e-9},   // gamma (nanotesla)
};

// Capacitance (code 34): button "정전용량", reference unit "F(farad)".
inline constexpr TUnitEntry CapacitanceUnits[] = {
    {"F(farad)", 1},      // farad
    {"μF", 1e-6},         // microfarad
    {"pF", 1e-12},        // picofarad
    {"stF", 1.11265e-12}, // statfarad
    {"abF", 1000000000},  // abfarad
};

// Electric charge (code 35): button "전하량", reference unit "C(Coulomb)".
inline constexpr TUnitEntry ElectricChargeUnits[] = {
    {"C(Coulomb)", 1},              // coulomb
    {"abC", 10},                    // abcoulomb
    {"stC", 3.335641e-10},          // statcoulomb
    {"Ah", 3600},                   // ampere-hour
    {"Faraday", 96485.31},          // faraday, the charge of one mole of electrons
    {"Fr(Franklin)", 3.335641e-10}, // franklin
};

// Magnetic flux (code 33): button "자속", reference unit "Wb(weber)".
inline constexpr TUnitEntry MagneticFluxUnits[] = {
    {"Mx(Maxwell)", 1e-8},      // maxwell
    {"Wb(weber)", 1},           // weber
    {"Unit Pole", 1.256637e-7}, // unit pole
};

// Angular velocity (code 20): button "각속도", reference unit "rad/sec".
inline constexpr TUnitEntry AngularVelocityUnits[] = {
    {"rad/sec", 1},               // radian per second
    {"rad/min", 0.0166666666667}, // radian per minute
    {"Hz", 6.2831853},            // hertz, one revolution per second
    {"kHz", 6283.1853},           // kilohertz
    {"MHz", 6283185.3},           // megahertz
    {"rpm", 0.1047198},           // revolution per minute
    {"rev/hr", 0.0017453262},     // revolution per hour
    {"deg/sec", 0.01745329},      // degree per second
};

// Inductance (code 38): button "인덕턴스", reference unit "H(Henry)".
inline constexpr TUnitEntry InductanceUnits[] = {
    {"H(Henry)", 1},       // henry
    {"mH", 0.001},         // millihenry
    {"μH", 1e-6},          // microhenry
    {"abH", 1e-9},         // abhenry
    {"stH", 898755200000}, // stathenry
};

// Illuminance (code 14): button "조도", reference unit "lux".
inline constexpr TUnitEntry IlluminanceUnits[] = {
    {"flame", 43.05564167}, // flame
    {"ft-cd", 10.76391},    // foot-candle
    {"lux", 1},             // lux
    {"m.cdl", 1},           // metre-candle
    {"ph(phot)", 10000},    // phot
    {"lm/ft²", 10.76391},   // lumen per square foot
    {"lm/m²", 1},           // lumen per square metre
};

// Luminance (code 52): button "휘도", reference unit "cd/m²".
inline constexpr TUnitEntry LuminanceUnits[] = {
    {"cd/m²", 1},             // candela per square metre
    {"cd/in²", 1550.003},     // candela per square inch
    {"ft-lambert", 3.426259}, // foot-lambert
    {"lambert", 3183.099},    // lambert
    {"st(stilb)", 10000},     // stilb
};

} // namespace telvaro::tables
