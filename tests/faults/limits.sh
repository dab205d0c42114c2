#!/usr/bin/env bash
# The real program under resource limits: a thread limit (the pids controller of a cgroup of
# its own, which binds root too) at a few sizes, and address-space limits (prlimit --as). Each
# run either draws its window and ends cleanly on SIGTERM, or ends within 5 s with a message
# and a non-zero status; none hangs. Runs without a session bus, a lock in a
# private runtime folder standing in, which must be free again after each run.
#
# limits.sh BINARY: one line per run. Needs root for the cgroup (skipped otherwise, status 77).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
BIN=$1

work=$(mktemp -d)
PID=
CGROUP=
cleanup() {
    [ -n "$PID" ] && kill -9 "$PID" 2>/dev/null
    [ -n "$CGROUP" ] && rmdir "$CGROUP" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/session
mkdir -m 700 "$XDG_RUNTIME_DIR"

failures=0
ran=0

# run WHAT COMMAND...: starts the program through COMMAND (a program that ends in an exec of
# its last argument, so that PID is the program's), then judges the run.
run() {
    local what=$1 start now window= status=running message
    shift
    : >"$work/err"
    start=$SECONDS
    "$@" "$BIN" 2>"$work/err" &
    PID=$!
    while [ $((SECONDS - start)) -lt 30 ]; do
        if ! kill -0 "$PID" 2>/dev/null; then
            wait "$PID"
            status=$?
            break
        fi
        window=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Lumiko$' 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.2
    done
    message=$(grep -v 'XDG_RUNTIME_DIR\|^QStandardPaths' "$work/err" | tail -n 1)
    local verdict=ok
    if [ -n "$window" ]; then
        kill -TERM "$PID"
        wait_exit 6
        [ "$RC" -eq 124 ] && { verdict=FAIL; message="ignored SIGTERM"; kill -9 "$PID"; }
        # Running at all is running properly: a crash on the way out is no better.
        [ "$RC" -ne 0 ] && verdict=FAIL
        status="window, then $RC on SIGTERM"
    elif [ "$status" = running ]; then
        verdict=FAIL
        kill -TERM "$PID"
        wait_exit 6
        status="no window after 30 s (hang); $([ "$RC" -eq 124 ] && echo 'ignored SIGTERM' || echo "$RC on SIGTERM")"
        kill -9 "$PID" 2>/dev/null
    elif [ "$status" -eq 0 ] || [ -z "$message" ] || [ $((SECONDS - start)) -gt 5 ]; then
        verdict=FAIL
        status="ended with $status after $((SECONDS - start)) s"
    else
        status="ended with $status after $((SECONDS - start)) s"
    fi
    PID=
    # The instance lock went with the program.
    if ! flock -n "$XDG_RUNTIME_DIR/lumiko.lock" true 2>/dev/null && [ -e "$XDG_RUNTIME_DIR/lumiko.lock" ]; then
        verdict=FAIL
        status="$status; the instance lock still held"
    fi
    [ $verdict = ok ] || failures=$((failures + 1))
    ran=$((ran + 1))
    printf '%-4s %-22s %s%s\n' "$verdict" "$what" "$status" "${message:+: $message}"
}


PIDS_ROOT=/sys/fs/cgroup/pids
[ -d "$PIDS_ROOT" ] || PIDS_ROOT=/sys/fs/cgroup
if [ "$(id -u)" -eq 0 ] && mkdir "$PIDS_ROOT/lumiko-limits-$$" 2>/dev/null &&
    [ -e "$PIDS_ROOT/lumiko-limits-$$/pids.max" ]; then
    CGROUP=$PIDS_ROOT/lumiko-limits-$$
    for max in 1 2 4 8 16 32 64 max; do
        echo "$max" >"$CGROUP/pids.max"
        # The program joins the cgroup as it starts, the same process throughout.
        run "threads: $max" sh -c 'echo $$ >"$0/cgroup.procs" && exec "$@"' "$CGROUP"
    done
else
    rmdir "$PIDS_ROOT/lumiko-limits-$$" 2>/dev/null
    echo "skipped: thread limits need root and a pids cgroup"
fi

# Address space. Sizes go in bytes: prlimit takes no unit suffix ("512M" would be read as a
# limit that not even /bin/true starts under).
if sanitized "$BIN"; then
    echo "skipped: address-space limits: a sanitizer build maps terabytes of shadow memory"
elif prlimit --as=$((1024 << 20)) /bin/true 2>/dev/null; then
    for mib in 64 128 256 384 512 544 576 640 768 1024 2048 4096; do
        run "address space: ${mib}M" prlimit --as=$((mib << 20))
    done
else
    echo "skipped: address-space limits: this machine ends even /bin/true under prlimit --as"
fi

[ "$ran" -gt 0 ] || exit 77
[ "$failures" -eq 0 ]
