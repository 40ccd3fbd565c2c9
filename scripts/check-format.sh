#!/usr/bin/env bash
# Checks that every tracked C++ source is laid out as .clang-format says; prints
# each place that is not and fails. To mend them: the same list, clang-format -i.
set -euo pipefail
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find src tests fuzz bench -name '*.cpp' -print0 -o -name '*.h' -print0)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ sources found" >&2; exit 1; }
clang-format --dry-run --Werror "${files[@]}"
echo "${#files[@]} files formatted as .clang-format says"
