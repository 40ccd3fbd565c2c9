// The table of what Korean users type (what_users_type.tsv) against the finder: every
// strict query finds what its user means first, and so do at least 97 % of all.
#include "catalogue/catalogue.h"
#include "finder/finder.h"
#include "query_tables.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace telvaro;
using telvaro::finder::testing::describe;
using telvaro::finder::testing::fields;

namespace {

struct TypedQuery {
    bool strict = false;
    int cls = 0; // the class of query: 1 number, 2 words, 3 typos, 4 pairs
    std::string query;
    int code = 0;
    std::string label; // empty for the measure itself
    std::string to;    // the pair's second label; empty for none
    std::string value; // the value carried; empty for none
    int line = 0;
};

std::vector<TypedQuery> loadTable() {
    std::vector<TypedQuery> rows;
    std::ifstream in(TELVARO_QUERY_TABLE);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = fields(line);
        if (f.size() != 7) {
            ADD_FAILURE() << "line " << number << ": " << f.size() << " fields";
            continue;
        }
        const auto none = [](const std::string& s) { return s == "-" ? std::string() : s; };
        rows.push_back({f[0] == "*", std::stoi(f[1]), f[2], std::stoi(f[3]), none(f[4]), none(f[5]),
                        none(f[6]), number});
    }
    return rows;
}

const std::vector<TypedQuery>& table() {
    static const std::vector<TypedQuery> rows = loadTable();
    return rows;
}

// Empty when the query finds what its row expects first, else what it found.
std::string miss(const TypedQuery& q) {
    const finder::FindResult found = finder::findWithValue(q.query, 3);
    if (found.matches.empty())
        return "nothing";
    const finder::Match& m = found.matches.front();
    const bool first = m.measure == q.code && m.label == q.label &&
                       q.label.empty() == m.isMeasure() &&
                       (q.to.empty() ? !m.isPair() : m.isPair() && m.toLabel == q.to);
    if (first && found.value == q.value)
        return {};
    std::string s;
    for (const finder::Match& x : found.matches)
        s += (s.empty() ? "" : "; ") + describe(x);
    return s + (found.value.empty() ? "" : " [value " + found.value + "]");
}

} // namespace

// Each row names a measure and rows it really has, so that a miss is the finder's.
TEST(WhatUsersTypeTable, RowsNameTheCatalogue) {
    ASSERT_GE(table().size(), 300u);
    for (const TypedQuery& q : table()) {
        const TMeasureInfo* m = findMeasure(q.code);
        ASSERT_NE(m, nullptr) << "line " << q.line;
        for (const std::string& label : {q.label, q.to}) {
            if (label.empty())
                continue;
            EXPECT_NE(std::find(m->Labels.begin(), m->Labels.end(), label), m->Labels.end())
                << "line " << q.line << ": " << label;
        }
        EXPECT_TRUE(q.cls >= 1 && q.cls <= 4) << "line " << q.line;
    }
    for (int cls = 1; cls <= 4; ++cls)
        EXPECT_TRUE(std::any_of(table().begin(), table().end(),
                                [&](const TypedQuery& q) { return q.cls == cls && q.strict; }))
            << "class " << cls;
}

// The issue's own examples and the sure ones of each class.
TEST(WhatUsersTypeTable, StrictQueriesFindWhatIsMeant) {
    int strict = 0;
    for (const TypedQuery& q : table()) {
        if (!q.strict)
            continue;
        ++strict;
        EXPECT_EQ(miss(q), "") << "line " << q.line << ": " << q.query;
    }
    EXPECT_GE(strict, 50);
}

// All of them: at least 97 % first matches. The misses are printed.
TEST(WhatUsersTypeTable, NearlyAllFindWhatIsMeant) {
    int hits[5] = {}, counts[5] = {};
    for (const TypedQuery& q : table()) {
        const std::string m = miss(q);
        ++counts[q.cls];
        if (m.empty())
            ++hits[q.cls];
        else
            std::printf("  miss (class %d, line %d) %s: found %s\n", q.cls, q.line, q.query.c_str(),
                        m.c_str());
    }
    int hit = 0, count = 0;
    for (int cls = 1; cls <= 4; ++cls) {
        std::printf("  class %d: %d of %d\n", cls, hits[cls], counts[cls]);
        hit += hits[cls];
        count += counts[cls];
    }
    std::printf("  all: %d of %d\n", hit, count);
    EXPECT_GE(hit * 100, count * 97) << hit << " of " << count;
}
