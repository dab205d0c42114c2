#!/usr/bin/env bash
# The torch's level, the auto-off time and the remembered choices under the real program, on a
# fake LED class tree (a tmpfs over /sys/class in a private mount namespace, so it needs root):
# the level written as the LED's own value, the torch out when the time is up, the choices
# kept in the configuration folder across runs (each as the menu made it, never a value of the
# command line; in a hand-edited file with comments and a byte-order mark, every other line
# kept; without HOME, in the password database's home; two copies on two displays keeping each
# other's), and a settings file that cannot be read, makes no sense or cannot be written
# leaving the program at its defaults and the file as it was.
#
# choices.sh BINARY [--test-hooks]: --test-hooks says the binary was built with
# LUMIKO_TEST_HOOKS, so the auto-off minute is made shorter (LUMIKO_TEST_MINUTE_MS) instead
# of waited for.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
in_mount_namespace "the fake LED" "$@"
BIN=$1
MINUTE_MS=60000
[ "${2:-}" = --test-hooks ] && MINUTE_MS=3000
mount -t tmpfs -o mode=755 tmpfs /sys/class || exit 1
LED=/sys/class/leds/white:flash
work=$(mktemp -d)
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/session XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
CONF=$XDG_CONFIG_HOME/lumiko/lumiko.conf
PID=
BUS_PID=
trap '[ -n "$PID" ] && kill -9 "$PID" 2>/dev/null; [ -n "$BUS_PID" ] && kill "$BUS_PID"; umount "$XDG_CONFIG_HOME" 2>/dev/null; rm -rf "$work"' EXIT
FAILED=()
fail() { FAILED+=("$1"); echo "FAIL: $1"; }

# new_led MAX: a dark white flash LED of that max_brightness.
new_led() {
    rm -rf "$LED"
    mkdir -p "$LED"
    echo "$1" >"$LED/max_brightness"
    echo 0 >"$LED/brightness"
}
# The LED's value: its first line (a plain file keeps what a longer value left after it).
led() { head -n 1 "$LED/brightness"; }

# run ARGS...: starts Lumiko with them, its errors to $work/err, and waits for its window.
run() {
    : >"$work/err"
    start_lumiko "$BIN" "$@" 2>"$work/err" || { fail "no window with $*"; return 1; }
}
# quit: ends it with Ctrl+Q, as a user would. Keys go to the full-screen window under the
# pointer: without a window manager, X gives the focus to what the pointer is over.
quit() {
    xdotool key --clearmodifiers ctrl+q
    wait_exit 30
    [ "$RC" = 0 ] || fail "ended with status $RC"
    PID=
}
key() { xdotool key "$1"; sleep 0.3; }
# wait_led VALUE: waits up to 5 s for the LED to show it.
wait_led() {
    for _ in $(seq 50); do
        [ "$(led)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

echo "--- the level as the LED's own value"
while read -r max level want; do
    new_led "$max"
    run --torch --level "$level" || continue
    wait_led "$want" || fail "max $max at $level %: LED at $(led), not $want"
    quit
    [ "$(led)" = 0 ] || fail "max $max: LED left at $(led)"
done <<'CASES'
1 25 1
3 50 2
3 75 3
255 50 128
4095 25 1024
4095 100 4095
CASES

echo "--- the choices kept for the next run"
new_led 255
run || exit 1
key t # 25 %
key t # 50 %
key o # 1 minute
key o # 5 minutes
quit
grep -q '^torchLevelPercent=50$' "$CONF" || fail "level not kept: $(cat "$CONF" 2>&1)"
grep -q '^offAfterMinutes=5$' "$CONF" || fail "auto-off not kept: $(cat "$CONF" 2>&1)"
run --torch
wait_led 128 || fail "kept level not used: LED at $(led)"
quit
# The command line's choices are this run's only.
cp "$CONF" "$work/kept"
run --torch --level 100 --off-after 30
wait_led 255 || fail "--level 100 not used: LED at $(led)"
quit
cmp -s "$CONF" "$work/kept" || fail "the command line's values were kept"

echo "--- a settings file that cannot be used"
# bad KIND: puts such a file in place; check_untouched compares it after a run.
for kind in nonsense folder read-only; do
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$(dirname "$CONF")"
    case $kind in
    nonsense) head -c 300 /dev/urandom >"$CONF" ;;
    folder) mkdir "$CONF" ;;
    read-only)
        printf '[General]\ntorchLevelPercent=75\noffAfterMinutes=0\n' >"$CONF"
        mount --bind "$XDG_CONFIG_HOME" "$XDG_CONFIG_HOME" &&
            mount -o remount,bind,ro "$XDG_CONFIG_HOME"
        ;;
    esac
    before=$(find "$XDG_CONFIG_HOME" -printf '%p %s %m\n' | sort; [ -f "$CONF" ] && md5sum <"$CONF")
    run --torch || continue
    want=255
    [ "$kind" = read-only ] && want=192 # readable: its level is used
    wait_led "$want" || fail "$kind: LED at $(led), not $want"
    key t
    key o
    quit
    after=$(find "$XDG_CONFIG_HOME" -printf '%p %s %m\n' | sort; [ -f "$CONF" ] && md5sum <"$CONF")
    [ "$before" = "$after" ] || fail "$kind: the settings file changed"
    lines=$(grep -c 'lumiko.conf' "$work/err")
    [ "$lines" = 1 ] || fail "$kind: $lines lines about the file, not 1: $(cat "$work/err")"
    umount "$XDG_CONFIG_HOME" 2>/dev/null
done

echo "--- a choice kept exactly as it was made"
# has LINE: whether the settings file holds that line.
has() { grep -qxF -- "$1" "$CONF"; }
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ntorchLevelPercent=75\n' >"$CONF"
new_led 255
# --level 25 is this run's: O saves the auto-off choice alone.
run --level 25 && key o && quit
{ has torchLevelPercent=75 && has offAfterMinutes=1 && ! grep -q '=25$' "$CONF"; } ||
    fail "--level 25 then O: the file holds $(tr '\n' ' ' <"$CONF")"
# --level 33, off the menu's steps: O is saved all the same.
run --level 33 && key o && quit
{ has torchLevelPercent=75 && has offAfterMinutes=5; } ||
    fail "--level 33 then O: the file holds $(tr '\n' ' ' <"$CONF")"
# T in a run started with --level 33: the menu's next level, 50.
run --level 33 && key t && quit
has torchLevelPercent=50 || fail "--level 33 then T: the file holds $(tr '\n' ' ' <"$CONF")"
# No usable torch (none at all): O saves its choice, and no key writes a level.
rm -rf "$LED"
run && key t && key o && quit
{ has torchLevelPercent=50 && has offAfterMinutes=15; } ||
    fail "no torch, T and O: the file holds $(tr '\n' ' ' <"$CONF")"
new_led 255
# A file edited by hand, with a byte-order mark and # comments: understood, and every line
# but the choice's kept as it was.
printf '\xef\xbb\xbf# my note\n[General]\ntorchLevelPercent=50\n# the end\n' >"$CONF"
run --torch && wait_led 128 || fail "a file with a mark and comments: LED at $(led), not 128"
key o
quit
printf '\xef\xbb\xbf# my note\n[General]\noffAfterMinutes=1\ntorchLevelPercent=50\n# the end\n' >"$work/want"
cmp -s "$CONF" "$work/want" || fail "a file with a mark and comments became: $(od -c "$CONF" | head -5)"
grep -q 'lumiko.conf' "$work/err" && fail "a file with a mark and comments: $(cat "$work/err")"
# HOME unset and no XDG_CONFIG_HOME: the user's home from the password database (its folder
# stood in for by a tmpfs here), never a /.config at the root.
database_home=$(getent passwd "$(id -u)" | cut -d: -f6)
case "$HOME/ $work/" in
"$database_home"/*) echo "skipped: the test's own world lies in the database's home $database_home" ;;
*)
    if [ -n "$database_home" ] && [ "$database_home" != / ] && mount -t tmpfs tmpfs "$database_home"; then
        saved_home=$HOME
        unset HOME XDG_CONFIG_HOME
        run && key o && quit
        export HOME=$saved_home XDG_CONFIG_HOME=$work/config
        [ -e /.config/lumiko ] && fail "HOME unset: /.config/lumiko made at the root"
        grep -qx 'offAfterMinutes=1' "$database_home/.config/lumiko/lumiko.conf" ||
            fail "HOME unset: nothing saved in $database_home/.config: $(cat "$work/err")"
        umount "$database_home"
    else
        echo "skipped: no home in the password database to stand in for"
    fi
    ;;
esac

echo "--- two copies on two displays sharing one configuration folder"
# The first holds the LED, the second (its own session, its own X server) has no torch: T in
# the first and O in the second are both kept, neither save writing the other's choice from
# its own memory of the file.
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$(dirname "$CONF")"
printf '[General]\ntorchLevelPercent=50\noffAfterMinutes=5\n' >"$CONF"
new_led 255
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 480x720x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
second=:$(cat "$work/display")
mkdir -m 700 "$work/session2"
other=
if run; then
    DISPLAY=$second XDG_RUNTIME_DIR=$work/session2 "$BIN" 2>"$work/err2" &
    other=$!
    for _ in $(seq 100); do
        DISPLAY=$second xdotool search --onlyvisible --pid "$other" --name '^Lumiko$' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 0.5
    key t # 50 -> 75 %, in the first
    # Keys go to the full-screen window under the pointer: there is no window manager.
    DISPLAY=$second xdotool key o
    sleep 0.3
    quit
    kill -TERM "$other"
    wait "$other"
    { has torchLevelPercent=75 && has offAfterMinutes=15; } ||
        fail "two copies, T in one and O in the other: the file holds $(tr '\n' ' ' <"$CONF")"
fi
[ -n "$other" ] && kill "$other" 2>/dev/null
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null

echo "--- the torch out when the time is up"
rm -rf "$XDG_CONFIG_HOME"
new_led 255
# Every write to the LED, timestamped.
if [ -x "${LUMIKO_LED_RECORDER:-}" ]; then
    "$LUMIKO_LED_RECORDER" "$LED/brightness" >"$work/edges" &
    recorder=$!
    sleep 0.5 # its watch in place before the first write
    LUMIKO_TEST_MINUTE_MS=$MINUTE_MS run --sos --off-after 1 || exit 1
    # The time starts again at the user's last action, the window's coming to the front
    # among them: once it is up, a key that does nothing else starts it at a known moment,
    # on the recorder's clock.
    pressed=${EPOCHREALTIME/./}000
    xdotool key shift
    wait_ms=$((MINUTE_MS * 11 / 10))
    sleep "$((wait_ms / 1000)).$(printf %03d $((wait_ms % 1000)))"
    kill -0 "$PID" 2>/dev/null || fail "ended at the time up"
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    [ "$(led)" = 0 ] || fail "LED at $(led) after the time"
    # From the key to the last write, which puts it out: the minute, no less (but for 1/120
    # of it) and no more than 1/20 of it later, what the key takes to arrive included.
    # A line of two fields a write: the file keeps what a longer value left, which the
    # recorder prints on lines of their own.
    read -r first last value < <(awk 'NF == 2 && !f { f = $1 } NF == 2 { l = $1; v = $2 }
                                      END { print f, l, v }' "$work/edges")
    span=$(( (last - pressed) / 1000000 ))
    echo "the torch went out ${span} ms after the key, $(( (last - first) / 1000000 )) ms after" \
        "it lit (value $value), for a minute of $MINUTE_MS ms"
    [ "$value" = 0 ] || fail "the last write was $value"
    [ "$first" -lt "$pressed" ] || fail "the torch was not lit before the key"
    { [ "$span" -ge $((MINUTE_MS - MINUTE_MS / 120)) ] &&
        [ "$span" -le $((MINUTE_MS + MINUTE_MS / 20)) ]; } ||
        fail "out $span ms after the key, not a minute of $MINUTE_MS ms"
    quit
else
    echo "skipped: no LED recorder (LUMIKO_LED_RECORDER)"
fi

# ms_now: sets NOW to the time in ms.
ms_now() {
    local t=${EPOCHREALTIME/./}
    NOW=$((t / 1000))
}
# sleep_ms MS
sleep_ms() { sleep "$(($1 / 1000)).$(printf %03d $(($1 % 1000)))"; }
# wait_dark SECONDS: polls the LED every 10 ms until it reads 0; sets DARK (ms) or fails.
wait_dark() {
    local deadline
    ms_now
    deadline=$((NOW + $1 * 1000))
    DARK=
    while [ "$NOW" -le "$deadline" ]; do
        if [ "$(led)" = 0 ]; then
            DARK=$NOW
            return 0
        fi
        sleep 0.01
        ms_now
    done
    return 1
}

echo "--- the deadline kept through a stop of the program"
# Stopped at 30 % of the minute: its light guard, which knows the deadline, puts the light out
# then; continued, the program lives on with the light out.
rm -rf "$XDG_CONFIG_HOME"
new_led 255
LUMIKO_TEST_MINUTE_MS=$MINUTE_MS run --torch --off-after 1 || exit 1
wait_led 255 || fail "not lit at the start: $(led)"
# The time starts again at a key, at a known moment.
xdotool key shift
ms_now
pressed=$NOW
sleep_ms $((MINUTE_MS * 3 / 10))
kill -STOP "$PID"
if wait_dark 5; then
    echo "stopped at 30 % of a minute of $MINUTE_MS ms: dark $((DARK - pressed - MINUTE_MS)) ms" \
        "after the deadline, by its guard"
    [ $((DARK - pressed - MINUTE_MS)) -ge -50 ] || fail "dark before the deadline, at $((DARK - pressed)) ms"
    [ $((DARK - pressed - MINUTE_MS)) -le 1000 ] || fail "dark $((DARK - pressed - MINUTE_MS)) ms after the deadline"
else
    fail "still lit 5 s after the deadline while stopped: $(led)"
fi
kill -CONT "$PID"
sleep 1
[ "$(led)" = 0 ] || fail "lit again after the continue: $(led)"
kill -0 "$PID" 2>/dev/null || fail "ended after the stop"
quit

echo "--- the deadline kept by the program itself through a stop of it and its guard"
# Both stopped at 30 % of the minute and continued after the deadline: dark at once on the
# way back, not a minute of ticks later.
new_led 255
LUMIKO_TEST_MINUTE_MS=$MINUTE_MS run --torch --off-after 1 || exit 1
wait_led 255 || fail "not lit at the start: $(led)"
guard=$(pgrep -P "$PID" -f lumiko-light-guard | head -n 1)
[ -n "$guard" ] || fail "no light guard"
xdotool key shift
ms_now
pressed=$NOW
sleep_ms $((MINUTE_MS * 3 / 10))
kill -STOP "$PID" $guard
sleep_ms $((MINUTE_MS * 3 / 2))
[ "$(led)" = 255 ] || fail "the LED changed while the program and its guard were stopped: $(led)"
ms_now
continued=$NOW
kill -CONT "$PID"
if wait_dark 5; then
    echo "stopped at 30 % of a minute of $MINUTE_MS ms, continued $((continued - pressed - MINUTE_MS)) ms" \
        "after the deadline: dark $((DARK - continued)) ms after the continue"
    [ $((DARK - continued)) -le 500 ] || fail "dark $((DARK - continued)) ms after the continue"
else
    fail "still lit 5 s after the continue: $(led)"
fi
kill -CONT $guard 2>/dev/null
kill -0 "$PID" 2>/dev/null || fail "ended after the stop"
quit

echo "--- the switch-off tried again while the LED refuses it"
# brightness read-only (a read-only bind mount, which stops root too) from before the deadline
# to after it: still lit while it cannot be written, dark soon after it can.
new_led 255
LUMIKO_TEST_MINUTE_MS=$MINUTE_MS run --torch --off-after 1 || exit 1
wait_led 255 || fail "not lit at the start: $(led)"
xdotool key shift
ms_now
pressed=$NOW
sleep_ms $((MINUTE_MS * 8 / 10))
mount --bind "$LED/brightness" "$LED/brightness" && mount -o remount,bind,ro "$LED/brightness" ||
    fail "no read-only mount"
sleep_ms $((MINUTE_MS * 5 / 10))
[ "$(led)" = 255 ] || fail "read-only, yet the LED at $(led)"
while umount "$LED/brightness" 2>/dev/null; do :; done
ms_now
writable=$NOW
if wait_dark 10; then
    echo "read-only from 80 % of a minute of $MINUTE_MS ms to $((writable - pressed - MINUTE_MS)) ms" \
        "after the deadline: dark $((DARK - writable)) ms after it was writable again," \
        "$((DARK - pressed - MINUTE_MS)) ms after the deadline"
    # The tries back off to 4 s at most.
    [ $((DARK - writable)) -le 4500 ] || fail "dark only $((DARK - writable)) ms after writable"
else
    fail "still lit 10 s after the LED was writable again: $(led)"
fi
kill -0 "$PID" 2>/dev/null || fail "ended while the LED refused"
quit

echo "--- a plain launch after the time up starts the time again"
# time_shown: how many pixels of the time left's blue type lie under the hourglass's choice
# (the middle of the cloud's lower part, below where the choice is written: the type's dark
# blue, not the light blue of the cloud's rim).
time_shown() {
    local x0 y0 x1 y1
    read -r x0 y0 < <(design_point 35 72)
    read -r x1 y1 < <(design_point 80 81)
    import -window "$WID" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" "$work/time.png" 2>/dev/null
    convert "$work/time.png" -fx '(b - r > 0.5) ? 1 : 0' -format '%[fx:int(mean*w*h+0.5)]' info:
}
new_led 255
# A session bus of its own, which a later launch hands over on.
dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/bus-pid"
BUS_PID=$(cat "$work/bus-pid")
export DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
LUMIKO_TEST_MINUTE_MS=$MINUTE_MS run --off-after 1 || exit 1
sleep_ms $((MINUTE_MS * 3 / 2))
shown=$(time_shown)
[ "$shown" = 0 ] || fail "the time left still shown after the time up ($shown pixels)"
# A second launch in the session hands over to this one.
"$BIN" >/dev/null 2>&1
sleep 0.5
shown=$(time_shown)
echo "the time left under the hourglass: $shown pixels of type after the launch"
[ "$shown" -gt 0 ] || fail "a plain launch after the time up did not start the time again"
quit
kill "$BUS_PID"
BUS_PID=
unset DBUS_SESSION_BUS_ADDRESS

if [ ${#FAILED[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${FAILED[@]}"
    exit 1
fi
echo "all passed"
