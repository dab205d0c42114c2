#!/usr/bin/env bash
# Every battery and speed figure in one table, Lumiko beside a bare full-screen Qt Quick window
# (a gradient and twelve labels: bench_minimal_window) measured in the same run, each row with
# its target. Exits 1 when a row is over its target. Builds what it needs in build/ (or the
# folder given), starts its own virtual X screen at 1080 x 1920 (and a session bus when there
# is none, as a desktop always has one), and loads one core with a busy process during the
# SOS row. The SOS rows and the LED's time to light need root (a private mount namespace for
# the fake LED); without root they are left out.
#
#   bench/run.sh [build dir] [runs, default 5]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(mkdir -p "${1:-$here/../build}" && cd "${1:-$here/../build}" && pwd)
runs=${2:-5}

if [ -z "${LUMIKO_BENCH_INSIDE:-}" ]; then
    # The build's own output only when it fails: the table is what this prints.
    log=$(mktemp)
    if ! { cmake -S "$here/.." -B "$build" -G Ninja -DLUMIKO_BENCHMARKS=ON &&
        cmake --build "$build" --target lumiko bench_minimal_window bench_effects bench_led_recorder; } \
        >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        exit 2
    fi
    rm -f "$log"
    export LUMIKO_BENCH_INSIDE=1 LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb
    # A desktop session has a session bus; without one, every D-Bus client would first try
    # to start one, a cost no user pays.
    session=()
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session=(dbus-run-session --)
    # -noreset: a server starting over between two runs would fail or slow the next one.
    exec "${session[@]}" xvfb-run -a -s "-screen 0 1080x1920x24 -noreset" "$0" "$build" "$runs"
fi

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

# first_frame BINARY: ms from the process's start to its first rendered frame, by Qt's own
# render-loop log. The start is read off the monotonic clock just before the program is
# executed, and each log line is stamped with the same clock ("boot" time; Qt's "process"
# time counts from the first message logged, which comes at a different point in each
# program). A frame logged as taking no time at all is one the render loop gave up on while
# the window was being readied (the threaded loop logs one such before the first real frame):
# it put nothing on the screen.
first_frame() {
    local log start
    log=$(mktemp)
    start=$(mktemp)
    QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" QT_MESSAGE_PATTERN="%{time boot} %{message}" \
        python3 -c 'import os, sys, time
print(time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000000, flush=True)
os.execv(sys.argv[1], sys.argv[1:])' "$1" >"$start" 2>"$log" &
    local pid=$!
    # "Frame rendered" from the basic loop, "frame rendered" from the threaded one.
    local first='tolower($0) ~ /frame rendered/ && $0 ~ /(in |=)[1-9]/'
    for _ in $(seq 3000); do
        [ -n "$(awk "$first { print; exit }" "$log" 2>/dev/null)" ] && break
        sleep 0.01
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    # Qt prints the clock's milliseconds cut to 32 bits, as seconds.
    awk -v start="$(head -n 1 "$start")" "$first"' {
        d = (int($1 * 1000 + 0.5) - start % 4294967296 + 4294967296) % 4294967296
        printf "%d\n", d; exit }' "$log"
    rm -f "$log" "$start"
}

# at_rest BINARY: resident KiB 2 s after start, then context switches per second of all its
# threads over the next 5 s; printed as "KiB switches".
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { s += $2 } END { print s }'; }
at_rest() {
    "$1" 2>/dev/null &
    local pid=$!
    sleep 2
    local rss before after
    rss=$(awk '/^VmRSS/ { print $2 }' /proc/$pid/status)
    before=$(switches "$pid")
    sleep 5
    after=$(switches "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$rss $(awk -v a="$before" -v b="$after" 'BEGIN { printf "%.1f", (b - a) / 5 }')"
}

lumiko=$build/lumiko
bare=$build/bench/bench_minimal_window
declare -a lf bf lm bm lc bc
# Interleaved, so a change in the machine's load falls on both programs alike.
for _ in $(seq "$runs"); do
    lf+=("$(first_frame "$lumiko")")
    bf+=("$(first_frame "$bare")")
    read -r m c < <(at_rest "$lumiko"); lm+=("$m"); lc+=("$c")
    read -r m c < <(at_rest "$bare"); bm+=("$m"); bc+=("$c")
done
mid() { printf '%s\n' "$@" | median; }
lf_m=$(mid "${lf[@]}"); bf_m=$(mid "${bf[@]}")
lm_m=$(mid "${lm[@]}"); bm_m=$(mid "${bm[@]}")
lc_m=$(mid "${lc[@]}"); bc_m=$(mid "${bc[@]}")

effects=$("$build/bench/bench_effects" 40 3 | awk '/highest animated ratio/ { gsub(/,/, ""); print $(NF - 1) }')

sos_p99=- sos_drift=- to_light=- light_ratio=-
if [ "$(id -u)" -eq 0 ]; then
    # --torch: the LED lit against the first frame, in runs of their own (7 at least).
    light=$(env -u LUMIKO_BENCH_INSIDE "$here/time_to_light.sh" "$build" $((runs > 7 ? runs : 7)) 2>/dev/null || true)
    read -r to_light light_ratio < <(echo "$light" |
        awk -F '|' 'NR == 4 { gsub(/[ ms]/, "", $3); gsub(/ /, "", $5); print $3, $5 }') || true
    to_light=${to_light:--} light_ratio=${light_ratio:--}

    # Another process keeps one core busy for the whole SOS run.
    (while :; do :; done) &
    load=$!
    sos=$(env -u LUMIKO_BENCH_INSIDE "$here/sos.sh" "$build" 10 || true)
    kill "$load"
    sos_p99=$(echo "$sos" | sed -n 's/.*p99 \([0-9.]*\) ms.*/\1/p')
    sos_drift=$(echo "$sos" | sed -n 's/^drift after [0-9]* passes: \(-\?[0-9.]*\) ms.*/\1/p')
    sos_drift=${sos_drift#-}
fi

over=0
# row FIGURE LUMIKO BARE RATIO TARGET-TEXT PASSES(0/1)
row() {
    local verdict=ok
    if [ "$6" = skip ]; then verdict="left out"; elif [ "$6" != 1 ]; then verdict=OVER; over=1; fi
    printf '| %-42s | %10s | %10s | %6s | %-14s | %-8s |\n' "$1" "$2" "$3" "$4" "$5" "$verdict"
}
within() { awk -v v="$1" -v t="$2" 'BEGIN { print (v != "" && v <= t) ? 1 : 0 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

echo "$runs interleaved runs each, medians; $(nproc) cores; $(date -u +%Y-%m-%dT%H:%MZ)"
printf '| %-42s | %10s | %10s | %6s | %-14s | %-8s |\n' figure Lumiko "bare window" ratio target verdict
printf '|%s|%s|%s|%s|%s|%s|\n' -------------------------------------------- ------------ ------------ -------- ---------------- ----------
r=$(ratio "$lf_m" "$bf_m")
row "start to first frame" "$lf_m ms" "$bf_m ms" "$r" "<= 1.05x" "$(within "$r" 1.05)"
r=$(ratio "$lm_m" "$bm_m")
row "resident memory 2 s after start" "$(awk -v k="$lm_m" 'BEGIN { printf "%.1f MiB", k / 1024 }')" \
    "$(awk -v k="$bm_m" 'BEGIN { printf "%.1f MiB", k / 1024 }')" "$r" "<= 1.20x" "$(within "$r" 1.20)"
row "context switches per second at rest" "$lc_m" "$bc_m" - "<= 0.2" "$(within "$lc_m" 0.2)"
row "effect CPU per frame vs plain (worst)" "${effects}x" - - "<= 2x" "$(within "$effects" 2)"
if [ "$to_light" = - ]; then
    row "--torch: start to LED lit, of first frame" - - - "<= 0.25x" skip
else
    row "--torch: start to LED lit, of first frame" "$to_light ms" - "$light_ratio" "<= 0.25x" \
        "$(within "$light_ratio" 0.25)"
fi
if [ "$sos_p99" = - ]; then
    row "SOS edge error p99, 10 passes, loaded" - - - "<= 2 ms" skip
    row "SOS drift over 10 passes" - - - "<= 1 ms" skip
else
    row "SOS edge error p99, 10 passes, loaded" "$sos_p99 ms" - - "<= 2 ms" "$(within "$sos_p99" 2)"
    row "SOS drift over 10 passes" "$sos_drift ms" - - "<= 1 ms" "$(within "$sos_drift" 1)"
fi
exit "$over"
