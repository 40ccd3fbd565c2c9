// What both front ends that list the catalogue as text (telvaro-cli and the
// WebAssembly module) take from it: the name of a conversion kind, the value of
// the factor column of a unit row, and the code of a name that names no measure
// or no unit. Each front end writes the numbers as text and words the faults
// itself: telvaro-cli in English, pointing to its own listings; the module in the
// page's Korean.
#pragma once

#include "catalogue/catalogue.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace telvaro {

// "linear", "temperature" or "vacuum".
std::string_view kindName(ConversionKind kind);

// The factor column of a row: for vacuum pressure the standard atmosphere in the
// row's unit, for temperature none (the column shows "-"), else the row's factor.
std::optional<double> factorColumn(const TMeasureInfo& measure, std::size_t row);

// What a measure or unit given by name or number failed to name.
enum class LookupFault {
    UnknownMeasure, // no measure has the code, caption or list name
    UnknownUnit,    // no row of the measure has the number or name
};

// "unknown-measure" or "unknown-unit": the code a front end hands on with it.
std::string_view lookupFaultCode(LookupFault fault);

} // namespace telvaro
