#!/usr/bin/env bash
# The display's backlight under the real program: a fake backlight class on a tmpfs over
# /sys/class in a private mount namespace (root needed), a stand-in logind on a private system
# bus that sets it. The window shown and active raises it to full; hidden, shown again, ended
# by SIGTERM, SIGINT, SIGHUP, Ctrl+Q and by its X server going away, the level comes back; a level
# the user set meanwhile stays; --keep-brightness leaves it alone. Killed, crashed or aborted,
# its light guard gives the level back (the user's own level stays). With logind answering
# late (a slow driver), Ctrl+Q before or after the answer ends with the level it started from.
# Prints the level at each step.
#
# backlight.sh BINARY HELPER_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

. "$here/lib.sh"
in_mount_namespace "the fake backlight" "$@"
BIN=$1
HELPERS=$2
work=$(mktemp -d)
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
fake_leds no-led || exit 1
export XDG_RUNTIME_DIR=$work/session
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS

# The panel as a laptop shows it: the firmware's interface, the one desktops drive, beside the
# raw register interface, which must stay untouched.
PANEL=/sys/class/backlight/acpi_video0
RAW=/sys/class/backlight/intel_backlight
mkdir -p "$PANEL" "$RAW"
echo firmware >"$PANEL/type"
echo 100 >"$PANEL/max_brightness"
echo raw >"$RAW/type"
echo 19200 >"$RAW/max_brightness"
echo 4800 >"$RAW/brightness"
level() { tr -d '[:space:]' <"$PANEL/brightness"; }

# A system bus of the test's own, with logind standing in on it.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/bus-pid"
export DBUS_SYSTEM_BUS_ADDRESS=$(head -n 1 "$work/address")
PIDS+=("$(cat "$work/bus-pid")")
# start_logind [OPTION]: the stand-in logind, in place of any before it.
LOGIND=
start_logind() {
    if [ -n "$LOGIND" ]; then
        kill "$LOGIND"
        for _ in $(seq 50); do kill -0 "$LOGIND" 2>/dev/null || break; sleep 0.1; done
    fi
    "$HELPERS/standin_logind" "$DBUS_SYSTEM_BUS_ADDRESS" /sys/class/backlight "$@" \
        >>"$work/logind" &
    LOGIND=$!
    PIDS+=("$LOGIND")
    disown
    for _ in $(seq 50); do
        [ "$(grep -c ready "$work/logind")" -gt "$STARTS" ] && break
        sleep 0.1
    done
    STARTS=$((STARTS + 1))
    [ "$(grep -c ready "$work/logind")" -eq "$STARTS" ] ||
        { echo "the stand-in logind did not start"; exit 1; }
}
STARTS=0
start_logind

FAILED=()
fail() { FAILED+=("$*"); echo "FAIL: $*"; }

# expect_level VALUE WHAT: waits up to 5 s for the panel to show VALUE; prints the step.
expect_level() {
    for _ in $(seq 50); do
        [ "$(level)" = "$1" ] && break
        sleep 0.1
    done
    echo "  $2: $(level) (expected $1)"
    [ "$(level)" = "$1" ] || fail "$2: level $(level), expected $1"
}

# start ARGS...: the program, its window shown and given the focus.
start() {
    "$BIN" "$@" 2>>"$work/err" &
    PID=$!
    PIDS+=("$PID")
    WID=
    for _ in $(seq 300); do
        WID=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Lumiko$' 2>/dev/null | head -n 1)
        [ -n "$WID" ] && break
        sleep 0.1
    done
    [ -n "$WID" ] || { fail "no window"; return 1; }
    xdotool windowfocus --sync "$WID"
}
hide() { xdotool windowunmap --sync "$WID"; }
show() { xdotool windowmap --sync "$WID"; xdotool windowfocus --sync "$WID"; }

echo 30 >"$PANEL/brightness"
echo "shown, hidden, shown, SIGTERM (starting at 30 of 100):"
start || exit 1
expect_level 100 "shown"
hide
expect_level 30 "hidden"
show
expect_level 100 "shown again"
kill -TERM "$PID"
wait_exit 10
[ "$RC" = 0 ] || fail "SIGTERM: status $RC"
expect_level 30 "ended by SIGTERM"

for sig in INT HUP; do
    echo "ended by SIG$sig (starting at 33):"
    echo 33 >"$PANEL/brightness"
    start || exit 1
    expect_level 100 "shown"
    kill -s "$sig" "$PID"
    wait_exit 10
    [ "$RC" = 0 ] || fail "SIG$sig: status $RC"
    expect_level 33 "ended by SIG$sig"
done

echo "the user's own level while raised (starting at 45):"
echo 45 >"$PANEL/brightness"
start || exit 1
expect_level 100 "shown"
echo 60 >"$PANEL/brightness" # the desktop's slider
hide
sleep 0.5
expect_level 60 "hidden after the user set 60"
show
expect_level 100 "shown again"
xdotool key --clearmodifiers ctrl+q
wait_exit 10
expect_level 60 "ended by Ctrl+Q"

echo "the X server gone (starting at 20):"
echo 20 >"$PANEL/brightness"
saved=$DISPLAY
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 640x960x24 3>"$work/display" >/dev/null 2>&1 &
server=$!
PIDS+=("$server")
disown
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
start || exit 1
expect_level 100 "shown on its own X server"
kill -9 "$server"
wait_exit 10
expect_level 20 "after the X server went away (status $RC)"
export DISPLAY=$saved

# Ends it cannot catch: its light guard gives the level back, unless the user set another.
for sig in KILL SEGV ABRT; do
    echo "ended by SIG$sig (starting at 35):"
    echo 35 >"$PANEL/brightness"
    start || exit 1
    expect_level 100 "shown"
    kill -s "$sig" "$PID"
    wait_exit 10
    expect_level 35 "after SIG$sig (status $RC)"
done
echo "the user's own level, then SIGKILL (starting at 35):"
echo 35 >"$PANEL/brightness"
start || exit 1
expect_level 100 "shown"
echo 70 >"$PANEL/brightness"
kill -KILL "$PID"
wait_exit 10
sleep 0.5
expect_level 70 "after SIGKILL"

# logind answering the raise late: no refusal, and whichever comes first, the end or the
# answer, the level at the end is the one the program started from.
for ms in 1500 5000; do
    start_logind "slow-first=$ms"
    echo "logind answering after $ms ms, Ctrl+Q once answered (starting at 20):"
    echo 20 >"$PANEL/brightness"
    start || exit 1
    for _ in $(seq $((ms / 100 + 30))); do [ "$(level)" = 100 ] && break; sleep 0.1; done
    expect_level 100 "shown, answered"
    sleep 0.3
    xdotool key --clearmodifiers ctrl+q
    wait_exit 10
    expect_level 20 "ended by Ctrl+Q"

    start_logind "slow-first=$ms"
    echo "logind answering after $ms ms, Ctrl+Q before the answer (starting at 20):"
    echo 20 >"$PANEL/brightness"
    start || exit 1
    xdotool key --clearmodifiers ctrl+q
    wait_exit 10
    echo "  ended with status $RC, level $(level)"
    sleep $((ms / 1000 + 2))
    expect_level 20 "$((ms / 1000 + 2)) s after the end"
done
start_logind

echo "--keep-brightness (starting at 25):"
echo 25 >"$PANEL/brightness"
start --keep-brightness || exit 1
sleep 1
expect_level 25 "shown"
kill -TERM "$PID"
wait_exit 10
expect_level 25 "ended"

[ "$(tr -d '[:space:]' <"$RAW/brightness")" = 4800 ] || fail "the raw interface was touched"
lines=$(grep -c '^lumiko\.backlight' "$work/err")
[ "$lines" -eq 0 ] || fail "$lines log lines about the backlight"
echo "logind was asked:" $(grep "^backlight" "$work/logind" | cut -d" " -f3)
if [ ${#FAILED[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${FAILED[@]}"
    exit 1
fi
echo "all backlight cases passed"
