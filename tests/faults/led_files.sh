#!/usr/bin/env bash
# Faults of the torch's LED under the real program (led_lib.sh says how they run): the LED's
# files missing, odd or read-only, changed or vanishing under it, and SOS through stalls.
#
# led_files.sh BINARY [CASE...]: runs the named cases, or all, each on its own; one line per case.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/lib.sh"
. "$here/led_lib.sh"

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

led_faults_main "$@"
