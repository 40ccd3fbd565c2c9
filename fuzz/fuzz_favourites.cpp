// Reading a favourites file, for any bytes.
//
// A read that succeeds holds at most 12 entries whose names are valid UTF-8 without
// a CR, and writing those entries gives a file that reads back to the same entries.
// The one loss allowed: a byte sequence that is not code page 949 reads as U+FFFD,
// which code page 949 cannot hold, so it is written, and read back, as "?".
#include "catalogue/favourites.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            cp = b & 0x07;
        } else {
            return false;
        }
        if (i + length > s.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if ((length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

// The name as it reads back after writing: each U+FFFD becomes "?".
std::string afterWriting(std::string_view name) {
    static constexpr std::string_view Replacement = "\xEF\xBF\xBD";
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        if (name.substr(i, Replacement.size()) == Replacement) {
            out += '?';
            i += Replacement.size();
        } else {
            out += name[i++];
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<telvaro::FavouriteEntry> entries;
    try {
        entries = telvaro::parseFavourites(bytes);
    } catch (const telvaro::InOutError& error) {
        if (std::string_view(error.what()) != "Invalid numeric input")
            fail("unexpected error text", error.what());
        return 0;
    }
    if (entries.size() > telvaro::MaxFavourites)
        fail("more than 12 entries", bytes);
    for (const telvaro::FavouriteEntry& entry : entries) {
        if (!isValidUtf8(entry.Name))
            fail("a name is not valid UTF-8", entry.Name);
        if (entry.Name.find('\r') != std::string::npos)
            fail("a name holds a CR", entry.Name);
    }

    const std::string written = telvaro::encodeFavourites(entries);
    std::vector<telvaro::FavouriteEntry> again;
    try {
        again = telvaro::parseFavourites(written);
    } catch (const telvaro::InOutError&) {
        fail("a written file does not read back", written);
    }
    if (again.size() != entries.size())
        fail("a written file reads back a different number of entries", written);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        if (again[k].Name != afterWriting(entries[k].Name))
            fail("a name does not survive writing and reading", entries[k].Name);
        if (again[k].Code != entries[k].Code)
            fail("a code does not survive writing and reading", written);
    }
    return 0;
}
