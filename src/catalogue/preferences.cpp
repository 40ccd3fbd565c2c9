// The preferences table, in catalogue order. A preference only orders matches that are
// otherwise equal: it never lifts a beginning above a whole name.
#include "preferences.h"

namespace telvaro {
namespace {

constexpr UnitPreference Preferences[] = {
    {3, "gal(US)", "the gallon of fuel, paint and the oil trade in Korea is the US gallon"},
    {3, "fl oz(US)", "recipes and food labels give US fluid ounces"},
    {7, "ton(metric)", "a ton in Korea is the metric ton of 1,000 kg"},
    {7, "oz(ounce)", "oz alone is the ounce of weight; a fluid ounce is written fl oz"},
};

} // namespace

std::span<const UnitPreference> unitPreferences() {
    return Preferences;
}

} // namespace telvaro
