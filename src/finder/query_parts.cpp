#include "finder/query_parts.h"

#include "catalogue/catalogue.h"
#include "catalogue/numerals.h"
#include "finder/text_keys.h"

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

namespace {

// A number in the engine's syntax from `at`: sign, digits with thousands separators
// between groups of three where the format has one, the decimal separator, an
// exponent. The value for the engine and where the number ends; nothing when there
// are no digits or the number runs on into more digits or separators.
struct DigitsRead {
    std::string value;
    std::size_t end;
    bool plain; // digits and a decimal separator only: no sign, no exponent
};

std::optional<DigitsRead> readDigits(std::string_view query, std::size_t at, NumberFormat format) {
    std::string value;
    bool plain = true;
    if (at < query.size() && (query[at] == '+' || query[at] == '-')) {
        value += query[at];
        ++at;
        plain = false;
    }
    std::size_t digits = digitsAt(query, at);
    value.append(query.substr(at, digits));
    at += digits;
    std::size_t allDigits = digits;
    const char thousands = format.thousandsSeparator;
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
    if (allDigits == 0)
        return std::nullopt;
    if (at + 1 < query.size() && (query[at] == 'e' || query[at] == 'E')) {
        std::size_t exp = at + 1;
        if (query[exp] == '+' || query[exp] == '-')
            ++exp;
        if (const std::size_t n = digitsAt(query, exp); n > 0) {
            value.append(query.substr(at, exp + n - at));
            at = exp + n;
            plain = false;
        }
    }
    // "1,000" without a thousands separator, "1.2.3": no number of the engine's.
    if (at + 1 < query.size() &&
        (query[at] == ',' || query[at] == '.' || (thousands != '\0' && query[at] == thousands) ||
         query[at] == format.decimalSeparator) &&
        isDigit(query[at + 1]))
        return std::nullopt;
    return DigitsRead{std::move(value), at, plain};
}

} // namespace

std::optional<LeadingValue> leadingValue(std::string_view query, NumberFormat format) {
    std::size_t at = 0;
    while (at < query.size() && isBlank(query[at]))
        ++at;
    const std::size_t start = at;

    // A numeral word, then a blank.
    for (const NumeralWord& n : numeralWords()) {
        if (!startsWith(query.substr(start), n.Word))
            continue;
        const std::size_t end = start + n.Word.size();
        if (end >= query.size() || !isBlank(query[end]))
            continue;
        const std::string_view rest = trimmed(query.substr(end));
        if (rest.empty())
            return std::nullopt;
        return LeadingValue{std::string(n.Value), query.substr(start, n.Word.size()), rest, true};
    }

    std::optional<DigitsRead> d = readDigits(query, at, format);
    if (!d)
        return std::nullopt;
    const std::string_view rest = trimmed(query.substr(d->end));
    if (rest.empty())
        return std::nullopt;
    return LeadingValue{std::move(d->value), query.substr(start, d->end - start), rest, false};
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

// ---- Reading a query once: the value, the words and their roles ----

namespace telvaro::finder {

namespace {

// A decimal number, exactly: mantissa × 10^-scale. Big enough for any value a
// numeral, a fraction or a power of ten makes of a typed number.
struct Decimal {
    long long mantissa = 0;
    int scale = 0;
    bool negative = false;
};

constexpr long long DecimalLimit = 100000000000000000LL; // 10^17

std::optional<Decimal> decimalOf(std::string_view digits, char separator) {
    Decimal d;
    bool afterSeparator = false;
    for (const char c : digits) {
        if (c == '-') {
            d.negative = true;
        } else if (c == '+') {
        } else if (c == separator && !afterSeparator) {
            afterSeparator = true;
        } else if (isDigit(c)) {
            d.mantissa = d.mantissa * 10 + (c - '0');
            if (afterSeparator)
                ++d.scale;
            if (d.mantissa > DecimalLimit || d.scale > 17)
                return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return d;
}

Decimal integer(long long v) {
    return {v, 0, false};
}

void align(Decimal& a, Decimal& b) {
    while (a.scale < b.scale) {
        a.mantissa *= 10;
        ++a.scale;
    }
    while (b.scale < a.scale) {
        b.mantissa *= 10;
        ++b.scale;
    }
}

Decimal plus(Decimal a, Decimal b) {
    align(a, b);
    return {a.mantissa + b.mantissa, a.scale, a.negative};
}

std::optional<Decimal> times(Decimal a, long long factor) {
    if (a.mantissa > DecimalLimit / factor)
        return std::nullopt;
    a.mantissa *= factor;
    while (a.scale > 0 && a.mantissa % 10 == 0) {
        a.mantissa /= 10;
        --a.scale;
    }
    return a;
}

// a / b as a decimal, when it ends ("3/4" is 0.75; "1/3" is none).
std::optional<Decimal> divided(Decimal a, Decimal b) {
    if (b.mantissa == 0)
        return std::nullopt;
    align(a, b);
    Decimal q{0, 0, a.negative};
    long long n = a.mantissa;
    for (int digits = 0; digits <= 17; ++digits) {
        if (n % b.mantissa == 0) {
            q.mantissa = q.mantissa + n / b.mantissa;
            return q;
        }
        if (n > DecimalLimit / 10 || q.mantissa > DecimalLimit / 10)
            return std::nullopt;
        n *= 10;
        q.mantissa *= 10;
        ++q.scale;
    }
    return std::nullopt;
}

bool lessThanOne(Decimal d) {
    Decimal one{1, 0, false};
    align(d, one);
    return d.mantissa < one.mantissa;
}

std::string decimalText(const Decimal& d, char separator) {
    std::string digits;
    long long m = d.mantissa;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    while (static_cast<int>(digits.size()) <= d.scale)
        digits.insert(digits.begin(), '0');
    if (d.scale > 0)
        digits.insert(digits.end() - d.scale, separator);
    if (d.negative && d.mantissa != 0)
        digits.insert(digits.begin(), '-');
    return digits;
}

// ---- The query with full-width digits and signs as ASCII ----

struct Normalised {
    std::string text;
    std::vector<std::uint32_t> origin; // byte of the query each byte of `text` comes from
};

char32_t decodeAt(std::string_view s, std::size_t at, std::size_t& length) {
    const auto c = static_cast<unsigned char>(s[at]);
    length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (at + length > s.size()) {
        length = 1;
        return c;
    }
    if (length == 1)
        return c;
    char32_t cp = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < length; ++i)
        cp = cp << 6 | (static_cast<unsigned char>(s[at + i]) & 0x3F);
    return cp;
}

// The vulgar fractions as numerator and denominator.
std::optional<std::pair<int, int>> vulgarFraction(char32_t c) {
    switch (c) {
    case U'½':
        return std::pair{1, 2};
    case U'¼':
        return std::pair{1, 4};
    case U'¾':
        return std::pair{3, 4};
    case U'⅛':
        return std::pair{1, 8};
    case U'⅜':
        return std::pair{3, 8};
    case U'⅝':
        return std::pair{5, 8};
    case U'⅞':
        return std::pair{7, 8};
    case U'⅕':
        return std::pair{1, 5};
    case U'⅖':
        return std::pair{2, 5};
    case U'⅗':
        return std::pair{3, 5};
    case U'⅘':
        return std::pair{4, 5};
    case U'⅒':
        return std::pair{1, 10};
    case U'⅓':
        return std::pair{1, 3};
    case U'⅔':
        return std::pair{2, 3};
    case U'⅙':
        return std::pair{1, 6};
    case U'⅚':
        return std::pair{5, 6};
    default:
        return std::nullopt;
    }
}

// Full-width ASCII as ASCII, the ideographic space as a blank, "−" as "-", the
// fraction slash as "/", a vulgar fraction as "n/d" (after a digit, a word of its
// own: "1½" is "1 1/2"), blanks around the arrows so that each is a word.
Normalised normalise(std::string_view q) {
    Normalised n;
    n.text.reserve(q.size() + 8);
    n.origin.reserve(q.size() + 9);
    const auto emit = [&n](std::string_view s, std::size_t from) {
        for (const char c : s) {
            n.text += c;
            n.origin.push_back(static_cast<std::uint32_t>(from));
        }
    };
    for (std::size_t at = 0; at < q.size();) {
        std::size_t length = 1;
        const char32_t c = decodeAt(q, at, length);
        if (c >= 0xFF01 && c <= 0xFF5E) {
            const char ascii = static_cast<char>(c - 0xFEE0);
            emit(std::string_view(&ascii, 1), at);
        } else if (c == 0x3000) {
            emit(" ", at);
        } else if (c == 0x2212) {
            emit("-", at);
        } else if (c == 0x2044) {
            emit("/", at);
        } else if (const auto f = vulgarFraction(c)) {
            if (!n.text.empty() && isDigit(n.text.back()))
                emit(" ", at);
            const std::string text = std::to_string(f->first) + "/" + std::to_string(f->second);
            emit(text, at);
        } else if (c == U'→') {
            emit(" ", at);
            emit(q.substr(at, length), at);
            emit(" ", at);
        } else if (c == '-' && at + 1 < q.size() && q[at + 1] == '>') {
            emit(" ->", at);
            ++length;
            emit(" ", at + 1);
        } else if (c == '>') {
            emit(" > ", at);
        } else {
            for (std::size_t i = 0; i < length; ++i)
                n.origin.push_back(static_cast<std::uint32_t>(at + i));
            n.text.append(q.substr(at, length));
        }
        at += length;
    }
    n.origin.push_back(static_cast<std::uint32_t>(q.size()));
    return n;
}

// ---- Words ----

std::u32string folded(std::string_view text) {
    return foldName(text).value_or(std::u32string{});
}

// Particles a name may carry: joining ones, and 로, 으로 of the unit converted to.
constexpr std::string_view JoiningParticles[] = {"에서", "은", "는", "을", "를", "이",
                                                 "가",   "의", "과", "와", "도"};
constexpr std::string_view TargetParticles[] = {"으로", "로"};
// Endings that say how much, glued to a unit: about (쯤, 가량, 정도, 남짓), each (씩),
// worth (짜리), as much as (만큼).
constexpr std::string_view QuantityEndings[] = {"쯤", "씩", "짜리", "가량", "정도", "남짓", "만큼"};

struct Stem {
    std::string_view text;
    bool target = false;
};

// The word without a trailing "?" and without its particle, when the word with it
// is no name.
Stem stemOf(std::string_view word, const Lexicon& lexicon) {
    while (word.size() > 1 && word.back() == '?')
        word.remove_suffix(1);
    if (lexicon.isName(folded(word)))
        return {word};
    for (const std::string_view p : TargetParticles)
        if (word.size() > p.size() && endsWith(word, p))
            return {word.substr(0, word.size() - p.size()), true};
    for (const std::string_view p : JoiningParticles)
        if (word.size() > p.size() && endsWith(word, p))
            return {word.substr(0, word.size() - p.size())};
    return {word};
}

bool isParticle(std::string_view word) {
    for (const std::string_view p : JoiningParticles)
        if (word == p)
            return true;
    for (const std::string_view p : TargetParticles)
        if (word == p)
            return true;
    return false;
}

bool isCounter(std::string_view word) {
    for (const std::string_view c : counterWords())
        if (word == c)
            return true;
    return false;
}

bool isConnective(std::string_view word) {
    static constexpr std::string_view Words[] = {"→", "->", ">", "to", "in", "몇"};
    for (const std::string_view w : Words) {
        if (w.size() != word.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < w.size(); ++i) {
            char c = word[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            same = same && c == w[i];
        }
        if (same)
            return true;
    }
    return false;
}

// How a word reads as a name: whole, by its beginning, or not at all; with the text
// that is matched (a particle, an ending such as 쯤 or 짜리, left out; a keyboard
// slip mapped).
struct NameReading {
    WordRole role = WordRole::Other;
    bool whole = false;
    bool target = false;
    bool keyboard = false;
    std::string text;
};

NameReading readName(std::string_view word, const Lexicon& lexicon, bool complete) {
    NameReading r;
    r.text = std::string(word);
    const std::u32string f = folded(word);
    if (f.empty())
        return r;
    if (lexicon.isName(f)) {
        r.role = WordRole::Name;
        r.whole = true;
        return r;
    }
    const Stem stem = stemOf(word, lexicon);
    if (stem.text.size() != word.size() && !stem.text.empty() &&
        lexicon.isName(folded(stem.text))) {
        r = {WordRole::Name, true, stem.target, false, std::string(stem.text)};
        return r;
    }
    // Typed in the other input mode: "akdlf" is 마일, "ㅡㅡ" is mm. A beginning of a name
    // keeps its reading while it may still be typed on.
    const auto keyboard = [&]() -> std::optional<std::string> {
        std::optional<std::u32string> mapped;
        if (hasHangul(f))
            mapped = hangulAsLatin(f);
        else if (const std::optional<std::u32string> cased = foldKeepingCase(stem.text))
            mapped = latinAsHangul(*cased);
        // Whole syllables, not a run of consonants read as initials ("TV" is no ㅆㅍ).
        if (mapped && !mapped->empty() && !onlyConsonants(*mapped) &&
            !(hasHangul(*mapped) && initialConsonants(*mapped).empty()) && lexicon.isName(*mapped))
            return toUtf8(*mapped);
        return std::nullopt;
    };
    if (lexicon.beginsName(f)) {
        if (complete && f.size() >= 3)
            if (std::optional<std::string> mapped = keyboard()) {
                r = {WordRole::Name, true, stem.target, true, std::move(*mapped)};
                return r;
            }
        r.role = WordRole::Name;
        return r;
    }
    // An ending of quantity after a whole name: "마일쯤", "kg짜리", "g씩".
    for (const std::string_view ending : QuantityEndings) {
        if (word.size() <= ending.size() || !endsWith(word, ending))
            continue;
        const std::string_view head = word.substr(0, word.size() - ending.size());
        if (lexicon.isName(folded(head))) {
            r = {WordRole::Name, true, false, false, std::string(head)};
            return r;
        }
    }
    if (std::optional<std::string> mapped = keyboard()) {
        r = {WordRole::Name, true, stem.target, true, std::move(*mapped)};
        return r;
    }
    return r;
}

// A number at the start of a word: digits ("25", "1,000", "1.5"), digits with a
// power ("1만", "2천", "1만2천", "1.5만"), Sino-Korean numerals with a power ("삼백",
// "이천오백", "팔천팔백사십팔"), a fraction ("3/4"), and where it ends.
struct NumberRead {
    std::string value; // for the engine
    Decimal exact;
    bool exactKnown = false;
    std::size_t end = 0;
    bool words = false; // a numeral rather than digits
};

std::optional<long long> partAt(std::string_view s, std::size_t at,
                                std::span<const NumeralPart> parts, std::size_t& length) {
    for (const NumeralPart& p : parts)
        if (startsWith(s.substr(at), p.Word)) {
            length = p.Word.size();
            return p.Value;
        }
    return std::nullopt;
}

std::optional<NumberRead> readNumber(std::string_view s, NumberFormat format) {
    NumberRead r;
    Decimal total, group;
    bool any = false, power = false, digits = false, afterLarge = false;
    std::string plainValue;
    std::size_t at = 0;
    while (at < s.size()) {
        std::size_t length = 0;
        if ((!any || afterLarge) &&
            (isDigit(s[at]) || (!any && (s[at] == '+' || s[at] == '-')) ||
             (s[at] == format.decimalSeparator && at + 1 < s.size() && isDigit(s[at + 1])))) {
            std::optional<DigitsRead> d = readDigits(s, at, format);
            if (!d)
                return std::nullopt;
            at = d->end;
            any = digits = true;
            afterLarge = false;
            plainValue = d->value;
            const std::optional<Decimal> dec = d->plain || d->value[0] == '-' || d->value[0] == '+'
                                                   ? decimalOf(d->value, format.decimalSeparator)
                                                   : std::nullopt;
            if (!dec) {
                r.value = std::move(d->value);
                r.end = at;
                return r; // an exponent: the engine's text as it is
            }
            group = *dec;
            if (const auto p = partAt(s, at, sinoPowers(), length)) {
                const std::optional<Decimal> g = times(group, *p);
                if (!g)
                    return std::nullopt;
                group = *g;
                at += length;
                power = true;
            }
            continue;
        }
        if (const auto big = partAt(s, at, largePowers(), length); big && any) {
            const std::optional<Decimal> g = times(group, *big);
            if (!g)
                return std::nullopt;
            total = plus(total, *g);
            group = {};
            at += length;
            power = afterLarge = true;
            continue;
        }
        if (digits && !power)
            break; // plain digits then something else
        if (digits && afterLarge)
            break; // "1만" then a word
        std::size_t digitLength = 0;
        const std::optional<long long> digit = partAt(s, at, sinoDigits(), digitLength);
        const std::size_t afterDigit = at + (digit ? digitLength : 0);
        if (const auto p = partAt(s, afterDigit, sinoPowers(), length)) {
            group = plus(group, integer((digit ? *digit : 1) * *p));
            at = afterDigit + length;
            any = power = true;
            r.words = r.words || !digits;
            continue;
        }
        if (digit && power) { // the last digit of 삼십팔
            group = plus(group, integer(*digit));
            at = afterDigit;
            break;
        }
        break;
    }
    if (!any || (!digits && !power))
        return std::nullopt;
    Decimal value = plus(total, group);
    value.negative = total.negative || group.negative;
    // A fraction: "3/4".
    if (at + 1 < s.size() && s[at] == '/' && isDigit(s[at + 1]) && !power) {
        std::size_t n = digitsAt(s, at + 1);
        const std::optional<Decimal> denominator =
            decimalOf(s.substr(at + 1, n), format.decimalSeparator);
        const std::optional<Decimal> q = denominator ? divided(value, *denominator) : std::nullopt;
        if (!q)
            return std::nullopt;
        value = *q;
        at += 1 + n;
        power = true;
    }
    r.exact = value;
    r.exactKnown = true;
    r.value = power ? decimalText(value, format.decimalSeparator) : plainValue;
    r.end = at;
    return r;
}

// A native Korean numeral at the start of a word: "스물다섯", "서른두", "열", "세", "닷".
std::optional<NumberRead> readNative(std::string_view s) {
    std::size_t at = 0, length = 0;
    long long value = 0;
    bool tenWithoutUnit = false;
    if (const auto ten = partAt(s, 0, nativeTens(), length)) {
        value = *ten;
        at = length;
        tenWithoutUnit = s.substr(0, length) == "스무";
    }
    if (!tenWithoutUnit)
        if (const auto unit = partAt(s, at, nativeUnits(), length)) {
            value += *unit;
            at += length;
        }
    if (value == 0)
        return std::nullopt;
    NumberRead r;
    r.exact = integer(value);
    r.exactKnown = true;
    r.value = std::to_string(value);
    r.end = at;
    r.words = true;
    return r;
}

// A word that is a numeral of the catalogue's list as a whole ("삼", "십", "백").
std::optional<NumberRead> readListedNumeral(std::string_view s) {
    for (const NumeralWord& n : numeralWords())
        if (s == n.Word) {
            NumberRead r;
            r.value = std::string(n.Value);
            r.exact = decimalOf(n.Value, '.').value_or(Decimal{});
            r.exactKnown = true;
            r.end = s.size();
            r.words = true;
            return r;
        }
    return std::nullopt;
}

struct Token {
    std::size_t begin, end; // in the normalised text
};

std::vector<Token> tokensOf(const std::string& text) {
    std::vector<Token> out;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isBlank(text[at]))
            ++at;
        const std::size_t begin = at;
        while (at < text.size() && !isBlank(text[at]))
            ++at;
        if (at == begin)
            break;
        // "평에서m2로": 에서 joins two names inside one word.
        const std::string_view word = std::string_view(text).substr(begin, at - begin);
        static constexpr std::string_view Since = "에서";
        const std::size_t since = word.find(Since);
        if (since != std::string_view::npos && since > 0 && since + Since.size() < word.size()) {
            out.push_back({begin, begin + since + Since.size()});
            out.push_back({begin + since + Since.size(), at});
        } else {
            out.push_back({begin, at});
        }
    }
    return out;
}

std::uint64_t bit(int code) {
    return std::uint64_t{1} << code;
}

} // namespace

std::string namesText(const ParsedQuery& parsed, std::uint64_t withOther);

// A text of names read as one name and as two.
NamesReading readingOf(std::string text, bool pairs, const Lexicon& lexicon) {
    NamesReading r;
    const auto isName = [&lexicon](std::string_view name) { return lexicon.isName(folded(name)); };
    r.text = std::move(text);
    if (const std::string_view bare = withoutParticle(r.text, isName); bare != r.text)
        r.bare = std::string(bare);
    if (pairs)
        for (const auto& [left, right] : splitNames(r.text, isName))
            r.splits.emplace_back(left, right);
    return r;
}

// The texts to match of a query whose words have their roles.
void readNames(ParsedQuery& parsed, const Lexicon& lexicon) {
    const std::vector<QueryWord>& words = parsed.words;
    std::size_t names = 0, wholeNames = 0, others = 0, spoken = 0;
    bool nameAfterValue = false;
    for (const QueryWord& w : words) {
        if (w.role == WordRole::Name) {
            ++names;
            nameAfterValue = nameAfterValue || !w.beforeValue;
            if (w.whole) {
                ++wholeNames;
                parsed.nameMeasures |= lexicon.unitMeasures(folded(w.text));
            }
        }
        others += w.role == WordRole::Other ? 1 : 0;
        spoken += w.role == WordRole::Connective ? 0 : 1;
    }
    // Nothing named: the words from the one after the value on are the unit ("쌀 두
    // 돼": 돼), else all of them.
    std::string text;
    bool fromValue = false;
    if (names == 0)
        for (const QueryWord& w : words)
            if (fromValue = fromValue || w.afterValue; fromValue)
                text += (text.empty() ? "" : " ") + w.text;
    if (!fromValue)
        text = namesText(parsed);
    parsed.names = readingOf(std::move(text), true, lexicon);
    parsed.names.pairsFirst = names == 2 && wholeNames == 2 && words.size() == 2;
    // A word beside the one name may be a typo of a unit of its measures; not one
    // before the value of a unit after it ("은 두 돈"), nor a syllable that names
    // nothing among other words ("수영장 물 몇 갤런"; "긍 kg" is a pair).
    if (names != 1 || others == 0)
        return;
    for (std::size_t i = 0; i < words.size() && i < 64; ++i) {
        const QueryWord& w = words[i];
        if (w.role != WordRole::Other || (w.beforeValue && nameAfterValue))
            continue;
        const std::u32string f = folded(w.text);
        const bool oneSyllable = f.size() == 1 && isHangulSyllable(f[0]);
        if (oneSyllable && spoken != 2)
            continue;
        TypoReading t{i, readingOf(namesText(parsed, std::uint64_t{1} << i), true, lexicon)};
        t.names.pairsFirst = wholeNames == 1;
        parsed.typoReadings.push_back(std::move(t));
        if (parsed.typoReadings.size() == MaxSplits)
            break;
    }
}

ParsedQuery parseQuery(std::string_view query, NumberFormat format, const Lexicon& lexicon) {
    ParsedQuery parsed;
    const Normalised n = normalise(query);
    const std::string_view text = n.text;
    const std::vector<Token> tokens = tokensOf(n.text);
    const auto word = [&](std::size_t i) {
        return text.substr(tokens[i].begin, tokens[i].end - tokens[i].begin);
    };
    const auto typed = [&](std::size_t begin, std::size_t end) {
        return query.substr(n.origin[begin], n.origin[end] - n.origin[begin]);
    };

    // The whole query is one name ("열 전도율", "sq ft", "세제곱미터"): nothing to read.
    // Two words that are names each ("mm in") are read as two, though they also
    // make one ("mmin").
    std::vector<std::size_t> wordTokens; // the tokens that are no number
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (const std::optional<DigitsRead> d = readDigits(word(i), 0, format);
            !d || d->end != word(i).size())
            wordTokens.push_back(i);
    const bool twoNames = wordTokens.size() == 2 && lexicon.isName(folded(word(wordTokens[0]))) &&
                          lexicon.isName(folded(word(wordTokens[1])));
    const std::u32string whole = folded(text);
    if (tokens.empty() || (lexicon.isName(whole) && !twoNames)) {
        parsed.oneName = !tokens.empty();
        parsed.words.push_back({std::string(trimmed(text)), WordRole::Name, true});
        // A query that is one name whole ("sq ft", "열 전도율") is that name, not a
        // pair of its words.
        parsed.names = readingOf(std::string(trimmed(text)), !parsed.oneName, lexicon);
        return parsed;
    }

    struct Piece {
        std::string text;
        WordRole role;
        bool whole = false, target = false, keyboard = false;
        bool counter = false; // a counter after the value: 도, 개, 번
        bool afterValue = false;
        bool beforeValue = false;
    };
    std::vector<Piece> pieces;
    std::optional<Decimal> exact; // the value, where it is known exactly
    bool valueFound = false, negative = false;
    std::size_t valueBegin = 0, valueEnd = 0;
    int valuePiece = -1; // the piece before which the value stood
    const auto takeValue = [&](const NumberRead& r, std::size_t begin, std::size_t end) {
        valueFound = true;
        parsed.value = r.value;
        if (r.exactKnown)
            exact = r.exact;
        valueBegin = begin;
        valueEnd = end;
        valuePiece = static_cast<int>(pieces.size());
    };
    const auto setValue = [&](const Decimal& d) {
        exact = d;
        parsed.value = decimalText(d, format.decimalSeparator);
    };

    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string_view w = word(i);
        const std::size_t begin = tokens[i].begin;
        // Several words that are one name together: "sq ft", "fl oz", "light year".
        bool grouped = false;
        for (std::size_t span = std::min<std::size_t>(3, tokens.size() - i); span >= 2 && !twoNames;
             --span) {
            const std::string_view joined = text.substr(begin, tokens[i + span - 1].end - begin);
            if (lexicon.isName(folded(joined))) {
                const Stem st = stemOf(joined, lexicon);
                pieces.push_back({std::string(joined), WordRole::Name, true, st.target});
                i += span - 1;
                grouped = true;
                break;
            }
        }
        if (grouped)
            continue;
        if (isConnective(w) && i > 0 && i + 1 < tokens.size()) {
            pieces.push_back({std::string(w), WordRole::Connective});
            continue;
        }
        const std::u32string fw = folded(w);
        const bool name = lexicon.isName(fw);
        // A sign word before the number: 영하 이십 도.
        if (!valueFound && (w == "영하" || w == "마이너스") && i + 1 < tokens.size()) {
            negative = true;
            continue;
        }
        // 반: a half before a name ("반 근") or after the value's unit ("한 근 반").
        if (w == HalfWord && i + 1 < tokens.size() && !valueFound) {
            NumberRead half;
            half.exact = {5, 1, false};
            half.exactKnown = true;
            half.value = decimalText(half.exact, format.decimalSeparator);
            takeValue(half, begin, tokens[i].end);
            continue;
        }
        if (w == HalfWord && valueFound && exact && exact->scale == 0 && !pieces.empty() &&
            pieces.back().role == WordRole::Name && valuePiece < static_cast<int>(pieces.size())) {
            setValue(plus(*exact, Decimal{5, 1, false}));
            continue;
        }
        if (name) {
            const NameReading r = readName(w, lexicon, true);
            pieces.push_back({r.text, r.role, r.whole, r.target, r.keyboard});
            continue;
        }
        // A number: digits, Sino-Korean, native, or one of the listed numeral words.
        std::optional<NumberRead> number = readNumber(w, format);
        if (!number)
            number = readNative(w);
        if (!number)
            number = readListedNumeral(w);
        if (number && number->words && number->end < w.size()) {
            // A numeral glued to its unit ("세되", "스물다섯평") only where the word is no
            // name and begins none ("세제곱", "세기").
            if (lexicon.beginsName(fw))
                number.reset();
        }
        if (number) {
            std::string_view rest = w.substr(number->end);
            const std::size_t restBegin = begin + number->end;
            bool standalone = rest.empty() || (isParticle(rest) && !isCounter(rest));
            // "4분의 3": a denominator, the numerator after it.
            static constexpr std::string_view Of = "분의";
            if (startsWith(rest, Of) && number->exactKnown) {
                std::string_view numerator = rest.substr(Of.size());
                std::size_t numeratorEnd = tokens[i].end;
                if (numerator.empty() && i + 1 < tokens.size()) {
                    numerator = word(i + 1);
                    numeratorEnd = tokens[i + 1].end;
                    ++i;
                }
                std::optional<NumberRead> top = readNumber(numerator, format);
                if (!top)
                    top = readListedNumeral(numerator);
                if (top && top->exactKnown && top->end == numerator.size()) {
                    // A fraction with no exact decimal ("3분의 2") carries no value.
                    const std::optional<Decimal> q = divided(top->exact, number->exact);
                    if (q && !valueFound) {
                        NumberRead r = *top;
                        takeValue(r, begin, numeratorEnd);
                        setValue(*q);
                    }
                    continue;
                }
                rest = w.substr(number->end);
            }
            // "1과 1/2", "2와 1/2": a whole number and a fraction.
            bool joiner = false;
            for (const std::string_view j : fractionJoiners())
                joiner = joiner || rest == j;
            if ((standalone || joiner) && number->exactKnown && number->exact.scale == 0 &&
                i + 1 < tokens.size()) {
                const std::string_view next = word(i + 1);
                const std::optional<NumberRead> f = readNumber(next, format);
                if (f && f->end == next.size() && f->exactKnown && next.find('/') != next.npos &&
                    lessThanOne(f->exact)) {
                    if (!valueFound) {
                        takeValue(*number, begin, tokens[i + 1].end);
                        setValue(plus(number->exact, f->exact));
                    }
                    ++i;
                    continue;
                }
            }
            if (joiner)
                standalone = true;
            if (standalone) {
                if (!valueFound && i + 1 < tokens.size() + (pieces.empty() ? 0 : 1)) {
                    takeValue(*number, begin, tokens[i].end);
                    if (negative && exact && !exact->negative) {
                        exact->negative = true;
                        parsed.value = decimalText(*exact, format.decimalSeparator);
                    }
                    // A counter as the next word: "삼십팔 도", "두 번".
                    if (i + 1 < tokens.size()) {
                        const Stem c = stemOf(word(i + 1), lexicon);
                        if (isCounter(c.text)) {
                            pieces.push_back({std::string(c.text), WordRole::Name, true, c.target,
                                              false, true, true});
                            ++i;
                        }
                    }
                }
                continue; // a second number names nothing
            }
            const Stem c = stemOf(rest, lexicon);
            if (isCounter(c.text) || isCounter(rest)) {
                if (!valueFound) {
                    takeValue(*number, begin, restBegin);
                    if (negative && exact && !exact->negative) {
                        exact->negative = true;
                        parsed.value = decimalText(*exact, format.decimalSeparator);
                    }
                }
                const std::string_view counter = isCounter(rest) ? rest : c.text;
                pieces.push_back(
                    {std::string(counter), WordRole::Name, true, c.target, false, true, true});
                continue;
            }
            const NameReading r = readName(rest, lexicon, true);
            if (r.role == WordRole::Name && (r.whole || !number->words)) {
                if (!valueFound) {
                    takeValue(*number, begin, restBegin);
                    if (negative && exact && !exact->negative) {
                        exact->negative = true;
                        parsed.value = decimalText(*exact, format.decimalSeparator);
                    }
                }
                pieces.push_back({r.text, r.role, r.whole, r.target, r.keyboard, false, true});
                continue;
            }
        }
        // A number glued after a name: "lb12", "평33", "mile26.2".
        bool gluedAfter = false;
        for (std::size_t at = 1; at < w.size() && !gluedAfter; ++at) {
            if (!isDigit(w[at]) || isDigit(w[at - 1]))
                continue;
            const std::optional<DigitsRead> d = readDigits(w, at, format);
            if (!d)
                continue;
            const Stem counter = stemOf(w.substr(d->end), lexicon);
            if (d->end != w.size() && !isCounter(counter.text))
                continue;
            const std::string_view head = w.substr(0, at);
            if (!lexicon.isName(folded(head)))
                continue;
            pieces.push_back({std::string(head), WordRole::Name, true});
            if (d->end != w.size())
                pieces.push_back({std::string(counter.text), WordRole::Name, true, counter.target,
                                  false, true, true});
            if (!valueFound) {
                NumberRead r;
                r.value = d->value;
                if (d->plain)
                    if (const auto dec = decimalOf(d->value, format.decimalSeparator)) {
                        r.exact = *dec;
                        r.exactKnown = true;
                    }
                takeValue(r, begin + at, tokens[i].end);
                valuePiece = static_cast<int>(pieces.size()) - 1;
            }
            gluedAfter = true;
        }
        if (gluedAfter)
            continue;
        const NameReading r = readName(w, lexicon, i + 1 < tokens.size());
        pieces.push_back({r.text, r.role, r.whole, r.target, r.keyboard});
    }

    // A value with no word beside it is no value ("25").
    bool anyWord = false;
    for (const Piece& p : pieces)
        anyWord = anyWord || p.role != WordRole::Connective;
    if (valueFound && !anyWord) {
        valueFound = false;
        parsed.value.clear();
    }
    if (valueFound)
        parsed.valueText = typed(valueBegin, valueEnd);
    if (valueFound && valuePiece >= 0 && static_cast<std::size_t>(valuePiece) < pieces.size())
        pieces[static_cast<std::size_t>(valuePiece)].afterValue = true;
    for (int i = 0; valueFound && i < valuePiece && i < static_cast<int>(pieces.size()); ++i)
        pieces[static_cast<std::size_t>(i)].beforeValue = true;

    // The measures and units each name word names.
    std::uint64_t unitMeasures = 0;
    std::vector<std::uint64_t> units(pieces.size()), measureWords(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].role != WordRole::Name || !pieces[i].whole || pieces[i].counter)
            continue;
        const std::u32string f = folded(pieces[i].text);
        units[i] = lexicon.unitMeasures(f);
        measureWords[i] = units[i] == 0 ? lexicon.measureNames(f) : 0;
        unitMeasures |= units[i];
    }
    // A measure word beside unit names chooses among them: "토크 kgf.m N·m".
    // A counter that may stay a unit (도 of "20도 각도") counts as one here.
    std::uint64_t withCounters = unitMeasures;
    for (const Piece& p : pieces)
        if (p.counter && p.text == "도")
            withCounters |= lexicon.unitMeasures(folded(p.text));
    bool angleNear = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (measureWords[i] != 0 && withCounters != 0) {
            parsed.measures |= measureWords[i];
            pieces[i].role = WordRole::Connective; // left out below
            pieces[i].text.clear();
        }
        angleNear =
            angleNear || units[i] == bit(AngleCode) || (measureWords[i] & bit(AngleCode)) != 0;
    }
    // Context that happens to name a unit ("보일러 출력 kcal/h kW", "볼트 조임 토크 N·m
    // kgf·cm"): beside two whole unit names, a beginning of one that is not the last
    // word names nothing; of three or more, the last two are the pair.
    std::vector<std::size_t> unitWords;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].role == WordRole::Name && units[i] != 0 && !pieces[i].counter &&
            !(i > 0 && pieces[i - 1].text == "몇"))
            unitWords.push_back(i);
    if (unitWords.size() >= 2) {
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
            if (pieces[i].role == WordRole::Name && !pieces[i].whole && !pieces[i].counter)
                pieces[i].role = WordRole::Other;
        for (std::size_t k = 0; k + 2 < unitWords.size(); ++k) {
            pieces[unitWords[k]].role = WordRole::Other;
            unitMeasures = 0;
        }
        if (unitWords.size() > 2) {
            unitMeasures = 0;
            for (std::size_t k = unitWords.size() - 2; k < unitWords.size(); ++k)
                unitMeasures |= units[unitWords[k]];
            for (std::size_t k = 0; k + 2 < unitWords.size(); ++k)
                units[unitWords[k]] = 0;
        }
    }
    // Counters: 도 after the value is the temperature unit named just before it ("섭씨
    // 37도"), else a temperature of its own ("38.5도 화씨", "25도") unless other units
    // than temperatures stand beside it ("90도 라디안", "1도 분"); 개, 번 name nothing.
    const bool otherNames = unitMeasures != 0;
    int angleOrTime = 0; // names of units both of time and of an angle (분, 초)
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!pieces[i].counter && (units[i] & bit(AngleCode)) != 0)
            ++angleOrTime;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        const bool afterHow = i > 0 && pieces[i - 1].text == "몇" && p.text == "도";
        if (!p.counter && !afterHow)
            continue;
        if (p.text != "도") {
            if (otherNames) {
                p.role = WordRole::Connective;
                p.text.clear();
            }
            continue;
        }
        bool temperatureBefore = false;
        for (std::size_t j = i; j-- > 0;)
            if (pieces[j].role == WordRole::Name && !pieces[j].text.empty()) {
                temperatureBefore = (units[j] & bit(TemperatureCode)) != 0;
                break;
            }
        if (afterHow) {
            if (otherNames) {
                p.role = WordRole::Connective;
                p.text.clear();
            }
            continue;
        }
        if (temperatureBefore) {
            p.role = WordRole::Connective;
            p.text.clear();
        } else if (angleOrTime >= 2) {
            // "30도 15분 초": degrees beside minutes and seconds are of an angle.
            parsed.measures |= bit(AngleCode);
            p.role = WordRole::Connective;
            p.text.clear();
        } else if (!angleNear &&
                   (unitMeasures & ~bit(TemperatureCode) & ~bit(TemperatureDifferenceCode)) == 0) {
            p.text = "℃";
        }
    }

    // The words, connectives only between names.
    for (Piece& p : pieces) {
        if (p.role == WordRole::Connective && p.text.empty())
            continue;
        parsed.words.push_back({std::move(p.text), p.role, p.whole, p.target, p.keyboard,
                                p.afterValue, p.beforeValue});
    }
    while (!parsed.words.empty() && parsed.words.back().role == WordRole::Connective)
        parsed.words.pop_back();
    while (!parsed.words.empty() && parsed.words.front().role == WordRole::Connective)
        parsed.words.erase(parsed.words.begin());
    // "kPa로 30 psi": the name with 로 is the unit converted to, wherever it stands.
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < parsed.words.size(); ++i)
        if (parsed.words[i].role == WordRole::Name)
            named.push_back(i);
    if (named.size() == 2 && parsed.words[named[0]].target && !parsed.words[named[1]].target)
        std::swap(parsed.words[named[0]], parsed.words[named[1]]);
    readNames(parsed, lexicon);
    return parsed;
}

std::optional<std::string> readValue(std::string_view text, NumberFormat format) {
    // A text longer than a query is none the finder reads: the engine reads or
    // reports it whole, not its first part.
    if (capQuery(text).size() != text.size())
        return std::nullopt;
    const Normalised n = normalise(text);
    std::string_view s = n.text;
    if (s.empty() || isBlank(s.front()) || isBlank(s.back()))
        return std::nullopt; // blanks around a value are the engine's to report
    // A whole number and a fraction: "1 1/2" (of "1½").
    std::optional<Decimal> whole;
    if (const std::size_t blank = s.find(' '); blank != std::string_view::npos) {
        const std::optional<NumberRead> w = readNumber(s.substr(0, blank), format);
        if (!w || !w->exactKnown || w->end != blank || w->exact.scale != 0)
            return std::nullopt;
        whole = w->exact;
        s = trimmed(s.substr(blank));
    }
    const std::optional<NumberRead> r = readNumber(s, format);
    if (!r || r->end != s.size() || r->value.empty())
        return std::nullopt;
    if (!whole)
        return r->value;
    if (!r->exactKnown || s.find('/') == std::string_view::npos || !lessThanOne(r->exact))
        return std::nullopt;
    return decimalText(plus(*whole, r->exact), format.decimalSeparator);
}

std::string namesText(const ParsedQuery& parsed, std::uint64_t withOther) {
    bool anyName = false;
    for (const QueryWord& w : parsed.words)
        anyName = anyName || w.role == WordRole::Name;
    // The words kept, a connective only between two of them.
    std::vector<const QueryWord*> kept;
    for (std::size_t i = 0; i < parsed.words.size(); ++i) {
        const QueryWord& w = parsed.words[i];
        if (w.role == WordRole::Other && anyName && (i >= 64 || (withOther >> i & 1) == 0))
            continue;
        if (w.role == WordRole::Connective &&
            (kept.empty() || kept.back()->role == WordRole::Connective))
            continue;
        kept.push_back(&w);
    }
    while (!kept.empty() && kept.back()->role == WordRole::Connective)
        kept.pop_back();
    std::string out;
    for (const QueryWord* w : kept) {
        if (!out.empty())
            out += ' ';
        out += w->text;
    }
    return out;
}

} // namespace telvaro::finder
