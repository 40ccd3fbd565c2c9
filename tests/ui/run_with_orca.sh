#!/usr/bin/env bash
# Runs a command with the screen reader Orca listening, as a blind user hears the
# program: Xvfb with openbox, a D-Bus session with the AT-SPI bus, Orca with its
# debug log, speech-dispatcher with espeak-ng speaking into a file. Everything
# lives in a folder of its own (home, settings, runtime, the Korean locale) that is
# removed afterwards; nothing of the user's is read or changed. The command is
# stopped after TELVARO_ORCA_TIMEOUT seconds (600 unless set).
#
#   run_with_orca.sh COMMAND [ARGUMENT...]
#
# The command finds the log of what Orca says in $TELVARO_ORCA_LOG (one line
# "SPEECH OUTPUT: '...'" per utterance, written at once) and the display in
# $DISPLAY. Exits with 77 (skipped) when Orca or another tool is missing, unless
# TELVARO_REQUIRE_ORCA is set. TELVARO_ORCA_KEEP=DIR keeps the folder's logs there.
set -euo pipefail
missing=
for tool in orca speech-dispatcher espeak-ng Xvfb openbox xdotool dbus-run-session localedef; do
    command -v "$tool" >/dev/null 2>&1 || missing="$missing $tool"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi-bus-launcher"
if [ -n "$missing" ]; then
    echo "missing:$missing" >&2
    [ -n "${TELVARO_REQUIRE_ORCA:-}" ] && exit 1
    exit 77
fi

root=$(mktemp -d "${TMPDIR:-/tmp}/telvaro-orca.XXXXXX")
chmod 700 "$root"
cleanup() {
    if [ -n "${TELVARO_ORCA_KEEP:-}" ]; then
        mkdir -p "$TELVARO_ORCA_KEEP"
        cp "$root"/*.log "$TELVARO_ORCA_KEEP"/ 2>/dev/null || true
    fi
    rm -rf "$root"
}
trap cleanup EXIT
export HOME="$root/home" XDG_RUNTIME_DIR="$root/run" XDG_CONFIG_HOME="$root/home/.config"
export XDG_DATA_HOME="$root/home/.local/share" XDG_CACHE_HOME="$root/home/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" \
    "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

# The Korean locale the window's texts are spoken in, made here, not on the system.
mkdir -p "$root/locale"
localedef -i ko_KR -f UTF-8 "$root/locale/ko_KR.UTF-8" >"$root/localedef.log" 2>&1 ||
    [ -e "$root/locale/ko_KR.UTF-8/LC_CTYPE" ]
export LOCPATH="$root/locale"
export LANG=ko_KR.UTF-8 LC_ALL=ko_KR.UTF-8 LANGUAGE=ko

# No sound card: ALSA's default device writes into a file nobody reads.
cat >"$HOME/.asoundrc" <<ASOUND
pcm.!default {
    type file
    slave.pcm "null"
    file "$root/audio.raw"
    format "raw"
}
ASOUND
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<SPEECHD
LogLevel 3
LogDir "$root"
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ko"
SPEECHD
# Speech on, no first-run questions; the debug log written line by line.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<SETTINGS
{
    "general": {"enableSpeech": true, "speechServerFactory": "orca.speechdispatcherfactory",
                "enableTutorialMessages": false, "enableMnemonicSpeaking": false},
    "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                             "keybindings": {}}},
    "pronunciations": {},
    "keybindings": {}
}
SETTINGS
: >"$XDG_DATA_HOME/orca/__init__.py"
cat >"$XDG_DATA_HOME/orca/orca-customizations.py" <<'CUSTOM'
import orca.debug
if orca.debug.debugFile is not None:
    orca.debug.debugFile = open(orca.debug.debugFile.name, "a", buffering=1, encoding="utf-8")
CUSTOM
export TELVARO_ORCA_LOG="$root/orca.log"
# openbox without its key bindings: its default ones take Shift+Alt+arrows
# (send the window to another desktop) from the program.
cat >"$root/openbox.xml" <<'OPENBOX'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <keyboard/>
  <mouse>
    <context name="Client">
      <mousebind button="Left" action="Press">
        <action name="Focus"/><action name="Raise"/>
      </mousebind>
    </context>
  </mouse>
</openbox_config>
OPENBOX

# A display of its own, its number chosen by the X server.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/display" >"$root/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$root/display" ] && break
    sleep 0.1
done
if [ ! -s "$root/display" ]; then
    echo "Xvfb did not start" >&2
    kill "$xvfb" 2>/dev/null
    exit 1
fi
export DISPLAY=":$(head -n 1 "$root/display")"
status=0
dbus-run-session -- bash -c '
    set -u
    root=$1 limit=$2; shift 2
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$root/at-spi.log" 2>&1 &
    launcher=$!
    openbox --sm-disable --config-file "$root/openbox.xml" >"$root/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null
    orca --replace --debug-file="$TELVARO_ORCA_LOG" >"$root/orca-stdout.log" 2>&1 &
    orca=$!
    # Orca is ready once it has said its greeting.
    for _ in $(seq 200); do
        grep -q "SPEECH OUTPUT" "$TELVARO_ORCA_LOG" 2>/dev/null && break
        sleep 0.1
    done
    status=0
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 timeout --kill-after=10 "$limit" "$@" || status=$?
    # Orca may hang on its way out: a few seconds, then it is stopped.
    kill $orca 2>/dev/null
    for _ in $(seq 50); do
        kill -0 $orca 2>/dev/null || break
        sleep 0.1
    done
    kill -9 $orca 2>/dev/null; wait $orca 2>/dev/null
    # The speech server Orca started for itself, by the pid it left.
    pidfile="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
    [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
    kill $wm $launcher 2>/dev/null
    exit $status
' sh "$root" "${TELVARO_ORCA_TIMEOUT:-600}" "$@" || status=$?
kill "$xvfb" 2>/dev/null || true
wait "$xvfb" 2>/dev/null || true
exit $status
