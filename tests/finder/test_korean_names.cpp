// The names Korean users write, as the alias table gives them to the finder: the
// compounds built from every length unit, and no name twice in one entry.
#include "catalogue/aliases.h"
#include "catalogue/catalogue.h"
#include "finder/finder.h"
#include "finder/text_keys.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace telvaro;

namespace {

std::vector<std::string_view> namesOf(const UnitAlias& a) {
    std::vector<std::string_view> names;
    for (std::string_view rest = a.Names; !rest.empty();) {
        const std::size_t bar = rest.find('|');
        names.push_back(rest.substr(0, bar));
        rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
    }
    return names;
}

bool isKorean(std::string_view name) {
    return finder::hasHangul(finder::foldName(name).value_or(U""));
}

} // namespace

// An entry holds each name once: a compound does not repeat a written name. (Spellings
// the finder folds alike, "sq m" and "sqm", may stand side by side.)
TEST(KoreanNames, NoNameTwiceInAnEntry) {
    for (const UnitAlias& a : unitAliases()) {
        std::set<std::string_view> seen;
        for (const std::string_view name : namesOf(a))
            EXPECT_TRUE(seen.insert(name).second) << a.Code << " " << a.Label << ": " << name;
    }
}

// Sino-Korean and spoken compounds name the unit they are made of.
TEST(KoreanNames, CompoundsNameTheirUnit) {
    struct Case {
        int code;
        std::string_view name, label;
    };
    const Case cases[] = {
        {2, "제곱인치", "in²"},
        {2, "평방야드", "yd²"},
        {2, "제곱킬로미터", "km²"},
        {2, "평방 메타", "m²"},
        {2, "제곱야아드", "yd²"},
        {2, "스퀘어피트", "ft²"},
        {3, "입방피트", "ft³"},
        {3, "세제곱센티미터", "cm³"},
        {3, "입방미터", "m³"},
        {6, "시속마일", "mile/hr"},
        {6, "초속 미터", "m/sec"},
        {6, "분속미터", "m/min"},
        {6, "킬로미터 퍼 아워", "km/hr"},
        {6, "시간당킬로미터", "km/hr"},
        {6, "인치퍼초", "inch/sec"},
        {4, "분당세제곱미터", "m³/min"},
        {4, "시간당입방피트", "ft³/hr"},
        {4, "리터퍼미닛", "liter/min"},
        {4, "배럴퍼데이", "barrel/day"},
        {4, "시간당루베", "m³/hr"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(finder::candidateRows(c.code, c.name),
                  std::vector<std::size_t>{rowOfLabel(c.code, c.label).value()})
            << c.code << " " << c.name;
}

// Every Korean name of every length unit gives the unit's square and cube, where the
// catalogue has them, their 제곱/평방 and 세제곱/입방 names.
TEST(KoreanNames, EveryLengthUnitGivesItsSquareAndCube) {
    int checked = 0;
    for (const UnitAlias& a : unitAliases()) {
        if (a.Code != 1)
            continue;
        const std::string_view base = a.Label.substr(0, a.Label.find('('));
        for (const std::string_view name : namesOf(a)) {
            if (!isKorean(name))
                continue;
            for (const auto& [code, end, prefixes] :
                 {std::tuple{2, "²", std::vector<std::string>{"제곱", "평방"}},
                  std::tuple{3, "³", std::vector<std::string>{"세제곱", "입방"}}}) {
                const std::optional<std::size_t> row = rowOfLabel(code, std::string(base) + end);
                if (!row)
                    continue;
                for (const std::string& prefix : prefixes) {
                    ++checked;
                    EXPECT_EQ(finder::candidateRows(code, prefix + std::string(name)),
                              std::vector<std::size_t>{*row})
                        << prefix << name;
                }
            }
        }
    }
    EXPECT_GT(checked, 40);
}
