// The unit commonly meant where a name fits several units of the catalogue ("ton",
// "gal", "oz", "g"), each with the reason, for the unit finder. Named by the row's
// label, never by its row number.
#pragma once

#include <span>
#include <string_view>

namespace telvaro {

struct UnitPreference {
    int Code;                // measure code
    std::string_view Label;  // the preferred row's label
    std::string_view Reason; // why a Korean user means this one
};

std::span<const UnitPreference> unitPreferences();

// A measure's name that, typed alone or beside a unit, means one of its units: "시간"
// is the measure of time and, in "시간 분", the hour. The finder matches it as the
// unit's alias; exact lookups by name (candidateRows) keep it the measure's.
struct EverydayName {
    int Code;
    std::string_view Label; // the unit's row label
    std::string_view Name;  // the measure's name it is read from
    std::string_view Reason;
};

std::span<const EverydayName> everydayNames();

} // namespace telvaro
