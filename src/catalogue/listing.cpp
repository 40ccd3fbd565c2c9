#include "catalogue/listing.h"

namespace telvaro {

std::string_view kindName(ConversionKind kind) {
    switch (kind) {
    case ConversionKind::Linear:
        return "linear";
    case ConversionKind::Temperature:
        return "temperature";
    case ConversionKind::Vacuum:
        return "vacuum";
    }
    // Reached only when the value is none of the three enumerators; it keeps every path returning
    // a word.
    return "linear";
}

std::optional<double> factorColumn(const TMeasureInfo& measure, std::size_t row) {
    switch (measure.Kind) {
    case ConversionKind::Temperature:
        return std::nullopt;
    case ConversionKind::Vacuum:
        // The record of this measure has no factors, so row() would give 0 here. The row is not
        // range-checked and must be below VacuumRowCount.
        return vacuumAtmosphere()[row];
    case ConversionKind::Linear:
        break;
    }
    return measure.row(row).Factor;
}

std::string_view lookupFaultCode(LookupFault fault) {
    return fault == LookupFault::UnknownMeasure ? "unknown-measure" : "unknown-unit";
}

} // namespace telvaro
