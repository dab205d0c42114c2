#!/usr/bin/env bash
# Faults of the torch's LED under the real program (led_lib.sh says how they run): the ways
# the program ends with the torch lit: signals, a crash, its light guard killed or stopped,
# a CPU limit, its display server or compositor gone.
#
# led_endings.sh BINARY [CASE...]: runs the named cases, or all, each on its own; one line per case.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/led_lib.sh"

# signal_case SIGNAL...: lit, then the signals a few ms apart: the LED goes off.
signal_case() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    stop "$@"
    ends_cleanly
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
}
case_sigint() { signal_case INT; }
case_sigterm() { signal_case TERM; }
case_sighup() { signal_case HUP; }
case_sigint_twice() { signal_case INT INT; }
case_sigterm_twice() { signal_case TERM TERM; }
case_sighup_twice() { signal_case HUP HUP; }

# kill_case SIGNAL STATUS: lit, then the signal: the program ends with that status, and the
# LED is dark within 500 ms of the end. The program quits properly on the signals it can
# catch; SIGKILL and a crash are its light guard's to clean up after.
kill_case() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    kill -s "$1" "$PID"
    dark_after_end
    check "$([ "$RC" -eq "$2" ]; echo $?)" "exit status $RC, not $2"
}
# guard_of PID: the light guard that program started (its child), if one runs.
guard_of() { pgrep -P "$1" -f lumiko-light-guard | head -n 1; }

# The light guard killed three times while lit (as the out-of-memory killer might): each time
# another takes its place at once; then the program killed too: the LED still goes dark.
case_guard_killed() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    local guard= next= round
    for round in 1 2 3; do
        guard=$(guard_of "$PID")
        [ -n "$guard" ] || { FAILED+=("no guard before kill $round"); return; }
        kill -9 "$guard"
        next=
        for _ in $(seq 100); do
            next=$(guard_of "$PID")
            [ -n "$next" ] && [ "$next" != "$guard" ] && break
            next=
            sleep 0.02
        done
        [ -n "$next" ] || { FAILED+=("no new guard after kill $round"); return; }
    done
    note "three guards killed, each replaced"
    kill -9 "$PID"
    dark_after_end
    check "$([ "$RC" -eq 137 ]; echo $?)" "exit status $RC, not 137"
}

# stopped_guard_case HOW: the light guard stopped (SIGSTOP), then the torch switched 1,000
# times from the keyboard, ending lit: every key is taken (the bulb follows the LED), then the
# program ends (HOW: ctrl+q, or kill) in time; once the guard runs again, the LED is dark.
stopped_guard_case() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    local guard
    guard=$(guard_of "$PID")
    [ -n "$guard" ] || { FAILED+=("no guard"); return; }
    kill -STOP "$guard"
    PIDS+=("$guard")
    # Lit, then 1,000 switches: lit at the end.
    xdotool key --delay 2 --repeat 1000 space
    check "$(ok wait_led 255)" "not lit after the switches"
    [ "$(bulb)" = lit ] || FAILED+=("the bulb is not lit after the switches")
    if [ "$1" = kill ]; then
        kill -9 "$PID"
    else
        xdotool key --clearmodifiers ctrl+q
    fi
    wait_exit "$END_WAIT"
    [ "$RC" != 124 ] || FAILED+=("did not end with the guard stopped")
    kill -CONT "$guard"
    local value=
    for _ in $(seq 10); do
        read -r value <"$LED/brightness"
        [ "$value" = 0 ] && break
        sleep 0.1
    done
    [ "$value" = 0 ] || FAILED+=("LED at $value 1 s after the guard went on")
    note "status $RC, LED $value"
    for _ in $(seq 20); do kill -0 "$guard" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$guard" 2>/dev/null && FAILED+=("the guard outlived its program")
}
case_guard_stopped_quit() { stopped_guard_case ctrl+q; }
case_guard_stopped_kill() { stopped_guard_case kill; }

case_sigquit() { kill_case QUIT 0; }
case_sigusr1() { kill_case USR1 0; }
case_sigalrm() { kill_case ALRM 0; }
case_sigpipe() { kill_case PIPE 0; }
case_sigkill() { kill_case KILL 137; }
# A crash: the kernel's status 139, or 1 where AddressSanitizer catches the fault and ends
# the program itself; the guard puts the LED out either way.
case_sigsegv() {
    if [ "$SANITIZED" = 1 ]; then
        kill_case SEGV 1
    else
        kill_case SEGV 139
    fi
}

# A CPU time limit reached while lit (prlimit --cpu): SIGXCPU, taken as a request to end.
case_cpu_limit() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    local used
    used=$(ps -o times= -p "$PID" | tr -d ' ')
    # The soft limit at the seconds already used: the next moment of work reaches it.
    prlimit --pid "$PID" --cpu="$used:unlimited" || { FAILED+=("prlimit failed"); return; }
    for _ in $(seq 20); do
        ended && break
        click_knob
        sleep 0.2
    done
    dark_after_end
    check "$([ "$RC" -eq 0 ]; echo $?)" "exit status $RC"
}

# The X server goes away under a lit torch (a session's end, a crash): Qt ends the program
# with exit(), which destroys nothing of main()'s, and the LED must go dark all the same. The
# program draws on an X server of this case's own, so the others' server stays. It does not
# reset when its last client leaves: xdotool's probes may come and go before the program
# connects, and a reset then would refuse it.
display_gone_case() {
    new_led
    local saved=$DISPLAY server
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 640x960x24 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    PIDS+=("$server")
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(cat "$work/display")
    if launch; then
        click_bulb
        check "$(ok wait_led 255)" "not lit"
        kill -s "$1" "$server"
        dark_after_end
    fi
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    export DISPLAY=$saved
}
case_display_gone() { display_gone_case TERM; }
case_display_killed() { display_gone_case KILL; }

# The Wayland compositor killed under a lit torch: Qt ends the program at once, running no
# exit handler, and the light guard switches the LED off. The LED is lit before the start
# (there is no clicking on a headless compositor): the program takes it over, guard and all.
compositor_case() {
    new_led
    echo 255 >"$LED/brightness"
    local runtime=$work/wayland weston
    rm -rf "$runtime"
    mkdir -m 700 "$runtime"
    printf '[shell]\npanel-position=none\n' >"$runtime/weston.ini"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --config="$runtime/weston.ini" \
        --socket=lumiko-faults --idle-time=0 --width=480 --height=720 --use-pixman \
        --log="$runtime/weston.log" >/dev/null 2>&1 &
    weston=$!
    PIDS+=("$weston")
    for _ in $(seq 100); do
        [ -S "$runtime/lumiko-faults" ] && break
        sleep 0.1
    done
    [ -S "$runtime/lumiko-faults" ] || { FAILED+=("weston did not start"); return; }
    : >"$work/err"
    env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=lumiko-faults QT_QPA_PLATFORM=wayland \
        "$BIN" 2>>"$work/err" &
    PID=$!
    PIDS+=("$PID")
    # On the compositor once Qt's Wayland plugin is in and the guard runs.
    local up=0
    for _ in $(seq 600); do
        if grep -q libqwayland "/proc/$PID/maps" 2>/dev/null && pgrep -P "$PID" >/dev/null; then
            up=1
            break
        fi
        sleep 0.1
    done
    [ $up = 1 ] || { FAILED+=("not up on the compositor: $(tail -n 1 "$work/err")"); return; }
    sleep 2
    check "$(ok kill -0 "$PID")" "ended before the compositor went"
    check "$([ "$(led)" = 255 ]; echo $?)" "LED not lit: $(led)"
    kill -s "$1" "$weston"
    dark_after_end
    note "status $RC: $(grep -m 1 -o 'Wayland connection broke' "$work/err")"
}
case_compositor_killed() { compositor_case KILL; }
case_compositor_ended() { compositor_case TERM; }

led_faults_main "$@"
