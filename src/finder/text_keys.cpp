/*
 * Turns UTF-8 text into folded UTF-32 keys and derives other spellings from them: single keyboard
 * letters, initial consonants, two romanisations, and the same keystrokes read in the other input
 * mode. Folding comes first, since the derived forms rely on its composed syllables and conjoining
 * jamo. Everything Hangul rests on the arithmetic that splits a syllable into initial, vowel and
 * final indices, which select rows of the constant tables; compose() runs the same tables
 * backwards. There is no mutable shared state, and input that cannot be converted gives an empty
 * optional.
 */
#include "finder/text_keys.h"

#include <algorithm>
#include <cstdlib>
#include <utf8proc.h>

namespace telvaro::finder {

namespace {

// The block is laid out as 19 initials × 21 vowels × 28 finals = 11172 syllables, which is exactly
// this range; split() and syllable() depend on that order.
constexpr char32_t SyllableFirst = 0xAC00;
constexpr char32_t SyllableLast = 0xD7A3;
constexpr int VowelCount = 21;
constexpr int FinalCount = 28;

// Conjoining jamo: initial consonants, vowels, final consonants.
constexpr char32_t InitialJamoFirst = 0x1100;
constexpr char32_t VowelJamoFirst = 0x1161;
// Final index 0 means no final and has no jamo, so an index is the distance from here plus one.
constexpr char32_t FinalJamoFirst = 0x11A8; // final index 1

// Keyboard letters (compatibility jamo) of each initial, vowel and final, a compound
// as its parts.
constexpr char32_t InitialLetters[19] = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                         0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                         0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
// A zero second slot marks a vowel of one key; index 9 is ㅘ, typed as ㅗ then ㅏ. vowelIndex()
// searches these rows in reverse, so each pair must stay unique.
constexpr char32_t VowelLetters[VowelCount][2] = {
    {0x314F, 0},      {0x3150, 0},      {0x3151, 0}, {0x3152, 0}, {0x3153, 0},
    {0x3154, 0},      {0x3155, 0},      {0x3156, 0}, {0x3157, 0}, {0x3157, 0x314F},
    {0x3157, 0x3150}, {0x3157, 0x3163}, {0x315B, 0}, {0x315C, 0}, {0x315C, 0x3153},
    {0x315C, 0x3154}, {0x315C, 0x3163}, {0x3160, 0}, {0x3161, 0}, {0x3161, 0x3163},
    {0x3163, 0}};
// Row 0 is the missing final. ㄲ and ㅆ count as one letter because they are one key with Shift,
// while ㄳ is ㄱ and ㅅ.
constexpr char32_t FinalLetters[FinalCount][2] = {
    {0, 0},           {0x3131, 0},      {0x3132, 0},      {0x3131, 0x3145}, {0x3134, 0},
    {0x3134, 0x3148}, {0x3134, 0x314E}, {0x3137, 0},      {0x3139, 0},      {0x3139, 0x3131},
    {0x3139, 0x3141}, {0x3139, 0x3142}, {0x3139, 0x3145}, {0x3139, 0x314C}, {0x3139, 0x314D},
    {0x3139, 0x314E}, {0x3141, 0},      {0x3142, 0},      {0x3142, 0x3145}, {0x3145, 0},
    {0x3146, 0},      {0x3147, 0},      {0x3148, 0},      {0x314A, 0},      {0x314B, 0},
    {0x314C, 0},      {0x314D, 0},      {0x314E, 0}};

// Revised Romanization.
constexpr std::string_view InitialRoman[19] = {"g",  "kk", "n", "d",  "tt", "r", "m",
                                               "b",  "pp", "s", "ss", "",   "j", "jj",
                                               "ch", "k",  "t", "p",  "h"};
constexpr std::string_view VowelRoman[VowelCount] = {"a",  "ae", "ya", "yae", "eo", "e",  "yeo",
                                                     "ye", "o",  "wa", "wae", "oe", "yo", "u",
                                                     "wo", "we", "wi", "yu",  "eu", "ui", "i"};
constexpr std::string_view FinalRoman[FinalCount] = {
    "",  "k", "k", "k", "n", "n", "n", "t",  "l", "k", "m", "l", "l", "l",
    "p", "l", "m", "p", "p", "t", "t", "ng", "t", "t", "k", "t", "p", "t"};

// Initial indices used by the sound changes.
constexpr int IniN = 2, IniR = 5, IniM = 6, IniSilent = 11;

// A final before a silent initial moves over: what stays, and the initial it becomes.
struct Liaison {
    // A final index, 0 when nothing stays behind.
    int stays;
    // An initial index. For ㄺ the row is {8, 0}: ㄹ stays and ㄱ moves, so 읽어 sounds as "ilgeo". ㅇ
    // stays where it is, and ㅎ disappears.
    int moves;
};
constexpr Liaison Liaisons[FinalCount] = {
    {0, IniSilent},  {0, 0},  {0, 1},  {1, 9},  {0, 2},  {4, 12}, {4, IniSilent},
    {0, 3},          {0, 5},  {8, 0},  {8, 6},  {8, 7},  {8, 9},  {8, 16},
    {8, 17},         {0, 5},  {0, 6},  {0, 7},  {17, 9}, {0, 9},  {0, 10},
    {21, IniSilent}, {0, 12}, {0, 14}, {0, 15}, {0, 16}, {0, 17}, {0, IniSilent}};

// How a final sounds before a consonant.
enum class FinalSound { None, K, N, T, L, M, P, Ng };
constexpr FinalSound FinalSounds[FinalCount] = {
    FinalSound::None, FinalSound::K, FinalSound::K, FinalSound::K,  FinalSound::N, FinalSound::N,
    FinalSound::N,    FinalSound::T, FinalSound::L, FinalSound::K,  FinalSound::M, FinalSound::L,
    FinalSound::L,    FinalSound::L, FinalSound::P, FinalSound::L,  FinalSound::M, FinalSound::P,
    FinalSound::P,    FinalSound::T, FinalSound::T, FinalSound::Ng, FinalSound::T, FinalSound::T,
    FinalSound::K,    FinalSound::T, FinalSound::P, FinalSound::T};

struct Syllable {
    int initial;
    int vowel;
    int final;
};

// Valid only for a precomposed syllable; callers test isHangulSyllable() first, as any other code
// point would index outside the tables. 평 is U+D3C9, offset 10185, which gives initial 17, vowel 6
// and final 21.
Syllable split(char32_t c) {
    const int s = static_cast<int>(c - SyllableFirst);
    return {s / (VowelCount * FinalCount), (s / FinalCount) % VowelCount, s % FinalCount};
}

// Characters that make no difference between two spellings, so "kg·m", "kg m" and "kgm" share a
// key, as do "m^2" and "m2". The slash is not among them: "m/s" stays distinct from "ms".
bool ignored(char32_t c) {
    return c == U' ' || c == U'.' || c == U'(' || c == U')' || c == U'[' || c == U']' ||
           c == U'^' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' ||
           c == 0x3000 || c == U'-' || c == 0x00B7 || c == 0x22C5;
}

// Widens byte by byte, so it is right only for ASCII such as the romanisation tables.
void append(std::u32string& out, std::string_view ascii) {
    for (const char c : ascii)
        out += static_cast<char32_t>(c);
}

// With bySound, each syllable boundary is handled twice, once for the final before it and once for
// the initial after it. Both sides look at the original syllables, never at changed output, so the
// two rules for a boundary must agree or a consonant is doubled or lost.
std::u32string romanize(std::u32string_view text, bool bySound, std::uint64_t* starts) {
    std::u32string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bit n is set when a source character begins at output position n: 평미 gives "pyeongmi"
        // and bits 0 and 6. Bits are only added, so the caller supplies a zeroed mask. Positions
        // from 64 on are not recorded, as the shift would be undefined.
        if (starts != nullptr && out.size() < 64)
            *starts |= std::uint64_t{1} << out.size();
        if (!isHangulSyllable(text[i])) {
            out += text[i];
            continue;
        }
        const Syllable s = split(text[i]);
        int initial = s.initial;
        // The sound changes of the previous syllable's final reach this initial.
        if (bySound && i > 0 && isHangulSyllable(text[i - 1])) {
            const Syllable p = split(text[i - 1]);
            // The receiving half of liaison: in 국어 the ㄱ is written here as "g", giving "gugeo",
            // while the previous syllable has already left it out.
            if (p.final != 0 && initial == IniSilent) {
                initial = Liaisons[p.final].moves;
            } else if (initial == IniN && FinalSounds[p.final] == FinalSound::L) {
                initial = -1; // "l": 설날
            } else if (p.final != 0 && initial == IniR) {
                const FinalSound f = FinalSounds[p.final];
                if (f == FinalSound::N || f == FinalSound::L)
                    initial = -1; // "l": 신라, 설레
                else
                    initial = IniN; // 종로, 침략, 백리
            }
        }
        // -1 is no table index but the mark for an "l" that InitialRoman has no entry for.
        if (initial == -1)
            out += U'l';
        else
            append(out, InitialRoman[initial]);
        append(out, VowelRoman[s.vowel]);

        int final = s.final;
        std::string_view finalText = FinalRoman[final];
        if (bySound && final != 0 && i + 1 < text.size() && isHangulSyllable(text[i + 1])) {
            const Syllable n = split(text[i + 1]);
            const FinalSound f = FinalSounds[final];
            if (n.initial == IniSilent) {
                // The giving half of liaison: only the part that stays is written, and the next
                // round writes the part that moves.
                final = Liaisons[final].stays;
                finalText = FinalRoman[final];
            } else if (n.initial == IniN || n.initial == IniM || n.initial == IniR) {
                // A stop before ㄴ, ㅁ or ㄹ becomes nasal. In 백리 the "k" turns to "ng" here and the
                // ㄹ to "n" in the next round, giving "baengni"; in 신라 both sides become "l",
                // giving "silla".
                if (f == FinalSound::K)
                    finalText = "ng";
                else if (f == FinalSound::T)
                    finalText = "n";
                else if (f == FinalSound::P)
                    finalText = "m";
                else if (f == FinalSound::N && n.initial == IniR)
                    finalText = "l";
            }
        }
        append(out, finalText);
    }
    return out;
}

} // namespace

// Precomposed syllables only; single jamo are left to hasHangul().
bool isHangulSyllable(char32_t c) {
    return c >= SyllableFirst && c <= SyllableLast;
}

bool hasHangul(std::u32string_view text) {
    for (const char32_t c : text)
        if (isHangulSyllable(c) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3131 && c <= 0x318E))
            return true;
    return false;
}

namespace {

// Gives nothing for invalid UTF-8, and an empty key for empty input or text made only of ignored
// characters.
std::optional<std::u32string> fold(std::string_view utf8, bool caseFold) {
    // ASCII is its own normal form; folding it is lowering its capitals.
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::u32string out;
        out.reserve(utf8.size());
        for (const char c : utf8) {
            const char32_t folded = caseFold && c >= 'A' && c <= 'Z'
                                        ? static_cast<char32_t>(c - 'A' + 'a')
                                        : static_cast<char32_t>(c);
            if (!ignored(folded))
                out += folded;
        }
        return out;
    }
    utf8proc_uint8_t* mapped = nullptr;
    // Compatibility mapping turns "㎏" into "kg", "²" into "2" and full-width letters into ASCII.
    // It also turns a lone keyboard letter such as ㄱ (U+3131) into conjoining jamo (U+1100), which
    // is why later functions accept both forms. Composition joins jamo into the syllables that
    // split() needs. The library allocates the result, which must be released with free().
    const utf8proc_ssize_t length = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
        static_cast<utf8proc_ssize_t>(utf8.size()), &mapped,
        static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                       (caseFold ? UTF8PROC_CASEFOLD : 0) | UTF8PROC_IGNORE));
    // On an error the library leaves no buffer, so there is nothing to free.
    if (length < 0)
        return std::nullopt;
    std::u32string out;
    out.reserve(static_cast<std::size_t>(length));
    for (utf8proc_ssize_t at = 0; at < length;) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t n = utf8proc_iterate(mapped + at, length - at, &c);
        if (n <= 0) {
            std::free(mapped);
            return std::nullopt;
        }
        at += n;
        // Tested after the mapping, because the mapping itself can produce ignored characters: a
        // no-break space becomes a plain one.
        if (!ignored(static_cast<char32_t>(c)))
            out += static_cast<char32_t>(c);
    }
    std::free(mapped);
    return out;
}

} // namespace

std::optional<std::u32string> foldName(std::string_view utf8) {
    return fold(utf8, true);
}

// For comparisons where capitals matter: "mW" and "MW" stay apart here but share a key in
// foldName(). latinAsHangul() also needs the capitals, since they stand for Shift.
std::optional<std::u32string> foldKeepingCase(std::string_view utf8) {
    return fold(utf8, false);
}

// Breaks text down to single key presses: 값 becomes ㄱ, ㅏ, ㅂ, ㅅ. Conjoining jamo, as folding leaves
// them, are converted too; everything else passes through unchanged, including compatibility
// letters.
std::u32string hangulLetters(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size() * 3);
    const auto add = [&out](const char32_t(&letters)[2]) {
        for (const char32_t l : letters)
            if (l != 0)
                out += l;
    };
    for (const char32_t c : text) {
        if (isHangulSyllable(c)) {
            const Syllable s = split(c);
            out += InitialLetters[s.initial];
            add(VowelLetters[s.vowel]);
            add(FinalLetters[s.final]);
        } else if (c >= InitialJamoFirst && c < InitialJamoFirst + 19) {
            out += InitialLetters[c - InitialJamoFirst];
        } else if (c >= VowelJamoFirst && c < VowelJamoFirst + VowelCount) {
            add(VowelLetters[c - VowelJamoFirst]);
        } else if (c >= FinalJamoFirst && c < FinalJamoFirst + FinalCount - 1) {
            add(FinalLetters[c - FinalJamoFirst + 1]);
        } else {
            out += c;
        }
    }
    return out;
}

// Drops whatever is not a syllable, so 제곱미터 gives ㅈㄱㅁㅌ and "m2" gives an empty text.
std::u32string initialConsonants(std::u32string_view text) {
    std::u32string out;
    for (const char32_t c : text)
        if (isHangulSyllable(c))
            out += InitialLetters[split(c).initial];
    return out;
}

// Accepts conjoining initials and finals as well as compatibility consonants, since folding turns
// ㄷ into an initial jamo but a pair such as ㄳ into a final one. Empty text is not a consonant
// query.
bool onlyConsonants(std::u32string_view text) {
    if (text.empty())
        return false;
    for (const char32_t c : text) {
        const bool consonant = (c >= InitialJamoFirst && c < InitialJamoFirst + 19) ||
                               (c >= FinalJamoFirst && c < FinalJamoFirst + FinalCount - 1) ||
                               (c >= 0x3131 && c <= 0x314E);
        if (!consonant)
            return false;
    }
    return true;
}

// Spells each syllable by itself: 종로 is "jongro".
std::u32string romanizeByLetters(std::u32string_view text, std::uint64_t* starts) {
    return romanize(text, false, starts);
}

// Applies the sound changes between neighbouring syllables: 종로 is "jongno".
std::u32string romanizeBySound(std::u32string_view text, std::uint64_t* starts) {
    return romanize(text, true, starts);
}

std::string toUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 3);
    for (const char32_t c : text) {
        utf8proc_uint8_t bytes[4];
        // Four bytes hold any code point; one above U+10FFFF encodes to zero bytes and adds
        // nothing.
        const utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), bytes);
        out.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
    }
    return out;
}

namespace {

// The 2-set layout: the letter of each key a..z, and with Shift where it differs.
constexpr char32_t KeyLetters[26] = {U'ㅁ', U'ㅠ', U'ㅊ', U'ㅇ', U'ㄷ', U'ㄹ', U'ㅎ', U'ㅗ', U'ㅑ',
                                     U'ㅓ', U'ㅏ', U'ㅣ', U'ㅡ', U'ㅜ', U'ㅐ', U'ㅔ', U'ㅂ', U'ㄱ',
                                     U'ㄴ', U'ㅅ', U'ㅕ', U'ㅍ', U'ㅈ', U'ㅌ', U'ㅛ', U'ㅋ'};
// Takes only 'A' to 'Z', as the default case indexes KeyLetters. Keys without a Shift letter of
// their own give the plain one: 'K' is ㅏ like 'k'.
char32_t shiftedLetter(char c) {
    switch (c) {
    case 'Q':
        return U'ㅃ';
    case 'W':
        return U'ㅉ';
    case 'E':
        return U'ㄸ';
    case 'R':
        return U'ㄲ';
    case 'T':
        return U'ㅆ';
    case 'O':
        return U'ㅒ';
    case 'P':
        return U'ㅖ';
    default:
        return KeyLetters[c - 'A'];
    }
}

bool isVowelLetter(char32_t c) {
    return c >= 0x314F && c <= 0x3163;
}

// Index of a compatibility consonant among the initials, or -1.
int initialIndex(char32_t c) {
    const auto at = std::find(std::begin(InitialLetters), std::end(InitialLetters), c);
    return at == std::end(InitialLetters) ? -1 : static_cast<int>(at - std::begin(InitialLetters));
}

// Index of a vowel made of one or two letters, or -1.
int vowelIndex(char32_t a, char32_t b) {
    for (int v = 0; v < VowelCount; ++v)
        if (VowelLetters[v][0] == a && VowelLetters[v][1] == b)
            return v;
    return -1;
}

// Index of a final made of one or two letters, or -1 (0 is none).
int finalIndex(char32_t a, char32_t b) {
    // Starts at 1 so that the empty row never matches. ㄸ, ㅃ and ㅉ cannot close a syllable and give
    // -1.
    for (int f = 1; f < FinalCount; ++f)
        if (FinalLetters[f][0] == a && FinalLetters[f][1] == b)
            return f;
    return -1;
}

// The inverse of split(); the indices must be in range.
char32_t syllable(int initial, int vowel, int final) {
    return SyllableFirst +
           static_cast<char32_t>((initial * VowelCount + vowel) * FinalCount + final);
}

// Letters composed into syllables as a 2-set input method does: a consonant after a
// vowel closes the syllable unless a vowel follows it, which takes it as its initial
// (a final of two letters gives up its second).
std::u32string compose(const std::u32string& letters) {
    std::u32string out;
    std::size_t i = 0;
    const std::size_t n = letters.size();
    while (i < n) {
        const char32_t c = letters[i];
        const int initial = initialIndex(c);
        // No syllable starts here: the letter is a vowel, the last one, or a consonant with no
        // vowel after it.
        if (initial < 0 || i + 1 >= n || !isVowelLetter(letters[i + 1])) {
            out += c; // a lone letter
            ++i;
            continue;
        }
        // Initial and vowel, perhaps a vowel of two letters.
        int vowel = vowelIndex(letters[i + 1], 0);
        std::size_t at = i + 2;
        // ㅗ then ㅏ merge into ㅘ. A pair with no table row, such as ㅏ then ㅗ, leaves the second
        // vowel for the next round, where it stands alone.
        if (at < n && isVowelLetter(letters[at]))
            if (const int two = vowelIndex(letters[i + 1], letters[at]); two >= 0) {
                vowel = two;
                ++at;
            }
        // A final: one or two consonants not taken by a following vowel.
        int final = 0;
        if (at < n && !isVowelLetter(letters[at])) {
            // In ㄱㅏㄴㅏ the ㄴ precedes a vowel and so opens the next syllable, giving 가나 rather than
            // 간ㅏ.
            const bool nextTakes = at + 1 < n && isVowelLetter(letters[at + 1]);
            const int one = finalIndex(letters[at], 0);
            if (!nextTakes && one > 0) {
                final = one;
                ++at;
                // The second consonant gets the same test: ㄱㅏㅂㅅ closes as 값, but ㄱㅏㅂㅅㅣ leaves ㅅ to
                // the next syllable and gives 갑시.
                if (at < n && !isVowelLetter(letters[at]) &&
                    !(at + 1 < n && isVowelLetter(letters[at + 1])))
                    if (const int two = finalIndex(letters[at - 1], letters[at]); two > 0) {
                        final = two;
                        ++at;
                    }
            }
        }
        out += syllable(initial, vowel, final);
        i = at;
    }
    return out;
}

} // namespace

// Reads Latin letters as keys pressed in Hangul mode: "vud" is ㅍㅕㅇ, thus 평. Pass text with its
// case kept, as 'R' is ㄲ and 'r' is ㄱ. Any non-ASCII character, or digits alone, gives nothing.
std::optional<std::u32string> latinAsHangul(std::u32string_view text) {
    std::u32string letters;
    letters.reserve(text.size());
    bool anyLetter = false;
    for (const char32_t c : text) {
        if (c >= U'a' && c <= U'z')
            letters += KeyLetters[c - U'a'];
        else if (c >= U'A' && c <= U'Z')
            letters += shiftedLetter(static_cast<char>(c));
        else if (c < 0x80)
            letters += c; // digits and signs stay: "m2" is "ㅡ2"
        else
            return std::nullopt;
        anyLetter = anyLetter || c >= U'A';
    }
    if (!anyLetter)
        return std::nullopt;
    // Each run of letters composed; what stands between them stays.
    std::u32string out, run;
    for (const char32_t c : letters) {
        // Mapped letters all lie above ASCII, so this test is enough to find the digits and signs
        // that end a run.
        if (c < 0x80) {
            out += compose(run);
            run.clear();
            out += c;
        } else {
            run += c;
        }
    }
    return out + compose(run);
}

// Returns the key in lower case even for letters typed with Shift, so ㅃ and ㅂ both give 'q' and
// the way back is not unique. 0 means that no single key types the letter.
char32_t keyOfLetter(char32_t letter) {
    static constexpr std::pair<char32_t, char32_t> Tense[] = {
        {U'ㅃ', U'q'}, {U'ㅉ', U'w'}, {U'ㄸ', U'e'}, {U'ㄲ', U'r'},
        {U'ㅆ', U't'}, {U'ㅒ', U'o'}, {U'ㅖ', U'p'}};
    for (int k = 0; k < 26; ++k)
        if (KeyLetters[k] == letter)
            return static_cast<char32_t>(U'a' + k);
    for (const auto& [tense, key] : Tense)
        if (tense == letter)
            return key;
    return 0;
}

// Reads Hangul as the Latin keys that typed it: ㅏㅎ is "kg". Expects folded text: a lone ㅢ then
// arrives as a conjoining vowel, is split into ㅡ and ㅣ and gives "ml", whereas the compatibility
// letter ㅢ has no key and gives nothing.
std::optional<std::u32string> hangulAsLatin(std::u32string_view text) {
    const std::u32string letters = hangulLetters(text);
    std::u32string out;
    out.reserve(letters.size());
    bool anyLetter = false;
    for (const char32_t l : letters) {
        if ((l >= U'a' && l <= U'z') || (l >= U'A' && l <= U'Z'))
            return std::nullopt; // Latin letters beside Hangul: no slip of one mode
        const char32_t key = l < 0x80 ? l : keyOfLetter(l);
        if (key == 0)
            return std::nullopt;
        // Digits and signs read the same in both modes, so text made only of them is no slip.
        anyLetter = anyLetter || l >= 0x80;
        out += key;
    }
    if (!anyLetter)
        return std::nullopt;
    return out;
}

// Checks by decoding without keeping the result; empty text is valid.
bool isValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t c = 0;
        const utf8proc_ssize_t n =
            utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &c);
        // A result of zero or less must end the loop, since the position would otherwise stop
        // advancing or move backwards.
        if (n <= 0)
            return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace telvaro::finder
