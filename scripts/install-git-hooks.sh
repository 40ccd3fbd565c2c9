#!/usr/bin/env bash
# Installs the optional hooks of scripts/git-hooks into this clone (the build
# never does): before each commit, the layout of the staged C++ sources. The
# installed hook runs the clone's current scripts/git-hooks/pre-commit; an
# existing hook of another kind is left alone. To remove it: rm .git/hooks/pre-commit
set -euo pipefail
cd "$(dirname "$0")/.."

hooks=$(git rev-parse --git-path hooks)
mkdir -p "$hooks"
hook="$hooks/pre-commit"
wrapper='#!/bin/sh
# Installed by scripts/install-git-hooks.sh.
exec "$(git rev-parse --show-toplevel)/scripts/git-hooks/pre-commit" "$@"'
if [ -e "$hook" ]; then
    if [ "$(cat "$hook")" = "$wrapper" ]; then
        echo "$hook is installed already"
        exit 0
    fi
    echo "$hook exists and is not this project's; left as it is" >&2
    exit 1
fi
printf '%s\n' "$wrapper" >"$hook"
chmod +x "$hook"
echo "installed $hook"
