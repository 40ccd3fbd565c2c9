// Code page 949 (Unified Hangul Code) through iconv.
#include "cp949.h"

#include <cerrno>
#include <iconv.h>

namespace telvaro {

namespace {

// The length of the UTF-8 character at the start of s (left bytes), or 1 when the
// bytes there are not one.
std::size_t utf8CharLength(const char* s, std::size_t left) {
    const auto lead = static_cast<unsigned char>(s[0]);
    const std::size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 1;
    if (n > left)
        return 1;
    for (std::size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 1;
    return n;
}

class CodePageConverter {
public:
    CodePageConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~CodePageConverter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    CodePageConverter(const CodePageConverter&) = delete;
    CodePageConverter& operator=(const CodePageConverter&) = delete;

    // Converts the whole input; each byte sequence that cannot be converted is
    // skipped and replaced by `replacement`: one byte at a time, except that from
    // UTF-8 a whole character that the target lacks is skipped at once.
    std::string run(std::string_view input, std::string_view replacement, bool fromUtf8) {
        std::string output;
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            for (unsigned char c : input)
                output +=
                    c < 0x80 ? std::string(1, static_cast<char>(c)) : std::string(replacement);
            return output;
        }
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[1024];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // EILSEQ: not a character of the source; EINVAL: cut short at the end.
                output += replacement;
                const std::size_t skip = fromUtf8 ? utf8CharLength(in, inLeft) : 1;
                in += skip;
                inLeft -= skip;
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
            }
        }
        return output;
    }

private:
    iconv_t cd_;
};

} // namespace

std::string cp949ToUtf8(std::string_view bytes) {
    CodePageConverter converter("UTF-8", "CP949");
    return converter.run(bytes, "\xEF\xBF\xBD", false); // U+FFFD
}

std::string utf8ToCp949(std::string_view text) {
    CodePageConverter converter("CP949", "UTF-8");
    return converter.run(text, "?", true);
}

} // namespace telvaro
