/*
 * Builds the messages of the conversion errors and ends report texts with a full stop where
 * needed.
 */
#include "errors.h"

namespace telvaro {

namespace {
std::string invalidValueMessage(std::string_view text) {
    std::string message;
    // The fixed wording takes 38 bytes, so 40 covers it without regrowth.
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}
} // namespace

InvalidValueError::InvalidValueError(std::string_view text)
    : ConversionError(invalidValueMessage(text)), text_(text) {}

OverflowError::OverflowError() : ConversionError("Floating point overflow") {}

std::string errorReportText(std::string_view message) {
    // "value" becomes "value.", while an ending such as ')' or '!' sorts below '.' and stays.
    std::string report(message);
    // Every byte of a multi-byte character (0x80 and above) sorts after '.'.
    if (!report.empty() && static_cast<unsigned char>(report.back()) > '.')
        report += '.';
    return report;
}

} // namespace telvaro
