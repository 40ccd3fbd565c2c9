#include "atomic_file.h"

#include "engine/errors.h"
#include "own_links.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace telvaro {

namespace {

// The folder part of path ("." for a bare name) and the name part.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr std::string_view TemporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporarySuffixLength = 6;

// Whether entry is named like a temporary file of the file called name:
// "<name>." and six letters or digits. A suffix of small letters only is taken for
// a word ("MostUse.Tlv.backup"), which a user may have chosen; a random suffix
// is one so rarely that the file left then does no harm.
bool isTemporaryName(std::string_view entry, std::string_view name) {
    if (entry.size() != name.size() + 1 + TemporarySuffixLength || !entry.starts_with(name) ||
        entry[name.size()] != '.')
        return false;
    const std::string_view suffix = entry.substr(name.size() + 1);
    return suffix.find_first_not_of(TemporaryLetters) == std::string_view::npos &&
           suffix.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string_view::npos;
}

// Removes the temporary files of earlier saves of target that ended before their
// rename (a save killed half-way): the user's own regular files of the name
// pattern that no save holds locked. Whatever cannot be checked stays.
void removeStaleTemporaries(const std::string& target) {
    DIR* folder = ::opendir(folderOf(target).c_str());
    if (folder == nullptr)
        return;
    const int folderFd = ::dirfd(folder);
    const std::string name = nameOf(target);
    const uid_t user = ::geteuid();
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryName(entry->d_name, name))
            continue;
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_uid != user)
            continue;
        const int fd =
            ::openat(folderFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        if (::fstat(fd, &opened) == 0 && opened.st_dev == info.st_dev &&
            opened.st_ino == info.st_ino && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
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
    TemporaryFile(TemporaryFile&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)), path_(std::exchange(other.path_, {})) {}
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

// A new file "<path>.XXXXXX" (six letters or digits), open for writing and locked
// for as long as it is open, so that another save does not take it for stale.
TemporaryFile createTemporary(const std::string& path, mode_t mode) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, TemporaryLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = path + '.';
        for (std::size_t k = 0; k < TemporarySuffixLength; ++k)
            name += TemporaryLetters[pick(random)];
        if (!isTemporaryName(nameOf(name), nameOf(path)))
            continue; // a word: a later save would not take it for stale
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno != EEXIST)
                throwFileError(errno);
            continue;
        }
        TemporaryFile file(fd, name);
        // Another save may have removed it as stale before it was locked.
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
            ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino)
            return file;
        file.release(); // not ours to remove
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
    if (path.empty())
        throwFileError(ENOENT); // no folder to keep the file in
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

    removeStaleTemporaries(target);
    TemporaryFile temporary = createTemporary(target, 0666);
    if (exists && ::fchmod(temporary.fd(), existing.st_mode & 07777) != 0)
        throwFileError(errno);
    writeAll(temporary.fd(), bytes);
    if (::fsync(temporary.fd()) != 0)
        throwFileError(errno);
    temporary.close();
    // Opened before the rename, so that the rename reaches the disk too: without
    // the folder's sync a power cut right after the save could undo it.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::rename(temporary.path().c_str(), target.c_str()) != 0) {
        const int errnum = errno;
        if (folder >= 0)
            ::close(folder);
        throwFileError(errnum);
    }
    temporary.release();
    if (folder >= 0) {
        // The file has its new content now; a folder that cannot be synced (some
        // file systems refuse) does not undo a save that took place.
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace telvaro
