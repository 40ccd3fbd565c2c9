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
#   xvfb-run -a -s "-screen 0 1024x768x24" bench/gui_startup.sh BIN_DIR [EXPORT_DIR]
# BIN_DIR is the bin/ directory of a Release build configured with
# -DTELVARO_BUILD_BENCH=ON (it must hold telvaro and minimal_window); nothing is
# built here. With EXPORT_DIR, hyperfine also writes its table there as gui.md.
set -euo pipefail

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

if [[ $# -lt 1 || $# -gt 2 || ! -x "$1/telvaro" || ! -x "$1/minimal_window" ]]; then
    echo "usage: $0 BIN_DIR [EXPORT_DIR]  (BIN_DIR must hold telvaro and minimal_window)" >&2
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
if [[ -e "$bin/MostUse.Tlv" ]]; then
    echo "$0: $bin/MostUse.Tlv exists; move it away for comparable runs" >&2
    exit 2
fi

hyperfine --warmup 5 --runs 60 --shell=none "${export_args[@]}" \
    --command-name minimal_window "$self --until-shown '$minimal_title' $bin/minimal_window" \
    --command-name "minimal_window --hangul" \
    "$self --until-shown '$minimal_title' $bin/minimal_window --hangul" \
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
    printf '%-25s VmRSS %6d KiB   VmHWM %6d KiB   RssAnon %6d KiB   (medians of 15)\n' \
        "$(basename "$1") ${*:2}" "$(median "${rss[@]}")" "$(median "${hwm[@]}")" \
        "$(median "${anon[@]}")"
}
memory "$minimal_title" "$bin/minimal_window"
memory "$minimal_title" "$bin/minimal_window" --hangul
memory "$main_title" "$bin/telvaro"
