#!/usr/bin/env bash
# DISCO's flashes on the drawn window, with the desktop's animations on and off: a stand-in
# settings portal on a private session bus answers GNOME's enable-animations and KDE's
# AnimationDurationFactor and sends SettingChanged when the test changes them; flash_count
# samples the window and counts changes of relative luminance of 0.1 or more per one-second
# window. Animations on: DISCO flashes more than 3 times a second; off (either desktop's way):
# never more than 3. Prints the counts.
#
# reduced_motion.sh BINARY HELPER_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
BIN=$1
HELPERS=$2
SECONDS_EACH=8
work=$(mktemp -d)
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/session
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One bus of the test's own for the session and the system alike: nothing of the machine's
# is asked, its backlight and torch are left alone.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/bus-pid"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
export DBUS_SYSTEM_BUS_ADDRESS=$DBUS_SESSION_BUS_ADDRESS
PIDS+=("$(cat "$work/bus-pid")")

mkfifo "$work/settings"
"$HELPERS/standin_portal" "$DBUS_SESSION_BUS_ADDRESS" gnome true <"$work/settings" >"$work/portal" &
PIDS+=("$!")
disown
exec 3>"$work/settings"
for _ in $(seq 50); do grep -q ready "$work/portal" && break; sleep 0.1; done
grep -q ready "$work/portal" || { echo "the stand-in portal did not start"; exit 1; }

FAILED=()
fail() { FAILED+=("$*"); echo "FAIL: $*"; }

start_lumiko "$BIN" --keep-brightness 2>"$work/err" || exit 1
PIDS+=("$PID")
xdotool windowfocus --sync "$WID"
xdotool key l # DISCO: asked first, the light held still meanwhile
sleep 1

# measure WHAT: flash counts over SECONDS_EACH seconds; sets PEAK and FLASHES.
measure() {
    local line
    line=$("$HELPERS/flash_count" "$WID" "$SECONDS_EACH" $((WIN_W / 2)) $((WIN_H / 2))) ||
        { fail "$1: the window could not be read"; PEAK=0; FLASHES=0; return; }
    echo "  $1: $line"
    PEAK=$(sed -n 's/.*peak=\([0-9]*\).*/\1/p' <<<"$line")
    FLASHES=$(sed -n 's/.*flashes=\([0-9]*\).*/\1/p' <<<"$line")
}

# set_setting LINE: the portal changes a setting and says so.
set_setting() {
    echo "$1" >&3
    for _ in $(seq 50); do grep -q "^set $1\$" "$work/portal" && break; sleep 0.1; done
    sleep 0.5
}

echo "DISCO flashes (changes of relative luminance >= 0.1; peak per one-second window):"
# The question's panel covers the middle: sampled beside it, below its cloud.
line=$("$HELPERS/flash_count" "$WID" 3 $((WIN_W / 2)) $((WIN_H * 372 / 480))) ||
    fail "while asked: the window could not be read"
echo "  while asked: $line"
[ "$(sed -n 's/.*flashes=\([0-9]*\).*/\1/p' <<<"$line")" = 0 ] ||
    fail "while asked: DISCO flashed before the answer"
# FLASH, the question's left button, then the menu hidden: the whole window is the light.
xdotool mousemove --window "$WID" $((WIN_W * 96 / 320)) $((WIN_H * 287 / 480)) click 1
sleep 0.3
xdotool key h
sleep 1
measure "animations on"
[ "$PEAK" -gt 3 ] || fail "animations on: DISCO was expected to flash more than 3 times a second"
set_setting "gnome false"
measure "GNOME enable-animations false"
[ "$PEAK" -le 3 ] || fail "GNOME without animations: $PEAK flashes in one second"
[ "$FLASHES" -ge $((SECONDS_EACH)) ] || fail "GNOME without animations: DISCO nearly stopped"
set_setting "gnome true"
measure "animations on again"
[ "$PEAK" -gt 3 ] || fail "animations back on: DISCO stayed slow"
set_setting "kde 0"
measure "KDE AnimationDurationFactor 0"
[ "$PEAK" -le 3 ] || fail "KDE without animations: $PEAK flashes in one second"
[ "$FLASHES" -ge $((SECONDS_EACH)) ] || fail "KDE without animations: DISCO nearly stopped"

kill -TERM "$PID"
wait_exit 10
[ "$RC" = 0 ] || fail "ended with status $RC"
if [ ${#FAILED[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${FAILED[@]}"
    exit 1
fi
echo "DISCO stays within 3 flashes a second wherever the desktop asks for less animation"
