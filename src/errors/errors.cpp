/*
 * Builds the message texts of the error classes and maps operating-system error numbers to a few
 * fixed texts, falling back on the system's own wording.
 */
#include "errors.h"

#include <cerrno>
#include <cstring>

namespace telvaro {

namespace {
// Starts with the closing quote; text() relies on its length, so the message must end with exactly
// this.
constexpr std::string_view InvalidValueEnd = "' is not a valid floating point value";

std::string invalidValueMessage(std::string_view text) {
    std::string message;
    message.reserve(1 + text.size() + InvalidValueEnd.size());
    message += '\'';
    message += text;
    message += InvalidValueEnd;
    return message;
}
} // namespace

InvalidValueError::InvalidValueError(std::string_view text)
    : ConversionError(invalidValueMessage(text)) {}

// Cuts off the opening quote and the fixed ending: for "1x" the message has 1 + 2 +
// InvalidValueEnd.size() bytes, leaving 2. The view is valid only while some copy of the error
// keeps the shared message alive.
std::string_view InvalidValueError::text() const {
    const std::string& whole = message();
    return std::string_view(whole).substr(1, whole.size() - 1 - InvalidValueEnd.size());
}

OverflowError::OverflowError() : ConversionError("Floating point overflow") {}

std::string ioErrorText(int errnum) {
    switch (errnum) {
    case ENOENT:
        return "File not found";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return "File access denied";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Disk full";
    default:
        return std::strerror(errnum);
    }
}

void throwFileError(int errnum) {
    throw InOutError(ioErrorText(errnum));
}

std::string errorReportText(std::string_view message) {
    // An empty message stays empty; "Disk full" becomes "Disk full.".
    std::string report(message);
    // Every byte of a multi-byte character (0x80 and above) sorts after '.'.
    if (!report.empty() && static_cast<unsigned char>(report.back()) > '.')
        report += '.';
    return report;
}

} // namespace telvaro
