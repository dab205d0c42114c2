#!/usr/bin/env bash
# Soak of the real program: 10^5 pointer moves over both palette strips and 10^4 clicks
# through the light modes and the blink knob, with resident memory sampled as it goes; then
# a shorter run under valgrind that counts the bytes definitely lost from allocations made in
# Lumiko's own code. Exits non-zero when memory grew by more than 1 MiB or such bytes were lost.
#
#   xvfb-run -a -s "-screen 0 720x1280x24" env LIBGL_ALWAYS_SOFTWARE=1 bench/soak.sh build \
#       [moves, default 100000] [clicks, default 10000] [valgrind events, default 300]
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
moves=${2:-100000}
clicks=${3:-10000}
valgrind_events=${4:-300}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
growth_limit_kib=1024
[ -x "$build/lumiko" ] || { echo "no $build/lumiko: build it first" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "needs an X server: run it under xvfb-run (see the top of $0)" >&2; exit 1; }
. "$root/tests/e2e/lib.sh"
work=$(mktemp -d)
trap 'kill "$PID" 2>/dev/null; rm -rf "$work"' EXIT

rss_kib() { awk '/^VmRSS/ { print $2 }' "/proc/$PID/status"; }

# moves_batch N ROUND: N pointer moves along both strips (main at design y 439, second at
# 403), sweeping x back and forth, as one xdotool command line.
moves_batch() {
    [ "$1" -gt 0 ] || return 0
    awk -v n="$1" -v round="$2" -v w="$WIN_W" -v h="$WIN_H" 'BEGIN {
        for (i = 0; i < n; i++) {
            k = round * n + i
            x = (k * 7) % 636; if (x >= 318) x = 636 - x   # 0 .. 318 and back
            y = (i % 2) ? 403 + (k % 30) - 15 : 439 + (k % 30) - 15
            printf "mousemove %d %d ", (x + 1) * w / 320, y * h / 480
        }
    }' | xargs xdotool
}

# clicks_batch N: N clicks, the phone (next light mode) and the knob (next position) in turn
# (never twice on one spot, which would make a double click). Press and release, as xdotool's
# click waits 100 ms after each.
clicks_batch() {
    [ "$1" -gt 0 ] || return 0
    awk -v n="$1" -v w="$WIN_W" -v h="$WIN_H" 'BEGIN {
        for (i = 0; i < n; i++) {
            y = (i % 2) ? 129 : 329
            printf "mousemove %d %d mousedown 1 mouseup 1 ", 161 * w / 320, y * h / 480
        }
    }' | xargs xdotool
}

# --- Resident memory over the soak ---
start_lumiko "$build/lumiko" >/dev/null || exit 1
echo "window ${WIN_W}x${WIN_H}, pid $PID"
# Warm up: every mode and knob position four times over (84 clicks), and a sweep of both
# strips, so the caches that fill once (shaders, pipelines, glyphs) are full before the
# baseline.
# Each mode is given time to be drawn, as its effect's pipeline is made on its first frame.
for _ in $(seq 42); do
    clicks_batch 2
    sleep 0.25
done
moves_batch 2000 0
sleep 2
baseline=$(rss_kib)
echo "baseline after warm-up: $baseline KiB"
rounds=100
move_batch=$((moves / rounds))
click_batch=$((clicks / rounds))
[ $((click_batch % 2)) -eq 0 ] || click_batch=$((click_batch + 1))
SECONDS=0
samples=()
for round in $(seq "$rounds"); do
    moves_batch "$move_batch" "$round"
    clicks_batch "$click_batch"
    kill -0 "$PID" 2>/dev/null || { echo "the program ended during the soak"; exit 1; }
    samples+=("$(rss_kib)")
    if [ $((round % 10)) -eq 0 ]; then
        echo "round $round/$rounds: $((round * move_batch)) moves, $((round * click_batch)) clicks, ${samples[-1]} KiB, $SECONDS s"
    fi
done
sleep 2 # let the last events and frames settle
final=$(rss_kib)
peak=$(printf '%s\n' "${samples[@]}" "$final" | sort -n | tail -n 1)
growth=$((final - baseline))
echo "moves $((rounds * move_batch)), clicks $((rounds * click_batch)) in $SECONDS s"
echo "resident: baseline $baseline KiB, final $final KiB, peak $peak KiB, growth $growth KiB (limit $growth_limit_kib KiB)"
kill -TERM "$PID"
wait_exit 10
[ "$RC" -eq 0 ] || echo "exit status after SIGTERM: $RC"
status=0
[ "$growth" -le "$growth_limit_kib" ] || { echo "FAIL resident memory grew by more than $growth_limit_kib KiB"; status=1; }

[ "$valgrind_events" -gt 0 ] || exit "$status"

# --- Leaks under valgrind ---
# Qt Quick's software renderer: the scene without OpenGL, which valgrind runs far faster
# (shader effects are not drawn by it, the rest of the program runs as ever).
log=$work/valgrind.log
echo "valgrind: starting (slow)"
START_SECONDS=300 start_lumiko env QT_QUICK_BACKEND=software valgrind --leak-check=full \
    --show-leak-kinds=definite --num-callers=50 --fullpath-after= --log-file="$log" \
    "$build/lumiko" || { echo "no window drawn under valgrind"; exit 1; }
vpid=$(pgrep -f -n "valgrind.*$build/lumiko" || echo "$PID")
half=$((valgrind_events / 2))
for round in $(seq 10); do
    moves_batch $((half / 10)) "$round"
    clicks_batch $(( (half / 10 + 1) / 2 * 2 ))
    sleep 1
done
kill -TERM "$PID"
wait_exit 300
echo "valgrind: exit status $RC after $valgrind_events events"
total=$(sed -n 's/.*definitely lost: \([0-9,]*\) bytes.*/\1/p' "$log" | tr -d , | tail -n 1)
# The definitely-lost records whose allocation stack passes through Lumiko's sources, their
# directly lost bytes. main() is left out: Qt's event loop, and whatever it allocates, runs
# under it.
ours=$(awk -v root="$root/" '
    /definitely lost in loss record/ {
        inrec = 1; mine = 0; bytes = $2
        if (match($0, /\(([0-9,]+) direct/)) bytes = substr($0, RSTART + 1, RLENGTH - 8)
        gsub(",", "", bytes); next
    }
    inrec && /^==[0-9]+== *$/ { if (mine) sum += bytes; inrec = 0; next }
    inrec && index($0, root) && !index($0, root "build") && !index($0, "/tests/") &&
        !index($0, " main (") { mine = 1 }
    END { if (inrec && mine) sum += bytes; print sum + 0 }' "$log")
echo "valgrind: definitely lost ${total:-0} bytes in all; $ours bytes allocated in Lumiko's code (target 0)"
if [ "$ours" -ne 0 ]; then
    echo "FAIL leaks in Lumiko's code; the records are in the valgrind log:"
    grep -A 60 "definitely lost in loss record" "$log" | grep -B 30 -A 30 "$root/" | head -n 120
    status=1
fi
exit "$status"
