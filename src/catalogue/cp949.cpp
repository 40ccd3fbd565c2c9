// Code page 949 (Unified Hangul Code) through iconv.
#include "favourites.h"

#include <cerrno>
#include <iconv.h>

namespace telvaro {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts the whole input; each byte sequence that cannot be converted is
    // skipped one byte at a time and replaced by `replacement`.
    std::string run(std::string_view input, std::string_view replacement) {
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
                ++in;
                --inLeft;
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
    Converter converter("UTF-8", "CP949");
    return converter.run(bytes, "\xEF\xBF\xBD"); // U+FFFD
}

std::string utf8ToCp949(std::string_view text) {
    Converter converter("CP949", "UTF-8");
    return converter.run(text, "?");
}

} // namespace telvaro
