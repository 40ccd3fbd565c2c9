// The partners table: one usual target per measure, named by label.
#include "catalogue/catalogue.h"
#include "catalogue/partners.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace telvaro;

// Each measure has one entry, in code order, whose partner and second choice are two
// different rows of that measure.
TEST(Partners, EveryMeasureHasAPartnerAmongItsRows) {
    const auto partners = measurePartners();
    ASSERT_EQ(partners.size(), static_cast<std::size_t>(MeasureCount));
    for (std::size_t i = 0; i < partners.size(); ++i) {
        const MeasurePartner& p = partners[i];
        EXPECT_EQ(p.Code, static_cast<int>(i) + 1) << p.Label;
        EXPECT_TRUE(rowOfLabel(p.Code, p.Label).has_value()) << p.Code << " " << p.Label;
        EXPECT_TRUE(rowOfLabel(p.Code, p.Second).has_value()) << p.Code << " " << p.Second;
        EXPECT_NE(p.Label, p.Second) << p.Code;
    }
}

// Every source row gets the partner, the partner itself the second choice.
TEST(Partners, TargetRowOfEachSource) {
    for (const MeasurePartner& p : measurePartners()) {
        const std::size_t partner = rowOfLabel(p.Code, p.Label).value();
        const std::size_t second = rowOfLabel(p.Code, p.Second).value();
        for (std::size_t row = 0; row < findMeasure(p.Code)->rowCount(); ++row)
            EXPECT_EQ(partnerRow(p.Code, row), row == partner ? second : partner)
                << p.Code << " row " << row;
    }
}

// The pairs the finder's users expect, by label.
TEST(Partners, UsualPairs) {
    struct Case {
        int code;
        std::string_view source, target;
    };
    const Case cases[] = {
        {2, "평", "m²"},    {2, "m²", "평"},   {7, "돈", "gram"}, {15, "화씨[℉]", "섭씨[℃]"},
        {12, "psi", "kPa"}, {1, "mile", "km"}, {11, "PS", "kW"},  {3, "gal(US)", "liter"},
        {54, "Δ℉", "Δ℃"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(partnerRow(c.code, rowOfLabel(c.code, c.source).value()),
                  rowOfLabel(c.code, c.target))
            << c.code << " " << c.source;
    EXPECT_EQ(partnerRow(0, 0), std::nullopt);
    EXPECT_EQ(partnerRow(MeasureCount + 1, 0), std::nullopt);
    EXPECT_EQ(partnerRow(15, 4), std::nullopt); // temperature has four rows
}

// Each measure opens on two different rows of its own, named by labels in code order.
TEST(Partners, EveryMeasureHasAnEverydayPair) {
    const auto pairs = everydayPairs();
    ASSERT_EQ(pairs.size(), static_cast<std::size_t>(MeasureCount));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const EverydayPair& p = pairs[i];
        EXPECT_EQ(p.Code, static_cast<int>(i) + 1) << p.From;
        const std::optional<PairRows> rows = everydayPairRows(p.Code);
        ASSERT_TRUE(rows.has_value()) << p.Code << " " << p.From << " → " << p.To;
        EXPECT_EQ(rows->From, rowOfLabel(p.Code, p.From));
        EXPECT_EQ(rows->To, rowOfLabel(p.Code, p.To));
        EXPECT_NE(rows->From, rows->To) << p.Code;
    }
    EXPECT_EQ(everydayPairRows(0), std::nullopt);
    EXPECT_EQ(everydayPairRows(55), std::nullopt);
}

TEST(Partners, EverydayPairsUsersExpect) {
    struct Case {
        int code;
        std::string_view from, to;
    };
    const Case cases[] = {
        {1, "m(meter)", "ft(feet)"}, {2, "평", "m²"},        {15, "섭씨[℃]", "화씨[℉]"},
        {12, "psi", "kPa"},          {7, "kg", "lb(pound)"}, {44, "mmHg.V", "mmHg.A"},
    };
    for (const Case& c : cases) {
        const std::optional<PairRows> rows = everydayPairRows(c.code);
        ASSERT_TRUE(rows.has_value()) << c.code;
        EXPECT_EQ(rows->From, rowOfLabel(c.code, c.from)) << c.code;
        EXPECT_EQ(rows->To, rowOfLabel(c.code, c.to)) << c.code;
    }
}
