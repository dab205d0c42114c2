#!/usr/bin/env bash
# Faults of the torch's LED under the real program (led_lib.sh says how they run): a session
# bus that does not answer, a second launch in the session, two sessions on one LED.
#
# led_sessions.sh BINARY [CASE...]: runs the named cases, or all, each on its own; one line per case.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/led_lib.sh"

# --- A session bus that does not answer ---

# start_bus: a private session bus daemon; sets BUS and BUS_ADDRESS.
start_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
        --print-address=3 3>"$work/bus-address" >/dev/null 2>&1 &
    BUS=$!
    PIDS+=("$BUS")
    for _ in $(seq 100); do
        [ -s "$work/bus-address" ] && break
        sleep 0.1
    done
    BUS_ADDRESS=$(head -n 1 "$work/bus-address")
}

# stop_bus: the daemon gone.
stop_bus() {
    kill -CONT "$BUS" 2>/dev/null
    kill "$BUS" 2>/dev/null
    wait "$BUS" 2>/dev/null
    local kept=() p
    for p in "${PIDS[@]}"; do [ "$p" = "$BUS" ] || kept+=("$p"); done
    PIDS=("${kept[@]}")
}

# The bus daemon stopped (SIGSTOP) before the launch: the window comes all the same, with one
# line saying the bus was left out; the end does not wait on it either.
case_bus_stopped_before_launch() {
    new_led
    start_bus
    kill -STOP "$BUS"
    now_ms
    local started=$NOW
    DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS launch || { stop_bus; return; }
    now_ms
    note "window after $((NOW - started)) ms"
    check "$(grep -c 'session bus does not answer' "$work/err" | grep -qx 1; echo $?)" \
        "not one line about the bus: $(head -c 300 "$work/err")"
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    now_ms
    started=$NOW
    end_by_signpost
    now_ms
    note "ended in $((NOW - started)) ms"
    check "$([ "$RC" -eq 0 ]; echo $?)" "exit status $RC"
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
    stop_bus
}

# Stopped while a copy runs: quitting takes no longer than a second, the LED off.
case_bus_stopped_while_running() {
    new_led
    start_bus
    DBUS_SESSION_BUS_ADDRESS=$BUS_ADDRESS launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    kill -STOP "$BUS"
    now_ms
    local started=$NOW
    click 263 232
    dark_after_end
    now_ms
    local took=$((NOW - started))
    note "ended in $took ms"
    check "$([ "$took" -le 1500 ]; echo $?)" "took $took ms to end"
    check "$([ "$RC" -eq 0 ]; echo $?)" "exit status $RC"
    stop_bus
}

# A second launch in the same session ends at once, with success, and leaves the first
# program and its lit LED alone.
case_two_launches() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_bulb lit)" "bulb dark after the click"
    local first=$PID
    "$BIN" 2>>"$work/err" &
    local second=$!
    PIDS+=("$second")
    PID=$second
    wait_exit 30
    check "$([ "$RC" -eq 0 ]; echo $?)" "second launch: exit status $RC"
    check "$([ "$(xdotool search --all --onlyvisible --name '^Lumiko$' | wc -l)" -eq 1 ]; echo $?)" \
        "not one window"
    check "$([ "$(led)" = 255 ]; echo $?)" "LED switched off by the second launch"
    PID=$first
    end_by_signpost
    ends_cleanly
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
}

# Two programs in two sessions (two users, say) and one LED: one drives it; the other's
# clicks and end leave it alone.
case_two_sessions() {
    new_led
    : >"$work/err1"
    : >"$work/err2"
    "$BIN" 2>"$work/err1" &
    local p1=$!
    mkdir -p -m 700 "$work/session2"
    XDG_RUNTIME_DIR=$work/session2 "$BIN" 2>"$work/err2" &
    local p2=$!
    PIDS+=("$p1" "$p2")
    local w1= w2= deadline=$((SECONDS + 60))
    while [ $SECONDS -lt $deadline ]; do
        w1=$(xdotool search --all --onlyvisible --pid "$p1" --name '^Lumiko$' 2>/dev/null | head -n 1)
        w2=$(xdotool search --all --onlyvisible --pid "$p2" --name '^Lumiko$' 2>/dev/null | head -n 1)
        [ -n "$w1" ] && [ -n "$w2" ] && break
        sleep 0.1
    done
    if [ -z "$w1" ] || [ -z "$w2" ]; then
        FAILED+=("two windows did not appear: $(tail -n 2 "$work/err1" "$work/err2" | tr '\n' ' ')")
        return
    fi
    # The one with the torch lights the LED; the other's click does nothing to it.
    local owner=-1 pids=("$p1" "$p2") wids=("$w1" "$w2") errs=("$work/err1" "$work/err2")
    for i in 0 1; do
        WID=${wids[$i]}
        xdotool windowraise "$WID"
        small
        click_bulb
        sleep 0.5
        if [ "$(led)" = 255 ] && [ $owner = -1 ]; then owner=$i; fi
    done
    if [ $owner = -1 ]; then
        FAILED+=("neither lit the LED")
        return
    fi
    local other=$((1 - owner))
    # The other ends first: the owner's LED stays lit, and its bulb says so.
    PID=${pids[$other]}
    stop TERM
    check "$([ "$RC" -eq 0 ]; echo $?)" "second exit status $RC"
    check "$([ "$(led)" = 255 ]; echo $?)" "LED switched off by the other program"
    WID=${wids[$owner]}
    xdotool windowraise "$WID"
    check "$(ok wait_bulb lit)" "owner's bulb dark"
    PID=${pids[$owner]}
    stop TERM
    check "$([ "$RC" -eq 0 ]; echo $?)" "owner's exit status $RC"
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
    cat "$work/err1" "$work/err2" >"$work/err"
    note "$(grep -h '^lumiko\.torch' "${errs[@]}" | head -n 2 | tr '\n' ' ')"
}

led_faults_main "$@"
