#!/usr/bin/env bash
# Telvaro in the browser: installs what it needs, builds the WebAssembly core
# (scripts/build-wasm.sh build/wasm) and the site around it (build/site), and
# serves the site on http://127.0.0.1:8080/ (PORT overrides) until interrupted.
#
#   bash scripts/web.sh            build and serve
#   bash scripts/web.sh --build    only build; the last line printed is the site's folder
set -euo pipefail
cd "$(dirname "$0")/.."

case "${1:-}" in
    "" | --build) ;;
    *) echo "usage: bash scripts/web.sh [--build]" >&2; exit 2 ;;
esac

scripts/install-deps.sh --web
module=$(bash scripts/build-wasm.sh build/wasm | tail -n 1)
# The address the site is served at, for its OpenSearch description.
export TELVARO_SITE_URL=${TELVARO_SITE_URL:-http://127.0.0.1:${PORT:-8080}/}
site=$(node web/build.mjs "$module" build/site | tail -n 1)

if [ "${1:-}" = --build ]; then
    echo "$site"
    exit 0
fi
exec node web/serve.mjs "$site" "${PORT:-8080}"
