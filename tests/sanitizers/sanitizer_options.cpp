// Defaults of the address, leak and undefined-behaviour sanitizers, built into
// every program of a sanitizer build, so that ctest, a test run by hand and a run
// under a debugger report alike. Options in ASAN_OPTIONS, LSAN_OPTIONS and
// UBSAN_OPTIONS are read after these and override them.
//
// The runtime looks these functions up by name; they must not be inlined away or
// hidden.
#ifndef TELVARO_LSAN_SUPPRESSIONS
#error "TELVARO_LSAN_SUPPRESSIONS must name the leak suppressions file"
#endif

#define TELVARO_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

TELVARO_SANITIZER_HOOK const char* __asan_default_options() {
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:strict_init_order=1";
}

// Leaks that third-party libraries (Qt, fontconfig, ...) keep until exit are
// suppressed by library name only; a leak in our own code is always reported.
TELVARO_SANITIZER_HOOK const char* __lsan_default_options() {
    return "suppressions=" TELVARO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

TELVARO_SANITIZER_HOOK const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}
