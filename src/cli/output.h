// What telvaro-cli writes: its results through one large buffer, and its reports
// on standard error, a line each, beginning with the program's name.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace telvaro::cli {

inline constexpr std::string_view ProgramName = "telvaro-cli";

// Everything written to standard output goes through one large buffer. The first
// failing write ends all output: the error is kept and reported once.
class Output {
public:
    static constexpr std::size_t BufferSize = 128 * 1024;

    explicit Output(std::FILE* file)
        : file_(file), buffer_(new char[BufferSize]), end_(buffer_.get()) {}

    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

    void write(std::string_view text) {
        if (text.empty())
            return;
        if (text.size() > room()) {
            flush();
            if (text.size() > BufferSize) {
                send(text.data(), text.size());
                return;
            }
        }
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }

    void put(char c) {
        if (room() == 0)
            flush();
        *end_++ = c;
    }

    // A place for up to n bytes, then commit() with the end of what was written.
    char* reserve(std::size_t n) {
        if (n > room())
            flush();
        return end_;
    }
    void commit(char* end) { end_ = end; }

    // Hands the buffered bytes to the stream and flushes it, so that they are out
    // before an error report or before waiting for more input.
    bool flush();

private:
    std::size_t room() const { return BufferSize - static_cast<std::size_t>(end_ - buffer_.get()); }

    void send(const char* data, std::size_t size);

    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    char* end_;
    int error_ = 0;
};

// Writes n in decimal.
void writeNumber(Output& out, std::size_t n);

// Writes one report line: "telvaro-cli: ", the text and then tail. Its bytes go
// out exactly as given, except to a terminal, which is shown control characters
// as visible escapes (terminal_text.h), so that a quoted input cannot command it.
void report(std::FILE* err, std::string_view text, std::string_view tail = {});

// Reports an error message as errorReportText() has it, without copying the
// message (which may quote an input line of any length).
void reportError(std::FILE* err, std::string_view message);

// Reports wrong arguments with a pointer to --help; returns ExitUsage.
int usageError(std::FILE* err, std::string_view text);

// Ends a command: everything buffered must reach the stream. Returns status, or
// ExitFailure with its report when writing failed.
int finish(Output& out, std::FILE* err, int status);

} // namespace telvaro::cli
