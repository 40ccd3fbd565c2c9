// Runs telvaro-cli in-process through cli::run() with temporary streams.
#pragma once

#include "cli/cli.h"

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace telvaro::cli::test {

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Where standard input comes from: a temporary file read through its descriptor,
// or a memory stream that has none and is read with fread.
enum class InputKind { File, Memory };
inline void PrintTo(InputKind kind, std::ostream* os) {
    *os << (kind == InputKind::File ? "File" : "Memory");
}

inline std::string readAll(std::FILE* f) {
    std::string text;
    std::rewind(f);
    char block[65536];
    std::size_t n;
    while ((n = std::fread(block, 1, sizeof block, f)) > 0)
        text.append(block, n);
    return text;
}

inline std::FILE* inputStream(std::string_view input, InputKind kind, std::string& storage) {
    if (kind == InputKind::Memory && !input.empty()) {
        storage.assign(input);
        return fmemopen(storage.data(), storage.size(), "r");
    }
    std::FILE* in = std::tmpfile();
    if (!input.empty())
        std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    return in;
}

// Runs the tool with the given arguments (program name excluded), standard input
// and decimal separator.
inline CliResult runCli(const std::vector<std::string>& args, std::string_view input = {},
                        char separator = '.', InputKind kind = InputKind::File) {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::string storage;
    std::FILE* in = inputStream(input, kind, storage);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    CliResult result;
    result.status = run(views, in, out, err, separator);
    result.out = readAll(out);
    result.err = readAll(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return result;
}

// Splits text at LF; a text ending in LF gives no empty last piece.
inline std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        result.emplace_back(text.substr(0, lf));
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
    return result;
}

// Splits one line at tabs.
inline std::vector<std::string> fields(std::string_view line) {
    std::vector<std::string> result;
    for (;;) {
        const std::size_t tab = line.find('\t');
        result.emplace_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return result;
        line.remove_prefix(tab + 1);
    }
}

} // namespace telvaro::cli::test
