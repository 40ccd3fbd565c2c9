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
