#!/usr/bin/env bash
# Whole-process timings of telvaro-cli with hyperfine, each beside a yardstick:
#   - a million values converted from standard input, against the awk line that
#     does the same multiplication and a "%.7g";
#   - one value given as an argument, against starting /bin/true.
#
# Usage: bench/whole_process.sh [--soft SOFT_BIN_DIR] BIN_DIR [EXPORT_DIR]
#   BIN_DIR is the bin/ directory of a build (a Release build for real figures);
#   nothing is built here. With EXPORT_DIR, hyperfine also writes its tables there
#   as stream.md and startup.md. With --soft, the telvaro-cli of a build with
#   -DTELVARO_SOFT_EXTENDED=ON runs beside the first one in both timings, after
#   a check that it prints the same bytes for the million values.
set -euo pipefail

soft_cli=
if [[ $# -ge 2 && $1 == --soft ]]; then
    [[ -x "$2/telvaro-cli" ]] || { echo "$0: no telvaro-cli in $2" >&2; exit 2; }
    soft_cli="$(cd "$2" && pwd)/telvaro-cli"
    shift 2
fi
if [[ $# -lt 1 || $# -gt 2 || ! -x "$1/telvaro-cli" ]]; then
    echo "usage: $0 [--soft SOFT_BIN_DIR] BIN_DIR [EXPORT_DIR]  (BIN_DIR must hold telvaro-cli)" >&2
    exit 2
fi
cli="$(cd "$1" && pwd)/telvaro-cli"
stream_export=()
startup_export=()
if [[ $# -eq 2 ]]; then
    mkdir -p "$2"
    stream_export=(--export-markdown "$2/stream.md")
    startup_export=(--export-markdown "$2/startup.md")
fi
command -v hyperfine >/dev/null || { echo "$0: hyperfine is not installed" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
values="$work/values.txt"

# A million values of varied length and magnitude, the same on every run.
awk 'BEGIN {
    srand(20240611)
    for (i = 0; i < 1000000; i++) {
        k = i % 4
        if (k == 0)      printf "%d\n", int(rand() * 100000)
        else if (k == 1) printf "%.3f\n", rand() * 1000
        else if (k == 2) printf "%.6g\n", rand() * 10 ^ int(rand() * 12 - 4)
        else             printf "%.9e\n", rand() * 10 ^ int(rand() * 40 - 20)
    }
}' > "$values"

# The decimal separator must be "." for both sides.
export LC_ALL=C

echo "== telvaro-cli $("$cli" --version | cut -d' ' -f2), $(wc -l < "$values") values in $(du -h "$values" | cut -f1)"
# Outputs must agree in count, so that neither side skips work.
if [[ "$("$cli" convert 1 mile km < "$values" | wc -l)" != 1000000 ]]; then
    echo "$0: telvaro-cli did not give one line per value" >&2
    exit 1
fi

soft_stream=()
soft_startup=()
if [[ -n $soft_cli ]]; then
    if ! cmp -s <("$cli" convert 1 mile km < "$values") <("$soft_cli" convert 1 mile km < "$values"); then
        echo "$0: the soft telvaro-cli prints other bytes than the native one" >&2
        exit 1
    fi
    soft_stream=(--command-name "telvaro-cli (soft extended) convert 1 mile km < values"
                 "'$soft_cli' convert 1 mile km < '$values' > /dev/null")
    soft_startup=(--command-name "telvaro-cli (soft extended) convert 1 mile km 1"
                  "$soft_cli convert 1 mile km 1")
fi

hyperfine --warmup 3 --runs 20 "${stream_export[@]}" \
    --command-name "telvaro-cli convert 1 mile km < values" \
    "'$cli' convert 1 mile km < '$values' > /dev/null" \
    "${soft_stream[@]}" \
    --command-name "awk '{printf \"%.7g\\n\", \$1 * 1609.344 / 1000}' values" \
    "awk '{printf \"%.7g\\n\", \$1 * 1609.344 / 1000}' '$values' > /dev/null"

hyperfine --warmup 50 --runs 1000 --shell=none "${startup_export[@]}" \
    --command-name "telvaro-cli convert 1 mile km 1" \
    "$cli convert 1 mile km 1" \
    "${soft_startup[@]}" \
    --command-name "/bin/true" \
    "/bin/true"
