// Reports on a terminal: control characters from the input or the arguments are
// shown as escapes there, and go out byte for byte to a file or a pipe.
#include "cli/terminal_text.h"
#include "process_helpers.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace telvaro::test;
using telvaro::cli::terminalText;

TEST(TerminalText, ControlCharactersBecomeEscapes) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        std::string shown;
    } cases[] = {
        {"plain ASCII ~ \\ '", "plain ASCII ~ \\ '"},
        {"\033]0;TITLE\007", "\\033]0;TITLE\\a"},
        {"\a\b\t\n\v\f\r", "\\a\\b\\t\\n\\v\\f\\r"},
        {"\0"s + "1\x01\x1f\x7f", "\\0001\\001\\037\\177"},
        {"길이 섭씨[℃] μ Δ ²", "길이 섭씨[℃] μ Δ ²"},
        // The C1 controls U+0080..U+009F (here CSI, U+009B), byte by byte.
        {"\xc2\x9b"
         "2J",
         "\\302\\2332J"},
        {"\xc2\xa0|\xdf\xbf", "\xc2\xa0|\xdf\xbf"},
        // Bytes that are not well-formed UTF-8: a lone continuation byte, a cut
        // sequence, overlong forms, a surrogate, beyond U+10FFFF, 0xFE and 0xFF.
        {"\x80", "\\200"},
        {"\xea\xb8", "\\352\\270"},
        {"\xea\xb8"
         "x",
         "\\352\\270x"},
        {"\xc0\xaf\xe0\x80\xaf", "\\300\\257\\340\\200\\257"},
        {"\xed\xa0\x80", "\\355\\240\\200"},
        {"\xf4\x90\x80\x80", "\\364\\220\\200\\200"},
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
        {"\xfe\xff", "\\376\\377"},
        // The bidirectional controls, which reorder what the terminal shows:
        // the marks U+200E and U+200F, the embeddings and overrides U+202A..U+202E
        // and the isolates U+2066..U+2069, byte by byte; their neighbours stay.
        {"a\u200e\u200fb", "a\\342\\200\\216\\342\\200\\217b"},
        {"\u202a\u202b\u202c\u202d\u202e",
         "\\342\\200\\252\\342\\200\\253\\342\\200\\254\\342\\200\\255\\342\\200\\256"},
        {"\u2066\u2067\u2068\u2069",
         "\\342\\201\\246\\342\\201\\247\\342\\201\\250\\342\\201\\251"},
        {"\u200d\u2010\u2029\u202f\u2065\u206a", "\u200d\u2010\u2029\u202f\u2065\u206a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.text));
        EXPECT_EQ(terminalText(c.text), c.shown);
    }
}

// Where the program's standard error goes.
enum class Stderr { Terminal, Pipe };

struct StderrRun {
    int status = -1;
    std::string err;
};

// Reads what the other end has written until it is closed.
std::string drain(int fd) {
    std::string text;
    char block[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 10000) <= 0)
            break; // nothing for 10 s: give up rather than hang
        const ssize_t n = read(fd, block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // a closed pipe reads 0, a pseudo-terminal EIO
        text.append(block, static_cast<std::size_t>(n));
    }
    return text;
}

// Runs the program with standard input from a file holding `input`, standard
// output to /dev/null and standard error to a pseudo-terminal (in raw mode, so
// that the terminal passes every byte as written) or a pipe.
StderrRun runWithStderr(const std::vector<std::string>& args, const std::string& input,
                        Stderr kind) {
    StderrRun run;
    char inPath[] = "/tmp/telvaro-cli-tty-XXXXXX";
    const int inFd = mkstemp(inPath);
    if (inFd < 0)
        return run;
    if (write(inFd, input.data(), input.size()) != static_cast<ssize_t>(input.size()))
        return run;
    close(inFd);

    int readEnd = -1, writeEnd = -1;
    if (kind == Stderr::Terminal) {
        termios raw{};
        cfmakeraw(&raw);
        if (openpty(&readEnd, &writeEnd, nullptr, &raw, nullptr) != 0)
            return run;
    } else {
        int fds[2];
        if (pipe(fds) != 0)
            return run;
        readEnd = fds[0];
        writeEnd = fds[1];
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, 2);
    posix_spawn_file_actions_addclose(&actions, readEnd);
    posix_spawn_file_actions_addclose(&actions, writeEnd);

    std::vector<std::string> argStrings = cliCommandLine(args);
    const std::vector<char*> argv = nullTerminated(argStrings);

    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(writeEnd);
    if (started) {
        run.err = drain(readEnd);
        run.status = waitForExit(pid);
    }
    close(readEnd);
    unlink(inPath);
    return run;
}

TEST(Program, ReportsOnATerminalShowControlCharactersAsEscapes) {
    using namespace std::string_literals;
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string exact;    // to a pipe (and a file): the bytes as they are
        std::string terminal; // to a terminal
        int status;
    } cases[] = {
        {{"convert", "1", "0", "1"},
         "\033]0;TITLE\007\n",
         "telvaro-cli: '\033]0;TITLE\007' is not a valid floating point value.\n",
         "telvaro-cli: '\\033]0;TITLE\\a' is not a valid floating point value.\n",
         1},
        {{"convert", "1", "0", "1"},
         "1\t\0\x7f\xc2\x9b\xff 길이\r\n"s,
         "telvaro-cli: '1\t\0\x7f\xc2\x9b\xff 길이' is not a valid floating point value.\n"s,
         "telvaro-cli: '1\\t\\000\\177\\302\\233\\377 길이' is not a valid floating point "
         "value.\n",
         1},
        {{"convert", "길이\033[2J", "0", "1"},
         "",
         "telvaro-cli: unknown measure '길이\033[2J'; 'telvaro-cli measures' lists the codes, "
         "captions and measure-list names\n",
         "telvaro-cli: unknown measure '길이\\033[2J'; 'telvaro-cli measures' lists the codes, "
         "captions and measure-list names\n",
         2},
        {{"convert", "길이", "0", "\033[31mkm"},
         "",
         "telvaro-cli: unknown unit '\033[31mkm' for measure 1 (길이); 'telvaro-cli units 1' "
         "lists its rows and labels\n",
         "telvaro-cli: unknown unit '\\033[31mkm' for measure 1 (길이); 'telvaro-cli units 1' "
         "lists its rows and labels\n",
         2},
        // A unit name that the terminal would show turned round (a typo of km: the
        // finder leaves out the control, and km itself would convert).
        {{"convert", "길이", "0", "\u202ekmz"},
         "",
         "telvaro-cli: unknown unit '\u202ekmz' for measure 1 (길이); 'telvaro-cli units 1' "
         "lists its rows and labels\n",
         "telvaro-cli: unknown unit '\\342\\200\\256kmz' for measure 1 (길이); 'telvaro-cli "
         "units 1' lists its rows and labels\n",
         2},
        {{"\033c"},
         "",
         "telvaro-cli: unknown command '\033c'; try 'telvaro-cli --help'\n",
         "telvaro-cli: unknown command '\\033c'; try 'telvaro-cli --help'\n",
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args) + " < " + ::testing::PrintToString(c.input));
        const StderrRun terminal = runWithStderr(c.args, c.input, Stderr::Terminal);
        EXPECT_EQ(terminal.err, c.terminal);
        EXPECT_EQ(terminal.status, c.status);
        const StderrRun piped = runWithStderr(c.args, c.input, Stderr::Pipe);
        EXPECT_EQ(piped.err, c.exact);
        EXPECT_EQ(piped.status, c.status);
    }
}

// A long report goes to the terminal in pieces; no escape is cut or lost.
TEST(Program, LongReportsOnATerminal) {
    std::string line, shown;
    for (int i = 0; i < 20000; ++i) {
        line += "\033[H한";
        shown += "\\033[H한";
    }
    const StderrRun terminal =
        runWithStderr({"convert", "1", "0", "1"}, line + "\n", Stderr::Terminal);
    EXPECT_TRUE(terminal.err ==
                "telvaro-cli: '" + shown + "' is not a valid floating point value.\n");
    EXPECT_EQ(terminal.status, 1);
}

} // namespace
