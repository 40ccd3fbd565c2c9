#include "favourites_file.h"

#include "atomic_file.h"
#include "cp949.h"
#include "errors/errors.h"
#include "own_links.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace telvaro {

namespace {

constexpr int EndOfFile = -1;
constexpr char InvalidNumericInput[] = "Invalid numeric input";

struct MemorySource {
    std::string_view bytes;
    std::size_t pos = 0;
    int peek() const {
        return pos < bytes.size() ? static_cast<unsigned char>(bytes[pos]) : EndOfFile;
    }
    void advance() { ++pos; }
};

class FileSource {
public:
    explicit FileSource(std::FILE* file) : file_(file) {}
    int peek() {
        if (pos_ == size_)
            fill();
        return pos_ < size_ ? static_cast<unsigned char>(buffer_[pos_]) : EndOfFile;
    }
    void advance() { ++pos_; }

private:
    // The file ends, for the reader, after its first FavouritesReadLimit bytes.
    void fill() {
        pos_ = 0;
        size_ = 0;
        const std::size_t wanted = std::min(sizeof buffer_, FavouritesReadLimit - total_);
        if (wanted == 0)
            return;
        size_ = std::fread(buffer_, 1, wanted, file_);
        total_ += size_;
        if (size_ == 0 && std::ferror(file_))
            throwFileError(errno);
    }
    std::FILE* file_;
    char buffer_[16384];
    std::size_t pos_ = 0;
    std::size_t size_ = 0;
    std::size_t total_ = 0;
};

// The reading rules of the favourites file: a line ends at CR, and an LF directly
// after it belongs to the same line end; a lone LF is an ordinary byte.
template <typename Source>
class Reader {
public:
    explicit Reader(Source& source) : in_(source) {}

    // Skips bytes of value 32 or less, then takes the bytes up to the next such byte
    // as a decimal integer with an optional sign; 0 at the end of the file. The rest
    // of the number's line, line end included, is skipped.
    std::int32_t readInteger() {
        while (in_.peek() != EndOfFile && in_.peek() <= ' ')
            in_.advance();
        if (in_.peek() == EndOfFile)
            return 0;
        char token[16];
        std::size_t length = 0;
        bool tooLong = false;
        for (int c = in_.peek(); c != EndOfFile && c > ' '; c = in_.peek()) {
            // A run of leading zeros keeps one zero: the others add nothing to the
            // value, and 00000000000000000007 is 7 however little room there is.
            const bool repeatedLeadingZero =
                c == '0' &&
                ((length == 1 && token[0] == '0') ||
                 (length == 2 && token[1] == '0' && (token[0] == '+' || token[0] == '-')));
            if (!repeatedLeadingZero) {
                if (length < sizeof token)
                    token[length++] = static_cast<char>(c);
                else
                    tooLong = true;
            }
            in_.advance();
        }
        const char* first = token;
        const char* last = token + length;
        const bool plus = first != last && *first == '+';
        if (plus)
            ++first;
        std::int32_t value = 0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (tooLong || ec != std::errc() || end != last || (plus && *first == '-'))
            throw InOutError(InvalidNumericInput);
        skipLine();
        return value;
    }

    // Every byte up to the end of the line or of the file; the line end is consumed.
    std::string readLine() {
        std::string line;
        for (int c = in_.peek(); c != EndOfFile && c != '\r'; c = in_.peek()) {
            line += static_cast<char>(c);
            in_.advance();
        }
        endLine();
        return line;
    }

private:
    void skipLine() {
        while (in_.peek() != EndOfFile && in_.peek() != '\r')
            in_.advance();
        endLine();
    }
    void endLine() {
        if (in_.peek() == '\r') {
            in_.advance();
            if (in_.peek() == '\n')
                in_.advance();
        }
    }
    Source& in_;
};

template <typename Source>
std::vector<FavouriteEntry> readFavourites(Source& source) {
    Reader<Source> reader(source);
    const std::int32_t count = reader.readInteger();
    std::vector<FavouriteEntry> entries;
    const int n = count < 0 ? 0 : count > MaxFavourites ? MaxFavourites : count;
    entries.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        std::string name = cp949ToUtf8(reader.readLine());
        // A code keeps its low 16 bits: -1 is stored as 65535.
        const auto code =
            static_cast<std::uint16_t>(static_cast<std::uint32_t>(reader.readInteger()));
        entries.push_back({std::move(name), code});
    }
    return entries;
}

} // namespace

std::vector<FavouriteEntry> parseFavourites(std::string_view bytes) {
    MemorySource source{bytes.substr(0, FavouritesReadLimit)};
    return readFavourites(source);
}

bool loadFavouritesFile(const std::string& path, std::vector<FavouriteEntry>& entries) {
    const LinkedFile linked = followOwnLinks(path);
    if (linked.kind != LinkedFile::Present || !S_ISREG(linked.info.st_mode))
        return false;
    // Opened without following a link or waiting for a FIFO's writer, should
    // something else have taken the file's place since.
    const int fd = ::openat(linked.folder, linked.name.c_str(),
                            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return false;
        throwFileError(errno);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        ::close(fd);
        throwFileError(errno);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_dev != linked.info.st_dev || opened.st_ino != linked.info.st_ino)
        return false;
    FileSource source(file.get());
    entries = readFavourites(source);
    return true;
}

std::string encodeFavourites(const std::vector<FavouriteEntry>& entries) {
    std::string bytes = std::to_string(entries.size()) + "\r\n";
    for (const FavouriteEntry& entry : entries) {
        bytes += utf8ToCp949(entry.Name);
        bytes += "\r\n";
        bytes += std::to_string(entry.Code);
        bytes += "\r\n";
    }
    return bytes;
}

void saveFavouritesFile(const std::string& path, const std::vector<FavouriteEntry>& entries) {
    replaceFileAtomically(path, encodeFavourites(entries));
}

} // namespace telvaro
