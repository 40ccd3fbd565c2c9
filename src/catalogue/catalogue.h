// The measure catalogue: the fixed knowledge of what the converter can convert.
//
// MeasureCount measures (54 in this release), each named by its measure code
// 1..MeasureCount, with the button that selects it in the main window, the button's caption, its
// name in the measure list, the measure group, the conversion kind and the unit table. Everything
// here is constant data compiled into the program; nothing is read or computed at start.
//
// Texts are UTF-8. The unit labels use, besides ASCII and Hangul, the single
// characters "²" U+00B2, "³" U+00B3, "μ" U+03BC (Greek small letter mu, not the
// micro sign), "Δ" U+0394, "γ" U+03B3, "℃" U+2103 and "℉" U+2109.
#pragma once

#include "telvaro/measure_count.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace telvaro {

// The number of records in measures.cpp, counted by the build: a new record is the
// only place a new measure is counted.
inline constexpr int MeasureCount = TELVARO_MEASURE_COUNT;

enum class ConversionKind {
    Linear,      // value × Factors[from] / Factors[to]
    Temperature, // offset formulas between four scales (code 15)
    Vacuum,      // through the standard atmosphere in each unit (code 44)
};

// One row of a unit table. The tables are written as arrays of these rows; a record's
// Labels and Factors are their two columns, laid out at compile time.
struct TUnitEntry {
    std::string_view Label;
    double Factor; // size of one unit of the row in the reference unit; 0 where the
                   // measure converts by formula and has no factor table
};

// One catalogue record.
struct TMeasureInfo {
    int Code;
    std::string_view ButtonName; // name of the measure's button, e.g. "BtnLength"
    std::string_view Caption;    // the button's caption, also the title of the unit lists
    std::string_view ListName;   // name in the measure list; differs for codes 19, 30, 51
    int Group;                   // measure group 1..5
    int ButtonRow;               // place of the button within its group, 1-based
    int ButtonColumn;
    ConversionKind Kind;
    std::span<const std::string_view> Labels; // row labels, in list order
    std::span<const double> Factors;          // parallel to Labels; empty unless Linear

    std::size_t rowCount() const { return Labels.size(); }
    TUnitEntry row(std::size_t i) const { return {Labels[i], Factors.empty() ? 0.0 : Factors[i]}; }
};

// The record for a measure code, or nullptr for a code outside 1..MeasureCount.
const TMeasureInfo* findMeasure(int code);

// All records in code order (record i has code i + 1).
std::span<const TMeasureInfo> allMeasures();

// The row of a measure whose label is `label`; nothing where no row has that label
// or, by code, no measure has the code.
std::optional<std::size_t> rowOfLabel(const TMeasureInfo& measure, std::string_view label);
std::optional<std::size_t> rowOfLabel(int code, std::string_view label);

// A framed group of measure buttons in the main window's measure panel.
struct MeasureGroup {
    int Number;                    // 1..5, top to bottom
    std::string_view CaptionLabel; // name of the caption label, e.g. "Label5"
    std::string_view Caption;      // text of the caption label
    int ButtonRows;                // rows of four buttons
    std::span<const int> Codes;    // measure codes in reading order, from the records
};

inline constexpr int MeasureGroupCount = 5;
inline constexpr int MeasureGroupColumns = 4;
std::span<const MeasureGroup> measureGroups();

// A place of the measure panel: group, row and column, 1-based.
struct PanelPlace {
    int Group;
    int Row;
    int Column;
};

// The places of the groups' rows that no measure takes, in reading order: the
// disabled spare buttons stand there.
std::span<const PanelPlace> sparePlaces();

// The measure list offered by the favourites dialog, made from the records: entry i
// holds the list name and the code of measure i + 1.
std::span<const std::string_view> measureListNames();
std::span<const std::uint16_t> measureListCodes();

// The favourites shown when there is no favourites file.
inline constexpr int DefaultFavouriteCount = 5;
std::span<const std::string_view> defaultFavouriteNames();
std::span<const std::int32_t> defaultFavouriteCodes();

// Vacuum pressure (code 44): one standard atmosphere expressed in each row's unit.
// Rows 0..7 are vacuum readings, rows 8..16 absolute pressures.
inline constexpr int VacuumRowCount = 17;
inline constexpr int VacuumFirstAbsoluteRow = 8;
std::span<const double> vacuumAtmosphere();

inline constexpr int AngleCode = 13;
inline constexpr int TemperatureCode = 15;
inline constexpr int VacuumCode = 44;
inline constexpr int TemperatureDifferenceCode = 54;

} // namespace telvaro
