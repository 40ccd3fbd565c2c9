// The command-line tool's handling of arguments and standard input, for any bytes.
//
// Input layout: byte 0 holds the number of arguments in its low three bits (0..7)
// and the decimal separator in bit 3 (clear: ".", set: ","); then the arguments,
// each ended by a NUL; whatever follows is standard input, NULs included.
//
// Checked: no crash, no hang (libFuzzer's -timeout), an exit status of 0, 1 or 2;
// for convert: one output line per value, each line empty or the two displays
// separated by a tab, an error report exactly when the status says so, and, where
// the measure and the rows are given as numbers, every line what the engine gives
// for that value; for table: a line per unit and value; for find: lines that start
// with a measure code and its caption, and status 1 exactly when there are none.
#include "catalogue/catalogue.h"
#include "cli/cli.h"
#include "display_grammar.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "errors/errors.h"
#include "finder/finder.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s\n  \"%.*s\"\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// A stream written to memory; its text is complete once the stream is closed.
class MemoryOutput {
public:
    MemoryOutput() : file_(open_memstream(&data_, &size_)) {
        if (file_ == nullptr)
            std::abort();
    }
    ~MemoryOutput() {
        close();
        std::free(data_);
    }
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    std::FILE* file() const { return file_; }
    std::string_view close() {
        if (file_ != nullptr) {
            std::fclose(file_);
            file_ = nullptr;
        }
        return std::string_view(data_, size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        if (lf == std::string_view::npos) {
            lines.push_back(text);
            break;
        }
        lines.push_back(text.substr(0, lf));
        text.remove_prefix(lf + 1);
    }
    return lines;
}

std::optional<std::size_t> smallNumber(std::string_view text) {
    std::size_t n = 0;
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != text.npos)
        return std::nullopt;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// What the tool prints for one value between two rows of a measure.
std::string expectedLine(const telvaro::TMeasureInfo& measure, std::size_t from, std::size_t to,
                         std::string_view text, char sep) {
    if (text.empty())
        return {};
    try {
        const telvaro::Extended value =
            telvaro::convertMeasure(measure, telvaro::parseValue(text, sep), from, to);
        return telvaro::formatGeneral(value, sep) + '\t' + telvaro::formatScientific(value, sep);
    } catch (const telvaro::ConversionError&) {
        return {};
    }
}

// The measure a command-line name stands for: a code, a caption or a list name.
const telvaro::TMeasureInfo* namedMeasure(std::string_view name) {
    if (!name.empty() && name.find_first_not_of("0123456789") == name.npos) {
        // Leading zeros of any length; a number too large for size_t names nothing.
        std::size_t code = 0;
        const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
        if (ec != std::errc{} || end != name.data() + name.size() ||
            code > static_cast<std::size_t>(telvaro::MeasureCount))
            return nullptr;
        return telvaro::findMeasure(static_cast<int>(code));
    }
    for (const telvaro::TMeasureInfo& m : telvaro::allMeasures())
        if (m.Caption == name || m.ListName == name)
            return &m;
    return nullptr;
}

// The values of a command: the arguments from `first` on, else the lines of the
// input without their line end (LF, or CR LF; a CR at the very end without an LF
// belongs to the last line).
std::vector<std::string_view> valuesOf(std::span<const std::string_view> args, std::size_t first,
                                       std::string_view payload) {
    std::vector<std::string_view> values(args.begin() + static_cast<std::ptrdiff_t>(first),
                                         args.end());
    if (values.empty()) {
        values = splitLines(payload);
        const bool lastEnded = !payload.empty() && payload.back() == '\n';
        for (std::size_t i = 0; i < values.size(); ++i) {
            std::string_view& line = values[i];
            if ((i + 1 < values.size() || lastEnded) && !line.empty() && line.back() == '\r')
                line.remove_suffix(1);
        }
    }
    return values;
}

// Standard error without the notes that say how a number first was read or that
// standard input was left unread: they come with a run that succeeds.
std::string withoutNotes(std::string_view err) {
    static constexpr std::string_view Notes[] = {
        "' read as the value to convert, not as measure ",
        ", but standard input held no values; 'convert ",
        "telvaro-cli: standard input is not read: the value comes with the units\n"};
    std::string kept;
    for (const std::string_view line : splitLines(err)) {
        bool note = false;
        for (const std::string_view n : Notes)
            note = note || std::string(line).append("\n").find(n) != std::string::npos;
        if (!note)
            kept.append(line).append("\n");
    }
    return kept;
}

void checkConvert(std::span<const std::string_view> args, std::string_view payload,
                  std::string_view out, std::string_view rawErr, int status, char sep) {
    if (args.size() < 4 || status == telvaro::cli::ExitUsage)
        return;
    const std::string err = withoutNotes(rawErr);
    // Without a measure ("convert FROM TO VALUE...") the values start one earlier.
    const bool measureGiven = namedMeasure(args[1]) != nullptr;
    const std::size_t first = measureGiven ? 4 : 3;
    std::vector<std::string_view> values = valuesOf(args, first, payload);
    bool fromArguments = args.size() > first;
    const std::vector<std::string_view> lines = splitLines(out);
    // "convert VALUE FROM TO" converts the one value first, also after a measure
    // code whose measure does not have the two units.
    // Its units may be names of several words ("convert 1200 sq ft m2").
    if (args.size() >= 4 && lines.size() == 1 && values.size() != 1) {
        values.assign(1, args[1]);
        fromArguments = true;
    }
    if (lines.size() != values.size() || (!out.empty() && out.back() != '\n'))
        fail("convert: not one output line per value", out);
    if ((status == telvaro::cli::ExitSuccess) != err.empty())
        fail("convert: the exit status and the error reports disagree", err);

    const telvaro::TMeasureInfo* measure = nullptr;
    const auto code = measureGiven ? smallNumber(args[1]) : std::nullopt;
    const auto from = smallNumber(args[2]);
    const auto to = smallNumber(args[3]);
    if (code && from && to)
        measure = telvaro::findMeasure(static_cast<int>(*code));

    bool anyFailed = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            anyFailed = anyFailed || !values[i].empty();
            continue;
        }
        const std::size_t tab = line.find('\t');
        telvaro::fuzz::DisplayParts parts;
        if (tab == line.npos ||
            !telvaro::fuzz::checkGeneralDisplay(line.substr(0, tab), sep, parts) ||
            !telvaro::fuzz::checkScientificDisplay(line.substr(tab + 1), sep, parts))
            fail("convert: a line is not the two displays", line);
        // A value argument is read as the finder reads one ("2,500", "１２"); a line
        // of standard input as the engine does.
        const std::string value =
            fromArguments ? telvaro::finder::readValue(values[i], {sep, sep == ',' ? '.' : ','})
                                .value_or(std::string(values[i]))
                          : std::string(values[i]);
        if (measure != nullptr && expectedLine(*measure, *from, *to, value, sep) != line)
            fail("convert: a line differs from the engine's result", line);
    }
    if (anyFailed != (status == telvaro::cli::ExitFailure))
        fail("convert: the exit status does not tell whether a value failed", err);
}

// The measure whose labels the lines from `at` on begin with, row by row (the one
// with the most rows where the labels of one begin another's).
const telvaro::TMeasureInfo* measureOfLines(const std::vector<std::string_view>& lines,
                                            std::size_t at) {
    const telvaro::TMeasureInfo* found = nullptr;
    for (const telvaro::TMeasureInfo& m : telvaro::allMeasures()) {
        bool all = at + m.rowCount() <= lines.size();
        for (std::size_t row = 0; all && row < m.rowCount(); ++row) {
            const std::string prefix =
                std::to_string(row) + '\t' + std::string(m.Labels[row]) + '\t';
            all = lines[at + row].substr(0, prefix.size()) == prefix;
        }
        if (all && (found == nullptr || m.rowCount() > found->rowCount()))
            found = &m;
    }
    return found;
}

// table [MEASURE] FROM [VALUE...]: per value an empty line (an empty value, or one
// that cannot be read) or a line per unit, its row, its label and both displays or
// none. Without a measure, the units are those of one measure, the same for every
// value.
void checkTable(std::span<const std::string_view> args, std::string_view payload,
                std::string_view out, std::string_view err, int status, char sep) {
    if (args.size() < 2 || status == telvaro::cli::ExitUsage)
        return;
    const telvaro::TMeasureInfo* measure = namedMeasure(args[1]);
    const bool measureGiven = measure != nullptr && args.size() >= 3;
    if ((status == telvaro::cli::ExitSuccess) != err.empty())
        fail("table: the exit status and the error reports disagree", err);
    const std::vector<std::string_view> lines = splitLines(out);
    if (!out.empty() && out.back() != '\n')
        fail("table: the output does not end a line", out);
    if (!measureGiven)
        measure = nullptr;
    std::vector<std::string_view> values = valuesOf(args, measureGiven ? 3 : 2, payload);
    // "table 25평": the value before the name is the one value, when none follows.
    const telvaro::finder::FindResult glued =
        telvaro::finder::findWithValue(args[1], 1, {sep, '\0'});
    if (!measureGiven && args.size() == 2 && !glued.value.empty())
        values.assign(1, glued.value);
    // A value argument is read as the finder reads one ("1,040.10", "１２"); a line
    // of standard input as the engine does.
    const bool fromArguments = args.size() > (measureGiven ? 3u : 2u);
    std::size_t at = 0;
    for (const std::string_view given : values) {
        const std::string value =
            fromArguments ? telvaro::finder::readValue(given, {sep, sep == ',' ? '.' : ','})
                                .value_or(std::string(given))
                          : std::string(given);
        bool readable = !value.empty();
        if (readable) {
            try {
                telvaro::parseValue(value, sep);
            } catch (const telvaro::ConversionError&) {
                readable = false;
            }
        }
        if (!readable) {
            if (at >= lines.size() || !lines[at].empty())
                fail("table: no empty line for a value without units", value);
            ++at;
            continue;
        }
        if (measure == nullptr && (measure = measureOfLines(lines, at)) == nullptr)
            fail("table: the lines are not the units of a measure", out);
        for (std::size_t row = 0; row < measure->rowCount(); ++row, ++at) {
            const std::string prefix =
                std::to_string(row) + '\t' + std::string(measure->Labels[row]) + '\t';
            if (at >= lines.size() || lines[at].substr(0, prefix.size()) != prefix)
                fail("table: a unit's line is missing or has another row", value);
            const std::string_view displays = lines[at].substr(prefix.size());
            const std::size_t tab = displays.find('\t');
            telvaro::fuzz::DisplayParts parts;
            if (displays != "\t" &&
                (tab == displays.npos ||
                 !telvaro::fuzz::checkGeneralDisplay(displays.substr(0, tab), sep, parts) ||
                 !telvaro::fuzz::checkScientificDisplay(displays.substr(tab + 1), sep, parts)))
                fail("table: a line is not a unit and its two displays", lines[at]);
        }
    }
    if (at != lines.size())
        fail("table: more lines than values and units", out);
}

// find QUERY...: lines of code, caption, row and label (and a second row and
// label for a pair); status 1 exactly when there are none.
void checkFind(std::string_view out, int status) {
    if (status == telvaro::cli::ExitUsage)
        return;
    if ((status == telvaro::cli::ExitFailure) != out.empty())
        fail("find: the exit status does not tell whether anything matched", out);
    for (const std::string_view line : splitLines(out)) {
        const std::size_t tab = line.find('\t');
        const auto code = smallNumber(line.substr(0, tab));
        const telvaro::TMeasureInfo* m =
            code ? telvaro::findMeasure(static_cast<int>(*code)) : nullptr;
        if (m == nullptr ||
            line.substr(tab + 1, m->Caption.size() + 1) != std::string(m->Caption) + '\t')
            fail("find: a line does not start with a code and its caption", line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t argumentCount = data[0] & 7u;
    const char sep = (data[0] & 8u) != 0 ? ',' : '.';
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string_view> args;
    while (args.size() < argumentCount && !rest.empty()) {
        const std::size_t nul = rest.find('\0');
        args.push_back(rest.substr(0, nul));
        rest.remove_prefix(nul == rest.npos ? rest.size() : nul + 1);
    }
    const std::string_view payload = rest;

    // fmemopen reads from a buffer it may not own for longer than the stream.
    std::string input(payload);
    std::FILE* in = fmemopen(input.data(), input.size(), "r");
    if (in == nullptr)
        std::abort();
    MemoryOutput out;
    MemoryOutput err;
    const int status = telvaro::cli::run(args, in, out.file(), err.file(), sep);
    std::fclose(in);
    const std::string_view outText = out.close();
    const std::string_view errText = err.close();

    if (status != telvaro::cli::ExitSuccess && status != telvaro::cli::ExitFailure &&
        status != telvaro::cli::ExitUsage)
        fail("exit status not 0, 1 or 2", std::to_string(status));
    if (status == telvaro::cli::ExitUsage && errText.empty())
        fail("a usage error without a report", outText);
    if (!args.empty() && args[0] == "convert")
        checkConvert(args, payload, outText, errText, status, sep);
    if (!args.empty() && args[0] == "table")
        checkTable(args, payload, outText, errText, status, sep);
    if (!args.empty() && args[0] == "find")
        checkFind(outText, status);
    return 0;
}
