// Running telvaro-cli as a process of its own: its command line, as posix_spawn
// takes it, and its exit status. The tests that include it are built with
// TELVARO_CLI_PATH, and in a cross build TELVARO_CLI_LAUNCHER, the emulator.
#pragma once

#include <cerrno>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

namespace telvaro::test {

// The program's command line with the given arguments; the emulator first in a
// cross build.
inline std::vector<std::string> cliCommandLine(const std::vector<std::string>& args) {
#ifdef TELVARO_CLI_LAUNCHER
    std::vector<std::string> line = {TELVARO_CLI_LAUNCHER, TELVARO_CLI_PATH};
#else
    std::vector<std::string> line = {TELVARO_CLI_PATH};
#endif
    line.insert(line.end(), args.begin(), args.end());
    return line;
}

// The strings as an argument or environment vector: their pointers, then a null
// pointer. Valid while the strings live unchanged.
inline std::vector<char*> nullTerminated(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for the process to end: its exit status, or 128 + the signal that ended
// it.
inline int waitForExit(pid_t pid) {
    int wstatus = 0;
    while (waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

} // namespace telvaro::test
