/* utf8proc with its static tables handed out, for src/web/trim_unicode_data.cpp:
   compiled natively with the folder of a utf8proc source (whole or trimmed) on
   the include path. */
#include "utf8proc.c"

const utf8proc_uint16_t* telvaro_utf8proc_sequences(void) {
    return utf8proc_sequences;
}

const utf8proc_uint16_t* telvaro_utf8proc_combinations(size_t* count) {
    *count = sizeof utf8proc_combinations / sizeof utf8proc_combinations[0];
    return utf8proc_combinations;
}
