#include "finder/finder.h"

#include "catalogue/aliases.h"
#include "catalogue/catalogue.h"
#include "catalogue/preferences.h"
#include "finder/query_parts.h"
#include "finder/text_keys.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace telvaro::finder {

namespace {

// What a key was made from; decides how a match on it ranks.
enum class KeyType : std::uint8_t {
    LabelWhole,  // the whole label
    LabelPart,   // the label's part before or inside its parentheses
    LabelBase,   // the unit before a qualifier that several rows share ("gal" of "gal(UK)")
    Alias,       // an entry of the alias table
    Everyday,    // a measure's name read as one of its units ("시간" as the hour)
    MeasureName, // caption or measure-list name
    Letters,     // Hangul spelt as keyboard letters
    Initials,    // initial consonants of the Hangul syllables
    Roman,       // Revised Romanization
};

// A unit row or a measure (row -1): what a result points at.
struct Target {
    int measure;
    int row;
    std::string_view label;
    bool preferred;               // the unit commonly meant, from the preferences table
    std::u32string folded, cased; // the label folded, without and with case folding
};

// Key texts lie one after another in one buffer, for a fast pass over all of them.
struct Key {
    std::uint32_t target;
    KeyType type;
    std::uint32_t offset; // of the text in the buffer
    std::uint32_t length;
    std::uint64_t mask;       // characterMask() of the text
    std::uint32_t opening;    // of a whole label: where its parentheses were, else 0
    std::string_view source;  // the catalogue text the key comes from
    std::uint32_t caseOffset; // the source folded without case folding, in its buffer
    std::uint32_t caseLength;
    std::uint64_t starts; // of a romanisation: where its syllables begin (bit per place)
};

// One bit for each character present (folded onto 64 bits): where the query has a
// character the key lacks, the key holds no copy of the query.
std::uint64_t characterMask(std::u32string_view text) {
    std::uint64_t mask = 0;
    for (const char32_t c : text)
        mask |= std::uint64_t{1} << (c % 64);
    return mask;
}

// A rank: MatchKind and a finer step within it; smaller is better.
using Score = int;
constexpr int StepsPerKind = 8;
constexpr Score NoScore = std::numeric_limits<int>::max();

constexpr Score score(MatchKind kind, int step) {
    return static_cast<int>(kind) * StepsPerKind + step;
}
constexpr MatchKind kindOf(Score s) {
    return static_cast<MatchKind>(s / StepsPerKind);
}

// Parenthesised words that only qualify the unit before them: "gal(UK)" is not a
// gallon called "UK", and "gal" alone does not name it exactly.
bool isQualifier(std::u32string_view inner) {
    static constexpr std::u32string_view Qualifiers[] = {
        U"us",    U"uk",     U"ussurvey", U"metric", U"th",   U"mean", U"std",
        U"elect", U"boiler", U"water",    U"eu",     U"항성", U"회귀"};
    for (const char32_t c : inner)
        if (c >= U'0' && c <= U'9')
            return true;
    return std::find(std::begin(Qualifiers), std::end(Qualifiers), inner) != std::end(Qualifiers);
}

class Index {
public:
    Index() {
        // Room for every key, so that building moves none of them.
        keys_.reserve(4096);        // some 3,100 keys
        buffer_.reserve(32 * 1024); // of some 22,000 characters
        targets_.reserve(1024);
        for (const TMeasureInfo& m : allMeasures()) {
            const std::vector<std::string_view> aliases = aliasesOf(m);
            const auto measureTarget = addTarget(m.Code, -1, {});
            addText(measureTarget, KeyType::MeasureName, m.Caption);
            if (m.ListName != m.Caption)
                addText(measureTarget, KeyType::MeasureName, m.ListName);
            addAliases(measureTarget, aliases.back());

            // The exact names of each row: the whole label and its parts. A unit
            // before a qualifier ("atm" of "atm(std)") names its row only where no
            // other row of the measure goes by the same name ("gal(UK)", "gal(US)").
            std::vector<LabelNames> names(m.rowCount());
            for (std::size_t row = 0; row < m.rowCount(); ++row)
                names[row] = labelNames(m.Labels[row]);
            for (std::size_t row = 0; row < m.rowCount(); ++row) {
                const std::string_view label = m.Labels[row];
                const auto t = addTarget(m.Code, static_cast<int>(row), label);
                addText(t, KeyType::LabelWhole, label);
                markOpening(t, label);
                for (const std::u32string& part : names[row].parts)
                    addFolded(t, KeyType::LabelPart, part, label);
                if (!names[row].qualified.empty())
                    addKey(t, uniqueName(names, row) ? KeyType::LabelPart : KeyType::LabelBase,
                           names[row].qualified, label);
                addAliases(t, aliases[row]);
                for (const EverydayName& e : everydayNames())
                    if (e.Code == m.Code && e.Label == label)
                        addKey(t, KeyType::Everyday, foldName(e.Name).value_or(U""), e.Name);
            }
        }
        for (const Key& key : keys_)
            sorted_.emplace_back(text(key));
        std::sort(sorted_.begin(), sorted_.end());
        sorted_.erase(std::unique(sorted_.begin(), sorted_.end()), sorted_.end());
    }

    const std::vector<Target>& targets() const { return targets_; }
    const std::vector<Key>& keys() const { return keys_; }
    std::u32string_view text(const Key& key) const {
        return std::u32string_view(buffer_).substr(key.offset, key.length);
    }
    // The key's source with its letters' case: "K" of "절대[K]", "kPa".
    std::u32string_view casedSource(const Key& key) const {
        return std::u32string_view(caseBuffer_).substr(key.caseOffset, key.caseLength);
    }

    // The lookups of the query's reading (see Lexicon).
    bool isWholeName(std::u32string_view folded) const {
        const std::u32string key(folded);
        return names_.contains(key) || initials_.contains(key);
    }
    bool beginsName(std::u32string_view folded) const {
        const auto at = std::lower_bound(sorted_.begin(), sorted_.end(), folded);
        return at != sorted_.end() && std::u32string_view(*at).substr(0, folded.size()) == folded;
    }
    std::uint64_t unitMeasures(std::u32string_view folded) const {
        const auto at = unitMeasures_.find(std::u32string(folded));
        return at == unitMeasures_.end() ? 0 : at->second;
    }
    std::uint64_t measureNames(std::u32string_view folded) const {
        const auto at = measureNames_.find(std::u32string(folded));
        return at == measureNames_.end() ? 0 : at->second;
    }

    // First and end key of each measure's rows, for lookups within one measure.
    std::pair<std::size_t, std::size_t> keysOfMeasure(int code) const {
        return measureKeys_[static_cast<std::size_t>(code)];
    }

private:
    // The alias table's names of each row of a measure, found by the row's label, and
    // last those of the measure itself, found by its caption.
    static std::vector<std::string_view> aliasesOf(const TMeasureInfo& m) {
        std::vector<std::string_view> names(m.rowCount() + 1);
        for (const UnitAlias& a : unitAliases()) {
            if (a.Code != m.Code)
                continue;
            if (a.Label == m.Caption) {
                names.back() = a.Names;
                continue;
            }
            const auto row = std::find(m.Labels.begin(), m.Labels.end(), a.Label);
            if (row != m.Labels.end())
                names[static_cast<std::size_t>(row - m.Labels.begin())] = a.Names;
        }
        return names;
    }

    std::uint32_t addTarget(int measure, int row, std::string_view label) {
        const std::span<const UnitPreference> preferences = unitPreferences();
        const bool preferred =
            row >= 0 &&
            std::any_of(preferences.begin(), preferences.end(), [&](const UnitPreference& p) {
                return p.Code == measure && p.Label == label;
            });
        targets_.push_back({measure, row, label, preferred,
                            foldName(label).value_or(std::u32string{}),
                            foldKeepingCase(label).value_or(std::u32string{})});
        auto& range = measureKeys_[static_cast<std::size_t>(measure)];
        if (range.second == 0)
            range = {keys_.size(), keys_.size()};
        return static_cast<std::uint32_t>(targets_.size() - 1);
    }

    void addKey(std::uint32_t target, KeyType type, std::u32string text, std::string_view source,
                std::uint64_t starts = 0) {
        if (text.empty())
            return;
        for (std::size_t i = keys_.size(); i-- > 0 && keys_[i].target == target;)
            if (keys_[i].type == type && this->text(keys_[i]) == text)
                return;
        if (source.data() != lastSource_.data() || source.size() != lastSource_.size()) {
            lastSource_ = source;
            lastCaseOffset_ = static_cast<std::uint32_t>(caseBuffer_.size());
            caseBuffer_ += foldKeepingCase(source).value_or(std::u32string{});
        }
        if (type != KeyType::Letters && type != KeyType::Initials) {
            names_.insert(text);
            const Target& t = targets_[target];
            (t.row >= 0 ? unitMeasures_ : measureNames_)[text] |= std::uint64_t{1} << t.measure;
        }
        if (type == KeyType::Initials)
            initials_.insert(text);
        keys_.push_back({target, type, static_cast<std::uint32_t>(buffer_.size()),
                         static_cast<std::uint32_t>(text.size()), characterMask(text), 0, source,
                         lastCaseOffset_,
                         static_cast<std::uint32_t>(caseBuffer_.size()) - lastCaseOffset_, starts});
        buffer_ += text;
        measureKeys_[static_cast<std::size_t>(targets_[target].measure)].second = keys_.size();
    }

    // "m(meter)" folds to "mmeter": "mm" begins that text but not the label.
    void markOpening(std::uint32_t target, std::string_view label) {
        const std::size_t open = label.find_first_of("([");
        if (open == 0 || open == std::string_view::npos)
            return;
        const std::size_t before = foldName(label.substr(0, open)).value_or(U"").size();
        for (std::size_t i = keys_.size(); i-- > 0 && keys_[i].target == target;)
            if (keys_[i].type == KeyType::LabelWhole)
                keys_[i].opening = static_cast<std::uint32_t>(before);
    }

    // A text and, where it holds Hangul, its letters, initials and romanisations.
    void addText(std::uint32_t target, KeyType type, std::string_view utf8,
                 std::string_view source = {}) {
        if (source.empty())
            source = utf8;
        std::optional<std::u32string> folded = foldName(utf8);
        if (!folded || folded->empty())
            return;
        addFolded(target, type, *folded, source);
    }

    void addFolded(std::uint32_t target, KeyType type, const std::u32string& folded,
                   std::string_view source) {
        addKey(target, type, folded, source);
        if (!hasHangul(folded))
            return;
        addKey(target, KeyType::Letters, hangulLetters(folded), source);
        addKey(target, KeyType::Initials, initialConsonants(folded), source);
        std::uint64_t starts = 0;
        std::u32string roman = romanizeBySound(folded, &starts);
        addKey(target, KeyType::Roman, std::move(roman), source, starts);
        starts = 0;
        roman = romanizeByLetters(folded, &starts);
        addKey(target, KeyType::Roman, std::move(roman), source, starts);
    }

    struct LabelNames {
        std::u32string whole;
        std::vector<std::u32string> parts; // "m" and "meter" of "m(meter)"
        std::u32string qualified;          // "atm" of "atm(std)"
    };

    // "m(meter)" is also "m" and "meter"; "섭씨[℃]" also "섭씨" and "℃".
    static LabelNames labelNames(std::string_view label) {
        LabelNames n;
        n.whole = foldName(label).value_or(std::u32string{});
        const std::size_t open = label.find_first_of("([");
        if (open == std::string_view::npos)
            return n;
        const std::size_t close = label.find_first_of(")]", open);
        if (close == std::string_view::npos || label.find_first_of("([", open + 1) < close ||
            label.find_first_of("([", close) != std::string_view::npos)
            return n;
        std::string outerText(label.substr(0, open));
        outerText += label.substr(close + 1);
        const std::u32string inner =
            foldName(label.substr(open + 1, close - open - 1)).value_or(std::u32string{});
        const std::u32string outer = foldName(outerText).value_or(std::u32string{});
        if (inner.empty() || outer.empty())
            return n;
        if (!isQualifier(inner))
            n.parts = {outer, inner};
        else if (close + 1 == label.size())
            n.qualified = outer;
        return n;
    }

    static bool uniqueName(const std::vector<LabelNames>& names, std::size_t row) {
        const std::u32string& name = names[row].qualified;
        for (std::size_t other = 0; other < names.size(); ++other) {
            if (other == row)
                continue;
            const LabelNames& o = names[other];
            if (o.whole == name || o.qualified == name ||
                std::find(o.parts.begin(), o.parts.end(), name) != o.parts.end())
                return false;
        }
        return true;
    }

    void addAliases(std::uint32_t target, std::string_view names) {
        while (!names.empty()) {
            const std::size_t bar = names.find('|');
            const std::string_view name = names.substr(0, bar);
            addText(target, KeyType::Alias, name);
            names = bar == std::string_view::npos ? std::string_view{} : names.substr(bar + 1);
        }
    }

    std::vector<Target> targets_;
    std::vector<Key> keys_;
    std::u32string buffer_;
    std::u32string caseBuffer_;
    std::string_view lastSource_;
    std::uint32_t lastCaseOffset_ = 0;
    std::unordered_set<std::u32string> names_;
    std::unordered_set<std::u32string> initials_;
    std::vector<std::u32string> sorted_; // every key text, for beginnings
    std::unordered_map<std::u32string, std::uint64_t> unitMeasures_, measureNames_;
    std::array<std::pair<std::size_t, std::size_t>, MeasureCount + 1> measureKeys_{};
};

const Index& index() {
    static const Index instance;
    return instance;
}

bool startsWith(std::u32string_view text, std::u32string_view prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// True when one edit (a letter wrong, missing, extra, or two neighbours swapped)
// turns q into `key` itself or, with wholeOnly false, into a beginning of `key`.
bool oneEditAway(std::u32string_view q, std::u32string_view key, bool wholeOnly) {
    std::size_t p = 0;
    while (p < q.size() && p < key.size() && q[p] == key[p])
        ++p;
    const auto rest = [&](std::size_t qi, std::size_t ki) {
        const std::u32string_view a = q.substr(std::min(qi, q.size()));
        const std::u32string_view b = key.substr(std::min(ki, key.size()));
        return wholeOnly ? a == b : startsWith(b, a);
    };
    if (p == q.size())
        return !wholeOnly || key.size() == q.size() + 1; // equal or one letter missing at the end
    if (p == key.size())
        return q.size() == key.size() + 1; // one extra letter at the end
    return rest(p + 1, p + 1) ||           // a letter wrong
           rest(p + 1, p) ||               // a letter extra
           rest(p, p + 1) ||               // a letter missing
           (p + 1 < q.size() && p + 1 < key.size() && q[p] == key[p + 1] && q[p + 1] == key[p] &&
            rest(p + 2, p + 2)); // two swapped
}

// Typos are weighed in quarters: a whole typo costs 4, half a typo 2 (a tense for a
// plain consonant, a QWERTY key above or below), a key beside the right one 1.
constexpr int FullTypo = 4, HalfTypo = 2, NearestTypo = 1;
constexpr int NoEdit = std::numeric_limits<int>::max();

// How far apart two keys of a QWERTY keyboard are: 1 beside each other in a row (u
// and i), 2 a row apart and sharing at least half a key's edge (q and a, y and h, a
// and z, s and z), else 3 (y and g touch by a quarter of a key only). The rows are
// staggered: the home row a quarter of a key right of the top row, the bottom row
// half a key right of the home row.
int qwertyDistance(char32_t a, char32_t b) {
    // Row and column of a to z: "qwertyuiop", "asdfghjkl", "zxcvbnm".
    static constexpr signed char Row[26] = {1, 2, 2, 1, 0, 1, 1, 1, 0, 1, 1, 1, 2,
                                            2, 0, 0, 0, 0, 1, 0, 0, 2, 0, 2, 0, 2};
    static constexpr signed char Column[26] = {0, 4, 2, 2, 2, 3, 4, 5, 7, 6, 7, 8, 6,
                                               5, 8, 9, 0, 3, 1, 4, 6, 3, 1, 1, 5, 0};
    if (a < U'a' || a > U'z' || b < U'a' || b > U'z')
        return 3;
    const int ra = Row[a - U'a'], ca = Column[a - U'a'];
    const int rb = Row[b - U'a'], cb = Column[b - U'a'];
    if (ra == rb)
        return ca - cb == 1 || cb - ca == 1 ? 1 : 3;
    // Below a key of the top row, the home row's key of its column; below one of the
    // home row, the bottom row's keys of its column and the one before.
    const auto under = [](int row, int column, int aboveColumn) {
        return column == aboveColumn || (row == 2 && column + 1 == aboveColumn);
    };
    if (ra - rb == 1) // a one row below b
        return under(ra, ca, cb) ? 2 : 3;
    if (rb - ra == 1)
        return under(rb, cb, ca) ? 2 : 3;
    return 3;
}

// Letters a user mistakes for each other, half a typo: tense and plain consonants,
// ㅐ and ㅔ (and ㅒ, ㅖ).
bool nearHangulLetters(char32_t a, char32_t b) {
    static constexpr std::pair<char32_t, char32_t> Near[] = {
        {U'ㄱ', U'ㄲ'}, {U'ㄷ', U'ㄸ'}, {U'ㅂ', U'ㅃ'}, {U'ㅅ', U'ㅆ'},
        {U'ㅈ', U'ㅉ'}, {U'ㅐ', U'ㅔ'}, {U'ㅒ', U'ㅖ'}};
    return std::any_of(std::begin(Near), std::end(Near), [&](const auto& n) {
        return (n.first == a && n.second == b) || (n.first == b && n.second == a);
    });
}

int substitutionCost(char32_t a, char32_t b) {
    if (nearHangulLetters(a, b))
        return HalfTypo;
    switch (qwertyDistance(a, b)) {
    case 1:
        return NearestTypo;
    case 2:
        return HalfTypo;
    default:
        return FullTypo;
    }
}

// The least cost, within `budget` and `edits` edits, of turning q into `key` itself
// or, with wholeOnly false, into a beginning of `key`: a letter wrong (a near one
// costs half), missing, extra, or two neighbours swapped. NoEdit when none.
int editCost(std::u32string_view q, std::u32string_view key, bool wholeOnly, int budget,
             int edits) {
    std::size_t p = 0;
    while (p < q.size() && p < key.size() && q[p] == key[p])
        ++p;
    if (p == q.size()) {
        if (!wholeOnly || key.size() == q.size())
            return 0;
        return key.size() == q.size() + 1 && budget >= FullTypo && edits > 0 ? FullTypo : NoEdit;
    }
    if (edits == 0)
        return NoEdit;
    int best = NoEdit;
    const auto tryEdit = [&](int cost, std::size_t qi, std::size_t ki) {
        if (cost > budget || cost >= best)
            return;
        const int rest =
            editCost(q.substr(std::min(qi, q.size())), key.substr(std::min(ki, key.size())),
                     wholeOnly, budget - cost, edits - 1);
        if (rest != NoEdit)
            best = std::min(best, cost + rest);
    };
    if (p == key.size()) {
        tryEdit(q.size() == key.size() + 1 ? FullTypo : NoEdit, p + 1, p); // one extra at the end
        return best;
    }
    // A letter wrong: the rest first, the letter's cost only when the rest fits.
    if (const int rest = editCost(q.substr(p + 1), key.substr(p + 1), wholeOnly,
                                  budget - NearestTypo, edits - 1);
        rest != NoEdit) {
        const int cost = substitutionCost(q[p], key[p]) + rest;
        if (cost <= budget)
            best = std::min(best, cost);
    }
    tryEdit(FullTypo, p + 1, p); // a letter extra
    tryEdit(FullTypo, p, p + 1); // a letter missing
    if (p + 1 < q.size() && p + 1 < key.size() && q[p] == key[p + 1] && q[p + 1] == key[p])
        tryEdit(HalfTypo, p + 2, p + 2); // two swapped, a common slip
    return best;
}

// The forms of one query name.
struct Query {
    std::u32string text;
    std::u32string cased;   // folded with its letters' case kept
    std::u32string letters; // Hangul as letters; empty when the query has none
    bool initialsOnly = false;
    bool hangul = false;
    bool latinLetters = false;    // holds a letter a-z whose case may tell units apart
    bool oneSyllableTypo = false; // one syllable that names nothing: one letter may be wrong
    std::size_t syllables = 0;
    std::uint64_t textMask = 0;
    std::uint64_t lettersMask = 0;
};

std::optional<Query> makeQuery(std::string_view utf8) {
    std::optional<std::u32string> folded = foldName(utf8);
    if (!folded || folded->empty())
        return std::nullopt;
    Query q;
    q.text = std::move(*folded);
    q.hangul = hasHangul(q.text);
    if (q.hangul) {
        q.letters = hangulLetters(q.text);
        q.initialsOnly = onlyConsonants(q.text);
        q.syllables =
            static_cast<std::size_t>(std::count_if(q.text.begin(), q.text.end(), isHangulSyllable));
    }
    q.oneSyllableTypo = q.syllables == 1 && q.text.size() == 1 && !index().isWholeName(q.text);
    q.latinLetters = std::any_of(q.text.begin(), q.text.end(),
                                 [](char32_t c) { return c >= U'a' && c <= U'z'; });
    if (q.latinLetters)
        q.cased = foldKeepingCase(utf8).value_or(std::u32string{});
    q.textMask = characterMask(q.text);
    q.lettersMask = characterMask(q.letters);
    return q;
}

constexpr std::size_t TypoMinimum = 3;       // letters a query needs before a typo counts
constexpr std::size_t TypoPrefixMinimum = 5; // ... and before a typo in a beginning counts
constexpr std::size_t TypoSyllables = 2;     // syllables a Hangul query needs for a typo
constexpr std::size_t ShortInside = 3; // a Latin query this short inside a name ranks as a typo

// The steps of a typo: in a whole name before in a beginning, half a typo before a
// whole one, a letter before a Hangul syllable.
constexpr int TypoWholeNearest = 0, TypoWholeNear = 1, TypoWhole = 2, TypoWholeSyllable = 3,
              TypoBeginningNear = 4, TypoBeginning = 5, TypoBeginningSyllable = 6,
              TypoOneSyllable = 7;

// A typo of a whole name, not of its beginning.
bool wholeTypo(Score s) {
    return s >= score(MatchKind::Typo, TypoWholeNearest) &&
           (s <= score(MatchKind::Typo, TypoWholeSyllable) ||
            s == score(MatchKind::Typo, TypoOneSyllable));
}

// True when two texts of one length differ in exactly one letter.
bool oneLetterApart(std::u32string_view a, std::u32string_view b) {
    if (a.size() != b.size())
        return false;
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        differ += a[i] != b[i] ? 1 : 0;
    return differ == 1;
}

// A typo of a Latin name (one edit) or of Hangul letters (one letter, or two near
// ones), as a score.
Score typoScore(std::u32string_view q, std::u32string_view key, int edits) {
    // Most keys are far from the query: a quick look before weighing the edits.
    const bool oneEdit = edits == 1;
    const bool wholeFits = oneEdit ? oneEditAway(q, key, true)
                                   : key.size() + 1 >= q.size() && key.size() <= q.size() + 1;
    if (const int cost = wholeFits ? editCost(q, key, true, FullTypo, edits) : NoEdit;
        cost != NoEdit)
        return score(MatchKind::Typo, cost <= NearestTypo ? TypoWholeNearest
                                      : cost < FullTypo   ? TypoWholeNear
                                                          : TypoWhole);
    if (q.size() >= TypoPrefixMinimum && (!oneEdit || oneEditAway(q, key, false)))
        if (const int cost = editCost(q, key, false, FullTypo, edits); cost != NoEdit)
            return score(MatchKind::Typo, cost < FullTypo ? TypoBeginningNear : TypoBeginning);
    return NoScore;
}

// Where the query stands in a key: the whole key, its beginning, inside, or not at all.
enum class Place { Whole, Beginning, Inside, None };

Place place(std::u32string_view text, std::u32string_view q) {
    const std::size_t at = text.find(q);
    if (at == std::u32string_view::npos)
        return Place::None;
    if (at != 0)
        return Place::Inside;
    return text.size() == q.size() ? Place::Whole : Place::Beginning;
}

// True when q stands in a romanisation where one of its syllables begins.
bool startsAtSyllable(std::u32string_view text, std::u32string_view q, std::uint64_t starts) {
    for (std::size_t at = text.find(q); at != std::u32string_view::npos; at = text.find(q, at + 1))
        if (at >= 64 || (starts >> at & 1) != 0)
            return true;
    return false;
}

// The score of one key, or NoScore. A typo is looked for only where the target has
// no better match yet.
Score matchKey(const Query& q, const Key& key, std::u32string_view text, bool typoWanted) {
    const KeyType type = key.type;
    const std::uint64_t mask = key.mask;
    switch (type) {
    case KeyType::LabelBase: // found as the beginning of the whole label
        return NoScore;
    case KeyType::Letters: {
        if (!q.hangul || q.initialsOnly)
            return NoScore;
        const std::uint64_t missing = q.lettersMask & ~mask;
        if (missing == 0) {
            switch (place(text, q.letters)) {
            case Place::Whole:
                return score(MatchKind::Sound, 0);
            case Place::Beginning:
                return score(MatchKind::Sound, text.size() - q.letters.size() <= 2 ? 1 : 2);
            case Place::Inside:
                return score(MatchKind::Sound, 3);
            case Place::None:
                break;
            }
        }
        // A syllable that names nothing, one letter from one that does: 긍 for 근.
        if (q.oneSyllableTypo)
            return typoWanted && oneLetterApart(text, q.letters)
                       ? score(MatchKind::Typo, TypoOneSyllable)
                       : NoScore;
        // One letter of a word of two syllables or more: 켈벤 for 켈빈, 리털 for 리터.
        if (!typoWanted || q.syllables < TypoSyllables || std::popcount(missing) > 2 ||
            text.size() + 2 < q.letters.size())
            return NoScore;
        return typoScore(q.letters, text, 2);
    }
    case KeyType::Initials: {
        if (!q.initialsOnly || (q.lettersMask & ~mask) != 0)
            return NoScore;
        // Initials of a Hangul label (평, 단보) before those of a Hangul spelling of a
        // Latin unit (파운드 of lb), at each place.
        const int spelt = index().targets()[key.target].label.data() == key.source.data() ? 0 : 1;
        switch (place(text, q.letters)) {
        case Place::Whole:
            return score(MatchKind::Sound, spelt);
        case Place::Beginning:
            return score(MatchKind::Sound, 1 + spelt);
        case Place::Inside:
            return score(MatchKind::Sound, 3 + spelt);
        case Place::None:
            return NoScore;
        }
        return NoScore;
    }
    default:
        break;
    }
    if (type == KeyType::Roman && q.hangul)
        return NoScore;
    const std::uint64_t missing = q.textMask & ~mask;
    // A typo leaves at most one character of the query out of the key.
    if (missing != 0 && (!typoWanted || (missing & (missing - 1)) != 0))
        return NoScore;

    // How each place ranks for this kind of key.
    Score whole = 0, beginning = 0, inside = 0;
    switch (type) {
    case KeyType::LabelWhole:
        whole = score(MatchKind::ExactLabel, 0);
        beginning = score(MatchKind::LabelPrefix, 0);
        inside = score(MatchKind::Substring, 0);
        break;
    case KeyType::LabelPart:
        whole = score(MatchKind::ExactLabel, 1);
        beginning = score(MatchKind::LabelPrefix, 1);
        inside = score(MatchKind::Substring, 0);
        break;
    case KeyType::Alias:
    case KeyType::Everyday:
        whole = score(MatchKind::Alias, 0);
        beginning = score(MatchKind::Alias, 1);
        inside = score(MatchKind::Substring, 1);
        break;
    case KeyType::MeasureName:
        whole = score(MatchKind::MeasureName, 0);
        beginning = score(MatchKind::MeasureName, 1);
        inside = score(MatchKind::Substring, 2);
        break;
    default: // Roman
        whole = score(MatchKind::Sound, 0);
        beginning = score(MatchKind::Sound, 1);
        inside = score(MatchKind::Sound, 3);
        break;
    }
    Place at = missing != 0 ? Place::None : place(text, q.text);
    if (at == Place::Inside && type == KeyType::Roman &&
        !startsAtSyllable(text, q.text, key.starts))
        at = Place::None; // "psu" is not inside heup-su-seol-lyang
    // Three Latin letters or fewer inside a longer name are more often a slip of a
    // short name than a piece of a long one: "spi" is psi before "us pint".
    if (at == Place::Inside && !q.hangul && q.text.size() <= ShortInside)
        return typoWanted ? score(MatchKind::Typo, TypoBeginning) : NoScore;
    switch (at) {
    case Place::Whole:
        return whole;
    case Place::Beginning:
        // Beyond the opening parenthesis the query runs into the other part.
        return key.opening != 0 && q.text.size() > key.opening ? inside : beginning;
    case Place::Inside:
        return inside;
    case Place::None:
        break;
    }
    if (typoWanted && q.text.size() >= TypoMinimum && text.size() + 1 >= q.text.size()) {
        if (!q.hangul)
            return typoScore(q.text, text, 1);
        // A whole Hangul syllable wrong, after the typos of one letter.
        if (oneEditAway(q.text, text, true))
            return score(MatchKind::Typo, TypoWholeSyllable);
        if (q.text.size() >= TypoPrefixMinimum && oneEditAway(q.text, text, false))
            return score(MatchKind::Typo, TypoBeginningSyllable);
    }
    return NoScore;
}

// How well a key fits, best first: the kind of match, then the letters' case ("G" is
// G(Gauss) before g), then the step within the kind.
using Fit = std::tuple<MatchKind, bool, Score>;

Fit fitOf(Score s, bool caseExact) {
    return {kindOf(s), !caseExact, s};
}

// How a unit's key ranks among all results: as fitOf(), but a whole alias matched
// with its letters' case ranks with the exact labels ("Nm" of N·m beside the label
// nm matched without its case, "g" of the gram beside the g of gravity).
Fit rankFitOf(Score s, bool caseExact, bool row) {
    const bool wholeAlias = row && caseExact && s == score(MatchKind::Alias, 0);
    return {wholeAlias ? MatchKind::ExactLabel : kindOf(s), !caseExact, s};
}

struct Found {
    std::uint32_t target;
    Score score; // of the key shown: the best by fitOf()
    std::string_view source;
    bool caseExact; // the query's letters stand in the name with their case
    Fit rank;       // the best of the target's keys by rankFitOf()
};

// True when the query, its case kept, stands in the key's source: "K" in "절대[K]",
// not in "km". Only Latin letters have case; a query without them is always exact,
// and so is a typo, whose letters do not stand in the name as typed.
bool caseExact(const Query& q, const Key& key, Score s) {
    if (!q.latinLetters || key.type == KeyType::Roman || key.type == KeyType::Letters ||
        key.type == KeyType::Initials || kindOf(s) == MatchKind::Typo)
        return true;
    return index().casedSource(key).find(q.cased) != std::u32string_view::npos;
}

// Every target the name matches, in catalogue order, each with its best score.
std::vector<Found> matchName(const Query& q, bool rowsOnly) {
    const Index& idx = index();
    std::vector<Found> found;
    const std::vector<Key>& keys = idx.keys();
    for (std::size_t i = 0; i < keys.size();) {
        const std::uint32_t target = keys[i].target;
        const bool row = idx.targets()[target].row >= 0;
        if (rowsOnly && !row) {
            while (i < keys.size() && keys[i].target == target)
                ++i;
            continue;
        }
        Found best{target, NoScore, {}, false, fitOf(NoScore, false)};
        for (; i < keys.size() && keys[i].target == target; ++i) {
            const Score s =
                matchKey(q, keys[i], idx.text(keys[i]), best.score > score(MatchKind::Typo, 0));
            if (s == NoScore || (kindOf(s) > kindOf(best.score) &&
                                 std::get<0>(rankFitOf(s, true, row)) > std::get<0>(best.rank)))
                continue; // can better neither fit
            const bool exact = caseExact(q, keys[i], s);
            best.rank = std::min(best.rank, rankFitOf(s, exact, row));
            if (best.score == NoScore || fitOf(s, exact) < fitOf(best.score, best.caseExact)) {
                best.score = s;
                best.source = keys[i].source;
                best.caseExact = exact;
            }
        }
        if (best.score != NoScore)
            found.push_back(best);
    }
    return found;
}

Match toMatch(const Found& f) {
    const Target& t = index().targets()[f.target];
    Match m;
    m.measure = t.measure;
    if (t.row >= 0)
        m.row = static_cast<std::size_t>(t.row);
    m.label = t.label;
    m.kind = kindOf(f.score);
    m.matched = f.source;
    return m;
}

// A result and what orders it, compared in this order: the kind it ranks by (of a
// pair, its worse name's; a whole alias ranks with the exact labels), the names
// matched with their case, among whole names the unit commonly meant ("g" is the
// gram before the g of gravity), the rank (of a pair, its worse name's), singles
// before pairs, a pair's two scores together, the units commonly meant, catalogue
// order.
struct Ranked {
    Match match;
    MatchKind tier;
    Score rank;
    bool pair;
    Score sum;
    int caseMisses;
    int notCommonlyMeant; // 0 for a whole name of a preferred unit
    int notPreferred;
    std::size_t order;
    bool notNamedMeasure = false; // outside the measures the query's measure words name
    bool afterPairs = false;      // a single read across two whole names ("mm in")

    auto key() const {
        return std::tuple(notNamedMeasure, tier, afterPairs, caseMisses, notCommonlyMeant, rank,
                          pair, sum, notPreferred, order);
    }
};

// How a name ranks as one side of a pair: a whole alias fits a measure as well as a
// label does ("F" of 화씨 beside "K" beats the beginnings of "ft" and "km").
Score pairRank(Score s) {
    return s == score(MatchKind::Alias, 0) ? score(MatchKind::ExactLabel, 3) : s;
}

bool preferred(const Found& f) {
    return index().targets()[f.target].preferred;
}

void addSingles(const std::vector<Found>& found, std::vector<Ranked>& out) {
    for (const Found& f : found) {
        const auto [tier, caseMiss, rank] = f.rank;
        const bool commonlyMeant = tier == MatchKind::ExactLabel && preferred(f);
        out.push_back({toMatch(f), tier, rank, false, 0, caseMiss ? 1 : 0, commonlyMeant ? 0 : 1,
                       preferred(f) ? 0 : 1, out.size()});
    }
}

// True when a side of a pair, typed in Latin letters, is its unit's label in another
// case: "mg" for the label mG, "g" for G(Gauss)'s G. A pair of symbols keeps to the
// units whose case it matches.
bool labelInOtherCase(const Query& q, const Found& f) {
    if (!q.latinLetters)
        return false;
    const Target& t = index().targets()[f.target];
    return t.folded == q.text && t.cased != q.cased;
}

void addPairs(std::string_view left, std::string_view right, std::vector<Ranked>& out) {
    const std::optional<Query> ql = makeQuery(left);
    const std::optional<Query> qr = makeQuery(right);
    if (!ql || !qr)
        return;
    const std::vector<Found> a = matchName(*ql, true);
    const std::vector<Found> b = matchName(*qr, true);
    const std::vector<Target>& targets = index().targets();
    // Each side as it would rank alone: a whole alias with the exact labels, the
    // unit commonly meant first ("mi" is the mile, not the beginning of "mil").
    const auto fit = [](const Found& f) {
        const auto [tier, caseMiss, rank] = f.rank;
        const bool commonlyMeant = tier == MatchKind::ExactLabel && preferred(f);
        return std::tuple(tier, caseMiss, !commonlyMeant, rank);
    };
    using SideFit = decltype(fit(a.front()));
    const SideFit none{MatchKind::Typo, true, true, NoScore};

    // Within each measure, the best rows of either side.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int ma = targets[a[i].target].measure;
        const int mb = targets[b[j].target].measure;
        if (ma < mb) {
            ++i;
            continue;
        }
        if (mb < ma) {
            ++j;
            continue;
        }
        std::size_t iEnd = i, jEnd = j;
        SideFit bestA = none, bestB = none;
        for (; iEnd < a.size() && targets[a[iEnd].target].measure == ma; ++iEnd)
            bestA = std::min(bestA, fit(a[iEnd]));
        for (; jEnd < b.size() && targets[b[jEnd].target].measure == ma; ++jEnd)
            bestB = std::min(bestB, fit(b[jEnd]));
        for (std::size_t x = i; x < iEnd; ++x) {
            if (fit(a[x]) != bestA)
                continue;
            for (std::size_t y = j; y < jEnd; ++y) {
                if (fit(b[y]) != bestB || a[x].target == b[y].target)
                    continue;
                Match m = toMatch(a[x]);
                const Match second = toMatch(b[y]);
                m.toRow = second.row;
                m.toLabel = second.label;
                m.toKind = second.kind;
                m.toMatched = second.matched;
                // Each side's score as it ranks alone: "g" is the gram by its whole
                // alias, not by the beginning of "gram".
                const Score sa = std::get<2>(a[x].rank), sb = std::get<2>(b[y].rank);
                const Score rank = std::max(pairRank(sa), pairRank(sb));
                const int caseMisses =
                    (std::get<1>(a[x].rank) ? 1 : 0) + (std::get<1>(b[y].rank) ? 1 : 0) +
                    (labelInOtherCase(*ql, a[x]) ? 1 : 0) + (labelInOtherCase(*qr, b[y]) ? 1 : 0);
                // Two whole names of units commonly meant: "초 분" is of time, not angle.
                const bool commonlyMeant =
                    std::get<2>(bestA) == false && std::get<2>(bestB) == false;
                out.push_back({m, kindOf(rank), rank, true, pairRank(sa) + pairRank(sb), caseMisses,
                               commonlyMeant ? 0 : 1,
                               (preferred(a[x]) ? 0 : 1) + (preferred(b[y]) ? 0 : 1), out.size()});
            }
        }
        i = iEnd;
        j = jEnd;
    }
}

enum class Exactness { WholeLabel, LabelPart, Alias, Romanisation, SharedBase, None };

Exactness exactness(const Key& key, std::u32string_view name) {
    if (index().text(key) != name)
        return Exactness::None;
    switch (key.type) {
    case KeyType::LabelWhole:
        return Exactness::WholeLabel;
    case KeyType::LabelPart:
        return Exactness::LabelPart;
    case KeyType::Alias:
    case KeyType::MeasureName:
        return Exactness::Alias;
    case KeyType::Roman:
        return Exactness::Romanisation;
    case KeyType::LabelBase:
        return Exactness::SharedBase;
    case KeyType::Everyday: // the measure's name to exact lookups
    case KeyType::Letters:
    case KeyType::Initials:
        break;
    }
    return Exactness::None;
}

// The catalogue's names as the query's reading looks them up.
class IndexLexicon final : public Lexicon {
public:
    bool isName(std::u32string_view folded) const override {
        // Initial consonants fold to conjoining jamo; the keys hold the keyboard's.
        return index().isWholeName(folded) ||
               (onlyConsonants(folded) && index().isWholeName(hangulLetters(folded)));
    }
    bool beginsName(std::u32string_view folded) const override {
        if (index().beginsName(folded))
            return true;
        return hasHangul(folded) && index().beginsName(hangulLetters(folded));
    }
    std::uint64_t unitMeasures(std::u32string_view folded) const override {
        return index().unitMeasures(folded);
    }
    std::uint64_t measureNames(std::u32string_view folded) const override {
        return index().measureNames(folded);
    }
};

Score bestScore(const std::vector<Found>& found) {
    Score s = NoScore;
    for (const Found& x : found)
        s = std::min(s, x.score);
    return s;
}

// The singles and pairs of a text of names.
void matchNames(const NamesReading& names, std::vector<Ranked>& ranked) {
    if (const std::optional<Query> q = makeQuery(names.text)) {
        std::vector<Found> found = matchName(*q, false);
        // "평은", "m2로" while the second name is still to come: without the particle
        // when that matches better.
        if (!names.bare.empty())
            if (const std::optional<Query> qb = makeQuery(names.bare)) {
                std::vector<Found> other = matchName(*qb, false);
                if (bestScore(other) < bestScore(found))
                    found = std::move(other);
            }
        addSingles(found, ranked);
    }
    for (const auto& [left, right] : names.splits)
        addPairs(left, right, ranked);
    if (names.pairsFirst)
        for (Ranked& r : ranked)
            r.afterPairs = !r.pair;
}

// True when a word is a typo of a whole unit name in one of these measures.
bool typoOfUnitIn(std::string_view word, std::uint64_t measures) {
    const std::optional<Query> q = makeQuery(word);
    if (!q)
        return false;
    for (const Found& f : matchName(*q, true))
        if (wholeTypo(f.score) && (measures >> index().targets()[f.target].measure & 1) != 0)
            return true;
    return false;
}

// Matches and ranks a query once read: its names, with a word beside one name where
// that word is a typo of a unit of its measures ("mlie km"), the measures its measure
// words name first.
std::vector<Ranked> matchParsed(const ParsedQuery& parsed) {
    std::vector<Ranked> ranked;
    const NamesReading* names = &parsed.names;
    for (const TypoReading& t : parsed.typoReadings)
        if (typoOfUnitIn(parsed.words[t.word].text, parsed.nameMeasures)) {
            names = &t.names;
            break;
        }
    matchNames(*names, ranked);
    // A typo that makes no pair with the name, as good as any other reading, is a
    // context word after all ("55인치 TV").
    if (names != &parsed.names) {
        MatchKind bestTier = MatchKind::Typo;
        for (const Ranked& r : ranked)
            bestTier = std::min(bestTier, r.tier);
        if (std::none_of(ranked.begin(), ranked.end(),
                         [&](const Ranked& r) { return r.pair && r.tier == bestTier; })) {
            ranked.clear();
            matchNames(parsed.names, ranked);
        }
    }
    if (parsed.measures != 0)
        for (Ranked& r : ranked)
            r.notNamedMeasure = (parsed.measures >> r.match.measure & 1) == 0;
    return ranked;
}

} // namespace

FindResult findWithValue(std::string_view query, std::size_t limit, NumberFormat format) {
    FindResult result;
    query = capQuery(query);
    // A query with bytes that are not UTF-8 finds nothing, however much of it is.
    if (!isValidUtf8(query))
        return result;
    static const IndexLexicon lexicon;
    ParsedQuery parsed = parseQuery(query, format, lexicon);
    result.value = std::move(parsed.value);
    result.valueText = parsed.valueText;

    std::vector<Ranked> ranked = matchParsed(parsed);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& x, const Ranked& y) { return x.key() < y.key(); });
    // A pair found through several splits is kept once, at its best.
    std::unordered_set<std::uint64_t> pairs;
    std::vector<Match>& out = result.matches;
    out.reserve(ranked.size());
    for (const Ranked& r : ranked) {
        const Match& m = r.match;
        if (m.isPair() && !pairs
                               .insert(static_cast<std::uint64_t>(m.measure) << 40 |
                                       static_cast<std::uint64_t>(*m.row) << 20 | *m.toRow)
                               .second)
            continue;
        out.push_back(m);
        if (limit != 0 && out.size() == limit)
            break;
    }
    return result;
}

std::vector<Match> find(std::string_view query, std::size_t limit) {
    return findWithValue(query, limit).matches;
}

std::vector<std::size_t> candidateRows(int code, std::string_view name) {
    std::vector<std::size_t> rows;
    if (findMeasure(code) == nullptr)
        return rows;
    const std::optional<std::u32string> folded = foldName(name);
    if (!folded || folded->empty())
        return rows;
    const Index& idx = index();
    const auto [first, end] = idx.keysOfMeasure(code);
    Exactness best = Exactness::None;
    for (std::size_t i = first; i < end; ++i) {
        const Key& key = idx.keys()[i];
        const Target& t = idx.targets()[key.target];
        if (t.row < 0)
            continue;
        const Exactness e = exactness(key, *folded);
        if (e == Exactness::None || e > best)
            continue;
        if (e < best) {
            best = e;
            rows.clear();
        }
        const auto row = static_cast<std::size_t>(t.row);
        if (std::find(rows.begin(), rows.end(), row) == rows.end())
            rows.push_back(row);
    }
    return rows;
}

std::optional<std::size_t> resolveRow(int code, std::string_view name) {
    const std::vector<std::size_t> rows = candidateRows(code, name);
    if (rows.size() != 1)
        return std::nullopt;
    return rows.front();
}

std::vector<int> candidateMeasures(std::string_view name) {
    std::vector<int> codes;
    const std::optional<std::u32string> folded = foldName(name);
    if (!folded || folded->empty())
        return codes;
    const Index& idx = index();
    Exactness best = Exactness::None;
    for (const Key& key : idx.keys()) {
        const Target& t = idx.targets()[key.target];
        if (t.row >= 0)
            continue;
        const Exactness e = exactness(key, *folded);
        if (e == Exactness::None || e > best)
            continue;
        if (e < best) {
            best = e;
            codes.clear();
        }
        if (std::find(codes.begin(), codes.end(), t.measure) == codes.end())
            codes.push_back(t.measure);
    }
    return codes;
}

std::optional<int> resolveMeasure(std::string_view name) {
    const std::vector<int> codes = candidateMeasures(name);
    if (codes.size() != 1)
        return std::nullopt;
    return codes.front();
}

} // namespace telvaro::finder
