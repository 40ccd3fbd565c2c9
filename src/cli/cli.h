// The command-line tool telvaro-cli as one function, so that tests and fuzzers can
// drive it in-process with their own streams.
//
//   telvaro-cli measures
//   telvaro-cli units MEASURE
//   telvaro-cli convert [MEASURE] FROM TO [VALUE ...]
//   telvaro-cli table MEASURE FROM [VALUE ...]
//   telvaro-cli find QUERY ...
//   telvaro-cli --help | --version
//
// The commands are the rows of one table (commands.h); run() picks the row.
//
// Exit status: 0 on success; 1 when a value could not be converted (its output line
// is left empty and the error report goes to err) or reading or writing failed; 2
// for an unknown command, measure or unit, or wrong arguments.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace telvaro::cli {

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitFailure = 1;
inline constexpr int ExitUsage = 2;

// Runs the tool. args exclude the program name. Values to convert come from the
// arguments or, when there are none, from the lines of `in`; `in` is read through
// its file descriptor when it has one (so that a terminal or a pipe is answered
// line by line), else with fread. decimalSeparator is used for reading values and
// writing both displays. Returns the exit status.
int run(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err,
        char decimalSeparator);

} // namespace telvaro::cli
