#!/usr/bin/env bash
# Two X sessions of one user with no XDG_RUNTIME_DIR and no session bus: each display gets
# its own window, as the instance lock is kept per display in the per-user folder Qt falls
# back on. A second launch on a display that has one ends with status 0 and says why on
# stderr; the first ones run on and end cleanly.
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
unset XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY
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
Xvfb -displayfd 3 -nolisten tcp -screen 0 480x720x24 3>"$work/display" >/dev/null 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
first=$DISPLAY
second=:$(cat "$work/display")

"$binary" 2>"$work/err1" &
p1=$!
DISPLAY=$second "$binary" 2>"$work/err2" &
p2=$!
PIDS+=("$p1" "$p2")
[ -n "$(window_of "$p1" "$first")" ] || fail "no window on the first display: $(tail -n 1 "$work/err1")"
[ -n "$(window_of "$p2" "$second")" ] || fail "no window on the second display: $(tail -n 1 "$work/err2")"
echo "windows on $first and $second"

# A later launch on the first display: ends at once, saying why.
start=$SECONDS
"$binary" 2>"$work/err3" &
PID=$!
wait_exit 10
if [ "$RC" -ne 0 ]; then
    fail "later launch: status $RC"
elif ! grep -q 'already runs' "$work/err3"; then
    fail "later launch said nothing: $(tr '\n' ' ' <"$work/err3")"
else
    echo "later launch ended with 0 after $((SECONDS - start)) s: $(grep -m 1 'already runs' "$work/err3")"
fi
[ -z "$(window_of "$PID" "$first")" ] || fail "later launch showed a window"

# The first two run on, and end cleanly.
for p in "$p1" "$p2"; do
    PID=$p
    kill -0 "$PID" 2>/dev/null || { fail "a first program ended early"; continue; }
    kill -TERM "$PID"
    wait_exit 10
    [ "$RC" -eq 0 ] || fail "status $RC on SIGTERM"
done
[ "$failures" -eq 0 ] && echo "ok"
[ "$failures" -eq 0 ]
