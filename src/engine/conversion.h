// The three conversion kinds. Every function takes an already parsed value and the
// 0-based source and target rows, works in 80-bit extended arithmetic one rounded
// operation at a time, and throws OverflowError when a result leaves its range.
#pragma once

#include "catalogue/catalogue.h"
#include "extended.h"

#include <cstddef>

namespace telvaro {
inline namespace TELVARO_EXTENDED_ABI {

// (fromFactor × value) / toFactor: the multiplication first, the ratio of the two
// factors is never formed.
Extended convertLinear(Extended value, double fromFactor, double toFactor);

// The offset formulas between Celsius, Fahrenheit, kelvin and Rankine, rows 0..3,
// each evaluated strictly left to right; the same row returns the value itself.
Extended convertTemperature(Extended value, std::size_t from, std::size_t to);

// Vacuum readings (rows 0..7) and absolute pressures (rows 8..16) through the
// standard atmosphere of each unit, with the intermediate held as a double.
Extended convertVacuum(Extended value, std::size_t from, std::size_t to);

// Converts by the measure's kind; rows must be valid rows of its table.
Extended convertMeasure(const TMeasureInfo& measure, Extended value, std::size_t from,
                        std::size_t to);

} // namespace TELVARO_EXTENDED_ABI
} // namespace telvaro
