#!/usr/bin/env bash
# Builds the core (catalogue, engine, finder) as one WebAssembly module with
# Debian's emscripten: telvaro.mjs (an ES module for node and the browser),
# telvaro.wasm beside it and telvaro.d.ts, in OUT_DIR (default build/wasm).
#
#   bash scripts/build-wasm.sh [OUT_DIR]
#
# The engine runs on the software extended type, as WebAssembly's long double is
# not the x87 format; its rounding is GNU MPFR's (here on GMP's mini-gmp), and the
# finder folds text with utf8proc, the libraries of the desktop build. Debian ships
# them for native targets only, so they are built here from Debian's source packages (apt-get
# source; scripts/install-deps.sh adds the deb-src lines) under build/wasm-deps,
# once: a later run finds them there. The last line printed is OUT_DIR.
#
# TELVARO_WASM_JOBS: parallel jobs (default: all cores). To compare builds:
# TELVARO_WASM_LIB_CFLAGS (the libraries' CFLAGS, "-Oz -flto"), TELVARO_WASM_BUILD_TYPE (the
# module's, MinSizeRel), TELVARO_WASM_DEPS (the libraries' folder, build/wasm-deps).
# For bench/web_size.mjs,
# TELVARO_WASM_NAMES=1 keeps function names and writes telvaro.map beside the
# module, in a build tree of its own (build/wasm-names; TELVARO_WASM_BUILD overrides).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# OUT_DIR as the caller names it, from where they stand.
out=${1:-$root/build/wasm}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cd "$root"
deps=$root/${TELVARO_WASM_DEPS:-build/wasm-deps}
prefix=$deps/prefix
names=${TELVARO_WASM_NAMES:-0}
if [ "$names" = 1 ]; then
    module_build=$root/${TELVARO_WASM_BUILD:-build/wasm-names}
else
    module_build=$root/${TELVARO_WASM_BUILD:-build/wasm-core}
fi
jobs=${TELVARO_WASM_JOBS:-$(nproc)}
# Built for size: the libraries at -Oz, the module linked at -Oz with link-time
# optimisation across all of it, its hot parts compiled at -O2 (src/web/CMakeLists.txt;
# bench/web_page.mjs, bench/web_core.mjs, docs/benchmarks.md).
lib_cflags=${TELVARO_WASM_LIB_CFLAGS:--Oz -flto}

# emcc runs its JavaScript tools under node with Debian's acorn, which lives in
# /usr/share/nodejs; a node that is not Debian's does not look there by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

for tool in emcc emconfigure emcmake apt-get; do
    command -v "$tool" >/dev/null ||
        { echo "build-wasm.sh: $tool is missing; run scripts/install-deps.sh --web" >&2; exit 1; }
done

mkdir -p "$deps/src" "$prefix"

# The unpacked source of a Debian source package, fetched once.
source_dir() {
    local package=$1
    local dir
    dir=$(find "$deps/src" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -n 1)
    if [ -z "$dir" ]; then
        (cd "$deps/src" && apt-get source -q "$package" >"$deps/src/$package.log" 2>&1) || {
            cat "$deps/src/$package.log" >&2
            echo "build-wasm.sh: apt-get source $package failed; scripts/install-deps.sh" \
                "--web adds the deb-src lines it needs" >&2
            exit 1
        }
        dir=$(find "$deps/src" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -n 1)
    fi
    echo "$dir"
}

# Each library is built in a copy of its source and installed into $prefix; a
# stamp naming what it was built from (source folders by name only, so that a
# copied build tree still counts) marks it done.
built() { [ "$(cat "$prefix/.$1.done" 2>/dev/null)" = "$2" ]; }

# A fresh copy of a library's source under $deps, and into it.
fresh_copy() {
    rm -rf "${deps:?}/$1"
    cp -a "$2" "$deps/$1"
    cd "$deps/$1"
}

# Runs a command with its output in the log LOG; if it fails, shows the end of
# the log and stops.
logged() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || { tail -n 30 "$log" >&2; exit 1; }
}

# MPFR runs on mini-gmp, the small natural-number layer that comes with GMP's
# source: the software extended type's operands are one limb, where GMP's fast
# algorithms for long numbers (Toom-Cook, FFT, divide and conquer, 57 KB of the
# module's code) never run. MPFR rounds alike on either (tests/web/same_digits.mjs).
gmp_src=$(source_dir gmp)
mpfr_src=$(source_dir mpfr4)
mpfr_stamp="$(basename "$mpfr_src") on $(basename "$gmp_src")/mini-gmp $lib_cflags"
if ! built mpfr4 "$mpfr_stamp"; then
    echo "== MPFR on mini-gmp for WebAssembly ($mpfr_stamp)"
    rm -rf "${deps:?}/mini-gmp"
    cp -a "$gmp_src/mini-gmp" "$deps/mini-gmp"
    # Its limbs are unsigned long by default, 32 bits on wasm32; the software
    # extended type keeps its 64-bit significand in one limb. The header also
    # names the limb width, which GMP's own header does (GMP_NUMB_BITS), and the
    # random state type that MPFR's header declares functions with.
    sed -i -E 's/^#define MINI_GMP_LIMB_TYPE long$/#define MINI_GMP_LIMB_TYPE long long/
s/^typedef unsigned MINI_GMP_LIMB_TYPE mp_limb_t;$/&\n#define GMP_NUMB_BITS 64\ntypedef long int gmp_randstate_t[1];/' \
        "$deps/mini-gmp/mini-gmp.h"
    [ "$(grep -cE '^#define MINI_GMP_LIMB_TYPE long long$|^#define GMP_NUMB_BITS 64$' \
        "$deps/mini-gmp/mini-gmp.h")" -eq 2 ] ||
        { echo "build-wasm.sh: mini-gmp's header is not as expected" >&2; exit 1; }
    fresh_copy mpfr "$mpfr_src"
    # Thread safety needs thread-local storage, which a module of one thread does
    # not: MPFR's state (its exponent range) is then plain global data. MPFR
    # builds mini-gmp into its own library and installs its header.
    logged "$deps/mpfr-configure.log" emconfigure ./configure --host=none --enable-static \
        --disable-shared --disable-thread-safe --with-mini-gmp="$deps/mini-gmp" \
        --prefix="$prefix" CFLAGS="$lib_cflags"
    grep -q 'GMP_NUMB_BITS... 64 bits (from mini-gmp.h)' "$deps/mpfr-configure.log" ||
        { echo "build-wasm.sh: MPFR does not see mini-gmp's 64-bit limbs" >&2; exit 1; }
    logged "$deps/mpfr-build.log" emmake make -C src -j "$jobs"
    # A GMP of an earlier build of this folder would stand beside it.
    rm -f "$prefix/lib/libgmp."* "$prefix/include/gmp.h" "$prefix/.gmp.done"
    logged "$deps/mpfr-install.log" emmake make -C src install
    cd "$root"
    echo "$mpfr_stamp" >"$prefix/.mpfr4.done"
fi

utf8proc_src=$(source_dir utf8proc)
# Its Unicode tables come generated in the source (utf8proc_data.c); the module
# gets them trimmed to what the finder reads (src/web/trim_unicode_data.cpp, built
# and run natively, which also checks that every code point folds as with the
# whole tables), made again whenever the tool or a character of the catalogue's
# or the finder's sources changes.
alphabet=()
while IFS= read -r file; do alphabet+=("$file"); done < <(find src/catalogue src/finder -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
utf8proc_stamp="$(basename "$utf8proc_src") $(cat scripts/build-wasm.sh src/web/trim_unicode_data.cpp src/web/utf8proc_tables.c "${alphabet[@]}" | sha256sum | cut -c1-16)"
if ! built utf8proc "$utf8proc_stamp"; then
    echo "== utf8proc for WebAssembly ($(basename "$utf8proc_src"), tables trimmed to the finder's)"
    trim=$deps/utf8proc-trimmed
    rm -rf "$trim" "$deps/utf8proc"
    mkdir -p "$trim/tool"
    cp -a "$utf8proc_src" "$trim/src"
    # Its entries two bytes smaller: the flags in 16 bits, which they fill exactly.
    sed -i -E 's/^( *)unsigned (bidi_mirrored|comp_exclusion|ignorable|control_boundary|charwidth|pad|boundclass):/\1unsigned short \2:/' \
        "$trim/src/utf8proc.h"
    [ "$(grep -cE '^ *unsigned short [a-z_]+:[0-9];' "$trim/src/utf8proc.h")" -eq 7 ] ||
        { echo "build-wasm.sh: utf8proc's entries are not as expected" >&2; exit 1; }
    logged "$deps/utf8proc-trim.log" gcc -O2 -c -I"$utf8proc_src" src/web/utf8proc_tables.c -o "$trim/tool/whole.o"
    logged "$deps/utf8proc-trim.log" g++ -std=c++20 -O2 -I"$utf8proc_src" -c src/web/trim_unicode_data.cpp \
        -o "$trim/tool/trim.o"
    g++ -o "$trim/tool/generate" "$trim/tool/trim.o" "$trim/tool/whole.o"
    "$trim/tool/generate" generate "$trim/shapes.txt" "${alphabet[@]}" >"$trim/src/utf8proc_data.c"
    gcc -O2 -c -I"$trim/src" src/web/utf8proc_tables.c -o "$trim/tool/trimmed.o"
    g++ -o "$trim/tool/check" "$trim/tool/trim.o" "$trim/tool/trimmed.o"
    "$trim/tool/check" check "$trim/shapes.txt"
    rm -f "$trim/shapes.txt"
    (emcmake cmake -S "$trim/src" -B "$deps/utf8proc" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" &&
        cmake --build "$deps/utf8proc" -j "$jobs" && cmake --install "$deps/utf8proc") \
        >"$deps/utf8proc-build.log" 2>&1 || { tail -n 30 "$deps/utf8proc-build.log" >&2; exit 1; }
    echo "$utf8proc_stamp" >"$prefix/.utf8proc.done"
fi

echo "== the module"
# The hardening flags are for ELF targets (wasm-ld has no stack-protector guard);
# exceptions are WebAssembly's own (emscripten leaves C++ exceptions off by default).
logged "$module_build.log" emcmake cmake -S . -B "$module_build" -G Ninja \
    -DCMAKE_BUILD_TYPE="${TELVARO_WASM_BUILD_TYPE:-MinSizeRel}" -DTELVARO_SOFT_EXTENDED=ON -DTELVARO_BUILD_GUI=OFF \
    -DTELVARO_BUILD_TESTS=OFF -DTELVARO_HARDENING=OFF \
    -DTELVARO_WEB_NAMES="$([ "$names" = 1 ] && echo ON || echo OFF)" \
    -DCMAKE_CXX_FLAGS="-fwasm-exceptions -flto -include $root/src/web/libcxx13_compat.h" \
    -DCMAKE_EXE_LINKER_FLAGS="-flto" \
    -DCMAKE_CXX_FLAGS_MINSIZEREL="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_MINSIZEREL="-Oz" \
    -DMPFR_INCLUDE_DIR="$prefix/include" -DMPFR_LIBRARY="$prefix/lib/libmpfr.a" -DTELVARO_MPFR_MINI_GMP=ON \
    -DUTF8PROC_INCLUDE_DIR="$prefix/include" -DUTF8PROC_LIBRARY="$prefix/lib/libutf8proc.a"
cmake --build "$module_build" --target telvaro_web -j "$jobs"

# Into OUT_DIR by renaming, so that a page served from there never reads half a
# file; the loader last, after the .wasm it loads.
files=(telvaro.wasm telvaro.d.ts telvaro.mjs)
[ "$names" = 1 ] && files=(telvaro.map "${files[@]}")
for file in "${files[@]}"; do
    cp "$module_build/src/web/$file" "$out/.$file.new"
    mv -f "$out/.$file.new" "$out/$file"
done
echo "$out"
