// What the desktop's search shows for a query, in-process.
#include "catalogue/catalogue.h"
#include "search/answers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace telvaro::search {
namespace {

std::vector<std::string> titles(std::string_view query, char separator = '.') {
    std::vector<std::string> shown;
    for (const Answer& answer : answersFor(query, separator))
        shown.push_back(answer.title);
    return shown;
}

TEST(Answers, OneRowWithItsTexts) {
    const std::vector<Answer> answers = answersFor("25평 m2");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].title, "25 평 = 82.64463 m²");
    EXPECT_EQ(answers[0].description, "면적 · 8.2645E+001 m²");
    EXPECT_EQ(answers[0].number, "82.64463");
    EXPECT_EQ(answers[0].id, conversionId(answers[0].conversion));
}

TEST(Answers, QueriesThatCarryAValueOrNameAPair) {
    struct Case {
        const char* query;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"psi를 kPa로", {"1 psi = 6.894757 kPa"}}, // a pair without a value converts 1
        {"평 m2", {"1 평 = 3.305785 m²"}},
        {"5평", {"5 평 = 16.52893 m²"}},  // a single unit goes to its partner
        {"두 근", {"두 근 = 1200 gram"}}, // the value as typed
        {"1,000 평", {"1,000 평 = 3305.785 m²"}},
        {"20평은 몇 m2", {"20 평 = 66.1157 m²"}},
        {"5 kg lb", {"5 kg = 11.02311 lb(pound)"}}, // not kg.f-m → lb.f-ft as well
        {"10 gal l",
         {"10 gal(US) = 37.85412 liter", "10 gal(UK) = 45.4609 liter",
          "10 gal/day(US) = 37.85412 liter/day"}},
        {"100 ℉", {"100 화씨[℉] = 37.77778 섭씨[℃]"}},
        // Several units of one name: at most three rows.
        {"5 ton",
         {"5 ton(metric) = 5000000 gram", "5 ton(UK) = 5080235 gram", "5 ton(US) = 4535924 gram"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titles(c.query), c.titles) << c.query;
}

TEST(Answers, NothingForOtherSearches) {
    for (const char* query : {"", " ", "firefox", "m", "평", "25", "길이", "5 firefix", "5 길이",
                              "1e4930 km nm", "\xff\xfe 5 m"})
        EXPECT_TRUE(answersFor(query).empty()) << query;
}

TEST(Answers, AtMostThreePairsFirst) {
    for (const char* query : {"10 gal l", "3 m", "5 ton", "25 pyeong", "1 m ft"}) {
        const std::vector<Answer> answers = answersFor(query);
        EXPECT_LE(answers.size(), MaxAnswers) << query;
        for (std::size_t i = 0; i < answers.size(); ++i) {
            EXPECT_NE(answers[i].conversion.from, answers[i].conversion.to) << query;
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_NE(answers[i].id, answers[j].id) << query;
        }
    }
    // The pair the query names before the single units its words name.
    const std::vector<Answer> answers = answersFor("1 m ft");
    ASSERT_FALSE(answers.empty());
    EXPECT_EQ(answers[0].title, "1 m(meter) = 3.28084 ft(feet)");
}

TEST(Answers, TheLocalesDecimalSeparator) {
    EXPECT_EQ(titles("2,5 평", ','), std::vector<std::string>{"2,5 평 = 8,264463 m²"});
    const std::vector<Answer> answers = answersFor("2,5 평", ',');
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].description, "면적 · 8,2645E+000 m²");
    // The thousands separator that goes with it, as the window's finder reads it.
    EXPECT_EQ(titles("1.000 평", ','), std::vector<std::string>{"1.000 평 = 3305,785 m²"});
}

TEST(ConversionIds, RoundTrip) {
    for (const char* query : {"25평 m2", "두 근", "1,000 평", "psi를 kPa로", "-40 ℉"}) {
        for (const Answer& answer : answersFor(query)) {
            const std::optional<Conversion> back = parseConversionId(answer.id);
            ASSERT_TRUE(back) << answer.id;
            EXPECT_EQ(back->measure, answer.conversion.measure);
            EXPECT_EQ(back->from, answer.conversion.from);
            EXPECT_EQ(back->to, answer.conversion.to);
            EXPECT_EQ(back->value, answer.conversion.value);
            EXPECT_EQ(back->typed, answer.conversion.typed);
            const std::optional<Answer> again = answerFor(*back);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->title, answer.title);
        }
    }
}

TEST(ConversionIds, NamingNoConversion) {
    // The first code past the catalogue's last measure names none.
    const std::string pastLast = std::to_string(MeasureCount + 1) + "|0|0|1|1";
    for (const char* id : {"", "2", "2|20|6|25", "2|20|6||25", "2|20|6|25|", "0|0|0|1|1",
                           pastLast.c_str(), "2|999|6|1|1", "2|20|999|1|1", "x|20|6|1|1",
                           "2|-1|6|1|1", "2| 20|6|1|1", "99999999999999999999|0|0|1|1"})
        EXPECT_FALSE(parseConversionId(id)) << id;
    // A value the engine cannot read names a conversion but has no answer.
    const std::optional<Conversion> unreadable = parseConversionId("2|20|6|abc|abc");
    ASSERT_TRUE(unreadable);
    EXPECT_FALSE(answerFor(*unreadable));
}

} // namespace
} // namespace telvaro::search
