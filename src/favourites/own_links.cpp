#include "own_links.h"

#include <cerrno>
#include <climits>
#include <unistd.h>

namespace telvaro {

namespace {

// Links followed at most, as the kernel does before it gives up with ELOOP.
constexpr int MaxLinks = 40;

} // namespace

LinkedFile followOwnLinks(const std::string& path) {
    LinkedFile file;
    file.path = path;
    if (::lstat(path.c_str(), &file.info) != 0) {
        file.kind = LinkedFile::Missing;
        return file;
    }
    const uid_t user = ::geteuid();
    for (int hops = 0; S_ISLNK(file.info.st_mode); ++hops) {
        file.kind = LinkedFile::Refused;
        if (hops == MaxLinks || file.info.st_uid != user)
            return file;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(file.path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target)
            return file;
        std::string next(target, static_cast<std::size_t>(length));
        if (next.front() != '/') {
            const std::size_t slash = file.path.rfind('/');
            if (slash != std::string::npos)
                next = file.path.substr(0, slash + 1) + next;
        }
        file.path = std::move(next);
        if (::lstat(file.path.c_str(), &file.info) != 0)
            return file; // dangling
        if (!S_ISLNK(file.info.st_mode) &&
            (!S_ISREG(file.info.st_mode) || file.info.st_uid != user))
            return file;
    }
    file.kind = LinkedFile::Present;
    return file;
}

} // namespace telvaro
