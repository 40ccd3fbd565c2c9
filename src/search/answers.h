// What the desktop's search shows for a typed query: at most three conversions,
// each as one line ("25 평 = 82.64463 m²") and a caption ("면적 · 8.2645E+001 m²").
// Pure functions over the catalogue, the engine and the finder; no D-Bus, no Qt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvaro::search {

// One conversion: a measure, its source and target rows and the value.
struct Conversion {
    int measure = 0;
    std::size_t from = 0;
    std::size_t to = 0;
    std::string value; // for the engine ("1000", "2"); "1" where the query carried none
    std::string typed; // the value as the query wrote it ("1,000", "두"); "1" where none
};

// A conversion worked out, with the texts the shells show.
struct Answer {
    Conversion conversion;
    std::string id;          // conversionId(conversion): the shells hand it back
    std::string title;       // "25 평 = 82.64463 m²": the value as typed, the general display
    std::string description; // "면적 · 8.26446e+001 m²": the caption, the scientific display
    std::string number;      // "82.64463": the general display alone
};

// At most this many answers for one query.
constexpr std::size_t MaxAnswers = 3;

// The answers to a query: only a query that carries a value ("5평", "두 근") or names
// a pair of units ("psi를 kPa로", value 1). Pairs come first, in the finder's order;
// then, for a value, the single units it names, each converted to its measure's
// usual partner. A name the finder meets only by a typo or inside another word, a
// measure's name, a conversion that overflows and a repeated conversion give no
// answer. decimalSeparator: how the user's locale writes numbers, for reading the
// value and writing both displays.
std::vector<Answer> answersFor(std::string_view query, char decimalSeparator = '.');

// The text that identifies a conversion ("2|19|5|25|25": measure, rows, value,
// value as typed) and back; nothing for a text that names no conversion of the
// catalogue.
std::string conversionId(const Conversion& conversion);
std::optional<Conversion> parseConversionId(std::string_view id);

// The answer of one conversion; nothing where the engine cannot convert it.
std::optional<Answer> answerFor(const Conversion& conversion, char decimalSeparator = '.');

} // namespace telvaro::search
