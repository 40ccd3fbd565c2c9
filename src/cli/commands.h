// The commands of telvaro-cli, a row each in one table: the tool runs the row its
// first argument names, and --help lists the rows.
#pragma once

#include "output.h"

#include <cstdio>
#include <span>
#include <string_view>

namespace telvaro::cli {

// The arguments after the command's name.
using CommandArgs = std::span<const std::string_view>;

// What a command reads from and writes to.
struct CommandContext {
    std::FILE* in;
    Output& out;
    std::FILE* err;
    char decimalSeparator;
};

struct Command {
    std::string_view name;      // as typed; an option's begins with "--"
    std::string_view arguments; // as --help shows them after the name
    std::string_view summary;   // as --help shows it, its lines separated by LF
    int (*run)(CommandArgs args, const CommandContext& context);

    bool isOption() const { return name.starts_with("--"); }
};

// Every command and option in the order --help lists them. A command used in two
// ways has a row for each, with the same function.
std::span<const Command> commandTable();

// The first row of a name, or nullptr.
const Command* lookUpCommand(std::string_view name);

} // namespace telvaro::cli
