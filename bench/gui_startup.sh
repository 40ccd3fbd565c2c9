#!/usr/bin/env bash
# Start-up time and resident memory of the window program telvaro, beside a
# minimal Qt Widgets window built the same way (bench/minimal_window), bare and
# with one line of Korean text (--hangul). Measured from outside the programs:
#   - time from the start of the process until its window is mapped and
#     viewable, found by polling with xdotool, timed by hyperfine; the run ends
#     the program with SIGTERM once the window shows;
#   - VmRSS from /proc/PID/status once the window shows (median of the runs),
#     VmHWM, the peak, and RssAnon, the part not backed by files (the rest are
#     pages of libraries and fonts shared with every other program using them).
#
# Usage, on an X display of its own:
#   xvfb-run -a -s "-screen 0 1024x768x24" bench/gui_startup.sh [--before OLD_BIN_DIR] BIN_DIR [EXPORT_DIR]
# BIN_DIR is the bin/ directory of a Release build configured with
# -DTELVARO_BUILD_BENCH=ON (it must hold telvaro and minimal_window); nothing is
# built here. With --before, the telvaro of another build (of an earlier commit,
# say) runs in the same hyperfine run and the same memory rounds, as
# "telvaro (before)". With EXPORT_DIR, hyperfine also writes its table there as
# gui.md.
set -euo pipefail

# Qt wants a runtime directory and warns at every start without one; the runs
# get a private one when the session has none.
if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

main_title='단위 환산 프로그램 V1.20 beta II'
minimal_title='minimal window'

# wait_for_window TITLE PID: polls every few milliseconds until a viewable window
# with the title exists; fails if the process ends first or after 30 s.
wait_for_window() {
    local deadline=$((SECONDS + 30))
    until xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        if ! kill -0 "$2" 2>/dev/null; then
            echo "$0: the program ended before its window \"$1\" showed" >&2
            return 1
        fi
        if ((SECONDS >= deadline)); then
            echo "$0: no window \"$1\" after 30 s" >&2
            kill "$2"
            return 1
        fi
        sleep 0.002
    done
}

# --until-shown TITLE PROGRAM [ARGUMENT...]: one run as hyperfine times it.
if [[ ${1:-} == --until-shown ]]; then
    title=$2
    shift 2
    "$@" &
    pid=$!
    wait_for_window "$title" "$pid"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    exit 0
fi

before=""
if [[ ${1:-} == --before ]]; then
    if [[ $# -lt 2 || ! -x "$2/telvaro" ]]; then
        echo "$0: --before needs a directory that holds telvaro" >&2
        exit 2
    fi
    before="$(cd "$2" && pwd)"
    shift 2
fi
if [[ $# -lt 1 || $# -gt 2 || ! -x "$1/telvaro" || ! -x "$1/minimal_window" ]]; then
    echo "usage: $0 [--before OLD_BIN_DIR] BIN_DIR [EXPORT_DIR]  (BIN_DIR must hold telvaro and minimal_window)" >&2
    exit 2
fi
for tool in hyperfine xdotool; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 2; }
done
[[ -n ${DISPLAY:-} ]] || { echo "$0: no X display (run it under xvfb-run)" >&2; exit 2; }

bin="$(cd "$1" && pwd)"
self="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
export_args=()
if [[ $# -eq 2 ]]; then
    mkdir -p "$2"
    export_args=(--export-markdown "$2/gui.md")
fi
# telvaro shows the default favourites when there is no favourites file; start
# from that state on every run.
for dir in "$bin" ${before:+"$before"}; do
    if [[ -e "$dir/MostUse.Tlv" ]]; then
        echo "$0: $dir/MostUse.Tlv exists; move it away for comparable runs" >&2
        exit 2
    fi
done
before_args=()
if [[ -n $before ]]; then
    before_args=(--command-name "telvaro (before)"
        "$self --until-shown '$main_title' $before/telvaro")
fi

hyperfine --warmup 5 --runs 60 --shell=none "${export_args[@]}" \
    --command-name minimal_window "$self --until-shown '$minimal_title' $bin/minimal_window" \
    --command-name "minimal_window --hangul" \
    "$self --until-shown '$minimal_title' $bin/minimal_window --hangul" \
    "${before_args[@]}" \
    --command-name telvaro "$self --until-shown '$main_title' $bin/telvaro"

# memory TITLE PROGRAM [ARGUMENT...]: resident memory once the window shows, the
# median of 15 runs.
memory() {
    local title=$1 rss=() hwm=() anon=()
    shift
    for _ in $(seq 15); do
        "$@" &
        local pid=$!
        wait_for_window "$title" "$pid"
        sleep 0.3 # let it paint
        rss+=("$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")")
        hwm+=("$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")")
        anon+=("$(awk '/^RssAnon:/ {print $2}' "/proc/$pid/status")")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
    median() { printf '%s\n' "$@" | sort -n | sed -n 8p; }
    local name="$(basename "$1") ${*:2}"
    [[ -n $before && $1 == "$before/telvaro" ]] && name="telvaro (before)"
    printf '%-25s VmRSS %6d KiB   VmHWM %6d KiB   RssAnon %6d KiB   (medians of 15)\n' \
        "$name" "$(median "${rss[@]}")" "$(median "${hwm[@]}")" "$(median "${anon[@]}")"
}
memory "$minimal_title" "$bin/minimal_window"
memory "$minimal_title" "$bin/minimal_window" --hangul
if [[ -n $before ]]; then
    memory "$main_title" "$before/telvaro"
fi
memory "$main_title" "$bin/telvaro"
