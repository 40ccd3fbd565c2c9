#include "finder/finder.h"

#include "catalogue/aliases.h"
#include "catalogue/catalogue.h"
#include "finder/text_keys.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <unordered_set>

namespace telvaro::finder {

namespace {

// What a key was made from; decides how a match on it ranks.
enum class KeyType : std::uint8_t {
    LabelWhole,  // the whole label
    LabelPart,   // the label's part before or inside its parentheses
    LabelBase,   // the unit before a qualifier that several rows share ("gal" of "gal(UK)")
    Alias,       // an entry of the alias table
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
};

// Key texts lie one after another in one buffer, for a fast pass over all of them.
struct Key {
    std::uint32_t target;
    KeyType type;
    std::uint32_t offset; // of the text in the buffer
    std::uint32_t length;
    std::uint64_t mask;      // characterMask() of the text
    std::uint32_t opening;   // of a whole label: where its parentheses were, else 0
    std::string_view source; // the catalogue text the key comes from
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
constexpr int StepsPerKind = 4;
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
            }
        }
    }

    const std::vector<Target>& targets() const { return targets_; }
    const std::vector<Key>& keys() const { return keys_; }
    std::u32string_view text(const Key& key) const {
        return std::u32string_view(buffer_).substr(key.offset, key.length);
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
        targets_.push_back({measure, row, label});
        auto& range = measureKeys_[static_cast<std::size_t>(measure)];
        if (range.second == 0)
            range = {keys_.size(), keys_.size()};
        return static_cast<std::uint32_t>(targets_.size() - 1);
    }

    void addKey(std::uint32_t target, KeyType type, std::u32string text, std::string_view source) {
        if (text.empty())
            return;
        for (std::size_t i = keys_.size(); i-- > 0 && keys_[i].target == target;)
            if (keys_[i].type == type && this->text(keys_[i]) == text)
                return;
        keys_.push_back({target, type, static_cast<std::uint32_t>(buffer_.size()),
                         static_cast<std::uint32_t>(text.size()), characterMask(text), 0, source});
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
        addKey(target, KeyType::Roman, romanizeBySound(folded), source);
        addKey(target, KeyType::Roman, romanizeByLetters(folded), source);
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

// The forms of one query name.
struct Query {
    std::u32string text;
    std::u32string letters; // Hangul as letters; empty when the query has none
    bool initialsOnly = false;
    bool hangul = false;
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
    }
    q.textMask = characterMask(q.text);
    q.lettersMask = characterMask(q.letters);
    return q;
}

constexpr std::size_t TypoMinimum = 3;       // letters a query needs before a typo counts
constexpr std::size_t TypoPrefixMinimum = 5; // ... and before a typo in a beginning counts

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

// The score of one key, or NoScore. A typo is looked for only where the target has
// no better match yet.
Score matchKey(const Query& q, const Key& key, std::u32string_view text, bool typoWanted) {
    const KeyType type = key.type;
    const std::uint64_t mask = key.mask;
    switch (type) {
    case KeyType::LabelBase: // found as the beginning of the whole label
        return NoScore;
    case KeyType::Letters: {
        if (!q.hangul || q.initialsOnly || (q.lettersMask & ~mask) != 0)
            return NoScore;
        switch (place(text, q.letters)) {
        case Place::Whole:
            return score(MatchKind::Sound, 0);
        case Place::Beginning:
            return score(MatchKind::Sound, text.size() - q.letters.size() <= 2 ? 1 : 2);
        case Place::Inside:
            return score(MatchKind::Sound, 3);
        case Place::None:
            return NoScore;
        }
        return NoScore;
    }
    case KeyType::Initials: {
        if (!q.initialsOnly || (q.lettersMask & ~mask) != 0)
            return NoScore;
        switch (place(text, q.letters)) {
        case Place::Whole:
            return score(MatchKind::Sound, 0);
        case Place::Beginning:
            return score(MatchKind::Sound, 1);
        case Place::Inside:
            return score(MatchKind::Sound, 3);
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
    switch (missing != 0 ? Place::None : place(text, q.text)) {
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
        if (oneEditAway(q.text, text, true))
            return score(MatchKind::Typo, 0);
        if (q.text.size() >= TypoPrefixMinimum && oneEditAway(q.text, text, false))
            return score(MatchKind::Typo, 1);
    }
    return NoScore;
}

struct Found {
    std::uint32_t target;
    Score score;
    std::string_view source;
};

// Every target the name matches, in catalogue order, each with its best score.
std::vector<Found> matchName(const Query& q, bool rowsOnly) {
    const Index& idx = index();
    std::vector<Found> found;
    const std::vector<Key>& keys = idx.keys();
    for (std::size_t i = 0; i < keys.size();) {
        const std::uint32_t target = keys[i].target;
        if (rowsOnly && idx.targets()[target].row < 0) {
            while (i < keys.size() && keys[i].target == target)
                ++i;
            continue;
        }
        Found best{target, NoScore, {}};
        for (; i < keys.size() && keys[i].target == target; ++i) {
            const Score s =
                matchKey(q, keys[i], idx.text(keys[i]), best.score > score(MatchKind::Typo, 0));
            if (s < best.score) {
                best.score = s;
                best.source = keys[i].source;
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

// Where a query may split into two names: around "→", "->", ">" or " to " when it
// holds one of these, else at each run of blanks.
std::vector<std::pair<std::string_view, std::string_view>> splits(std::string_view query) {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    const auto trimmed = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
            s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
            s.remove_suffix(1);
        return s;
    };
    const auto add = [&](std::size_t at, std::size_t length) {
        const std::string_view left = trimmed(query.substr(0, at));
        const std::string_view right = trimmed(query.substr(at + length));
        if (!left.empty() && !right.empty())
            out.emplace_back(left, right);
    };
    static constexpr std::string_view Arrows[] = {"\u2192", "->", ">"};
    for (const std::string_view arrow : Arrows)
        for (std::size_t at = query.find(arrow); at != std::string_view::npos;
             at = query.find(arrow, at + arrow.size()))
            if (!(arrow == ">" && at > 0 && query[at - 1] == '-'))
                add(at, arrow.size());
    for (std::size_t at = 0; at + 4 <= query.size(); ++at) {
        const std::string_view w = query.substr(at, 4);
        if (w[0] == ' ' && (w[1] == 't' || w[1] == 'T') && (w[2] == 'o' || w[2] == 'O') &&
            w[3] == ' ')
            add(at, 4);
    }
    if (!out.empty())
        return out;
    // Two names seldom take more than a few words; a long text is no pair.
    constexpr std::size_t MostBlankSplits = 8;
    for (std::size_t at = 0; at < query.size() && out.size() < MostBlankSplits; ++at) {
        if (query[at] != ' ' && query[at] != '\t')
            continue;
        std::size_t end = at;
        while (end < query.size() && (query[end] == ' ' || query[end] == '\t'))
            ++end;
        add(at, end - at);
        at = end;
    }
    return out;
}

struct Ranked {
    Match match;
    Score score;
    std::size_t order;
};

void addPairs(std::string_view left, std::string_view right, std::vector<Ranked>& out) {
    const std::optional<Query> ql = makeQuery(left);
    const std::optional<Query> qr = makeQuery(right);
    if (!ql || !qr)
        return;
    const std::vector<Found> a = matchName(*ql, true);
    const std::vector<Found> b = matchName(*qr, true);
    const std::vector<Target>& targets = index().targets();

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
        Score bestA = NoScore, bestB = NoScore;
        for (; iEnd < a.size() && targets[a[iEnd].target].measure == ma; ++iEnd)
            bestA = std::min(bestA, a[iEnd].score);
        for (; jEnd < b.size() && targets[b[jEnd].target].measure == ma; ++jEnd)
            bestB = std::min(bestB, b[jEnd].score);
        for (std::size_t x = i; x < iEnd; ++x) {
            if (a[x].score != bestA)
                continue;
            for (std::size_t y = j; y < jEnd; ++y) {
                if (b[y].score != bestB || a[x].target == b[y].target)
                    continue;
                Match m = toMatch(a[x]);
                const Match second = toMatch(b[y]);
                m.toRow = second.row;
                m.toLabel = second.label;
                m.toKind = second.kind;
                m.toMatched = second.matched;
                out.push_back({m, std::max(bestA, bestB), out.size()});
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
    case KeyType::Letters:
    case KeyType::Initials:
        break;
    }
    return Exactness::None;
}

} // namespace

std::vector<Match> find(std::string_view query, std::size_t limit) {
    std::vector<Ranked> ranked;
    if (const std::optional<Query> q = makeQuery(query)) {
        for (const Found& f : matchName(*q, false))
            ranked.push_back({toMatch(f), f.score, ranked.size()});
    }
    for (const auto& [left, right] : splits(query))
        addPairs(left, right, ranked);

    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& x, const Ranked& y) { return x.score < y.score; });
    // A pair found through several splits is kept once, at its best.
    std::unordered_set<std::uint64_t> pairs;
    std::vector<Match> out;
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
    return out;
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
