#!/usr/bin/env bash
# Installs the optional hooks of scripts/git-hooks into this clone (the build
# never does): before each commit, the layout of the staged C++ sources
# (pre-commit); on its message, a subject of at most 72 characters (commit-msg).
# Each installed hook runs the clone's current scripts/git-hooks/<hook>; an
# existing hook of another kind is left alone. To remove them:
# rm .git/hooks/pre-commit .git/hooks/commit-msg
set -euo pipefail
cd "$(dirname "$0")/.."

hooks=$(git rev-parse --git-path hooks)
mkdir -p "$hooks"
status=0
for name in pre-commit commit-msg; do
    hook="$hooks/$name"
    wrapper="#!/bin/sh
# Installed by scripts/install-git-hooks.sh.
exec \"\$(git rev-parse --show-toplevel)/scripts/git-hooks/$name\" \"\$@\""
    if [ -e "$hook" ]; then
        if [ "$(cat "$hook")" = "$wrapper" ]; then
            echo "$hook is installed already"
        else
            echo "$hook exists and is not this project's; left as it is" >&2
            status=1
        fi
        continue
    fi
    printf '%s\n' "$wrapper" >"$hook"
    chmod +x "$hook"
    echo "installed $hook"
done
exit $status
