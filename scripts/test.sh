#!/usr/bin/env bash
# Installs what is needed, then checks the layout of the sources and builds and
# runs every test, quickest first so that a broken test shows within seconds: the
# test suites in a normal build and again on the software extended arithmetic, the
# same suites under AddressSanitizer and UndefinedBehaviorSanitizer, the Debian
# package and its checks, each fuzz target for a bounded time, and last the arm64
# cross build with its tests under emulation.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
# The window placement test runs under Xvfb and openbox; here it may not be skipped.
export TELVARO_REQUIRE_WINDOW_MANAGER=1
fuzz_seconds=${TELVARO_FUZZ_SECONDS:-60}

echo "== formatting"
scripts/check-format.sh

echo "== tests"
CXX=g++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVARO_BUILD_BENCH=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== web core"
# The core as WebAssembly, against the telvaro-cli just built, byte for byte.
bash scripts/build-wasm.sh build/wasm
TELVARO_BIN_DIR=build/test/bin TELVARO_WASM_DIR=build/wasm node --test tests/web/same_digits.mjs

echo "== web page"
# The page on that module in Debian's chromium: browser tests and accessibility scan.
site=$(bash scripts/web.sh --build | tail -n 1)
(cd web && TELVARO_SITE="$site" npx --no-install playwright test)

echo "== tests on the software extended arithmetic"
CXX=g++ cmake -S . -B build/soft -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVARO_SOFT_EXTENDED=ON
cmake --build build/soft
ctest --test-dir build/soft --output-on-failure -j "$jobs"

echo "== sanitizers"
CXX=g++ cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTELVARO_SANITIZE=ON
cmake --build build/asan
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== package"
# The Debian package of a Release build: lintian reports no error and no warning
# (what else it reports is explained in packaging/telvaro.lintian-overrides), and
# the desktop entry and the AppStream metainfo it carries are valid, hints and all.
CXX=g++ cmake -S . -B build/package -G Ninja -DCMAKE_BUILD_TYPE=Release -DTELVARO_BUILD_TESTS=OFF
cmake --build build/package -j "$jobs"
rm -rf build/package/telvaro_*.deb build/package/contents
(cd build/package && cpack -G DEB)
package=$(echo build/package/telvaro_*.deb)
lintian --pedantic --display-info --display-experimental --fail-on error,warning "$package"
dpkg-deb -x "$package" build/package/contents
# The window program beside its help file and the mark of an installed copy, a
# link to it on the PATH, and the stripped programs still run.
contents=build/package/contents
for file in usr/lib/telvaro/telvaro usr/lib/telvaro/telvaro.hlp usr/lib/telvaro/telvaro.installed; do
    [ -f "$contents/$file" ] || { echo "the package lacks /$file"; exit 1; }
done
[ "$(readlink "$contents/usr/bin/telvaro")" = ../lib/telvaro/telvaro ]
[ "$(LC_ALL=C "$contents/usr/bin/telvaro-cli" convert 1 mile km 1)" = "$(printf '1.609344\t1.6093E+000')" ]
for entry in build/package/contents/usr/share/applications/*.desktop; do
    report=$(desktop-file-validate "$entry" 2>&1) || true
    [ -z "$report" ] || { echo "$report"; exit 1; }
done
for metainfo in build/package/contents/usr/share/metainfo/*.xml; do
    report=$(LC_ALL=C.UTF-8 appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || true
    echo "$report"
    if grep -q '^[EWIP]: ' <<<"$report"; then exit 1; fi
done

echo "== fuzzing (${fuzz_seconds} s per target)"
CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTELVARO_BUILD_FUZZ=ON -DTELVARO_BUILD_GUI=OFF -DTELVARO_BUILD_TESTS=OFF
cmake --build build/fuzz
fuzz/run.sh build/fuzz "$fuzz_seconds"

echo "== arm64: cross build, tests under qemu, telvaro-cli against the native one"
scripts/arm64.sh build/test/bin
