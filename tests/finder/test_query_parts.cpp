// How the finder reads a query: the part it looks at, the value before the names,
// and the few ways it splits a query into two names, whatever the query holds.
#include "finder/finder.h"
#include "finder/query_parts.h"

#include <gtest/gtest.h>
#include <string>

using namespace telvaro;

namespace {

std::string repeated(std::string_view piece, std::size_t times) {
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        s += piece;
    return s;
}

// The matches as text, to compare two result lists.
std::string listed(const std::vector<finder::Match>& matches) {
    std::string s;
    for (const finder::Match& m : matches) {
        s += std::to_string(m.measure) + ":" + std::string(m.label);
        if (m.isPair())
            s += ">" + std::string(m.toLabel);
        s += " ";
    }
    return s;
}

bool noName(std::string_view) {
    return false;
}

} // namespace

TEST(FinderQuery, OnlyTheFirstCodePointsAreRead) {
    EXPECT_EQ(finder::capQuery("psi"), "psi");
    const std::string ascii(1000, 'a');
    EXPECT_EQ(finder::capQuery(ascii).size(), finder::MaxQueryLength);
    // Hangul takes three bytes a character; none is cut in two.
    const std::string hangul = repeated("평", 1000);
    EXPECT_EQ(finder::capQuery(hangul), repeated("평", finder::MaxQueryLength));
    const std::string mixed = std::string(finder::MaxQueryLength - 1, 'a') + "평평";
    EXPECT_EQ(finder::capQuery(mixed), std::string(finder::MaxQueryLength - 1, 'a') + "평");

    // What stands beyond the cap changes nothing: a second name there is no pair.
    const std::string far = "psi" + std::string(finder::MaxQueryLength, ' ') + "kPa";
    EXPECT_EQ(listed(finder::find(far)), listed(finder::find("psi")));
    const std::string farArrow = "psi" + std::string(finder::MaxQueryLength, ' ') + "→ kPa";
    EXPECT_EQ(listed(finder::find(farArrow)), listed(finder::find("psi")));
}

// Hostile queries of every kind: never more than a few splits, and the result of
// the whole query is that of the part the finder reads.
TEST(FinderQuery, HostileQueriesAreCappedAndSplitAFewTimes) {
    for (const std::string_view piece : {"→", ">", "->", " to ", " ", "\t", "평", "ㅍ", "9", "m ",
                                         "에서", " 몇 ", " in ", "평은 "}) {
        const std::string query = "psi" + repeated(piece, 40000 / piece.size()) + "kPa";
        EXPECT_LE(finder::splitNames(query, noName).size(), finder::MaxSplits) << piece;
        EXPECT_LE(finder::splitNames(finder::capQuery(query), noName).size(), finder::MaxSplits)
            << piece;
        EXPECT_EQ(listed(finder::find(query)), listed(finder::find(finder::capQuery(query))))
            << piece;
    }
}

TEST(FinderQuery, SplitsAtTheConnectivesEarliestFirst) {
    using Split = std::pair<std::string_view, std::string_view>;
    const auto isName = [](std::string_view name) { return name == "킬로"; };
    struct Case {
        std::string_view query;
        std::vector<Split> splits;
    };
    const Case cases[] = {
        {"psi to kPa", {{"psi", "kPa"}}},
        {"psi TO kPa", {{"psi", "kPa"}}},
        {"psi→kPa", {{"psi", "kPa"}}},
        {"psi -> kPa", {{"psi", "kPa"}}},
        {"psi>kPa", {{"psi", "kPa"}}},
        {"ft in cm", {{"ft", "cm"}}},
        {"평 m2", {{"평", "m2"}}},
        {"square metre 평", {{"square", "metre 평"}, {"square metre", "평"}}},
        {"평에서 m2로", {{"평", "m2"}}},
        {"평에서m2으로", {{"평", "m2"}}},
        {"평은 몇 m2", {{"평", "m2"}}},
        {"평은 몇 m2?", {{"평", "m2"}}},
        {"평을 m2로", {{"평", "m2"}}},
        {"m 킬로", {{"m", "킬로"}}},       // 킬로 is a name: its 로 stays
        {"torr inHg", {{"torr", "inHg"}}}, // "to" and "in" only as words
        {"in cm", {{"in", "cm"}}},         // a connective needs a name each side
        {"a>b>c>d>e>f>g",
         {{"a", "b>c>d>e>f>g"}, {"a>b", "c>d>e>f>g"}, {"a>b>c", "d>e>f>g"}, {"a>b>c>d", "e>f>g"}}},
        {"km", {}},
        {" km ", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(finder::splitNames(c.query, isName), c.splits) << c.query;
    }
}

TEST(FinderQuery, ValueBeforeTheNames) {
    struct Case {
        std::string_view query;
        finder::NumberFormat format;
        std::string_view value; // empty: no value
        std::string_view typed;
        std::string_view rest;
    };
    const finder::NumberFormat plain{'.', '\0'}, korean{'.', ','}, comma{',', '.'};
    const Case cases[] = {
        {"25평", plain, "25", "25", "평"},
        {"25 평", plain, "25", "25", "평"},
        {" 25  평 ", plain, "25", "25", "평"},
        {"300psi", plain, "300", "300", "psi"},
        {"451℉", plain, "451", "451", "℉"},
        {"12.5 kg", plain, "12.5", "12.5", "kg"},
        {".5 kg", plain, ".5", ".5", "kg"},
        {"-40 섭씨 화씨", plain, "-40", "-40", "섭씨 화씨"},
        {"1e5 Pa psi", plain, "1e5", "1e5", "Pa psi"},
        {"5eV", plain, "5", "5", "eV"}, // no exponent without its digits
        {"5평 m2", plain, "5", "5", "평 m2"},
        {"20평은 몇 m2", plain, "20", "20", "평은 몇 m2"},
        {"3돈 g", plain, "3", "3", "돈 g"},
        {"1,000 kg", korean, "1000", "1,000", "kg"},
        {"1,234,567.5 m", korean, "1234567.5", "1,234,567.5", "m"},
        {"1.000,5 kg", comma, "1000,5", "1.000,5", "kg"},
        {"12,5 kg", comma, "12,5", "12,5", "kg"},
        {"1,000 kg", plain, "", "", ""}, // a separator the locale does not use
        {"1,00 kg", korean, "", "", ""}, // groups of three only
        {"12,5 kg", korean, "", "", ""}, // not the decimal separator here
        {"1.2.3 kg", plain, "", "", ""},
        {"두 근", plain, "2", "두", "근"},
        {"세 홉", plain, "3", "세", "홉"},
        {"다섯 냥", plain, "5", "다섯", "냥"},
        {"열 냥", plain, "10", "열", "냥"},
        {"서른 평", plain, "30", "서른", "평"},
        {"세제곱미터", plain, "", "", ""}, // a word that begins like a numeral
        {"두근", plain, "", "", ""},
        {"25", plain, "", "", ""}, // a number alone names nothing to convert
        {"km", plain, "", "", ""},
        {"m2", plain, "", "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<finder::LeadingValue> v = finder::leadingValue(c.query, c.format);
        if (c.value.empty()) {
            EXPECT_FALSE(v.has_value()) << c.query << " gave " << v->value;
            continue;
        }
        ASSERT_TRUE(v.has_value()) << c.query;
        EXPECT_EQ(v->value, c.value) << c.query;
        EXPECT_EQ(v->typed, c.typed) << c.query;
        EXPECT_EQ(v->rest, c.rest) << c.query;
    }
}

namespace {

// A catalogue of a few names, for reading queries without the finder's index.
class FewNames final : public finder::Lexicon {
public:
    bool isName(std::u32string_view folded) const override {
        return units(folded) != 0 || measureNames(folded) != 0;
    }
    bool beginsName(std::u32string_view folded) const override {
        for (const auto& [name, measure] : Units)
            if (std::u32string_view(name).substr(0, folded.size()) == folded)
                return true;
        return false;
    }
    std::uint64_t unitMeasures(std::u32string_view folded) const override { return units(folded); }
    std::uint64_t measureNames(std::u32string_view folded) const override {
        return folded == U"압력" ? std::uint64_t{1} << 12 : 0;
    }

private:
    static constexpr std::pair<std::u32string_view, int> Units[] = {
        {U"근", 7},   {U"kg", 7},    {U"평", 2},    {U"m2", 2},   {U"psi", 12},
        {U"kpa", 12}, {U"섭씨", 15}, {U"화씨", 15}, {U"마일", 1}, {U"도", 13},
    };
    static std::uint64_t units(std::u32string_view folded) {
        std::uint64_t measures = 0;
        for (const auto& [name, measure] : Units)
            if (name == folded)
                measures |= std::uint64_t{1} << measure;
        return measures;
    }
};

} // namespace

// A query read once into its value, the words it matches and the measures its
// measure words name, before any matching.
TEST(FinderQuery, ReadOnceIntoValueAndNames) {
    const FewNames lexicon;
    struct Case {
        std::string_view query;
        std::string_view value;
        std::string_view typed; // the value as typed
        std::string_view names; // the text matched
        std::uint64_t measures = 0;
    };
    const Case cases[] = {
        {"돼지고기 두 근", "2", "두", "근"},                         // a context word left out
        {"근", "", "", "근"},                                        // one name, as typed
        {"스물다섯 평", "25", "스물다섯", "평"},                     // a native numeral
        {"삼백 kg", "300", "삼백", "kg"},                            // Sino-Korean with a power
        {"1.5만 평", "15000", "1.5만", "평"},                        // digits with a power
        {"3/4 평", "0.75", "3/4", "평"},                             // a fraction
        {"1과 1/2 평", "1.5", "1과 1/2", "평"},                      // a whole and a fraction
        {"½ 평", "0.5", "½", "평"},                                  // a vulgar fraction
        {"한 근 반", "1.5", "한", "근"},                             // 반 after the unit
        {"psi 35 kPa", "35", "35", "psi kPa"},                       // the value between the names
        {"kPa로 30 psi", "30", "30", "psi kPa"},                     // 로 marks the target
        {"압력 psi kPa", "", "", "psi kPa", std::uint64_t{1} << 12}, // a measure word
        {"섭씨 37도", "37", "37", "섭씨"},         // 도 counts the unit before it
        {"38.5도 화씨", "38.5", "38.5", "℃ 화씨"}, // 도 alone: a temperature
        {"１２ｋｇ", "12", "１２", "kg"},          // full-width digits
        {"akdlf", "", "", "마일"},                 // the 2-set keyboard
        {"ㅔ냐", "", "", "psi"},                   // ... and back
        {"25", "", "", ""},                        // a number alone names nothing
    };
    for (const Case& c : cases) {
        const finder::ParsedQuery p = finder::parseQuery(c.query, {'.', ','}, lexicon);
        EXPECT_EQ(p.value, c.value) << c.query;
        EXPECT_EQ(p.valueText, c.typed) << c.query;
        EXPECT_EQ(p.names.text, c.names) << c.query;
        EXPECT_EQ(p.measures, c.measures) << c.query;
    }
    // Two names make the splits the matching pairs; a context word none.
    const finder::ParsedQuery pair = finder::parseQuery("보리 평 m2", {}, lexicon);
    EXPECT_EQ(pair.names.splits, (std::vector<std::pair<std::string, std::string>>{{"평", "m2"}}));
    EXPECT_TRUE(pair.names.pairsFirst == false); // three words were typed
}
