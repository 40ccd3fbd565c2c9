// The usual partner of each measure: the unit a Korean user converts to when the
// finder brings a unit of that measure (평 → m², 돈 → g, ℉ → ℃, psi → kPa), and the
// second choice where the unit brought is the partner itself (m² → 평). Named by the
// rows' labels, never by row numbers.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace telvaro {

struct MeasurePartner {
    int Code;                // measure code
    std::string_view Label;  // the partner row's label
    std::string_view Second; // the row's label taken when the source is the partner
};

// One entry per measure, in code order.
std::span<const MeasurePartner> measurePartners();

// The row the target list takes when row `sourceRow` of measure `code` becomes the
// source: the partner, or the second choice when sourceRow is the partner. Nothing
// for a code outside 1..54 or a row past the table.
std::optional<std::size_t> partnerRow(int code, std::size_t sourceRow);

// The pair a measure opens on in the web edition: the conversion most users of that
// measure make (m → ft, 평 → m², ℃ → ℉), by labels.
struct EverydayPair {
    int Code;              // measure code
    std::string_view From; // the source row's label
    std::string_view To;   // the target row's label
};

// One entry per measure, in code order.
std::span<const EverydayPair> everydayPairs();

struct PairRows {
    std::size_t From;
    std::size_t To;
};

// The rows of the everyday pair of measure `code`; nothing for a code outside 1..54.
std::optional<PairRows> everydayPairRows(int code);

} // namespace telvaro
