// The real telvaro-cli program: standard streams, exit status, and the start-up
// that main() adds (the locale's separator, closing standard output).
#include "catalogue/catalogue.h"
#include "process_helpers.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using namespace telvaro::test;

struct ProcessResult {
    int status = -1; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

std::string readFile(const std::string& path) {
    std::string text;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char block[65536];
        std::size_t n;
        while ((n = std::fread(block, 1, sizeof block, f)) > 0)
            text.append(block, n);
        std::fclose(f);
    }
    return text;
}

// A folder of its own for one run of the program, removed with what it holds at
// the end: "in" holds the standard input, "out" and "err" receive the output.
struct RunFiles {
    RunFiles(std::string folder, const std::string& input) : dir(std::move(folder)) {
        if (mkdtemp(dir.data()) == nullptr) {
            dir.clear();
            return;
        }
        inPath = dir + "/in";
        outPath = dir + "/out";
        errPath = dir + "/err";
        if (std::FILE* f = std::fopen(inPath.c_str(), "wb")) {
            std::fwrite(input.data(), 1, input.size(), f);
            std::fclose(f);
        }
    }
    RunFiles(const RunFiles&) = delete;
    RunFiles& operator=(const RunFiles&) = delete;
    ~RunFiles() {
        if (dir.empty())
            return;
        for (const std::string& path : {inPath, outPath, errPath})
            unlink(path.c_str());
        rmdir(dir.c_str());
    }

    bool made() const { return !dir.empty(); }

    std::string dir; // a mkdtemp template until made
    std::string inPath, outPath, errPath;
};

// How the program's standard output is set up.
enum class Stdout { Captured, DevFull, Closed, IntoStderr };

// Runs the program with the given arguments, standard input from a file holding
// `input`, and standard output and error captured in files.
ProcessResult runProgram(const std::vector<std::string>& args, const std::string& input = {},
                         Stdout stdoutKind = Stdout::Captured,
                         const std::vector<std::string>& env = {}) {
    const RunFiles files("/tmp/telvaro-cli-test-XXXXXX", input);
    if (!files.made())
        return {};
    const std::string& inPath = files.inPath;
    const std::string& outPath = files.outPath;
    const std::string& errPath = files.errPath;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    switch (stdoutKind) {
    case Stdout::Captured:
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        break;
    case Stdout::DevFull:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case Stdout::Closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    case Stdout::IntoStderr:
        break;
    }
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    if (stdoutKind == Stdout::IntoStderr)
        posix_spawn_file_actions_adddup2(&actions, 2, 1);

    std::vector<std::string> argStrings = cliCommandLine(args);
    const std::vector<char*> argv = nullTerminated(argStrings);

    // The environment without any locale settings, plus what the test adds.
    std::vector<std::string> envStrings;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        if (entry.rfind("LC_", 0) != 0 && entry.rfind("LANG", 0) != 0)
            envStrings.push_back(entry);
    }
    envStrings.insert(envStrings.end(), env.begin(), env.end());
    const std::vector<char*> envp = nullTerminated(envStrings);

    ProcessResult result;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        result.status = waitForExit(pid);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = readFile(outPath);
    result.err = readFile(errPath);
    return result;
}

} // namespace

TEST(Program, ConvertsArgumentsAndStandardInput) {
    const ProcessResult args = runProgram({"convert", "1", "mile", "km", "1"});
    EXPECT_EQ(args.out, "1.609344\t1.6093E+000\n");
    EXPECT_EQ(args.err, "");
    EXPECT_EQ(args.status, 0);

    const ProcessResult lines =
        runProgram({"convert", "온도", "섭씨[℃]", "화씨[℉]"}, "100\r\n12a\n\n37");
    EXPECT_EQ(lines.out, "212\t2.1200E+002\n\n\n98.6\t9.8600E+001\n");
    EXPECT_EQ(lines.err, "telvaro-cli: '12a' is not a valid floating point value.\n");
    EXPECT_EQ(lines.status, 1);
}

TEST(Program, ReportsStandInPlaceWhenBothStreamsShareAFile) {
    std::string input;
    for (int i = 0; i < 20000; ++i)
        input += i == 10000 ? "bad\n" : "1\n";
    const ProcessResult r =
        runProgram({"convert", "1", "mile", "km"}, input + "x\n1\n", Stdout::IntoStderr);
    std::string expected;
    for (int i = 0; i < 20000; ++i)
        expected += i == 10000 ? "\ntelvaro-cli: 'bad' is not a valid floating point value.\n"
                               : "1.609344\t1.6093E+000\n";
    expected += "\ntelvaro-cli: 'x' is not a valid floating point value.\n1.609344\t1.6093E+000\n";
    EXPECT_TRUE(r.err == expected);
    EXPECT_EQ(r.status, 1);
}

TEST(Program, UsageErrorsAndInformation) {
    // furlongs, a name of furlong, converts; a typo of it is no name.
    const ProcessResult furlongs = runProgram({"convert", "길이", "furlongs", "km", "1"});
    EXPECT_EQ(furlongs.out, "0.2011684\t2.0117E-001\n");
    EXPECT_EQ(furlongs.status, 0);
    const ProcessResult unknown = runProgram({"convert", "길이", "furlongz", "km", "1"});
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "telvaro-cli: unknown unit 'furlongz' for measure 1 (길이); "
                           "'telvaro-cli units 1' lists its rows and labels\n");
    EXPECT_EQ(unknown.status, 2);

    const ProcessResult none = runProgram({});
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "telvaro-cli: no command given; try 'telvaro-cli --help'\n");
    EXPECT_EQ(none.status, 2);

    const ProcessResult help = runProgram({"--help"});
    EXPECT_EQ(help.out.rfind("Usage: telvaro-cli ", 0), 0u);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.status, 0);

    const ProcessResult version = runProgram({"--version"});
    EXPECT_EQ(version.out, "telvaro-cli 1.20\n");
    EXPECT_EQ(version.status, 0);

    const ProcessResult measures = runProgram({"measures"});
    EXPECT_EQ(measures.out.substr(0, measures.out.find('\n')),
              "1\t길이\t길이\t1\tlinear\t" + std::to_string(telvaro::findMeasure(1)->rowCount()));
    EXPECT_EQ(measures.status, 0);
}

TEST(Program, OutputThatCannotBeWrittenFails) {
    const struct {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"convert", "1", "mile", "km", "1"}, ""},
        {{"convert", "1", "mile", "km"}, "1\n2\n"},
        {{"measures"}, ""},
        {{"--version"}, ""},
    };
    for (const auto& c : cases) {
        for (const Stdout kind : {Stdout::DevFull, Stdout::Closed}) {
            SCOPED_TRACE(::testing::PrintToString(c.args) +
                         (kind == Stdout::DevFull ? " > /dev/full" : " >&-"));
            const ProcessResult r = runProgram(c.args, c.input, kind);
            EXPECT_NE(r.status, 0);
            EXPECT_EQ(r.err.rfind("telvaro-cli: cannot write standard output", 0), 0u) << r.err;
        }
    }
}

// Compiles a locale whose decimal separator is "," (and whose thousands
// separator is ".") into a directory of its own, found through LOCPATH.
std::string commaLocaleDirectory() {
    static const std::string dir = [] {
        char path[] = "/tmp/telvaro-cli-locale-XXXXXX";
        if (mkdtemp(path) == nullptr)
            return std::string();
        const std::string base = path;
        if (std::FILE* f = std::fopen((base + "/comma.src").c_str(), "w")) {
            std::fputs("LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\n"
                       "END LC_NUMERIC\n",
                       f);
            std::fclose(f);
        }
        const std::string command = "localedef -c -i " + base + "/comma.src -f ANSI_X3.4-1968 " +
                                    base + "/comma >/dev/null 2>&1";
        // localedef warns about the categories left out, and says so in its exit
        // status; the locale is written all the same, so the status is not looked at.
        [[maybe_unused]] const int status = std::system(command.c_str());
        return access((base + "/comma/LC_NUMERIC").c_str(), R_OK) == 0 ? base : std::string();
    }();
    return dir;
}

TEST(Program, DecimalSeparatorFromTheLocale) {
    const std::vector<std::string> args = {"convert", "1", "in(inch)", "cm", "1", "2,5", "1.5"};
    // Without locale settings, or with a locale that is not installed, it is ".".
    for (const std::vector<std::string>& env :
         {std::vector<std::string>{}, {"LC_ALL=C"}, {"LANG=xx_YY.UTF-8"}}) {
        SCOPED_TRACE(::testing::PrintToString(env));
        const ProcessResult r = runProgram(args, "", Stdout::Captured, env);
        EXPECT_EQ(r.out, "2.54\t2.5400E+000\n\n3.81\t3.8100E+000\n");
        EXPECT_EQ(r.err, "telvaro-cli: '2,5' is not a valid floating point value.\n");
        EXPECT_EQ(r.status, 1);
    }

    const std::string locales = commaLocaleDirectory();
    if (locales.empty())
        GTEST_SKIP() << "localedef could not build a test locale";
    for (const char* setting : {"LC_ALL=comma", "LC_NUMERIC=comma", "LANG=comma"}) {
        SCOPED_TRACE(setting);
        // glibc's newlocale() keeps a copy of LOCPATH it never frees; a leak
        // checker in a sanitizer build must not count it against the program.
        const ProcessResult r =
            runProgram(args, "", Stdout::Captured,
                       {"LOCPATH=" + locales, setting, "LSAN_OPTIONS=detect_leaks=0"});
        EXPECT_EQ(r.out, "2,54\t2,5400E+000\n6,35\t6,3500E+000\n\n");
        EXPECT_EQ(r.err, "telvaro-cli: '1.5' is not a valid floating point value.\n");
        EXPECT_EQ(r.status, 1);
    }
}

// The finder's commands through the real program, Hangul and NFKC included.
TEST(Program, FindsUnitsByName) {
    const ProcessResult find = runProgram({"find", "ㄷㅂ"});
    EXPECT_EQ(find.status, 0);
    EXPECT_EQ(find.out, "2\t면적\t19\t단보\n");
    EXPECT_EQ(find.err, "");

    const ProcessResult convert = runProgram({"convert", "평", "㎡"}, "3\n");
    EXPECT_EQ(convert.status, 0);
    EXPECT_EQ(convert.out, "9.917355\t9.9174E+000\n");

    const ProcessResult table = runProgram({"table", "온도", "celsius", "100"});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out.rfind("0\t섭씨[℃]\t100\t1.0000E+002\n1\t화씨[℉]\t212\t", 0), 0u)
        << table.out;

    const ProcessResult nothing = runProgram({"find", "zzzzzz"});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_EQ(nothing.out, "");
}

// What a run with a pseudo-terminal gives: what the terminal was shown, standard
// output, and standard error where it went to a file.
struct TerminalRun {
    int status = -1;
    std::string shown;
    std::string out;
    std::string err;
};

// Runs the program with standard input, standard error or both on a
// pseudo-terminal (which does not echo, and passes output bytes as written), the
// others in files. `typed` is typed at the terminal, or is the input file;
// endKey is the terminal's end-of-input key.
TerminalRun runAtTerminal(const std::vector<std::string>& args, const std::string& typed,
                          bool inputAtTerminal, bool errorAtTerminal, cc_t endKey = 4) {
    TerminalRun run;
    const RunFiles files("/tmp/telvaro-cli-pty-XXXXXX", typed);
    if (!files.made())
        return run;
    const std::string& inPath = files.inPath;
    const std::string& outPath = files.outPath;
    const std::string& errPath = files.errPath;
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return run;
    termios settings{};
    tcgetattr(slave, &settings);
    settings.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    settings.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    settings.c_cc[VEOF] = endKey;
    tcsetattr(slave, TCSANOW, &settings);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (inputAtTerminal)
        posix_spawn_file_actions_adddup2(&actions, slave, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    if (errorAtTerminal)
        posix_spawn_file_actions_adddup2(&actions, slave, 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
    posix_spawn_file_actions_addclose(&actions, master);
    posix_spawn_file_actions_addclose(&actions, slave);

    std::vector<std::string> argStrings = cliCommandLine(args);
    const std::vector<char*> argv = nullTerminated(argStrings);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(slave);
    if (started) {
        if (inputAtTerminal && write(master, typed.data(), typed.size()) < 0)
            ADD_FAILURE() << "cannot type at the terminal";
        // What the terminal shows, until the program has closed it (EIO).
        char block[4096];
        for (;;) {
            pollfd p{master, POLLIN, 0};
            if (poll(&p, 1, 10000) <= 0) {
                ADD_FAILURE() << "the program still waits after 10 s";
                kill(pid, SIGKILL);
                break;
            }
            const ssize_t n = read(master, block, sizeof block);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            run.shown.append(block, static_cast<std::size_t>(n));
        }
        run.status = waitForExit(pid);
    }
    close(master);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    return run;
}

constexpr const char* EndHint =
    "telvaro-cli: reading values, one per line; Ctrl+D at the start of a line ends the input\n";

// Values typed at a terminal: one line first says how to end them, on the terminal.
TEST(Program, SaysHowToEndValuesTypedAtATerminal) {
    const TerminalRun convert = runAtTerminal({"convert", "mile", "km"}, "1\n2\n\x04", true, true);
    EXPECT_EQ(convert.shown, EndHint);
    EXPECT_EQ(convert.out, "1.609344\t1.6093E+000\n3.218688\t3.2187E+000\n");
    EXPECT_EQ(convert.status, 0);

    // The hint comes before the reports of the values.
    const TerminalRun table = runAtTerminal({"table", "온도", "섭씨"}, "12a\n\x04", true, true);
    EXPECT_EQ(table.shown,
              EndHint + std::string("telvaro-cli: '12a' is not a valid floating point value.\n"));
    EXPECT_EQ(table.out, "\n");
    EXPECT_EQ(table.status, 1);

    // The terminal's own end-of-input key.
    const TerminalRun other = runAtTerminal({"convert", "mile", "km"}, "1\n\x05", true, true, 5);
    EXPECT_EQ(other.shown, "telvaro-cli: reading values, one per line; Ctrl+E at the start of a "
                           "line ends the input\n");
    EXPECT_EQ(other.out, "1.609344\t1.6093E+000\n");
}

// A number typed first at a terminal, before two units its measure has, is the
// value: the person gets its conversion at once and is told how it was read.
TEST(Program, ANumberFirstAtATerminalIsTheValue) {
    const TerminalRun typed = runAtTerminal({"convert", "12", "psi", "kPa"}, "", true, true);
    EXPECT_EQ(typed.shown, "telvaro-cli: '12' read as the value to convert, not as measure 12 "
                           "(압력), since standard input is a terminal\n");
    EXPECT_EQ(typed.out, "82.73708\t8.2737E+001\n");
    EXPECT_EQ(typed.status, 0);
    // From a file, the measure as always: its values are read.
    const TerminalRun file = runAtTerminal({"convert", "1", "ft", "m"}, "10\n", false, true);
    EXPECT_EQ(file.shown, "");
    EXPECT_EQ(file.out, "3.048\t3.0480E+000\n");
}

TEST(Program, NoHintWhereNobodyTypesOrWouldSeeIt) {
    // Values from a file, reports to the terminal.
    const TerminalRun file = runAtTerminal({"convert", "mile", "km"}, "1\n", false, true);
    EXPECT_EQ(file.shown, "");
    EXPECT_EQ(file.out, "1.609344\t1.6093E+000\n");
    // Values typed, standard error to a file.
    const TerminalRun logged = runAtTerminal({"convert", "mile", "km"}, "1\n\x04", true, false);
    EXPECT_EQ(logged.err, "");
    EXPECT_EQ(logged.out, "1.609344\t1.6093E+000\n");
    // Values as arguments: nothing is read.
    const TerminalRun args = runAtTerminal({"convert", "mile", "km", "1"}, "", true, true);
    EXPECT_EQ(args.shown, "");
    EXPECT_EQ(args.out, "1.609344\t1.6093E+000\n");
    EXPECT_EQ(args.status, 0);
}
