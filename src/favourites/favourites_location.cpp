#include "favourites_location.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace telvaro {

namespace {

// The value of an environment variable when it is an absolute path.
const char* absoluteVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? value : nullptr;
}

std::string homeFolder() {
    if (const char* home = absoluteVariable("HOME"))
        return home;
    if (const passwd* entry = ::getpwuid(::geteuid());
        entry != nullptr && entry->pw_dir != nullptr && entry->pw_dir[0] == '/')
        return entry->pw_dir;
    return {};
}

// Without a trailing separator ("/" stays "/").
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

std::string inFolder(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// Whether a file can be created in the folder. Asked of the folder itself, since
// the permission bits alone do not tell (a read-only mount, an administrator).
bool canCreateFilesIn(const std::string& folder) {
    std::string probe = inFolder(folder, ".telvaro-XXXXXX");
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

bool isInstalledCopy(const std::string& programDir) {
    struct stat info {};
    return ::lstat(inFolder(programDir, InstalledMarkerName).c_str(), &info) == 0;
}

} // namespace

std::string userConfigHome() {
    if (const char* config = absoluteVariable("XDG_CONFIG_HOME"))
        return withoutTrailingSlash(config);
    const std::string home = homeFolder();
    if (home.empty())
        return {};
    return inFolder(withoutTrailingSlash(home), ".config");
}

std::string favouritesFilePath(const std::string& programDir) {
    if (!isInstalledCopy(programDir) && canCreateFilesIn(programDir))
        return inFolder(programDir, FavouritesFileName);
    const std::string config = userConfigHome();
    if (config.empty())
        return {};
    return inFolder(inFolder(config, ConfigFolderName), FavouritesFileName);
}

} // namespace telvaro
