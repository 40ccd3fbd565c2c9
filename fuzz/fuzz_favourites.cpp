// Reading a favourites file, for any bytes.
//
// A read that succeeds holds at most 12 entries whose names are valid UTF-8 without
// a CR, and writing those entries gives a file that reads back to the same entries.
// The one loss allowed there: a byte sequence that is not code page 949 reads as
// U+FFFD, which code page 949 cannot hold, so it is written, and read back, as "?".
// The entries are those that a second, plain reading of the rules gives, and a
// file holding the bytes reads exactly as the bytes in memory do.
#include "errors/errors.h"
#include "favourites/cp949.h"
#include "favourites/favourites_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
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

// The same bytes read from a file: the reader's buffered file source must give
// what the in-memory source gives. One file serves every input, rewritten each
// time, in memory (/dev/shm) where there is such a folder, else in $TMPDIR; it is
// removed at exit. (A memfd's /proc path would not do: it is a link to no file,
// which the reader refuses to follow.)
std::string fileCopy(std::string_view bytes) {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string name = ::access("/dev/shm", W_OK) == 0  ? "/dev/shm"
                           : tmp != nullptr && *tmp != '\0' ? tmp
                                                            : "/tmp";
        name += "/MostUse.Tlv.fuzz-XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0)
            std::abort();
        ::close(fd);
        static const std::string removed = name;
        std::atexit([] { ::unlink(removed.c_str()); });
        return name;
    }();
    static const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()))
        std::abort();
    return path;
}

// The entries, or the error text, of a read from the file.
std::string readFile(std::string_view bytes, std::vector<telvaro::FavouriteEntry>& entries) {
    try {
        if (!telvaro::loadFavouritesFile(fileCopy(bytes), entries))
            fail("a file that exists was not found", bytes);
    } catch (const telvaro::InOutError& error) {
        return error.what();
    }
    return {};
}

bool sameEntries(const std::vector<telvaro::FavouriteEntry>& a,
                 const std::vector<telvaro::FavouriteEntry>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k)
        if (a[k].Name != b[k].Name || a[k].Code != b[k].Code)
            return false;
    return true;
}

// The reading rules, written out a second time as plainly as they are stated:
// lines end at CR (an LF right after it belongs to the line end); an integer skips
// every byte of 32 or less, then takes the bytes up to the next such byte, an
// optional sign and decimal digits of any number, within 32 bits; 0 at the end of
// the file; the rest of its line is skipped. A name is the rest of its line.
struct ReferenceEntry {
    std::string bytes;
    std::uint16_t code;
};

class ReferenceReader {
public:
    explicit ReferenceReader(std::string_view bytes) : s_(bytes) {}

    // False for a number that is not a 32-bit decimal integer.
    bool integer(std::int64_t& value) {
        while (i_ < s_.size() && static_cast<unsigned char>(s_[i_]) <= 32)
            ++i_;
        value = 0;
        if (i_ == s_.size())
            return true;
        std::size_t end = i_;
        while (end < s_.size() && static_cast<unsigned char>(s_[end]) > 32)
            ++end;
        std::string_view token = s_.substr(i_, end - i_);
        i_ = end;
        const bool negative = token[0] == '-';
        if (token[0] == '+' || token[0] == '-')
            token.remove_prefix(1);
        if (token.empty())
            return false;
        for (char c : token) {
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
            if (value > 2147483648LL)
                return false;
        }
        if (negative)
            value = -value;
        if (value > 2147483647LL)
            return false;
        restOfLine();
        return true;
    }

    std::string line() {
        const std::size_t start = i_;
        while (i_ < s_.size() && s_[i_] != '\r')
            ++i_;
        std::string text(s_.substr(start, i_ - start));
        endOfLine();
        return text;
    }

private:
    void restOfLine() { line(); }
    void endOfLine() {
        if (i_ < s_.size() && s_[i_] == '\r' && ++i_ < s_.size() && s_[i_] == '\n')
            ++i_;
    }
    std::string_view s_;
    std::size_t i_ = 0;
};

// The entries of a file by the reference reader; false for "Invalid numeric input".
bool referenceRead(std::string_view bytes, std::vector<ReferenceEntry>& entries) {
    ReferenceReader reader(bytes);
    std::int64_t count = 0;
    if (!reader.integer(count))
        return false;
    for (std::int64_t k = 0; k < count && k < 12; ++k) {
        ReferenceEntry entry;
        entry.bytes = reader.line();
        std::int64_t code = 0;
        if (!reader.integer(code))
            return false;
        entry.code = static_cast<std::uint16_t>(code & 0xFFFF);
        entries.push_back(std::move(entry));
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<telvaro::FavouriteEntry> fromFile;
    const std::string fileError = readFile(bytes, fromFile);
    std::vector<ReferenceEntry> expected;
    const bool expectedValid = referenceRead(bytes, expected);
    std::vector<telvaro::FavouriteEntry> entries;
    try {
        entries = telvaro::parseFavourites(bytes);
    } catch (const telvaro::InOutError& error) {
        if (std::string_view(error.what()) != "Invalid numeric input")
            fail("unexpected error text", error.what());
        if (expectedValid)
            fail("a file that keeps the reading rules was refused", bytes);
        if (fileError != error.what())
            fail("the file reads differently from the same bytes in memory", bytes);
        return 0;
    }
    if (!expectedValid)
        fail("a number that is not a decimal integer was accepted", bytes);
    if (expected.size() != entries.size())
        fail("not the number of entries the reading rules give", bytes);
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k].Code != expected[k].code ||
            entries[k].Name != telvaro::cp949ToUtf8(expected[k].bytes))
            fail("an entry differs from what the reading rules give", bytes);
    if (!fileError.empty() || !sameEntries(fromFile, entries))
        fail("the file reads differently from the same bytes in memory", bytes);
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
