// What both front ends that list the catalogue as text (telvaro-cli and the
// WebAssembly module) say about it: the name of a conversion kind, the value of
// the factor column of a unit row, and the messages for a measure or unit that is
// not known. Each front end writes the numbers as text itself.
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

// "unknown measure '<name>'; ..." and "unknown unit '<name>' for measure <code>
// (<caption>); ...", each pointing to the command that lists what is known.
std::string unknownMeasureMessage(std::string_view name);
std::string unknownUnitMessage(const TMeasureInfo& measure, std::string_view name);

} // namespace telvaro
