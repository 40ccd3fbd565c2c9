#!/bin/sh
# Runs a command on the xcb platform in a virtual X server of its own, with
# openbox as the window manager, once the window manager has taken the screen.
# Exits with 77 (skipped) when Xvfb, xvfb-run or openbox is missing, unless
# TELVARO_REQUIRE_WINDOW_MANAGER is set. The screen is 1024x768 unless
# TELVARO_SCREEN gives another size (such as 640x480x24).
set -eu
for tool in xvfb-run Xvfb openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is missing" >&2
        [ -n "${TELVARO_REQUIRE_WINDOW_MANAGER:-}" ] && exit 1
        exit 77
    fi
done
exec xvfb-run -a -s "-screen 0 ${TELVARO_SCREEN:-1024x768x24}" sh -c '
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        i=$((i + 1))
        if [ $i -gt 100 ]; then
            echo "the window manager did not start" >&2
            kill $wm
            exit 1
        fi
        sleep 0.05
    done
    status=0
    QT_QPA_PLATFORM=xcb "$@" || status=$?
    kill $wm
    wait $wm 2>/dev/null || true
    exit $status
' sh "$@"
