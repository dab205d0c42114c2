#!/usr/bin/env bash
# Faults of the torch's LED under the real program. A fake LED class tree lives on a tmpfs
# over /sys/class in a private mount namespace (so it needs root); real clicks drive the
# window. Each case checks that the program neither crashes nor hangs, logs at most one line
# per run of LED failures, blinks again when the LED comes back, draws the bulb as the LED
# is, and leaves the LED off when it ends, however it ends: signals it handles, signals it
# cannot (SIGKILL, a crash), its display server or compositor gone, a CPU limit reached. The
# LED goes dark within 500 ms of the end, by the program's hand or its light guard's.
#
# led_faults.sh BINARY [CASE...]: runs the named cases, or all; one line per case.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

. "$here/../e2e/lib.sh"
in_mount_namespace "the fake LED" "$@"
BIN=$1
shift
# A sanitizer build ends slower (LeakSanitizer scans the heap at exit) and a crash in it ends
# with status 1.
SANITIZED=0
sanitized "$BIN" && SANITIZED=1
# How long a program may take to end once what ends it has happened.
END_WAIT=$((SANITIZED ? 30 : 10))
mount -t tmpfs -o mode=755 tmpfs /sys/class || exit 1
LEDS=/sys/class/leds
LED=$LEDS/white:flash
work=$(mktemp -d)
PIDS=()
# One user session of the suite's own, with no session bus: one program per session is then
# kept by the lock in this runtime folder.
unset DBUS_SESSION_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work/session
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'for p in "${PIDS[@]}"; do kill -CONT "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
# A crash case must not leave a core file in the build tree.
ulimit -c 0

# --- The fake LED ---

# unlock: takes away any read-only mount over the brightness file.
unlock() {
    while umount "$LED/brightness" 2>/dev/null; do :; done
}

# new_led [MAX]: a white flash LED, dark, with that max_brightness (255).
new_led() {
    unlock
    rm -rf "$LEDS"
    mkdir -p "$LED"
    printf '%s\n' "${1-255}" >"$LED/max_brightness"
    echo white >"$LED/color"
    echo 0 >"$LED/brightness"
}

# restore_led: the LED back after its driver went (a new directory, dark).
restore_led() {
    mkdir -p "$LED"
    echo 255 >"$LED/max_brightness"
    echo white >"$LED/color"
    echo 0 >"$LED/brightness"
}

# read_only: the brightness file stays but no one, root included, can write it.
read_only() {
    mount --bind "$LED/brightness" "$LED/brightness" &&
        mount -o remount,bind,ro "$LED/brightness"
}

# --- The program ---

# launch: starts the program, its errors to $work/err, and waits for its window (for up to
# a minute: a loaded machine drawing with software OpenGL starts it slowly).
launch() {
    : >"$work/err"
    "$BIN" 2>>"$work/err" &
    PID=$!
    PIDS+=("$PID")
    WID=
    local deadline=$((SECONDS + 60))
    while [ $SECONDS -lt $deadline ]; do
        WID=$(xdotool search --all --onlyvisible --pid "$PID" --name '^Lumiko$' 2>/dev/null |
            head -n 1)
        [ -n "$WID" ] && break
        if ! kill -0 "$PID" 2>/dev/null; then
            wait "$PID"
            FAILED+=("ended at the start with status $?: $(tail -n 3 "$work/err" | tr '\n' ' ')")
            return 1
        fi
        sleep 0.1
    done
    if [ -z "$WID" ]; then
        FAILED+=("no window within a minute")
        return 1
    fi
    small
    wait_drawn || FAILED+=("the window was never drawn")
}

# small: the window at the design size, which software OpenGL draws and screenshots take
# far faster than a full screen.
small() {
    xdotool windowsize "$WID" 320 480
    wait_size 320 480 || FAILED+=("the window did not take 320x480")
}

# click X Y: a real click at a point of the design space, the pointer moved there first
# (a window just shown takes a press only after motion). A synchronous move to where the
# pointer already is would wait for a motion that never comes: then it steps aside first.
click() {
    local x y X Y
    read -r x y < <(design_point "$1" "$2")
    eval "$(xdotool getmouselocation --shell | grep '^[XY]=')"
    if [ "$X" = "$x" ] && [ "$Y" = "$y" ]; then
        xdotool mousemove --sync $((x + 1)) "$y"
    fi
    xdotool mousemove --sync "$x" "$y" click 1
}
click_bulb() { click 161 33; }
click_knob() { click 161 129; }

# bulb: "lit" or "dark", from the blue of the glass in a screenshot of the window (yellow
# when lit, white-grey when not).
bulb() {
    local x y blue
    read -r x y < <(design_point 161 32)
    import -window "$WID" "$work/shot.png" 2>/dev/null
    blue=$(convert "$work/shot.png" -format "%[fx:int(255*p{$x,$y}.b+0.5)]" info:)
    if [ "$blue" -lt 170 ]; then echo lit; else echo dark; fi
}

# wait_bulb STATE: waits up to 3 s for the bulb to show STATE.
wait_bulb() {
    for _ in $(seq 15); do
        [ "$(bulb)" = "$1" ] && return 0
        sleep 0.2
    done
    return 1
}

# log_lines: lines the torch logged so far.
log_lines() {
    grep -c '^lumiko\.torch' "$work/err"
}

# stop SIGNAL...: sends each signal a few milliseconds apart, waits for the end (RC).
stop() {
    local first=1
    for sig in "$@"; do
        [ $first = 1 ] || sleep 0.003
        first=0
        kill -s "$sig" "$PID" 2>/dev/null
    done
    wait_exit 10
}

# now_ms: sets NOW to the time in ms, without starting a process.
now_ms() {
    local t=${EPOCHREALTIME/./}
    NOW=$((t / 1000))
}

# ended: whether the program is gone (a zombie not yet waited for counts).
ended() {
    local state=
    read -r _ _ state _ 2>/dev/null <"/proc/$PID/stat" || return 0
    [ "$state" = Z ]
}

# dark_after_end: waits up to END_WAIT seconds for the program to end and checks that the LED
# reads 0 within 500 ms of the end (or before it). Sets RC.
dark_after_end() {
    local end= off= value= deadline
    now_ms
    deadline=$((NOW + END_WAIT * 1000))
    while :; do
        now_ms
        if [ -z "$off" ]; then
            value=
            read -r value 2>/dev/null <"$LED/brightness"
            [ "${value//[[:space:]]/}" = 0 ] && off=$NOW
        fi
        [ -z "$end" ] && ended && end=$NOW
        [ -n "$end" ] && [ -n "$off" ] && break
        [ -n "$end" ] && [ $((NOW - end)) -gt 2000 ] && break
        [ "$NOW" -gt "$deadline" ] && break
        sleep 0.01
    done
    if [ -z "$end" ]; then
        FAILED+=("still running $END_WAIT s on")
        kill -9 "$PID" 2>/dev/null
    fi
    wait "$PID" 2>/dev/null
    RC=$?
    if [ -z "$off" ]; then
        FAILED+=("LED left at $(led)")
    elif [ -n "$end" ]; then
        local lag=$((off - end))
        [ "$lag" -le 500 ] || FAILED+=("LED dark only $lag ms after the end")
        if [ "$lag" -le 0 ]; then note "dark before the end"; else note "dark $lag ms after the end"; fi
    fi
}

# end_by_signpost: a click on the signpost, as a user ends it.
end_by_signpost() {
    click 263 232
    wait_exit 10
}

# --- Checks ---

FAILED=()
NOTES=()
check() { # check CONDITION-RESULT WHAT
    if [ "$1" -ne 0 ]; then FAILED+=("$2"); fi
}
note() { NOTES+=("$*"); }
ok() { "$@" >/dev/null 2>&1; echo $?; }

# ends_cleanly: status 0, at most one log line.
ends_cleanly() {
    check "$([ "$RC" -eq 0 ] && echo 0 || echo 1)" "exit status $RC"
    local lines
    lines=$(log_lines)
    check "$([ "$lines" -le 1 ] && echo 0 || echo 1)" "$lines log lines"
}

# --- Cases ---

# no LED class at all, or no flash in it: the bulb stays dark and nothing is written.
case_no_led() {
    new_led
    rm -rf "$LEDS"
    launch || return
    click_bulb
    check "$(ok wait_bulb dark)" "bulb lit without a LED"
    end_by_signpost
    ends_cleanly
}

case_no_flash() {
    new_led
    mv "$LED" "$LEDS/input0::capslock"
    launch || return
    click_bulb
    check "$(ok wait_bulb dark)" "bulb lit without a flash"
    check "$([ "$(led_value "$LEDS/input0::capslock/brightness")" = 0 ]; echo $?)" "other LED written"
    end_by_signpost
    ends_cleanly
}

# max_brightness VALUE EXPECTED: lit (a torch) or none.
max_brightness_case() {
    new_led "$1"
    launch || return
    click_bulb
    if [ "$2" = lit ]; then
        check "$(ok wait_led 255)" "LED not lit: $(led)"
        check "$(ok wait_bulb lit)" "bulb dark"
    else
        sleep 0.5
        check "$([ "$(led)" = 0 ]; echo $?)" "LED written: $(led)"
        check "$(ok wait_bulb dark)" "bulb lit"
    fi
    end_by_signpost
    ends_cleanly
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
}
case_max_zero() { max_brightness_case 0 none; }
case_max_garbage() { max_brightness_case bright none; }
case_max_negative() { max_brightness_case -255 none; }
case_max_huge() { max_brightness_case 99999999999999999999 none; }
case_max_spaces() { max_brightness_case "  255  " lit; }

# brightness_case KIND: something else in the brightness file's place from the start.
brightness_case() {
    new_led
    rm "$LED/brightness"
    case $1 in
    fifo) mkfifo "$LED/brightness" ;;
    directory) mkdir "$LED/brightness" ;;
    full) ln -s /dev/full "$LED/brightness" ;;
    esac
    launch || return
    click_bulb
    check "$(ok wait_bulb dark)" "bulb lit"
    end_by_signpost
    ends_cleanly
}
case_brightness_fifo() { brightness_case fifo; }
case_brightness_directory() { brightness_case directory; }
case_brightness_dev_full() { brightness_case full; }

# The LED's directory goes away mid-SOS and comes back: quiet meanwhile, SOS again after.
case_vanish_mid_sos() {
    new_led
    launch || return
    click_bulb
    for _ in 1 2 3 4 5 6 7; do click_knob; done
    check "$(ok blinking 4)" "no SOS to begin with"
    rm -rf "$LED"
    sleep 2
    check "$(ok kill -0 "$PID")" "ended while the LED was gone"
    check "$(ok wait_bulb lit)" "bulb dark while the switch is on"
    restore_led
    check "$(ok blinking 5)" "SOS did not resume"
    note "$(log_lines) log line(s) for the run"
    stop TERM
    ends_cleanly
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
}

# Stops longer than a symbol during SOS (the process stopped, as a suspended machine stops
# it), at phases spread over the pattern: after each, whole symbols again. No flash shorter
# than a dot, no gap shorter than the one between two dots, no write repeating the last.
# Every write to the LED is timestamped by the recorder.
case_sos_after_stalls() {
    if [ ! -x "${LUMIKO_LED_RECORDER:-}" ]; then
        note "skipped: no LED recorder (LUMIKO_LED_RECORDER)"
        return
    fi
    new_led
    launch || return
    "$LUMIKO_LED_RECORDER" "$LED/brightness" >"$work/edges" &
    local recorder=$! since stall
    click_bulb
    for _ in 1 2 3 4 5 6 7; do click_knob; done
    check "$(ok blinking 4)" "no SOS to begin with"
    since=$(date +%s%N)
    for stall in 0.13 0.71 0.38 1.02 0.55 0.29 0.84 0.47; do
        sleep "$stall"
        kill -STOP "$PID"
        sleep 1.5
        kill -CONT "$PID"
        sleep 1.4
    done
    sleep 1
    kill "$recorder"
    wait "$recorder" 2>/dev/null
    stop TERM
    ends_cleanly
    # The spans between writes after SOS was under way (the first one may be cut short by
    # where it began): the shortest lit and dark ones, and any repeated value.
    local spans
    spans=$(awk -v since="$since" '
        $1 >= since { n++; t[n] = $1 / 1e6; v[n] = $2 }
        END {
            lit = dark = 1e9; twice = 0
            for (i = 2; i < n; i++) {
                if (v[i] == v[i - 1]) twice++
                d = t[i + 1] - t[i]
                if (v[i] > 0 && d < lit) lit = d
                if (v[i] == 0 && d < dark) dark = d
            }
            printf "%d %d %d %d\n", n, lit, dark, twice
        }' "$work/edges")
    local writes lit dark twice
    read -r writes lit dark twice <<<"$spans"
    check "$([ "$writes" -ge 20 ]; echo $?)" "only $writes writes to the LED"
    check "$([ "$lit" -ge 400 ]; echo $?)" "a flash of $lit ms"
    check "$([ "$dark" -ge 400 ]; echo $?)" "a gap of $dark ms"
    check "$([ "$twice" -eq 0 ]; echo $?)" "$twice writes repeating the last"
    note "$writes writes over 8 stops: shortest flash $lit ms, shortest gap $dark ms"
}

# Read-only while lit: switching off fails, the bulb keeps showing the lit LED. RESTORE:
# writable again before the end, which then switches it off.
read_only_lit_case() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    read_only || { FAILED+=("no read-only mount"); return; }
    click_bulb
    sleep 0.5
    check "$([ "$(led)" = 255 ]; echo $?)" "LED at $(led)"
    check "$(ok wait_bulb lit)" "bulb dark over a lit LED"
    note "$(log_lines) log line(s)"
    if [ "$1" = restore ]; then
        unlock
        stop TERM
        ends_cleanly
        check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led) though writable again"
    else
        stop TERM
        ends_cleanly
        note "LED $(led) at the end (cannot be written)"
    fi
}
case_read_only_lit() { read_only_lit_case keep; }
case_read_only_lit_restored() { read_only_lit_case restore; }

# Read-only while blinking: one log line, blinking again once writable.
case_read_only_blinking() {
    new_led
    launch || return
    click_bulb
    click_knob
    check "$(ok blinking 3)" "no blinking to begin with"
    read_only || { FAILED+=("no read-only mount"); return; }
    sleep 2
    check "$(ok kill -0 "$PID")" "ended while read-only"
    check "$(ok wait_bulb lit)" "bulb dark while the switch is on"
    unlock
    check "$(ok blinking 3)" "blinking did not resume"
    note "$(log_lines) log line(s) for the run"
    stop TERM
    ends_cleanly
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
}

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

# A LED lit before the start (by a program of old, killed): the bulb shows it lit, and the end
# switches it off.
case_lit_before_start() {
    new_led
    echo 255 >"$LED/brightness"
    launch || return
    check "$(ok wait_bulb lit)" "bulb dark over the lit LED"
    end_by_signpost
    ends_cleanly
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
}

# The LED switched from outside while the bulb shows it: the window made active again shows
# the LED as it is, and a tap changes what the LED does, read just before.
focus_away_and_back() {
    local root
    root=$(xwininfo -root | awk '/Window id:/ { print $4 }')
    xdotool windowfocus --sync "$root" 2>/dev/null
    sleep 0.3
    xdotool windowfocus --sync "$WID" 2>/dev/null
}
case_bulb_follows_led() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    check "$(ok wait_bulb lit)" "bulb dark after the click"
    echo 0 >"$LED/brightness"
    focus_away_and_back
    check "$(ok wait_bulb dark)" "bulb lit over a LED switched off elsewhere"
    click_bulb
    check "$(ok wait_led 255)" "one tap did not light the LED: $(led)"
    check "$(ok wait_bulb lit)" "bulb dark after the tap"
    # Switched off elsewhere again, the window not left: the tap reads the LED first.
    echo 0 >"$LED/brightness"
    click_bulb
    check "$(ok wait_led 255)" "the tap did not light the LED switched off elsewhere: $(led)"
    # Lit elsewhere while the bulb shows it dark: one tap switches it off.
    click_bulb
    check "$(ok wait_led 0)" "not switched off"
    echo 255 >"$LED/brightness"
    focus_away_and_back
    check "$(ok wait_bulb lit)" "bulb dark over a LED lit elsewhere"
    click_bulb
    check "$(ok wait_led 0)" "one tap did not switch the LED off: $(led)"
    end_by_signpost
    ends_cleanly
}

# The brightness file swapped for a link to another file while lit: not followed, the other
# file keeps its content, whatever the program and its guard do.
case_brightness_becomes_link() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    printf 'precious\n' >"$work/precious"
    rm "$LED/brightness"
    ln -s "$work/precious" "$LED/brightness"
    click_bulb
    click_bulb
    sleep 0.5
    kill -9 "$PID"
    wait "$PID" 2>/dev/null
    sleep 0.5
    check "$([ "$(cat "$work/precious")" = precious ]; echo $?)" "the linked file was written: $(cat "$work/precious")"
}

# max_brightness lowered while lit: the next switch-on writes the new maximum.
case_max_lowered_while_lit() {
    new_led
    launch || return
    click_bulb
    check "$(ok wait_led 255)" "not lit"
    echo 100 >"$LED/max_brightness"
    click_bulb
    check "$(ok wait_led 0)" "not switched off"
    click_bulb
    check "$(ok wait_led 100)" "LED at $(led), not the new maximum"
    end_by_signpost
    ends_cleanly
    check "$([ "$(led)" = 0 ]; echo $?)" "LED left at $(led)"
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
    # The guard of an earlier case may still hold its LED a moment after that program ended;
    # this program's own guard, which the wait below looks for, starts only once it is free.
    for _ in $(seq 50); do
        pgrep -f lumiko-light-guard >/dev/null || break
        sleep 0.1
    done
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

CASES=(no_led no_flash max_zero max_garbage max_negative max_huge max_spaces
       brightness_fifo brightness_directory brightness_dev_full vanish_mid_sos sos_after_stalls
       read_only_lit read_only_lit_restored read_only_blinking sigint sigterm sighup
       sigint_twice sigterm_twice sighup_twice sigquit sigusr1 sigalrm sigpipe sigkill sigsegv
       guard_killed guard_stopped_quit guard_stopped_kill
       cpu_limit lit_before_start bulb_follows_led brightness_becomes_link max_lowered_while_lit
       display_gone display_killed compositor_killed compositor_ended
       bus_stopped_before_launch bus_stopped_while_running two_launches two_sessions)
[ $# -gt 0 ] && CASES=("$@")

failures=0
for name in "${CASES[@]}"; do
    FAILED=()
    NOTES=()
    start=$SECONDS
    "case_$name"
    for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null && FAILED+=("left running"); done
    PIDS=()
    if [ ${#FAILED[@]} -eq 0 ]; then status=ok; else status=FAIL; failures=$((failures + 1)); fi
    printf '%-4s %-24s %3ss  %s%s\n' "$status" "$name" $((SECONDS - start)) \
        "$(IFS=';'; echo "${FAILED[*]}")" "${NOTES[*]:+ [${NOTES[*]}]}"
done
[ "$failures" -eq 0 ]
