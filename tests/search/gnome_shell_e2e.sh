#!/usr/bin/env bash
# One search in a real GNOME Shell: a headless shell of its own (no screen, no X
# server, a private session bus and a private system bus) with the search
# service's installed files on its data path; the overview is shown, "25평 m2"
# typed into its search entry, and the row "25 평 = 82.64463 m²" must appear in the
# overview's results; a screenshot is kept; activating the row must start the
# window program (a stand-in that records its arguments) on that conversion.
#
#   tests/search/gnome_shell_e2e.sh ROOT [SCREENSHOT]
#   tests/search/gnome_shell_e2e.sh --install BUILD_DIR [SCREENSHOT]
#
# Where gnome-shell is missing or cannot start, the test says so and exits 77
# (skipped), unless TELVARO_REQUIRE_GNOME_SHELL=1 makes that a failure. A test-only
# extension lets the test call the shell's Eval and Screenshot methods.
set -euo pipefail

. "$(dirname "$0")/installed_tree.sh"
screenshot=${1:-}

skip() {
    if [ "${TELVARO_REQUIRE_GNOME_SHELL:-0}" = 1 ]; then
        echo "FAIL: $* (TELVARO_REQUIRE_GNOME_SHELL=1)" >&2
        exit 1
    fi
    echo "SKIPPED: $*; the search was not tried in GNOME Shell"
    exit 77
}
command -v gnome-shell >/dev/null || skip "gnome-shell is not installed"

name=org.telvaro.telvaro.SearchProvider
share=$work/share
mkdir -p "$share/gnome-shell/search-providers" "$share/applications"
cp "$root/usr/share/gnome-shell/search-providers/$name.ini" "$share/gnome-shell/search-providers/"
cp "$root/usr/share/applications/org.telvaro.telvaro.desktop" "$share/applications/"
cp -R "$root/usr/share/icons" "$share/"
stand_in_service "$name" "$share"

# The user's folders, the extension and its settings (a keyfile, read at start).
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data \
    XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
export XDG_DATA_DIRS=$share:/usr/local/share:/usr/share GSETTINGS_BACKEND=keyfile
# The shell lists only a desktop entry whose program is on the PATH.
export PATH=$work/bin:$PATH
uuid=telvaro-test@telvaro.org
extension=$XDG_DATA_HOME/gnome-shell/extensions/$uuid
mkdir -p "$HOME" "$XDG_CONFIG_HOME/glib-2.0/settings" "$extension" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
version=$(gnome-shell --version | sed -n 's/^GNOME Shell \([0-9]*\).*/\1/p')
printf '{"uuid": "%s", "name": "Telvaro test access", "description": "Lets a test call Eval and Screenshot", "shell-version": ["%s"]}\n' \
    "$uuid" "$version" >"$extension/metadata.json"
cat >"$extension/extension.js" <<'EOT'
function init() {}
function enable() { global.context.unsafe_mode = true; }
function disable() { global.context.unsafe_mode = false; }
EOT
cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<EOT
[org/gnome/shell]
enabled-extensions=['$uuid']
welcome-dialog-last-shown-version='999'
EOT

cat >"$work/search.sh" <<'EOT'
set -euo pipefail
work=$1 screenshot=$2
skip() {
    echo "$1" >"$work/skipped"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# The shell asks logind and others on the system bus; a bus of its own answers
# at once that they are not there.
dbus-daemon --session --nofork --print-address=3 3>"$work/system-bus" 2>/dev/null &
system_bus=$!
for _ in $(seq 50); do [ -s "$work/system-bus" ] && break; sleep 0.1; done
export DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$work/system-bus")
gnome-shell --headless --virtual-monitor 1280x800 --no-x11 --wayland-display=telvaro-test \
    >"$work/shell.log" 2>&1 &
shell=$!
trap 'kill "$shell" "$system_bus" 2>/dev/null || true; wait "$shell" 2>/dev/null || true' EXIT
eval_js() {
    timeout 10 gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell \
        -m org.gnome.Shell.Eval "$1" 2>/dev/null
}
started=no
for _ in $(seq 90); do
    kill -0 "$shell" 2>/dev/null || skip "gnome-shell stopped at start: $(tail -n 3 "$work/shell.log")"
    case $(eval_js "1 + 1" || true) in *"'2'"*) started=yes; break ;; esac
    sleep 1
done
[ "$started" = yes ] || skip "gnome-shell did not answer within 90 s: $(tail -n 3 "$work/shell.log")"

eval_js "Main.overview.show(); Main.overview.searchEntry.set_text('25평 m2'); 'typed'" >/dev/null
results='(function () {
    const St = imports.gi.St;
    const texts = [];
    const walk = actor => {
        if (actor instanceof St.Label && actor.visible && actor.text)
            texts.push(actor.text);
        actor.get_children().forEach(walk);
    };
    walk(Main.overview._overview._controls._searchController._searchResults);
    return texts.join(" | ");
})()'
shown=
for _ in $(seq 100); do
    shown=$(eval_js "$results" || true)
    case $shown in *"25 평 = 82.64463 m²"*) break ;; esac
    sleep 0.1
done
echo "the overview shows: $shown"
case $shown in *"25 평 = 82.64463 m²"*) ;; *) fail "no row 25 평 = 82.64463 m² in the overview" ;; esac
case $shown in *"면적 · 8.2645E+001 m²"*) ;; *) fail "the row lacks its description" ;; esac
if [ -n "$screenshot" ]; then
    # Without the banner that unsafe mode brings, over the results.
    eval_js "Main.messageTray.getSources().forEach(source => source.destroy()); 'cleared'" >/dev/null
    sleep 0.5 # the results' fade-in, the banner's fade-out
    timeout 10 gdbus call --session -d org.gnome.Shell -o /org/gnome/Shell/Screenshot \
        -m org.gnome.Shell.Screenshot.Screenshot false false "$screenshot" >/dev/null
    echo "screenshot: $screenshot"
fi
# Enter in the search entry activates the first result.
eval_js "Main.overview._overview._controls._searchController._searchResults.activateDefault(); 'activated'" >/dev/null
for _ in $(seq 50); do
    grep -qxF "[--convert][2][평][m²][25]" "$work/window.log" 2>/dev/null && break
    sleep 0.1
done
grep -qxF "[--convert][2][평][m²][25]" "$work/window.log" 2>/dev/null ||
    fail "activating the row did not start the window on 25 평 → m²: $(cat "$work/window.log" 2>/dev/null)"
echo "GNOME Shell showed the row and activating it opened the window on it"
EOT
status=0
timeout 180 dbus-run-session -- bash "$work/search.sh" "$work" "$screenshot" 2>&1 |
    grep -v '^dbus-daemon\|evolution\|^$\|SpiRegistry' || status=${PIPESTATUS[0]}
if [ -f "$work/skipped" ]; then
    skip "$(cat "$work/skipped")"
fi
exit "$status"
