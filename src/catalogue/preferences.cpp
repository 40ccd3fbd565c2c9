// The preferences table, in catalogue order. A preference orders matches that are
// otherwise equal, and among whole names (labels, their parts, whole aliases) matched
// with the same letters' case it puts the preferred unit first across measures: "g" is
// the gram before the g of gravity, while "G" stays the gauss. It never lifts a
// beginning above a whole name, nor a name matched without its case above one
// matched with it.
#include "preferences.h"

namespace telvaro {
namespace {

constexpr UnitPreference Preferences[] = {
    {1, "m(meter)", "m alone is the metre; the minute is written min"},
    {3, "gal(US)", "the gallon of fuel, paint and the oil trade in Korea is the US gallon"},
    {3, "fl oz(US)", "recipes and food labels give US fluid ounces"},
    {5, "s(sec)", "초 alone is the second of clocks; the angle's second is said 각초 or arcsec"},
    {5, "m(min)", "분 alone is the minute of clocks; the angle's minute is said with 도 beside it"},
    {5, "h(hour)", "시간 is the hour; the measure of time is chosen by its other names"},
    {5, "d(day)", "하루 and 일 are the day of the calendar"},
    {7, "gram", "g alone is the gram of scales, recipes and labels; gravity's g is said g-force"},
    {7, "kg", "키로 and 킬로 alone are the kilogram in speech; a kilometre is said in full"},
    {7, "ton(metric)", "a ton in Korea is the metric ton of 1,000 kg"},
    {7, "oz(ounce)", "oz alone is the ounce of weight; a fluid ounce is written fl oz"},
    {9, "dyne", "the dyne is a force; the mass table's dyne is the mass one dyne weighs"},
    {10, "therm(US)", "gas is billed and reported in US therms; the EU therm is seldom met"},
    {11, "Hp(UK)", "hp of engines and motors is the mechanical horsepower of 745.7 W"},
    {12, "kPa", "gauges, tyres and boilers read kPa in Korea; hPa is the weather's unit"},
    {23, "N-m", "N·m is written for a torque; an energy is given in J"},
    {23, "kg.f-m", "kgf·m (kg·m) is the torque of car and bolt data"},
    {23, "lb.f-ft", "lb·ft and ft·lb are torques of tools and engines"},
    {23, "lb.f-in", "in·lb is the torque of small fasteners"},
};

constexpr EverydayName EverydayNames[] = {
    {5, "h(hour)", "시간", "시간 of a clock or a timetable is the hour, as in 두 시간"},
};

} // namespace

std::span<const UnitPreference> unitPreferences() {
    return Preferences;
}

std::span<const EverydayName> everydayNames() {
    return EverydayNames;
}

} // namespace telvaro
