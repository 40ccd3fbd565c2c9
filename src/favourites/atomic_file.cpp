#include "atomic_file.h"

#include "errors/errors.h"
#include "own_links.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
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

// Every temporary file of a save is named "<marker><name>.XXXXXX", six letters
// or digits after the name of the file it replaces: a name no user would give a
// file of theirs, so that a save removes only what an earlier save left.
constexpr std::string_view TemporaryMarker = ".telvaro-saving.";
constexpr std::string_view TemporaryLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TemporarySuffixLength = 6;
// How old a temporary file nobody holds must be before a save takes it for stale.
constexpr time_t StaleSeconds = 60;

// Whether entry is named like a temporary file of the file called name.
bool isTemporaryName(std::string_view entry, std::string_view name) {
    if (entry.size() != TemporaryMarker.size() + name.size() + 1 + TemporarySuffixLength ||
        !entry.starts_with(TemporaryMarker))
        return false;
    entry.remove_prefix(TemporaryMarker.size());
    if (!entry.starts_with(name) || entry[name.size()] != '.')
        return false;
    return entry.substr(name.size() + 1).find_first_not_of(TemporaryLetters) ==
           std::string_view::npos;
}

// A regular file of the user's not changed for a minute.
bool isStale(const struct stat& info, uid_t user, const timespec& now) {
    return S_ISREG(info.st_mode) && info.st_uid == user &&
           info.st_mtim.tv_sec < now.tv_sec - StaleSeconds;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Removes the temporary files that earlier saves of the file name in folder
// left when they ended before their rename (a save killed half-way): the user's
// own regular files of the name pattern, a minute old, that no save holds
// locked. Whatever cannot be checked stays.
void removeStaleTemporaries(int folder, const std::string& name) {
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        ::close(listing);
        return;
    }
    const uid_t user = ::geteuid();
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryName(entry->d_name, name))
            continue;
        struct stat info {};
        if (::fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !isStale(info, user, now))
            continue;
        const int fd =
            ::openat(folder, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        // Locked, the name is checked once more: it must still be the file
        // found, not one that took its place meanwhile.
        if (::fstat(fd, &opened) == 0 && sameFile(opened, info) && isStale(opened, user, now) &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::fstatat(folder, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(named, opened))
            ::unlinkat(folder, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(entries);
}

// A temporary file open for writing, locked from its creation until its rename
// (or its removal), so that no other save takes it for stale. Removed unless
// released.
class TemporaryFile {
public:
    TemporaryFile(int folder, int fd, std::string name)
        : folder_(folder), fd_(fd), name_(std::move(name)) {}
    TemporaryFile(TemporaryFile&& other) noexcept
        : folder_(other.folder_), fd_(std::exchange(other.fd_, -1)),
          lock_(std::exchange(other.lock_, -1)), name_(std::exchange(other.name_, {})) {}
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!name_.empty())
            ::unlinkat(folder_, name_.c_str(), 0);
        if (lock_ >= 0)
            ::close(lock_); // only now, once it is gone
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int fd() const { return fd_; }
    const std::string& name() const { return name_; }
    // Closes the descriptor written through; throws when the last write fails
    // only now. The lock stays, held by a copy of the descriptor.
    void close() {
        lock_ = ::dup(fd_);
        if (lock_ < 0)
            throwFileError(errno);
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            throwFileError(errno);
    }
    // After the rename there is nothing left to remove, and the lock goes.
    void release() {
        name_.clear();
        if (lock_ >= 0)
            ::close(std::exchange(lock_, -1));
    }

private:
    int folder_;
    int fd_;
    int lock_ = -1;
    std::string name_;
};

// A new temporary file for the file name in folder, open for writing and locked.
TemporaryFile createTemporary(int folder, const std::string& name) {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, TemporaryLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string temporary = std::string(TemporaryMarker) + name + '.';
        for (std::size_t k = 0; k < TemporarySuffixLength; ++k)
            temporary += TemporaryLetters[pick(random)];
        const int fd = ::openat(folder, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST)
                throwFileError(errno);
            continue;
        }
        TemporaryFile file(folder, fd, temporary);
        // Should another save have removed it before it was locked.
        struct stat opened {};
        struct stat named {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 &&
            ::fstatat(folder, temporary.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
            sameFile(opened, named))
            return file;
        file.release(); // not ours to remove
    }
    throwFileError(EEXIST);
}

// Gives the temporary file the owner and group it must have: those of the file it
// replaces, so that a save by the superuser (sudo -E, su -m) or by a member of the
// file's group does not take the file from its owner; or, for a new file that
// the superuser makes in another user's folder, the folder's owner and group.
// Throws "File access denied" where the owner cannot be kept, before anything is
// written.
void giveOwner(int temporary, bool exists, const struct stat& existing, int folder) {
    struct stat fresh {};
    if (::fstat(temporary, &fresh) != 0)
        throwFileError(errno);
    uid_t owner = fresh.st_uid;
    gid_t group = fresh.st_gid;
    if (exists) {
        owner = existing.st_uid;
        group = existing.st_gid;
    } else if (::geteuid() == 0) {
        struct stat holder {};
        if (::fstat(folder, &holder) != 0)
            throwFileError(errno);
        if (holder.st_uid != 0) {
            owner = holder.st_uid;
            group = holder.st_gid;
        }
    }
    if ((owner != fresh.st_uid || group != fresh.st_gid) && ::fchown(temporary, owner, group) != 0)
        throwFileError(EACCES);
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
    const LinkedFile replaced = followOwnLinks(path, /*makeFolders=*/true);
    if (replaced.kind == LinkedFile::Refused)
        throwFileError(EACCES);
    if (replaced.folder < 0)
        throwFileError(replaced.folderError);
    // Everything below goes through the folder reached, never the path again.
    const int folder = replaced.folder;
    const std::string& name = replaced.name;
    const bool exists = replaced.kind == LinkedFile::Present;
    const struct stat& existing = replaced.info;
    if (exists) {
        // A file that exists but may not be written is not replaced either; nor
        // one that its owner has made read-only, which the superuser may write;
        // nor another user's file, which only the superuser can give back to them.
        if (::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0)
            throwFileError(errno);
        if ((existing.st_mode & S_IWUSR) == 0)
            throwFileError(EACCES);
        if (existing.st_uid != ::geteuid() && ::geteuid() != 0)
            throwFileError(EACCES);
    }

    removeStaleTemporaries(folder, name);
    TemporaryFile temporary = createTemporary(folder, name);
    giveOwner(temporary.fd(), exists, existing, folder);
    // The replaced file's permission bits, never setuid, setgid or sticky.
    if (exists && ::fchmod(temporary.fd(), existing.st_mode & 0777) != 0)
        throwFileError(errno);
    writeAll(temporary.fd(), bytes);
    if (::fsync(temporary.fd()) != 0)
        throwFileError(errno);
    temporary.close();
    // Opened before the rename, so that the rename reaches the disk too: without
    // the folder's sync a power cut right after the save could undo it.
    const int synced = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (::renameat(folder, temporary.name().c_str(), folder, name.c_str()) != 0) {
        const int errnum = errno;
        if (synced >= 0)
            ::close(synced);
        throwFileError(errnum);
    }
    temporary.release();
    if (synced >= 0) {
        // The file has its new content now; a folder that cannot be synced (some
        // file systems refuse) does not undo a save that took place.
        ::fsync(synced);
        ::close(synced);
    }
}

} // namespace telvaro
