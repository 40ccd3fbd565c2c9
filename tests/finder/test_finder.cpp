// The unit finder: what a user types and what must come first.
#include "catalogue/aliases.h"
#include "catalogue/catalogue.h"
#include "finder/finder.h"
#include "finder/text_keys.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

using namespace telvaro;
using finder::MatchKind;

namespace {

std::string describe(const finder::Match& m) {
    std::string s = std::to_string(m.measure) + " " + std::string(findMeasure(m.measure)->Caption);
    if (m.row)
        s += " / " + std::string(m.label);
    if (m.isPair())
        s += " -> " + std::string(m.toLabel);
    s += " (" + std::to_string(static_cast<int>(m.kind)) + ": " + std::string(m.matched) + ")";
    return s;
}

std::string describeAll(const std::vector<finder::Match>& matches, std::size_t n = 6) {
    std::string s;
    for (std::size_t i = 0; i < matches.size() && i < n; ++i)
        s += "\n  " + describe(matches[i]);
    return s;
}

// The match for a row given by its label, or for the measure itself (label empty).
bool same(const finder::Match& m, int code, std::string_view label, std::string_view to = {}) {
    if (m.measure != code || m.label != label)
        return false;
    if (label.empty() != m.isMeasure())
        return false;
    return to.empty() ? !m.isPair() : m.isPair() && m.toLabel == to;
}

// The row an alias entry names by its label, -1 where it names its measure by the
// caption, nothing where it names neither.
std::optional<int> aliasRow(const UnitAlias& a) {
    const TMeasureInfo* m = findMeasure(a.Code);
    if (m == nullptr)
        return std::nullopt;
    if (a.Label == m->Caption)
        return -1;
    const auto it = std::find(m->Labels.begin(), m->Labels.end(), a.Label);
    if (it == m->Labels.end())
        return std::nullopt;
    return static_cast<int>(it - m->Labels.begin());
}

// What is wrong with the entries of an alias table, one text per fault: a label that is
// neither its measure's caption nor one of its rows, entries out of catalogue order or
// twice, an empty name.
std::vector<std::string> aliasEntryFaults(std::span<const UnitAlias> aliases) {
    std::vector<std::string> faults;
    int lastCode = 0, lastRow = -2;
    for (const UnitAlias& a : aliases) {
        const std::string entry = std::to_string(a.Code) + " " + std::string(a.Label);
        const std::optional<int> row = aliasRow(a);
        if (!row) {
            faults.push_back(entry + ": names no row of its measure");
            continue;
        }
        if (!(a.Code > lastCode || (a.Code == lastCode && *row > lastRow)))
            faults.push_back(entry + ": out of order");
        if (a.Names.empty() || a.Names.find("||") != std::string_view::npos)
            faults.push_back(entry + ": an empty name");
        lastCode = a.Code;
        lastRow = *row;
    }
    return faults;
}

bool contains(const std::vector<finder::Match>& matches, int code, std::string_view label) {
    return std::any_of(matches.begin(), matches.end(),
                       [&](const finder::Match& m) { return same(m, code, label); });
}

} // namespace

// Real queries a Korean user types, each with the match that must come first: the
// measure code and the row's label (empty for the measure), for pairs the second
// label, and how it matched.
TEST(Finder, FirstMatchOfWhatUsersType) {
    struct Case {
        std::string_view query;
        int code;
        std::string_view label;
        MatchKind kind;
        std::string_view to = {};
    };
    const Case cases[] = {
        // labels, case, NFKC, ignored characters
        {"평", 2, "평", MatchKind::ExactLabel},
        {"km", 1, "km", MatchKind::ExactLabel},
        {"KM", 1, "km", MatchKind::ExactLabel},
        {"ＫＭ", 1, "km", MatchKind::ExactLabel},        // full-width letters
        {"m", 1, "m(meter)", MatchKind::ExactLabel},     // the part before the parentheses
        {"meter", 1, "m(meter)", MatchKind::ExactLabel}, // the part inside
        {"m(meter)", 1, "m(meter)", MatchKind::ExactLabel},
        {"m2", 2, "m²", MatchKind::ExactLabel},
        {"m^2", 2, "m²", MatchKind::ExactLabel},
        {"m²", 2, "m²", MatchKind::ExactLabel},
        {"㎡", 2, "m²", MatchKind::ExactLabel}, // U+33A1
        {"cm3", 3, "cm³", MatchKind::ExactLabel},
        {"㎤", 3, "cm³", MatchKind::ExactLabel},
        {"kgf", 9, "kg.f", MatchKind::ExactLabel}, // "." does not count
        {"mmhg", 12, "mmHg", MatchKind::ExactLabel},
        {"mmHg V", 44, "mmHg.V", MatchKind::ExactLabel},
        {"atm", 12, "atm(std)", MatchKind::ExactLabel},
        {"섭씨", 15, "섭씨[℃]", MatchKind::ExactLabel},
        {"화씨", 15, "화씨[℉]", MatchKind::ExactLabel},
        {"℃", 15, "섭씨[℃]", MatchKind::ExactLabel},
        {"°C", 15, "섭씨[℃]", MatchKind::ExactLabel},
        {"kWh", 10, "kWh", MatchKind::ExactLabel},
        {"psi", 12, "psi", MatchKind::ExactLabel},
        {"ft", 1, "ft(feet)", MatchKind::ExactLabel},
        {"gal", 47, "gal", MatchKind::ExactLabel}, // the gallons are only "gal(UK)", "gal(US)"
        {"μm", 1, "μm", MatchKind::ExactLabel},
        {"µm", 1, "μm", MatchKind::ExactLabel}, // micro sign U+00B5 for mu
        {"kpa", 12, "kPa", MatchKind::ExactLabel},
        // beginnings
        {"평방", 2, "평방자", MatchKind::LabelPrefix},
        {"fath", 1, "fathom", MatchKind::LabelPrefix},
        // aliases
        {"square metre", 2, "m²", MatchKind::Alias},
        {"sq ft", 2, "ft²", MatchKind::Alias},
        {"sqm", 2, "m²", MatchKind::Alias},
        {"celsius", 15, "섭씨[℃]", MatchKind::Alias},
        {"Fahrenheit", 15, "화씨[℉]", MatchKind::Alias},
        {"kelvin", 15, "절대[K]", MatchKind::Alias},
        {"kilometre", 1, "km", MatchKind::Alias},
        {"kilometr", 1, "km", MatchKind::Alias}, // still typing
        {"inch", 1, "in(inch)", MatchKind::ExactLabel},
        {"feet", 1, "ft(feet)", MatchKind::ExactLabel},
        {"pound", 7, "lb(pound)", MatchKind::ExactLabel},
        {"파운드", 7, "lb(pound)", MatchKind::Alias},
        {"mph", 6, "mile/hr", MatchKind::Alias},
        {"km/h", 6, "km/hr", MatchKind::LabelPrefix},
        {"horsepower", 11, "Hp(UK)", MatchKind::Alias},
        {"마력", 11, "PS", MatchKind::Alias},
        {"리터", 3, "liter", MatchKind::Alias},
        {"length", 1, "", MatchKind::Alias},
        {"pressure", 12, "", MatchKind::Alias},
        {"temperature", 15, "", MatchKind::Alias},
        {"pyeong", 2, "평", MatchKind::Alias},
        {"ri", 1, "리", MatchKind::Alias},
        {"ja", 1, "자", MatchKind::Alias},
        {"don", 7, "돈", MatchKind::Alias},
        {"geun", 7, "근", MatchKind::Alias},
        {"gwan", 7, "관", MatchKind::Alias},
        {"danbo", 2, "단보", MatchKind::Alias},
        // measure captions and list names
        {"길이", 1, "", MatchKind::MeasureName},
        {"온도", 15, "", MatchKind::MeasureName},
        {"열전달게수", 19, "", MatchKind::MeasureName}, // the list name
        {"비엔트로피", 30, "", MatchKind::MeasureName},
        {"열저항률", 51, "", MatchKind::MeasureName},
        {"에너", 10, "", MatchKind::MeasureName},
        // a syllable being composed, initials, romanisation
        {"ㅍ", 2, "평", MatchKind::Sound},
        {"펴", 2, "평", MatchKind::Sound},
        {"ㄷㅂ", 2, "단보", MatchKind::Sound},
        {"ㅈㅂ", 2, "정보", MatchKind::Sound},
        {"ㄱㅇ", 1, "", MatchKind::Sound}, // 길이
        {"giri", 1, "", MatchKind::Sound}, // 길이 as spoken
        {"gili", 1, "", MatchKind::Sound}, // ... and as written
        {"myeonjeok", 2, "", MatchKind::Sound},
        {"amnyeok", 12, "", MatchKind::Sound}, // 압력
        {"jillyang", 7, "", MatchKind::Sound}, // 질량
        {"gwangnyeon", 1, "광년", MatchKind::Sound},
        {"haeri", 1, "해리", MatchKind::Sound},
        {"seopssi", 15, "섭씨[℃]", MatchKind::Sound},
        {"naengdongton", 11, "냉동톤", MatchKind::Sound},
        {"ㄴㄷㅌ", 11, "냉동톤", MatchKind::Sound},
        // one typo
        {"presure", 12, "", MatchKind::Typo},
        {"kilometer", 1, "km", MatchKind::Alias},
        {"kilomter", 1, "km", MatchKind::Typo},
        {"farenheit", 15, "화씨[℉]", MatchKind::Typo},
        {"fahtom", 1, "fathom", MatchKind::Typo}, // two letters swapped
        {"열전도룰", 17, "", MatchKind::Typo},
        // pairs
        {"평 m2", 2, "평", MatchKind::ExactLabel, "m²"},
        {"psi to kPa", 12, "psi", MatchKind::ExactLabel, "kPa"},
        {"psi → kPa", 12, "psi", MatchKind::ExactLabel, "kPa"},
        {"psi->kPa", 12, "psi", MatchKind::ExactLabel, "kPa"},
        {"psi > kPa", 12, "psi", MatchKind::ExactLabel, "kPa"},
        {"mile km", 1, "mile", MatchKind::ExactLabel, "km"},
        {"섭씨 화씨", 15, "섭씨[℃]", MatchKind::ExactLabel, "화씨[℉]"},
        {"근 kg", 7, "근", MatchKind::ExactLabel, "kg"},
        {"pyeong to square metre", 2, "평", MatchKind::Alias, "m²"},
    };
    for (const Case& c : cases) {
        const std::vector<finder::Match> found = finder::find(c.query);
        ASSERT_FALSE(found.empty()) << c.query;
        EXPECT_TRUE(same(found.front(), c.code, c.label, c.to))
            << c.query << " found first" << describeAll(found);
        EXPECT_EQ(found.front().kind, c.kind) << c.query << describeAll(found);
    }
}

// Matches that must be among the results, and matches that must not be.
TEST(Finder, WhatIsFoundAndWhatIsNot) {
    struct Case {
        std::string_view query;
        int code;
        std::string_view label;
        bool found;
    };
    const Case cases[] = {
        {"평ㅂ", 2, "평방자", true}, // a syllable and the next one's first letter
        {"평ㅂ", 2, "평", false},    // 평 has no more letters
        {"펴", 2, "평방자", true},    {"ㅍ", 2, "평방자", true},   {"metre", 1, "m(meter)", true},
        {"m", 1, "mile", true},                                   // a beginning
        {"ile", 1, "mile", true},                                 // inside
        {"m2", 1, "m(meter)", false}, {"uk", 3, "gal(UK)", true}, // inside, not a name of its own
        {"gal", 3, "gal(US)", true},  {"ㄷㅂ", 2, "정보", false},  {"ㅈㅂ", 2, "단보", false},
        {"km", 1, "mile", false},     {"psi", 44, "psia", true},   {"xyzzy", 1, "m(meter)", false},
        {"ri", 1, "리", true},        {"giri", 1, "", true},       {"sq", 2, "ft²", true},
        {"mi", 1, "mile", true},      {"celsius", 54, "Δ℃", true},
    };
    for (const Case& c : cases) {
        const std::vector<finder::Match> found = finder::find(c.query);
        EXPECT_EQ(contains(found, c.code, c.label), c.found)
            << c.query << " / " << c.code << " " << c.label << describeAll(found, 12);
    }
}

TEST(Finder, RanksByKindThenCatalogueOrder) {
    for (const std::string_view query :
         {"m", "ㅍ", "kg", "sq ft", "pyeong", "온도", "cal", "평 m2"}) {
        const std::vector<finder::Match> found = finder::find(query);
        for (std::size_t i = 1; i < found.size(); ++i)
            EXPECT_LE(static_cast<int>(std::max(found[i - 1].kind, found[i - 1].toKind)),
                      static_cast<int>(std::max(found[i].kind, found[i].toKind)))
                << query << " at " << i << describeAll(found, 30);
    }
    // Equal matches keep catalogue order: "m" is a label of length and of time.
    const std::vector<finder::Match> m = finder::find("m");
    ASSERT_GE(m.size(), 2u);
    EXPECT_TRUE(same(m[0], 1, "m(meter)")) << describeAll(m);
    EXPECT_TRUE(same(m[1], 5, "m(min)")) << describeAll(m);
    // "C(Coulomb)" folds to "ccoulomb", yet "cc" does not begin the label "C".
    const std::vector<finder::Match> cc = finder::find("cc");
    const auto coulomb = std::find_if(
        cc.begin(), cc.end(), [](const finder::Match& x) { return same(x, 35, "C(Coulomb)"); });
    ASSERT_NE(coulomb, cc.end()) << describeAll(cc, 20);
    EXPECT_EQ(coulomb->kind, MatchKind::Substring);
    // The measure before the measures its caption begins.
    const std::vector<finder::Match> t = finder::find("온도");
    ASSERT_GE(t.size(), 2u);
    EXPECT_TRUE(same(t[0], 15, "")) << describeAll(t);
    EXPECT_TRUE(same(t[1], 54, "")) << describeAll(t);
}

TEST(Finder, ResultRecord) {
    const std::vector<finder::Match> found = finder::find("sq ft", 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].measure, 2);
    EXPECT_EQ(found[0].row, std::optional<std::size_t>(9));
    EXPECT_EQ(found[0].label, "ft²");
    EXPECT_EQ(found[0].matched, "sq ft");
    EXPECT_FALSE(found[0].isPair());

    const std::vector<finder::Match> measure = finder::find("길이", 1);
    ASSERT_EQ(measure.size(), 1u);
    EXPECT_TRUE(measure[0].isMeasure());
    EXPECT_EQ(measure[0].label, "");
    EXPECT_EQ(measure[0].matched, "길이");

    const std::vector<finder::Match> pair = finder::find("평 → sqm", 1);
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(pair[0].row, std::optional<std::size_t>(20));
    EXPECT_EQ(pair[0].toRow, std::optional<std::size_t>(6));
    EXPECT_EQ(pair[0].toLabel, "m²");
    EXPECT_EQ(pair[0].toKind, MatchKind::Alias);
    EXPECT_EQ(pair[0].toMatched, "sq m");

    EXPECT_EQ(finder::find("m", 3).size(), 3u);
    for (const std::string_view nothing :
         {"", " ", "  .()  ", "\xff", "m\xc3", "zzzzzz", "\xff\xfe 5 m", "25평 \xc3 m2"})
        EXPECT_TRUE(finder::find(nothing).empty()) << nothing;
}

// The names the command-line tool accepts for a row: exact names only, a single row.
TEST(Finder, RowsNamedExactly) {
    struct Case {
        int code;
        std::string_view name;
        std::vector<std::size_t> rows;
    };
    const Case cases[] = {
        {2, "m2", {6}},
        {2, "M^2", {6}},
        {2, "㎡", {6}},
        {2, "sq ft", {9}},
        {2, "sqm", {6}},
        {2, "pyeong", {20}},
        {2, "평", {20}},
        {1, "KM", {5}},
        {1, "kilometre", {5}},
        {1, "m", {4}},
        {1, "meter", {4}},
        {1, "ft", {7}},
        {1, "mile", {10}},
        {1, "mil", {9}},
        {7, "ton", {5}}, // "톤" read aloud, before the
                         // three tons by their base {1,
                         // "ri", {24}},
        {5, "m", {6}},
        {5, "sec", {5}},
        {3, "gal", {7, 8}},
        {3, "gallon", {8}},
        {1, "kilo", {}},
        {1, "mi", {10}},
        {12, "kpa", {12}},
        {15, "c", {0}},
        {15, "섭씨", {0}},
        {15, "℃", {0}},
        {10, "N m", {21}},
        {2, "ㅍ", {}},
        {2, "펴", {}},
        {2, "m", {}},
        {1, "kilomter", {}},
        {99, "m", {}},
        {0, "m", {}},
        {44, "mmhg.v", {0}},
        {11, "hp", {23}},
        {1, "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(finder::candidateRows(c.code, c.name), c.rows) << c.code << " " << c.name;
        EXPECT_EQ(finder::resolveRow(c.code, c.name),
                  c.rows.size() == 1 ? std::optional<std::size_t>(c.rows[0]) : std::nullopt)
            << c.code << " " << c.name;
    }
    struct MeasureCase {
        std::string_view name;
        std::vector<int> codes;
    };
    const MeasureCase measures[] = {
        {"length", {1}},    {"LENGTH", {1}},    {"giri", {1}},  {"gili", {1}}, {"길이", {1}},
        {"pressure", {12}}, {"열저항률", {51}}, {"temp", {15}}, {"m", {}},     {"길", {}},
    };
    for (const MeasureCase& c : measures)
        EXPECT_EQ(finder::candidateMeasures(c.name), c.codes) << c.name;
}

// No measure's name is also a unit's exact name, so that the command-line tool can
// tell "convert MEASURE FROM TO" from "convert FROM TO".
TEST(Finder, MeasureNamesAreNoUnitNames) {
    for (const TMeasureInfo& m : allMeasures()) {
        for (const std::string_view name : {m.Caption, m.ListName}) {
            for (const TMeasureInfo& other : allMeasures())
                EXPECT_TRUE(finder::candidateRows(other.Code, name).empty())
                    << name << " names a row of " << other.Code;
        }
    }
    for (const UnitAlias& a : unitAliases()) {
        if (aliasRow(a) != -1)
            continue;
        for (std::string_view names = a.Names; !names.empty();) {
            const std::size_t bar = names.find('|');
            const std::string_view name = names.substr(0, bar);
            for (const TMeasureInfo& other : allMeasures())
                EXPECT_TRUE(finder::candidateRows(other.Code, name).empty())
                    << name << " names a row of " << other.Code;
            names = bar == std::string_view::npos ? std::string_view{} : names.substr(bar + 1);
        }
    }
}

// Every alias names its own unit, and only it, within its measure (no label, part or
// other alias of the measure takes the name), and every measure name its measure.
TEST(Finder, EveryAliasNamesItsOwnUnit) {
    for (const UnitAlias& a : unitAliases()) {
        const std::optional<int> row = aliasRow(a);
        ASSERT_TRUE(row.has_value()) << a.Code << " " << a.Label;
        for (std::string_view names = a.Names; !names.empty();) {
            const std::size_t bar = names.find('|');
            const std::string_view name = names.substr(0, bar);
            if (*row < 0)
                EXPECT_EQ(finder::candidateMeasures(name), std::vector<int>{a.Code}) << name;
            else
                EXPECT_EQ(finder::candidateRows(a.Code, name),
                          std::vector<std::size_t>{static_cast<std::size_t>(*row)})
                    << a.Code << " " << a.Label << ": " << name;
            names = bar == std::string_view::npos ? std::string_view{} : names.substr(bar + 1);
        }
    }
}

// The alias table reads against the catalogue: each entry names its measure by the
// caption or one of its rows by the label, entries stand in catalogue order, every
// measure has names.
TEST(Finder, AliasTableMatchesTheCatalogue) {
    EXPECT_EQ(aliasEntryFaults(unitAliases()), std::vector<std::string>{});
    std::vector<bool> measureNamed(MeasureCount + 1, false);
    for (const UnitAlias& a : unitAliases())
        if (aliasRow(a) == -1)
            measureNamed[static_cast<std::size_t>(a.Code)] = true;
    for (int code = 1; code <= MeasureCount; ++code)
        EXPECT_TRUE(measureNamed[static_cast<std::size_t>(code)]) << code;
}

// The check of the alias table catches each kind of stray entry, and only it.
TEST(Finder, AliasTableCheckFindsStrayEntries) {
    struct Case {
        std::vector<UnitAlias> entries;
        std::string_view fault; // empty: none
    };
    const Case cases[] = {
        {{{1, "길이", "length"}, {1, "nm", "nanometre"}, {1, "ft(US survey)", "survey foot"}}, {}},
        {{{1, "ft(US survey", "survey foot"}}, "names no row"}, // a typo
        {{{1, "평", "pyeong"}}, "names no row"},                // a row of another measure
        {{{1, "면적", "area"}}, "names no row"},                // another measure's caption
        {{{55, "길이", "length"}}, "names no row"},             // no such measure
        {{{1, "mm", "millimetre"}, {1, "nm", "nanometre"}}, "out of order"},
        {{{1, "mm", "millimetre"}, {1, "mm", "milli"}}, "out of order"}, // twice
        {{{2, "면적", "area"}, {1, "길이", "length"}}, "out of order"},
        {{{1, "mm", ""}}, "an empty name"},
        {{{1, "mm", "millimetre||milli"}}, "an empty name"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = aliasEntryFaults(c.entries);
        if (c.fault.empty()) {
            EXPECT_EQ(faults, std::vector<std::string>{});
            continue;
        }
        ASSERT_EQ(faults.size(), 1u) << c.entries[0].Label;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
}

// Every Hangul label and caption is found by its romanisation, its letters and its
// initial consonants.
TEST(Finder, EveryHangulNameByRomanisationLettersAndInitials) {
    int checked = 0;
    for (const TMeasureInfo& m : allMeasures()) {
        std::vector<std::pair<std::string_view, std::string_view>> names; // text, row label
        names.emplace_back(m.Caption, "");
        for (const std::string_view label : m.Labels)
            names.emplace_back(label, label);
        for (const auto& [text, label] : names) {
            const std::u32string folded = finder::foldName(text).value();
            if (!finder::hasHangul(folded))
                continue;
            ++checked;
            for (const std::string& query : {finder::toUtf8(finder::romanizeBySound(folded)),
                                             finder::toUtf8(finder::romanizeByLetters(folded)),
                                             finder::toUtf8(finder::hangulLetters(folded)),
                                             finder::toUtf8(finder::initialConsonants(folded))})
                EXPECT_TRUE(contains(finder::find(query), m.Code, label))
                    << m.Code << " " << text << " by " << query;
        }
    }
    EXPECT_GT(checked, 60);
}

TEST(FinderText, RevisedRomanization) {
    struct Case {
        std::u32string_view hangul;
        std::string_view bySound;
        std::string_view byLetters;
    };
    const Case cases[] = {
        {U"길이", "giri", "gili"},
        {U"평", "pyeong", "pyeong"},
        {U"단보", "danbo", "danbo"},
        {U"질량", "jillyang", "jilryang"},
        {U"압력", "amnyeok", "apryeok"},
        {U"광년", "gwangnyeon", "gwangnyeon"},
        {U"신라", "silla", "sinra"},
        {U"종로", "jongno", "jongro"},
        {U"백리", "baengni", "baekri"},
        {U"설날", "seollal", "seolnal"},
        {U"국민", "gungmin", "gukmin"},
        {U"흡수선량", "heupsuseollyang", "heupsuseonryang"},
        {U"좋아", "joa", "jota"},
        {U"닭이", "dalgi", "daki"},
        {U"섭씨[℃]", "seopssi[℃]", "seopssi[℃]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(finder::toUtf8(finder::romanizeBySound(c.hangul)), c.bySound)
            << finder::toUtf8(c.hangul);
        EXPECT_EQ(finder::toUtf8(finder::romanizeByLetters(c.hangul)), c.byLetters)
            << finder::toUtf8(c.hangul);
    }
}

TEST(FinderText, LettersAndFolding) {
    EXPECT_EQ(finder::hangulLetters(U"평방자"), U"ㅍㅕㅇㅂㅏㅇㅈㅏ");
    EXPECT_EQ(finder::hangulLetters(U"관"), U"ㄱㅗㅏㄴ"); // a compound vowel as typed
    EXPECT_EQ(finder::hangulLetters(U"닭"), U"ㄷㅏㄹㄱ"); // a final cluster as typed
    EXPECT_EQ(finder::hangulLetters(U"까"), U"ㄲㅏ");     // a double consonant is one key
    EXPECT_EQ(finder::initialConsonants(U"AU(천문학단위)"), U"ㅊㅁㅎㄷㅇ");
    EXPECT_EQ(finder::foldName("  Sq. Ft (US) "), U"sqftus");
    EXPECT_EQ(finder::foldName("m^2"), U"m2");
    EXPECT_EQ(finder::foldName("k\u00ADm\u200B"), U"km"); // soft hyphen, zero-width space
    EXPECT_EQ(finder::foldName("㎡"), U"m2");
    EXPECT_EQ(finder::foldName("\xed\xa0\x80"), std::nullopt); // a surrogate is no UTF-8
    // Letters typed one by one (compatibility jamo) spell what the syllable spells.
    EXPECT_EQ(finder::hangulLetters(finder::foldName("ㅍㅕㅇ").value()), U"ㅍㅕㅇ");
}
