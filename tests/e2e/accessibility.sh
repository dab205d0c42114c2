#!/usr/bin/env bash
# The real program as a screen reader meets it, over AT-SPI (Debian's at-spi2-core and
# python3-pyatspi): its controls listed with their names and roles in the interface language
# (en or pl), the torch button's press action lighting a fake LED, and the end of the program
# (Ctrl+Q in English, the exit button's action in Polish) switching it off again.
#
# With no-led, the machine has no LED: the torch controls are listed, marked unavailable, and
# the torch button's action does nothing. With levels, the LED starts with one brightness
# (max_brightness 1) and its driver raises it to 255 and lowers it back while Lumiko runs: the
# sun's description follows at each switch-on.
#
# With colours, the flash has a white and a yellow LED (the white one reporting faults): the
# flash colour button's press steps to white only, its description saying so and the yellow LED
# going dark; an over-temperature the white one reports puts the torch out, and the notice's
# text is heard both as its own and at the end of the bulb's description.
#
# In every case, DISCO chosen first (the light mode's press action) brings the question before
# the screen flashes fast, an alert holding its text and its two buttons; FLASH's press action
# answers it, and the next run, which keeps the answer, asks no more. The screen-in-step
# control is there by name, a checkable button, and its press is kept for the next run too.
#
# accessibility.sh LUMIKO LANG [no-led|levels|colours]. The fake LED lies on a tmpfs over /sys/class in a mount
# namespace of the test's own; where none can be made the test is skipped (status 77).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lumiko=$1
lang=$2
with_led=true
[ "${3:-}" = no-led ] && with_led=false
levels=false
[ "${3:-}" = levels ] && levels=true
colours=false
[ "${3:-}" = colours ] && colours=true

if [ -z "${LUMIKO_IN_NAMESPACE:-}" ]; then
    as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
    if ! unshare --mount "${as_root[@]}" true 2>/dev/null; then
        echo "no private mount namespace here: skipped"
        exit 77
    fi
    LUMIKO_IN_NAMESPACE=1 exec unshare --mount "${as_root[@]}" "$0" "$@"
fi

. "$here/lib.sh"
work=$(mktemp -d)
PID=
bus_pid=
launcher_pid=
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The fake flash LED, where the program's LED backend looks for one.
if $with_led; then fake_leds; else fake_leds no-led; fi || exit 1
led=$LED
if $levels; then echo 1 >"$led/max_brightness"; fi
yellow=/sys/class/leds/yellow:flash
if $colours; then
    mkdir -p "$yellow"
    echo 255 >"$yellow/max_brightness"
    echo yellow >"$yellow/color"
    echo 0 >"$yellow/brightness"
    : >"$led/flash_fault"
fi

# A session bus of the test's own, and the accessibility bus beside it.
bus_address=$(dbus-daemon --session --print-address=1 --fork --print-pid=3 3>"$work/bus.pid") ||
    { echo "no session bus"; exit 1; }
bus_pid=$(cat "$work/bus.pid")
export DBUS_SESSION_BUS_ADDRESS=$bus_address
# Without the X display: it has no need of one (Qt and the client find the accessibility bus
# through the session bus), and a program connecting to the X server while the launcher
# starts up there has been seen to fail to connect at all.
env -u DISPLAY /usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher_pid=$!
# Wait until the accessibility bus answers.
for _ in $(seq 100); do
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
# Qt talks to the accessibility bus only when asked to: no screen reader announces itself here.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

client() { /usr/bin/python3 "$here/atspi_client.py" "$@"; }

# brightness_is VALUE: waits until the fake LED holds VALUE.
brightness_is() {
    for _ in $(seq 100); do
        [ "$(led_value "$led/brightness")" = "$1" ] && return 0
        sleep 0.1
    done
    echo "the LED reads $(led_value "$led/brightness"), not $1"
    return 1
}

# The interface language follows the system's, as the program reads it.
case $lang in
en) locale=en_GB torch=Torch lit=On. knob="Blink rate" half="0.5 s." none=Unavailable exit_button=
    light_mode="Light mode" in_step="Screen in step with the torch" go_on="Go on flashing"
    keep_still="Keep still"
    question="The screen would flash fast. This can harm people with photosensitive epilepsy. Go on?" ;;
pl) locale=pl_PL torch=Latarka lit=Włączona. knob="Tempo migania" half="0,5 s." none=Niedostępne
    exit_button=Wyjście light_mode="Tryb światła" in_step="Ekran w rytm latarki"
    go_on="Błyskaj dalej" keep_still="Bez błysków"
    question="Ekran będzie szybko błyskał. Może to zaszkodzić osobom z padaczką fotogenną. Kontynuować?" ;;
*) echo "unknown language $lang"; exit 1 ;;
esac

# The choices a run keeps, in a folder of the test's own.
export XDG_CONFIG_HOME=$work/config
conf=$XDG_CONFIG_HOME/lumiko/lumiko.conf
run_lumiko() {
    start_lumiko env -u LC_ALL -u LC_MESSAGES LANGUAGE="$locale:en" LANG="$locale.UTF-8" "$lumiko"
}
# checked_is yes|no NAME: waits up to 5 s for NAME to be checked, or not.
checked_is() {
    local want=0
    [ "$1" = yes ] || want=1
    for _ in $(seq 10); do
        client checked "$2" >/dev/null
        [ $? = $want ] && return 0
        sleep 0.5
    done
    echo "$2 is not checked: $1"
    return 1
}
# quit_lumiko: Ctrl+Q in English, the exit button's action in Polish; sets RC.
quit_lumiko() {
    if [ -z "$exit_button" ]; then
        xdotool windowfocus --sync "$WID"
        xdotool key --clearmodifiers ctrl+q
    else
        client press "$exit_button" || exit 1
    fi
    wait_exit 10
    echo "exit status $RC"
    PID=
}

run_lumiko || exit 1
client tree "$lang" || exit 1
if $levels; then
    sun="Torch brightness"
    one="Unavailable: this torch has one brightness only."
    client wait "$sun" "$one" || exit 1
    echo 255 >"$led/max_brightness"
    client press "$torch" || exit 1
    brightness_is 255 || exit 1
    client wait "$sun" "Now: 100 %" || { echo "the sun did not follow a maximum raised to 255"; exit 1; }
    client press "$torch" || exit 1
    brightness_is 0 || exit 1
    echo 1 >"$led/max_brightness"
    client press "$torch" || exit 1
    brightness_is 1 || exit 1
    client wait "$sun" "$one" || { echo "the sun did not follow a maximum lowered to 1"; exit 1; }
    client press "$torch" || exit 1
    brightness_is 0 || exit 1
    echo 255 >"$led/max_brightness"
fi
if $colours; then
    colour="Flash colour"
    client wait "$colour" "White and warm LEDs together." || exit 1
    client press "$torch" || exit 1
    brightness_is 255 || exit 1
    [ "$(led_value "$yellow/brightness")" = 255 ] || { echo "the yellow LED is dark"; exit 1; }
    client press "$colour" || exit 1
    client wait "$colour" "White LEDs only." || exit 1
    for _ in $(seq 50); do [ "$(led_value "$yellow/brightness")" = 0 ] && break; sleep 0.1; done
    [ "$(led_value "$yellow/brightness")" = 0 ] || { echo "the yellow LED stayed lit"; exit 1; }
    [ "$(led_value "$led/brightness")" = 255 ] || { echo "the white LED went dark"; exit 1; }
    # The white LED too hot: put out, and said.
    hot="The flash got too hot and was switched off."
    echo over-temperature >"$led/flash_fault"
    brightness_is 0 || exit 1
    client named "$hot" || exit 1
    client has "$torch" "$hot" || exit 1
    echo >"$led/flash_fault"
    client press "$torch" || exit 1
    brightness_is 255 || exit 1
fi
if $colours; then
    : # lit above, white only
elif $with_led; then
    brightness_is 0 || exit 1
    client press "$torch" || exit 1
    brightness_is 255 || exit 1
    client wait "$torch" "$lit" || exit 1
else
    client wait "$torch" "$none" || exit 1
    client wait "$knob" "$none" || exit 1
    client press "$torch" || exit 1
    # The knob turns all the same, as on a click; once it tells so, the torch press before it
    # has been handled too.
    client press "$knob" || exit 1
    client has "$knob" "$half" || exit 1
    client wait "$torch" "$none" || exit 1
    client checked "$torch" && { echo "the torch button shows on without a torch"; exit 1; }
fi

# The strobe's rate, read as a value and as "10 Hz", stepped by its actions; the Morse panel
# opened by its button, its entry and its keypad there.
if [ "$lang" = en ]; then
    client role "Strobe rate" slider || exit 1
    client value "Strobe rate" 10 || exit 1
    client wait "Strobe rate" "10 Hz" || exit 1
    client act "Strobe rate" Increase || exit 1
    client value "Strobe rate" 11 || exit 1
    client wait "Strobe rate" "11 Hz" || exit 1
    client act "Strobe rate" Decrease || exit 1
    client act "Strobe rate" Decrease || exit 1
    client value "Strobe rate" 9 || exit 1
    client press Morse || exit 1
    client role "Morse message" text || exit 1
    client press Q || exit 1
    client press Space || exit 1
    client press 7 || exit 1
    client text "Morse message" "Q 7" || exit 1
    client has "Send Morse" "Sends the message" || exit 1
    client role "Morse speed" slider || exit 1
    client value "Morse speed" 15 || exit 1
    client act "Morse speed" Increase || exit 1
    client value "Morse speed" 16 || exit 1
    client press "Close Morse" || exit 1
fi

# The screen in step: a checkable button, off until pressed, on after, off and on again.
client checkable "$in_step"
case $? in
0) ;;
3) echo "note: the accessibility bridge does not say $in_step is checkable; its checked state" \
        "must follow its presses" ;;
*) exit 1 ;;
esac
checked_is no "$in_step" || exit 1
client press "$in_step" || exit 1
checked_is yes "$in_step" || exit 1
client press "$in_step" || exit 1
checked_is no "$in_step" || exit 1
client press "$in_step" || exit 1
checked_is yes "$in_step" || exit 1
# DISCO, chosen first: asked before the screen flashes, an alert with its two buttons.
client gone "$question" || exit 1
client press "$light_mode" || exit 1
client alert "$question" "$go_on" "$keep_still" || exit 1
client press "$go_on" || exit 1
client gone "$question" || { echo "still asked after $go_on"; exit 1; }
grep -qx 'fastFlashesAllowed=1' "$conf" || { echo "the answer was not kept: $(cat "$conf")"; exit 1; }
grep -qx 'screenFollowsSignal=1' "$conf" || { echo "in step was not kept: $(cat "$conf")"; exit 1; }

quit_lumiko
[ "$RC" -eq 0 ] || exit 1
if $with_led; then brightness_is 0 || exit 1; fi

# The next run keeps both: in step still checked, and DISCO not asked about again.
run_lumiko || exit 1
checked_is yes "$in_step" || exit 1
client press "$light_mode" || exit 1
client no-alert 3 || { echo "asked again in the next run"; exit 1; }
quit_lumiko
[ "$RC" -eq 0 ] || exit 1
if $with_led; then brightness_is 0; fi
