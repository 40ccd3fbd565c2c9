// Every error the program reports. Each carries the message the user is shown;
// only the front ends decide how to show it (the window's error box, the
// command-line tool's line on standard error), and both take it from message().
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace telvaro {

// Base of every error the program reports.
class Error : public std::exception {
public:
    explicit Error(std::string message)
        : message_(std::make_shared<const std::string>(std::move(message))) {}
    // Copied, never moved from: an error moved from would be left without a message.
    Error(const Error&) = default;
    Error& operator=(const Error&) = default;
    const char* what() const noexcept override { return message_->c_str(); }
    // The whole message; unlike what(), it keeps any NUL of a quoted input.
    const std::string& message() const { return *message_; }

private:
    // Held once, as a message may quote an input of any length; shared, so that
    // copying the error cannot throw.
    std::shared_ptr<const std::string> message_;
};

// Base of every error that stops a conversion.
class ConversionError : public Error {
public:
    using Error::Error;
};

// The input text is not a number: "'<text>' is not a valid floating point value",
// the text quoted exactly as typed.
class InvalidValueError : public ConversionError {
public:
    explicit InvalidValueError(std::string_view text);
    // The text as given (a view into the message, which quotes it).
    std::string_view text() const;
};

// A result beyond the range of its format: "Floating point overflow".
class OverflowError : public ConversionError {
public:
    OverflowError();
};

// A file that cannot be read or written, or whose content is malformed: "Invalid
// numeric input", "File access denied", "Disk full", ...
class InOutError : public Error {
public:
    using Error::Error;
};

// The report text of an operating-system error number.
std::string ioErrorText(int errnum);

// Throws the InOutError of an operating-system error number.
[[noreturn]] void throwFileError(int errnum);

// The text of an error report: the message, with a "." appended when its last
// character sorts after "." (so not after ".", "!", "," or a blank).
std::string errorReportText(std::string_view message);

} // namespace telvaro
