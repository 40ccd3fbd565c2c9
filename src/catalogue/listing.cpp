/*
 * Turns catalogue records into the words and values of a text listing. The conversion kind gives a
 * fixed word and decides where the number beside a unit row comes from, while two builders
 * assemble error text from the name the caller passes in. None of the functions keeps state or
 * prints, so they can be called in any order.
 */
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

std::string unknownMeasureMessage(std::string_view name) {
    std::string message = "unknown measure '";
    message += name;
    message += "'; 'telvaro-cli measures' lists the codes, captions and measure-list names";
    return message;
}

std::string unknownUnitMessage(const TMeasureInfo& measure, std::string_view name) {
    const std::string code = std::to_string(measure.Code);
    std::string message = "unknown unit '";
    message += name;
    message += "' for measure ";
    message += code;
    message += " (";
    message += measure.Caption;
    message += "); 'telvaro-cli units ";
    message += code;
    message += "' lists its rows and labels";
    return message;
}

} // namespace telvaro
