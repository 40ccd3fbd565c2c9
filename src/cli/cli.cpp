#include "cli.h"

#include "catalogue/catalogue.h"
#include "engine/conversion.h"
#include "engine/errors.h"
#include "engine/number_text.h"
#include "finder/finder.h"
#include "telvaro/version.h"
#include "terminal_text.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace telvaro::cli {

namespace {

constexpr std::string_view ProgramName = "telvaro-cli";

constexpr std::string_view HelpText =
    "Usage: telvaro-cli COMMAND [ARGUMENTS]\n"
    "Converts values between the units of 54 measures.\n"
    "\n"
    "Commands:\n"
    "  measures             list the measures, one per line: code, caption,\n"
    "                       measure-list name, group, conversion kind (linear,\n"
    "                       temperature or vacuum) and number of units\n"
    "  units MEASURE        list the units of a measure, one per line: row, label\n"
    "                       and factor (the standard atmosphere for vacuum\n"
    "                       pressure, - for temperature)\n"
    "  convert MEASURE FROM TO [VALUE ...]\n"
    "                       convert each VALUE or, when none is given, each line\n"
    "                       of standard input, and print the general and the\n"
    "                       scientific display separated by a tab\n"
    "  convert FROM TO [VALUE ...]\n"
    "                       the same in the one measure whose units FROM and TO\n"
    "                       name (telvaro-cli convert 평 m2 3)\n"
    "  table MEASURE FROM [VALUE ...]\n"
    "                       convert each value to every unit of the measure: one\n"
    "                       line per unit with row, label, general and scientific\n"
    "                       display\n"
    "  find QUERY ...       list the measures and units the words find, best first:\n"
    "                       code, caption, row and label (row and label empty for\n"
    "                       a measure; a pair such as 'psi to kPa' adds the second\n"
    "                       row and label)\n"
    "\n"
    "MEASURE is a measure code 1..54, a caption or a measure-list name. FROM and TO\n"
    "are a row number counted from 0 or an exact unit label.\n"
    "Without MEASURE, and in 'table', FROM and TO may also be any name that names\n"
    "one unit exactly, whatever its case or width: an English name or abbreviation\n"
    "(kilometre, sq ft, psi), m2 for m², a romanisation (pyeong). Where a name fits\n"
    "several units, the commands that pick each are shown and the exit status is 2.\n"
    "'find' also matches beginnings, Hangul letters and initial consonants (ㄷㅂ),\n"
    "romanisations and one typo; it exits with 1 when nothing matches.\n"
    "Fields are separated by tabs. Values are read and written with the decimal\n"
    "separator of the locale (LC_ALL, LC_NUMERIC, LANG).\n"
    "A value that cannot be converted leaves its output line empty and is reported\n"
    "on standard error; the other values are still converted.\n"
    "\n"
    "Options:\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a value could not be converted or reading or\n"
    "writing failed, 2 for an unknown command, measure or unit or wrong arguments.\n";

constexpr std::string_view VersionText = "telvaro-cli " TELVARO_VERSION "\n";

constexpr std::size_t OutputBufferSize = 128 * 1024;
constexpr std::size_t InputBlockSize = 128 * 1024;
// Room for one result line: both displays, the tab and the line end.
constexpr std::size_t ResultLineSize = 2 * DisplayBufferSize + 2;

// Everything written to standard output goes through one large buffer. The first
// failing write ends all output: the error is kept and reported once.
class Output {
public:
    explicit Output(std::FILE* file)
        : file_(file), buffer_(new char[OutputBufferSize]), end_(buffer_.get()) {}

    bool failed() const { return error_ != 0; }
    int error() const { return error_; }

    void write(std::string_view text) {
        if (text.empty())
            return;
        if (text.size() > room()) {
            flush();
            if (text.size() > OutputBufferSize) {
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
    bool flush() {
        send(buffer_.get(), static_cast<std::size_t>(end_ - buffer_.get()));
        end_ = buffer_.get();
        if (!failed() && std::fflush(file_) != 0)
            error_ = errno != 0 ? errno : EIO;
        return !failed();
    }

private:
    std::size_t room() const {
        return OutputBufferSize - static_cast<std::size_t>(end_ - buffer_.get());
    }

    void send(const char* data, std::size_t size) {
        if (failed() || size == 0)
            return;
        errno = 0;
        if (std::fwrite(data, 1, size, file_) != size)
            error_ = errno != 0 ? errno : EIO;
    }

    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    char* end_;
    int error_ = 0;
};

// One report line on standard error. Its bytes go out exactly as given, except
// to a terminal, which is shown control characters as visible escapes
// (terminal_text.h), so that a quoted input cannot command it. A line that fits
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

// Writes one report line: "telvaro-cli: ", the text and then tail.
void report(std::FILE* err, std::string_view text, std::string_view tail = {}) {
    ReportLine line(err);
    line.add(ProgramName);
    line.add(": ");
    line.add(text);
    line.add(tail);
    line.end();
}

// Reports an error as errorReportText() has it, without copying the
// message (which may quote an input line of any length): that function looks at
// the last character only, so it is given that one alone.
void reportError(std::FILE* err, std::string_view message) {
    if (message.empty()) {
        report(err, errorReportText(message));
        return;
    }
    const std::string last = errorReportText(message.substr(message.size() - 1));
    report(err, message.substr(0, message.size() - 1), last);
}

int usageError(std::FILE* err, std::string_view text) {
    std::string message(text);
    message += "; try 'telvaro-cli --help'";
    report(err, message);
    return ExitUsage;
}

bool parseRowNumber(std::string_view text, std::size_t& number) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    return ec == std::errc{} && end == text.data() + text.size();
}

const TMeasureInfo* lookUpMeasure(std::string_view name) {
    if (std::size_t code = 0; parseRowNumber(name, code))
        return code <= static_cast<std::size_t>(MeasureCount) ? findMeasure(static_cast<int>(code))
                                                              : nullptr;
    for (const TMeasureInfo& measure : allMeasures())
        if (measure.Caption == name || measure.ListName == name)
            return &measure;
    return nullptr;
}

bool lookUpRow(const TMeasureInfo& measure, std::string_view name, std::size_t& row) {
    if (parseRowNumber(name, row))
        return row < measure.rowCount();
    for (std::size_t i = 0; i < measure.rowCount(); ++i) {
        if (measure.Labels[i] == name) {
            row = i;
            return true;
        }
    }
    return false;
}

int unknownMeasure(std::FILE* err, std::string_view name) {
    std::string message = "unknown measure '";
    message += name;
    message += "'; 'telvaro-cli measures' lists the codes, captions and measure-list names";
    report(err, message);
    return ExitUsage;
}

int unknownUnit(std::FILE* err, const TMeasureInfo& measure, std::string_view name) {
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
    report(err, message);
    return ExitUsage;
}

// Ends a command: everything buffered must reach the stream.
int finish(Output& out, std::FILE* err, int status) {
    if (!out.flush()) {
        std::string message = "cannot write standard output: ";
        message += std::strerror(out.error());
        report(err, message);
        return ExitFailure;
    }
    return status;
}

std::string_view kindName(ConversionKind kind) {
    switch (kind) {
    case ConversionKind::Linear:
        return "linear";
    case ConversionKind::Temperature:
        return "temperature";
    case ConversionKind::Vacuum:
        return "vacuum";
    }
    return "linear";
}

void writeNumber(Output& out, std::size_t n) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, n);
    out.write(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

int listMeasures(Output& out, std::FILE* err) {
    for (const TMeasureInfo& measure : allMeasures()) {
        writeNumber(out, static_cast<std::size_t>(measure.Code));
        out.put('\t');
        out.write(measure.Caption);
        out.put('\t');
        out.write(measure.ListName);
        out.put('\t');
        writeNumber(out, static_cast<std::size_t>(measure.Group));
        out.put('\t');
        out.write(kindName(measure.Kind));
        out.put('\t');
        writeNumber(out, measure.rowCount());
        out.put('\n');
    }
    return finish(out, err, ExitSuccess);
}

int listUnits(const TMeasureInfo& measure, Output& out, std::FILE* err) {
    const std::span<const double> atmosphere = vacuumAtmosphere();
    for (std::size_t row = 0; row < measure.rowCount(); ++row) {
        writeNumber(out, row);
        out.put('\t');
        out.write(measure.Labels[row]);
        out.put('\t');
        if (measure.Kind == ConversionKind::Temperature) {
            out.put('-');
        } else {
            const double value =
                measure.Kind == ConversionKind::Vacuum ? atmosphere[row] : measure.Factors[row];
            char text[32];
            const auto result = std::to_chars(text, text + sizeof text, value);
            out.write(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
        }
        out.put('\n');
    }
    return finish(out, err, ExitSuccess);
}

// Converts one value after another between two rows of one measure, the way the
// main window converts its input field.
class ValueConverter {
public:
    ValueConverter(const TMeasureInfo& measure, std::size_t from, std::size_t to, char separator,
                   Output& out, std::FILE* err)
        : measure_(measure), from_(from), to_(to), separator_(separator), out_(out), err_(err) {}

    bool anyFailed() const { return anyFailed_; }

    // One output line per value: an empty value gives an empty line, a value that
    // fails gives an empty line here and its error report on err.
    void convert(std::string_view text) {
        if (text.empty()) {
            out_.put('\n');
            return;
        }
        try {
            const Extended value = parseValue(text, separator_);
            const DecimalDigits digits = decimalDigits(convertMeasure(measure_, value, from_, to_));
            char* p = out_.reserve(ResultLineSize);
            p += formatGeneral(digits, separator_, p);
            *p++ = '\t';
            p += formatScientific(digits, separator_, p);
            *p++ = '\n';
            out_.commit(p);
        } catch (const Error& error) {
            anyFailed_ = true;
            out_.put('\n');
            // The results so far go out first, so that the report stands after
            // them where both streams end up in one place.
            out_.flush();
            reportError(err_, error.message());
        }
    }

private:
    const TMeasureInfo& measure_;
    std::size_t from_;
    std::size_t to_;
    char separator_;
    Output& out_;
    std::FILE* err_;
    bool anyFailed_ = false;
};

// Reads the stream in large blocks and hands each line to the converter, without
// its line end (LF, or CR LF). A last line without LF is a line too. The buffer
// grows only to hold the longest line. Returns 0, or the errno of a failed read.
template <class LineConverter>
int convertLines(std::FILE* in, LineConverter& converter, Output& out) {
    std::size_t capacity = InputBlockSize;
    std::unique_ptr<char[]> buffer(new char[capacity]);
    std::size_t begin = 0;   // start of the line not yet converted
    std::size_t scanned = 0; // bytes from begin known to hold no LF
    std::size_t end = 0;     // end of the data read
    const int fd = ::fileno(in);

    for (;;) {
        if (end == capacity) {
            if (begin > 0) {
                std::memmove(buffer.get(), buffer.get() + begin, end - begin);
                end -= begin;
                begin = 0;
            } else {
                std::unique_ptr<char[]> larger(new char[capacity * 2]);
                std::memcpy(larger.get(), buffer.get(), end);
                buffer = std::move(larger);
                capacity *= 2;
            }
        }
        // Whatever is converted goes out before the next read may wait for input.
        if (!out.flush())
            return 0;

        std::size_t got = 0;
        if (fd >= 0) {
            ssize_t n;
            do {
                n = ::read(fd, buffer.get() + end, capacity - end);
            } while (n < 0 && errno == EINTR);
            if (n < 0)
                return errno;
            got = static_cast<std::size_t>(n);
        } else {
            errno = 0;
            got = std::fread(buffer.get() + end, 1, capacity - end, in);
            if (got == 0 && std::ferror(in))
                return errno != 0 ? errno : EIO;
        }
        if (got == 0)
            break;
        end += got;

        const char* const data = buffer.get();
        while (const void* found =
                   std::memchr(data + begin + scanned, '\n', end - begin - scanned)) {
            const std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(found) - data);
            std::size_t lineEnd = lf;
            if (lineEnd > begin && data[lineEnd - 1] == '\r')
                --lineEnd;
            converter.convert(std::string_view(data + begin, lineEnd - begin));
            if (out.failed())
                return 0;
            begin = lf + 1;
            scanned = 0;
        }
        scanned = end - begin;
    }
    if (end > begin)
        converter.convert(std::string_view(buffer.get() + begin, end - begin));
    return 0;
}

// Converts the values of the arguments or the lines of `in` with a converter and
// ends the command the way 'convert' does.
template <class LineConverter>
int convertAll(LineConverter& converter, std::span<const std::string_view> values, std::FILE* in,
               Output& out, std::FILE* err) {
    if (!values.empty()) {
        for (const std::string_view value : values) {
            converter.convert(value);
            if (out.failed())
                break;
        }
    } else if (const int readError = convertLines(in, converter, out); readError != 0) {
        finish(out, err, ExitFailure);
        std::string message = "cannot read standard input: ";
        message += std::strerror(readError);
        report(err, message);
        return ExitFailure;
    }
    return finish(out, err, converter.anyFailed() ? ExitFailure : ExitSuccess);
}

int convertCommand(std::span<const std::string_view> args, std::FILE* in, Output& out,
                   std::FILE* err, char separator) {
    const TMeasureInfo* measure = lookUpMeasure(args[0]);
    if (measure == nullptr)
        return unknownMeasure(err, args[0]);
    std::size_t from = 0;
    if (!lookUpRow(*measure, args[1], from))
        return unknownUnit(err, *measure, args[1]);
    std::size_t to = 0;
    if (!lookUpRow(*measure, args[2], to))
        return unknownUnit(err, *measure, args[2]);

    ValueConverter converter(*measure, from, to, separator, out, err);
    return convertAll(converter, args.subspan(3), in, out, err);
}

// ---- Names found by the unit finder: find, table, convert without a measure ----

// A word of a command line as the shell reads it back: bare where it is plain,
// else in single quotes, or, where it holds a byte a terminal must not be shown
// (terminal_text.h), in $'...' with that byte as \xHH.
void writeShellWord(Output& out, std::string_view word) {
    const bool plain =
        !word.empty() && word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                "abcdefghijklmnopqrstuvwxyz"
                                                "0123456789.,+-_/:=@%^") == std::string_view::npos;
    if (plain) {
        out.write(word);
        return;
    }
    if (terminalSafePrefix(word) == word.size()) {
        out.put('\'');
        for (const char c : word) {
            if (c == '\'')
                out.write("'\\''");
            else
                out.put(c);
        }
        out.put('\'');
        return;
    }
    out.write("$'");
    while (!word.empty()) {
        const std::size_t safe = terminalSafePrefix(word);
        for (const char c : word.substr(0, safe)) {
            if (c == '\'' || c == '\\')
                out.put('\\');
            out.put(c);
        }
        if (safe == word.size())
            break;
        static constexpr char Hex[] = "0123456789abcdef";
        const auto b = static_cast<unsigned char>(word[safe]);
        const char escape[4] = {'\\', 'x', Hex[b >> 4], Hex[b & 15]};
        out.write(std::string_view(escape, 4));
        word.remove_prefix(safe + 1);
    }
    out.put('\'');
}

bool onlyDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The rows of a measure a name stands for: a row number or an exact label as
// before, else whatever names the finder takes for exactly this unit.
std::vector<std::size_t> rowsNamed(const TMeasureInfo& measure, std::string_view name) {
    std::size_t row = 0;
    if (lookUpRow(measure, name, row))
        return {row};
    if (onlyDigits(name))
        return {}; // a row number, even one too large to read, is never a name
    return finder::candidateRows(measure.Code, name);
}

// What could be meant, as the commands that pick each: "telvaro-cli convert 3 7 5 1".
struct Choice {
    int code;
    std::size_t from;
    std::size_t to;
};

int reportChoices(std::string_view message, std::string_view command,
                  const std::vector<Choice>& choices, bool withTo,
                  std::span<const std::string_view> values, std::FILE* err) {
    report(err, message);
    Output list(err);
    for (const Choice& c : choices) {
        list.write(ProgramName);
        list.put(' ');
        list.write(command);
        list.put(' ');
        writeNumber(list, static_cast<std::size_t>(c.code));
        list.put(' ');
        writeNumber(list, c.from);
        if (withTo) {
            list.put(' ');
            writeNumber(list, c.to);
        }
        for (const std::string_view value : values) {
            list.put(' ');
            writeShellWord(list, value);
        }
        list.put('\n');
    }
    list.flush();
    return ExitUsage;
}

// telvaro-cli find QUERY...: the finder's matches, best first.
int findCommand(std::span<const std::string_view> words, Output& out, std::FILE* err) {
    std::string query;
    for (const std::string_view word : words) {
        if (!query.empty())
            query += ' ';
        query += word;
    }
    const std::vector<finder::Match> matches = finder::find(query);
    for (const finder::Match& m : matches) {
        writeNumber(out, static_cast<std::size_t>(m.measure));
        out.put('\t');
        out.write(findMeasure(m.measure)->Caption);
        out.put('\t');
        if (m.row)
            writeNumber(out, *m.row);
        out.put('\t');
        out.write(m.label);
        if (m.isPair()) {
            out.put('\t');
            writeNumber(out, *m.toRow);
            out.put('\t');
            out.write(m.toLabel);
        }
        out.put('\n');
    }
    return finish(out, err, matches.empty() ? ExitFailure : ExitSuccess);
}

// One value converted to every unit of a measure: a line per unit with its row,
// label and both displays. A value that cannot be read gives one empty line; a unit
// the value cannot be converted to leaves its displays empty; either is reported.
class TableConverter {
public:
    TableConverter(const TMeasureInfo& measure, std::size_t from, char separator, Output& out,
                   std::FILE* err)
        : measure_(measure), from_(from), separator_(separator), out_(out), err_(err) {}

    bool anyFailed() const { return anyFailed_; }

    void convert(std::string_view text) {
        if (text.empty()) {
            out_.put('\n');
            return;
        }
        Extended value;
        try {
            value = parseValue(text, separator_);
        } catch (const Error& error) {
            fail(error);
            return;
        }
        for (std::size_t row = 0; row < measure_.rowCount() && !out_.failed(); ++row) {
            writeNumber(out_, row);
            out_.put('\t');
            out_.write(measure_.Labels[row]);
            out_.put('\t');
            try {
                const DecimalDigits digits =
                    decimalDigits(convertMeasure(measure_, value, from_, row));
                char* p = out_.reserve(ResultLineSize);
                p += formatGeneral(digits, separator_, p);
                *p++ = '\t';
                p += formatScientific(digits, separator_, p);
                *p++ = '\n';
                out_.commit(p);
            } catch (const Error& error) {
                out_.put('\t');
                fail(error);
            }
        }
    }

private:
    void fail(const Error& error) {
        anyFailed_ = true;
        out_.put('\n');
        out_.flush();
        reportError(err_, error.message());
    }

    const TMeasureInfo& measure_;
    std::size_t from_;
    char separator_;
    Output& out_;
    std::FILE* err_;
    bool anyFailed_ = false;
};

// telvaro-cli table MEASURE FROM [VALUE...]
int tableCommand(std::span<const std::string_view> args, std::FILE* in, Output& out, std::FILE* err,
                 char separator) {
    const TMeasureInfo* measure = lookUpMeasure(args[0]);
    if (measure == nullptr)
        return unknownMeasure(err, args[0]);
    const std::vector<std::size_t> rows = rowsNamed(*measure, args[1]);
    if (rows.empty())
        return unknownUnit(err, *measure, args[1]);
    const std::span<const std::string_view> values = args.subspan(2);
    if (rows.size() > 1) {
        std::vector<Choice> choices;
        for (const std::size_t row : rows)
            choices.push_back({measure->Code, row, 0});
        std::string message = "'";
        message += args[1];
        message += "' names more than one unit of measure ";
        message += std::to_string(measure->Code);
        message += " (";
        message += measure->Caption;
        message += "); each of these commands picks one:";
        return reportChoices(message, "table", choices, false, values, err);
    }
    TableConverter converter(*measure, rows.front(), separator, out, err);
    return convertAll(converter, values, in, out, err);
}

// The measures, and their rows, where two names both name units.
std::vector<Choice> unitPairsNamed(std::string_view from, std::string_view to) {
    std::vector<Choice> choices;
    if (onlyDigits(from) || onlyDigits(to))
        return choices; // a row number belongs to a measure named before it
    for (const TMeasureInfo& measure : allMeasures()) {
        const std::vector<std::size_t> fromRows = rowsNamed(measure, from);
        if (fromRows.empty())
            continue;
        const std::vector<std::size_t> toRows = rowsNamed(measure, to);
        for (const std::size_t f : fromRows)
            for (const std::size_t t : toRows)
                choices.push_back({measure.Code, f, t});
    }
    return choices;
}

// telvaro-cli convert FROM TO [VALUE...], the measure being the one whose table
// holds both units. Returns -1 when the first argument may still be a measure (or
// the names fit nothing), so that the command goes on as 'convert MEASURE ...'.
int convertByUnitNames(std::span<const std::string_view> args, std::FILE* in, Output& out,
                       std::FILE* err, char separator) {
    if (args.size() < 2 || lookUpMeasure(args[0]) != nullptr)
        return -1;
    const std::vector<Choice> choices = unitPairsNamed(args[0], args[1]);
    if (choices.empty())
        return -1;
    const std::span<const std::string_view> values = args.subspan(2);
    if (choices.size() > 1) {
        std::string message = "'";
        message += args[0];
        message += "' and '";
        message += args[1];
        message += "' fit more than one pair of units; each of these commands picks one:";
        return reportChoices(message, "convert", choices, true, values, err);
    }
    const Choice& c = choices.front();
    ValueConverter converter(*findMeasure(c.code), c.from, c.to, separator, out, err);
    return convertAll(converter, values, in, out, err);
}

int dispatch(std::span<const std::string_view> args, std::FILE* in, Output& out, std::FILE* err,
             char separator) {
    if (args.empty())
        return usageError(err, "no command given");
    const std::string_view command = args[0];
    const std::span<const std::string_view> rest = args.subspan(1);

    if (command == "--help" || command == "-h") {
        out.write(HelpText);
        return finish(out, err, ExitSuccess);
    }
    if (command == "--version") {
        out.write(VersionText);
        return finish(out, err, ExitSuccess);
    }
    if (command == "measures") {
        if (!rest.empty())
            return usageError(err, "'measures' takes no arguments");
        return listMeasures(out, err);
    }
    if (command == "units") {
        if (rest.size() != 1)
            return usageError(err, "'units' needs one MEASURE");
        const TMeasureInfo* measure = lookUpMeasure(rest[0]);
        if (measure == nullptr)
            return unknownMeasure(err, rest[0]);
        return listUnits(*measure, out, err);
    }
    if (command == "convert") {
        if (const int status = convertByUnitNames(rest, in, out, err, separator); status >= 0)
            return status;
        if (rest.size() < 3)
            return usageError(err, "'convert' needs MEASURE FROM TO");
        return convertCommand(rest, in, out, err, separator);
    }
    if (command == "find") {
        if (rest.empty())
            return usageError(err, "'find' needs a QUERY");
        return findCommand(rest, out, err);
    }
    if (command == "table") {
        if (rest.size() < 2)
            return usageError(err, "'table' needs MEASURE FROM");
        return tableCommand(rest, in, out, err, separator);
    }
    std::string message = "unknown command '";
    message += command;
    message += '\'';
    return usageError(err, message);
}

} // namespace

int run(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err,
        char decimalSeparator) {
    try {
        Output output(out);
        return dispatch(args, in, output, err, decimalSeparator);
    } catch (const Error& error) {
        // The conversions report their own errors line by line; any other error
        // of the program ends the run with its report.
        reportError(err, error.message());
        return ExitFailure;
    } catch (const std::bad_alloc&) {
        // Nothing more may be allocated here.
        std::fputs("telvaro-cli: out of memory\n", err);
        std::fflush(err);
        return ExitFailure;
    }
}

} // namespace telvaro::cli
