// Other names of the measures and units: English names, everyday abbreviations and
// Korean words, for the unit finder. Read them against the unit tables: each entry
// repeats the label (or, for a measure, the caption) it belongs to.
#pragma once

#include <span>
#include <string_view>

namespace telvaro {

struct UnitAlias {
    int Code;               // measure code
    int Row;                // 0-based row of the unit table; -1 for the measure itself
    std::string_view Label; // that row's label, or the measure's caption
    std::string_view Names; // the other names, separated by "|"
};

// All entries, in catalogue order: by code, the measure before its rows, rows in order.
std::span<const UnitAlias> unitAliases();

} // namespace telvaro
