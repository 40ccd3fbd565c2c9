#!/usr/bin/env bash
# Whole-call timings of the desktop's search service with hyperfine, on a private
# session bus, each a `gdbus call` as a shell makes it:
#   - cold: the service not running, so the bus starts it (activation, the
#     finder's index and the answer);
#   - warm: the service already running;
#   - the yardstick: a bare `gdbus call` the bus itself answers.
#
# Usage: bench/search_provider.sh BIN_DIR [EXPORT_FILE]
#   BIN_DIR is the bin/ directory of a build (Release for real figures) holding
#   telvaro-search-provider; nothing is built here. With EXPORT_FILE, hyperfine
#   also writes its table there in markdown.
set -euo pipefail
if [[ $# -lt 1 || ! -x "$1/telvaro-search-provider" ]]; then
    echo "usage: $0 BIN_DIR [EXPORT_FILE]  (BIN_DIR must hold telvaro-search-provider)" >&2
    exit 2
fi
command -v hyperfine >/dev/null || { echo "$0: hyperfine is not installed" >&2; exit 2; }
program="$(cd "$1" && pwd)/telvaro-search-provider"
export_args=()
[[ $# -ge 2 ]] && export_args=(--export-markdown "$2")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=org.telvaro.telvaro.SearchProvider
mkdir -p "$work/share/dbus-1/services"
printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$program" \
    >"$work/share/dbus-1/services/$name.service"

cat >"$work/stop.sh" <<EOT
#!/bin/sh
# Ends the running service, by its process id on the bus, and waits until the
# bus has let its name go.
bus() { gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m "\$@"; }
pid=\$(bus org.freedesktop.DBus.GetConnectionUnixProcessID $name 2>/dev/null |
    sed -n 's/^(uint32 \\([0-9][0-9]*\\),)\$/\\1/p')
[ -n "\$pid" ] && kill "\$pid"
while [ "\$(bus org.freedesktop.DBus.NameHasOwner $name)" = "(true,)" ]; do sleep 0.01; done
EOT
chmod +x "$work/stop.sh"

query="gdbus call --session -d $name -o /org/telvaro/telvaro/SearchProvider \
-m org.gnome.Shell.SearchProvider2.GetInitialResultSet \"['25평', 'm2']\""
bare="gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
-m org.freedesktop.DBus.GetId"
XDG_DATA_DIRS=$work/share dbus-run-session -- hyperfine --warmup 5 --runs 100 -N \
    "${export_args[@]}" \
    --prepare "$work/stop.sh" --prepare true --prepare true \
    -n cold -n warm -n "bare gdbus call" "$query" "$query" "$bare" 2> >(grep -v 'Failed to set fd limit\|ctivat' >&2)
