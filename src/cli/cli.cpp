#include "cli.h"

#include "commands.h"
#include "errors/errors.h"
#include "output.h"

#include <cstdio>
#include <new>
#include <string>

namespace telvaro::cli {

namespace {

int dispatch(CommandArgs args, const CommandContext& context) {
    if (args.empty())
        return usageError(context.err, "no command given");
    // -h is the short form of --help, not listed.
    const std::string_view name = args[0] == "-h" ? std::string_view("--help") : args[0];
    const Command* command = lookUpCommand(name);
    if (command == nullptr) {
        std::string message = "unknown command '";
        message += args[0];
        message += '\'';
        return usageError(context.err, message);
    }
    return command->run(args.subspan(1), context);
}

} // namespace

int run(std::span<const std::string_view> args, std::FILE* in, std::FILE* out, std::FILE* err,
        char decimalSeparator) {
    try {
        Output output(out);
        return dispatch(args, CommandContext{in, output, err, decimalSeparator});
    } catch (const Error& error) {
        // The conversions report their own errors line by line; any other error
        // of the program ends the run with its report.
        reportError(err, error.message());
        return ExitFailure;
    } catch (const std::bad_alloc&) {
        // Nothing more may be allocated here.
        std::fputs("telvaro-cli: out of memory\n", err);
        std::fflush(err);
        return ExitFailure;
    }
}

} // namespace telvaro::cli
