// The program's errors: one base carrying the message, and the texts of file errors.
#include "errors/errors.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <string>

using namespace telvaro;
using namespace std::string_literals;

namespace {

// The message of whatever the action throws, taken through the common base.
std::string messageOf(void (*action)()) {
    try {
        action();
    } catch (const Error& error) {
        return error.message();
    }
    return "(no error)";
}

} // namespace

TEST(Errors, EveryErrorCarriesItsMessageInTheBase) {
    EXPECT_EQ(messageOf([] { throw InvalidValueError("1\0x"s); }),
              "'1\0x' is not a valid floating point value"s);
    EXPECT_EQ(messageOf([] { throw OverflowError(); }), "Floating point overflow");
    EXPECT_EQ(messageOf([] { throw InOutError("Invalid numeric input"); }),
              "Invalid numeric input");
    EXPECT_EQ(messageOf([] { throwFileError(EACCES); }), "File access denied");
    // A file error is no conversion error.
    EXPECT_THROW(
        try { throwFileError(ENOSPC); } catch (const ConversionError&){}, InOutError);
}

TEST(Errors, FileErrorTexts) {
    EXPECT_EQ(ioErrorText(EACCES), "File access denied");
    EXPECT_EQ(ioErrorText(ENOENT), "File not found");
    EXPECT_EQ(ioErrorText(ENOSPC), "Disk full");
}
