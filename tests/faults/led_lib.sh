# Faults of the torch's LED under the real program: what the case scripts next to this file
# share. A fake LED class tree lives on a tmpfs over /sys/class in a private mount namespace
# (so it needs root); real clicks drive the window. Each case checks that the program neither
# crashes nor hangs, logs at most one line per run of LED failures, blinks again when the LED
# comes back, draws the bulb as the LED is, and leaves the LED off when it ends, however it
# ends: signals it handles, signals it cannot (SIGKILL, a crash), its display server or
# compositor gone, a CPU limit reached. The LED goes dark within 500 ms of the end, by the
# program's hand or its light guard's.
#
# A case script defines its cases as functions case_NAME, sources this file and ends with
# led_faults_main "$@". It is run as SCRIPT BINARY [CASE...]: each named case, or every case
# it defines, in a process, a mount namespace, a fake LED and a user session of its own, so
# no case sees another's leftovers or depends on their order. One line per case.

# led_faults_main BINARY [CASE...]
led_faults_main() {
    BIN=$1
    shift
    local cases=("$@") name
    if [ ${#cases[@]} -eq 0 ]; then
        mapfile -t cases < <(declare -F | awk '$3 ~ /^case_/ { print substr($3, 6) }')
    fi
    for name in "${cases[@]}"; do
        declare -F "case_$name" >/dev/null || { echo "no such case: $name"; exit 2; }
    done
    if [ ${#cases[@]} -gt 1 ]; then
        local failures=0 status
        for name in "${cases[@]}"; do
            "$0" "$BIN" "$name"
            status=$?
            [ $status = 77 ] && exit 77
            [ $status = 0 ] || failures=$((failures + 1))
        done
        [ "$failures" -eq 0 ]
        exit
    fi
    in_mount_namespace "the fake LED" "$BIN" "${cases[0]}"
    set_up
    run_case "${cases[0]}"
}

# set_up: the fake LED class tree, a work folder, and one user session of the case's own.
set_up() {
    # A sanitizer build ends slower (LeakSanitizer scans the heap at exit) and a crash in it
    # ends with status 1.
    SANITIZED=0
    sanitized "$BIN" && SANITIZED=1
    # How long a program may take to end once what ends it has happened.
    END_WAIT=$((SANITIZED ? 30 : 10))
    mount -t tmpfs -o mode=755 tmpfs /sys/class || exit 1
    LEDS=/sys/class/leds
    LED=$LEDS/white:flash
    work=$(mktemp -d)
    PIDS=()
    # A session of the case's own, with no session bus: one program per session is then kept
    # by the lock in this runtime folder. The settings a run keeps stay in it too.
    unset DBUS_SESSION_BUS_ADDRESS
    export XDG_RUNTIME_DIR=$work/session XDG_CONFIG_HOME=$work/config
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    trap 'for p in "${PIDS[@]}"; do kill -CONT "$p" 2>/dev/null; kill -9 "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
    # A crash case must not leave a core file in the build tree.
    ulimit -c 0
}

# run_case NAME: runs case_NAME, then ends whatever it left running; prints the case's line
# and exits 1 if anything failed.
run_case() {
    FAILED=()
    NOTES=()
    local start=$SECONDS status p
    "case_$1"
    for p in "${PIDS[@]}"; do kill -9 "$p" 2>/dev/null && FAILED+=("left running"); done
    PIDS=()
    if [ ${#FAILED[@]} -eq 0 ]; then status=ok; else status=FAIL; fi
    printf '%-4s %-24s %3ss  %s%s\n' "$status" "$1" $((SECONDS - start)) \
        "$(IFS=';'; echo "${FAILED[*]}")" "${NOTES[*]:+ [${NOTES[*]}]}"
    [ ${#FAILED[@]} -eq 0 ]
    exit
}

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
