// How the finder reads a query before matching: the part it looks at, the value typed
// before the names ("25평", "3 돈 g", "두 근") and where two names meet ("psi to kPa",
// "평에서 m2로", "20평은 몇 m2").
#pragma once

#include "finder/finder.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace telvaro::finder {

// The first MaxQueryLength code points of a query (all of it when shorter); a
// character cut in two is left out. Counts bytes, never decodes.
std::string_view capQuery(std::string_view query);

// A number at the start of a query, and the names after it.
struct LeadingValue {
    std::string value;      // for the engine: sign, digits, the decimal separator, exponent
    std::string_view typed; // as typed: "1,000", "12.5", "두"
    std::string_view rest;  // the names after it, blanks trimmed; never empty
    bool numeral = false;   // a numeral word rather than digits
};

// The value a query begins with: the engine's number syntax (sign, digits, the
// decimal separator, an exponent "e" followed by digits) with thousands separators
// between groups of three digits where the format has one, glued to the name or a
// blank before it; or a numeral word of the catalogue followed by a blank. Nothing
// when no name follows, or when the number runs on into more digits or separators
// ("1,000 kg" without a thousands separator).
std::optional<LeadingValue> leadingValue(std::string_view query, NumberFormat format);

// At most this many ways of reading a query as two names are tried.
constexpr std::size_t MaxSplits = 4;

// The ways a query reads as two names, earliest first: around the first connectives
// ("→", "->", ">", "에서" anywhere; "to", "in", "몇" as words), else around the first
// runs of blanks. Each side is trimmed, a Korean particle that only joins the names
// ("은", "는", "을", "를", "에서" after the first; "몇" before and "로", "으로" after the
// second) is left out unless the word with it is a name itself (isName: "킬로" keeps
// its 로). Work is linear in the length of the query and stops at MaxSplits.
std::vector<std::pair<std::string_view, std::string_view>>
splitNames(std::string_view query, const std::function<bool(std::string_view)>& isName);

// A single name without the particle after it ("평은", "m2로"), when the word with it
// is no name; else the name as it is.
std::string_view withoutParticle(std::string_view name,
                                 const std::function<bool(std::string_view)>& isName);

} // namespace telvaro::finder
