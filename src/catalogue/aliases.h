// Other names of the measures and units: English names, everyday abbreviations and
// Korean words, for the unit finder. An entry names what it belongs to by the row's
// label (or, for the measure itself, its caption), so rows may move without it.
#pragma once

#include <span>
#include <string_view>

namespace telvaro {

struct UnitAlias {
    int Code;               // measure code
    std::string_view Label; // the label of a row of that measure, or the measure's caption
    std::string_view Names; // the other names, separated by "|"
};

// All entries, in catalogue order: by code, the measure before its rows, rows in order.
std::span<const UnitAlias> unitAliases();

} // namespace telvaro
