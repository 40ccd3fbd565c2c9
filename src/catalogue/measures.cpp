// The catalogue records, the measure groups, the measure list and the default
// favourites. All of it is constant-initialised: no code runs at start. A new
// measure is its table and its record: the groups, their spare places, the measure
// list and MeasureCount (counted by the build, cmake/measure_count.cmake) follow.
#include "catalogue.h"
#include "tables/basic.h"
#include "tables/energy_light.h"
#include "tables/flow_pressure.h"
#include "tables/heat_fluid.h"
#include "tables/mechanics_radiation.h"

#include <algorithm>
#include <array>

namespace telvaro {
namespace {

// Temperature (code 15) converts by formula: labels only.
constexpr std::string_view TemperatureLabels[] = {
    "섭씨[℃]", // 0: degree Celsius
    "화씨[℉]", // 1: degree Fahrenheit
    "절대[K]", // 2: kelvin
    "랭킨[R]", // 3: degree Rankine
};

// Vacuum pressure (code 44): rows 0..7 count down from the atmosphere, rows 8..16
// count up from zero.
constexpr std::string_view VacuumLabels[] = {
    "mmHg.V",  // 0
    "cmHg.V",  // 1
    "inHg.V",  // 2
    "ftHg.V",  // 3
    "mmWTR.V", // 4
    "cmWTR.V", // 5
    "inWTR.V", // 6
    "ftWTR.V", // 7
    "mmHg.A",  // 8
    "cmHg.A",  // 9
    "inHg.A",  // 10
    "ftHg.A",  // 11
    "mmWTR.A", // 12
    "cmWTR.A", // 13
    "inWTR.A", // 14
    "ftWTR.A", // 15
    "psia",    // 16
};

// One standard atmosphere in the unit of each vacuum row.
constexpr double VacuumAtmosphere[] = {
    760,      // 0: mmHg.V
    76,       // 1: cmHg.V
    29.92126, // 2: inHg.V
    2.493438, // 3: ftHg.V
    10332.27, // 4: mmWTR.V
    1033.227, // 5: cmWTR.V
    406.7823, // 6: inWTR.V
    33.89852, // 7: ftWTR.V
    760,      // 8: mmHg.A
    76,       // 9: cmHg.A
    29.92126, // 10: inHg.A
    2.493438, // 11: ftHg.A
    10332.27, // 12: mmWTR.A
    1033.227, // 13: cmWTR.A
    406.7823, // 14: inWTR.A
    33.89852, // 15: ftWTR.A
    14.6963,  // 16: psia
};
// Labels and atmosphere values are matched by index alone, so a new row has to go into both arrays
// at the same place and VacuumRowCount has to grow with them. Rows 0..7 and 8..15 repeat the same
// eight values, for example 760 in rows 0 and 8; row 16 has no vacuum counterpart.
static_assert(std::size(VacuumLabels) == VacuumRowCount);
static_assert(std::size(VacuumAtmosphere) == VacuumRowCount);

// The two columns of a unit table, the label and factor views a record hands out.
template <std::size_t N>
struct UnitColumns {
    // Factors[i] belongs to Labels[i]; the loop in columnsOf fills both from the same source row.
    std::string_view Labels[N];
    double Factors[N];
};

// Splits an array of rows into two separate arrays. In the source array labels and factors
// alternate in memory, whereas the spans of a record need each column to be contiguous. Taking the
// array by reference lets N be deduced, so no row count is written by hand.
template <std::size_t N>
constexpr UnitColumns<N> columnsOf(const TUnitEntry (&rows)[N]) {
    UnitColumns<N> columns{};
    for (std::size_t i = 0; i < N; ++i) {
        columns.Labels[i] = rows[i].Label;
        columns.Factors[i] = rows[i].Factor;
    }
    return columns;
}

// One constant object with static storage per unit table. The records keep spans into it, so it
// has to outlive them; a local result of columnsOf would leave those spans dangling. Because the
// table itself is the template argument, it must have static storage too.
template <const auto& Rows>
constexpr UnitColumns<std::size(Rows)> Columns = columnsOf(Rows);

// The record of a measure that converts by its factors: code, button, caption,
// measure-list name, group, row and column within the group.
template <const auto& Rows>
constexpr TMeasureInfo linear(int code, std::string_view button, std::string_view caption,
                              std::string_view listName, int group, int row, int column) {
    // The two names refer to the arrays inside the static Columns object, not to copies, so the
    // spans built from them stay valid after the return. Their lengths come from the array types
    // and are therefore equal.
    const auto& [labels, factors] = Columns<Rows>;
    return {code,   button, caption, listName, group, row, column, ConversionKind::Linear,
            labels, factors};
}

// The records in code order. The two that convert by formula give code, button,
// caption, measure-list name, group, row and column, conversion kind and labels.
// A new measure comes last, with the next code, on a place the panel has free
// (sparePlaces(): the first is where a user looks for it).
constexpr TMeasureInfo Records[] = {
    linear<tables::LengthUnits>(1, "BtnLength", "길이", "길이", 1, 1, 1),
    linear<tables::AreaUnits>(2, "BtnArea", "면적", "면적", 1, 1, 2),
    linear<tables::VolumeUnits>(3, "BtnVolume", "체적", "체적", 1, 1, 3),
    linear<tables::FlowUnits>(4, "BtnFlow", "유량", "유량", 1, 2, 4),
    linear<tables::TimeUnits>(5, "BtnTime", "시간", "시간", 1, 2, 1),
    linear<tables::VelocityUnits>(6, "BtnVel", "속도", "속도", 1, 2, 2),
    linear<tables::MassUnits>(7, "BtnMass", "질량", "질량", 1, 1, 4),
    linear<tables::DensityUnits>(8, "BtnDensity", "밀도", "밀도", 3, 1, 3),
    linear<tables::ForceUnits>(9, "BtnForce", "힘", "힘", 3, 1, 1),
    linear<tables::EnergyUnits>(10, "BtnEnergy", "에너지", "에너지", 2, 1, 1),
    linear<tables::PowerUnits>(11, "BtnPower", "동력", "동력", 2, 1, 2),
    linear<tables::PressureUnits>(12, "BtnPressure", "압력", "압력", 1, 3, 1),
    linear<tables::AngleUnits>(13, "BtnAngle", "각", "각", 1, 2, 3),
    linear<tables::IlluminanceUnits>(14, "BtnLight", "조도", "조도", 2, 3, 3),
    {15, "BtnTemp", "온도", "온도", 1, 3, 3, ConversionKind::Temperature, TemperatureLabels, {}},
    linear<tables::HeatFluxUnits>(16, "BtnTempVel", "열유속", "열유속", 4, 3, 1),
    linear<tables::ThermalConductivityUnits>(17, "BtnTempXfer", "열전도율", "열전도율", 4, 2, 3),
    linear<tables::HeatGenerationRateUnits>(18, "BtnTempGen", "열발생율", "열발생율", 4, 3, 4),
    linear<tables::HeatTransferCoefficientUnits>(19, "BtnTempGiv", "열전달계수", "열전달게수", 4, 4,
                                                 2),
    linear<tables::AngularVelocityUnits>(20, "BtnAngleSpeed", "각속도", "각속도", 2, 3, 1),
    linear<tables::DynamicViscosityUnits>(21, "BtnViscosity", "점성계수", "점성계수", 4, 2, 1),
    linear<tables::KinematicViscosityUnits>(22, "BtnKinVisco", "동점성계수", "동점성계수", 4, 2, 2),
    linear<tables::TorqueUnits>(23, "BtnTorque", "토크", "토크", 3, 2, 4),
    linear<tables::SurfaceTensionUnits>(24, "BtnSTension", "표면장력", "표면장력", 3, 2, 2),
    linear<tables::SpecificWeightUnits>(25, "BtnSWeight", "비중", "비중", 3, 2, 3),
    linear<tables::SpecificVolumeUnits>(26, "BtnSVolume", "비체적", "비체적", 3, 1, 2),
    linear<tables::SpecificHeatUnits>(27, "BtnSHeat", "비열", "비열", 3, 1, 4),
    linear<tables::MassFlowRateUnits>(28, "BtnMFlow", "질량유량", "질량유량", 4, 1, 1),
    linear<tables::EnthalpyUnits>(29, "BtnEnthalphy", "엔탈피", "엔탈피", 4, 1, 2),
    linear<tables::SpecificEntropyUnits>(30, "BtnEntrophy", "엔트로피", "비엔트로피", 4, 1, 3),
    linear<tables::DiffusionCoefficientUnits>(31, "BtnDiffus", "확산계수", "확산계수", 4, 1, 4),
    linear<tables::HeatCapacityUnits>(32, "BtnHeatCap", "열용량", "열용량", 4, 4, 1),
    linear<tables::MagneticFluxUnits>(33, "BtnMagFlux", "자속", "자속", 2, 2, 4),
    linear<tables::CapacitanceUnits>(34, "BtnCapacitance", "정전용량", "정전용량", 2, 2, 2),
    linear<tables::ElectricChargeUnits>(35, "BtnCharge", "전하량", "전하량", 2, 2, 3),
    linear<tables::ElectricCurrentUnits>(36, "BtnAmpere", "전류", "전류", 2, 1, 3),
    linear<tables::VoltageUnits>(37, "BtnVolt", "전압", "전압", 2, 1, 4),
    linear<tables::InductanceUnits>(38, "BtnInduct", "인덕턴스", "인덕턴스", 2, 3, 2),
    linear<tables::MagneticFieldUnits>(39, "BtnMagFld", "자기장", "자기장", 2, 2, 1),
    linear<tables::RadioactivityUnits>(40, "BtnRadiation", "방사능", "방사능", 5, 1, 1),
    linear<tables::ExposureUnits>(41, "BtnExposure", "조사선량", "조사선량", 5, 1, 2),
    linear<tables::EquivalentDoseUnits>(42, "BtnDose", "등가선량", "등가선량", 5, 1, 3),
    linear<tables::AbsorbedDoseUnits>(43, "BtnAbsorb", "흡수선량", "흡수선량", 5, 1, 4),
    {44, "BtnVacuum", "진공압력", "진공압력", 1, 3, 2, ConversionKind::Vacuum, VacuumLabels, {}},
    linear<tables::SurfaceContaminationUnits>(45, "BtnSurfContain", "표면오염도", "표면오염도", 5,
                                              2, 1),
    linear<tables::AirContaminationUnits>(46, "BtnAirContain", "공기오염도", "공기오염도", 5, 2, 2),
    linear<tables::AccelerationUnits>(47, "BtnAccel", "가속도", "가속도", 3, 2, 1),
    linear<tables::HeatDensityUnits>(48, "BtnDenHeat", "열밀도", "열밀도", 4, 4, 3),
    linear<tables::ThermalInsulanceUnits>(49, "BtnTherInsul", "열차폐", "열차폐", 4, 4, 4),
    linear<tables::ThermalResistanceUnits>(50, "BtnTherResis", "열저항", "열저항", 4, 3, 2),
    linear<tables::ThermalResistivityUnits>(51, "BtnResistivity", "열저항율", "열저항률", 4, 3, 3),
    linear<tables::LuminanceUnits>(52, "BtnLumina", "휘도", "휘도", 2, 3, 4),
    linear<tables::PermeanceUnits>(53, "BtnPermea", "투과율", "투과율", 4, 2, 4),
    linear<tables::TemperatureDifferenceUnits>(54, "BtnTempDiff", "온도차", "온도차", 1, 3, 4),
};
// The build counts the records by their button names, "Btn…" (cmake/measure_count.cmake).
static_assert(std::size(Records) == MeasureCount,
              "MeasureCount is not the number of records: is every button named Btn…?");

// Evaluated by the compiler through the assert below, so a broken record is a build error and
// costs nothing at run time.
constexpr bool recordsAreConsistent() {
    for (std::size_t i = 0; i < std::size(Records); ++i) {
        const TMeasureInfo& m = Records[i];
        // findMeasure indexes with code - 1, so position and code have to agree: code 15 must sit
        // at index 14. A record inserted in the middle shifts all later ones and fails here.
        if (m.Code != static_cast<int>(i) + 1 || m.Labels.empty())
            return false;
        if (m.Kind == ConversionKind::Linear) {
            if (m.Factors.size() != m.Labels.size())
                return false;
            bool hasReference = false;
            for (double f : m.Factors) {
                // Conversion divides by the factor of the target row, so zero is refused. Written
                // as a negated comparison, the test also refuses NaN, which f <= 0 would let
                // through.
                if (!(f > 0))
                    return false;
                // At least one row has to be the reference unit itself. The comparison is exact,
                // so a factor merely close to 1 does not count.
                hasReference = hasReference || f == 1;
            }
            if (!hasReference)
                return false;
        } else if (!m.Factors.empty()) {
            // TMeasureInfo::row() takes an empty factor span as the sign of a formula measure and
            // reports 0, so such a record must carry no factors.
            return false;
        }
    }
    return true;
}
static_assert(recordsAreConsistent(), "codes in order, a factor per label, positive factors");

// A label names its row: the alias table and the command-line tool look rows up by it.
constexpr bool labelsAreDistinct() {
    // Compares each pair of rows once, within one measure; two different measures may share a
    // label. rowOfLabel returns the first match, so the second of two equal labels could not be
    // found by name.
    for (const TMeasureInfo& m : Records)
        for (std::size_t i = 0; i < m.Labels.size(); ++i)
            for (std::size_t j = i + 1; j < m.Labels.size(); ++j)
                if (m.Labels[i] == m.Labels[j])
                    return false;
    return true;
}
static_assert(labelsAreDistinct(), "no two rows of a measure share a label");

// The groups of the measure panel, top to bottom: caption label, caption and rows
// of buttons. Which button stands where is the business of the records.
struct GroupFrame {
    std::string_view CaptionLabel;
    std::string_view Caption;
    int ButtonRows;
};
constexpr GroupFrame GroupFrames[] = {
    {"Label5", "기본 및 자주 사용하는 도량형", 3}, {"Label6", "에너지/빛 관련 도량형", 3},
    {"Label7", "물리/기계 관련 도량형", 2},        {"Label8", "기계공학 관련 도량형", 4},
    {"Label9", "방사선 관련 도량형", 2},
};
static_assert(std::size(GroupFrames) == MeasureGroupCount);

// Every record stands on a place of its group's rows, and no two on one.
constexpr bool placesAreDistinct() {
    for (std::size_t i = 0; i < std::size(Records); ++i) {
        const TMeasureInfo& m = Records[i];
        if (m.Group < 1 || m.Group > MeasureGroupCount || m.ButtonRow < 1 ||
            m.ButtonRow > GroupFrames[m.Group - 1].ButtonRows || m.ButtonColumn < 1 ||
            m.ButtonColumn > MeasureGroupColumns)
            return false;
        for (std::size_t j = 0; j < i; ++j)
            if (Records[j].Group == m.Group && Records[j].ButtonRow == m.ButtonRow &&
                Records[j].ButtonColumn == m.ButtonColumn)
                return false;
    }
    return true;
}
static_assert(placesAreDistinct(), "every button on a place of its group's rows, one a place");

constexpr int placeOrder(const PanelPlace& p) {
    return (p.Row - 1) * MeasureGroupColumns + p.Column - 1;
}

constexpr std::size_t buttonsInGroup(int group) {
    std::size_t n = 0;
    for (const TMeasureInfo& m : Records)
        n += m.Group == group ? 1 : 0;
    return n;
}

// A group's codes in reading order, row by row, left to right.
template <int Group>
constexpr auto codesOfGroup() {
    std::array<int, buttonsInGroup(Group)> codes{};
    std::size_t n = 0;
    for (int order = 0; order < GroupFrames[Group - 1].ButtonRows * MeasureGroupColumns; ++order)
        for (const TMeasureInfo& m : Records)
            if (m.Group == Group && placeOrder({m.Group, m.ButtonRow, m.ButtonColumn}) == order)
                codes[n++] = m.Code;
    return codes;
}

template <int Group>
constexpr auto GroupCodes = codesOfGroup<Group>();

template <int Group>
constexpr MeasureGroup groupOf() {
    const GroupFrame& frame = GroupFrames[Group - 1];
    return {Group, frame.CaptionLabel, frame.Caption, frame.ButtonRows, GroupCodes<Group>};
}

constexpr MeasureGroup Groups[] = {groupOf<1>(), groupOf<2>(), groupOf<3>(), groupOf<4>(),
                                   groupOf<5>()};
static_assert(std::size(Groups) == MeasureGroupCount);

constexpr std::size_t placeCount() {
    std::size_t n = 0;
    for (const GroupFrame& frame : GroupFrames)
        n += static_cast<std::size_t>(frame.ButtonRows * MeasureGroupColumns);
    return n;
}
static_assert(placeCount() >= std::size(Records),
              "more measures than places: the panel needs another row");

// The places no record takes, in reading order.
constexpr auto SparePlaces = [] {
    std::array<PanelPlace, placeCount() - std::size(Records)> spares{};
    std::size_t n = 0;
    for (int group = 1; group <= MeasureGroupCount; ++group)
        for (int row = 1; row <= GroupFrames[group - 1].ButtonRows; ++row)
            for (int column = 1; column <= MeasureGroupColumns; ++column) {
                bool taken = false;
                for (const TMeasureInfo& m : Records)
                    taken = taken ||
                            (m.Group == group && m.ButtonRow == row && m.ButtonColumn == column);
                if (!taken)
                    spares[n++] = {group, row, column};
            }
    return spares;
}();

// The measure list: the records' list names and codes, in code order.
constexpr auto MeasureListNames = [] {
    std::array<std::string_view, std::size(Records)> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = Records[i].ListName;
    return names;
}();

constexpr auto MeasureListCodes = [] {
    std::array<std::uint16_t, std::size(Records)> codes{};
    for (std::size_t i = 0; i < codes.size(); ++i)
        codes[i] = static_cast<std::uint16_t>(Records[i].Code);
    return codes;
}();

// Names and codes pair up by index. The names repeat the captions of the records with these codes,
// so a changed caption has to be changed here too.
constexpr std::string_view DefaultFavouriteNames[] = {"체적", "유량", "질량", "압력", "온도"};
constexpr std::int32_t DefaultFavouriteCodes[] = {3, 4, 7, 12, 15};
static_assert(std::size(DefaultFavouriteNames) == DefaultFavouriteCount);
static_assert(std::size(DefaultFavouriteCodes) == DefaultFavouriteCount);

} // namespace

// The result points into the constant array, so it stays valid for the whole run and the caller
// does not own it. The range test comes before the subtraction, so 0, negative codes and 55 give
// nullptr without touching the array.
const TMeasureInfo* findMeasure(int code) {
    if (code < 1 || code > MeasureCount)
        return nullptr;
    return &Records[code - 1];
}

std::span<const TMeasureInfo> allMeasures() {
    return Records;
}

// A linear search that compares labels byte for byte: in the vacuum measure "psia" gives row 16,
// while "PSIA" gives nothing. Other names of a unit are not consulted here.
std::optional<std::size_t> rowOfLabel(const TMeasureInfo& measure, std::string_view label) {
    const auto it = std::find(measure.Labels.begin(), measure.Labels.end(), label);
    if (it == measure.Labels.end())
        return std::nullopt;
    return static_cast<std::size_t>(it - measure.Labels.begin());
}

std::optional<std::size_t> rowOfLabel(int code, std::string_view label) {
    const TMeasureInfo* measure = findMeasure(code);
    if (measure == nullptr)
        return std::nullopt;
    return rowOfLabel(*measure, label);
}
std::span<const MeasureGroup> measureGroups() {
    return Groups;
}
std::span<const PanelPlace> sparePlaces() {
    return SparePlaces;
}
std::span<const std::string_view> measureListNames() {
    return MeasureListNames;
}
std::span<const std::uint16_t> measureListCodes() {
    return MeasureListCodes;
}
std::span<const std::string_view> defaultFavouriteNames() {
    return DefaultFavouriteNames;
}
std::span<const std::int32_t> defaultFavouriteCodes() {
    return DefaultFavouriteCodes;
}
std::span<const double> vacuumAtmosphere() {
    return VacuumAtmosphere;
}

} // namespace telvaro
