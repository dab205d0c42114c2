#!/usr/bin/env bash
# The real program's command line: --help and --version print and end without a window (and
# without a display), or end with status 1 where their output cannot be written; a wrong
# option, a value out of its range or a stray argument ends with status 2, the usage on
# stderr, no window and the LED untouched; --torch and --sos light the fake LED, --torch before
# the layout begins to load (the order of the two under strace: --sos waits for the first
# frame, so that its first dot lasts its 500 ms, which signals.sh times); a launch with either while a copy
# runs hands the action to it over a private session bus and ends, with a display or without
# (or, where that copy is stopped, ends with 1 and the copy drops the stale request later); and
# without a display to open (none set, or one that does not answer) and nothing to hand over
# to, the program ends with status 1 and one line.
# The fake LED lives on a tmpfs over /sys/class in a private mount namespace (root needed).
#
# command_line.sh BINARY HELPER_DIR [--test-hooks]: --test-hooks says the binary was built with
# LUMIKO_TEST_HOOKS, so the running copy's auto-off minute can be made short.
set -uo pipefail
HOOKS=0
[ "${3:-}" = --test-hooks ] && HOOKS=1
here=$(cd "$(dirname "$0")" && pwd)

. "$here/lib.sh"
in_mount_namespace "the fake LED" "$@"
BIN=$1
work=$(mktemp -d)
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
fake_leds || exit 1
export XDG_RUNTIME_DIR=$work/session
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS

FAILED=()
fail() { FAILED+=("$*"); echo "FAIL: $*"; }
windows() { xdotool search --all --onlyvisible --pid "$1" --name '^Lumiko$' 2>/dev/null | wc -l; }

# run_briefly ARGS...: runs the program for up to 10 s; sets RC, OUT and ERR, and SEEN to
# the number of its windows seen.
run_briefly() {
    "$BIN" "$@" >"$work/out" 2>"$work/err" &
    PID=$!
    PIDS+=("$PID")
    SEEN=0
    for _ in $(seq 100); do
        [ "$(windows "$PID")" -gt 0 ] && SEEN=1
        kill -0 "$PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$PID" 2>/dev/null; then
        kill -9 "$PID"
        RC=124
    else
        wait "$PID"
        RC=$?
    fi
    OUT=$(cat "$work/out")
    ERR=$(cat "$work/err")
}

# --- Printing and ending ---

# Help and version need no display at all.
DISPLAY= WAYLAND_DISPLAY= run_briefly --help
[ "$RC" = 0 ] || fail "--help: status $RC"
printf '%s\n' "$OUT" >"$work/help"
for option in --torch --sos --keep-brightness --level --off-after --version --help; do
    grep -q -- "$option" "$work/help" || fail "--help does not list $option"
done
grep -q '^Usage: lumiko' "$work/help" || fail "--help prints no usage line: $(head -n 1 "$work/help")"

for option in --version -v; do
    run_briefly "$option"
    [ "$RC" = 0 ] || fail "$option: status $RC"
    [ "$OUT" = "Lumiko 0.1" ] || fail "$option printed '$OUT'"
    [ "$SEEN" = 0 ] || fail "$option opened a window"
done
run_briefly -h
[ "$RC" = 0 ] && [ "$SEEN" = 0 ] && grep -q -- --torch <<<"$OUT" || fail "-h: status $RC, window $SEEN"

# Qt's own words in the errors and the help speak the interface language too.
LANGUAGE=pl run_briefly --bogus
grep -q 'Nieznana opcja' <<<"$ERR" || fail "LANGUAGE=pl --bogus: Qt's words not in Polish: $ERR"
LANGUAGE=pl run_briefly --help
grep -q '^Opcje:' <<<"$OUT" || fail "LANGUAGE=pl --help: no 'Opcje:' heading"

# Help or version that cannot be written is an error, as for coreutils: status 1 and why.
for option in --version --help; do
    for stdout in full closed; do
        if [ "$stdout" = full ]; then
            DISPLAY= "$BIN" "$option" >/dev/full 2>"$work/err"
        else
            DISPLAY= "$BIN" "$option" >&- 2>"$work/err"
        fi
        RC=$?
        [ "$RC" = 1 ] || fail "$option, stdout $stdout: status $RC, not 1"
        grep -q '^lumiko: cannot write the output: ' "$work/err" ||
            fail "$option, stdout $stdout: said '$(cat "$work/err")'"
    done
done

# A LED someone else lit: a program that started would take it over and switch it off.
for arguments in "--bogus" "-x" "stray" "--torch extra" "--torch --sos" "--keep-brightness=yes" \
    "--level 0" "--torch --level 101" "--level" "--off-after 1441" "--off-after ten" \
    "--off-after=1.5" "--sos --off-after -5"; do
    echo 255 >"$LED/brightness"
    # shellcheck disable=SC2086
    run_briefly $arguments
    [ "$RC" = 2 ] || fail "'$arguments': status $RC, not 2"
    [ -z "$OUT" ] || fail "'$arguments': printed on stdout: $OUT"
    grep -q '^Usage: lumiko' <<<"$ERR" || fail "'$arguments': no usage on stderr"
    grep -q '^lumiko: ' <<<"$ERR" || fail "'$arguments': no error line on stderr"
    [ "$SEEN" = 0 ] || fail "'$arguments': a window appeared"
    [ "$(led)" = 255 ] || fail "'$arguments': the LED was touched ($(led))"
done
# One rule for numbers: digits alone, leading zeros allowed, the range checked after; a long
# wrong value is shown by its beginning only.
run_briefly --level 0000000100 --version
[ "$RC" = 0 ] || fail "--level 0000000100: status $RC: $ERR"
run_briefly --level "$(printf '9%.0s' $(seq 5000))"
[ "$RC" = 2 ] || fail "a 5,000-digit --level: status $RC, not 2"
first_line=$(head -n 1 <<<"$ERR")
[ "${#first_line}" -lt 120 ] || fail "a 5,000-digit --level echoed back: ${#first_line} characters"
grep -q "not '99999999999999999999" <<<"$first_line" || fail "a 5,000-digit --level: said '$first_line'"
echo "checked: help, version, wrong options"

# --- The torch at the start ---

# start ARGS...: the program with its window, left running (PID).
start() {
    echo 0 >"$LED/brightness"
    "$BIN" "$@" 2>>"$work/log" &
    PID=$!
    PIDS+=("$PID")
    for _ in $(seq 300); do
        [ "$(windows "$PID")" -gt 0 ] && return 0
        kill -0 "$PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
stop() {
    kill -TERM "$PID" 2>/dev/null
    wait_exit 10
}

start --torch || fail "--torch: no window"
wait_led 255 5 || fail "--torch: the LED is not lit ($(led))"
sleep 1
[ "$(led)" = 255 ] || fail "--torch: the LED did not stay lit"
stop
[ "$(led)" = 0 ] || fail "--torch: the LED stayed lit after the end"

start --sos || fail "--sos: no window"
blinking 5 || fail "--sos: the LED does not blink"
stop
echo "checked: --torch, --sos"

# The steady light before the layout: traced, the LED's first lit write comes before the first QML
# module is looked up (its qmldir), which the layout's loading starts with; the window is
# made after that, so it is not waited for (drawn under strace, it can take long). The trace
# is read once both lines are there, or after 30 s. (LeakSanitizer cannot run under ptrace.)
lit_write="write\([0-9]+<$LED/brightness>, \"[1-9]"
qml_module='/qml/.*qmldir"'
for option in --torch; do
    echo 0 >"$LED/brightness"
    : >"$work/trace"
    ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        strace -f -qq -y -e trace=openat,write -o "$work/trace" "$BIN" "$option" 2>>"$work/log" &
    tracer=$!
    PIDS+=("$tracer")
    for _ in $(seq 300); do
        grep -qE "$lit_write" "$work/trace" && grep -qE "$qml_module" "$work/trace" && break
        kill -0 "$tracer" 2>/dev/null || break
        sleep 0.1
    done
    pkill -TERM -P "$tracer"
    wait "$tracer"
    lit=$(grep -n -m 1 -E "$lit_write" "$work/trace" | cut -d: -f1)
    layout=$(grep -n -m 1 -E "$qml_module" "$work/trace" | cut -d: -f1)
    if [ -z "$lit" ] || [ -z "$layout" ]; then
        fail "$option under strace: no lit write (${lit:-none}) or no QML module (${layout:-none})"
    elif [ "$lit" -gt "$layout" ]; then
        fail "$option: the LED lit only after the layout began to load (trace lines $lit, $layout)"
    fi
done
echo "checked: the LED lit before the layout loads"

# --- Handed over to the running copy ---

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/address" 4>"$work/bus-pid"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/address")
PIDS+=("$(cat "$work/bus-pid")")
export DBUS_SESSION_BUS_ADDRESS

start || fail "a plain start: no window"
first=$PID
sleep 0.5
[ "$(led)" = 0 ] || fail "a plain start lit the LED"
XDG_ACTIVATION_TOKEN=token-1 run_briefly --torch
[ "$RC" = 0 ] || fail "--torch to the running copy: status $RC"
[ "$SEEN" = 0 ] || fail "--torch to the running copy opened a second window"
PID=$first
wait_led 255 5 || fail "--torch handed over: the LED is not lit ($(led))"
run_briefly --sos
[ "$RC" = 0 ] || fail "--sos to the running copy: status $RC"
PID=$first
blinking 5 || fail "--sos handed over: the LED does not blink"
# From a shell with the session bus but no display (SSH, a hot-key daemon): handed over all
# the same.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN" "$@" 2>"$work/err"; }
no_display --torch
RC=$?
[ "$RC" = 0 ] || fail "--torch without a display, to the running copy: status $RC: $(cat "$work/err")"
PID=$first
steady=0
for _ in $(seq 30); do
    [ "$(led)" = 255 ] && steady=$((steady + 1)) || steady=0
    [ "$steady" -ge 10 ] && break
    sleep 0.1
done
[ "$steady" -ge 10 ] || fail "--torch handed over without a display: the LED is not steadily lit"

# A running copy that is stopped cannot answer: the launch says so and ends with 1 after the
# 2 s it waits, and the copy, continued, drops the request its sender gave up on.
kill -STOP "$first"
start=$(date +%s%N)
run_briefly --sos
waited=$((($(date +%s%N) - start) / 1000000))
kill -CONT "$first"
[ "$RC" = 1 ] || fail "--sos to a stopped copy: status $RC, not 1"
grep -q 'did not answer' <<<"$ERR" || fail "--sos to a stopped copy said '$ERR'"
echo "--sos to a stopped copy: status $RC after $waited ms"
PID=$first
steady=0
for _ in $(seq 25); do
    [ "$(led)" = 255 ] && steady=$((steady + 1))
    sleep 0.1
done
[ "$steady" = 25 ] || fail "the stopped copy, continued, acted on the dropped request (LED lit $steady of 25 times)"
kill -0 "$first" 2>/dev/null || fail "the running copy ended"
stop
[ "$(led)" = 0 ] || fail "the LED stayed lit after the end"
echo "checked: --torch and --sos handed to a running copy, with and without a display"

# The rest of a later launch's command line goes with it: --level and --off-after reach the
# running copy with its action, or alone, and are for that run only (nothing saved). With
# the test hooks a minute of the copy's auto-off lasts 2 s.
config=${XDG_CONFIG_HOME:-$HOME/.config}/lumiko/lumiko.conf
rm -f "$config"
LUMIKO_TEST_MINUTE_MS=2000 start || fail "a start for the hand-overs: no window"
first=$PID
run_briefly --torch --level 25
[ "$RC" = 0 ] || fail "--torch --level 25 to the running copy: status $RC: $ERR"
wait_led 64 5 || fail "--torch --level 25 handed over: the LED is at $(led), not 64 (25 %)"
run_briefly --level 50
[ "$RC" = 0 ] || fail "--level 50 to the running copy: status $RC: $ERR"
wait_led 128 5 || fail "--level 50 handed over: the LED is at $(led), not 128 (50 %)"
no_display --level 075
RC=$?
[ "$RC" = 0 ] || fail "--level 075 without a display, to the running copy: status $RC: $(cat "$work/err")"
wait_led 192 5 || fail "--level 075 handed over without a display: the LED is at $(led), not 192"
[ -e "$config" ] && fail "a handed-over level was saved: $(cat "$config")"
# Switched off from outside, then --torch --off-after 1: lit at the level handed over last,
# and out by itself after its minute.
echo 0 >"$LED/brightness"
run_briefly --torch --off-after 1
[ "$RC" = 0 ] || fail "--torch --off-after 1 to the running copy: status $RC: $ERR"
PID=$first
wait_led 192 5 || fail "--torch --off-after 1 handed over: the LED is at $(led), not lit at 75 %"
if [ "$HOOKS" = 1 ]; then
    wait_led 0 20 || fail "--torch --off-after 1 handed over: still lit ($(led)) long after its minute of 2 s"
else
    echo "no test hooks: the time-up after a real minute is left to e2e_choices"
fi
[ -e "$config" ] && fail "a handed-over time was saved: $(cat "$config")"
kill -0 "$first" 2>/dev/null || fail "the running copy ended"
PID=$first
stop
echo "checked: --level and --off-after handed to a running copy, with and without an action"

# No display and nothing to hand over to, or a display that does not answer: one line on
# stderr and status 1, never an abort; the LED untouched.
for case in "none --sos" "none" "dead --torch" "dead"; do
    read -r display arguments <<<"$case"
    echo 255 >"$LED/brightness"
    if [ "$display" = none ]; then
        # shellcheck disable=SC2086
        no_display $arguments
        RC=$?
        expected="no display is set"
    else
        # shellcheck disable=SC2086
        DISPLAY=:987 WAYLAND_DISPLAY= "$BIN" $arguments 2>"$work/err"
        RC=$?
        expected="cannot open its window on the display"
    fi
    [ "$RC" = 1 ] || fail "display $case: status $RC, not 1: $(cat "$work/err")"
    grep -q "$expected" "$work/err" || fail "display $case: said '$(cat "$work/err")'"
    [ "$(led)" = 255 ] || fail "display $case: the LED was touched ($(led))"
done
echo 0 >"$LED/brightness"
echo "checked: no display, a display that does not answer"

if [ ${#FAILED[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${FAILED[@]}"
    exit 1
fi
echo "all command-line cases passed"
