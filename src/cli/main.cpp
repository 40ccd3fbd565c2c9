// telvaro-cli: the command-line tool; see cli.h.
#include "cli/cli.h"
#include "engine/number_text.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status =
        telvaro::cli::run(args, stdin, stdout, stderr, telvaro::localeDecimalSeparator());
    // run() has flushed its output; an error that shows only when the stream is
    // closed must not go unnoticed either.
    if (std::fclose(stdout) != 0 && status == telvaro::cli::ExitSuccess) {
        std::fputs("telvaro-cli: cannot write standard output\n", stderr);
        return telvaro::cli::ExitFailure;
    }
    return status;
}
