// The bash completion, run in bash against the real program: what it offers
// after the words typed so far. bash-completion's _init_completion is stood in
// for by one that takes the words given here.
#include "cli_harness.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace telvaro::cli::test {
namespace {

// The candidates the completion offers for the last of `typed` (the words after
// the program's name), as the shell would insert them.
std::vector<std::string> offered(const std::vector<std::string>& typed) {
    char path[] = "/tmp/telvaro-cli-completion-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return {};
    std::string script = "source '" TELVARO_CLI_COMPLETION "'\n"
                         "_init_completion() {\n"
                         "    words=('" TELVARO_CLI_PATH "' \"${typed[@]}\")\n"
                         "    cword=$((${#words[@]} - 1))\n"
                         "    cur=${words[cword]}\n"
                         "}\n"
                         "typed=(";
    for (const std::string& word : typed) {
        script += " '";
        script += word; // the cases hold no quote
        script += '\'';
    }
    script += " )\n_telvaro_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const bool written =
        write(fd, script.data(), script.size()) == static_cast<ssize_t>(script.size());
    close(fd);
    std::vector<std::string> candidates;
    if (written) {
        // bash-completion is not needed: `complete` is bash's own.
        const std::string command = std::string("bash --norc --noprofile ") + path;
        if (std::FILE* shell = popen(command.c_str(), "r")) {
            candidates = lines(readAll(shell));
            pclose(shell);
        }
    }
    unlink(path);
    candidates.erase(std::remove(candidates.begin(), candidates.end(), ""), candidates.end());
    return candidates;
}

bool has(const std::vector<std::string>& candidates, const std::string& word) {
    return std::find(candidates.begin(), candidates.end(), word) != candidates.end();
}

TEST(Completion, UnitNamesWithAndWithoutAMeasure) {
#ifdef TELVARO_CLI_LAUNCHER
    GTEST_SKIP() << "the completion runs the program itself, which needs the emulator here";
#endif
    // The first argument: measures, and the units the word finds.
    const std::vector<std::string> first = offered({"convert", "ㄷㅂ"});
    EXPECT_TRUE(has(first, "단보")) << ::testing::PrintToString(first);
    EXPECT_TRUE(has(offered({"convert", "온"}), "온도"));

    // TO after a unit without a measure: the units of its measure, by beginning.
    const std::vector<std::string> area = offered({"convert", "평", "m"});
    EXPECT_TRUE(has(area, "m²")) << ::testing::PrintToString(area);
    EXPECT_FALSE(has(area, "mile")) << "a unit of length beside 평";
    const std::vector<std::string> all = offered({"convert", "평", ""});
    EXPECT_TRUE(has(all, "정보") && has(all, "ft²")) << ::testing::PrintToString(all);

    // A name of several units: the units of each measure it names.
    const std::vector<std::string> gallon = offered({"convert", "gal", "li"});
    EXPECT_TRUE(has(gallon, "liter")) << ::testing::PrintToString(gallon);

    // The value first: FROM by what it finds, then TO beside it.
    EXPECT_TRUE(has(offered({"convert", "26.2", "mil"}), "mile"));
    const std::vector<std::string> length = offered({"convert", "26.2", "mile", "k"});
    EXPECT_TRUE(has(length, "km")) << ::testing::PrintToString(length);

    // With a measure, as before: its units.
    EXPECT_EQ(offered({"convert", "길이", "k"}), (std::vector<std::string>{"km", "kpc"}));
    // table FROM: values follow, nothing to offer.
    EXPECT_TRUE(offered({"table", "돈", ""}).empty());
}

} // namespace
} // namespace telvaro::cli::test
