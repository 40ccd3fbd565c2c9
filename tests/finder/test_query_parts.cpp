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
