#!/usr/bin/env bash
# White, warm or both under the real program, on the Qualcomm white and yellow flash (made by
# tests/helpers/led_layout on a tmpfs over /sys/class in a private mount namespace, so it needs
# root): --flash warm (and yellow) lights only the yellow LED, white only the white one, both
# both; an unknown word is status 2 and lights nothing; the menu's choice (its key, C) is kept
# for the next run and the command line's is not; a one-colour flash takes --flash all the
# same.
#
# flash_colours.sh BINARY (LUMIKO_LED_LAYOUT: the led_layout helper)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
in_mount_namespace "the fake LEDs" "$@"
BIN=$1
LAYOUT=${LUMIKO_LED_LAYOUT:?the led_layout helper}
mount -t tmpfs -o mode=755 tmpfs /sys/class || exit 1
LEDS=/sys/class/leds
work=$(mktemp -d)
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/session XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
CONF=$XDG_CONFIG_HOME/lumiko/lumiko.conf
PID=
trap '[ -n "$PID" ] && kill -9 "$PID" 2>/dev/null; rm -rf "$work"' EXIT
FAILED=()
fail() { FAILED+=("$1"); echo "FAIL: $1"; }

# layout NAME: the LED class folder of that phone, every LED dark.
layout() {
    rm -rf "${LEDS:?}"/*
    "$LAYOUT" "$LEDS" "$1" || { echo "cannot make $1"; exit 1; }
}
lit() { [ "$(head -n 1 "$LEDS/$1/brightness")" -gt 0 ]; }
# shows WHITE YELLOW: waits up to 5 s for each LED to be lit (1) or dark (0).
shows() {
    local want=$1$2 now
    for _ in $(seq 50); do
        now=$(lit white:flash && echo 1 || echo 0)$(lit yellow:flash && echo 1 || echo 0)
        [ "$now" = "$want" ] && return 0
        sleep 0.1
    done
    echo "white and yellow: $now, not $want"
    return 1
}
run() {
    : >"$work/err"
    start_lumiko "$BIN" "$@" 2>"$work/err" || { fail "no window with $*"; return 1; }
}
quit() {
    xdotool key --clearmodifiers ctrl+q
    wait_exit 30
    [ "$RC" = 0 ] || fail "ended with status $RC"
    PID=
}
key() { xdotool key "$1"; sleep 0.3; }

echo "--- --flash on the command line"
layout "Qualcomm white and yellow"
while read -r word white yellow; do
    if run --torch --flash "$word"; then
        shows "$white" "$yellow" || fail "--flash $word"
        quit
        shows 0 0 || fail "--flash $word: left lit"
    fi
done <<'CASES'
warm 0 1
yellow 0 1
white 1 0
both 1 1
CASES

echo "--- an unknown word"
"$BIN" --torch --flash red >/dev/null 2>"$work/err"
rc=$?
[ "$rc" = 2 ] || fail "--flash red: status $rc, not 2"
grep -q -- "--flash takes white, warm (or yellow) or both, not 'red'." "$work/err" ||
    fail "--flash red: $(cat "$work/err")"
shows 0 0 || fail "--flash red lit the flash"

echo "--- the menu's choice kept, the command line's not"
[ -e "$CONF" ] && fail "the command line's choice was saved: $(cat "$CONF")"
if run --torch; then
    shows 1 1 || fail "both at the first start"
    key c # white
    shows 1 0 || fail "C: white"
    key c # warm
    shows 0 1 || fail "C again: warm"
    quit
fi
grep -qx "flashColours=warm" "$CONF" 2>/dev/null || fail "warm not kept: $(cat "$CONF" 2>/dev/null)"
if run --torch; then
    shows 0 1 || fail "warm kept for the next run"
    quit
fi
if run --torch --flash white; then
    shows 1 0 || fail "--flash white over the kept warm"
    quit
fi
grep -qx "flashColours=warm" "$CONF" || fail "--flash white was saved: $(cat "$CONF")"

echo "--- a one-colour flash"
layout "PinePhone"
if run --torch --flash warm; then
    # Nothing to choose: its one LED lights as ever.
    on=0
    for _ in $(seq 50); do
        lit white:flash && { on=1; break; }
        sleep 0.1
    done
    [ "$on" = 1 ] || fail "--flash warm on a one-colour flash left it dark"
    quit
fi

if [ ${#FAILED[@]} -gt 0 ]; then
    printf 'FAILED: %s\n' "${FAILED[@]}"
    exit 1
fi
echo "all passed"
