// A save that survives a power cut right after it: the new file's data and the
// rename that gives it its name both reach the disk before the save returns.
//
// This program stands in for the C library's fsync(), rename() and renameat() (a
// definition in the program takes precedence over the library's), records each
// call, and passes it on.
#include "errors/errors.h"
#include "favourites/favourites_file.h"
#include "favourites_fixture.h"

#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// "rename <new name>", "fsync folder <inode>" or "fsync file <inode>", in order.
std::vector<std::string>& calls() {
    static std::vector<std::string> recorded;
    return recorded;
}

template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd) {
    struct stat info {};
    if (::fstat(fd, &info) == 0)
        calls().push_back(std::string(S_ISDIR(info.st_mode) ? "fsync folder " : "fsync file ") +
                          std::to_string(info.st_ino));
    static const auto real = next<int (*)(int)>("fsync");
    return real(fd);
}

// Run just before a rename, once, when set.
std::function<void(int folder, const char* from)>& beforeRename() {
    static std::function<void(int, const char*)> action;
    return action;
}

void runBeforeRename(int folder, const char* from) {
    if (auto action = std::exchange(beforeRename(), nullptr))
        action(folder, from);
}

// The path of a folder's descriptor.
std::string folderPath(int fd) {
    if (fd == AT_FDCWD)
        return {};
    char path[PATH_MAX];
    const ssize_t length =
        ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) + "/" : std::string();
}

extern "C" int rename(const char* from, const char* to) noexcept {
    calls().push_back(std::string("rename ") + to);
    runBeforeRename(AT_FDCWD, from);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
    calls().push_back("rename " + folderPath(toFolder) + to);
    runBeforeRename(fromFolder, from);
    static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
    return real(fromFolder, from, toFolder, to);
}

TEST(DurableSave, SyncsTheFileThenTheFolderAfterTheRename) {
    const telvaro::test::TempFolder dir("durable");
    const std::string path = (dir.path / "MostUse.Tlv").string();
    struct stat folder {};
    ASSERT_EQ(::stat(dir.path.c_str(), &folder), 0);

    for (int save = 0; save < 2; ++save) { // a new file, then a replaced one
        SCOPED_TRACE(save);
        calls().clear();
        telvaro::saveFavouritesFile(path, {{"A", 7}});
        struct stat file {};
        ASSERT_EQ(::stat(path.c_str(), &file), 0);
        const std::vector<std::string> expected = {
            "fsync file " + std::to_string(file.st_ino),
            "rename " + path,
            "fsync folder " + std::to_string(folder.st_ino),
        };
        EXPECT_EQ(calls(), expected);
    }
}

// Another save that comes between a save's last write and its rename: its
// removal of stale temporary files leaves the first save's file alone, even one
// that looks old, for the first save still holds it; both saves succeed and the
// later rename wins.
TEST(DurableSave, AnotherSaveJustBeforeTheRenameLeavesItsTemporaryFile) {
    char name[] = "/tmp/telvaro-durable-XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    const std::filesystem::path dir = name;
    const std::string path = (dir / "MostUse.Tlv").string();
    std::string between = "not run";
    beforeRename() = [&](int folder, const char* from) {
        // Dated back, as a save that took long or a clock set back would leave it.
        timespec times[2];
        ::clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= 3600;
        times[1] = times[0];
        ::utimensat(folder, from, times, AT_SYMLINK_NOFOLLOW);
        try {
            telvaro::saveFavouritesFile(path, {{"B", 2}});
            between = "saved";
        } catch (const telvaro::InOutError& error) {
            between = error.message();
        }
    };
    std::string outcome = "saved";
    try {
        telvaro::saveFavouritesFile(path, {{"A", 7}});
    } catch (const telvaro::InOutError& error) {
        outcome = error.message();
    }
    beforeRename() = nullptr;
    EXPECT_EQ(between, "saved");
    EXPECT_EQ(outcome, "saved");
    std::vector<telvaro::FavouriteEntry> read;
    ASSERT_TRUE(telvaro::loadFavouritesFile(path, read));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name, "A");
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir))
        ++left;
    EXPECT_EQ(left, 1u) << "no temporary file left";
    std::filesystem::remove_all(dir);
}
