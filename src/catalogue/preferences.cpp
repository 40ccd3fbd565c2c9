// The preferences table, in catalogue order. A preference only orders matches that are
// otherwise equal: it never lifts a beginning above a whole name.
#include "preferences.h"

namespace telvaro {
namespace {

constexpr UnitPreference Preferences[] = {
    {3, "gal(US)", "the gallon of fuel, paint and the oil trade in Korea is the US gallon"},
    {3, "fl oz(US)", "recipes and food labels give US fluid ounces"},
    {7, "kg", "키로 and 킬로 alone are the kilogram in speech; a kilometre is said in full"},
    {7, "ton(metric)", "a ton in Korea is the metric ton of 1,000 kg"},
    {7, "oz(ounce)", "oz alone is the ounce of weight; a fluid ounce is written fl oz"},
    {9, "dyne", "the dyne is a force; the mass table's dyne is the mass one dyne weighs"},
    {10, "therm(US)", "gas is billed and reported in US therms; the EU therm is seldom met"},
    {11, "Hp(UK)", "hp of engines and motors is the mechanical horsepower of 745.7 W"},
    {23, "N-m", "N·m is written for a torque; an energy is given in J"},
    {23, "kg.f-m", "kgf·m (kg·m) is the torque of car and bolt data"},
    {23, "lb.f-ft", "lb·ft and ft·lb are torques of tools and engines"},
    {23, "lb.f-in", "in·lb is the torque of small fasteners"},
};

} // namespace

std::span<const UnitPreference> unitPreferences() {
    return Preferences;
}

} // namespace telvaro
