/*
 * Buffers results for one stream and writes single report lines to another. Result bytes gather in
 * Output until flush() or an oversized write passes them to send(), which does nothing once an
 * error is stored. finish() belongs at the end of a command, since it flushes what remains and
 * turns a stored error into a report and ExitFailure. Reports go through ReportLine, which shares
 * no state with Output.
 */
#include "output.h"

#include "cli.h"
#include "errors/errors.h"
#include "terminal_text.h"

#include <cerrno>
#include <charconv>
#include <string>
#include <unistd.h>

namespace telvaro::cli {

bool Output::flush() {
    send(buffer_.get(), static_cast<std::size_t>(end_ - buffer_.get()));
    // Emptied even after a failure, so that write() and put() find room again; the bytes are
    // dropped.
    end_ = buffer_.get();
    if (!failed() && std::fflush(file_) != 0)
        error_ = errno != 0 ? errno : EIO;
    return !failed();
}

void Output::send(const char* data, std::size_t size) {
    if (failed() || size == 0)
        return;
    // A stale errno must not pass for this call's error, and EIO replaces zero, which failed()
    // would read as success.
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size)
        error_ = errno != 0 ? errno : EIO;
}

void writeNumber(Output& out, std::size_t n) {
    // The largest 64-bit value has 20 digits, so to_chars has room; it adds no terminator, hence
    // the length from result.ptr.
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, n);
    out.write(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

namespace {

// One report line on standard error, escaped for a terminal. A line that fits
// the buffer goes out in a single write; a longer one in pieces, never copied
// whole.
class ReportLine {
public:
    explicit ReportLine(std::FILE* err) : err_(err), terminal_(::isatty(::fileno(err)) == 1) {}

    void add(std::string_view text) {
        if (!terminal_) {
            addBytes(text);
            return;
        }
        while (!text.empty()) {
            const std::size_t safe = terminalSafePrefix(text);
            addBytes(text.substr(0, safe));
            if (safe == text.size())
                break;
            char escape[TerminalEscapeSize];
            addBytes(std::string_view(
                escape, terminalEscape(static_cast<unsigned char>(text[safe]), escape)));
            // Drops the shown prefix and the escaped byte: with a, tab, b, safe is 1, two bytes go
            // and b remains.
            text.remove_prefix(safe + 1);
        }
    }

    void end() {
        addBytes("\n");
        flush();
        std::fflush(err_);
    }

private:
    static constexpr std::size_t Size = 8192;

    void addBytes(std::string_view bytes) {
        if (bytes.empty())
            return;
        if (bytes.size() > Size - used_) {
            // Earlier bytes must leave first, or an oversized piece written directly would
            // overtake them.
            flush();
            if (bytes.size() > Size) {
                std::fwrite(bytes.data(), 1, bytes.size(), err_);
                return;
            }
        }
        std::memcpy(buffer_ + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }

    void flush() {
        if (used_ > 0)
            std::fwrite(buffer_, 1, used_, err_);
        used_ = 0;
    }

    std::FILE* err_;
    bool terminal_;
    std::size_t used_ = 0;
    char buffer_[Size];
};

} // namespace

void report(std::FILE* err, std::string_view text, std::string_view tail) {
    ReportLine line(err);
    line.add(ProgramName);
    line.add(": ");
    line.add(text);
    line.add(tail);
    line.end();
}

// errorReportText() looks at the last character only, so it is given that one
// alone.
void reportError(std::FILE* err, std::string_view message) {
    // An empty message has no last character, and size() - 1 would wrap round.
    if (message.empty()) {
        report(err, errorReportText(message));
        return;
    }
    // "bad" goes out as "ba" and then "d.".
    const std::string last = errorReportText(message.substr(message.size() - 1));
    report(err, message.substr(0, message.size() - 1), last);
}

int usageError(std::FILE* err, std::string_view text) {
    std::string message(text);
    message += "; try 'telvaro-cli --help'";
    report(err, message);
    return ExitUsage;
}

int finish(Output& out, std::FILE* err, int status) {
    if (!out.flush()) {
        std::string message = "cannot write standard output: ";
        message += std::strerror(out.error());
        report(err, message);
        return ExitFailure;
    }
    return status;
}

} // namespace telvaro::cli
