// How the finder reads a query before matching: the part it looks at, the value typed
// before the names ("25평", "3 돈 g", "두 근") and where two names meet ("psi to kPa",
// "평에서 m2로", "20평은 몇 m2").
#pragma once

#include "finder/finder.h"

#include <cstddef>
#include <cstdint>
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

namespace telvaro::finder {

// What the reading of a query asks of the catalogue's names: plain lookups of folded
// words, no ranking. The finder's index answers them.
class Lexicon {
public:
    virtual ~Lexicon() = default;
    // A whole name of anything: a label, its part, an alias, a measure name, a
    // romanisation, or the initial consonants of one ("ㄷㅂ").
    virtual bool isName(std::u32string_view folded) const = 0;
    // The beginning of such a name ("킬로그", "ㅍ"), the whole included.
    virtual bool beginsName(std::u32string_view folded) const = 0;
    // The measures whose units the folded word names whole, a bit per measure code.
    virtual std::uint64_t unitMeasures(std::u32string_view folded) const = 0;
    // The measures the word names as a measure (caption, list name, alias), a bit per code.
    virtual std::uint64_t measureNames(std::u32string_view folded) const = 0;
};

// The role of a word of a query once read.
enum class WordRole : std::uint8_t {
    Name,       // names a unit or measure, whole or by its beginning
    Connective, // joins two names: "to", "→", "몇"
    Other,      // names nothing: a context word ("간장", "자전거"), or a typo
};

struct QueryWord {
    std::string text; // the word as it is matched: a keyboard slip mapped, a
                      // number glued to it left out, its particle kept
    WordRole role = WordRole::Name;
    bool whole = false;       // names something whole (not only by its beginning)
    bool target = false;      // carries 로 or 으로: the unit converted to
    bool keyboard = false;    // typed in the other input mode and mapped
    bool afterValue = false;  // stands right after the value, or glued to it
    bool beforeValue = false; // stands before the value ("은" of "은 두 돈")
};

// A text of names to match, read as one name and as two.
struct NamesReading {
    std::string text; // the names as one text
    std::string bare; // the text without the particle after it ("평은" is 평), or empty
    std::vector<std::pair<std::string, std::string>> splits; // as two names, see splitNames()
    bool pairsFirst = false; // two whole names side by side: a pair before one name read
                             // across them ("mm in" is mm to inches, not m(min))
};

// The names with a word that names nothing, should that word be a typo of a unit of
// the one name's measures ("mlie km", "긍 kg").
struct TypoReading {
    std::size_t word; // in ParsedQuery::words
    NamesReading names;
};

// A query read once, before any matching: the value it carries, its words and their
// roles, the measures its measure words name, and the texts of names to match.
struct ParsedQuery {
    std::string value;          // for the engine, as FindResult::value
    std::string_view valueText; // as typed, a part of the query
    std::vector<QueryWord> words;
    std::uint64_t measures = 0;     // measures named by a word beside unit names (토크, 압력)
    std::uint64_t nameMeasures = 0; // measures whose units the whole names name
    bool oneName = false;           // the whole query is one name ("sq ft"): no pairs
    NamesReading names;             // what is matched: the names, context words left out
    std::vector<TypoReading> typoReadings; // at most MaxSplits, earliest word first
};

// Reads a query: full-width digits and signs as ASCII, the value wherever it stands
// (digits, a numeral, a fraction, 반 for a half, a counter such as 도 after it), the
// words that name units and measures, the measure words beside them, the words that
// name nothing, and words typed in the wrong keyboard mode. Linear in the length of
// the query, which the caller caps.
ParsedQuery parseQuery(std::string_view query, NumberFormat format, const Lexicon& lexicon);

// The names of a parsed query as one text to match: its name and connective words,
// and its other words where `withOther` says so (bit i for word i).
std::string namesText(const ParsedQuery& parsed, std::uint64_t withOther = 0);

} // namespace telvaro::finder
