#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian 12's packages;
# with --build, only what building and running the programs need; with --web,
# that and what building the WebAssembly module needs (scripts/build-wasm.sh).
# Run as root (or with sudo available). Does nothing when all are present.
set -euo pipefail

lean_packages=() # installed without their recommendations
packages=(
    g++ cmake ninja-build pkg-config git          # toolchain
    libutf8proc-dev                               # NFKC and case folding (unit finder)
    libmpfr-dev                                   # extended arithmetic in software
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins      # Qt 6 Widgets, SVG pictures, platforms
    qt6-wayland                                   # the Wayland platform
    libxcb1-dev                                   # the title-bar hints on X11
    libglib2.0-dev                                # GDBus: the desktop's search service
    fonts-nanum                                   # Korean fonts for the Hangul texts
    fonts-dejavu-core                             # Latin font for the unit symbols
)
# The WebAssembly module: Debian's emscripten, node to run it, and dpkg-dev for
# the source packages of GMP (its mini-gmp), MPFR and utf8proc it is built from
# (apt-get source); zopfli for the site's gzip copies (web/build.mjs).
web_packages=(emscripten nodejs dpkg-dev zopfli)
[ "${1:-}" = --web ] && packages+=("${web_packages[@]}")
if [ "${1:-}" != --build ] && [ "${1:-}" != --web ]; then
    packages+=("${web_packages[@]}")
    packages+=(
        clang-format                              # the layout check of the sources
        dpkg-dev file                             # the Debian package
        lintian appstream appstream-compose desktop-file-utils # the package and its metadata
        libgtest-dev libgmock-dev libbenchmark-dev # tests and benchmarks
        locales                                   # locale sources for the decimal-separator test
        clang libclang-rt-14-dev llvm             # libFuzzer and its sanitizer runtime
        hyperfine xdotool xvfb xauth              # whole-process timings
        openbox x11-utils                         # window placement under a window manager
        weston                                    # the windows under a Wayland compositor
        at-spi2-core dbus-daemon dbus-bin         # the accessibility bus of screen readers
        orca speech-dispatcher espeak-ng          # the screen reader the window is heard with
        speech-dispatcher-espeak-ng
        g++-aarch64-linux-gnu qemu-user-static    # the arm64 build and its tests
        libmpfr-dev:arm64 libgtest-dev:arm64      # (arm64 packages through multiarch)
        libutf8proc-dev:arm64
        chromium                                  # the browser the page tests drive
        sqlite3                                   # what chromium keeps of the page's search
        nginx                                     # the site behind a real web server
    )
    # The search in a real headless GNOME Shell: the shell alone, without the
    # desktop its recommendations bring (135 packages instead of 490).
    lean_packages+=(gnome-shell)
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing=()
for p in "${packages[@]}"; do
    installed "$p" || missing+=("$p")
done
lean_missing=()
for p in "${lean_packages[@]}"; do
    installed "$p" || lean_missing+=("$p")
done
# npm is a package of its own beside Debian's nodejs; a nodejs from elsewhere
# brings its own npm and conflicts with Debian's.
[ "${1:-}" != --build ] && ! command -v npm >/dev/null && missing+=(npm)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive

# apt-get source needs deb-src lines: the archives of the system's own deb lines
# for bookworm, bookworm-updates and bookworm-security, in a file of their own.
deb_src=/etc/apt/sources.list.d/telvaro-deb-src.sources
sources_added=no
if [ "${1:-}" != --build ] && [ ! -e "$deb_src" ] &&
    ! grep -qsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*; then
    stanzas=$("$(dirname "$0")/deb-src-lines.sh")
    if [ -n "$stanzas" ]; then
        printf '%s\n' "$stanzas" | "${sudo[@]}" tee "$deb_src" >/dev/null
        sources_added=yes
    fi
fi
if [ ${#missing[@]} -gt 0 ] || [ ${#lean_missing[@]} -gt 0 ] || [ "$sources_added" = yes ]; then
    if [ "${1:-}" != --build ] && [ "${1:-}" != --web ] &&
        ! dpkg --print-foreign-architectures | grep -qx arm64; then
        "${sudo[@]}" dpkg --add-architecture arm64
    fi
    "${sudo[@]}" apt-get update -q
    [ ${#missing[@]} -eq 0 ] || "${sudo[@]}" apt-get install -y -q "${missing[@]}"
    [ ${#lean_missing[@]} -eq 0 ] ||
        "${sudo[@]}" apt-get install -y -q --no-install-recommends "${lean_missing[@]}"
fi

# The page tests' packages from npm, exactly as web/package-lock.json pins them,
# again whenever the lock file changes. Playwright drives Debian's chromium and
# downloads no browser of its own.
if [ "${1:-}" != --build ] && [ "${1:-}" != --web ]; then
    web=$(dirname "$0")/../web
    if ! cmp -s "$web/package-lock.json" "$web/node_modules/.telvaro-lock"; then
        (cd "$web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
        cp "$web/package-lock.json" "$web/node_modules/.telvaro-lock"
    fi
fi
