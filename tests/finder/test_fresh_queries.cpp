// Kinds of query that new users type, each a table of cases: words around the units,
// the value anywhere, Korean number words and fractions, the everyday reading of
// short words, the other keyboard mode, and the typos people make. Each query with
// the first match and the value its user expects.
#include "finder/finder.h"
#include "finder/text_keys.h"

#include <gtest/gtest.h>
#include <string>

using namespace telvaro;

namespace {

struct Case {
    std::string_view query;
    int code;
    std::string_view label; // empty for the measure itself
    std::string_view to;    // the pair's second label, empty for none
    std::string_view value; // empty for none
};

std::string described(const finder::FindResult& r) {
    std::string s;
    for (std::size_t i = 0; i < r.matches.size() && i < 4; ++i) {
        const finder::Match& m = r.matches[i];
        s += "\n  " + std::to_string(m.measure) + " " + std::string(m.label);
        if (m.isPair())
            s += " -> " + std::string(m.toLabel);
    }
    return s + "\n  value '" + r.value + "'";
}

void expectFirst(const Case& c) {
    const finder::FindResult r = finder::findWithValue(c.query);
    ASSERT_FALSE(r.matches.empty()) << c.query << " found nothing";
    const finder::Match& m = r.matches.front();
    const bool ok = m.measure == c.code && m.label == c.label && c.label.empty() == m.isMeasure() &&
                    (c.to.empty() ? !m.isPair() : m.isPair() && m.toLabel == c.to);
    EXPECT_TRUE(ok && r.value == c.value) << c.query << " found" << described(r);
}

} // namespace

// A word that names no unit is left out; one that names a measure chooses it.
TEST(FreshQueries, WordsAroundTheUnits) {
    const Case cases[] = {
        {"간장 3큰술", 3, "tablespoon", {}, "3"},
        {"돼지고기 두 근", 7, "근", {}, "2"},
        {"이불 솜 세 근", 7, "근", {}, "3"},
        {"은 두 돈", 7, "돈", {}, "2"}, // 은 is the metal here, not a slip of 근
        {"타이어 공기압 32 psi bar", 12, "psi", "bar", "32"},
        {"안압 mmHg", 12, "mmHg", {}, ""},
        {"물 온도 화씨", 15, "화씨[℉]", {}, ""},
        {"55인치 TV", 1, "in(inch)", {}, "55"}, // TV typed in no other mode
        {"마라톤 42.195km 마일", 1, "km", "mile", "42.195"},
        {"거실 에어컨 평 m2", 2, "평", "m²", ""},
        {"수영장 물 몇 갤런", 3, "gal(US)", {}, ""}, // 물 is no slip of 말 among words
        {"김장 배추 10kg 근으로", 7, "kg", "근", "10"},
        {"커피 원두 250g 파운드", 7, "gram", "lb(pound)", "250"},
        {"생수 2리터짜리 몇 컵", 3, "liter", "cup(US)", "2"},
        // a measure's name among the words chooses the measure
        {"토크 kgf.m N·m", 23, "kg.f-m", "N-m", ""},
        {"각 45도 rad", 13, "도", "rad", "45"},
        {"온도차 10 섭씨 화씨", 54, "Δ℃", "Δ℉", "10"},
        // with three names, the last two are the pair
        {"보일러 kcal/h kW", 11, "kcal/hr", "kW", ""},
    };
    for (const Case& c : cases)
        expectFirst(c);
}

// The value before, between or after the names, glued or apart, in full-width
// digits, with a counter after it.
TEST(FreshQueries, NumbersAnywhere) {
    const Case cases[] = {
        {"kPa 101.3 psi", 12, "kPa", "psi", "101.3"},
        {"mile 3 km", 1, "mile", "km", "3"},
        {"psi 35", 12, "psi", {}, "35"},
        {"평 33 m2", 2, "평", "m²", "33"},
        {"평33", 2, "평", {}, "33"},
        {"섭씨 25도", 15, "섭씨[℃]", {}, "25"}, // 도 counts the unit before it
        {"화씨 98.6도 섭씨로", 15, "화씨[℉]", "섭씨[℃]", "98.6"},
        {"섭씨 180도 화씨로", 15, "섭씨[℃]", "화씨[℉]", "180"},
        {"１００ｍ 피트", 1, "m(meter)", "ft(feet)", "100"},
        {"－３℃ 화씨", 15, "섭씨[℃]", "화씨[℉]", "-3"},
        {"２５평", 2, "평", {}, "25"},
        {"１２ｌｂ", 7, "lb(pound)", {}, "12"},
        {"1,500 m", 1, "m(meter)", {}, "1500"},
        {"kg으로 5 lb", 7, "lb(pound)", "kg", "5"}, // 로 marks the unit converted to
        // the marks inside a compound unit as typed: none, "·" or "-"
        {"W/mK", 17, "W/m-K", {}, ""},
        {"kgf·cm", 23, "kg.f-cm", {}, ""},
    };
    for (const Case& c : cases)
        expectFirst(c);
    // The value as typed is a part of the query, full-width digits included.
    const finder::FindResult wide = finder::findWithValue("２５평");
    EXPECT_EQ(wide.valueText, "２５");
    const finder::FindResult after = finder::findWithValue("psi 35");
    EXPECT_EQ(after.valueText, "35");
    // A number alone names nothing.
    EXPECT_TRUE(finder::findWithValue("25").matches.empty());
}

// Native numerals beyond ten, Sino-Korean ones with 만, 천, 백, a half, fractions; the
// value is the exact decimal text.
TEST(FreshQueries, NumberWordsAndFractions) {
    const Case cases[] = {
        {"스물일곱 평", 2, "평", {}, "27"},
        {"예순 kg", 7, "kg", {}, "60"},
        {"열세근", 7, "근", {}, "13"},
        {"닷냥", 7, "냥", {}, "5"},
        {"오천 m", 1, "m(meter)", {}, "5000"},
        {"2만 평", 2, "평", {}, "20000"},
        {"1.2만 ft m", 1, "ft(feet)", "m(meter)", "12000"},
        {"반 돈", 7, "돈", {}, "0.5"},
        {"두 되 반", 3, "되", {}, "2.5"},
        {"고기 한 근 반 g", 7, "근", "gram", "1.5"},
        {"⅜ 인치 mm", 1, "in(inch)", "mm", "0.375"},
        {"2와 3/4 컵", 3, "cup(US)", {}, "2.75"},
        {"3/4컵", 3, "cup(US)", {}, "0.75"},
        {"3분의 2 컵", 3, "cup(US)", {}, ""}, // no exact decimal: no value
        {"영하 열 도 화씨", 15, "섭씨[℃]", "화씨[℉]", "-10"},
    };
    for (const Case& c : cases)
        expectFirst(c);
    // Words that only begin like numerals stay names.
    expectFirst({"세제곱미터", 3, "m³", {}, ""});
    expectFirst({"열 전도율", 17, {}, {}, ""});
    expectFirst({"세기", 5, "century", {}, ""});
}

// 시간, 하루, 초 and 분 of clocks; 도 a temperature unless an angle is near; a pair of
// symbols keeps to the units whose case it matches; each side ranks as alone.
TEST(FreshQueries, EverydayReadingsOfShortWords) {
    const Case cases[] = {
        {"시간", 5, "h(hour)", {}, ""},
        {"하루", 5, "d(day)", {}, ""},
        {"분 초", 5, "m(min)", "s(sec)", ""},
        {"90분 시간", 5, "m(min)", "h(hour)", "90"},
        {"27도", 15, "섭씨[℃]", {}, "27"},
        {"30도 15분 초", 13, "분", "초", "30"}, // degrees beside minutes: an angle
        {"20도 각도", 13, "도", {}, "20"},
        {"5 mg in g", 7, "mg", "gram", "5"},
        {"mi m", 1, "mile", "m(meter)", ""},
        {"mm in", 1, "mm", "in(inch)", ""}, // two names before the one they spell
        {"m", 1, "m(meter)", {}, ""},
    };
    for (const Case& c : cases)
        expectFirst(c);
    // 시간 stays the measure's name to exact lookups.
    EXPECT_EQ(finder::candidateMeasures("시간"), std::vector<int>{5});
    EXPECT_TRUE(finder::candidateRows(5, "시간").empty());
}

// Latin letters typed for Hangul on the 2-set keyboard and back, after direct matches.
TEST(FreshQueries, KeyboardModeSlips) {
    const Case cases[] = {
        {"vud", 2, "평", {}, ""},           {"tjqTl", 15, "섭씨[℃]", {}, ""},
        {"rmfoa", 7, "gram", {}, ""},       {"3ehl", 3, "되", {}, "3"},
        {"ㅔ냐", 12, "psi", {}, ""},        {"ㅏㅎ", 7, "kg", {}, ""},
        {"ㅡ2", 2, "m²", {}, ""},           {"akdlf km", 1, "mile", "km", ""},
        {"ㅡㅑ ㅏㅡ", 1, "mile", "km", ""}, {"psi", 12, "psi", {}, ""}, // direct stays
    };
    for (const Case& c : cases)
        expectFirst(c);

    const auto hangul = [](std::u32string_view latin) {
        return finder::toUtf8(finder::latinAsHangul(latin).value_or(U"?"));
    };
    const auto latin = [](std::string_view text) {
        return finder::toUtf8(finder::hangulAsLatin(*finder::foldName(text)).value_or(U"?"));
    };
    EXPECT_EQ(hangul(U"akdlf"), "마일");
    EXPECT_EQ(hangul(U"rkqt"), "값");     // a final of two letters
    EXPECT_EQ(hangul(U"dkssud"), "안녕"); // a final moves to the next vowel
    EXPECT_EQ(hangul(U"RkT"), "깠");      // Shift gives the tense consonants
    EXPECT_EQ(hangul(U"dhkdn"), "와우");  // a vowel of two letters
    EXPECT_EQ(hangul(U"m2"), "ㅡ2");
    EXPECT_EQ(hangul(U"마"), "?");
    EXPECT_EQ(latin("ㅡㅡ"), "mm");
    EXPECT_EQ(latin("ㅏ혀"), "kgu");
    EXPECT_EQ(latin("ㅙㅕㄱ"), "hour");
    EXPECT_EQ(latin("쎠"), "tu");
    EXPECT_EQ(latin("ㅏm"), "?"); // letters of both modes: no slip
}

// Neighbours swapped, a syllable one letter off where it names nothing, a typo of a
// word beside a name read as the pair; initials of Hangul names first.
TEST(FreshQueries, Typos) {
    const Case cases[] = {
        {"spi", 12, "psi", {}, ""},
        {"klometer", 1, "km", {}, ""},
        {"lbs kg", 7, "lb(pound)", "kg", ""},
        {"펑 m2", 2, "평", "m²", ""},
        {"poudn kg", 7, "lb(pound)", "kg", ""},
        {"kilomter mile", 1, "km", "mile", ""},
        // initials: of a Hangul label before those of a Hangul spelling of a Latin unit
        {"ㄷ", 3, "되", {}, ""},
        {"ㅈ", 1, "자", {}, ""},
    };
    for (const Case& c : cases)
        expectFirst(c);
}
