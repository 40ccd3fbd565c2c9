# Sourced by the search service's tests, with their arguments: makes the test's
# scratch folder $work (removed at exit) and sets $root, the installed tree the test
# reads. "ROOT ..." names one (such as the package's contents); "--install
# BUILD_DIR ..." installs BUILD_DIR into $work/root first. The arguments naming the
# tree are shifted off, so that what follows is the test's own.
work=$(mktemp -d "${TMPDIR:-/tmp}/telvaro-search.XXXXXX")
trap 'rm -rf "$work"' EXIT
if [ "$1" = --install ]; then
    DESTDIR="$work/root" cmake --install "$2" --prefix /usr >/dev/null
    root=$work/root
    shift 2
else
    root=$1
    shift
fi

# The installed search service NAME copied into $work/bin, beside a stand-in of
# the window program that writes how it was started into $work/window.log, and a
# bus file in SHARE/dbus-1/services that starts the copy with ARGS.
#   stand_in_service NAME SHARE [ARGS ...]
stand_in_service() {
    local name=$1 share=$2
    shift 2
    local program
    program=$root$(sed -n 's/^Exec=//p' "$root/usr/share/dbus-1/services/$name.service")
    mkdir -p "$work/bin" "$share/dbus-1/services"
    cp "$program" "$work/bin/"
    cat >"$work/bin/telvaro" <<EOT
#!/bin/sh
for argument in "\$@"; do printf '[%s]' "\$argument"; done >>"$work/window.log"
echo >>"$work/window.log"
EOT
    chmod +x "$work/bin/telvaro"
    printf '[D-BUS Service]\nName=%s\nExec=%s\n' "$name" "$work/bin/$(basename "$program")${*:+ $*}" \
        >"$share/dbus-1/services/$name.service"
}
