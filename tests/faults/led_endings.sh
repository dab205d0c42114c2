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

# --- A kill of the whole app at once ---

# app_cgroup: a cgroup v2 folder of the case's own, $GROUP, holding $APP for the program (and
# the scopes a stand-in user manager makes beside it); skips (77) where there is none to make
# or it cannot be killed at once (cgroup.kill: Linux 5.14).
app_cgroup() {
    local root
    root=$(findmnt -n -t cgroup2 -o TARGET 2>/dev/null | head -n 1)
    GROUP=${root:+$root/lumiko-faults-$$}
    if [ -z "$root" ] || ! mkdir "$GROUP" 2>/dev/null || ! mkdir "$GROUP/app" 2>/dev/null ||
        [ ! -e "$GROUP/app/cgroup.kill" ]; then
        [ -n "$root" ] && rmdir "$GROUP/app" "$GROUP" 2>/dev/null
        echo "skipped: no cgroup v2 with cgroup.kill to make here"
        exit 77
    fi
    APP=$GROUP/app
    HELPERS=()
    # The program moves itself in before it starts, so everything it starts begins there.
    printf '#!/bin/sh\necho $$ >%s/cgroup.procs || exit 1\nexec "$@"\n' "$APP" >"$work/in_app"
    chmod +x "$work/in_app"
}

# remove_cgroups: the case's helpers ended, every process in its cgroups killed, the folders
# removed.
remove_cgroups() {
    local folder p
    for p in "${HELPERS[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    HELPERS=()
    for folder in "$GROUP"/*/; do
        [ -e "$folder/cgroup.kill" ] && echo 1 >"$folder/cgroup.kill"
    done
    for _ in $(seq 50); do
        for folder in "$GROUP"/*/; do rmdir "$folder" 2>/dev/null; done
        rmdir "$GROUP" 2>/dev/null && return 0
        sleep 0.1
    done
    FAILED+=("$GROUP left behind")
}

# private_session_bus: a session bus of the case's own.
private_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
    HELPERS+=("$!")
    for _ in $(seq 50); do
        [ -s "$work/bus" ] && break
        sleep 0.1
    done
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# cgroup_of PID: the process's cgroup v2 path.
cgroup_of() { sed -n 's/^0:://p' "/proc/$1/cgroup" 2>/dev/null; }

# launch_in_app: the program started in $APP, lit by a click; sets GUARD to its light guard.
launch_in_app() {
    local real=$BIN
    # launch runs "$BIN" alone: a script of one line starts the program through the wrapper.
    BIN=$work/in_app_bin
    printf '#!/bin/sh\nexec %s %s "$@"\n' "$work/in_app" "$real" >"$BIN"
    chmod +x "$BIN"
    launch
    local started=$?
    BIN=$real
    [ $started = 0 ] || return 1
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    GUARD=$(guard_of "$PID")
    [ -n "$GUARD" ] || { FAILED+=("no guard"); return 1; }
}

# kill_app: the whole app cgroup killed at once; sets LAG to the ms from then to a dark LED
# (empty: still lit 3 s on).
kill_app() {
    local start value
    now_ms
    start=$NOW
    echo 1 >"$APP/cgroup.kill"
    LAG=
    for _ in $(seq 300); do
        value=
        read -r value 2>/dev/null <"$LED/brightness"
        if [ "${value//[[:space:]]/}" = 0 ]; then
            now_ms
            LAG=$((NOW - start))
            break
        fi
        sleep 0.01
    done
    wait "$PID" 2>/dev/null
}

# With the user's service manager (a stand-in on the session bus), the guard runs in a scope
# of its own beside the app, so a kill of the app's whole cgroup at once (systemd-oomd,
# systemctl --user kill, cgroup.kill) leaves it to switch the LED off: within 1 s.
case_app_cgroup_killed() {
    app_cgroup
    new_led
    private_session_bus
    "$LUMIKO_STANDIN_USER_MANAGER" "$DBUS_SESSION_BUS_ADDRESS" "$GROUP" >"$work/manager" &
    HELPERS+=("$!")
    for _ in $(seq 50); do grep -q '^ready' "$work/manager" 2>/dev/null && break; sleep 0.1; done
    if launch_in_app; then
        local moved=
        for _ in $(seq 50); do
            [ "$(cgroup_of "$GUARD")" != "$(cgroup_of "$PID")" ] && moved=1 && break
            sleep 0.1
        done
        if [ -z "$moved" ]; then
            FAILED+=("the guard stayed in the app's cgroup: $(tail -n 1 "$work/manager")")
        else
            grep -q "^scope lumiko-light-guard-$GUARD.scope fail $GUARD collect=inactive-or-failed$" \
                "$work/manager" || FAILED+=("asked for: $(grep -m 1 . "$work/manager")")
            kill_app
            if [ -z "$LAG" ]; then
                FAILED+=("LED left at $(led) after the app's cgroup was killed")
            else
                [ "$LAG" -le 1000 ] || FAILED+=("LED dark only $LAG ms after the kill")
                note "dark $LAG ms after the app's cgroup was killed"
            fi
            for _ in $(seq 20); do kill -0 "$GUARD" 2>/dev/null || break; sleep 0.1; done
            kill -0 "$GUARD" 2>/dev/null && FAILED+=("the guard outlived its program")
        fi
    fi
    remove_cgroups
}

# Without a user manager (a session bus where none answers, or one that refuses) the guard
# stays the program's child in its cgroup: everything works and nothing is said, but a kill of
# the whole cgroup takes the guard with it, the limit the README states: the LED is then left
# as it was.
unmoved_guard_case() {
    app_cgroup
    new_led
    private_session_bus
    if [ "$1" = refusing ]; then
        "$LUMIKO_STANDIN_USER_MANAGER" "$DBUS_SESSION_BUS_ADDRESS" "$GROUP" refuse \
            >"$work/manager" &
        HELPERS+=("$!")
        for _ in $(seq 50); do grep -q '^ready' "$work/manager" 2>/dev/null && break; sleep 0.1; done
    fi
    if launch_in_app; then
        if [ "$1" = refusing ]; then
            for _ in $(seq 50); do grep -q '^refused' "$work/manager" && break; sleep 0.1; done
            grep -q "^refused lumiko-light-guard-$GUARD.scope" "$work/manager" ||
                FAILED+=("the manager was not asked: $(head -n 2 "$work/manager" | tr '\n' ' ')")
        fi
        sleep 0.5
        [ "$(cgroup_of "$GUARD")" = "$(cgroup_of "$PID")" ] ||
            FAILED+=("the guard left the app's cgroup with no manager")
        local said
        said=$(grep -v '^$' "$work/err" | head -n 3 | tr '\n' ' ')
        [ -z "$said" ] || FAILED+=("said: $said")
        # The ordinary ends still work: the torch off and on, the guard replaced when killed.
        click_bulb
        check "$(ok wait_led 0)" "not dark after a click"
        click_bulb
        check "$(ok wait_led 255)" "not lit again"
        kill_app
        note "LED ${LAG:+dark $LAG ms after the kill}${LAG:-left at $(led)}: the guard went with the app"
    fi
    remove_cgroups
}
case_app_cgroup_killed_no_manager() { unmoved_guard_case none; }
case_app_cgroup_killed_manager_refuses() { unmoved_guard_case refusing; }

# --- The auto-off time, whatever the program can do ---

# display_stopped_case [LAUNCHER...]: `--torch --off-after 1` (through LAUNCHER) on an X
# server of the case's own, stopped (SIGSTOP) right after the LED lit: the program hangs on
# its display, its own auto-off never comes, and the light guard puts the LED out at the
# deadline. A build with the test hooks runs the minute in 3 s; one without is skipped.
display_stopped_case() {
    if [ "${LUMIKO_TEST_HOOKS:-0}" != 1 ]; then
        echo "skipped: needs the test hooks' short minute"
        exit 77
    fi
    new_led
    local saved=$DISPLAY server started lit= dark= value
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 640x960x24 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    PIDS+=("$server")
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    export DISPLAY=:$(cat "$work/display")
    : >"$work/err"
    now_ms
    started=$NOW
    LUMIKO_TEST_MINUTE_MS=3000 "$@" "$BIN" --torch --off-after 1 2>>"$work/err" &
    PID=$!
    PIDS+=("$PID")
    for _ in $(seq 3000); do
        value=
        read -r value 2>/dev/null <"$LED/brightness"
        if [ "${value//[[:space:]]/}" = 255 ]; then
            kill -STOP "$server"
            now_ms
            lit=$NOW
            break
        fi
        sleep 0.002
    done
    if [ -z "$lit" ]; then
        FAILED+=("not lit: $(tail -n 1 "$work/err")")
    else
        # The time starts just before the LED lights: the deadline lies between the start and
        # 3 s after the LED lit.
        for _ in $(seq 1000); do
            value=
            read -r value 2>/dev/null <"$LED/brightness"
            if [ "${value//[[:space:]]/}" = 0 ]; then
                now_ms
                dark=$NOW
                break
            fi
            sleep 0.01
        done
        check "$(ok kill -0 "$PID")" "the program did not wait for its display"
        if [ -z "$dark" ]; then
            now_ms
            FAILED+=("LED still lit $((NOW - lit)) ms after it lit")
        else
            local after=$((dark - lit - 3000))
            [ $((dark - started)) -ge 3000 ] || FAILED+=("dark $((dark - started)) ms after the start")
            [ "$after" -le 1000 ] || FAILED+=("LED dark only $after ms after the deadline")
            note "dark at most $after ms after the deadline, the display stopped"
        fi
    fi
    kill -CONT "$server" 2>/dev/null
    kill -9 "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    export DISPLAY=$saved
}
case_display_stopped_at_deadline() { display_stopped_case; }
# The same in a time namespace whose boot clock is an hour ahead of the monotonic one, as after
# an hour asleep: the program and its guard agree on the deadline on the boot clock. A program
# that reckoned it on the monotonic clock would hand the guard one an hour past (dark at
# once); a guard that read the monotonic clock would keep the LED lit for the hour.
case_display_stopped_at_deadline_boot_ahead() {
    local uptime
    read -r uptime _ </proc/uptime
    local ahead
    ahead=$(unshare --time --boottime 3600 cat /proc/uptime 2>/dev/null) || ahead=
    if [ -z "$ahead" ] || [ "${ahead%%.*}" -lt $((${uptime%%.*} + 3599)) ]; then
        echo "skipped: no time namespace can be made here"
        exit 77
    fi
    display_stopped_case unshare --time --boottime 3600
}

# --- The backlight's guard ---

# A backlight, and no system bus (so no logind): nothing is raised, so nothing is given back
# and no guard is armed for it: a plain Ctrl+Q says nothing about the backlight's guard.
case_backlight_without_bus() {
    new_led
    mkdir -p /sys/class/backlight/panel
    echo 1000 >/sys/class/backlight/panel/max_brightness
    echo 300 >/sys/class/backlight/panel/brightness
    echo raw >/sys/class/backlight/panel/type
    DBUS_SYSTEM_BUS_ADDRESS=unix:path=$work/no-system-bus
    export DBUS_SYSTEM_BUS_ADDRESS
    launch || return
    xdotool windowactivate --sync "$WID" 2>/dev/null
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    xdotool key --clearmodifiers ctrl+q
    wait_exit "$END_WAIT"
    check "$([ "$RC" -eq 0 ]; echo $?)" "exit status $RC"
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
    local said
    said=$(grep -m 1 'lumiko-light-guard' "$work/err")
    [ -z "$said" ] || FAILED+=("said: $said")
    check "$([ "$(grep -c '^lumiko\.backlight' "$work/err")" -le 1 ]; echo $?)" \
        "more than one backlight line"
    check "$([ "$(cat /sys/class/backlight/panel/brightness)" = 300 ]; echo $?)" \
        "backlight at $(cat /sys/class/backlight/panel/brightness)"
}

led_faults_main "$@"
