#!/usr/bin/env bash
# The package stage of scripts/test.sh, on its own: builds the Debian package in
# build/package and checks it. Needs what scripts/install-deps.sh installs.
#
#   scripts/check-package.sh [JOBS]    (parallel build jobs; every core by default)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-$(nproc)}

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
# desktop-file-validate 0.26 predates the key SingleMainWindow of the entry
# format 1.5 (read by the desktops all the same): that one report is expected.
for entry in build/package/contents/usr/share/applications/*.desktop; do
    report=$(desktop-file-validate "$entry" 2>&1 |
        grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending') || true
    [ -z "$report" ] || { echo "$report"; exit 1; }
done
for metainfo in build/package/contents/usr/share/metainfo/*.xml; do
    report=$(LC_ALL=C.UTF-8 appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || true
    echo "$report"
    if grep -q '^[EWIP]: ' <<<"$report"; then exit 1; fi
done
# What a software centre gets: the catalogue that appstreamcli compose makes of
# the package holds the Korean name and a Korean text for every paragraph of
# the description (it drops a translation that leaves a paragraph out).
bash scripts/check-appstream-catalogue.sh "$contents"
# Both shells' search from the package's own files: the bus file, the shells'
# files and the stripped service keep the D-Bus contract.
g++ -std=c++20 -O1 -o build/package/fake_klipper tests/search/fake_klipper.cpp \
    $(pkg-config --cflags --libs gio-2.0)
tests/search/dbus_contract.sh "$contents" build/package/fake_klipper
