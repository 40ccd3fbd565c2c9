// Every factor of the linear tables held against the definition of its unit
// (factor_definitions.txt), evaluated in 256-bit MPFR: a factor typed wrong in a
// row nobody converts fails here, though the CLI, the module and the window agree
// with each other.
#include "catalogue/catalogue.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <mpfr.h>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace telvaro;

namespace {

// Reads a text table of named constants and row definitions, works out their expressions as MPFR
// numbers and compares the results with the catalogue's linear factors. Control starts in
// definitions(), which reads the table once; readDefinitions() splits a line into fields and hands
// the expression to Expression, a recursive-descent parser. The names found so far are passed
// along, so a constant has to stand above the lines that use it. The tests then ask matches()
// whether a double agrees with a definition to its written digits.
constexpr mpfr_prec_t Precision = 256;

class Real {
public:
    Real() { mpfr_init2(v_, Precision); }
    // Delegating to the default constructor makes the object count as constructed before this body
    // runs, so when the text is refused and the throw leaves here, the destructor still clears v_.
    // The whole text has to be a number: "12x" is refused, not read as 12.
    explicit Real(const char* decimal) : Real() {
        if (mpfr_set_str(v_, decimal, 10, MPFR_RNDN) != 0)
            throw std::invalid_argument(std::string("not a number: ") + decimal);
    }
    explicit Real(double d) : Real() { mpfr_set_d(v_, d, MPFR_RNDN); }
    Real(const Real& o) : Real() { mpfr_set(v_, o.v_, MPFR_RNDN); }
    Real& operator=(const Real& o) {
        mpfr_set(v_, o.v_, MPFR_RNDN);
        return *this;
    }
    ~Real() { mpfr_clear(v_); }
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

Real binary(const Real& a, const Real& b, char op) {
    Real r;
    switch (op) {
    case '+':
        mpfr_add(r.get(), a.get(), b.get(), MPFR_RNDN);
        break;
    case '-':
        mpfr_sub(r.get(), a.get(), b.get(), MPFR_RNDN);
        break;
    case '*':
        mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
        break;
    default:
        mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN);
        break;
    }
    return r;
}

// expression = term {(+|-) term}; term = power {(*|/) power};
// power = primary [^ integer]; primary = number | name | ( expression ) | - primary.
class Expression {
public:
    Expression(std::string_view text, const std::map<std::string, Real>& names)
        : text_(text), names_(names) {}

    // After the sum nothing but blanks may remain, so "2 3" fails instead of giving 2. at_ is not
    // rewound, so value() is good for one call per object.
    Real value() {
        Real r = sum();
        skipBlanks();
        if (at_ != text_.size())
            fail("unexpected text");
        return r;
    }

private:
    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ')
            ++at_;
    }
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    [[noreturn]] void fail(const std::string& what) const {
        throw std::invalid_argument(what + " at " + std::to_string(at_) + " of '" +
                                    std::string(text_) + "'");
    }
    // The loop folds from the left, as subtraction needs: 10 - 4 - 3 becomes 6 and then 3. Taking
    // products as operands gives * and / their precedence.
    Real sum() {
        Real r = product();
        for (;;) {
            if (take('+'))
                r = binary(r, product(), '+');
            else if (take('-'))
                r = binary(r, product(), '-');
            else
                return r;
        }
    }
    Real product() {
        Real r = power();
        for (;;) {
            if (take('*'))
                r = binary(r, power(), '*');
            else if (take('/'))
                r = binary(r, power(), '/');
            else
                return r;
        }
    }
    // At most one power is taken, and its exponent must be a literal integer, with '-' allowed but
    // not '+'. The sign of the base is read by primary(), so -2^2 is (-2)^2 = 4. 2^3^2 stops after
    // 8, and value() refuses the rest.
    Real power() {
        Real r = primary();
        if (take('^')) {
            skipBlanks();
            int exponent = 0;
            const auto [end, ec] =
                std::from_chars(text_.data() + at_, text_.data() + text_.size(), exponent);
            if (ec != std::errc{})
                fail("a whole power expected");
            at_ = static_cast<std::size_t>(end - text_.data());
            mpfr_pow_si(r.get(), r.get(), exponent, MPFR_RNDN);
        }
        return r;
    }
    Real primary() {
        if (take('(')) {
            Real r = sum();
            if (!take(')'))
                fail("')' expected");
            return r;
        }
        if (take('-')) {
            Real r = primary();
            mpfr_neg(r.get(), r.get(), MPFR_RNDN);
            return r;
        }
        skipBlanks();
        const std::size_t start = at_;
        if (at_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[at_])) != 0)) {
            // '-' belongs to the number only right after 'e': 1e-3 is one number, while 5-3 stops
            // at the minus and leaves it to sum(). text_[at_ - 1] stays in bounds because the
            // first character is a digit.
            while (at_ < text_.size() &&
                   (std::isdigit(static_cast<unsigned char>(text_[at_])) != 0 ||
                    text_[at_] == '.' || ((text_[at_] == 'e') && at_ + 1 < text_.size()) ||
                    (text_[at_] == '-' && text_[at_ - 1] == 'e')))
                ++at_;
            return Real(std::string(text_.substr(start, at_ - start)).c_str());
        }
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) != 0 || text_[at_] == '_'))
            ++at_;
        const std::string name(text_.substr(start, at_ - start));
        if (name == "pi") {
            Real r;
            mpfr_const_pi(r.get(), MPFR_RNDN);
            return r;
        }
        const auto it = names_.find(name);
        if (name.empty() || it == names_.end())
            fail("unknown name '" + name + "'");
        return it->second;
    }

    std::string_view text_;
    const std::map<std::string, Real>& names_;
    std::size_t at_ = 0;
};

std::string trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = s.find_last_not_of(' ');
    return std::string(s.substr(first, last - first + 1));
}

struct Definition {
    int line;
    int code;
    std::string label;
    std::string expression;
    Real value;
    std::string reason; // empty: the factor must match
};

// The field count tells two kinds of line apart: one field is "name = expression" and adds a
// constant, three or four are code, label, expression and an optional reason. Any other count
// throws, so a malformed row cannot drop out unnoticed.
std::vector<Definition> readDefinitions(const std::string& path) {
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::map<std::string, Real> names;
    std::vector<Definition> rows;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::size_t from = 0;
        for (std::size_t bar; (bar = line.find(" | ", from)) != std::string::npos; from = bar + 3)
            fields.push_back(trimmed(std::string_view(line).substr(from, bar - from)));
        fields.push_back(trimmed(std::string_view(line).substr(from)));
        // Trailing comments are cut after the split and need a blank before '#', so a '#' inside a
        // word stays. A " | " within a comment still counts as a separator.
        for (std::string& field : fields)
            if (const std::size_t hash = field.find(" #"); hash != std::string::npos)
                field = trimmed(std::string_view(field).substr(0, hash));
        if (fields.size() == 1) {
            const std::size_t equals = fields[0].find(" = ");
            if (equals == std::string::npos)
                throw std::runtime_error("line " + std::to_string(number) + ": no ' = '");
            const std::string name = trimmed(std::string_view(fields[0]).substr(0, equals));
            const std::string expression = fields[0].substr(equals + 3);
            // The right side is evaluated before names[name] makes an entry, so a constant defined
            // through itself is refused as an unknown name unless an earlier line gave it a value.
            names[name] = Expression(expression, names).value();
            continue;
        }
        if (fields.size() < 3 || fields.size() > 4)
            throw std::runtime_error("line " + std::to_string(number) + ": 3 or 4 fields");
        rows.push_back({number, std::stoi(fields[0]), fields[1], fields[2],
                        Expression(fields[2], names).value(),
                        fields.size() == 4 ? fields[3] : std::string{}});
    }
    return rows;
}

// The table is read on the first call and kept for the rest of the run, which lets the test below
// hold pointers to its rows. If reading throws, the next call tries again.
const std::vector<Definition>& definitions() {
    static const std::vector<Definition> rows = readDefinitions(TELVARO_FACTOR_DEFINITIONS);
    return rows;
}

// Whether the factor is its definition to the digits it is written with: the
// written text (the shortest that reads back as the double) is the definition
// rounded to that many significant digits, or the double is the definition's
// nearest.
bool matches(double factor, const Real& definition) {
    // to_chars adds no terminator, and the shortest text of a double takes at most 24 characters,
    // so 32 leave room for the one written below.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, factor);
    if (ec != std::errc{})
        return false;
    *end = '\0';
    // Significant digits and the decimal exponent of the last one.
    const std::string written(text, end);
    const std::size_t ePos = written.find('e');
    const std::string mantissa = written.substr(0, ePos);
    int exponent = ePos == std::string::npos ? 0 : std::stoi(written.substr(ePos + 1));
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits += c;
    if (const std::size_t point = mantissa.find('.'); point != std::string::npos)
        exponent -= static_cast<int>(mantissa.size() - point - 1);
    digits.erase(0, digits.find_first_not_of('0'));
    // Trailing zeros of an integer are not taken as written precision: 2592000 becomes 2592 with
    // exponent 3, which allows a difference of 500.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    // |written − definition| ≤ ½ · 10^exponent
    Real written_(text);
    Real difference = binary(written_, definition, '-');
    mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
    Real halfUnit;
    // The MPFR call takes an unsigned power, so 10^|exponent| is built first and inverted when the
    // exponent is negative: -7 gives 10^7, then 10^-7, and halved 5·10^-8.
    mpfr_ui_pow_ui(halfUnit.get(), 10, static_cast<unsigned long>(std::abs(exponent)), MPFR_RNDN);
    if (exponent < 0)
        mpfr_ui_div(halfUnit.get(), 1, halfUnit.get(), MPFR_RNDN);
    mpfr_div_ui(halfUnit.get(), halfUnit.get(), 2, MPFR_RNDN);
    // A definition on the half (735.49875 to 7 digits) may round either way.
    mpfr_mul_d(halfUnit.get(), halfUnit.get(), 1 + 0x1p-40, MPFR_RNDN);
    if (mpfr_lessequal_p(difference.get(), halfUnit.get()) != 0)
        return true;
    // With 16 or 17 digits the text follows the double, whose own rounding error can exceed half a
    // unit of the last digit. A factor that is the nearest double to its definition is then
    // accepted here.
    return mpfr_get_d(definition.get(), MPFR_RNDN) == factor;
}

std::string shortestText(double d) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, d).ptr);
}

std::string decimal(const Real& r, int digits) {
    char text[64];
    mpfr_snprintf(text, sizeof text, "%.*Rg", digits, r.get());
    return text;
}

} // namespace

// Each linear row of the catalogue has its definition, and the factor is that
// definition to the digits it is written with, unless the table names the reason
// it departs.
TEST(FactorDefinitions, EveryFactorIsItsDefinition) {
    // Keyed by code and label together. The first loop checks that a definition has its row, the
    // second that a linear row has its definition, so neither side can grow alone.
    std::map<std::pair<int, std::string>, const Definition*> byRow;
    for (const Definition& d : definitions()) {
        SCOPED_TRACE("line " + std::to_string(d.line));
        EXPECT_TRUE(byRow.emplace(std::pair(d.code, d.label), &d).second) << "defined twice";
        const std::optional<std::size_t> row = rowOfLabel(d.code, d.label);
        ASSERT_TRUE(row.has_value()) << d.code << " " << d.label << ": no such row";
        ASSERT_EQ(findMeasure(d.code)->Kind, ConversionKind::Linear);
    }
    for (const TMeasureInfo& m : allMeasures()) {
        if (m.Kind != ConversionKind::Linear)
            continue;
        for (std::size_t i = 0; i < m.rowCount(); ++i) {
            const auto it = byRow.find({m.Code, std::string(m.Labels[i])});
            if (it == byRow.end()) {
                ADD_FAILURE() << m.Code << " " << m.Labels[i] << ": no definition";
                continue;
            }
            const Definition& d = *it->second;
            const double factor = m.Factors[i];
            const bool same = matches(factor, d.value);
            // A stated reason reverses the check: the factor must still differ. Once it agrees,
            // the test fails so that the outdated reason is taken out of the table.
            if (d.reason.empty())
                EXPECT_TRUE(same) << m.Code << " " << m.Labels[i] << ": written "
                                  << shortestText(factor) << ", defined " << d.expression << " = "
                                  << decimal(d.value, 12);
            else
                EXPECT_FALSE(same) << m.Code << " " << m.Labels[i] << " is its definition "
                                   << d.expression << " now: drop the reason '" << d.reason << "'";
        }
    }
}

// The check rounds to the written digits, no further: a value off in its last
// written digit fails, as does the one-digit slip the table once let through.
TEST(FactorDefinitions, TheCheckCatchesADigitOff) {
    // Pairs of cases show the tolerance from both sides: 0.3048006 has a half unit of 5·10^-8 and
    // lies about 1·10^-8 from its definition, while 0.3048007 lies about 9·10^-8 away and fails.
    const struct {
        double factor;
        const char* definition;
        bool matches;
    } cases[] = {
        {0.30303030303, "0.3030303030303030303", true}, // 자, rounded to 11 digits
        {0.30303030304, "0.3030303030303030303", false},
        {0.3048006, "0.30480060960121920243", true}, // ft(US survey) to 7 digits
        {0.3048007, "0.30480060960121920243", false},
        {6.938112, "6.93811163", true},
        {6.933112, "6.93811163", false},
        {1.0 / 3.0, "0.33333333333333333333", true}, // the nearest double
        {1.0 / 3.0 + 1e-16, "0.33333333333333333333", false},
        {2592000, "2592000", true}, // an integer: its digits up to the trailing zeros
        {2592400, "2592000", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matches(c.factor, Real(c.definition)), c.matches) << c.factor;
}
