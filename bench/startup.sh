#!/usr/bin/env bash
# Start-up time (process start to its window drawn on the X server) and resident memory of
# Lumiko beside a minimal Qt Quick window, measured in one run on the same virtual screen.
#
#   xvfb-run -a -s "-screen 0 1080x1920x24 -noreset" env LIBGL_ALWAYS_SOFTWARE=1 bench/startup.sh build
set -euo pipefail
build=${1:-build}
runs=${RUNS:-10}
[ -x "$build/bench/bench_minimal_window" ] || {
    echo "no $build/bench/bench_minimal_window: configure with -DLUMIKO_BENCHMARKS=ON (bench/README.md)" >&2
    exit 1
}

# measure TITLE BINARY: prints median ms to a visible window and median RSS after 2 s.
measure() {
    local title=$1 binary=$2 times=() rss=()
    for _ in $(seq "$runs"); do
        local start end pid
        start=$(date +%s%N)
        "$binary" 2>/dev/null &
        pid=$!
        until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
            sleep 0.005
        done
        end=$(date +%s%N)
        times+=($(( (end - start) / 1000000 )))
        sleep 2
        rss+=($(awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"))
        kill "$pid"
        wait "$pid" 2>/dev/null || true
    done
    local t m
    t=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
    m=$(printf '%s\n' "${rss[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }')
    printf '%-16s %8s ms %10s MiB\n' "$title" "$t" "$(awk -v k="$m" 'BEGIN { printf "%.1f", k / 1024 }')"
}

printf '%-16s %11s %14s\n' "program" "start-up" "resident"
measure Minimal "$build/bench/bench_minimal_window"
measure Lumiko "$build/lumiko"
