/*
 * Turns a typed query into a short list of finished conversions, and a conversion into a text id
 * and back. answersFor() lets the finder read the query, sorts its matches into unit pairs and
 * single units, and has answerFor() compute and word each one through the engine. conversionId()
 * packs measure, rows, value and typed text, so parseConversionId() can rebuild a conversion from
 * the text alone. No state is kept between calls.
 */
#include "answers.h"

#include "catalogue/catalogue.h"
#include "catalogue/partners.h"
#include "engine/conversion.h"
#include "engine/number_text.h"
#include "errors/errors.h"
#include "finder/finder.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace telvaro::search {
namespace {

// A name a user meant: a typo, a name met inside another word and a measure's
// name bring too many chance rows for a list nobody asked for.
bool meant(finder::MatchKind kind) {
    return kind != finder::MatchKind::Typo && kind != finder::MatchKind::Substring &&
           kind != finder::MatchKind::MeasureName;
}

// The value is left out because the conversions compared here come from one query and so share it;
// measure and rows decide.
bool sameConversion(const Conversion& a, const Conversion& b) {
    return a.measure == b.measure && a.from == b.from && a.to == b.to;
}

// The whole text must be the number: from_chars stops at the "x" of "12x", so end falls short and
// the text is refused, as is a number too large for the type.
template <typename Number>
bool readNumber(std::string_view text, Number& out) {
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::optional<Answer> answerFor(const Conversion& conversion, char decimalSeparator) {
    const TMeasureInfo* measure = findMeasure(conversion.measure);
    // The rows index Labels further down, so a row at or past rowCount() has to end here.
    if (measure == nullptr || conversion.from >= measure->rowCount() ||
        conversion.to >= measure->rowCount())
        return std::nullopt;
    Extended result = 0;
    try {
        const Extended value = parseValue(conversion.value, decimalSeparator);
        result = convertMeasure(*measure, value, conversion.from, conversion.to);
    } catch (const ConversionError&) {
        // A ConversionError from either engine call becomes no answer, so callers only test the
        // optional.
        return std::nullopt;
    }
    Answer answer;
    answer.conversion = conversion;
    answer.id = conversionId(conversion);
    answer.number = formatGeneral(result, decimalSeparator);
    const std::string_view to = measure->Labels[conversion.to];
    // The title repeats the value as the user wrote it, "1,000", while the engine was given
    // "1000".
    answer.title = conversion.typed;
    answer.title += ' ';
    answer.title += measure->Labels[conversion.from];
    answer.title += " = ";
    answer.title += answer.number;
    answer.title += ' ';
    answer.title += to;
    answer.description = measure->Caption;
    answer.description += " · ";
    answer.description += formatScientific(result, decimalSeparator);
    answer.description += ' ';
    answer.description += to;
    return answer;
}

std::vector<Answer> answersFor(std::string_view query, char decimalSeparator) {
    const finder::FindResult found =
        finder::findWithValue(query, 0, finder::numberFormatFor(decimalSeparator));
    const bool hasValue = !found.value.empty();
    // Only the rows that fit as well as the finder's best of their sort: "5평" is
    // 평, not 평방자; "5 kg lb" is kg → lb, not kg.f-m → lb.f-ft. A pair for each
    // source row: "10 gal l" is gal(US) → liter, then gal(UK) → liter.
    std::vector<Conversion> pairs;
    std::vector<Conversion> singles;
    std::optional<std::pair<finder::MatchKind, finder::MatchKind>> pairFit;
    std::optional<finder::MatchKind> singleFit;
    for (const finder::Match& match : found.matches) {
        if (match.isMeasure() || !meant(match.kind))
            continue;
        Conversion conversion;
        conversion.measure = match.measure;
        conversion.from = *match.row;
        conversion.value = hasValue ? found.value : "1";
        conversion.typed = hasValue ? std::string(found.valueText) : "1";
        if (match.isPair()) {
            if (!meant(match.toKind) || *match.toRow == *match.row)
                continue;
            const std::pair<finder::MatchKind, finder::MatchKind> fits(match.kind, match.toKind);
            if (pairFit && *pairFit != fits)
                continue;
            pairFit = fits;
            bool sourceSeen = false;
            for (const Conversion& pair : pairs)
                sourceSeen =
                    sourceSeen || (pair.measure == match.measure && pair.from == *match.row);
            // Only the first target of a source row is taken, so one source cannot use up the
            // places of the others.
            if (sourceSeen)
                continue;
            conversion.to = *match.toRow;
            pairs.push_back(std::move(conversion));
        } else if (hasValue && (!singleFit || *singleFit == match.kind)) {
            // A single unit: to its measure's usual partner.
            const std::optional<std::size_t> partner = partnerRow(match.measure, *match.row);
            if (!partner || *partner == *match.row)
                continue;
            // Set only after the partner check: a unit without a partner does not decide which
            // kind the later ones must have.
            singleFit = match.kind;
            conversion.to = *partner;
            singles.push_back(std::move(conversion));
        }
    }
    std::vector<Answer> answers;
    for (const std::vector<Conversion>* list : {&pairs, &singles}) {
        for (const Conversion& conversion : *list) {
            // Counts finished answers, not candidates, so a conversion that answerFor() refuses
            // leaves its place to the next one.
            if (answers.size() == MaxAnswers)
                return answers;
            bool seen = false;
            for (const Answer& answer : answers)
                seen = seen || sameConversion(answer.conversion, conversion);
            if (seen)
                continue;
            if (std::optional<Answer> answer = answerFor(conversion, decimalSeparator))
                answers.push_back(std::move(*answer));
        }
    }
    return answers;
}

// The typed text comes last, where a '|' inside it stays part of the text: parseConversionId()
// splits at the first four bars only.
std::string conversionId(const Conversion& conversion) {
    std::string id = std::to_string(conversion.measure);
    for (const std::size_t row : {conversion.from, conversion.to}) {
        id += '|';
        id += std::to_string(row);
    }
    id += '|';
    id += conversion.value;
    id += '|';
    id += conversion.typed;
    return id;
}

// Takes "2|19|5|1000|1,000" apart into measure 2, rows 19 and 5, value "1000" and typed "1,000".
// The value is only checked for being present; whether it is a number shows in answerFor().
std::optional<Conversion> parseConversionId(std::string_view id) {
    std::string_view fields[5];
    for (std::size_t i = 0; i < 4; ++i) {
        const std::size_t bar = id.find('|');
        if (bar == std::string_view::npos)
            return std::nullopt;
        fields[i] = id.substr(0, bar);
        id.remove_prefix(bar + 1);
    }
    fields[4] = id;
    Conversion conversion;
    if (!readNumber(fields[0], conversion.measure) || !readNumber(fields[1], conversion.from) ||
        !readNumber(fields[2], conversion.to) || fields[3].empty() || fields[4].empty())
        return std::nullopt;
    const TMeasureInfo* measure = findMeasure(conversion.measure);
    // Users of the result, such as openConversion() in the service, index Labels with these rows
    // without a check of their own.
    if (measure == nullptr || conversion.from >= measure->rowCount() ||
        conversion.to >= measure->rowCount())
        return std::nullopt;
    conversion.value = fields[3];
    conversion.typed = fields[4];
    return conversion;
}

} // namespace telvaro::search
