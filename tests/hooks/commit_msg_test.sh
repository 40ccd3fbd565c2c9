#!/usr/bin/env bash
# The commit-msg hook against messages at and past its limit, and the installer
# in a scratch repository: both hooks installed, a long subject refused by git.
set -euo pipefail
hook=$(cd "$(dirname "$0")/../../scripts/git-hooks" && pwd)/commit-msg
installer=$(cd "$(dirname "$0")/../../scripts" && pwd)/install-git-hooks.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() { # expected status, description, message
    printf '%s' "$3" >"$work/msg"
    status=0
    LC_ALL=C "$hook" "$work/msg" 2>"$work/err" || status=$?
    if [ "$status" -ne "$1" ]; then
        echo "FAIL: $2: status $status, expected $1" >&2
        cat "$work/err" >&2
        failures=$((failures + 1))
    fi
}
a72=$(printf 'a%.0s' $(seq 72))
k72=$(printf '한%.0s' $(seq 72))
check 0 "72 ASCII characters" "$a72"$'\n\nbody'
check 1 "73 ASCII characters" "${a72}b"$'\n'
check 0 "72 Hangul syllables, 216 bytes" "$k72"
check 1 "73 Hangul syllables" "${k72}한"
check 0 "comments before the subject" $'# Please enter the message\n'"$a72"
check 1 "a long subject after a comment" $'# comment\n'"${a72}b"
check 0 "a long body line" $'short subject\n\n'"${a72}${a72}"
check 0 "no final newline" "short"

# The installer puts both hooks in place, and git then refuses a long subject.
git init -q "$work/repo"
cp -r "$(dirname "$installer")" "$work/repo/scripts"
(
    cd "$work/repo"
    git config user.name test && git config user.email test@example.invalid
    bash scripts/install-git-hooks.sh >/dev/null
    for name in pre-commit commit-msg; do
        [ -x ".git/hooks/$name" ] || { echo "FAIL: $name not installed" >&2; exit 1; }
    done
    echo note >note.txt && git add note.txt
    if git commit -q -m "${a72}b" 2>/dev/null; then
        echo "FAIL: git took a 73-character subject" >&2
        exit 1
    fi
    git commit -q -m "Scripts: a subject of a fitting length"
) || failures=$((failures + 1))

[ "$failures" -eq 0 ] && echo "commit-msg hook: all cases pass"
exit "$failures"
