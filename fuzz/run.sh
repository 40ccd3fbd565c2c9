#!/bin/sh
# Runs every fuzz target of a build for a bounded time on a copy of its seed
# corpus, in a temporary directory; exits non-zero when any target fails.
#
#   fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET
#
# A crash leaves its input and the target's log in the temporary directory, which
# is kept (and named) when something failed.
set -u

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS_PER_TARGET" >&2
    exit 2
fi
build=$1
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/telvaro-fuzz.XXXXXX") || exit 2

# Files a target writes go into the temporary directory too.
mkdir -p "$work/tmp"
export TMPDIR="$work/tmp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

status=0
ran=0
for seeds in "$here"/corpus/*/; do
    target=$(basename "$seeds")
    binary="$build/bin/$target"
    if [ ! -x "$binary" ]; then
        echo "$target: not built in $build" >&2
        status=1
        continue
    fi
    mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
    cp "$seeds"* "$work/$target/corpus/"
    set -- -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/$target/artifacts/"
    if [ -f "$here/$target.dict" ]; then
        set -- "$@" -dict="$here/$target.dict"
    fi
    echo "== $target (${seconds}s)"
    # -timeout: one input running longer than this counts as a hang.
    if "$binary" "$@" "$work/$target/corpus" >"$work/$target/log" 2>&1; then
        tail -n 12 "$work/$target/log" | grep -E '^(stat::|Done)' || true
    else
        echo "$target FAILED; its log:" >&2
        tail -n 60 "$work/$target/log" >&2
        ls "$work/$target/artifacts" >&2
        status=1
    fi
    ran=$((ran + 1))
done

if [ "$ran" -eq 0 ]; then
    echo "no fuzz target found" >&2
    status=1
fi
if [ "$status" -eq 0 ]; then
    rm -rf "$work"
else
    echo "inputs and logs kept in $work" >&2
fi
exit "$status"
