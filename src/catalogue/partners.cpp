// The partners table. The partner is the unit most Korean users read a value in:
// SI units and the metric ones of everyday use (km, m², liter, gram, kPa, ℃), the
// engineering unit where the trade uses one (m³/hr of air, kcal/hr of heat). The
// second choice is the unit most often converted to from the partner.
#include "partners.h"

#include "catalogue.h"

#include <algorithm>

namespace telvaro {
namespace {

constexpr MeasurePartner Partners[] = {
    {1, "km", "mile"},                 // 길이: mile → km, km → mile
    {2, "m²", "평"},                   // 면적: 평 → m², m² → 평
    {3, "liter", "gal(US)"},           // 체적: 되, 홉, gal → liter
    {4, "m³/hr", "liter/min"},         // 유량: CMH of ducts and pumps
    {5, "h(hour)", "m(min)"},          // 시간
    {6, "km/hr", "m/sec"},             // 속도: mph, knot → km/h
    {7, "gram", "kg"},                 // 질량: 돈, 냥, oz → g
    {8, "kg/m³", "gram/cm³"},          // 밀도
    {9, "N", "kg.f"},                  // 힘
    {10, "J", "cal"},                  // 에너지
    {11, "kW", "PS"},                  // 동력: 마력 → kW
    {12, "kPa", "psi"},                // 압력: psi → kPa
    {13, "도", "rad"},                 // 각
    {14, "lux", "ft-cd"},              // 조도
    {15, "섭씨[℃]", "화씨[℉]"},        // 온도: ℉ → ℃
    {16, "W/m²", "kcal/hr-m²"},        // 열유속
    {17, "W/m-K", "kcal/m-hr-℃"},      // 열전도율
    {18, "W/m³", "kcal/m³-hr"},        // 열발생율
    {19, "W/m²-K", "kcal/hr-m²-℃"},    // 열전달계수
    {20, "rpm", "Hz"},                 // 각속도
    {21, "Pa-sec", "cP"},              // 점성계수
    {22, "cSt", "m²/sec"},             // 동점성계수
    {23, "N-m", "kg.f-m"},             // 토크
    {24, "N/m", "dyne/cm"},            // 표면장력
    {25, "kN/m³", "kg.f/m³"},          // 비중
    {26, "m³/kg", "ft³/lb"},           // 비체적
    {27, "kJ/kg-℃", "kcal/kg-℃"},      // 비열
    {28, "kg/hr", "ton/hr"},           // 질량유량
    {29, "kJ/kg", "kcal/kg"},          // 엔탈피
    {30, "kJ/kg-℃", "kcal/kg-℃"},      // 엔트로피
    {31, "m²/sec", "cm²/sec"},         // 확산계수
    {32, "kJ/-℃", "kcal/℃"},           // 열용량
    {33, "Wb(weber)", "Mx(Maxwell)"},  // 자속
    {34, "μF", "pF"},                  // 정전용량
    {35, "C(Coulomb)", "Ah"},          // 전하량
    {36, "mA", "A(Amp)"},              // 전류
    {37, "V(Volt)", "mV"},             // 전압
    {38, "mH", "μH"},                  // 인덕턴스
    {39, "T(Tesla)", "G(Gauss)"},      // 자기장
    {40, "Bq", "Ci"},                  // 방사능
    {41, "C/kg", "R"},                 // 조사선량
    {42, "mSv", "rem"},                // 등가선량
    {43, "Gy", "rad"},                 // 흡수선량
    {44, "mmHg.V", "mmHg.A"},          // 진공압력
    {45, "Bq/m²", "dpm/100cm²"},       // 표면오염도
    {46, "MBq/m³", "μCi/cm³"},         // 공기오염도
    {47, "m/sec²", "g"},               // 가속도
    {48, "J/m²", "cal/cm²"},           // 열밀도
    {49, "m²-K/W", "clo"},             // 열차폐
    {50, "K/W", "℉-hr/BTU"},           // 열저항
    {51, "m-K/W", "℉-hr-ft²/BTU-in"},  // 열저항율
    {52, "cd/m²", "ft-lambert"},       // 휘도
    {53, "kg/Pa-sec-m²", "perm(23℃)"}, // 투과율
    {54, "Δ℃", "Δ℉"},                  // 온도차
};

// The everyday pairs: what a user converts first, the old or foreign unit into
// the one of today where there is one (평 → m², cP → Pa-sec, Ci → Bq), else the
// metric unit into its common counterpart (m → ft, ℃ → ℉, kg → lb).
constexpr EverydayPair EverydayPairs[] = {
    {1, "m(meter)", "ft(feet)"},       // 길이
    {2, "평", "m²"},                   // 면적
    {3, "liter", "gal(US)"},           // 체적
    {4, "m³/hr", "liter/min"},         // 유량
    {5, "h(hour)", "m(min)"},          // 시간
    {6, "km/hr", "mile/hr"},           // 속도
    {7, "kg", "lb(pound)"},            // 질량
    {8, "gram/cm³", "kg/m³"},          // 밀도
    {9, "kg.f", "N"},                  // 힘
    {10, "kcal", "kJ"},                // 에너지: food labels
    {11, "kW", "PS"},                  // 동력: 마력 of cars
    {12, "psi", "kPa"},                // 압력: tyres, gauges
    {13, "도", "rad"},                 // 각
    {14, "lux", "ft-cd"},              // 조도
    {15, "섭씨[℃]", "화씨[℉]"},        // 온도
    {16, "W/m²", "kcal/hr-m²"},        // 열유속
    {17, "W/m-K", "kcal/m-hr-℃"},      // 열전도율
    {18, "W/m³", "kcal/m³-hr"},        // 열발생율
    {19, "W/m²-K", "kcal/hr-m²-℃"},    // 열전달계수
    {20, "rpm", "rad/sec"},            // 각속도
    {21, "cP", "Pa-sec"},              // 점성계수
    {22, "cSt", "m²/sec"},             // 동점성계수
    {23, "kg.f-m", "N-m"},             // 토크
    {24, "N/m", "dyne/cm"},            // 표면장력
    {25, "kN/m³", "kg.f/m³"},          // 비중
    {26, "m³/kg", "ft³/lb"},           // 비체적
    {27, "kJ/kg-℃", "kcal/kg-℃"},      // 비열
    {28, "kg/hr", "lb/hr"},            // 질량유량: steam
    {29, "kJ/kg", "kcal/kg"},          // 엔탈피
    {30, "kJ/kg-℃", "kcal/kg-℃"},      // 엔트로피
    {31, "m²/sec", "cm²/sec"},         // 확산계수
    {32, "kJ/-℃", "kcal/℃"},           // 열용량
    {33, "Wb(weber)", "Mx(Maxwell)"},  // 자속
    {34, "μF", "pF"},                  // 정전용량
    {35, "Ah", "C(Coulomb)"},          // 전하량: batteries
    {36, "A(Amp)", "mA"},              // 전류
    {37, "V(Volt)", "mV"},             // 전압
    {38, "mH", "μH"},                  // 인덕턴스
    {39, "T(Tesla)", "G(Gauss)"},      // 자기장
    {40, "Ci", "Bq"},                  // 방사능
    {41, "R", "C/kg"},                 // 조사선량
    {42, "rem", "mSv"},                // 등가선량
    {43, "rad", "Gy"},                 // 흡수선량
    {44, "mmHg.V", "mmHg.A"},          // 진공압력
    {45, "dpm/100cm²", "Bq/m²"},       // 표면오염도
    {46, "μCi/cm³", "MBq/m³"},         // 공기오염도
    {47, "g", "m/sec²"},               // 가속도
    {48, "cal/cm²", "J/m²"},           // 열밀도
    {49, "clo", "m²-K/W"},             // 열차폐
    {50, "K/W", "℉-hr/BTU"},           // 열저항
    {51, "m-K/W", "℉-hr-ft²/BTU-in"},  // 열저항율
    {52, "cd/m²", "ft-lambert"},       // 휘도
    {53, "perm(23℃)", "kg/Pa-sec-m²"}, // 투과율
    {54, "Δ℃", "Δ℉"},                  // 온도차
};

} // namespace

std::span<const MeasurePartner> measurePartners() {
    return Partners;
}

std::optional<std::size_t> partnerRow(int code, std::size_t sourceRow) {
    const TMeasureInfo* m = findMeasure(code);
    if (m == nullptr || sourceRow >= m->rowCount())
        return std::nullopt;
    const auto entry = std::find_if(std::begin(Partners), std::end(Partners),
                                    [&](const MeasurePartner& p) { return p.Code == code; });
    if (entry == std::end(Partners))
        return std::nullopt;
    const std::optional<std::size_t> partner = rowOfLabel(*m, entry->Label);
    if (partner != sourceRow)
        return partner;
    return rowOfLabel(*m, entry->Second);
}

std::span<const EverydayPair> everydayPairs() {
    return EverydayPairs;
}

std::optional<PairRows> everydayPairRows(int code) {
    const TMeasureInfo* m = findMeasure(code);
    if (m == nullptr)
        return std::nullopt;
    const auto entry = std::find_if(std::begin(EverydayPairs), std::end(EverydayPairs),
                                    [&](const EverydayPair& p) { return p.Code == code; });
    if (entry == std::end(EverydayPairs))
        return std::nullopt;
    const std::optional<std::size_t> from = rowOfLabel(*m, entry->From);
    const std::optional<std::size_t> to = rowOfLabel(*m, entry->To);
    if (!from || !to)
        return std::nullopt;
    return PairRows{*from, *to};
}

} // namespace telvaro
