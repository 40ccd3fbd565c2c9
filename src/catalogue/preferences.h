// The unit commonly meant where a name fits several units of the catalogue equally
// well ("ton", "gal", "oz"), each with the reason, for the unit finder. Named by the
// row's label, never by its row number.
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

} // namespace telvaro
