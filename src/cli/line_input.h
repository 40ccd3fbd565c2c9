// The lines of standard input, read in large blocks: through the stream's file
// descriptor when it has one (so that a terminal or a pipe is answered line by
// line), else with fread.
#pragma once

#include "output.h"

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string_view>

namespace telvaro::cli {

class LineInput {
public:
    // Before each read, whatever has been written to out goes out, so that a
    // result never waits for the next line; reading stops when out has failed.
    LineInput(std::FILE* in, Output& out);

    // The next line without its line end (LF, or CR LF); a last line without LF
    // is a line too. The view holds until the next call. False at the end of the
    // input, when out has failed and when reading failed (error()).
    bool next(std::string_view& line);

    // 0, or the errno of a failed read.
    int error() const { return error_; }

private:
    // Reads one more block after the data; false at the end or on failure.
    bool readMore();

    static constexpr std::size_t BlockSize = 128 * 1024;

    std::FILE* in_;
    Output& out_;
    int fd_;
    // The buffer grows only to hold the longest line.
    std::size_t capacity_ = BlockSize;
    std::unique_ptr<char[]> buffer_;
    std::size_t begin_ = 0;   // start of the line not yet handed out
    std::size_t scanned_ = 0; // bytes from begin_ known to hold no LF
    std::size_t end_ = 0;     // end of the data read
    bool atEnd_ = false;
    int error_ = 0;
};

} // namespace telvaro::cli
