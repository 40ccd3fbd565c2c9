#!/usr/bin/env bash
# Installs what is needed, then checks the layout of the sources and builds and
# runs every test, quickest first so that a broken test shows within seconds: the
# test suites in a normal build, the WebAssembly module against the native
# command-line tool and the web page in chromium (behind serve.mjs and behind
# nginx), the suites again on the software
# extended arithmetic, the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, the Debian
# package and its checks, each fuzz target for a bounded time, and last the arm64
# cross build with its tests under emulation.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
# The window placement and key tests run under Xvfb and openbox, the Wayland test
# under a headless weston, the accessibility events on an AT-SPI bus, the search
# in a headless GNOME Shell, the window under the screen reader Orca; here none
# may be skipped.
export TELVARO_REQUIRE_WINDOW_MANAGER=1
export TELVARO_REQUIRE_WAYLAND=1
export TELVARO_REQUIRE_ACCESSIBILITY=1
# The search in a headless GNOME Shell of its own (tests/search/gnome_shell_e2e.sh).
export TELVARO_REQUIRE_GNOME_SHELL=1
export TELVARO_REQUIRE_ORCA=1
fuzz_seconds=${TELVARO_FUZZ_SECONDS:-60}

echo "== formatting"
scripts/check-format.sh

echo "== tests"
CXX=g++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVARO_BUILD_BENCH=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== heard by a screen reader"
# The window under Orca: what a blind user hears after each command.
tests/ui/run_with_orca.sh python3 tests/ui/orca_hears.py build/test/bin/telvaro

echo "== web core"
# The core as WebAssembly, against the telvaro-cli just built, byte for byte.
bash scripts/build-wasm.sh build/wasm
TELVARO_BIN_DIR=build/test/bin TELVARO_WASM_DIR=build/wasm node --test tests/web/same_digits.mjs

echo "== web page"
# The page on that module in Debian's chromium: browser tests and accessibility scan.
site=$(bash scripts/web.sh --build | tail -n 1)
(cd web && TELVARO_SITE="$site" npx --no-install playwright test)

echo "== web page behind nginx"
# The same tests against the site served by Debian's nginx (web/nginx/telvaro.conf).
bash scripts/nginx-site.sh "$site"

echo "== tests on the software extended arithmetic"
CXX=g++ cmake -S . -B build/soft -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVARO_SOFT_EXTENDED=ON
cmake --build build/soft
ctest --test-dir build/soft --output-on-failure -j "$jobs"

echo "== sanitizers"
CXX=g++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTELVARO_SANITIZE=ON
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== package"
scripts/check-package.sh "$jobs"

echo "== fuzzing (${fuzz_seconds} s per target)"
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELVARO_BUILD_FUZZ=ON -DTELVARO_BUILD_GUI=OFF -DTELVARO_BUILD_TESTS=OFF
cmake --build build/fuzz
fuzz/run.sh build/fuzz "$fuzz_seconds"

echo "== arm64: cross build, tests under qemu, telvaro-cli against the native one"
scripts/arm64.sh build/test/bin
