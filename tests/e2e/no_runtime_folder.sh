#!/usr/bin/env bash
# Two X sessions of one user with no usable XDG_RUNTIME_DIR and no session bus: each display
# gets its own window, as the instance lock is kept per display in the per-user folder Qt
# falls back on. A second launch on a display that has one ends with status 0 and says why on
# stderr, or with status 2 and a line where it has options (--torch, --level...) that cannot
# be handed over without a bus; the first ones run on and end cleanly. Run for each way the session's folder can be
# unusable: unset, missing (and not to be made), a file, and (as root) another user's.
#
# no_runtime_folder.sh BINARY
set -uo pipefail
. "$(dirname "$0")/lib.sh"
binary=$1
work=$(mktemp -d)
PIDS=()
trap '{ for p in "${PIDS[@]}"; do kill -9 "$p"; done; wait; } 2>/dev/null; rm -rf "$work"' EXIT
# Qt's stand-in runtime folder lives in the temporary folder: a private one here.
mkdir "$work/tmp"
export TMPDIR=$work/tmp
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/system_bus

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

# window_of PID DISPLAY: the program's visible window on that display, waited for.
window_of() {
    local wid=
    for _ in $(seq 300); do
        wid=$(DISPLAY=$2 xdotool search --all --onlyvisible --pid "$1" --name '^Lumiko$' \
            2>/dev/null | head -n 1)
        [ -n "$wid" ] && break
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    echo "$wid"
}

# The second session's display.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 480x720x24 3>"$work/display" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
first=$DISPLAY
second=:$(cat "$work/display")

# scenario NAME: two first launches on two displays, a later one on the first, with
# XDG_RUNTIME_DIR as set by the caller.
scenario() {
    local p1 p2 start
    "$binary" 2>"$work/err1" &
    p1=$!
    DISPLAY=$second "$binary" 2>"$work/err2" &
    p2=$!
    PIDS+=("$p1" "$p2")
    [ -n "$(window_of "$p1" "$first")" ] || fail "$1: no window on the first display: $(tail -n 1 "$work/err1")"
    [ -n "$(window_of "$p2" "$second")" ] || fail "$1: no window on the second display: $(tail -n 1 "$work/err2")"
    echo "$1: windows on $first and $second"

    # A later launch on the first display: ends at once, saying why.
    start=$SECONDS
    "$binary" 2>"$work/err3" &
    PID=$!
    wait_exit 10
    if [ "$RC" -ne 0 ]; then
        fail "$1: later launch: status $RC"
    elif ! grep -q 'already runs' "$work/err3"; then
        fail "$1: later launch said nothing: $(tr '\n' ' ' <"$work/err3")"
    else
        echo "$1: later launch ended with 0 after $((SECONDS - start)) s: $(grep -m 1 'already runs' "$work/err3")"
    fi
    [ -z "$(window_of "$PID" "$first")" ] || fail "$1: later launch showed a window"

    # One with options for the running copy, which cannot reach it without a bus: status 2,
    # and a line saying so.
    for arguments in "--torch" "--level 50" "--off-after 5"; do
        # shellcheck disable=SC2086
        "$binary" $arguments 2>"$work/err4" &
        PID=$!
        wait_exit 10
        [ "$RC" = 2 ] || fail "$1: later launch with $arguments: status $RC, not 2"
        grep -q 'cannot be handed over' "$work/err4" ||
            fail "$1: later launch with $arguments said: $(tr '\n' ' ' <"$work/err4")"
    done

    # The first two run on, and end cleanly.
    for p in "$p1" "$p2"; do
        PID=$p
        kill -0 "$PID" 2>/dev/null || { fail "$1: a first program ended early"; continue; }
        kill -TERM "$PID"
        wait_exit 10
        [ "$RC" -eq 0 ] || fail "$1: status $RC on SIGTERM"
    done
}

touch "$work/a-file"
unset XDG_RUNTIME_DIR
scenario "XDG_RUNTIME_DIR unset"
XDG_RUNTIME_DIR=$work/nowhere/runtime scenario "XDG_RUNTIME_DIR missing"
XDG_RUNTIME_DIR=$work/a-file scenario "XDG_RUNTIME_DIR a file"
if [ "$(id -u)" -eq 0 ]; then
    mkdir -m 700 "$work/foreign"
    chown nobody "$work/foreign"
    XDG_RUNTIME_DIR=$work/foreign scenario "XDG_RUNTIME_DIR another user's"
fi
[ "$failures" -eq 0 ] && echo "ok"
[ "$failures" -eq 0 ]
