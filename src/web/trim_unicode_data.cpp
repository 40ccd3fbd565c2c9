// Trims utf8proc's Unicode tables to what the unit finder reads, for the
// WebAssembly module (scripts/build-wasm.sh builds and runs it natively).
//
//   trim_unicode_data generate SHAPES SOURCE...  > utf8proc_data.c
//   trim_unicode_data check SHAPES               (built on the trimmed tables)
//
// The finder folds text with utf8proc_map (NFKC, with and without case folding,
// default ignorables left out) and then compares the folded text with the
// folded names of its index. Its alphabet: ASCII, the Hangul letters and
// syllables, and every character of the catalogue's and the finder's sources
// (SOURCE..., a superset of every name), with what they fold to. A character the
// index does not hold matches nothing, whichever it is; so a character that
// folds to one such character is as good unfolded, and its entry is left out
// (it reads as a character without properties, kept as it is). Kept are the
// characters of the alphabet, those that fold to anything else (to letters of
// the alphabet, to more or fewer characters: "㎡", "Ｋ", "ﬁ", a soft hyphen), and
// the combining marks of the general diacritics blocks, which compose with
// letters of the alphabet. Of each kept entry, what folding reads stays
// (combining class, decomposition, case folding, composition, ignorable,
// category); the case mappings, bidirectional class, width and grapheme class
// go. Sequences only the case mappings used are dropped too.
//
// "generate" writes the trimmed utf8proc_data.c to standard output and, in
// SHAPES, the alphabet and, for every code point, the shape of its two foldings
// (characters of the alphabet as they are, any other as "X"). "check", built
// with the trimmed tables, folds every code point again and fails on the first
// shape that differs: the finder sees the same text for every single character.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utf8proc.h>
#include <vector>

namespace {

constexpr utf8proc_int32_t CodePoints = 0x110000;

constexpr utf8proc_option_t FoldOptions[] = {
    static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                   UTF8PROC_CASEFOLD | UTF8PROC_IGNORE),
    static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                   UTF8PROC_IGNORE),
};

bool isSurrogate(utf8proc_int32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The foldings of one code point, or an empty list with `ok` false.
std::vector<utf8proc_int32_t> fold(utf8proc_int32_t c, utf8proc_option_t options, bool& ok) {
    utf8proc_uint8_t in[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(c, in);
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t length = utf8proc_map(in, n, &mapped, options);
    std::vector<utf8proc_int32_t> out;
    ok = length >= 0;
    for (utf8proc_ssize_t at = 0; ok && at < length;) {
        utf8proc_int32_t d = 0;
        const utf8proc_ssize_t k = utf8proc_iterate(mapped + at, length - at, &d);
        if (k <= 0)
            break;
        out.push_back(d);
        at += k;
    }
    std::free(mapped);
    return out;
}

bool isHangul(utf8proc_int32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF);
}

// Every code point of the UTF-8 files.
std::set<utf8proc_int32_t> charactersOf(const std::vector<std::string>& files) {
    std::set<utf8proc_int32_t> found;
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "trim_unicode_data: cannot read %s\n", file.c_str());
            std::exit(1);
        }
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(s.data());
        for (std::size_t at = 0; at < s.size();) {
            utf8proc_int32_t c = 0;
            const utf8proc_ssize_t k =
                utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(s.size() - at), &c);
            if (k <= 0) {
                ++at;
                continue;
            }
            found.insert(c);
            at += static_cast<std::size_t>(k);
        }
    }
    return found;
}

std::string shapeOf(utf8proc_int32_t c, const std::set<utf8proc_int32_t>& alphabet) {
    std::string shape;
    for (const utf8proc_option_t options : FoldOptions) {
        bool ok = false;
        const std::vector<utf8proc_int32_t> folded = fold(c, options, ok);
        if (!ok) {
            shape += "!";
        }
        for (const utf8proc_int32_t d : folded) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(d));
            shape += alphabet.count(d) ? hex : "X";
            shape += ' ';
        }
        shape += '|';
    }
    return shape;
}

// The general combining diacritics, which follow letters of any script.
bool isGeneralMark(utf8proc_int32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F) || (c >= 0x3099 && c <= 0x309A);
}

// The words of one sequence of utf8proc_sequences, from its index.
std::vector<utf8proc_uint16_t> sequenceWords(const utf8proc_uint16_t* sequences,
                                             utf8proc_uint16_t index) {
    const utf8proc_uint16_t* entry = &sequences[index & 0x3FFF];
    std::vector<utf8proc_uint16_t> words;
    int length = index >> 14;
    if (length >= 3) {
        length = *entry;
        words.push_back(*entry++);
    }
    for (; length >= 0; --length) {
        const utf8proc_uint16_t word = *entry++;
        words.push_back(word);
        if ((word & 0xF800) == 0xD800)
            words.push_back(*entry++);
    }
    return words;
}

int generate(const std::string& shapesFile, const std::vector<std::string>& sources);
int check(const std::string& shapesFile);

} // namespace

// utf8proc's arrays are static in utf8proc.c; utf8proc_tables.c, which includes
// that file, hands them out.
extern "C" const utf8proc_uint16_t* telvaro_utf8proc_sequences(void);
extern "C" const utf8proc_uint16_t* telvaro_utf8proc_combinations(std::size_t* count);

namespace {

struct Entry {
    utf8proc_property_t p;
    bool operator<(const Entry& o) const {
        const auto key = [](const utf8proc_property_t& x) {
            return std::make_tuple(x.category, x.combining_class, x.decomp_type, x.decomp_seqindex,
                                   x.casefold_seqindex, x.comb_index, x.comp_exclusion,
                                   x.ignorable);
        };
        return key(p) < key(o.p);
    }
};

void printWords(const char* name, const std::vector<utf8proc_uint16_t>& words) {
    std::printf("static const utf8proc_uint16_t %s[] = {", name);
    for (std::size_t i = 0; i < words.size(); ++i)
        std::printf("%s%u,", i % 16 == 0 ? "\n  " : " ", words[i]);
    std::printf("\n};\n\n");
}

const char* seqText(utf8proc_uint16_t v, char* buffer) {
    if (v == UINT16_MAX)
        return "UINT16_MAX";
    std::snprintf(buffer, 16, "%u", v);
    return buffer;
}

int generate(const std::string& shapesFile, const std::vector<std::string>& sources) {
    std::set<utf8proc_int32_t> alphabet = charactersOf(sources);
    for (utf8proc_int32_t c = 0; c < 0x80; ++c)
        alphabet.insert(c);
    for (utf8proc_int32_t c = 0; c < CodePoints; ++c)
        if (isHangul(c))
            alphabet.insert(c);
    // With what its characters fold to.
    for (const utf8proc_int32_t c : std::set<utf8proc_int32_t>(alphabet))
        for (const utf8proc_option_t options : FoldOptions) {
            bool ok = false;
            for (const utf8proc_int32_t d : fold(c, options, ok))
                alphabet.insert(d);
        }

    std::ofstream shapes(shapesFile);
    for (const utf8proc_int32_t c : alphabet)
        shapes << std::hex << c << ' ';
    shapes << '\n';

    const utf8proc_uint16_t* sequences = telvaro_utf8proc_sequences();
    std::vector<utf8proc_uint16_t> newSequences;
    std::map<utf8proc_uint16_t, utf8proc_uint16_t> sequenceIndex;
    const auto keepSequence = [&](utf8proc_uint16_t index) -> utf8proc_uint16_t {
        if (index == UINT16_MAX)
            return index;
        const auto found = sequenceIndex.find(index);
        if (found != sequenceIndex.end())
            return found->second;
        const auto offset = static_cast<utf8proc_uint16_t>(newSequences.size());
        if (offset > 0x3FFF) {
            std::fprintf(stderr, "trim_unicode_data: too many sequences\n");
            std::exit(1);
        }
        const std::vector<utf8proc_uint16_t> words = sequenceWords(sequences, index);
        newSequences.insert(newSequences.end(), words.begin(), words.end());
        const auto mapped = static_cast<utf8proc_uint16_t>((index & 0xC000) | offset);
        sequenceIndex[index] = mapped;
        return mapped;
    };

    const utf8proc_property_t* none = utf8proc_get_property(0x10FFFF - 1); // a noncharacter
    std::vector<utf8proc_property_t> properties{*none};
    std::map<Entry, utf8proc_uint16_t> propertyIndex;
    propertyIndex[Entry{*none}] = 0;
    std::vector<utf8proc_uint16_t> perCodePoint(CodePoints, 0);
    std::vector<bool> keep(CodePoints, false);
    std::vector<utf8proc_int32_t> work;
    for (utf8proc_int32_t c = 0; c < CodePoints; ++c) {
        const std::string shape = isSurrogate(c) ? std::string("surrogate") : shapeOf(c, alphabet);
        shapes << shape << '\n';
        if (isSurrogate(c))
            continue;
        const utf8proc_property_t* p = utf8proc_get_property(c);
        // Hangul syllables decompose and compose by arithmetic, never by their entries.
        const bool syllable = c >= 0xAC00 && c <= 0xD7A3;
        if ((alphabet.count(c) && !syllable) || (!alphabet.count(c) && shape != "X |X |") ||
            (isGeneralMark(c) && (p->combining_class != 0 || p->comb_index != UINT16_MAX))) {
            keep[static_cast<std::size_t>(c)] = true;
            work.push_back(c);
        }
    }
    // With every character a kept one decomposes to, on the way to its folding,
    // and what they compose to: their composition data matters as much.
    constexpr utf8proc_option_t Steps[] = {
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT | UTF8PROC_CASEFOLD),
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT),
        static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE),
        FoldOptions[0],
        FoldOptions[1],
    };
    const auto add = [&](utf8proc_int32_t d) {
        if (d >= 0 && d < CodePoints && !keep[static_cast<std::size_t>(d)]) {
            keep[static_cast<std::size_t>(d)] = true;
            work.push_back(d);
        }
    };
    while (!work.empty()) {
        const utf8proc_int32_t c = work.back();
        work.pop_back();
        // One step of its decomposition and case folding (the characters met
        // between the steps compose again on the way back).
        const utf8proc_property_t* p = utf8proc_get_property(c);
        for (const utf8proc_uint16_t index : {p->decomp_seqindex, p->casefold_seqindex}) {
            if (index == UINT16_MAX)
                continue;
            std::vector<utf8proc_uint16_t> words = sequenceWords(sequences, index);
            std::size_t at = (index >> 14) >= 3 ? 1 : 0;
            for (; at < words.size(); ++at) {
                utf8proc_int32_t d = words[at];
                if ((d & 0xF800) == 0xD800 && at + 1 < words.size()) {
                    d = (((d & 0x03FF) << 10) | (words[++at] & 0x03FF)) + 0x10000;
                }
                add(d);
            }
        }
        for (const utf8proc_option_t options : Steps) {
            bool ok = false;
            for (const utf8proc_int32_t d : fold(c, options, ok))
                add(d);
        }
    }
    // utf8proc_combinations: a row for each character that starts compositions
    // (its comb_index below 0x8000), laid out one after the other; only the rows of
    // kept characters stay, at their new places.
    std::size_t combinationCount = 0;
    const utf8proc_uint16_t* combinations = telvaro_utf8proc_combinations(&combinationCount);
    std::set<utf8proc_uint16_t> rowStarts;
    for (utf8proc_int32_t c = 0; c < CodePoints; ++c)
        if (!isSurrogate(c))
            if (const utf8proc_uint16_t i = utf8proc_get_property(c)->comb_index; i < 0x8000)
                rowStarts.insert(i);
    std::vector<utf8proc_uint16_t> newCombinations;
    std::map<utf8proc_uint16_t, utf8proc_uint16_t> rowIndex;
    const auto keepRow = [&](utf8proc_uint16_t index) -> utf8proc_uint16_t {
        if (index >= 0x8000)
            return index; // a second character's column, or none
        const auto found = rowIndex.find(index);
        if (found != rowIndex.end())
            return found->second;
        const auto next = rowStarts.upper_bound(index);
        const std::size_t end = next == rowStarts.end() ? combinationCount : *next;
        const auto at = static_cast<utf8proc_uint16_t>(newCombinations.size());
        newCombinations.insert(newCombinations.end(), combinations + index, combinations + end);
        rowIndex[index] = at;
        return at;
    };

    std::size_t kept = 0;
    for (utf8proc_int32_t c = 0; c < CodePoints; ++c) {
        if (!keep[static_cast<std::size_t>(c)])
            continue;
        const utf8proc_property_t* p = utf8proc_get_property(c);
        // Nothing folding reads: as good as no entry (an ideograph, a syllable).
        if (p->combining_class == 0 && p->decomp_seqindex == UINT16_MAX &&
            p->casefold_seqindex == UINT16_MAX && p->comb_index == UINT16_MAX &&
            !p->comp_exclusion && !p->ignorable)
            continue;
        utf8proc_property_t t = *none;
        t.category = p->category;
        t.combining_class = p->combining_class;
        t.decomp_type = p->decomp_type;
        t.decomp_seqindex = keepSequence(p->decomp_seqindex);
        t.casefold_seqindex = keepSequence(p->casefold_seqindex);
        t.comb_index = keepRow(p->comb_index);
        t.comp_exclusion = p->comp_exclusion;
        t.ignorable = p->ignorable;
        const auto [at, added] =
            propertyIndex.emplace(Entry{t}, static_cast<utf8proc_uint16_t>(properties.size()));
        if (added)
            properties.push_back(t);
        perCodePoint[static_cast<std::size_t>(c)] = at->second;
        ++kept;
    }

    // Stage 1: one entry per block of 256 code points, the offset of its block
    // in stage 2; equal blocks stored once.
    std::vector<utf8proc_uint16_t> stage1, stage2;
    std::map<std::vector<utf8proc_uint16_t>, utf8proc_uint16_t> blocks;
    for (std::size_t start = 0; start < CodePoints; start += 256) {
        std::vector<utf8proc_uint16_t> block(perCodePoint.begin() + static_cast<long>(start),
                                             perCodePoint.begin() + static_cast<long>(start + 256));
        const auto [at, added] =
            blocks.emplace(block, static_cast<utf8proc_uint16_t>(stage2.size()));
        if (added) {
            if (stage2.size() + 256 > 0xFFFF) {
                std::fprintf(stderr, "trim_unicode_data: stage 2 too large\n");
                return 1;
            }
            stage2.insert(stage2.end(), block.begin(), block.end());
        }
        stage1.push_back(at->second);
    }

    std::printf("/* utf8proc's Unicode tables trimmed to what Telvaro's unit finder reads\n"
                "   (src/web/trim_unicode_data.cpp): %zu code points kept, %zu entries. */\n\n",
                kept, properties.size());
    if (newSequences.empty())
        newSequences.push_back(0);
    printWords("utf8proc_sequences", newSequences);
    printWords("utf8proc_stage1table", stage1);
    printWords("utf8proc_stage2table", stage2);
    std::printf("static const utf8proc_property_t utf8proc_properties[] = {\n");
    for (const utf8proc_property_t& p : properties) {
        char a[16], b[16], d[16];
        std::printf("  {%d, %d, %d, %d, %s, %s, UINT16_MAX, UINT16_MAX, UINT16_MAX, %s, "
                    "false, %s, %s, false, %u, 0, %u},\n",
                    p.category, p.combining_class, p.bidi_class, p.decomp_type,
                    seqText(p.decomp_seqindex, a), seqText(p.casefold_seqindex, b),
                    seqText(p.comb_index, d), p.comp_exclusion ? "true" : "false",
                    p.ignorable ? "true" : "false", static_cast<unsigned>(p.charwidth),
                    static_cast<unsigned>(p.boundclass));
    }
    std::printf("};\n\n");
    if (newCombinations.empty())
        newCombinations.push_back(0);
    printWords("utf8proc_combinations", newCombinations);
    std::fprintf(stderr,
                 "trim_unicode_data: %zu code points kept, %zu entries, %zu blocks, %zu sequence "
                 "words, %zu composition words\n",
                 kept, properties.size(), blocks.size(), newSequences.size(),
                 newCombinations.size());
    return 0;
}

int check(const std::string& shapesFile) {
    std::ifstream shapes(shapesFile);
    std::string line;
    std::getline(shapes, line);
    std::set<utf8proc_int32_t> alphabet;
    std::istringstream letters(line);
    for (std::string hex; letters >> hex;)
        alphabet.insert(static_cast<utf8proc_int32_t>(std::stol(hex, nullptr, 16)));
    for (utf8proc_int32_t c = 0; c < CodePoints; ++c) {
        if (!std::getline(shapes, line)) {
            std::fprintf(stderr, "trim_unicode_data: %s ends early\n", shapesFile.c_str());
            return 1;
        }
        if (isSurrogate(c))
            continue;
        const std::string shape = shapeOf(c, alphabet);
        if (shape != line) {
            std::fprintf(stderr, "trim_unicode_data: U+%04X folds to %s, not %s\n",
                         static_cast<unsigned>(c), shape.c_str(), line.c_str());
            return 1;
        }
    }
    std::fprintf(stderr, "trim_unicode_data: every code point folds as with the whole tables\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "generate")
        return generate(args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    if (args.size() == 2 && args[0] == "check")
        return check(args[1]);
    std::fprintf(stderr, "usage: trim_unicode_data generate SHAPES SOURCE... | check SHAPES\n");
    return 2;
}
