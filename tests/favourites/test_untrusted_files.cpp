// The favourites file where others can write: links planted beside it, stale
// temporary files, a file far larger than any the program writes.
#include "errors/errors.h"
#include "favourites/favourites_file.h"
#include "favourites_fixture.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace telvaro;
using namespace telvaro::test;

namespace {

// The text of the error a save throws, or "saved".
std::string saveOutcome(const fs::path& path, const std::vector<FavouriteEntry>& entries) {
    try {
        saveFavouritesFile(path.string(), entries);
    } catch (const InOutError& error) {
        return error.message();
    }
    return "saved";
}

// A folder in /tmp removed with everything in it at the end; sticky and
// world-writable when shared, like /tmp itself.
struct Folder : TempFolder {
    explicit Folder(bool shared) : TempFolder("untrusted") {
        ::chmod(path.c_str(), shared ? 01777 : 0755);
    }
};

// The user who saves ("the victim") and, when the tests run as the superuser,
// another user who plants things for them. Run as root, the saving user is
// "nobody" and the other is root; run as anyone else, cases that need a second
// user are left out.
struct Users {
    uid_t saver = ::geteuid();
    gid_t saverGroup = ::getegid();
    bool other = false;
    uid_t otherUid = 0;
    Users() {
        if (::geteuid() == 0) {
            if (const passwd* nobody = ::getpwnam("nobody")) {
                saver = nobody->pw_uid;
                saverGroup = nobody->pw_gid;
                other = true;
                otherUid = 0;
            }
        }
    }
    // Gives what was made to its owner (only possible as the superuser).
    void own(const fs::path& path, bool bySaver) const {
        if (::geteuid() == 0) {
            EXPECT_EQ(::lchown(path.c_str(), bySaver ? saver : otherUid, bySaver ? saverGroup : 0),
                      0)
                << path;
        }
    }
};

// Runs action as the saving user.
void asSaver(const Users& users, const std::function<void()>& action) {
    const bool switched = ::geteuid() == 0 && users.saver != 0;
    if (switched) {
        ASSERT_EQ(::setegid(users.saverGroup), 0);
        ASSERT_EQ(::seteuid(users.saver), 0);
    }
    action();
    if (switched) {
        ASSERT_EQ(::seteuid(0), 0);
        ASSERT_EQ(::setegid(0), 0);
    }
}

// Every path in the folders, and with recursive in the folders below them.
std::set<std::string> namesIn(std::initializer_list<fs::path> folders, bool recursive) {
    std::set<std::string> names;
    for (const fs::path& folder : folders) {
        if (recursive) {
            for (const auto& entry : fs::recursive_directory_iterator(folder))
                names.insert(entry.path().string());
        } else {
            for (const auto& entry : fs::directory_iterator(folder))
                names.insert(entry.path().string());
        }
    }
    return names;
}

// Puts the favourites file "1 old 3" into a folder that is neither sticky nor
// private (anyone may replace a file in it), owned by the saver or by another
// user, with the given mode.
void putInOpenFolder(const Users& users, const Folder& dir, const fs::path& file, bool ofSaver,
                     mode_t mode) {
    ::chmod(dir.path.c_str(), 0777);
    put(file, "1\r\nold\r\n3\r\n");
    users.own(file, ofSaver);
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
}

// What the saving user gets from a path: whether reading at start found a file,
// the entries it leaves ("[kept|1]" when none were read) and the outcome of
// saving A 7 there.
struct ReadAndSave {
    bool found = true;
    std::string read;
    std::string outcome;
};

ReadAndSave readThenSave(const Users& users, const fs::path& path) {
    std::vector<FavouriteEntry> read{{"kept", 1}};
    ReadAndSave result;
    asSaver(users, [&] {
        result.found = loadFavouritesFile(path.string(), read);
        result.outcome = saveOutcome(path, {{"A", 7}});
    });
    result.read = describe(read);
    return result;
}

} // namespace

// A save follows a link only when the link and every link after it belong to the
// user who saves and the last leads to a regular file of theirs; anything else is
// refused with "File access denied", and nothing changes. Reading at start
// follows the same rule: a refused link reads as no file.
TEST(UntrustedFiles, LinksAreFollowedOnlyToTheUsersOwnRegularFile) {
    const Users users;
    // What a case plants: the favourites path (a link) and the file it leads to.
    struct Planted {
        fs::path path;
        fs::path target;
    };
    // shared: a sticky world-writable folder; home: the saving user's own folder,
    // which holds their favourites file "MostUse.Tlv".
    using Plant =
        std::function<Planted(const Users&, const fs::path& shared, const fs::path& home)>;
    const auto link = [](const Users& u, const fs::path& to, const fs::path& at, bool bySaver) {
        fs::create_symlink(to, at);
        u.own(at, bySaver);
    };
    const struct {
        const char* name;
        bool needsOtherUser;
        bool followed;
        Plant plant;
    } cases[] = {
        {"another user's link to the user's own file", true, false,
         [&](const Users& u, const fs::path& shared, const fs::path& home) {
             link(u, home / "MostUse.Tlv", shared / "MostUse.Tlv", false);
             return Planted{shared / "MostUse.Tlv", home / "MostUse.Tlv"};
         }},
        {"the user's link to a FIFO", false, false,
         [&](const Users& u, const fs::path& shared, const fs::path&) {
             ::mkfifo((shared / "fifo").c_str(), 0666);
             u.own(shared / "fifo", true);
             link(u, shared / "fifo", shared / "MostUse.Tlv", true);
             return Planted{shared / "MostUse.Tlv", shared / "fifo"};
         }},
        {"the user's dangling link", false, false,
         [&](const Users& u, const fs::path& shared, const fs::path& home) {
             link(u, home / "missing", shared / "MostUse.Tlv", true);
             return Planted{shared / "MostUse.Tlv", home / "missing"};
         }},
        {"the user's link to another user's file", true, false,
         [&](const Users& u, const fs::path& shared, const fs::path&) {
             put(shared / "theirs", "1\r\nold\r\n3\r\n");
             u.own(shared / "theirs", false);
             link(u, shared / "theirs", shared / "MostUse.Tlv", true);
             return Planted{shared / "MostUse.Tlv", shared / "theirs"};
         }},
        {"the user's link through another user's link", true, false,
         [&](const Users& u, const fs::path& shared, const fs::path& home) {
             link(u, home / "MostUse.Tlv", shared / "middle", false);
             link(u, "middle", shared / "MostUse.Tlv", true);
             return Planted{shared / "MostUse.Tlv", home / "MostUse.Tlv"};
         }},
        {"the user's link to their own file", false, true,
         [&](const Users& u, const fs::path&, const fs::path& home) {
             link(u, home / "MostUse.Tlv", home / "link.Tlv", true);
             return Planted{home / "link.Tlv", home / "MostUse.Tlv"};
         }},
        {"the user's chain of links to their own file", false, true,
         [&](const Users& u, const fs::path&, const fs::path& home) {
             link(u, "MostUse.Tlv", home / "second.Tlv", true);
             link(u, home / "second.Tlv", home / "first.Tlv", true);
             return Planted{home / "first.Tlv", home / "MostUse.Tlv"};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsOtherUser && !users.other)
            continue;
        const Folder shared(true);
        const Folder home(false);
        users.own(home.path, true);
        put(home.path / "MostUse.Tlv", "1\r\nold\r\n3\r\n");
        users.own(home.path / "MostUse.Tlv", true);
        const Planted planted = c.plant(users, shared.path, home.path);

        const auto everything = [&] { return namesIn({shared.path, home.path}, false); };
        const auto namesBefore = everything();
        const fs::path linkTarget = fs::read_symlink(planted.path);
        const fs::file_type targetType = fs::symlink_status(planted.target).type();
        const std::string targetBytes =
            targetType == fs::file_type::regular ? contents(planted.target) : "";

        const auto [found, read, outcome] = readThenSave(users, planted.path);

        EXPECT_EQ(fs::read_symlink(planted.path), linkTarget) << "the link stays as it is";
        EXPECT_EQ(everything(), namesBefore) << "no file made or removed";
        if (c.followed) {
            EXPECT_TRUE(found);
            EXPECT_EQ(read, "[old|3]");
            EXPECT_EQ(outcome, "saved");
            EXPECT_EQ(contents(planted.target), "1\r\nA\r\n7\r\n");
        } else {
            EXPECT_FALSE(found) << "a refused link reads as no file";
            EXPECT_EQ(read, "[kept|1]");
            EXPECT_EQ(outcome, "File access denied");
            EXPECT_EQ(fs::symlink_status(planted.target).type(), targetType);
            if (targetType == fs::file_type::regular) {
                EXPECT_EQ(contents(planted.target), targetBytes);
            }
        }
    }
}

// Sets a file's time of last change a while back (without following a link).
void age(const fs::path& path, int seconds) {
    timespec times[2];
    ::clock_gettime(CLOCK_REALTIME, &times[0]);
    times[0].tv_sec -= seconds;
    times[1] = times[0];
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

// A save killed half-way leaves its temporary file
// ".telvaro-saving.MostUse.Tlv.XXXXXX" behind; the next save removes such a file
// of the user's once it is a minute old and no save still writes it (a writing
// save holds a lock on its file). Nothing else goes: not a file without the
// marker, which may be a copy the user made ("MostUse.Tlv.241231"), however
// much it looks like a temporary file of an earlier version.
TEST(UntrustedFiles, SaveRemovesOnlyItsOwnStaleTemporaryFiles) {
    const Users users;
    const Folder shared(true);
    const fs::path& dir = shared.path;
    const std::string marked = ".telvaro-saving.MostUse.Tlv.";
    const auto plant = [&](const std::string& name, bool bySaver, int ageSeconds = 120) {
        put(dir / name, "partial");
        users.own(dir / name, bySaver);
        age(dir / name, ageSeconds);
    };
    plant(marked + "Ab3xYz", true);                  // stale: removed
    plant(marked + "backup", true);                  // stale: removed
    plant(marked + "Qr7kLm", true);                  // a save in progress: kept
    plant(marked + "Nw5Nw5", true, 5);               // made a moment ago: kept
    plant(marked + "Ab3xY", true);                   // not the pattern: kept
    plant(marked + "Ab3xYz7", true);                 // kept
    plant(marked + "ab-3xY", true);                  // kept
    plant(".telvaro-saving.Other.Tlv.Ab3xYz", true); // another file's: kept
    // The user's own copies, whatever their names: kept.
    for (const char* copy :
         {"MostUse.Tlv.241231", "MostUse.Tlv.BACKUP", "MostUse.Tlv.backup", "MostUse.Tlv.Ab3xYz"})
        plant(copy, true);
    fs::create_symlink(dir / "MostUse.Tlv.Ab3xYz", dir / (marked + "Zz9Zz9")); // kept
    users.own(dir / (marked + "Zz9Zz9"), true);
    fs::create_directory(dir / (marked + "Dd4Dd4")); // kept
    age(dir / (marked + "Dd4Dd4"), 120);
    if (users.other)
        plant(marked + "Oo1Oo1", false); // another user's: kept
    put(dir / "MostUse.Tlv", "1\r\nold\r\n3\r\n");
    users.own(dir / "MostUse.Tlv", true);

    // The lock of a save still writing its temporary file.
    const int writing = ::open((dir / (marked + "Qr7kLm")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(writing, 0);
    ASSERT_EQ(::flock(writing, LOCK_EX), 0);

    std::string outcome;
    asSaver(users, [&] { outcome = saveOutcome(dir / "MostUse.Tlv", {{"A", 7}}); });
    ::close(writing);
    EXPECT_EQ(outcome, "saved");
    EXPECT_EQ(contents(dir / "MostUse.Tlv"), "1\r\nA\r\n7\r\n");
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir))
        left.insert(entry.path().filename().string());
    std::set<std::string> expected = {
        "MostUse.Tlv",
        marked + "Qr7kLm",
        marked + "Nw5Nw5",
        marked + "Ab3xY",
        marked + "Ab3xYz7",
        marked + "ab-3xY",
        ".telvaro-saving.Other.Tlv.Ab3xYz",
        "MostUse.Tlv.241231",
        "MostUse.Tlv.BACKUP",
        "MostUse.Tlv.backup",
        "MostUse.Tlv.Ab3xYz",
        marked + "Zz9Zz9",
        marked + "Dd4Dd4",
    };
    if (users.other)
        expected.insert(marked + "Oo1Oo1");
    EXPECT_EQ(left, expected);
}

// A link to a folder on the way to the favourites file, wherever it stands (in
// the path itself, or in the target of the user's own link), is followed only
// when it belongs to the user or to the superuser. Another user's is refused
// with "File access denied", by a save and by the reading at start alike, and
// nothing changes: no file written, no folder made behind it.
TEST(UntrustedFiles, FolderLinksOnTheWayBelongToTheUserOrTheSuperuser) {
    const Users users;
    // A user who is neither the saving user nor the superuser; no account needs
    // to exist for a link to belong to it.
    constexpr uid_t Stranger = 54321;
    const struct {
        const char* name;
        bool needsOtherUser;
        const char* linkOwner; // of the folder link shared/adir -> home/secret
        const char* path;      // what the save is given, below the user's home
        bool followed;
    } cases[] = {
        {"the user's link through another user's folder link", true, "stranger", "t/MostUse.Tlv",
         false},
        {"a path through another user's folder link", true, "stranger", "@SHARED@/adir/MostUse.Tlv",
         false},
        {"a missing folder behind another user's folder link", true, "stranger",
         "@SHARED@/adir/new/MostUse.Tlv", false},
        {"the user's link through the user's own folder link", false, "saver", "t/MostUse.Tlv",
         true},
        {"the user's link through the superuser's folder link", true, "root", "t/MostUse.Tlv",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsOtherUser && !users.other)
            continue;
        const Folder shared(true);
        const Folder home(false);
        users.own(home.path, true);
        for (const char* folder : {"secret", "t"}) {
            fs::create_directory(home.path / folder);
            users.own(home.path / folder, true);
        }
        const fs::path secret = home.path / "secret" / "MostUse.Tlv";
        put(secret, "1\r\nold\r\n3\r\n");
        users.own(secret, true);
        fs::create_symlink(home.path / "secret", shared.path / "adir");
        const std::string owner = c.linkOwner;
        if (::geteuid() == 0) {
            const uid_t uid = owner == "saver" ? users.saver : owner == "root" ? 0 : Stranger;
            ASSERT_EQ(::lchown((shared.path / "adir").c_str(), uid, 0), 0);
        }
        fs::create_symlink(shared.path / "adir" / "MostUse.Tlv", home.path / "t" / "MostUse.Tlv");
        users.own(home.path / "t" / "MostUse.Tlv", true);
        std::string given = c.path;
        if (given.starts_with("@SHARED@"))
            given.replace(0, 8, shared.path.string());
        else
            given = (home.path / given).string();

        const auto everything = [&] { return namesIn({shared.path, home.path}, true); };
        const auto namesBefore = everything();
        const auto [found, read, outcome] = readThenSave(users, given);
        EXPECT_EQ(everything(), namesBefore) << "no file or folder made or removed";
        if (c.followed) {
            EXPECT_TRUE(found);
            EXPECT_EQ(read, "[old|3]");
            EXPECT_EQ(outcome, "saved");
            EXPECT_EQ(contents(secret), "1\r\nA\r\n7\r\n");
        } else {
            EXPECT_FALSE(found) << "a refused link reads as no file";
            EXPECT_EQ(read, "[kept|1]");
            EXPECT_EQ(outcome, "File access denied");
            EXPECT_EQ(contents(secret), "1\r\nold\r\n3\r\n");
        }
    }
}

// A favourites file without its owner's write bit is not replaced, whoever
// saves, the superuser included, whom the permission check lets write anything:
// "File access denied", and the file stays as it is.
TEST(UntrustedFiles, AFileItsOwnerMayNotWriteIsNotReplaced) {
    const Users users;
    const struct {
        const char* name;
        bool needsRoot;
        bool bySuperuser; // saved by the superuser, else by the saving user
        bool fileOfSaver; // the file belongs to the saving user, else to another
        mode_t mode;
    } cases[] = {
        {"the user's read-only file", false, false, true, 0444},
        {"the superuser's read-only file, saved by the superuser", true, true, false, 0444},
        {"the user's read-only file, saved by the superuser", true, true, true, 0444},
        {"another user's file that only others may write", true, false, false, 0466},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && (::geteuid() != 0 || !users.other))
            continue;
        const Folder dir(false);
        const fs::path file = dir.path / "MostUse.Tlv";
        ASSERT_NO_FATAL_FAILURE(putInOpenFolder(users, dir, file, c.fileOfSaver, c.mode));
        std::string outcome;
        if (c.bySuperuser)
            outcome = saveOutcome(file, {{"A", 7}});
        else
            asSaver(users, [&] { outcome = saveOutcome(file, {{"A", 7}}); });
        EXPECT_EQ(outcome, "File access denied");
        EXPECT_EQ(contents(file), "1\r\nold\r\n3\r\n");
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.mode);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
    }
}

// The replacing file takes the permission bits of the file it replaces, never
// its setuid, setgid or sticky bit, whatever the umask.
TEST(UntrustedFiles, ModeOfAReplacedFile) {
    const Users users;
    const struct {
        mode_t mode;
        mode_t umask;
        mode_t expected;
    } cases[] = {
        // mode, umask, mode after the save
        {0640, 022, 0640},  {0666, 022, 0666}, {06755, 022, 0755},
        {01644, 022, 0644}, {0666, 077, 0666}, {02776, 022, 0776},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << std::oct << "mode " << c.mode << ", umask " << c.umask);
        const Folder dir(false);
        const fs::path file = dir.path / "MostUse.Tlv";
        ASSERT_NO_FATAL_FAILURE(putInOpenFolder(users, dir, file, true, c.mode));
        std::string outcome;
        asSaver(users, [&] {
            const mode_t before = ::umask(c.umask);
            outcome = saveOutcome(file, {{"A", 7}});
            ::umask(before);
        });
        EXPECT_EQ(outcome, "saved");
        EXPECT_EQ(contents(file), "1\r\nA\r\n7\r\n");
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, c.expected) << std::oct << (info.st_mode & 07777);
        EXPECT_EQ(info.st_uid, users.saver);
    }
}

// Another user's favourites file, in a folder anyone may write, is not taken
// from them: a save cannot give the new file back to its owner, so it refuses
// with "File access denied" before writing anything.
TEST(UntrustedFiles, AnotherUsersFileIsNotTakenOver) {
    const Users users;
    if (!users.other)
        GTEST_SKIP() << "needs a second user (run as root)";
    for (const mode_t mode : {0666, 0664, 0646}) {
        SCOPED_TRACE(::testing::Message() << std::oct << "mode " << mode);
        const Folder dir(false);
        const fs::path file = dir.path / "MostUse.Tlv";
        ASSERT_NO_FATAL_FAILURE(putInOpenFolder(users, dir, file, false, mode));
        std::string outcome;
        asSaver(users, [&] { outcome = saveOutcome(file, {{"A", 7}}); });
        EXPECT_EQ(outcome, "File access denied");
        EXPECT_EQ(contents(file), "1\r\nold\r\n3\r\n");
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, users.otherUid);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
    }
}

// Owner, group and mode of a path, as "uid:gid 0mode".
std::string ownerOf(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    return std::to_string(info.st_uid) + ":" + std::to_string(info.st_gid) + " " +
           (std::ostringstream() << std::oct << (info.st_mode & 07777)).str();
}

// The superuser saving a user's favourites (sudo -E, su -m, a portable copy in
// the user's folder) leaves them the user's: a replaced file keeps its owner,
// group and mode, and in a user's empty home the folders made on the way and
// the new file belong to the home's owner and group, so that the user's next
// save, and every other program's settings, still work.
TEST(UntrustedFiles, TheSuperuserLeavesTheUsersFilesTheirs) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser";
    // Owners no account has, so that nothing else can give the same ids.
    constexpr uid_t User = 54321;
    constexpr gid_t Group = 54322;
    const std::string user = std::to_string(User) + ":" + std::to_string(Group);
    const mode_t before = ::umask(022);

    {
        SCOPED_TRACE("over a user's file");
        const Folder home(false);
        ASSERT_EQ(::chown(home.path.c_str(), User, Group), 0);
        const fs::path file = home.path / "MostUse.Tlv";
        put(file, "1\r\nold\r\n3\r\n");
        ASSERT_EQ(::chown(file.c_str(), User, Group + 1), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0620), 0);
        EXPECT_EQ(saveOutcome(file, {{"A", 7}}), "saved");
        EXPECT_EQ(contents(file), "1\r\nA\r\n7\r\n");
        EXPECT_EQ(ownerOf(file), std::to_string(User) + ":" + std::to_string(Group + 1) + " 620");
    }
    {
        SCOPED_TRACE("in a user's empty home");
        const Folder home(false);
        ASSERT_EQ(::chown(home.path.c_str(), User, Group), 0);
        const fs::path file = home.path / ".config" / "telvaro" / "MostUse.Tlv";
        EXPECT_EQ(saveOutcome(file, {{"A", 7}}), "saved");
        EXPECT_EQ(contents(file), "1\r\nA\r\n7\r\n");
        EXPECT_EQ(ownerOf(home.path / ".config"), user + " 700");
        EXPECT_EQ(ownerOf(home.path / ".config" / "telvaro"), user + " 700");
        EXPECT_EQ(ownerOf(file), user + " 644");
    }
    {
        SCOPED_TRACE("in the superuser's own folder");
        const Folder mine(false);
        const fs::path file = mine.path / "made" / "MostUse.Tlv";
        EXPECT_EQ(saveOutcome(file, {{"A", 7}}), "saved");
        EXPECT_EQ(ownerOf(mine.path / "made"), "0:0 700");
        EXPECT_EQ(ownerOf(file), "0:0 644");
    }
    ::umask(before);
}

// The reader takes at most the first FavouritesReadLimit bytes of a favourites
// file and treats the rest as absent: twelve short entries are far below that,
// and a file of any size starts in the time and memory of a small one.
TEST(UntrustedFiles, ReadsABoundedPrefixOnly) {
    constexpr std::size_t Limit = FavouritesReadLimit;
    static_assert(Limit >= 64 * 1024 && Limit <= 1024 * 1024);
    // "1\r\n", the name, "\r\n" and a code of three digits fill the limit exactly.
    const std::string name(Limit - 8, 'x');
    const std::string shown = std::to_string(name.size());
    const struct {
        const char* what;
        std::string bytes;
        std::string entries; // each name shown as its length
    } cases[] = {
        {"ending at the limit", "1\r\n" + name + "\r\n123", "[" + shown + "|123]"},
        {"a digit past it", "1\r\n" + name + "\r\n1234\r\n", "[" + shown + "|123]"},
        {"a name past it", "1\r\n" + name + "xxxxxxxx\r\n7\r\n",
         "[" + std::to_string(Limit - 3) + "|0]"},
    };
    const Folder dir(false);
    const fs::path path = dir.path / "MostUse.Tlv";
    const auto lengths = [](const std::vector<FavouriteEntry>& entries) {
        std::string s;
        for (const FavouriteEntry& e : entries)
            s += "[" + std::to_string(e.Name.size()) + "|" + std::to_string(e.Code) + "]";
        return s;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(path, c.bytes);
        std::vector<FavouriteEntry> read;
        ASSERT_TRUE(loadFavouritesFile(path.string(), read));
        EXPECT_EQ(lengths(read), c.entries);
        EXPECT_EQ(lengths(parseFavourites(c.bytes)), c.entries) << "the same from memory";
    }

    // A sparse file of 1 GiB: an entry, then nothing but zero bytes (which the
    // reading of a number skips) up to a code at its very end.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string head = "1\r\nA\r\n";
    const std::string tail = "7\r\n";
    constexpr off_t Size = off_t{1} << 30;
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), Size - static_cast<off_t>(tail.size())),
              static_cast<ssize_t>(tail.size()));
    ::close(fd);
    std::vector<FavouriteEntry> read;
    ASSERT_TRUE(loadFavouritesFile(path.string(), read));
    EXPECT_EQ(describe(read), "[A|0]") << "the code lies beyond the limit";
}
