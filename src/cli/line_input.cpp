/*
 * Splits a stream into lines, handed out as views into one reused buffer. next() searches the
 * bytes already read for LF and calls readMore() when they hold none; readMore() makes room,
 * flushes the output and then appends one block. Both work on begin_, scanned_ and end_; scanned_
 * counts from begin_, so it stays right when the data moves.
 */
#include "line_input.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace telvaro::cli {

LineInput::LineInput(std::FILE* in, Output& out)
    : in_(in), out_(out), fd_(::fileno(in)), buffer_(new char[BlockSize]) {}

bool LineInput::next(std::string_view& line) {
    for (;;) {
        const char* const data = buffer_.get();
        if (const void* found =
                std::memchr(data + begin_ + scanned_, '\n', end_ - begin_ - scanned_)) {
            const std::size_t lf = static_cast<std::size_t>(static_cast<const char*>(found) - data);
            std::size_t lineEnd = lf;
            if (lineEnd > begin_ && data[lineEnd - 1] == '\r')
                --lineEnd;
            line = std::string_view(data + begin_, lineEnd - begin_);
            begin_ = lf + 1;
            scanned_ = 0;
            return true;
        }
        // Keeps a long line from being searched again: after 131072 bytes without LF, the next
        // search starts at byte 131072 of the line.
        scanned_ = end_ - begin_;
        if (atEnd_ || !readMore()) {
            // A failed read or flush leaves atEnd_ false, so an unfinished line is dropped instead
            // of being handed out as if whole.
            if (!atEnd_ || end_ == begin_)
                return false;
            // The buffer may have moved in readMore().
            line = std::string_view(buffer_.get() + begin_, end_ - begin_);
            begin_ = end_;
            scanned_ = 0;
            return true;
        }
    }
}

bool LineInput::readMore() {
    if (end_ == capacity_) {
        if (begin_ > 0) {
            std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        } else {
            std::unique_ptr<char[]> larger(new char[capacity_ * 2]);
            std::memcpy(larger.get(), buffer_.get(), end_);
            buffer_ = std::move(larger);
            capacity_ *= 2;
        }
    }
    // error_ stays 0 on this path; the failure is kept in out_.
    if (!out_.flush())
        return false;

    std::size_t got = 0;
    if (fd_ >= 0) {
        ssize_t n;
        do {
            n = ::read(fd_, buffer_.get() + end_, capacity_ - end_);
        } while (n < 0 && errno == EINTR);
        if (n < 0) {
            error_ = errno;
            return false;
        }
        got = static_cast<std::size_t>(n);
    } else {
        // Cleared so that an old errno is not taken for this failure.
        errno = 0;
        got = std::fread(buffer_.get() + end_, 1, capacity_ - end_, in_);
        if (got == 0 && std::ferror(in_)) {
            error_ = errno != 0 ? errno : EIO;
            return false;
        }
    }
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    end_ += got;
    return true;
}

} // namespace telvaro::cli
