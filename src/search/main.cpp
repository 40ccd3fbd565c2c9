// telvaro-search-provider: the desktop's search service, started by the session
// bus when a shell first asks it something.
//
//   telvaro-search-provider [--idle-seconds N]
#include "engine/number_text.h"
#include "service.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// The window program lives beside this one (lib/telvaro/ when installed, bin/ in
// the build tree).
std::string windowProgramBeside() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return "telvaro";
    std::string program(path, static_cast<std::size_t>(length));
    program.erase(program.rfind('/') + 1);
    return program + "telvaro";
}

} // namespace

int main(int argc, char** argv) {
    telvaro::search::ServiceOptions options;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        if (std::strcmp(argv[i], "--idle-seconds") == 0 && i + 1 < argc) {
            const unsigned long seconds = std::strtoul(argv[++i], &end, 10);
            if (*end == '\0' && seconds > 0 && seconds <= 3600) {
                options.idleSeconds = static_cast<unsigned>(seconds);
                continue;
            }
        }
        std::fprintf(stderr, "usage: telvaro-search-provider [--idle-seconds 1..3600]\n");
        return 2;
    }
    options.windowProgram = windowProgramBeside();
    options.decimalSeparator = telvaro::localeDecimalSeparator();
    return telvaro::search::runService(options);
}
