// Queries written afresh by people who had not seen the finder, its data or the table
// of what users type (held_out.tsv, and a second set held_out_2.tsv): a measurement
// of how the finder meets new users, scored per kind of query. The first set must
// keep 97 % first matches; the second is only printed. Rows are never changed to fit
// the finder's answer.
#include "catalogue/catalogue.h"
#include "finder/finder.h"
#include "query_tables.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace telvaro;
using telvaro::finder::testing::describe;
using telvaro::finder::testing::fields;

namespace {

struct HeldOutQuery {
    std::string kind; // context, number, numeral, short, keyboard, typo
    std::string query;
    int code = 0;
    std::string label; // empty for the measure itself
    std::string to;    // the pair's second label; empty for none
    std::string value; // the value carried, as exact decimal text; empty for none
    int line = 0;
};

// Rows of a table; a header line (first field "kind") and comments are skipped.
std::vector<HeldOutQuery> load(const char* path, bool& found) {
    std::vector<HeldOutQuery> rows;
    std::ifstream in(path);
    found = in.good();
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> f = fields(line);
        if (f[0] == "kind")
            continue;
        if (f.size() < 6) {
            ADD_FAILURE() << path << ": line " << number << ": " << f.size() << " fields";
            continue;
        }
        const auto none = [](const std::string& s) { return s == "-" ? std::string() : s; };
        int code = 0;
        try {
            code = std::stoi(f[2]);
        } catch (const std::exception&) {
            ADD_FAILURE() << path << ": line " << number << ": measure " << f[2];
            continue;
        }
        rows.push_back({f[0], f[1], code, none(f[3]), none(f[4]), none(f[5]), number});
    }
    return rows;
}

// Empty when the first match is the row's measure, unit, pair and value; else what
// the finder gave.
std::string miss(const HeldOutQuery& q) {
    const finder::FindResult found = finder::findWithValue(q.query, 3);
    std::string s;
    for (const finder::Match& x : found.matches)
        s += (s.empty() ? "" : "; ") + describe(x);
    if (s.empty())
        s = "nothing";
    s += found.value.empty() ? "" : " [value " + found.value + "]";
    if (found.matches.empty())
        return s;
    const finder::Match& m = found.matches.front();
    const bool first = m.measure == q.code && m.label == q.label &&
                       q.label.empty() == m.isMeasure() &&
                       (q.to.empty() ? !m.isPair() : m.isPair() && m.toLabel == q.to);
    return first && found.value == q.value ? std::string() : s;
}

// Scores a table per kind, printing each miss; returns hits and rows. A row naming a
// unit the catalogue lacks fails the measured set and is printed for the other.
std::pair<int, int> score(const char* name, const std::vector<HeldOutQuery>& rows, bool measured) {
    std::map<std::string, std::pair<int, int>> kinds;
    for (const HeldOutQuery& q : rows) {
        // A row naming what the catalogue lacks is the writer's slip, not the finder's.
        const TMeasureInfo* measure = findMeasure(q.code);
        for (const std::string& label : {q.label, q.to})
            if (measure == nullptr ||
                (!label.empty() && std::find(measure->Labels.begin(), measure->Labels.end(),
                                             label) == measure->Labels.end())) {
                if (measured)
                    ADD_FAILURE() << name << ": line " << q.line << ": no unit " << q.code << " "
                                  << label;
                else
                    std::printf("  %s line %d: no unit %d %s\n", name, q.line, q.code,
                                label.c_str());
            }
        const std::string m = miss(q);
        auto& [hits, count] = kinds[q.kind];
        ++count;
        if (m.empty())
            ++hits;
        else
            std::printf("  %s miss (%s, line %d) %s: found %s\n", name, q.kind.c_str(), q.line,
                        q.query.c_str(), m.c_str());
    }
    int hit = 0, count = 0;
    for (const auto& [kind, hc] : kinds) {
        std::printf("  %s %-9s %3d of %3d  %5.1f %%\n", name, kind.c_str(), hc.first, hc.second,
                    100.0 * hc.first / hc.second);
        hit += hc.first;
        count += hc.second;
    }
    std::printf("  %s all       %3d of %3d  %5.1f %%\n", name, hit, count,
                count == 0 ? 0.0 : 100.0 * hit / count);
    return {hit, count};
}

} // namespace

TEST(HeldOutQueries, FirstSetFindsWhatIsMeant) {
    bool found = false;
    const std::vector<HeldOutQuery> rows = load(TELVARO_HELD_OUT, found);
    ASSERT_TRUE(found) << TELVARO_HELD_OUT;
    ASSERT_FALSE(rows.empty());
    const auto [hit, count] = score("held_out", rows, true);
    EXPECT_GE(hit * 100, count * 97) << hit << " of " << count;
}

// The second set is reported, never a failure.
TEST(HeldOutQueries, SecondSetIsScored) {
    bool found = false;
    const std::vector<HeldOutQuery> rows = load(TELVARO_HELD_OUT_2, found);
    if (!found)
        GTEST_SKIP() << "no " << TELVARO_HELD_OUT_2;
    score("held_out_2", rows, false);
}
