#!/bin/sh
# Runs a command on the wayland platform under a headless weston of its own: a
# fresh XDG_RUNTIME_DIR, a socket of its own name, no X display at all (so
# nothing can fall back to X11 or reach a display the user has open), and weston
# stopped afterwards. The command's exit status is the script's.
#
#   run_under_wayland.sh COMMAND [ARGUMENT...]
#
# With TELVARO_WESTON_DEBUG set, weston runs with --debug, which lets
# weston-screenshooter take screenshots of it (they land in the current folder).
# Exits with 77 (skipped) when weston, its headless back end or Qt's wayland
# plugin is missing, unless TELVARO_REQUIRE_WAYLAND is set.
set -eu

skip() {
    echo "$1" >&2
    [ -n "${TELVARO_REQUIRE_WAYLAND:-}" ] && exit 1
    exit 77
}

command -v weston >/dev/null 2>&1 || skip "weston is missing"
plugin_found=
for dir in ${QT_PLUGIN_PATH:-} /usr/lib/*/qt6/plugins /usr/lib/qt6/plugins; do
    if [ -e "$dir/platforms/libqwayland-generic.so" ]; then
        plugin_found=1
    fi
done
[ -n "$plugin_found" ] || skip "Qt's wayland platform plugin (qt6-wayland) is missing"

runtime=$(mktemp -d "${TMPDIR:-/tmp}/telvaro-wayland.XXXXXX")
chmod 700 "$runtime"
socket=telvaro-test-$$
weston_pid=
cleanup() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

debug=
[ -n "${TELVARO_WESTON_DEBUG:-}" ] && debug=--debug
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width=1024 --height=768 --idle-time=0 $debug >"$runtime/weston.log" 2>&1 &
weston_pid=$!

i=0
until [ -S "$runtime/$socket" ]; do
    i=$((i + 1))
    if [ $i -gt 200 ] || ! kill -0 "$weston_pid" 2>/dev/null; then
        cat "$runtime/weston.log" >&2
        weston_pid=
        skip "weston did not start"
    fi
    sleep 0.05
done

# A headless weston has no seat (no keyboard, no pointer); Qt 6.4's Wayland input
# method support then fails on the first key a line edit is sent, so the program
# runs without an input method (QT_IM_MODULE=none), as it may anywhere.
status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
    QT_IM_MODULE=none "$@" || status=$?
exit $status
