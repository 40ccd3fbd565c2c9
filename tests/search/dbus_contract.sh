#!/usr/bin/env bash
# The search service's D-Bus contract, from its installed files: on a private
# session bus (dbus-run-session) the bus starts it from its .service file when a
# shell first calls; every method of org.gnome.Shell.SearchProvider2 and
# org.kde.krunner1 answers through gdbus, as GNOME Shell and KRunner call them;
# activating a row starts the window program (here a stand-in that records its
# arguments), KRunner's copies reach a stand-in of Plasma's clipboard service; the
# service quits when idle and the next call starts it again.
#
#   tests/search/dbus_contract.sh ROOT FAKE_KLIPPER
#   tests/search/dbus_contract.sh --install BUILD_DIR FAKE_KLIPPER
#
# ROOT holds an installed tree (usr/lib/telvaro, usr/share/...), such as the
# package's contents; --install installs BUILD_DIR into a folder of its own first.
set -euo pipefail

. "$(dirname "$0")/installed_tree.sh"
fake_klipper=$1

name=org.telvaro.telvaro.SearchProvider
share=$root/usr/share
service_file=$share/dbus-1/services/$name.service
ini=$share/gnome-shell/search-providers/$name.ini
runner=$share/krunner/dbusplugins/$name.desktop

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
value() { sed -n "s/^$1=//p" "$2"; }

# The shells' files name the service the bus file starts, and GNOME's names an
# installed desktop entry.
for file in "$service_file" "$ini" "$runner"; do
    [ -f "$file" ] || fail "no $file"
done
[ "$(value Name "$service_file")" = "$name" ] || fail "the bus file names $(value Name "$service_file")"
[ "$(value BusName "$ini")" = "$name" ] || fail "GNOME's file names another bus name"
[ "$(value X-Plasma-DBusRunner-Service "$runner")" = "$name" ] || fail "KRunner's file names another service"
path=$(value ObjectPath "$ini")
[ "$(value X-Plasma-DBusRunner-Path "$runner")" = "$path" ] || fail "the shells' files name two paths"
[ "$(value Version "$ini")" = 2 ] || fail "GNOME's file is not of version 2"
[ "$(value X-Plasma-API "$runner")" = DBus ] || fail "KRunner's file is no D-Bus runner"
desktop_id=$(value DesktopId "$ini")
[ -f "$share/applications/$desktop_id" ] || fail "GNOME's file names $desktop_id, not installed"
exec_line=$(value Exec "$service_file")
program=$root$exec_line
[ -x "$program" ] || fail "the bus file starts $exec_line, not installed"

# The service from the installed tree, beside a window program that records how
# it was started; the bus file points at it and shortens the idle time.
stand_in_service "$name" "$work/share" --idle-seconds 2

cat >"$work/contract.sh" <<'EOT'
set -euo pipefail
name=$1 path=$2 work=$3 fake_klipper=$4
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
call() { timeout 10 gdbus call --session -d "$name" -o "$path" -m "$@"; }
gnome=org.gnome.Shell.SearchProvider2
krunner=org.kde.krunner1
owned() {
    timeout 10 gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
        -m org.freedesktop.DBus.NameHasOwner "$name"
}
expect() { # what a call gave, the text it must hold, what was called
    case $1 in *"$2"*) ;; *) fail "$3 gave $1, without $2" ;; esac
}
waitFor() { # a file, a line it must come to hold
    for _ in $(seq 50); do
        grep -qxF -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "$1 never held $2; it holds: $(cat "$1" 2>/dev/null)"
}

[ "$(owned)" = "(false,)" ] || fail "the service runs before any call"

# GNOME Shell: the query split at blanks, the ids, their metas.
id25="'2|20|6|25|25'"
expect "$(call $gnome.GetInitialResultSet "['25평', 'm2']")" "([$id25],)" GetInitialResultSet
[ "$(owned)" = "(true,)" ] || fail "the first call did not start the service"
expect "$(call $gnome.GetInitialResultSet "['firefox']")" "(@as [],)" "GetInitialResultSet firefox"
expect "$(call $gnome.GetInitialResultSet "['m']")" "(@as [],)" "GetInitialResultSet m"
expect "$(call $gnome.GetSubsearchResultSet "[$id25]" "['25', 'firefox']")" "(@as [],)" \
    "GetSubsearchResultSet to nothing"
expect "$(call $gnome.GetSubsearchResultSet "['2|20|6|2|2']" "['25평']")" "([$id25],)" \
    GetSubsearchResultSet
metas=$(call $gnome.GetResultMetas "[$id25, 'no such id']")
for part in "'id': <$id25>" "'name': <'25 평 = 82.64463 m²'>" \
    "'description': <'면적 · 8.2645E+001 m²'>" "'icon': <('themed', <['org.telvaro.telvaro'"; do
    expect "$metas" "$part" GetResultMetas
done
[ "$(grep -o "'id'" <<<"$metas" | wc -l)" = 1 ] || fail "GetResultMetas gave a meta for no id"
call $gnome.ActivateResult "$id25" "['25평', 'm2']" 0 >/dev/null
waitFor "$work/window.log" "[--convert][2][평][m²][25]"
call $gnome.LaunchSearch "['25평', 'm2']" 0 >/dev/null
waitFor "$work/window.log" "[--find][25평 m2]"

# KRunner: the actions, a match, Run with each action.
expect "$(call $krunner.Actions)" \
    "[('copy-number', '값 복사', 'edit-copy'), ('open', 'Telvaro에서 열기', 'org.telvaro.telvaro')]" \
    Actions
psi="'12|16|12|1|1'"
expect "$(call $krunner.Match "psi를 kPa로")" \
    "[($psi, '1 psi = 6.894757 kPa', 'org.telvaro.telvaro', 70, 1.0, {'subtext': <'압력 · 6.8948E+000 kPa'>})]" \
    Match
expect "$(call $krunner.Match "firefox")" "(@a(sssida{sv}) [],)" "Match firefox"
"$fake_klipper" "$work/clipboard.log" >"$work/klipper.out" &
klipper=$!
waitFor "$work/klipper.out" ready
call $krunner.Run "$psi" "''" >/dev/null
waitFor "$work/clipboard.log" "1 psi = 6.894757 kPa"
call $krunner.Run "$psi" copy-number >/dev/null
waitFor "$work/clipboard.log" "6.894757"
call $krunner.Run "$psi" open >/dev/null
waitFor "$work/window.log" "[--convert][12][psi][kPa][1]"
call $krunner.Run "no such id" open >/dev/null
call $krunner.Teardown >/dev/null
kill "$klipper"
[ "$(wc -l <"$work/clipboard.log")" = 2 ] || fail "the clipboard got $(cat "$work/clipboard.log")"
[ "$(wc -l <"$work/window.log")" = 3 ] || fail "the window started: $(cat "$work/window.log")"

# Idle: the service quits, and the next call starts it again.
for _ in $(seq 100); do
    [ "$(owned)" = "(false,)" ] && break
    sleep 0.1
done
[ "$(owned)" = "(false,)" ] || fail "the service did not quit when idle"
expect "$(call $gnome.GetInitialResultSet "['5평']")" "(['2|20|6|5|5'],)" "a call after the idle exit"
echo "the search service kept its D-Bus contract"
EOT
# Started by hand while the session runs, so that a failure cannot leave a bus.
XDG_DATA_DIRS=$work/share timeout 60 dbus-run-session -- \
    bash "$work/contract.sh" "$name" "$path" "$work" "$fake_klipper" 2> >(grep -v 'Failed to set fd limit' >&2)
