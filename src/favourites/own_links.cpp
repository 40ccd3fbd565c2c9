#include "own_links.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace telvaro {

namespace {

// Links followed at most, as the kernel does before it gives up with ELOOP.
constexpr int MaxLinks = 40;

// Sole owner of one file descriptor, closed on destruction; -1 means it holds none. Moving leaves
// -1 in the source, so no number is closed twice.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // Without this test, moving onto itself would close the descriptor and lose it.
        if (this != &other) {
            reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return fd_; }
    // Gives up ownership without closing; the caller must close the result.
    int release() { return std::exchange(fd_, -1); }

private:
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
};

// A folder open for lookups, and the path it was reached by, which holds no link.
struct Place {
    Descriptor fd;
    std::string path;
};

Place rootFolder() {
    return {Descriptor(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)), "/"};
}

// Where a relative path starts: the working folder.
Place workingFolder() {
    Place place{Descriptor(::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)), "."};
    char path[PATH_MAX];
    if (::getcwd(path, sizeof path) != nullptr)
        place.path = path;
    return place;
}

std::string inFolder(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

std::string parentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // A trailing ".." cannot be cancelled by cutting it off, so another is appended: "../.." from
    // "..", but "/a" from "/a/b". Cutting text is right elsewhere because the path holds no link.
    if (slash == std::string::npos || path.substr(slash + 1) == "..")
        return inFolder(path, "..");
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Puts the components of path on the stack, the first on top.
void pushComponents(std::vector<std::string>& stack, const std::string& path) {
    // Works from the end backwards and skips empty components: "/a//b/" pushes "b", then "a",
    // leaving "a" on top.
    std::size_t end = path.size();
    while (end > 0) {
        const std::size_t slash = path.rfind('/', end - 1);
        const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (end > begin)
            stack.push_back(path.substr(begin, end - begin));
        if (slash == std::string::npos)
            break;
        end = slash;
    }
}

// The target of the link at name in folder (name empty: the link folder is).
bool readLink(int folder, const char* name, std::string& target) {
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name, text, sizeof text);
    // readlinkat neither terminates the text nor reports truncation, so a completely filled buffer
    // counts as failure. An empty target fails too, which lets walkFolders read target.front().
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof text)
        return false;
    target.assign(text, static_cast<std::size_t>(length));
    return true;
}

// Refused is a link that breaks the rules and leaves error unset; Failed is a folder that could
// not be reached, with error set.
enum class Walk { Reached, Refused, Failed };

// A folder the superuser has just made in another user's folder (its home, when
// run by sudo -E or su -m) is given to that user and the folder's group, so that
// it does not lock them out of their own configuration. False, with errno, when
// that fails.
bool giveToFolderOwner(int parent, int made, struct stat& info) {
    struct stat holder {};
    if (::geteuid() != 0 || ::fstat(parent, &holder) != 0 || holder.st_uid == 0)
        return true;
    if (::fchownat(made, "", holder.st_uid, holder.st_gid, AT_EMPTY_PATH) != 0)
        return false;
    info.st_uid = holder.st_uid;
    info.st_gid = holder.st_gid;
    return true;
}

// Goes from at through the folders of path, component by component, never
// letting the kernel follow a link: a link met on the way is followed here when
// it belongs to the user or to the superuser, and refused otherwise. With make,
// a missing folder is made (mode 0700). On Failed, error says why.
Walk walkFolders(Place& at, const std::string& path, bool make, int& hops, int& error) {
    const uid_t user = ::geteuid();
    std::vector<std::string> pending;
    pushComponents(pending, path);
    if (!path.empty() && path.front() == '/')
        at = rootFolder();
    while (!pending.empty()) {
        if (at.fd.get() < 0) {
            error = EACCES;
            return Walk::Failed;
        }
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part == ".")
            continue;
        int fd = ::openat(at.fd.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        bool made = false;
        if (fd < 0 && errno == ENOENT && make) {
            made = ::mkdirat(at.fd.get(), part.c_str(), 0700) == 0;
            if (!made && errno != EEXIST) {
                error = errno;
                return Walk::Failed;
            }
            fd = ::openat(at.fd.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        }
        if (fd < 0) {
            error = errno;
            return Walk::Failed;
        }
        Descriptor next(fd);
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            error = errno;
            return Walk::Failed;
        }
        if (made && S_ISDIR(info.st_mode) && info.st_uid == user &&
            !giveToFolderOwner(at.fd.get(), fd, info)) {
            error = errno;
            return Walk::Failed;
        }
        if (S_ISDIR(info.st_mode)) {
            at.path = part == ".." ? parentOf(at.path) : inFolder(at.path, part);
            at.fd = std::move(next);
        } else if (S_ISLNK(info.st_mode)) {
            std::string target;
            if (++hops > MaxLinks || (info.st_uid != user && info.st_uid != 0) ||
                !readLink(fd, "", target))
                return Walk::Refused;
            if (target.front() == '/')
                at = rootFolder();
            pushComponents(pending, target);
        } else {
            error = ENOTDIR;
            return Walk::Failed;
        }
    }
    return Walk::Reached;
}

} // namespace

// Takes the folder descriptor and leaves -1 behind, so that only one of the two objects closes it.
LinkedFile::LinkedFile(LinkedFile&& other) noexcept
    : kind(other.kind), path(std::move(other.path)), info(other.info),
      folder(std::exchange(other.folder, -1)), folderError(other.folderError),
      name(std::move(other.name)) {}

LinkedFile::~LinkedFile() {
    if (folder >= 0)
        ::close(folder);
}

LinkedFile followOwnLinks(const std::string& path, bool makeFolders) {
    LinkedFile file;
    file.path = path;
    const uid_t user = ::geteuid();
    std::size_t slash = path.rfind('/');
    // Keeps the trailing slash, so "/file" gives "/", which still reads as absolute, and not an
    // empty folder part.
    std::string folderPart = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    file.name = slash == std::string::npos ? path : path.substr(slash + 1);
    Place at = folderPart.starts_with('/') ? rootFolder() : workingFolder();
    int hops = 0;
    bool throughLink = false;
    for (;;) {
        int error = 0;
        const Walk walk = walkFolders(at, folderPart, makeFolders && !throughLink, hops, error);
        // Once a link of the file has been followed, an unreachable folder is Refused and not
        // Missing, since Missing would describe the path as simply having nothing there.
        if (walk == Walk::Refused || (walk == Walk::Failed && throughLink)) {
            file.kind = LinkedFile::Refused;
            return file;
        }
        // An empty name comes from a path ending in a slash; like "." and "..", it can only mean a
        // folder, hence EISDIR.
        if (walk == Walk::Failed || file.name.empty() || file.name == "." || file.name == "..") {
            file.kind = throughLink ? LinkedFile::Refused : LinkedFile::Missing;
            file.folderError = walk == Walk::Failed ? error : EISDIR;
            return file;
        }
        file.path = inFolder(at.path, file.name);
        if (::fstatat(at.fd.get(), file.name.c_str(), &file.info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (throughLink) {
                file.kind = LinkedFile::Refused; // dangling
            } else if (errno == ENOENT) {
                file.kind = LinkedFile::Missing;
                // Nothing is there, but the folder is handed over open, so that the file can be
                // created through it.
                file.folder = at.fd.release();
            } else {
                file.kind = LinkedFile::Missing;
                file.folderError = errno;
            }
            return file;
        }
        if (!S_ISLNK(file.info.st_mode)) {
            // Type and owner matter only behind a link; a file named directly is Present whatever
            // it is.
            if (throughLink && (!S_ISREG(file.info.st_mode) || file.info.st_uid != user)) {
                file.kind = LinkedFile::Refused;
            } else {
                file.kind = LinkedFile::Present;
                file.folder = at.fd.release();
            }
            return file;
        }
        std::string target;
        // Stricter than for folders: here a link of the superuser is refused too, unless the user
        // is the superuser.
        if (++hops > MaxLinks || file.info.st_uid != user ||
            !readLink(at.fd.get(), file.name.c_str(), target)) {
            file.kind = LinkedFile::Refused;
            return file;
        }
        // The next round starts from the link's own folder, still open in at. From /home/u, the
        // target "../v/g" gives the folder part "../v/" and the name "g", and ends at /home/v/g.
        slash = target.rfind('/');
        folderPart = slash == std::string::npos ? "" : target.substr(0, slash + 1);
        file.name = slash == std::string::npos ? target : target.substr(slash + 1);
        throughLink = true;
    }
}

} // namespace telvaro
