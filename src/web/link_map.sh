#!/bin/sh
# Runs a link command with its standard output (the link map of --print-map) in
# the file given first.
map=$1
shift
exec "$@" >"$map"
