#!/usr/bin/env bash
# SOS timing of the real program on a fake camera-flash LED: the torch is switched on and
# the knob turned to SOS with real input events, every brightness write is timestamped,
# and the edges are compared with the ideal schedule (500 ms dot, 1200 ms dash, 500 ms gap,
# 1200 ms gap after the ninth symbol: 11 800 ms a pass).
#
#   sudo bench/sos.sh build [passes]     (root: it mounts a tmpfs over /sys/class in a
#                                         private mount namespace; needs xvfb, xdotool)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
passes=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$build/bench/bench_led_recorder" ] || {
    echo "no $build/bench/bench_led_recorder: configure with -DLUMIKO_BENCHMARKS=ON (bench/README.md)" >&2
    exit 1
}

if [ "${LUMIKO_SOS_INSIDE:-}" != 1 ]; then
    exec unshare -m env LUMIKO_SOS_INSIDE=1 "$0" "$build" "$passes"
fi

# A private /sys/class holding one white flash LED.
. "$here/../tests/e2e/lib.sh"
fake_leds
led=$LED
log=$(mktemp)
"$build/bench/bench_led_recorder" "$led/brightness" > "$log" &
recorder=$!

export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 720x1280x24" bash -c '
    . "$1/../tests/e2e/lib.sh"
    start_lumiko "$2/lumiko" >/dev/null || exit 1
    read -r x y < <(design_point 161 33)      # the bulb
    xdotool mousemove --sync "$x" "$y" click 1
    sleep 0.3
    read -r x y < <(design_point 161 129)     # the knob, seven steps to SOS
    xdotool mousemove --sync "$x" "$y"
    for _ in 1 2 3 4 5 6; do xdotool click 1; sleep 0.05; done
    date +%s%N > "$3.click"
    xdotool click 1
    sleep "$4"
    kill "$PID"; wait "$PID" 2>/dev/null || true
' _ "$here" "$build" "$log" "$(awk -v p="$passes" 'BEGIN { print p * 11.8 + 2 }')"
kill "$recorder"

awk -v click="$(cat "$log.click")" -v passes="$passes" '
    function abs(v) { return v < 0 ? -v : v }
    { t[NR] = $1 / 1e6; v[NR] = $2 }
    END {
        # Edges after the last knob click: the first is the first dot, lit 500 ms later.
        n = 0
        for (i = 1; i <= NR; i++) if (t[i] >= click / 1e6) { n++; et[n] = t[i]; ev[n] = v[i] }
        if (n == 0) { print "no LED writes after the knob click"; exit 1 }
        split("500 500 500 500 500 500 1200 500 1200 500 1200 500 500 500 500 500 500 1200", step, " ")
        ideal = et[1]; count = 0
        for (i = 1; i <= n && i <= passes * 18 + 1; i++) {
            if (i > 1) ideal += step[(i - 2) % 18 + 1]
            err[++count] = et[i] - ideal
            want = (i % 2 == 1) ? 255 : 0
            if (ev[i] != want) bad++
        }
        for (i = 1; i <= count; i++) {   # insertion sort of |error|: a few hundred edges
            x = abs(err[i])
            for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]
            a[j + 1] = x
        }
        printf "knob click to first dot: %.1f ms (ideal 500)\n", et[1] - click / 1e6
        printf "edges: %d (%d passes), wrong values: %d\n", count, (count - 1) / 18, bad + 0
        printf "edge error |actual - ideal|: p50 %.2f ms, p99 %.2f ms, max %.2f ms\n",
               a[int(count * 0.5 + 0.5)], a[int(count * 0.99 + 0.5)], a[count]
        printf "drift after %d passes: %.2f ms (first dot to dot %d: %.1f ms, ideal %d)\n",
               (count - 1) / 18, err[count], count, et[count] - et[1], ((count - 1) / 18) * 11800
    }' "$log"
rm -f "$log" "$log.click"
