// `convert` without values reads standard input line by line: one output line per
// input line, whatever the lines hold and however long they are.
#include "cli_harness.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace telvaro::cli;
using namespace telvaro::cli::test;
using namespace std::string_literals;

namespace {

const std::vector<std::string> MileToKm = {"convert", "1", "mile", "km"};
constexpr const char* One = "1.609344\t1.6093E+000\n";
constexpr const char* Two = "3.218688\t3.2187E+000\n";
constexpr const char* NoValues = "telvaro-cli: '1' read as measure 1 (길이), but standard input "
                                 "held no values; 'convert mile km 1' converts the value\n";

std::string invalidReport(std::string_view text) {
    return "telvaro-cli: '"s + std::string(text) + "' is not a valid floating point value.\n";
}

// Input lines, one per line of input: the end of input ends the last line too.
std::size_t inputLineCount(std::string_view input) {
    std::size_t n = 0;
    for (char c : input)
        n += c == '\n';
    return n + (!input.empty() && input.back() != '\n');
}

class Stream : public ::testing::TestWithParam<InputKind> {
protected:
    CliResult convert(std::string_view input) const {
        return runCli(MileToKm, input, '.', GetParam());
    }
};

} // namespace

TEST_P(Stream, LinesAndLineEnds) {
    const struct {
        std::string input;
        std::string out;
        std::string err;
    } cases[] = {
        // No line at all: where the number before the units could have been the
        // value, standard error says which reading was taken.
        {"", "", NoValues},
        {"1\n2\n", One + ""s + Two, ""},
        {"1\r\n2\r\n", One + ""s + Two, ""},
        {"1\n2", One + ""s + Two, ""},
        {"1\r\n2", One + ""s + Two, ""},
        {"\n\n1\n\n", "\n\n"s + One + "\n", ""},
        {"\r\n", "\n", ""},
        {" 1 \n  2\n", One + ""s + Two, ""},
        // Only the CR right before the LF belongs to the line end.
        {"1\r\r\n", "\n", invalidReport("1\r")},
        {"1\r", "\n", invalidReport("1\r")},
        {"1\r2\n", "\n", invalidReport("1\r2")},
        {"\t1\n", "\n", invalidReport("\t1")},
        {"   \n", "\n", invalidReport("   ")},
        // NULs and bytes that are no text are quoted as read.
        {"1\0"s + "2\n", "\n", invalidReport("1\0"s + "2")},
        {"\0"s, "\n", invalidReport("\0"s)},
        {"\xff\xfe\x80\n", "\n", invalidReport("\xff\xfe\x80")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        const CliResult r = convert(c.input);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.err.empty() || c.err == NoValues ? ExitSuccess : ExitFailure);
    }
}

TEST_P(Stream, FailingLinesKeepTheOthersInPlace) {
    const CliResult r = convert("1\n12a\n\n2\n1e5000\r\n2");
    EXPECT_EQ(r.out, One + "\n\n"s + Two + "\n" + Two);
    EXPECT_EQ(r.err, invalidReport("12a") + invalidReport("1e5000"));
    EXPECT_EQ(r.status, ExitFailure);

    const CliResult overflow =
        runCli({"convert", "1", "pc(parsec)", "nm"}, "1\n1e4932\n1\n", '.', GetParam());
    EXPECT_EQ(overflow.out, "3.085678E25\t3.0857E+025\n\n3.085678E25\t3.0857E+025\n");
    EXPECT_EQ(overflow.err, "telvaro-cli: Floating point overflow.\n");
    EXPECT_EQ(overflow.status, ExitFailure);
}

TEST_P(Stream, TenMegabyteLines) {
    constexpr std::size_t Size = 10 * 1024 * 1024;
    const std::string zeros = "0." + std::string(Size, '0');
    const std::string padded = std::string(Size, ' ') + "2" + std::string(Size, ' ');
    const std::string digits = "1" + std::string(Size, '0'); // beyond the extended range
    const std::string junk(Size, 'x');

    const CliResult r = convert(zeros + "\n" + padded + "\r\n1\n" + digits + "\n" + junk + "\n2");
    EXPECT_EQ(r.out, "0\t0.0000E+000\n"s + Two + One + "\n\n" + Two);
    EXPECT_TRUE(r.err == invalidReport(digits) + invalidReport(junk))
        << "stderr of " << r.err.size() << " bytes";
    EXPECT_EQ(r.status, ExitFailure);
}

TEST_P(Stream, LineEndsAcrossBlockBoundaries) {
    // A CR LF split between two reads, or a line that ends right at a block end,
    // for the block sizes a reader is likely to use.
    for (const std::size_t boundary : {4096u, 65536u, 131072u, 262144u}) {
        for (std::size_t shift = 0; shift < 6; ++shift) {
            SCOPED_TRACE(std::to_string(boundary) + " + " + std::to_string(shift));
            const std::string first = std::string(boundary + shift - 4, ' ') + "1\r\n";
            const CliResult r = convert(first + "2\r\n" + first);
            EXPECT_EQ(r.out, One + ""s + Two + One);
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST_P(Stream, SameLinesAsFromArguments) {
    // Many values of every length, padded and with either line end, read across
    // many blocks, give what the same values give as arguments.
    std::mt19937 random(20240611);
    std::string input;
    std::vector<std::string> args = MileToKm;
    for (int i = 0; i < 100000; ++i) {
        std::string value = std::string(random() % 4, ' ') + std::to_string(random() % 100000) +
                            "." + std::to_string(random()) + "e" +
                            std::to_string(static_cast<int>(random() % 60) - 30);
        input += value + (random() % 2 ? "\r\n" : "\n");
        args.push_back(std::move(value));
    }
    const CliResult fromStream = convert(input);
    const CliResult fromArgs = runCli(args);
    EXPECT_EQ(fromStream.status, ExitSuccess);
    EXPECT_EQ(fromStream.err, "");
    EXPECT_EQ(lines(fromStream.out).size(), 100000u);
    EXPECT_TRUE(fromStream.out == fromArgs.out);
}

TEST_P(Stream, ArbitraryBytesGiveOneLinePerLine) {
    std::mt19937 random(7);
    for (int round = 0; round < 8; ++round) {
        std::string input(1 << 20, '\0');
        // Few line ends in some rounds, many in others; digits to make some lines valid.
        const unsigned lineEvery = 4u << (round * 2);
        for (char& c : input) {
            const unsigned r = random();
            c = r % lineEvery == 0 ? '\n'
                : r % 3 == 0       ? static_cast<char>('0' + r % 10)
                                   : static_cast<char>(r >> 8);
        }
        SCOPED_TRACE(round);
        const CliResult r = convert(input);
        const std::vector<std::string> out = lines(r.out);
        ASSERT_EQ(out.size(), inputLineCount(input));
        std::size_t emptyOut = 0;
        for (const std::string& line : out) {
            if (line.empty())
                ++emptyOut;
            else
                EXPECT_EQ(fields(line).size(), 2u) << line;
        }
        // Every empty result line stands for an empty input line or one report.
        std::size_t reports = 0;
        for (std::size_t at = 0; (at = r.err.find("telvaro-cli: ", at)) != std::string::npos;
             at += 1)
            ++reports;
        EXPECT_LE(reports, emptyOut);
        EXPECT_EQ(r.status, reports == 0 ? ExitSuccess : ExitFailure);
    }
}

INSTANTIATE_TEST_SUITE_P(FromFileAndMemory, Stream,
                         ::testing::Values(InputKind::File, InputKind::Memory),
                         [](const auto& info) {
                             return info.param == InputKind::File ? "File" : "Memory";
                         });

TEST(StreamErrors, UnreadableInputIsReported) {
    std::FILE* in = std::fopen("/", "r"); // a directory opens, but cannot be read
    ASSERT_NE(in, nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    const std::string_view args[] = {"convert", "1", "mile", "km"};
    EXPECT_EQ(run(args, in, out, err, '.'), ExitFailure);
    EXPECT_EQ(readAll(out), "");
    EXPECT_EQ(readAll(err), "telvaro-cli: cannot read standard input: Is a directory\n");
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
}

TEST(StreamErrors, FullOutputIsReportedAndEndsTheRun) {
    std::string manyLines;
    for (int i = 0; i < 200000; ++i)
        manyLines += "1\n";
    const std::vector<std::vector<std::string_view>> commands = {
        {"convert", "1", "mile", "km"},
        {"convert", "1", "mile", "km", "1"},
        {"measures"},
        {"units", "10"},
        {"--help"},
        {"--version"},
    };
    for (const auto& args : commands) {
        SCOPED_TRACE(::testing::PrintToString(args));
        std::string storage;
        std::FILE* in = inputStream(manyLines, InputKind::File, storage);
        std::FILE* out = std::fopen("/dev/full", "w");
        ASSERT_NE(out, nullptr);
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(run(args, in, out, err, '.'), ExitFailure);
        // Reported once; the input is not read to its end first.
        EXPECT_EQ(readAll(err),
                  "telvaro-cli: cannot write standard output: No space left on device\n");
        if (args.size() == 4) {
            EXPECT_LT(std::ftell(in), static_cast<long>(manyLines.size()));
        }
        std::fclose(in);
        std::fclose(out);
        std::fclose(err);
    }
}
