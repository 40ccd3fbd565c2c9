#!/usr/bin/env bash
# The arm64 build, on an x86-64 machine: cross-compiles the catalogue, the engine
# (on SoftExtended, as on every machine without the x87 format), telvaro-cli and
# their tests with Debian's aarch64 cross compiler, runs the tests under qemu's
# user-mode emulation, and checks that telvaro-cli there prints byte for byte what
# the native one prints: the worked examples, every command's listing, and a large
# stream of random values through each kind of conversion.
#
#   scripts/arm64.sh NATIVE_BIN_DIR [VALUES]     (VALUES: random lines, 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."

native=$(cd "$1" && pwd)/telvaro-cli
[ -x "$native" ] || { echo "no telvaro-cli in $1" >&2; exit 2; }
count=${2:-1000000}
build=build/arm64
qemu=$(command -v qemu-aarch64-static || command -v qemu-aarch64)

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELVARO_BUILD_GUI=OFF
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

work=$(mktemp -d "${TMPDIR:-/tmp}/telvaro-arm64.XXXXXX")
trap 'rm -rf "$work"' EXIT
arm64=("$qemu" "$build/bin/telvaro-cli")

# Runs one command line on both programs, standard input from $2; the outputs,
# error reports and exit statuses must be the same bytes.
compare() {
    local name=$1 input=$2
    shift 2
    local status=0
    "$native" "$@" <"$input" >"$work/native.out" 2>"$work/native.err" || status=$?
    echo "$status" >>"$work/native.err"
    status=0
    "${arm64[@]}" "$@" <"$input" >"$work/arm64.out" 2>"$work/arm64.err" || status=$?
    echo "$status" >>"$work/arm64.err"
    if ! cmp -s "$work/native.out" "$work/arm64.out" || ! cmp -s "$work/native.err" "$work/arm64.err"; then
        echo "arm64 telvaro-cli differs from the native one: $name" >&2
        diff <(cat "$work/native.out" "$work/native.err") <(cat "$work/arm64.out" "$work/arm64.err") |
            head -n 20 >&2
        exit 1
    fi
}

: >"$work/empty"
# The worked examples of the three conversions and their failures:
# measure|from|to|value.
while IFS='|' read -r measure from to value; do
    compare "convert $measure $from $to $value" "$work/empty" convert "$measure" "$from" "$to" "$value"
done <<'EXAMPLES'
1|in(inch)|cm|1
1|mile|km|1
1|ft(feet)|m(meter)|100
1|yd(yard)|ft(feet)|-2.5
1|mil|mm|1
1|자|m(meter)|3
1|m(meter)|nm|1
1|nm|광년|1
1|m(meter)|m(meter)|12345678
1|m(meter)|m(meter)|9999999.5
1|m(meter)|m(meter)|123456.75
1|m(meter)|m(meter)|0.0001
1|m(meter)|m(meter)|0.00009999
1|m(meter)|m(meter)|1.2345675
1|m(meter)|m(meter)|1.00015
1|m(meter)|m(meter)| 12 
1|m(meter)|m(meter)|.
1|m(meter)|m(meter)|-0
1|m(meter)|m(meter)|1e
1|m(meter)|m(meter)|1E3
1|m(meter)|m(meter)|1e-4940
1|m(meter)|m(meter)|12a
1|m(meter)|m(meter)|1e5000
1|m(meter)|m(meter)|1e4999
1|pc(parsec)|nm|1e4932
15|섭씨[℃]|화씨[℉]|100
15|섭씨[℃]|절대[K]|0
15|섭씨[℃]|화씨[℉]|37
15|섭씨[℃]|랭킨[R]|100
15|화씨[℉]|섭씨[℃]|-40
15|화씨[℉]|절대[K]|212
15|화씨[℉]|섭씨[℃]|98.6
15|절대[K]|화씨[℉]|300
15|절대[K]|화씨[℉]|0
15|절대[K]|랭킨[R]|0
15|랭킨[R]|절대[K]|0
15|랭킨[R]|섭씨[℃]|491.67
15|섭씨[℃]|절대[K]|-500
15|섭씨[℃]|절대[K]|-273.15
15|섭씨[℃]|화씨[℉]|2e4931
15|섭씨[℃]|화씨[℉]|1e4931
44|mmHg.V|mmHg.A|0
44|mmHg.V|mmHg.A|760
44|mmHg.V|mmHg.A|800
44|mmHg.A|inHg.V|100
44|mmHg.V|cmHg.V|700
44|mmWTR.V|ftWTR.V|1
44|mmHg.A|mmWTR.A|10
44|mmHg.V|psia|50
44|psia|mmHg.A|14.6963
44|inHg.A|psia|29.92126
44|psia|mmHg.V|1
44|psia|mmHg.V|0
44|mmHg.V|psia|0
44|mmHg.V|mmHg.V|1e309
EXAMPLES

# Every listing.
compare "measures" "$work/empty" measures
for code in $(seq 1 "$("$native" measures | wc -l)"); do
    compare "units $code" "$work/empty" units "$code"
done

# Random values: integers, fractions and exponents of every length, the ends of
# the range, signs, blanks and a few texts that are not numbers.
awk -v n="$count" 'BEGIN {
    srand(20260101)
    for (i = 0; i < n; i++) {
        kind = int(rand() * 8)
        digits = ""
        len = 1 + int(rand() * 21)
        for (j = 0; j < len; j++) digits = digits int(rand() * 10)
        sign = rand() < 0.3 ? "-" : ""
        if (kind == 0) print sign digits
        else if (kind == 1) print sign substr(digits, 1, 1 + int(len / 3)) "." substr(digits, 2 + int(len / 3))
        else if (kind == 2) print sign digits "e" (int(rand() * 80) - 40)
        else if (kind == 3) print sign "0." digits "e-" int(rand() * 4960)
        else if (kind == 4) print sign substr(digits, 1, 3) "e" int(rand() * 4935)
        else if (kind == 5) print " " sign "." digits "E+" int(rand() * 30) " "
        else if (kind == 6) print sign digits "." digits
        else print (rand() < 0.5 ? digits "x" : sign "1e" int(4930 + rand() * 80))
    }
}' >"$work/values"
compare "random values, length" "$work/values" convert 1 mile km
compare "random values, length to light years" "$work/values" convert 1 nm 광년
compare "random values, length from parsecs" "$work/values" convert 1 "pc(parsec)" nm
compare "random values, temperature" "$work/values" convert 15 2 3
compare "random values, temperature back" "$work/values" convert 15 3 1
compare "random values, vacuum" "$work/values" convert 44 2 16
compare "random values, vacuum within a class" "$work/values" convert 44 0 7
echo "arm64 telvaro-cli prints what the native one prints ($count random values per conversion)"
