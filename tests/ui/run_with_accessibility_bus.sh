#!/bin/sh
# Runs a command as under a screen reader: in a D-Bus session of its own with the
# AT-SPI accessibility bus started in it, and Qt's bridge to that bus switched on
# (QT_LINUX_ACCESSIBILITY_ALWAYS_ON) although no screen reader asks for it. The
# bus's socket lies in a runtime folder of its own, removed afterwards.
#
#   run_with_accessibility_bus.sh COMMAND [ARGUMENT...]
#
# Exits with 77 (skipped) when dbus-run-session, dbus-send or the AT-SPI bus is
# missing, unless TELVARO_REQUIRE_ACCESSIBILITY is set.
set -eu
for tool in dbus-run-session dbus-send; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is missing" >&2
        [ -n "${TELVARO_REQUIRE_ACCESSIBILITY:-}" ] && exit 1
        exit 77
    fi
done
runtime=$(mktemp -d "${TMPDIR:-/tmp}/telvaro-accessibility.XXXXXX")
chmod 700 "$runtime"
status=0
XDG_RUNTIME_DIR="$runtime" dbus-run-session -- sh -c '
    if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null; then
        echo "the AT-SPI bus (at-spi2-core) did not start" >&2
        [ -n "${TELVARO_REQUIRE_ACCESSIBILITY:-}" ] && exit 1
        exit 77
    fi
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "$@"
' sh "$@" || status=$?
rm -rf "$runtime"
exit $status
