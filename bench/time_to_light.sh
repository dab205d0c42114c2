#!/usr/bin/env bash
# How soon `lumiko --torch` lights the LED, against how soon it draws its first frame: both
# from the monotonic and real-time clocks read just before the program is executed, on a
# 1080 x 1920 virtual X screen drawn with Mesa's software OpenGL. The LED is a fake camera
# flash on a tmpfs over /sys/class in a private mount namespace, each write timestamped by
# bench_led_recorder; the first frame is the first one Qt's render-loop log shows taking any
# time, as in run.sh. Given more programs (an older build, say), runs them interleaved with
# the build's own, so a change in the machine's load falls on all alike. Medians.
#
#   sudo bench/time_to_light.sh [build dir] [runs, default 9] [other lumiko...]
#                                        (root: the mount namespace; needs Xvfb)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-9}
shift $(($# < 2 ? $# : 2))
recorder=$build/bench/bench_led_recorder
[ -x "$recorder" ] || {
    echo "no $recorder: configure with -DLUMIKO_BENCHMARKS=ON (bench/README.md)" >&2
    exit 1
}

if [ "${LUMIKO_LIGHT_INSIDE:-}" != 1 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "needs root, for the private mount namespace of the fake LED" >&2
        exit 1
    fi
    # A desktop session has a session bus; without one, every D-Bus client would first try
    # to start one, a cost no user pays.
    session=()
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || session=(dbus-run-session --)
    # -noreset: a server starting over between two runs would fail or slow the next one.
    exec unshare -m env LUMIKO_LIGHT_INSIDE=1 LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb \
        "${session[@]}" xvfb-run -a -s "-screen 0 1080x1920x24 -noreset" \
        "$0" "$build" "$runs" "$@"
fi

programs=("$build/lumiko")
for p in "$@"; do programs+=("$(realpath "$p")"); done

. "$here/../tests/e2e/lib.sh"
fake_leds
work=$(mktemp -d)
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
"$recorder" "$LED/brightness" >"$work/writes" &
watcher=$!
trap 'kill "$watcher" 2>/dev/null; rm -rf "$work"' EXIT

# one_run BINARY: prints "LED-ms frame-ms" for one start with --torch.
one_run() {
    local log=$work/log start=$work/start pid
    # Both clocks read just before the program is executed: the recorder stamps real time, Qt's
    # log the monotonic clock ("boot" time).
    QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true" QT_MESSAGE_PATTERN="%{time boot} %{message}" \
        python3 -c 'import os, sys, time
print(time.clock_gettime_ns(time.CLOCK_MONOTONIC) // 1000000, time.time_ns(), flush=True)
os.execv(sys.argv[1], sys.argv[1:])' "$1" --torch >"$start" 2>"$log" &
    pid=$!
    # "Frame rendered" from the basic loop, "frame rendered" from the threaded one; a frame
    # taking no time is one the threaded loop gave up on while the window was readied.
    local first='tolower($0) ~ /frame rendered/ && $0 ~ /(in |=)[1-9]/'
    local led='' frame='' t0 _
    for _ in $(seq 3000); do
        if [ -s "$start" ]; then
            read -r _ t0 <"$start"
            [ -n "$led" ] || led=$(awk -v t0="$t0" '$1 >= t0 && $2 != 0 {
                printf "%d\n", ($1 - t0) / 1000000; exit }' "$work/writes")
            # Qt prints the clock's milliseconds cut to 32 bits, as seconds.
            [ -n "$frame" ] || frame=$(awk -v start="$(cut -d ' ' -f 1 "$start")" "$first"' {
                d = (int($1 * 1000 + 0.5) - start % 4294967296 + 4294967296) % 4294967296
                printf "%d\n", d; exit }' "$log")
        fi
        [ -n "$led" ] && [ -n "$frame" ] && break
        sleep 0.01
    done
    # The LED's guard holds its lock with the program: the next run starts once both are gone.
    local guards
    guards=$(pgrep -P "$pid" -f lumiko-light-guard || true)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    for _ in $(seq 200); do
        local alive=0 g
        for g in $guards; do kill -0 "$g" 2>/dev/null && alive=1; done
        [ $alive = 0 ] && break
        sleep 0.01
    done
    if [ -z "$led" ] || [ -z "$frame" ]; then
        echo "$1: no LED write (${led:-none}) or no first frame (${frame:-none}) in 30 s" >&2
        exit 1
    fi
    echo "$led $frame"
}

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

declare -A leds frames
for _ in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        read -r l f < <(one_run "${programs[$i]}")
        leds[$i]+="$l "
        frames[$i]+="$f "
    done
done

echo "$runs interleaved runs each, medians; $(nproc) cores; 1080 x 1920, Mesa llvmpipe"
printf '| %-40s | %12s | %14s | %9s |\n' program "to LED lit" "to first frame" "LED/frame"
printf '|%s|%s|%s|%s|\n' ------------------------------------------ -------------- ---------------- -----------
for i in "${!programs[@]}"; do
    l=$(tr ' ' '\n' <<<"${leds[$i]}" | grep . | median)
    f=$(tr ' ' '\n' <<<"${frames[$i]}" | grep . | median)
    printf '| %-40s | %9s ms | %11s ms | %9s |\n' "${programs[$i]}" "$l" "$f" \
        "$(awk -v a="$l" -v b="$f" 'BEGIN { printf "%.2f", a / b }')"
done
