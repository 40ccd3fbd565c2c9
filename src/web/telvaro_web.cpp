// The C functions the WebAssembly module exports; api.js turns them into the
// JavaScript interface of telvaro.d.ts.
//
// Texts cross in two buffers of the module: the caller writes a UTF-8 argument
// into the input buffer (telvaro_web_input gives room for it) and passes its
// length; every function leaves its answer in the output buffer (UTF-8, read
// through telvaro_web_output and telvaro_web_output_size) and returns Ok, or
// Failed when the answer is an error message. Lists come as JSON.
//
// Every text is the one telvaro-cli prints for the same request: the displays, the
// factors of 'units', the fields of 'measures' and 'find', and the messages of a
// value that cannot be converted (without the "telvaro-cli: " that starts its
// report lines). A code or row that names nothing is the module's own: it returns
// UnknownMeasure or UnknownUnit with the JSON {"name", "measure", "message"}, the
// message in the page's Korean.

#include "catalogue/catalogue.h"
#include "catalogue/listing.h"
#include "catalogue/partners.h"
#include "catalogue/reference_tables.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "errors/errors.h"
#include "finder/finder.h"
#include "finder/query_parts.h"
#include "shortest_text.h"
#include "telvaro/version.h"

#include <cstddef>
#include <cstdint>
#include <emscripten/emscripten.h>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvaro::web {

namespace {

constexpr int Ok = 0;
constexpr int Failed = 1;
constexpr int UnknownMeasure = 2;
constexpr int UnknownUnit = 3;

// Values are read and written with the C locale's decimal point.
constexpr char Separator = '.';

std::string input;
std::string output;

std::string_view inputText(std::size_t length) {
    return std::string_view(input.data(), length <= input.size() ? length : input.size());
}

// The status of the last failure: Failed, UnknownMeasure or UnknownUnit.
int failedWith = Failed;

int fail(std::string_view message) {
    output.assign(message);
    return failedWith = Failed;
}

int unknownMeasure(std::string_view name);
int unknownUnit(const TMeasureInfo& measure, std::string_view name);

// The measure of a code and, when asked, valid rows; else the error message.
const TMeasureInfo* measureOf(int code) {
    const TMeasureInfo* measure = findMeasure(code);
    if (measure == nullptr)
        unknownMeasure(std::to_string(code));
    return measure;
}

bool validRow(const TMeasureInfo& measure, int row) {
    if (row >= 0 && static_cast<std::size_t>(row) < measure.rowCount())
        return true;
    unknownUnit(measure, std::to_string(row));
    return false;
}

// ---- JSON ----

void addString(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    output += '"';
    for (const char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            output += '\\';
            output += c;
        } else if (b < 0x20) {
            output += "\\u00";
            output += Hex[b >> 4];
            output += Hex[b & 15];
        } else {
            output += c;
        }
    }
    output += '"';
}

void addNumber(long long n) {
    output += std::to_string(n);
}

// "name": before a value; a comma before every field but an object's first.
void addKey(std::string_view name, bool first = false) {
    if (!first)
        output += ',';
    addString(name);
    output += ':';
}

void addItemStart(bool first) {
    output += first ? "{" : ",{";
}

// A code or row that names nothing: the name as given, the measure (0 for none)
// and the message the page shows.
int lookupFault(LookupFault fault, std::string_view name, const TMeasureInfo* measure) {
    std::string message;
    if (fault == LookupFault::UnknownMeasure) {
        message = "없는 도량형입니다: '";
        message += name;
        message += "'";
    } else {
        message = measure->Caption;
        message += "(도량형 " + std::to_string(measure->Code) + ")에 없는 단위입니다: '";
        message += name;
        message += "'";
    }
    output = "{";
    addKey("name", true);
    addString(name);
    addKey("measure");
    addNumber(measure == nullptr ? 0 : measure->Code);
    addKey("message");
    addString(message);
    output += "}";
    return failedWith = fault == LookupFault::UnknownMeasure ? UnknownMeasure : UnknownUnit;
}

int unknownMeasure(std::string_view name) {
    return lookupFault(LookupFault::UnknownMeasure, name, nullptr);
}

int unknownUnit(const TMeasureInfo& measure, std::string_view name) {
    return lookupFault(LookupFault::UnknownUnit, name, &measure);
}

// The factor column of 'units': the standard atmosphere in the unit for vacuum
// pressure, "-" for temperature, else the factor, each as the shortest text of
// its double.
std::string factorText(const TMeasureInfo& measure, std::size_t row) {
    const std::optional<double> factor = factorColumn(measure, row);
    return factor ? shortestText(*factor) : "-";
}

// Both displays of one converted value: "general<TAB>scientific".
void addDisplays(Extended result) {
    const DecimalDigits digits = decimalDigits(result);
    char text[2 * DisplayBufferSize];
    std::size_t n = formatGeneral(digits, Separator, text);
    text[n++] = '\t';
    n += formatScientific(digits, Separator, text + n);
    output.append(text, n);
}

// [{code, caption, row, label, row2, label2}] of the finder's matches, as
// 'telvaro-cli find' lists them; row -1 and label "" for a measure, row2 -1 and
// label2 "" unless a pair.
void addMatches(const std::vector<finder::Match>& matches) {
    output += '[';
    bool first = true;
    for (const finder::Match& m : matches) {
        addItemStart(first);
        first = false;
        addKey("code", true);
        addNumber(m.measure);
        addKey("caption");
        addString(findMeasure(m.measure)->Caption);
        addKey("row");
        addNumber(m.row ? static_cast<long long>(*m.row) : -1);
        addKey("label");
        addString(m.label);
        addKey("row2");
        addNumber(m.toRow ? static_cast<long long>(*m.toRow) : -1);
        addKey("label2");
        addString(m.toLabel);
        output += '}';
    }
    output += ']';
}

} // namespace

} // namespace telvaro::web

using namespace telvaro;
using namespace telvaro::web;

extern "C" {

// Room for an argument of `size` bytes.
EMSCRIPTEN_KEEPALIVE char* telvaro_web_input(std::size_t size) {
    if (input.size() < size)
        input.resize(size);
    return input.data();
}

EMSCRIPTEN_KEEPALIVE const char* telvaro_web_output() {
    return output.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t telvaro_web_output_size() {
    return output.size();
}

// The value of the input (`length` bytes) from row `from` to row `to`:
// "general<TAB>scientific", nothing for an empty value, or the error message.
EMSCRIPTEN_KEEPALIVE int telvaro_web_convert(int code, int from, int to, std::size_t length) {
    output.clear();
    const TMeasureInfo* measure = measureOf(code);
    if (measure == nullptr || !validRow(*measure, from) || !validRow(*measure, to))
        return failedWith;
    const std::string_view text = inputText(length);
    if (text.empty())
        return Ok;
    try {
        addDisplays(convertMeasure(*measure, parseValue(text, Separator),
                                   static_cast<std::size_t>(from), static_cast<std::size_t>(to)));
        return Ok;
    } catch (const Error& error) {
        return fail(errorReportText(error.message()));
    }
}

// The value in every unit of the measure, as JSON: [{row, label, general,
// scientific, error}], error "" or the message of that unit; [] for an empty value.
EMSCRIPTEN_KEEPALIVE int telvaro_web_table(int code, int from, std::size_t length) {
    output.clear();
    const TMeasureInfo* measure = measureOf(code);
    if (measure == nullptr || !validRow(*measure, from))
        return failedWith;
    const std::string_view text = inputText(length);
    Extended value;
    if (!text.empty()) {
        try {
            value = parseValue(text, Separator);
        } catch (const Error& error) {
            return fail(errorReportText(error.message()));
        }
    }
    output = "[";
    for (std::size_t row = 0; !text.empty() && row < measure->rowCount(); ++row) {
        addItemStart(row == 0);
        addKey("row", true);
        addNumber(static_cast<long long>(row));
        addKey("label");
        addString(measure->row(row).Label);
        std::string general, scientific, error;
        try {
            const DecimalDigits digits =
                decimalDigits(convertMeasure(*measure, value, static_cast<std::size_t>(from), row));
            char display[DisplayBufferSize];
            general.assign(display, formatGeneral(digits, Separator, display));
            scientific.assign(display, formatScientific(digits, Separator, display));
        } catch (const Error& e) {
            error = errorReportText(e.message());
        }
        addKey("general");
        addString(general);
        addKey("scientific");
        addString(scientific);
        addKey("error");
        addString(error);
        output += '}';
    }
    output += ']';
    return Ok;
}

// [{code, caption, listName, group, kind, rows}], as 'telvaro-cli measures'.
EMSCRIPTEN_KEEPALIVE int telvaro_web_measures() {
    output = "[";
    for (const TMeasureInfo& measure : allMeasures()) {
        addItemStart(measure.Code == 1);
        addKey("code", true);
        addNumber(measure.Code);
        addKey("caption");
        addString(measure.Caption);
        addKey("listName");
        addString(measure.ListName);
        addKey("group");
        addNumber(measure.Group);
        addKey("kind");
        addString(kindName(measure.Kind));
        addKey("rows");
        addNumber(static_cast<long long>(measure.rowCount()));
        output += '}';
    }
    output += ']';
    return Ok;
}

// [{row, label, factor}], as 'telvaro-cli units'.
EMSCRIPTEN_KEEPALIVE int telvaro_web_units(int code) {
    output.clear();
    const TMeasureInfo* measure = measureOf(code);
    if (measure == nullptr)
        return failedWith;
    output = "[";
    for (std::size_t row = 0; row < measure->rowCount(); ++row) {
        addItemStart(row == 0);
        addKey("row", true);
        addNumber(static_cast<long long>(row));
        addKey("label");
        addString(measure->row(row).Label);
        addKey("factor");
        addString(factorText(*measure, row));
        output += '}';
    }
    output += ']';
    return Ok;
}

// The finder's matches of the input, best first, at most `limit` unless 0 (see
// addMatches).
EMSCRIPTEN_KEEPALIVE int telvaro_web_find(std::size_t length, std::size_t limit) {
    output.clear();
    addMatches(finder::find(inputText(length), limit));
    return Ok;
}

// The same matches and the value the query carried ("25" of "25평", "2" of
// "두 근", "" when none), as the engine reads it: {matches, value}.
EMSCRIPTEN_KEEPALIVE int telvaro_web_find_with_value(std::size_t length, std::size_t limit) {
    const finder::FindResult result = finder::findWithValue(inputText(length), limit);
    output = "{";
    addKey("matches", true);
    addMatches(result.matches);
    addKey("value");
    addString(result.value);
    output += '}';
    return Ok;
}

// The input (`length` bytes) read whole as the finder reads a query's value
// (full-width digits and signs, thousands separators left out, 만 or 천 after
// digits, a fraction), for the engine: sign, digits, the decimal point,
// exponent. Empty when the input is not one such value (a numeral word, a name).
EMSCRIPTEN_KEEPALIVE int telvaro_web_read_value(std::size_t length) {
    output.clear();
    std::string_view text = inputText(length);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (text.empty())
        return Ok;
    if (const std::optional<std::string> value =
            finder::readValue(text, finder::NumberFormat{Separator, ','}))
        output = *value;
    return Ok;
}

// The row the target takes when row `row` of measure `code` becomes the source:
// the measure's usual partner (평 → m², ℉ → ℃), or its second choice when the
// row is the partner itself (m² → 평); as text, or the error for a wrong code or row.
EMSCRIPTEN_KEEPALIVE int telvaro_web_partner(int code, int row) {
    output.clear();
    const TMeasureInfo* measure = measureOf(code);
    if (measure == nullptr || !validRow(*measure, row))
        return failedWith;
    const std::optional<std::size_t> partner = partnerRow(code, static_cast<std::size_t>(row));
    // Every measure has a partner row; the source stays the target should one lack it.
    output = std::to_string(partner ? *partner : static_cast<std::size_t>(row));
    return Ok;
}

// The rows measure `code` opens on, its everyday pair (m → ft, 평 → m², ℃ → ℉), as
// "from<TAB>to", or the error for a wrong code.
EMSCRIPTEN_KEEPALIVE int telvaro_web_everyday_pair(int code) {
    output.clear();
    const TMeasureInfo* measure = measureOf(code);
    if (measure == nullptr)
        return failedWith;
    const std::optional<PairRows> pair = everydayPairRows(code);
    // Every measure has an everyday pair; rows 0 and 0 should one lack it.
    output = pair ? std::to_string(pair->From) + '\t' + std::to_string(pair->To) : "0\t0";
    return Ok;
}

// [{number, caption, codes}]: the measure panel's groups, codes in reading order.
EMSCRIPTEN_KEEPALIVE int telvaro_web_groups() {
    output = "[";
    for (const MeasureGroup& group : measureGroups()) {
        addItemStart(group.Number == 1);
        addKey("number", true);
        addNumber(group.Number);
        addKey("caption");
        addString(group.Caption);
        addKey("codes");
        output += '[';
        for (std::size_t i = 0; i < group.Codes.size(); ++i) {
            if (i > 0)
                output += ',';
            addNumber(group.Codes[i]);
        }
        output += "]}";
    }
    output += ']';
    return Ok;
}

// [{name, code}]: the favourites shown when none are chosen.
EMSCRIPTEN_KEEPALIVE int telvaro_web_default_favourites() {
    const auto names = defaultFavouriteNames();
    const auto codes = defaultFavouriteCodes();
    output = "[";
    for (std::size_t i = 0; i < names.size(); ++i) {
        addItemStart(i == 0);
        addKey("name", true);
        addString(names[i]);
        addKey("code");
        addNumber(codes[i]);
        output += '}';
    }
    output += ']';
    return Ok;
}

// {constants: {title, rows}, prefixes: {title, rows}}: each table's cells as the
// tables window shows them, row 0 the heading.
EMSCRIPTEN_KEEPALIVE int telvaro_web_reference_tables() {
    output = "{";
    bool firstTable = true;
    for (const auto& [name, table] : {std::pair{"constants", ReferenceTable::Constants},
                                      std::pair{"prefixes", ReferenceTable::Prefixes}}) {
        addKey(name, firstTable);
        firstTable = false;
        output += '{';
        addKey("title", true);
        addString(referenceTitle(table));
        addKey("rows");
        output += '[';
        for (int row = 0; row < referenceRowCount(table); ++row) {
            output += row == 0 ? "[" : ",[";
            addString(referenceCell(table, row, 0));
            output += ',';
            addString(referenceCell(table, row, 1));
            output += ']';
        }
        output += "]}";
    }
    output += '}';
    return Ok;
}

EMSCRIPTEN_KEEPALIVE int telvaro_web_version() {
    output = TELVARO_VERSION;
    return Ok;
}

// A measure code or a row that is not an integer at all, the input holding it as
// the caller writes it.
EMSCRIPTEN_KEEPALIVE int telvaro_web_unknown_measure(std::size_t length) {
    return unknownMeasure(inputText(length));
}

EMSCRIPTEN_KEEPALIVE int telvaro_web_unknown_unit(int code, std::size_t length) {
    const TMeasureInfo* measure = measureOf(code);
    return measure == nullptr ? failedWith : unknownUnit(*measure, inputText(length));
}

// The factor text of a double, for the tests of shortestText().
EMSCRIPTEN_KEEPALIVE int telvaro_web_shortest_text(double value) {
    output = shortestText(value);
    return Ok;
}

} // extern "C"
