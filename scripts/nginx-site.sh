#!/usr/bin/env bash
# Serves a built site with Debian's nginx, configured by web/nginx/telvaro.conf,
# on a loopback port, and runs the page tests against it.
#
#   bash scripts/nginx-site.sh SITE_DIR [PORT]     (PORT default 18081)
#
# With TELVARO_NGINX_BENCH=LOADS, runs bench/web_page.mjs against it instead, its
# first visit counted from nginx's access log.
#
# The nginx runs with a configuration of its own: its pid file, logs and temporary
# files in a folder of its own, in the foreground of a background job that ends
# with this script. Only the listen address and the root of telvaro.conf change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: bash scripts/nginx-site.sh SITE_DIR [PORT]" >&2; exit 2; }
site=$(cd "$1" && pwd)
port=${2:-18081}
nginx=$(command -v nginx || echo /usr/sbin/nginx)
[ -x "$nginx" ] || { echo "nginx-site.sh: nginx is missing; run scripts/install-deps.sh" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/telvaro-nginx.XXXXXX")
chmod 755 "$work"
mkdir -p "$work/logs" "$work/temp"
pid=
finish() {
    if [ -n "$pid" ]; then
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

sed -e "s|^\( *\)listen 80;|\1listen 127.0.0.1:$port;|" -e '/listen \[::\]:80;/d' \
    -e "s|^\( *\)root /var/www/telvaro;|\1root $site;|" \
    "$root/web/nginx/telvaro.conf" >"$work/site.conf"
# As root, the workers run as the owner of the site's folder, who can read it
# wherever the clone lies.
user=
[ "$(id -u)" -eq 0 ] && user="user $(stat -c %U "$site") $(stat -c %G "$site");"
cat >"$work/nginx.conf" <<CONF
$user
worker_processes 2;
pid $work/nginx.pid;
error_log $work/logs/error.log warn;
events { worker_connections 512; }
http {
    # What each response sent, headers included (bench/web_page.mjs).
    log_format sent '\$status \$request_uri \$bytes_sent';
    access_log $work/logs/access.log sent;
    sendfile on;
    client_body_temp_path $work/temp/body;
    proxy_temp_path $work/temp/proxy;
    fastcgi_temp_path $work/temp/fastcgi;
    uwsgi_temp_path $work/temp/uwsgi;
    scgi_temp_path $work/temp/scgi;
    include $work/site.conf;
}
CONF
"$nginx" -t -q -p "$work" -c "$work/nginx.conf"
"$nginx" -p "$work" -c "$work/nginx.conf" -g 'daemon off;' &
pid=$!

# Ready when it answers (at most 10 s).
for _ in $(seq 100); do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
        break
    fi
    kill -0 "$pid" 2>/dev/null || { cat "$work/logs/error.log" >&2; exit 1; }
    sleep 0.1
done

if [ -n "${TELVARO_NGINX_BENCH:-}" ]; then
    TELVARO_SITE_URL="http://127.0.0.1:$port/" TELVARO_SERVER_LOG="$work/logs/access.log" \
        node "$root/bench/web_page.mjs" "$site" "$TELVARO_NGINX_BENCH"
    exit
fi

status=0
(cd "$root/web" && TELVARO_SITE="$site" TELVARO_TEST_URL="http://127.0.0.1:$port/" \
    npx --no-install playwright test "${@:3}") || status=$?
if [ "$status" -ne 0 ]; then
    echo "== nginx error log" >&2
    tail -n 30 "$work/logs/error.log" >&2
fi
exit "$status"
