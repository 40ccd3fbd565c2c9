// Replacing a file as a whole, without Qt: what the favourites dialog's OK relies on.
#include "engine/errors.h"
#include "favourites/atomic_file.h"
#include "favourites_fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace telvaro;
using namespace telvaro::test;

namespace {

// A fresh folder per test, removed afterwards.
class AtomicFile : public ::testing::Test {
protected:
    // The names in the folder, sorted.
    std::string entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.insert(entry.path().filename().string());
        std::string joined;
        for (const std::string& name : names)
            joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }
    TempFolder folder{"atomic"};
    const fs::path dir = folder.path;
};

} // namespace

TEST_F(AtomicFile, CreatesAndReplacesLeavingNothingElse) {
    const fs::path file = dir / "MostUse.Tlv";
    const mode_t mask = ::umask(022);
    replaceFileAtomically(file.string(), "1\r\n");
    EXPECT_EQ(contents(file), "1\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u) << "0666 less the umask";

    // A replaced file keeps its mode.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    replaceFileAtomically(file.string(), std::string(100000, 'x'));
    ::umask(mask);
    EXPECT_EQ(contents(file), std::string(100000, 'x'));
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), "MostUse.Tlv");
}

TEST_F(AtomicFile, MakesMissingFolders) {
    const fs::path file = dir / "conf" / "telvaro" / "MostUse.Tlv";
    replaceFileAtomically(file.string(), "0\r\n");
    EXPECT_EQ(contents(file), "0\r\n");
    struct stat info {};
    ASSERT_EQ(::stat((dir / "conf").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(AtomicFile, FailureKeepsTheOldFileAndLeavesNoTemporary) {
    const fs::path file = dir / "MostUse.Tlv";
    put(file, "old");
    // A folder cannot be replaced by a file, whoever runs the test: the rename at
    // the end fails, after the temporary file has been written.
    const fs::path folderAsFile = dir / "Folder";
    fs::create_directory(folderAsFile);
    try {
        replaceFileAtomically(folderAsFile.string(), "new");
        ADD_FAILURE() << "no error";
    } catch (const InOutError& error) {
        EXPECT_EQ(error.message(), "File access denied");
    }
    EXPECT_EQ(entries(), "Folder MostUse.Tlv");
    EXPECT_EQ(contents(file), "old");
}
