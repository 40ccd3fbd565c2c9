// Where the favourites file lives: beside a portable copy, in the user's
// configuration folder for an installed one, that folder as the XDG
// base-directory rules give it.
#include "favourites/favourites_location.h"
#include "favourites_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace telvaro;
using namespace telvaro::test;

namespace {

// Sets (or, with nullopt, unsets) an environment variable until destroyed.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~Variable() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

std::string passwordDatabaseHome() {
    const passwd* entry = ::getpwuid(::geteuid());
    return entry != nullptr ? entry->pw_dir : "";
}

} // namespace

TEST(FavouritesLocation, ConfigurationFolderByTheXdgRules) {
    const std::string passwd = passwordDatabaseHome();
    ASSERT_FALSE(passwd.empty());
    const std::string passwdConfig = (passwd == "/" ? std::string() : passwd) + "/.config";
    const std::optional<std::string> unset;
    const struct {
        const char* what;
        std::optional<std::string> configHome;
        std::optional<std::string> home;
        std::string expected;
    } cases[] = {
        {"absolute XDG_CONFIG_HOME", "/srv/conf", "/home/u", "/srv/conf"},
        {"trailing separator", "/srv/conf/", "/home/u", "/srv/conf"},
        {"relative XDG_CONFIG_HOME is ignored", "relative/conf", "/home/u", "/home/u/.config"},
        {"empty XDG_CONFIG_HOME", "", "/home/u", "/home/u/.config"},
        {"unset XDG_CONFIG_HOME", unset, "/home/u/", "/home/u/.config"},
        {"HOME unset", unset, unset, passwdConfig},
        {"HOME empty", unset, "", passwdConfig},
        {"HOME relative", unset, "home/u", passwdConfig},
        {"HOME the root folder", unset, "/", "/.config"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Variable configHome("XDG_CONFIG_HOME", c.configHome);
        const Variable home("HOME", c.home);
        EXPECT_EQ(userConfigHome(), c.expected);
        EXPECT_EQ(userConfigHome().rfind("//", 0), std::string::npos);
    }
}

// An installed copy (the marker file beside it) keeps its favourites in the
// configuration folder even where it could write beside itself, as the superuser
// can in /usr/lib/telvaro; a portable copy or the build tree keeps them beside
// the program while it can create files there. The folder is "telvaro" whatever
// the program's file is called.
TEST(FavouritesLocation, InstalledCopiesNeverWriteIntoTheirInstallation) {
    const TempFolder folder("location");
    const fs::path& program = folder.path;
    const Variable configHome("XDG_CONFIG_HOME", "/srv/conf");
    const std::string inConfig = "/srv/conf/telvaro/MostUse.Tlv";

    EXPECT_EQ(favouritesFilePath(program.string()), (program / "MostUse.Tlv").string())
        << "a portable copy";
    EXPECT_EQ(favouritesFilePath("/proc"), inConfig) << "a portable copy in a read-only folder";
    std::ofstream(program / "telvaro.installed") << "installed\n";
    EXPECT_EQ(favouritesFilePath(program.string()), inConfig) << "an installed copy";
    EXPECT_EQ(fs::directory_iterator(program)->path().filename(), "telvaro.installed")
        << "nothing else made in the program's folder";
    {
        const Variable noConfig("XDG_CONFIG_HOME", std::nullopt);
        const Variable noHome("HOME", "/home/u");
        EXPECT_EQ(favouritesFilePath(program.string()), "/home/u/.config/telvaro/MostUse.Tlv");
    }
}
