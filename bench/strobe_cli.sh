#!/usr/bin/env bash
# Strobe timing of the real program started with --strobe on a fake camera-flash LED, with
# a core kept busy beside it: every brightness write is timestamped, and the edges compared
# with the ideal schedule (an edge every half period from the first).
#
#   sudo bench/strobe_cli.sh build [seconds] [hz...]   (root: a tmpfs over /sys/class in a
#                                                       private mount namespace; needs xvfb)
# The default: 20 and 10 Hz, a minute each. The recorder is the build's led_recorder (or
# bench_led_recorder).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
seconds=${1:-60}
shift || true
rates=("$@")
[ "${#rates[@]}" -gt 0 ] || rates=(20 10)
here=$(cd "$(dirname "$0")" && pwd)
recorder=$build/tests/helpers/led_recorder
[ -x "$recorder" ] || recorder=$build/bench/bench_led_recorder
[ -x "$recorder" ] || { echo "no led_recorder in $build" >&2; exit 1; }

if [ "${LUMIKO_STROBE_INSIDE:-}" != 1 ]; then
    exec unshare -m env LUMIKO_STROBE_INSIDE=1 "$0" "$build" "$seconds" "${rates[@]}"
fi

. "$here/../tests/e2e/lib.sh"
fake_leds
export XDG_RUNTIME_DIR=$(mktemp -d) XDG_CONFIG_HOME=$(mktemp -d) LIBGL_ALWAYS_SOFTWARE=1
chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
# The busy core: a shell loop beside the program.
( while :; do :; done ) &
busy=$!
trap 'kill $busy 2>/dev/null' EXIT
for hz in "${rates[@]}"; do
    log=$(mktemp)
    echo 0 >"$LED/brightness"
    "$recorder" "$LED/brightness" >"$log" &
    rec=$!
    sleep 0.3
    xvfb-run -a -s "-screen 0 720x1280x24" bash -c '
        "$1/lumiko" --strobe "$2" & pid=$!
        sleep "$3"; kill -TERM "$pid"; wait "$pid" 2>/dev/null || true' _ "$build" "$hz" "$((seconds + 1))"
    kill "$rec"
    awk -v half="$(awk -v h="$hz" 'BEGIN { print 500 / h }')" -v hz="$hz" '
        function abs(v) { return v < 0 ? -v : v }
        NF == 2 { lit = ($2 > 0); if (lit != last) { n++; t[n] = $1 / 1e6 }; last = lit }
        END {
            n--   # the last edge is the end putting it out
            for (i = 1; i <= n; i++) e[i] = t[i] - (t[1] + half * (i - 1))
            for (i = 1; i <= n; i++) {
                x = abs(e[i])
                for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]
                a[j + 1] = x
            }
            for (i = 1; i <= 20; i++) { early += e[i]; late += e[n - 20 + i] }
            printf "%d Hz: %d edges over %.1f s; edge error p50 %.2f ms, p99 %.2f ms, max %.2f ms;" \
                   " drift %.2f ms (last 20 edges against the first 20)\n", hz, n,
                   (t[n] - t[1]) / 1000, a[int(n * 0.5 + 0.5)], a[int(n * 0.99 + 0.5)], a[n],
                   (late - early) / 20
        }' "$log"
    rm -f "$log"
done
