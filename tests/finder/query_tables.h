// What the tests reading tables of typed queries share (what_users_type.tsv and the
// held-out tables): the fields of a tab-separated line, and a match written out for
// a report of what the finder found instead.
#pragma once

#include "finder/finder.h"

#include <string>
#include <vector>

namespace telvaro::finder::testing {

inline std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        out.push_back(line.substr(from, tab - from));
    out.push_back(line.substr(from));
    return out;
}

// "2 평 -> m²": the measure, the label and a pair's second label.
inline std::string describe(const Match& m) {
    std::string s = std::to_string(m.measure) + " " + std::string(m.label);
    if (m.isPair())
        s += " -> " + std::string(m.toLabel);
    return s;
}

} // namespace telvaro::finder::testing
