#!/usr/bin/env bash
# Installs what building, running and testing need, from Debian 12's packages;
# with --build, only what building and running the programs need.
# Run as root (or with sudo available). Does nothing when all are present.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config git          # toolchain
    libutf8proc-dev                               # NFKC and case folding (unit finder)
    libmpfr-dev                                   # extended arithmetic in software
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins      # Qt 6 Widgets, SVG pictures, platforms
    qt6-wayland                                   # the Wayland platform
    libxcb1-dev                                   # the title-bar hints on X11
    fonts-nanum                                   # Korean fonts for the Hangul texts
    fonts-dejavu-core                             # Latin font for the unit symbols
)
if [ "${1:-}" != --build ]; then
    packages+=(
        clang-format                              # the layout check of the sources
        dpkg-dev file                             # the Debian package
        lintian appstream desktop-file-utils      # checks of the package and its metadata
        libgtest-dev libgmock-dev libbenchmark-dev # tests and benchmarks
        locales                                   # locale sources for the decimal-separator test
        clang libclang-rt-14-dev llvm             # libFuzzer and its sanitizer runtime
        hyperfine xdotool xvfb xauth              # whole-process timings
        openbox x11-utils                         # window placement under a window manager
        weston                                    # the windows under a Wayland compositor
        at-spi2-core dbus-daemon dbus-bin         # the accessibility bus of screen readers
        g++-aarch64-linux-gnu qemu-user-static    # the arm64 build and its tests
        libmpfr-dev:arm64 libgtest-dev:arm64      # (arm64 packages through multiarch)
        libutf8proc-dev:arm64
    )
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ "${1:-}" != --build ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${sudo[@]}" dpkg --add-architecture arm64
fi
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q "${missing[@]}"
