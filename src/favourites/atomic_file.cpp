#include "atomic_file.h"

#include "engine/errors.h"
#include "own_links.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace telvaro {

namespace {

// The folder part of path ("." for a bare name) and the name part.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folder and every missing folder above it.
void makeFolders(const std::string& folder) {
    struct stat info {};
    if (folder.empty() || ::stat(folder.c_str(), &info) == 0)
        return;
    makeFolders(folderOf(folder));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throwFileError(errno);
}

// Closes a descriptor and removes a temporary file unless released.
class TemporaryFile {
public:
    TemporaryFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!path_.empty())
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& path() const { return path_; }
    // Closes the descriptor; throws when the last write fails only now.
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            throwFileError(errno);
    }
    // After the rename there is nothing left to remove.
    void release() { path_.clear(); }

private:
    int fd_;
    std::string path_;
};

// A new file "<path>.XXXXXX" (six letters or digits), open for writing.
TemporaryFile createTemporary(const std::string& path, mode_t mode) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = path + '.';
        for (int k = 0; k < 6; ++k)
            name += Letters[pick(random)];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0)
            return TemporaryFile(fd, std::move(name));
        if (errno != EEXIST)
            throwFileError(errno);
    }
    throwFileError(EEXIST);
}

void writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throwFileError(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void replaceFileAtomically(const std::string& path, std::string_view bytes) {
    makeFolders(folderOf(path));
    const LinkedFile replaced = followOwnLinks(path);
    if (replaced.kind == LinkedFile::Refused)
        throwFileError(EACCES);
    const std::string& target = replaced.path;
    // A file that exists but may not be written is not replaced either.
    const bool exists = replaced.kind == LinkedFile::Present;
    const struct stat& existing = replaced.info;
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        throwFileError(errno);

    TemporaryFile temporary = createTemporary(target, 0666);
    if (exists && ::fchmod(temporary.fd(), existing.st_mode & 07777) != 0)
        throwFileError(errno);
    writeAll(temporary.fd(), bytes);
    if (::fsync(temporary.fd()) != 0)
        throwFileError(errno);
    temporary.close();
    if (::rename(temporary.path().c_str(), target.c_str()) != 0)
        throwFileError(errno);
    temporary.release();
}

} // namespace telvaro
