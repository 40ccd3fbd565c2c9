#!/usr/bin/env bash
# Checks that every tracked C++ source is laid out as .clang-format says; prints
# each place that is not and fails. With --fix, formats in place the files the
# check would reject, and names them.
#
#   scripts/check-format.sh [--fix]
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
case "${1-}" in
--fix) fix=true ;;
"") ;;
*)
    echo "usage: $0 [--fix]" >&2
    exit 2
    ;;
esac

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find src tests fuzz bench -name '*.cpp' -print0 -o -name '*.h' -print0)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources found" >&2; exit 1; }

if $fix; then
    # The files the check reports, each once.
    mapfile -t rejected < <(clang-format --dry-run "${files[@]}" 2>&1 |
        sed -n 's/^\(.*\):[0-9]*:[0-9]*: .*\[-Wclang-format-violations\]$/\1/p' | sort -u)
    if [ ${#rejected[@]} -gt 0 ]; then
        clang-format -i "${rejected[@]}"
        printf 'formatted %s\n' "${rejected[@]}"
    fi
fi
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
