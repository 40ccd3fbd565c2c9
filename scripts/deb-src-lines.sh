#!/usr/bin/env bash
# Prints deb-src entries (deb822) for the Debian archives the system's deb lines
# name for bookworm, bookworm-updates and bookworm-security: each .sources stanza
# of type deb again as deb-src, and each one-line "deb" entry of sources.list.
set -euo pipefail

for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && cat "$f" && echo
done | awk -v RS= '
    /(^|\n)Suites:[^\n]*bookworm/ && /(^|\n)Types: deb(\n|$)/ {
        sub(/(^|\n)Types: deb(\n|$)/, "\nTypes: deb-src\n")
        sub(/^\n/, "")
        print $0 "\n"
    }'

if [ -e /etc/apt/sources.list ]; then
    awk '$1 == "deb" && $2 !~ /^\[/ && $3 ~ /^bookworm/ {
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $2, $3
        for (i = 4; i <= NF; i++) printf " %s", $i
        printf "\n\n"
    }' /etc/apt/sources.list
fi
