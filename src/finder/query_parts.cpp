/*
 * Cuts query text into a number and names by comparing UTF-8 bytes, without decoding characters.
 * capQuery bounds the text, leadingValue takes a number or numeral word off the front, and
 * splitNames or withoutParticle work on names. None of these calls another, so the caller must cap
 * the query and remove the value before splitting. The isName callback decides whether a word
 * ending like a particle is kept whole. No state is shared, and the returned string views point
 * into the query, so its buffer must outlive them.
 */
#include "finder/query_parts.h"

#include "catalogue/numerals.h"

#include <array>

namespace telvaro::finder {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Drops spaces and tabs only and copies nothing; an all-blank input gives an empty view.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Digits from `at`; their number.
std::size_t digitsAt(std::string_view s, std::size_t at) {
    // An `at` on or past the end gives 0, so callers may pass the position after a separator
    // without checking it.
    std::size_t n = 0;
    while (at + n < s.size() && isDigit(s[at + n]))
        ++n;
    return n;
}

// A particle ending `name` that the name would be found without, longest first.
constexpr std::string_view FirstParticles[] = {"에서", "은", "는", "을", "를"};
// "으로" must come before "로", or a name ending in "으로" would lose only "로" and keep a stray "으".
constexpr std::string_view SecondParticles[] = {"으로", "로"};

std::string_view stripParticle(std::string_view name, std::span<const std::string_view> particles,
                               const std::function<bool(std::string_view)>& isName) {
    for (const std::string_view p : particles) {
        // A name that consists of the particle alone stays, so stripping never leaves zero bytes
        // of the original word to search for.
        if (!endsWith(name, p) || name.size() == p.size())
            continue;
        // The first particle that fits settles the result; isName is asked only then, about the
        // word with its particle still on.
        if (isName(name))
            return name;
        return trimmed(name.substr(0, name.size() - p.size()));
    }
    return name;
}

// Where a connective stands: its first byte and its length.
struct Connective {
    std::size_t at;
    std::size_t length;
};

// A word between blanks: "to" of "psi to kPa", not of "torr".
bool wordAt(std::string_view s, std::size_t at, std::string_view word, bool anyCase) {
    // A blank is required on both sides, so a word at the very start or end of the query does not
    // count. With anyCase, `word` must be given in lower case, since only the query's letters are
    // folded.
    if (at == 0 || !isBlank(s[at - 1]) || at + word.size() >= s.size() ||
        !isBlank(s[at + word.size()]))
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = s[at + i];
        if (anyCase && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i])
            return false;
    }
    return true;
}

} // namespace

std::string_view capQuery(std::string_view query) {
    std::size_t codePoints = 0;
    for (std::size_t at = 0; at < query.size(); ++at) {
        const auto c = static_cast<unsigned char>(query[at]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte
        // Tested at a lead byte, so the cut falls between characters: of 300 ASCII letters the
        // first 256 remain.
        if (codePoints == MaxQueryLength)
            return query.substr(0, at);
        ++codePoints;
    }
    return query;
}

std::optional<LeadingValue> leadingValue(std::string_view query, NumberFormat format) {
    std::size_t at = 0;
    while (at < query.size() && isBlank(query[at]))
        ++at;
    const std::size_t start = at;
    std::string value;

    // A numeral word, then a blank.
    for (const NumeralWord& n : numeralWords()) {
        if (!startsWith(query.substr(start), n.Word))
            continue;
        const std::size_t end = start + n.Word.size();
        // Going on lets a later, longer numeral word with the same beginning still match.
        if (end >= query.size() || !isBlank(query[end]))
            continue;
        const std::string_view rest = trimmed(query.substr(end));
        if (rest.empty())
            return std::nullopt;
        return LeadingValue{std::string(n.Value), query.substr(start, n.Word.size()), rest, true};
    }

    if (at < query.size() && (query[at] == '+' || query[at] == '-')) {
        value += query[at];
        ++at;
    }
    std::size_t digits = digitsAt(query, at);
    value.append(query.substr(at, digits));
    at += digits;
    std::size_t allDigits = digits;
    const char thousands = format.thousandsSeparator;
    // A group counts only with exactly three digits after the separator. "1,000 kg" gives "1" and
    // then "000", while in "1,0000 kg" the comma is left standing and the check for trailing
    // digits below rejects the number.
    if (thousands != '\0' && thousands != format.decimalSeparator && digits >= 1 && digits <= 3) {
        while (at < query.size() && query[at] == thousands && digitsAt(query, at + 1) == 3) {
            value.append(query.substr(at + 1, 3));
            at += 4;
            allDigits += 3;
        }
    }
    if (at < query.size() && query[at] == format.decimalSeparator) {
        value += query[at];
        ++at;
        digits = digitsAt(query, at);
        value.append(query.substr(at, digits));
        at += digits;
        allDigits += digits;
    }
    // Digits on either side of the decimal separator suffice, so ".5 m" passes, but a lone sign or
    // separator is no value; "-> m2" ends here.
    if (allDigits == 0)
        return std::nullopt;
    if (at + 1 < query.size() && (query[at] == 'e' || query[at] == 'E')) {
        std::size_t exp = at + 1;
        if (query[exp] == '+' || query[exp] == '-')
            ++exp;
        // `at` moves only when digits follow, so "5e3 m" reads as "5e3", while "5eV" keeps "eV" as
        // the name.
        if (const std::size_t n = digitsAt(query, exp); n > 0) {
            value.append(query.substr(at, exp + n - at));
            at = exp + n;
        }
    }
    // "1,000" without a thousands separator, "1.2.3": no number of the engine's.
    if (at + 1 < query.size() &&
        (query[at] == ',' || query[at] == '.' || (thousands != '\0' && query[at] == thousands) ||
         query[at] == format.decimalSeparator) &&
        isDigit(query[at + 1]))
        return std::nullopt;
    const std::string_view rest = trimmed(query.substr(at));
    // A number with no name after it is not split off.
    if (rest.empty())
        return std::nullopt;
    return LeadingValue{std::move(value), query.substr(start, at - start), rest, false};
}

// Records connective positions first and cuts afterwards, so every reading is cut from the whole
// query and later connectives stay inside the right-hand name. The same pair can appear twice:
// "평에서 몇 m2" is cut at "에서" and at "몇", and both give "평" and "m2".
std::vector<std::pair<std::string_view, std::string_view>>
splitNames(std::string_view query, const std::function<bool(std::string_view)>& isName) {
    std::array<Connective, MaxSplits> found{};
    std::size_t count = 0;
    static constexpr std::string_view Arrow = "\u2192", Since = "에서", How = "몇";
    for (std::size_t at = 0; at < query.size() && count < MaxSplits; ++at) {
        const std::string_view here = query.substr(at);
        std::size_t length = 0;
        if (startsWith(here, Arrow))
            length = Arrow.size();
        else if (startsWith(here, "->"))
            length = 2;
        else if (here.front() == '>' && (at == 0 || query[at - 1] != '-'))
            length = 1;
        else if (at > 0 && startsWith(here, Since))
            length = Since.size();
        else if (wordAt(query, at, "to", true) || wordAt(query, at, "in", true))
            length = 2;
        else if (wordAt(query, at, How, false))
            length = How.size();
        if (length == 0)
            continue;
        found[count++] = {at, length};
        // The loop's own increment adds the last byte, so scanning resumes just after the
        // connective.
        at += length - 1;
    }
    // Blanks count only when no connective was found. "sq ft m2" then gives "sq" with "ft m2" and
    // "sq ft" with "m2"; choosing between them is left to the caller.
    if (count == 0) {
        // Two names seldom take more than a few words: the first runs of blanks.
        for (std::size_t at = 0; at < query.size() && count < MaxSplits; ++at) {
            if (!isBlank(query[at]))
                continue;
            std::size_t end = at;
            while (end < query.size() && isBlank(query[end]))
                ++end;
            found[count++] = {at, end - at};
            at = end;
        }
    }

    std::vector<std::pair<std::string_view, std::string_view>> out;
    for (std::size_t i = 0; i < count; ++i) {
        std::string_view left = trimmed(query.substr(0, found[i].at));
        std::string_view right = trimmed(query.substr(found[i].at + found[i].length));
        left = stripParticle(left, FirstParticles, isName);
        // After another connective "몇" is still at the front of the right side: "평에서 몇 m2" leaves
        // "몇 m2" here.
        if (startsWith(right, How) && right.size() > How.size() && isBlank(right[How.size()]))
            right = trimmed(right.substr(How.size()));
        // Question marks go before the particle is looked for, as they would hide a "로" at the
        // end.
        while (!right.empty() && right.back() == '?')
            right.remove_suffix(1);
        right = stripParticle(trimmed(right), SecondParticles, isName);
        if (!left.empty() && !right.empty())
            out.emplace_back(left, right);
    }
    return out;
}

std::string_view withoutParticle(std::string_view name,
                                 const std::function<bool(std::string_view)>& isName) {
    name = trimmed(name);
    const std::string_view first = stripParticle(name, FirstParticles, isName);
    // At most one particle is removed: the second list is tried only if the first changed nothing,
    // so "m2로" passes the first list and loses "로" in the second.
    return first != name ? first : stripParticle(name, SecondParticles, isName);
}

} // namespace telvaro::finder
