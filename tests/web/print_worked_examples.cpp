// Prints the worked examples of worked_examples.h for the same-digits check of the
// WebAssembly module (same_digits.mjs), one per line: code, input, source label,
// target label, general display, scientific display, separated by tabs.
#include "worked_examples.h"

#include <cstdio>
#include <string_view>

int main() {
    for (const auto examples : telvaro::examples::AllWorkedExamples) {
        for (const auto& e : examples) {
            for (const std::string_view field : {e.input, e.from, e.to, e.general, e.scientific}) {
                if (field.find_first_of("\t\n") != std::string_view::npos) {
                    std::fputs("a worked example holds a tab or a line end\n", stderr);
                    return 1;
                }
            }
            std::printf(
                "%d\t%.*s\t%.*s\t%.*s\t%.*s\t%.*s\n", e.code, static_cast<int>(e.input.size()),
                e.input.data(), static_cast<int>(e.from.size()), e.from.data(),
                static_cast<int>(e.to.size()), e.to.data(), static_cast<int>(e.general.size()),
                e.general.data(), static_cast<int>(e.scientific.size()), e.scientific.data());
        }
    }
    return 0;
}
