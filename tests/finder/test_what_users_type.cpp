// What Korean users type beyond a bare name: a number with the unit, two names joined
// the way one says it, a typo of a letter. Each query with the match that must come
// first, as a user expects it.
#include "catalogue/catalogue.h"
#include "catalogue/preferences.h"
#include "finder/finder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

using namespace telvaro;
using finder::MatchKind;

namespace {

std::string describe(const std::vector<finder::Match>& matches) {
    std::string s;
    for (std::size_t i = 0; i < matches.size() && i < 5; ++i) {
        const finder::Match& m = matches[i];
        s += "\n  " + std::to_string(m.measure) + " " + std::string(m.label);
        if (m.isPair())
            s += " -> " + std::string(m.toLabel);
        s += " (" + std::to_string(static_cast<int>(m.kind)) + ")";
    }
    return s;
}

// The first match is this row of this measure (a measure itself with an empty
// label), paired with `to` when given.
::testing::AssertionResult firstIs(std::string_view query, const std::vector<finder::Match>& found,
                                   int code, std::string_view label, std::string_view to) {
    if (found.empty())
        return ::testing::AssertionFailure() << query << " found nothing";
    const finder::Match& m = found.front();
    const bool ok = m.measure == code && m.label == label && label.empty() == m.isMeasure() &&
                    (to.empty() ? !m.isPair() : m.isPair() && m.toLabel == to);
    if (ok)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << query << " found first" << describe(found);
}

} // namespace

// A number typed with the names: the value comes back as typed, the names match as
// they would alone.
TEST(WhatUsersType, NumberWithTheUnit) {
    struct Case {
        std::string_view query;
        std::string_view value;
        int code;
        std::string_view label;
        std::string_view to = {};
    };
    const Case cases[] = {
        {"25평", "25", 2, "평"},
        {"25 평", "25", 2, "평"},
        {"300psi", "300", 12, "psi"},
        {"451℉", "451", 15, "화씨[℉]"},
        {"12.5 kg", "12.5", 7, "kg"},
        {"-40 섭씨 화씨", "-40", 15, "섭씨[℃]", "화씨[℉]"},
        {"5평 m2", "5", 2, "평", "m²"},
        {"5 평 m2", "5", 2, "평", "m²"},
        {"120m2 평", "120", 2, "m²", "평"},
        {"20평은 몇 m2", "20", 2, "평", "m²"},
        {"3돈 g", "3", 7, "돈", "gram"},
        {"1,000 kg", "1000", 7, "kg"},
        {"26.2 mile km", "26.2", 1, "mile", "km"},
        {"100 kPa to psi", "100", 12, "kPa", "psi"},
        {"두 근", "2", 7, "근"},
        {"두 근 kg", "2", 7, "근", "kg"},
        {"세 홉", "3", 3, "홉"},
        {"다섯 냥", "5", 7, "냥"},
        {"열 냥", "10", 7, "냥"},
        // connectives and particles are no names
        {"평에서 m2로", "", 2, "평", "m²"},
        {"평을 m2로", "", 2, "평", "m²"},
        {"kg을 lb로", "", 7, "kg", "lb(pound)"},
        {"섭씨는 몇 화씨", "", 15, "섭씨[℃]", "화씨[℉]"},
        {"psi in kPa", "", 12, "psi", "kPa"},
        {"평은", "", 2, "평"},
        {"m2로", "", 2, "m²"},
        // what only looks like a number or a numeral
        {"열 전도율", "", 17, ""}, // the measure 열전도율, not ten of something
        {"세제곱미터", "", 3, "m³"},
        {"m2", "", 2, "m²"},
    };
    for (const Case& c : cases) {
        const finder::FindResult r = finder::findWithValue(c.query);
        EXPECT_EQ(r.value, c.value) << c.query;
        EXPECT_TRUE(firstIs(c.query, r.matches, c.code, c.label, c.to));
        EXPECT_EQ(finder::find(c.query).size(), r.matches.size()) << c.query;
    }
    // The locale's separators, given by the caller.
    const finder::FindResult comma = finder::findWithValue("1.000,5 kg", 0, {',', '.'});
    EXPECT_EQ(comma.value, "1000,5");
    EXPECT_EQ(comma.valueText, "1.000,5");
    EXPECT_TRUE(firstIs("1.000,5 kg", comma.matches, 7, "kg", {}));
    const finder::FindResult none = finder::findWithValue("1,000 kg", 0, {'.', '\0'});
    EXPECT_EQ(none.value, "");
    EXPECT_EQ(finder::findWithValue("두 근").valueText, "두");
}

// One typo of a Hangul word counts letters, not syllables; a Latin key next to the
// right one on the keyboard comes before other slips.
TEST(WhatUsersType, Typos) {
    struct Case {
        std::string_view query;
        int code;
        std::string_view label;
    };
    const Case cases[] = {
        {"켈벤", 15, "절대[K]"}, {"캘빈", 15, "절대[K]"},    {"리털", 3, "liter"},
        {"뉴톤", 9, "N"},        {"파스깔", 12, "Pa(N/m²)"}, {"섭시", 15, "섭씨[℃]"},
        {"킬로그람", 7, "kg"},   {"밀리미타", 1, "mm"},      {"psu", 12, "psi"},
        {"kpq", 12, "kPa"},      {"kelvn", 15, "절대[K]"},   {"presure", 12, ""},
        {"열전도룰", 17, ""}, // a whole syllable wrong still counts, after the letters
    };
    for (const Case& c : cases) {
        const std::vector<finder::Match> found = finder::find(c.query);
        EXPECT_TRUE(firstIs(c.query, found, c.code, c.label, {}));
        if (!found.empty()) {
            EXPECT_EQ(found.front().kind, MatchKind::Typo) << c.query;
        }
    }
    // A word of one syllable that names nothing may have one letter wrong, ranked
    // after every other match: 펑 is 평, 긍 is 근. One that names something keeps its
    // own reading: 곤 is the gon, never 근.
    for (const auto& [query, label] : {std::pair{"펑", "평"}, {"긍", "근"}}) {
        const std::vector<finder::Match> found = finder::find(query);
        const auto typo = std::find_if(found.begin(), found.end(), [&](const finder::Match& m) {
            return m.label == std::string_view(label);
        });
        ASSERT_NE(typo, found.end()) << query << describe(found);
        EXPECT_EQ(typo->kind, MatchKind::Typo) << query;
    }
    const std::vector<finder::Match> gon = finder::find("곤");
    EXPECT_TRUE(firstIs("곤", gon, 13, "grade(gon)", {}));
    EXPECT_FALSE(std::any_of(gon.begin(), gon.end(), [](const finder::Match& m) {
        return m.label == "근";
    })) << describe(gon);
}

// A pair ranks by how well both names fit one measure; where a name fits several
// units alike, the one commonly meant comes first.
TEST(WhatUsersType, PairsAndCommonUnitsFirst) {
    struct Case {
        std::string_view query;
        int code;
        std::string_view label;
        std::string_view to = {};
    };
    const Case cases[] = {
        {"K to F", 15, "절대[K]", "화씨[℉]"},
        {"F to K", 15, "화씨[℉]", "절대[K]"},
        {"K → C", 15, "절대[K]", "섭씨[℃]"},
        {"J cal", 10, "J", "cal"},
        {"N lbf", 9, "N", "lb.f"},
        {"Pa psi", 12, "Pa(N/m²)", "psi"},
        {"oz g", 7, "oz(ounce)", "gram"},
        {"oz ml", 3, "fl oz(US)", "ml"},
        {"gal l", 3, "gal(US)", "liter"},
        {"갤런 리터", 3, "gal(US)", "liter"},
        {"ton kg", 7, "ton(metric)", "kg"},
        {"K", 15, "절대[K]"},    // the capital K is kelvin
        {"G", 39, "G(Gauss)"},   // the capital G is the gauss,
        {"g", 7, "gram"},        // the small g the gram, commonly meant before gravity's g
        {"Nm", 23, "N-m"},       // the torque's Nm typed with its case before the nm folded
        {"nm", 1, "nm"},         // ... and the nanometre typed with its case
        {"t", 7, "ton(metric)"}, // the tonne's symbol t, not the T of tesla
        {"T", 39, "T(Tesla)"},
        {"oz", 7, "oz(ounce)"},
        {"ton", 7, "ton(metric)"},
        {"fl oz", 3, "fl oz(US)"},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(firstIs(c.query, finder::find(c.query), c.code, c.label, c.to));

    // Every preference names a row of the catalogue by its label.
    for (const UnitPreference& p : unitPreferences()) {
        const TMeasureInfo* m = findMeasure(p.Code);
        ASSERT_NE(m, nullptr) << p.Label;
        EXPECT_NE(std::find(m->Labels.begin(), m->Labels.end(), p.Label), m->Labels.end())
            << p.Code << " " << p.Label;
        EXPECT_FALSE(p.Reason.empty()) << p.Label;
    }
}
