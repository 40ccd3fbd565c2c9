#include "commands.h"

#include "catalogue/catalogue.h"
#include "catalogue/listing.h"
#include "cli.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "errors/errors.h"
#include "finder/finder.h"
#include "line_input.h"
#include "telvaro/measure_count.h"
#include "telvaro/version.h"
#include "terminal_text.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace telvaro::cli {

namespace {

// Room for one result line: both displays, the tab and the line end.
constexpr std::size_t ResultLineSize = 2 * DisplayBufferSize + 2;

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

// A measure or unit the tool does not know, and the command that lists what it
// knows: "unknown measure '<name>'; ..." and "unknown unit '<name>' for measure
// <code> (<caption>); ...".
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

// telvaro-cli measures
int measuresCommand(CommandArgs args, const CommandContext& c) {
    if (!args.empty())
        return usageError(c.err, "'measures' takes no arguments");
    Output& out = c.out;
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
    return finish(out, c.err, ExitSuccess);
}

// telvaro-cli units MEASURE
int unitsCommand(CommandArgs args, const CommandContext& c) {
    if (args.size() != 1)
        return usageError(c.err, "'units' needs one MEASURE");
    const TMeasureInfo* found = lookUpMeasure(args[0]);
    if (found == nullptr)
        return unknownMeasure(c.err, args[0]);
    const TMeasureInfo& measure = *found;
    Output& out = c.out;
    for (std::size_t row = 0; row < measure.rowCount(); ++row) {
        writeNumber(out, row);
        out.put('\t');
        out.write(measure.Labels[row]);
        out.put('\t');
        if (const std::optional<double> factor = factorColumn(measure, row)) {
            char text[32];
            const auto result = std::to_chars(text, text + sizeof text, *factor);
            out.write(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
        } else {
            out.put('-');
        }
        out.put('\n');
    }
    return finish(out, c.err, ExitSuccess);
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

// True when standard input is a terminal: a person types there.
bool inputIsTerminal(const CommandContext& c) {
    const int in = ::fileno(c.in);
    return in >= 0 && ::isatty(in) == 1;
}

// True when standard input, not a terminal, holds values that can be seen without
// waiting: bytes left in a file, or bytes ready in a pipe. A pipe whose writer has
// not written yet looks empty.
bool inputHoldsValues(const CommandContext& c) {
    const int in = ::fileno(c.in);
    if (in < 0 || ::isatty(in) == 1)
        return false;
    struct stat st {};
    if (::fstat(in, &st) != 0)
        return false;
    if (S_ISREG(st.st_mode)) {
        const off_t at = ::lseek(in, 0, SEEK_CUR);
        return at >= 0 && at < st.st_size;
    }
    if (!S_ISFIFO(st.st_mode) && !S_ISSOCK(st.st_mode))
        return false; // /dev/null and other devices
    pollfd p{in, POLLIN, 0};
    int ready = 0;
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN) != 0 &&
           ::ioctl(in, FIONREAD, &ready) == 0 && ready > 0;
}

// A value argument as the finder reads a value: full-width digits, the thousands
// separator that goes with the decimal one ("2,500", "２５"), 만 and 천 after digits,
// a fraction; else the text as it is, for the engine to read or report.
std::string valueArgument(std::string_view text, char separator) {
    if (const std::optional<std::string> value =
            finder::readValue(text, finder::numberFormatFor(separator)))
        return *value;
    return std::string(text);
}

// Someone typing the values at a terminal is told, once, how to end them. Not
// where standard error goes elsewhere: there the line would not be read by them.
void hintAtTerminal(const CommandContext& c) {
    const int in = ::fileno(c.in);
    const int err = ::fileno(c.err);
    if (in < 0 || err < 0 || ::isatty(in) != 1 || ::isatty(err) != 1)
        return;
    // The key the terminal takes for the end of input, Ctrl+D unless set otherwise.
    char key = 'D';
    termios settings{};
    if (::tcgetattr(in, &settings) == 0 && settings.c_cc[VEOF] >= 1 && settings.c_cc[VEOF] <= 26)
        key = static_cast<char>('A' + settings.c_cc[VEOF] - 1);
    std::string text = "reading values, one per line; Ctrl+";
    text += key;
    text += " at the start of a line ends the input";
    report(c.err, text);
}

// How a run of convertAll() speaks of standard input it does not simply read.
struct InputNotes {
    std::string_view noInput; // reported where standard input held no line at all
    bool unreadInput = false; // the value came with the names ("convert 1 ft2 m2"):
                              // say so where standard input holds values too
};

// Converts the values of the arguments (read as the finder reads a value) or, when
// there are none, the lines of standard input with a converter and ends the command
// the way 'convert' does.
template <class LineConverter>
int convertAll(LineConverter& converter, CommandArgs values, const CommandContext& c,
               InputNotes notes = {}) {
    const std::string_view noInputNote = notes.noInput;
    if (!values.empty()) {
        // Values from both places: the one with the names wins, and standard input is
        // said to be left unread rather than ignored in silence.
        if (notes.unreadInput && inputHoldsValues(c))
            report(c.err, "standard input is not read: the value comes with the units");
        for (const std::string_view value : values) {
            converter.convert(valueArgument(value, c.decimalSeparator));
            if (c.out.failed())
                break;
        }
    } else {
        hintAtTerminal(c);
        LineInput input(c.in, c.out);
        std::string_view line;
        bool anyLine = false;
        while (input.next(line)) {
            anyLine = true;
            converter.convert(line);
            if (c.out.failed())
                break;
        }
        if (!anyLine && !noInputNote.empty() && input.error() == 0)
            report(c.err, noInputNote);
        if (input.error() != 0) {
            finish(c.out, c.err, ExitFailure);
            std::string message = "cannot read standard input: ";
            message += std::strerror(input.error());
            report(c.err, message);
            return ExitFailure;
        }
    }
    return finish(c.out, c.err, converter.anyFailed() ? ExitFailure : ExitSuccess);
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

// The measures with a unit of that name; none for a row number, which belongs to
// a measure named before it.
std::vector<int> measuresNaming(std::string_view name) {
    std::vector<int> codes;
    if (onlyDigits(name))
        return codes;
    for (const TMeasureInfo& measure : allMeasures())
        if (!rowsNamed(measure, name).empty())
            codes.push_back(measure.Code);
    return codes;
}

// Whether the words may be the units of one measure, row numbers included.
bool unitsOfOneMeasure(std::string_view from, std::string_view to) {
    for (const TMeasureInfo& measure : allMeasures())
        if (!rowsNamed(measure, from).empty() && !rowsNamed(measure, to).empty())
            return true;
    return false;
}

// A value as someone writes it before the units ("26.2 mile km"): blanks, then a
// digit, or a sign or the decimal separator before one. Whether it reads is up to
// the conversion, which reports it as for any other value.
bool looksLikeValue(std::string_view text, char separator) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos)
        return false;
    if (text[i] == '+' || text[i] == '-')
        ++i;
    if (i < text.size() && text[i] == separator)
        ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// A value glued to a name, or before it in the same argument ("5평", "120m2",
// "두 근"), as the finder reads it: the value for the engine, and the name after
// it. A thousands separator is not read, as in any other value.
struct GluedValue {
    std::string value;
    std::string_view name; // a part of the argument
};

std::optional<GluedValue> gluedValue(std::string_view word, char separator) {
    const finder::FindResult found = finder::findWithValue(word, 1, {separator, '\0'});
    // Only a value that begins the argument: the finder also reads one after a name
    // or among other words, which would leave words out here.
    const std::size_t first = std::min(word.find_first_not_of(" \t"), word.size());
    if (found.value.empty() || found.valueText.data() != word.data() + first)
        return std::nullopt;
    const auto end =
        static_cast<std::size_t>(found.valueText.data() - word.data()) + found.valueText.size();
    std::string_view name = word.substr(end);
    name.remove_prefix(std::min(name.find_first_not_of(" \t"), name.size()));
    name.remove_suffix(name.size() - (name.find_last_not_of(" \t") + 1));
    if (name.empty())
        return std::nullopt;
    return GluedValue{found.value, name};
}

std::string measureText(const TMeasureInfo& measure) {
    std::string text = "measure ";
    text += std::to_string(measure.Code);
    text += " (";
    text += measure.Caption;
    text += ')';
    return text;
}

// A unit asked for without a measure that no measure has.
int unknownUnitAnywhere(std::FILE* err, std::string_view name) {
    std::string message = "unknown unit '";
    message += name;
    message += "'; 'telvaro-cli find NAME' lists the units a name comes near";
    report(err, message);
    return ExitUsage;
}

// Two units asked for without a measure: the one no measure has, else the
// measures of each.
int noMeasureOfBoth(std::FILE* err, std::string_view from, std::string_view to) {
    const std::vector<int> fromCodes = measuresNaming(from);
    if (fromCodes.empty())
        return unknownUnitAnywhere(err, from);
    const std::vector<int> toCodes = measuresNaming(to);
    if (toCodes.empty())
        return unknownUnitAnywhere(err, to);
    const auto describe = [](std::string& message, std::string_view name,
                             const std::vector<int>& codes) {
        message += '\'';
        message += name;
        message += "' (";
        for (std::size_t i = 0; i < codes.size(); ++i) {
            if (i > 0)
                message += ", ";
            message += findMeasure(codes[i])->Caption;
        }
        message += ')';
    };
    std::string message = "no measure has units named both ";
    describe(message, from, fromCodes);
    message += " and ";
    describe(message, to, toCodes);
    report(err, message);
    return ExitUsage;
}

// What could be meant, as the commands that pick each, with what each converts:
// "telvaro-cli convert 3 7 5 1   # 체적: gal(UK) → liter".
struct Choice {
    int code;
    std::size_t from;
    std::size_t to;
};

int reportChoices(std::string_view message, std::string_view command,
                  const std::vector<Choice>& choices, bool withTo, CommandArgs values,
                  std::FILE* err) {
    report(err, message);
    Output list(err);
    for (const Choice& c : choices) {
        const TMeasureInfo& measure = *findMeasure(c.code);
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
        list.write("   # ");
        list.write(measure.Caption);
        list.write(": ");
        list.write(measure.Labels[c.from]);
        if (withTo) {
            list.write(" → ");
            list.write(measure.Labels[c.to]);
        }
        list.put('\n');
    }
    list.flush();
    return ExitUsage;
}

// telvaro-cli find QUERY...: the finder's matches, best first.
int findCommand(CommandArgs words, const CommandContext& c) {
    if (words.empty())
        return usageError(c.err, "'find' needs a QUERY");
    Output& out = c.out;
    std::string query;
    for (const std::string_view word : words) {
        if (!query.empty())
            query += ' ';
        query += word;
    }
    // A number before the names is the value a query carries, not a name; its
    // thousands separator is the one that goes with the decimal separator.
    const char separator = c.decimalSeparator;
    const std::vector<finder::Match> matches =
        finder::findWithValue(query, 0, finder::numberFormatFor(separator)).matches;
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
    return finish(out, c.err, matches.empty() ? ExitFailure : ExitSuccess);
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

// telvaro-cli table [MEASURE] FROM [VALUE...]
int tableCommand(CommandArgs args, const CommandContext& c) {
    if (args.empty())
        return usageError(c.err, "'table' needs MEASURE FROM");
    std::vector<Choice> choices;
    std::string message = "'";
    CommandArgs values;
    std::optional<GluedValue> glued;
    std::string_view gluedText; // the value of `glued`, as the one value to convert
    if (const TMeasureInfo* measure = lookUpMeasure(args[0])) {
        if (args.size() < 2)
            return usageError(c.err, "'table' needs MEASURE FROM");
        for (const std::size_t row : rowsNamed(*measure, args[1]))
            choices.push_back({measure->Code, row, 0});
        if (choices.empty())
            return unknownUnit(c.err, *measure, args[1]);
        message += args[1];
        message += "' names more than one unit of ";
        message += measureText(*measure);
        values = args.subspan(2);
    } else {
        // table FROM [VALUE...]: the measure of the one unit so named, the name
        // perhaps after a value ("25평"), which is converted when no other is given.
        std::string_view from = args[0];
        values = args.subspan(1);
        const auto addChoices = [&choices](std::string_view name) {
            if (onlyDigits(name))
                return; // a row number belongs to a measure named before it
            for (const TMeasureInfo& measure : allMeasures())
                for (const std::size_t row : rowsNamed(measure, name))
                    choices.push_back({measure.Code, row, 0});
        };
        addChoices(from);
        if (choices.empty() && (glued = gluedValue(from, c.decimalSeparator))) {
            addChoices(glued->name);
            if (!choices.empty()) {
                from = glued->name;
                gluedText = glued->value;
                if (values.empty())
                    values = CommandArgs(&gluedText, 1);
            }
        }
        if (choices.empty()) {
            // A word that is neither is taken for a measure where a unit or a row
            // number of one follows ("table length m").
            const bool unitFollows = args.size() >= 2 && unitsOfOneMeasure(args[1], args[1]);
            if (onlyDigits(args[0]) || unitFollows)
                return unknownMeasure(c.err, args[0]);
            return unknownUnitAnywhere(c.err, args[0]);
        }
        message += from;
        message += "' names more than one unit";
    }
    if (choices.size() > 1) {
        message += "; each of these commands picks one:";
        return reportChoices(message, "table", choices, false, values, c.err);
    }
    TableConverter converter(*findMeasure(choices.front().code), choices.front().from,
                             c.decimalSeparator, c.out, c.err);
    return convertAll(converter, values, c);
}

// The pairs of rows two names give in a measure.
std::vector<Choice> pairsIn(const TMeasureInfo& measure, std::string_view from,
                            std::string_view to) {
    std::vector<Choice> choices;
    const std::vector<std::size_t> fromRows = rowsNamed(measure, from);
    if (fromRows.empty())
        return choices;
    const std::vector<std::size_t> toRows = rowsNamed(measure, to);
    for (const std::size_t f : fromRows)
        for (const std::size_t t : toRows)
            choices.push_back({measure.Code, f, t});
    return choices;
}

// The measures, and their rows, where two names both name units.
std::vector<Choice> unitPairsNamed(std::string_view from, std::string_view to) {
    std::vector<Choice> choices;
    if (onlyDigits(from) || onlyDigits(to))
        return choices; // a row number belongs to a measure named before it
    for (const TMeasureInfo& measure : allMeasures()) {
        const std::vector<Choice> pairs = pairsIn(measure, from, to);
        choices.insert(choices.end(), pairs.begin(), pairs.end());
    }
    return choices;
}

// Converts between the one pair of rows the names give, or shows the commands
// that pick each (measure is the one given, if any).
int convertChoice(const std::vector<Choice>& choices, std::string_view from, std::string_view to,
                  const TMeasureInfo* measure, CommandArgs values, const CommandContext& c,
                  InputNotes notes = {}) {
    if (choices.size() > 1) {
        std::string message = "'";
        message += from;
        message += "' and '";
        message += to;
        message += "' fit more than one pair of units";
        if (measure != nullptr) {
            message += " of ";
            message += measureText(*measure);
        }
        message += "; each of these commands picks one:";
        return reportChoices(message, "convert", choices, true, values, c.err);
    }
    const Choice& choice = choices.front();
    ValueConverter converter(*findMeasure(choice.code), choice.from, choice.to, c.decimalSeparator,
                             c.out, c.err);
    return convertAll(converter, values, c, notes);
}

// The value a word written before a name stands for: a number as it is, or a
// Korean numeral word the finder reads before a name ("두" of "두 근").
std::optional<std::string> valueBefore(std::string_view word, std::string_view name,
                                       char separator) {
    if (looksLikeValue(word, separator) ||
        finder::readValue(word, finder::numberFormatFor(separator)))
        return valueArgument(word, separator);
    std::string words(word);
    words += ' ';
    words += name;
    const std::optional<GluedValue> numeral = gluedValue(words, separator);
    if (!numeral || numeral->name.size() != name.size())
        return std::nullopt;
    return numeral->value;
}

// telvaro-cli convert VALUE FROM TO, the value first as in GNU units. Returns -1
// when the arguments are not of this form.
int convertValueFirst(CommandArgs args, const CommandContext& c) {
    if (args.size() < 3)
        return -1;
    const std::optional<std::string> value = valueBefore(args[0], args[1], c.decimalSeparator);
    if (!value)
        return -1;
    const std::string_view text = *value;
    if (args.size() == 3) {
        const std::vector<Choice> choices = unitPairsNamed(args[1], args[2]);
        if (choices.empty())
            return -1;
        return convertChoice(choices, args[1], args[2], nullptr, CommandArgs(&text, 1), c,
                             {{}, true});
    }
    // Names of several words, unquoted: "convert 1200 sq ft m2". The one way of
    // cutting the words into two names that both name units of a measure.
    const auto joined = [&args](std::size_t from, std::size_t end) {
        std::string s;
        for (std::size_t i = from; i < end; ++i)
            s += (i == from ? "" : " ") + std::string(args[i]);
        return s;
    };
    std::optional<std::pair<std::string, std::string>> cut;
    for (std::size_t k = 2; k < args.size(); ++k) {
        std::string from = joined(1, k), to = joined(k, args.size());
        if (unitPairsNamed(from, to).empty())
            continue;
        if (cut)
            return -1; // two ways: no reading of these words
        cut.emplace(std::move(from), std::move(to));
    }
    if (!cut)
        return -1;
    return convertChoice(unitPairsNamed(cut->first, cut->second), cut->first, cut->second, nullptr,
                         CommandArgs(&text, 1), c, {{}, true});
}

// Why no form of 'convert' fits the arguments, pointing at the word that failed.
int convertFailure(CommandArgs args, const CommandContext& c) {
    if (args.size() < 2)
        return usageError(c.err, "'convert' needs MEASURE FROM TO");
    // A unit first, perhaps after a value: convert FROM TO. A row number after it
    // needs a measure.
    std::string_view first = args[0];
    if (measuresNaming(first).empty())
        if (const std::optional<GluedValue> glued = gluedValue(first, c.decimalSeparator);
            glued && !measuresNaming(glued->name).empty())
            first = glued->name;
    if (!measuresNaming(first).empty()) {
        if (onlyDigits(args[1]))
            return unknownMeasure(c.err, args[0]);
        return noMeasureOfBoth(c.err, first, args[1]);
    }
    // convert VALUE FROM TO with a name that fails.
    if (args.size() == 3 && valueBefore(args[0], args[1], c.decimalSeparator) &&
        !onlyDigits(args[1]) && !onlyDigits(args[2]) &&
        (!measuresNaming(args[1]).empty() || !measuresNaming(args[2]).empty()))
        return noMeasureOfBoth(c.err, args[1], args[2]);
    // A first word that is neither a measure nor a unit, before a unit: a measure
    // where the next two could be units of one ("convert foo bar 1"), else a unit.
    if (!measuresNaming(args[1]).empty() &&
        (args.size() < 3 || !unitsOfOneMeasure(args[1], args[2])))
        return unknownUnitAnywhere(c.err, args[0]);
    if (args.size() < 3)
        return usageError(c.err, "'convert' needs MEASURE FROM TO");
    return unknownMeasure(c.err, args[0]);
}

// telvaro-cli convert [MEASURE] FROM TO [VALUE...], convert VALUE FROM TO
int convertCommand(CommandArgs args, const CommandContext& c) {
    if (const TMeasureInfo* measure = args.empty() ? nullptr : lookUpMeasure(args[0])) {
        if (args.size() < 3)
            return usageError(c.err, "'convert' needs MEASURE FROM TO");
        const std::vector<Choice> choices = pairsIn(*measure, args[1], args[2]);
        // A number before two units that its measure has ("convert 12 psi kPa"):
        // typed at a terminal it is the value; otherwise it stays the measure, whose
        // values come from standard input, as scripts have always used it. Where the
        // other reading was possible, standard error says which was taken: at the
        // terminal, or when standard input held no value at all.
        std::string noInputNote;
        if (!choices.empty() && args.size() == 3)
            if (const std::optional<std::string> value =
                    valueBefore(args[0], args[1], c.decimalSeparator)) {
                const std::vector<Choice> valueChoices = unitPairsNamed(args[1], args[2]);
                if (!valueChoices.empty()) {
                    std::string note = "'";
                    note += args[0];
                    if (inputIsTerminal(c)) {
                        note += "' read as the value to convert, not as ";
                        note += measureText(*measure);
                        note += ", since standard input is a terminal";
                        report(c.err, note);
                        const std::string_view text = *value;
                        return convertChoice(valueChoices, args[1], args[2], nullptr,
                                             CommandArgs(&text, 1), c);
                    }
                    note += "' read as ";
                    note += measureText(*measure);
                    note += ", but standard input held no values; 'convert ";
                    note += args[1];
                    note += ' ';
                    note += args[2];
                    note += ' ';
                    note += args[0];
                    note += "' converts the value";
                    noInputNote = std::move(note);
                }
            }
        if (!choices.empty())
            return convertChoice(choices, args[1], args[2], measure, args.subspan(3), c,
                                 {noInputNote});
        // Not units of this measure, but a value and two units: "convert 3 mile km".
        if (const int status = convertValueFirst(args, c); status >= 0)
            return status;
        return unknownUnit(c.err, *measure,
                           rowsNamed(*measure, args[1]).empty() ? args[1] : args[2]);
    }
    if (args.size() >= 2) {
        const std::vector<Choice> choices = unitPairsNamed(args[0], args[1]);
        if (!choices.empty())
            return convertChoice(choices, args[0], args[1], nullptr, args.subspan(2), c);
        // A value glued to or before the first name ("5평 m2", "120m2 평"), converted
        // when no value follows the names.
        if (const std::optional<GluedValue> glued = gluedValue(args[0], c.decimalSeparator)) {
            const std::vector<Choice> gluedChoices = unitPairsNamed(glued->name, args[1]);
            if (!gluedChoices.empty()) {
                const std::string_view value = glued->value;
                const CommandArgs values =
                    args.size() > 2 ? args.subspan(2) : CommandArgs(&value, 1);
                return convertChoice(gluedChoices, glued->name, args[1], nullptr, values, c,
                                     {{}, args.size() == 2});
            }
        }
    }
    if (const int status = convertValueFirst(args, c); status >= 0)
        return status;
    return convertFailure(args, c);
}

// ---- Help and version ----

constexpr std::string_view HelpStart =
    "Usage: telvaro-cli COMMAND [ARGUMENTS]\n"
    "Converts values between the units of " TELVARO_MEASURE_COUNT_TEXT " measures.\n"
    "\n"
    "Commands:\n";

constexpr std::string_view HelpMiddle =
    "\n"
    "MEASURE is a measure code 1.." TELVARO_MEASURE_COUNT_TEXT
    ", a caption or a measure-list name. FROM and TO\n"
    "are a row number counted from 0 or any name that names one unit exactly,\n"
    "whatever its case or width: the label, an English name or abbreviation\n"
    "(kilometre, sq ft, psi), m2 for m², a romanisation (pyeong); with MEASURE, a\n"
    "unit of that measure. Where a name fits several units, the commands that pick\n"
    "each are shown and the exit status is 2.\n"
    "A measure code before two of its units ('convert 12 psi kPa', 'convert 1 ft m')\n"
    "is the value when standard input is a terminal, else the measure, whose values\n"
    "come from standard input; standard error says which reading was taken where\n"
    "the other was possible (at a terminal, or when the input held no value). Any\n"
    "other number before two units is the value: 'convert 3 mile km' and 'convert\n"
    "26.2 mile km' convert 3 and 26.2, also with a name of two words after it\n"
    "('convert 1200 sq ft m2'). A value in the arguments may have thousands\n"
    "separators, full-width digits, 만 or 천 and a fraction ('2,500', '１２', '1만',\n"
    "'3/4'). Where the value comes with the units and standard input holds values\n"
    "too, standard input is not read, and standard error says so.\n"
    "Without MEASURE, FROM may carry the value, glued or in the same argument\n"
    "('convert 5평 m2', 'convert \"5 평\" m2'); it is converted when no VALUE follows.\n"
    "'find' also matches beginnings, Hangul letters and initial consonants (ㄷㅂ),\n"
    "romanisations and one typo (psu for psi, 켈벤 for 켈빈), and pairs joined by a\n"
    "connective ('psi to kPa', '20평은 몇 m2'); a number anywhere (also a numeral,\n"
    "스물다섯, 반, 3/4) and words that name no unit ('간장 3큰술') are left out, and\n"
    "words typed in the other keyboard mode (akdlf for 마일) are read. It exits with\n"
    "1 when nothing matches.\n"
    "Fields are separated by tabs. Values are read and written with the decimal\n"
    "separator of the locale (LC_ALL, LC_NUMERIC, LANG).\n"
    "A value that cannot be converted leaves its output line empty and is reported\n"
    "on standard error; the other values are still converted.\n"
    "\n"
    "Options:\n";

constexpr std::string_view HelpEnd =
    "\n"
    "Exit status: 0 on success, 1 when a value could not be converted or reading or\n"
    "writing failed, 2 for an unknown command, measure or unit or wrong arguments.\n";

// The columns where --help begins the summaries of commands and of options.
constexpr std::size_t CommandSummaryColumn = 23;
constexpr std::size_t OptionSummaryColumn = 13;

int helpCommand(CommandArgs args, const CommandContext& c);

int versionCommand(CommandArgs, const CommandContext& c) {
    c.out.write("telvaro-cli " TELVARO_VERSION "\n");
    return finish(c.out, c.err, ExitSuccess);
}

// ---- The table ----

// A new command: its function above and its row here; tests/cli/test_command_table.cpp
// holds the man page and the bash completion against these rows.
constexpr Command Commands[] = {
    {"measures", "",
     "list the measures, one per line: code, caption,\n"
     "measure-list name, group, conversion kind (linear,\n"
     "temperature or vacuum) and number of units",
     measuresCommand},
    {"units", "MEASURE",
     "list the units of a measure, one per line: row, label\n"
     "and factor (the standard atmosphere for vacuum\n"
     "pressure, - for temperature)",
     unitsCommand},
    {"convert", "MEASURE FROM TO [VALUE ...]",
     "convert each VALUE or, when none is given, each line\n"
     "of standard input, and print the general and the\n"
     "scientific display separated by a tab",
     convertCommand},
    {"convert", "FROM TO [VALUE ...]",
     "the same in the one measure whose units FROM and TO\n"
     "name (telvaro-cli convert 평 m2 3)",
     convertCommand},
    {"convert", "VALUE FROM TO",
     "the same for one value written first\n"
     "(telvaro-cli convert 26.2 mile km, convert 두 근 kg)",
     convertCommand},
    {"table", "MEASURE FROM [VALUE ...]",
     "convert each value to every unit of the measure: one\n"
     "line per unit with row, label, general and scientific\n"
     "display",
     tableCommand},
    {"table", "FROM [VALUE ...]",
     "the same in the measure of the one unit FROM names\n"
     "(telvaro-cli table 돈 3)",
     tableCommand},
    {"find", "QUERY ...",
     "list the measures and units the words find, best first:\n"
     "code, caption, row and label (row and label empty for\n"
     "a measure; a pair such as 'psi to kPa' adds the second\n"
     "row and label)",
     findCommand},
    {"--help", "", "show this help and exit", helpCommand},
    {"--version", "", "show the version and exit", versionCommand},
};

// The rows of the commands or of the options: the name and arguments, then the
// summary from the column on, on the same line where there is room.
void writeHelpRows(Output& out, bool options, std::size_t column) {
    const std::string indent(column, ' ');
    for (const Command& command : Commands) {
        if (command.isOption() != options)
            continue;
        std::string usage = "  ";
        usage += command.name;
        if (!command.arguments.empty()) {
            usage += ' ';
            usage += command.arguments;
        }
        out.write(usage);
        if (usage.size() < column) {
            out.write(std::string_view(indent).substr(usage.size()));
        } else {
            out.put('\n');
            out.write(indent);
        }
        std::string_view summary = command.summary;
        for (std::size_t lf; (lf = summary.find('\n')) != std::string_view::npos;) {
            out.write(summary.substr(0, lf + 1));
            out.write(indent);
            summary.remove_prefix(lf + 1);
        }
        out.write(summary);
        out.put('\n');
    }
}

int helpCommand(CommandArgs, const CommandContext& c) {
    c.out.write(HelpStart);
    writeHelpRows(c.out, false, CommandSummaryColumn);
    c.out.write(HelpMiddle);
    writeHelpRows(c.out, true, OptionSummaryColumn);
    c.out.write(HelpEnd);
    return finish(c.out, c.err, ExitSuccess);
}

} // namespace

std::span<const Command> commandTable() {
    return Commands;
}

const Command* lookUpCommand(std::string_view name) {
    for (const Command& command : Commands)
        if (command.name == name)
            return &command;
    return nullptr;
}

} // namespace telvaro::cli
