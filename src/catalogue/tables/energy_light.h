// Unit tables: Energy and light: the second measure group.
//
// Each measure has two parallel arrays in list order: the row labels and the
// factors, the size of one unit of the row in the reference unit. Factors are the
// shortest decimal texts of the stored doubles and are used exactly as written.
#pragma once

#include <string_view>

namespace telvaro::tables {

// Energy (code 10): button "에너지", 37 rows, reference unit "J" (row 16).
inline constexpr std::string_view EnergyLabels[] = {
    "amu",          // 0: energy equivalent of one atomic mass unit
    "BTU",          // 1: British thermal unit
    "BTU(th)",      // 2: thermochemical British thermal unit
    "BTU(mean)",    // 3: mean British thermal unit
    "BTU(39℉)",     // 4: British thermal unit at 39 °F
    "BTU(59℉)",     // 5: British thermal unit at 59 °F
    "BTU(60℉)",     // 6: British thermal unit at 60 °F
    "cal",          // 7: calorie
    "cal(th)",      // 8: thermochemical calorie
    "cal(mean)",    // 9: mean calorie
    "kcal",         // 10: kilocalorie
    "dyne-cm",      // 11: dyne-centimetre
    "erg",          // 12: erg
    "eV",           // 13: electronvolt
    "keV",          // 14: kiloelectronvolt
    "MeV",          // 15: megaelectronvolt
    "J",            // 16: joule
    "kJ",           // 17: kilojoule
    "MJ",           // 18: megajoule
    "GJ",           // 19: gigajoule
    "g.f-cm",       // 20: gram-force centimetre
    "N-m",          // 21: newton-metre
    "Wh",           // 22: watt-hour
    "W-sec",        // 23: watt-second
    "kWh",          // 24: kilowatt-hour
    "MWh",          // 25: megawatt-hour
    "GWh",          // 26: gigawatt-hour
    "lb.f-in",      // 27: pound-force inch
    "lb.f-ft",      // 28: pound-force foot
    "oz.f-in",      // 29: ounce-force inch
    "Hp-hr(Elect)", // 30: electrical horsepower-hour
    "kg.f-m",       // 31: kilogram-force metre
    "PSh",          // 32: metric horsepower-hour (PS-hour)
    "poundal-ft",   // 33: foot-poundal
    "therm(EU)",    // 34: EU therm
    "therm(US)",    // 35: US therm
    "ton of TNT",   // 36: ton of TNT
};
inline constexpr double EnergyFactors[] = {
    1.49200064e-10, // 0: amu
    1055.056,       // 1: BTU
    1054.35,        // 2: BTU(th)
    1055.87,        // 3: BTU(mean)
    1059.67,        // 4: BTU(39℉)
    1054.8,         // 5: BTU(59℉)
    1054.68,        // 6: BTU(60℉)
    4.1868,         // 7: cal
    4.184,          // 8: cal(th)
    4.19002,        // 9: cal(mean)
    4186.8,         // 10: kcal
    1e-7,           // 11: dyne-cm
    1e-7,           // 12: erg
    1.602177e-19,   // 13: eV
    1.602177e-16,   // 14: keV
    1.602177e-13,   // 15: MeV
    1,              // 16: J
    1000,           // 17: kJ
    1000000,        // 18: MJ
    1000000000,     // 19: GJ
    9.80665e-5,     // 20: g.f-cm
    1,              // 21: N-m
    3600,           // 22: Wh
    1,              // 23: W-sec
    3600000,        // 24: kWh
    3600000000,     // 25: MWh
    3.6e12,         // 26: GWh
    0.1129848,      // 27: lb.f-in
    1.355818,       // 28: lb.f-ft
    0.007061552,    // 29: oz.f-in
    2685600,        // 30: Hp-hr(Elect)
    9.80665,        // 31: kg.f-m
    2647793.2,      // 32: PSh
    0.04214011,     // 33: poundal-ft
    105506000,      // 34: therm(EU)
    105480400,      // 35: therm(US)
    4184000000,     // 36: ton of TNT
};

// Power (code 11): button "동력", 32 rows, reference unit "W(Watts)" (row 7).
inline constexpr std::string_view PowerLabels[] = {
    "BTU/hr",         // 0: British thermal unit per hour
    "BTU/min",        // 1: British thermal unit per minute
    "BTU/sec",        // 2: British thermal unit per second
    "cal/sec",        // 3: calorie per second
    "kcal/sec",       // 4: kilocalorie per second
    "kcal/min",       // 5: kilocalorie per minute
    "kcal/hr",        // 6: kilocalorie per hour
    "W(Watts)",       // 7: watt
    "kW",             // 8: kilowatt
    "MW",             // 9: megawatt
    "mW",             // 10: milliwatt
    "Hp(Boiler)",     // 11: boiler horsepower
    "Hp(Elect)",      // 12: electrical horsepower
    "Hp(metric)",     // 13: metric horsepower
    "Hp(water)",      // 14: water horsepower
    "erg/sec",        // 15: erg per second
    "kg.f-m/sec",     // 16: kilogram-force metre per second
    "lb.f-ft/min",    // 17: pound-force foot per minute
    "lb.f-ft/sec",    // 18: pound-force foot per second
    "poundal-ft/sec", // 19: foot-poundal per second
    "prony",          // 20: prony
    "냉동톤",         // 21: refrigeration ton
    "PS",             // 22: PS (Pferdestärke)
    "Hp(UK)",         // 23: UK horsepower
    "lb.f-ft/hr",     // 24: pound-force foot per hour
    "BTU(th)/h",      // 25: thermochemical British thermal unit per hour
    "BTU(th)/min",    // 26: thermochemical British thermal unit per minute
    "BTU(th)/sec",    // 27: thermochemical British thermal unit per second
    "cal(th)/min",    // 28: thermochemical calorie per minute
    "cal(th)/sec",    // 29: thermochemical calorie per second
    "kcal(th)/min",   // 30: thermochemical kilocalorie per minute
    "kcal(th)/sec",   // 31: thermochemical kilocalorie per second
};
inline constexpr double PowerFactors[] = {
    0.2928751,    // 0: BTU/hr
    17.5725,      // 1: BTU/min
    1054.35,      // 2: BTU/sec
    4.184,        // 3: cal/sec
    4184,         // 4: kcal/sec
    69.73333,     // 5: kcal/min
    1.162222167,  // 6: kcal/hr
    1,            // 7: W(Watts)
    1000,         // 8: kW
    1000000,      // 9: MW
    0.001,        // 10: mW
    9809.5,       // 11: Hp(Boiler)
    746,          // 12: Hp(Elect)
    735.4988,     // 13: Hp(metric)
    746.043,      // 14: Hp(water)
    1e-7,         // 15: erg/sec
    9.80665,      // 16: kg.f-m/sec
    0.02259697,   // 17: lb.f-ft/min
    1.355818,     // 18: lb.f-ft/sec
    0.04214011,   // 19: poundal-ft/sec
    98.0661358,   // 20: prony
    3516.853,     // 21: 냉동톤
    735.5104425,  // 22: PS
    745.7,        // 23: Hp(UK)
    0.0003766161, // 24: lb.f-ft/hr
    0.2928751,    // 25: BTU(th)/h
    17.5725,      // 26: BTU(th)/min
    1054.35,      // 27: BTU(th)/sec
    0.06973333,   // 28: cal(th)/min
    4.184,        // 29: cal(th)/sec
    69.73333,     // 30: kcal(th)/min
    4184,         // 31: kcal(th)/sec
};

// Electric current (code 36): button "전류", 7 rows, reference unit "A(Amp)" (row 0).
inline constexpr std::string_view ElectricCurrentLabels[] = {
    "A(Amp)",      // 0: ampere
    "mA",          // 1: milliampere
    "μA",          // 2: microampere
    "stA",         // 3: statampere
    "abA",         // 4: abampere
    "Bi(biot)",    // 5: biot
    "Gi(gilbert)", // 6: gilbert
};
inline constexpr double ElectricCurrentFactors[] = {
    1,            // 0: A(Amp)
    0.001,        // 1: mA
    1e-6,         // 2: μA
    3.335641e-10, // 3: stA
    10,           // 4: abA
    10,           // 5: Bi(biot)
    0.7957747,    // 6: Gi(gilbert)
};

// Voltage (code 37): button "전압", 4 rows, reference unit "V(Volt)" (row 0).
inline constexpr std::string_view VoltageLabels[] = {
    "V(Volt)", // 0: volt
    "mV",      // 1: millivolt
    "abV",     // 2: abvolt
    "stV",     // 3: statvolt
};
inline constexpr double VoltageFactors[] = {
    1,        // 0: V(Volt)
    0.001,    // 1: mV
    1e-8,     // 2: abV
    299.7925, // 3: stV
};

// Magnetic field (code 39): button "자기장", 4 rows, reference unit "T(Tesla)" (row 1).
inline constexpr std::string_view MagneticFieldLabels[] = {
    "G(Gauss)", // 0: gauss
    "T(Tesla)", // 1: tesla
    "mG",       // 2: milligauss
    "γ(gamma)", // 3: gamma (nanotesla)
};
inline constexpr double MagneticFieldFactors[] = {
    0.0001, // 0: G(Gauss)
    1,      // 1: T(Tesla)
    1e-7,   // 2: mG
    1e-9,   // 3: γ(gamma)
};

// Capacitance (code 34): button "정전용량", 5 rows, reference unit "F(farad)" (row 0).
inline constexpr std::string_view CapacitanceLabels[] = {
    "F(farad)", // 0: farad
    "μF",       // 1: microfarad
    "pF",       // 2: picofarad
    "stF",      // 3: statfarad
    "abF",      // 4: abfarad
};
inline constexpr double CapacitanceFactors[] = {
    1,           // 0: F(farad)
    1e-6,        // 1: μF
    1e-12,       // 2: pF
    1.11265e-12, // 3: stF
    1000000000,  // 4: abF
};

// Electric charge (code 35): button "전하량", 6 rows, reference unit "C(Coulomb)" (row 0).
inline constexpr std::string_view ElectricChargeLabels[] = {
    "C(Coulomb)",   // 0: coulomb
    "abC",          // 1: abcoulomb
    "stC",          // 2: statcoulomb
    "Ah",           // 3: ampere-hour
    "Faraday",      // 4: faraday, the charge of one mole of electrons
    "Fr(Franklin)", // 5: franklin
};
inline constexpr double ElectricChargeFactors[] = {
    1,            // 0: C(Coulomb)
    10,           // 1: abC
    3.335641e-10, // 2: stC
    3600,         // 3: Ah
    96485.31,     // 4: Faraday
    3.335641e-10, // 5: Fr(Franklin)
};

// Magnetic flux (code 33): button "자속", 3 rows, reference unit "Wb(weber)" (row 1).
inline constexpr std::string_view MagneticFluxLabels[] = {
    "Mx(Maxwell)", // 0: maxwell
    "Wb(weber)",   // 1: weber
    "Unit Pole",   // 2: unit pole
};
inline constexpr double MagneticFluxFactors[] = {
    1e-8,        // 0: Mx(Maxwell)
    1,           // 1: Wb(weber)
    1.256637e-7, // 2: Unit Pole
};

// Angular velocity (code 20): button "각속도", 8 rows, reference unit "rad/sec" (row 0).
inline constexpr std::string_view AngularVelocityLabels[] = {
    "rad/sec", // 0: radian per second
    "rad/min", // 1: radian per minute
    "Hz",      // 2: hertz, one revolution per second
    "kHz",     // 3: kilohertz
    "MHz",     // 4: megahertz
    "rpm",     // 5: revolution per minute
    "rev/hr",  // 6: revolution per hour
    "deg/sec", // 7: degree per second
};
inline constexpr double AngularVelocityFactors[] = {
    1,               // 0: rad/sec
    0.0166666666667, // 1: rad/min
    6.2831853,       // 2: Hz
    6283.1853,       // 3: kHz
    6283185.3,       // 4: MHz
    0.1047198,       // 5: rpm
    0.0017453262,    // 6: rev/hr
    0.01745329,      // 7: deg/sec
};

// Inductance (code 38): button "인덕턴스", 5 rows, reference unit "H(Henry)" (row 0).
inline constexpr std::string_view InductanceLabels[] = {
    "H(Henry)", // 0: henry
    "mH",       // 1: millihenry
    "μH",       // 2: microhenry
    "abH",      // 3: abhenry
    "stH",      // 4: stathenry
};
inline constexpr double InductanceFactors[] = {
    1,            // 0: H(Henry)
    0.001,        // 1: mH
    1e-6,         // 2: μH
    1e-9,         // 3: abH
    898755200000, // 4: stH
};

// Illuminance (code 14): button "조도", 7 rows, reference unit "lux" (row 2).
inline constexpr std::string_view IlluminanceLabels[] = {
    "flame",    // 0: flame
    "ft-cd",    // 1: foot-candle
    "lux",      // 2: lux
    "m.cdl",    // 3: metre-candle
    "ph(phot)", // 4: phot
    "lm/ft²",   // 5: lumen per square foot
    "lm/m²",    // 6: lumen per square metre
};
inline constexpr double IlluminanceFactors[] = {
    43.05564167, // 0: flame
    10.76391,    // 1: ft-cd
    1,           // 2: lux
    1,           // 3: m.cdl
    10000,       // 4: ph(phot)
    10.76391,    // 5: lm/ft²
    1,           // 6: lm/m²
};

// Luminance (code 52): button "휘도", 5 rows, reference unit "cd/m²" (row 0).
inline constexpr std::string_view LuminanceLabels[] = {
    "cd/m²",      // 0: candela per square metre
    "cd/in²",     // 1: candela per square inch
    "ft-lambert", // 2: foot-lambert
    "lambert",    // 3: lambert
    "st(stilb)",  // 4: stilb
};
inline constexpr double LuminanceFactors[] = {
    1,        // 0: cd/m²
    1550.003, // 1: cd/in²
    3.426259, // 2: ft-lambert
    3183.099, // 3: lambert
    10000,    // 4: st(stilb)
};

} // namespace telvaro::tables
