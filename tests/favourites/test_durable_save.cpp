// A save that survives a power cut right after it: the new file's data and the
// rename that gives it its name both reach the disk before the save returns.
//
// This program stands in for the C library's fsync() and rename() (a definition
// in the program takes precedence over the library's), records each call, and
// passes it on.
#include "favourites/favourites_file.h"
#include "favourites_fixture.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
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

extern "C" int rename(const char* from, const char* to) noexcept {
    calls().push_back(std::string("rename ") + to);
    static const auto real = next<int (*)(const char*, const char*)>("rename");
    return real(from, to);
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
