// The unit finder: a few keystrokes to any unit label, measure caption or measure-list
// name of the catalogue, shared by the window and the command-line tool. No Qt.
//
// A query matches case-insensitively after Unicode compatibility normalisation
// (NFKC: "㎡" is "m2", full-width letters are plain); blanks, ".", "-", "·" and
// parentheses do not count ("kgf·cm" is kg.f-cm); "²", "2" and "^2" are the same
// (likewise ³ and ⁴). Hangul matches by syllable and by jamo, so that a syllable
// still being composed matches ("ㅍ", "펴", "평" all find 평), by initial consonants
// ("ㄷㅂ" finds 단보) and by its Revised Romanization ("pyeong", "giri" or "gili" for
// 길이). English names and everyday abbreviations come from the catalogue's alias
// table ("sq ft", "kWh", "celsius"). One typo is tolerated, ranked last: in Hangul one
// letter (jamo) of a word of two syllables or more, or of a syllable that names
// nothing ("긍" for 근), a tense or plain consonant (ㅅ/ㅆ) or ㅐ/ㅔ counting half; in
// Latin letters one letter wrong, missing, extra or two swapped, a swap or a key next
// to the right one on a QWERTY keyboard first. A word typed in the other input mode
// is read through the 2-set keyboard where it matches nothing directly ("akdlf" is
// 마일, "ㅏㅔㅁ" is kPa).
//
// A query of two names joined by a blank or a connective ("→", "->", ">", "to",
// "in", "에서 … 로", "은 몇", "을", a trailing "로") also yields pairs of rows within
// one measure, ranked by how well both names fit it. A number anywhere ("25평", "3 돈
// g", "psi 35", "두 근", "스물다섯 평", "반 되", "3/4컵") is the value the query carries,
// not a name; a word that names nothing beside names is left out ("간장 3큰술"), and a
// measure's name beside units chooses their measure ("토크 kgf.m N·m"). Only the first
// MaxQueryLength code points of a query are read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvaro::finder {

// How a name met the query, best first; results are ordered by it, save that a unit's
// whole alias typed with its letters' case ranks with the exact labels.
enum class MatchKind {
    ExactLabel,  // the query is the unit's label (or its part before or inside parentheses)
    LabelPrefix, // the query begins a label
    Alias,       // an English name or abbreviation from the alias table
    MeasureName, // the measure's caption or measure-list name
    Substring,   // the query stands inside a label, alias or measure name
    Sound,       // by jamo, by initial consonants or by Revised Romanization
    Typo,        // one letter wrong, missing, extra or two swapped
};

// One ranked result. A measure match has no row; a pair has a second row in the
// same measure.
struct Match {
    int measure = 0;                // measure code 1..54
    std::optional<std::size_t> row; // 0-based row of the unit; none for a measure match
    std::string_view label;         // the row's label; empty for a measure match
    MatchKind kind = MatchKind::ExactLabel;
    std::string_view matched; // the catalogue text the query met: a label, an alias,
                              // a caption or a measure-list name (UTF-8, as stored)

    // Pairs only ("평 m2"): the second row, its label and how it matched. The first
    // row is the source, the second the target.
    std::optional<std::size_t> toRow;
    std::string_view toLabel;
    MatchKind toKind = MatchKind::ExactLabel;
    std::string_view toMatched;

    bool isMeasure() const { return !row.has_value(); }
    bool isPair() const { return toRow.has_value(); }
};

// The finder reads this many code points of a query; the rest is ignored.
constexpr std::size_t MaxQueryLength = 256;

// How the caller's locale writes numbers: the engine's decimal separator and the
// thousands separator a user may type in a value ('\0' for none; one equal to the
// decimal separator counts as none).
struct NumberFormat {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
};

// The format where `decimalSeparator` separates the decimals: the other of '.'
// and ',' separates thousands ("1.000 kg" where it is ',', "1,000 kg" elsewhere).
constexpr NumberFormat numberFormatFor(char decimalSeparator) {
    return {decimalSeparator, decimalSeparator == ',' ? '.' : ','};
}

// The matches of a query and the value it carried.
struct FindResult {
    std::vector<Match> matches;
    // The number typed before the names, for the engine to read: sign, digits, the
    // decimal separator as typed, exponent; thousands separators left out ("1000" of
    // "1,000 kg"); a numeral word as digits ("2" of "두 근"). Empty when none.
    std::string value;
    std::string_view valueText; // the value as typed, a part of the query ("1,000", "두")
};

// All matches of a query over the whole catalogue, best first: by MatchKind (a unit's
// whole alias typed with its case counting as an exact label), then with the
// letters' case before without ("K" is kelvin before km, "G" the gauss before g, "Nm"
// the N·m before nm), then, among whole names, the unit commonly meant first (the
// preferences table: "g" is the gram before gravity's g), then by the finer step
// within the kind; ties go to the unit commonly meant (the metric ton of "ton", kPa
// before hPa for the slip "jpa"), then keep catalogue order
// (measure code, then row; a measure before its rows). At most `limit` results when
// limit is not 0. A pair ranks as the worse of its two names, a whole alias counting
// as an exact label, and, at equal rank, after the single matches; within each
// measure it pairs the best rows for either name. An empty or blank query finds
// nothing. The query is UTF-8; invalid UTF-8 finds nothing. A value before the names
// is left out of the matching and returned; valueText points into `query`.
FindResult findWithValue(std::string_view query, std::size_t limit = 0, NumberFormat format = {});

// A whole text as one value, read as a query's value is: full-width digits and
// signs, the format's thousands separators, 만, 천, 백 after digits ("1.5만"), a
// fraction ("3/4", "1½"). The value for the engine, with the format's decimal
// separator; nothing when the text is not one such value.
std::optional<std::string> readValue(std::string_view text, NumberFormat format = {});

// The matches of findWithValue(), the value left aside.
std::vector<Match> find(std::string_view query, std::size_t limit = 0);

// The rows of measure `code` that `name` names exactly, after the folding the finder
// applies (case, NFKC, blanks, ".", "-", "·", parentheses, "²" = "2" = "^2"): the whole label
// first, else the label's part before or inside its parentheses ("m" for
// "m(meter)"), else an alias ("kilometre", "sq ft"), else the Revised Romanization
// ("pyeong"), else the unit before a qualifier that several rows share ("gal" for
// "gal(UK)" and "gal(US)"). Only the first of these levels that names any row
// counts; empty when none does. Beginnings, letters, initials and typos do not name a
// row.
std::vector<std::size_t> candidateRows(int code, std::string_view name);

// The one row candidateRows() gives, or nothing when it gives none or several.
std::optional<std::size_t> resolveRow(int code, std::string_view name);

// The measures that `name` names exactly in the same way: a caption, a measure-list
// name, an alias ("length") or a romanisation ("giri").
std::vector<int> candidateMeasures(std::string_view name);
std::optional<int> resolveMeasure(std::string_view name);

} // namespace telvaro::finder
