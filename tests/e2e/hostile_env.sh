#!/usr/bin/env bash
# The real program in a hostile environment: no D-Bus at all, the C locale, a bogus and a
# very long LANG, a Polish locale that is not generated, and a window squeezed to 1 x 1 and
# back. In each it starts, draws its menu in the right language, and ends with status 0 on
# SIGTERM. The language shows in the picture: every label and the exit sign are lettered, so
# the English runs draw the same window and the Polish one a different one.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
binary=$1
work=$(mktemp -d)
trap 'kill "$PID" 2>/dev/null; [ -n "${LUMIKO_KEEP_SHOTS:-}" ] || rm -rf "$work"' EXIT
echo "screenshots in $work"
mkdir -m 700 "$work/runtime"

# Nothing to talk to: no session bus (unset, or an address where nothing listens, and no
# socket in the runtime folder) and no system bus.
no_bus=(-u DBUS_SESSION_BUS_ADDRESS DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/system_bus
        XDG_RUNTIME_DIR="$work/runtime")
no_bus_address=(DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/session_bus
                DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent/system_bus
                XDG_RUNTIME_DIR="$work/runtime")
plain_locale=(-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LC_CTYPE)
if grep -qi '^pl_PL' <<<"$(locale -a 2>/dev/null)"; then
    echo "note: a Polish locale is generated here; the pl case runs all the same"
fi
long_lang=$(head -c 4000 /dev/zero | tr '\0' x)_YY.UTF-8

# stable_shot FILE: a screenshot once two in a row agree (the first frames may still come).
stable_shot() {
    import -window "$WID" "$1"
    for _ in $(seq 30); do
        sleep 0.2
        import -window "$WID" "$work/again.png"
        [ "$(compare -metric AE "$1" "$work/again.png" null: 2>&1)" = 0 ] && return 0
        mv "$work/again.png" "$1"
    done
    echo "the window never settled"
    return 1
}

# differing FILE FILE [GEOMETRY]: how many pixels differ, in the whole window or a crop.
# Two runs of the software renderer may draw a few pixels one level apart: 3% is noise.
differing() {
    if [ -n "${3:-}" ]; then
        convert "$1" -crop "$3" +repage "$work/crop1.png"
        convert "$2" -crop "$3" +repage "$work/crop2.png"
        compare -metric AE -fuzz 3% "$work/crop1.png" "$work/crop2.png" null: 2>&1
    else
        compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1
    fi
}

# The labels of the bulb, the ghost and the phone, in window pixels.
label_area() {
    local x0 y0 x1 y1
    read -r x0 y0 < <(design_point 0 40)
    read -r x1 y1 < <(design_point 320 380)
    echo "$((x1 - x0))x$((y1 - y0))+$x0+$y0"
}

failures=0
check() { # check DESCRIPTION CONDITION...
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

# run_case NAME ENV...: starts the program in that environment, takes its picture, ends it.
run_case() {
    local name=$1
    shift
    start_lumiko env "$@" "$binary" || { echo "FAIL $name: did not start"; failures=$((failures + 1)); return 1; }
    stable_shot "$work/$name.png" || { failures=$((failures + 1)); }
    if [ "$name" = en ]; then
        # Squeezed to one pixel and back: it lives through it and draws the same window.
        local w=$WIN_W h=$WIN_H
        xdotool windowsize "$WID" 1 1
        check "en: the window takes 1 x 1" wait_size 1 1
        sleep 0.5
        check "en: alive at 1 x 1" kill -0 "$PID"
        xdotool windowsize "$WID" "$w" "$h"
        check "en: the window takes ${w} x ${h} again" wait_size "$w" "$h"
        wait_drawn
        stable_shot "$work/en-resized.png"
        check "en: after 1 x 1 and back the window is drawn as before" \
            test "$(differing "$work/en.png" "$work/en-resized.png")" = 0
    fi
    kill -TERM "$PID"
    wait_exit 10
    check "$name: exit status after SIGTERM is 0 ($RC)" test "$RC" -eq 0
}

run_case en "${plain_locale[@]}" "${no_bus[@]}" LANG=en_US.UTF-8
run_case pl "${plain_locale[@]}" "${no_bus_address[@]}" LANG=pl_PL.UTF-8
run_case c "${plain_locale[@]}" "${no_bus[@]}" LANG=C
run_case bogus "${plain_locale[@]}" "${no_bus_address[@]}" LANG='zz_QQ.NOPE@bogus=1'
run_case long "${plain_locale[@]}" "${no_bus[@]}" LANG="$long_lang"

area=$(label_area)
for name in c bogus long; do
    [ -f "$work/$name.png" ] || continue
    diff=$(differing "$work/en.png" "$work/$name.png")
    check "$name: drawn in English ($diff pixels differ from the en run)" test "$diff" = 0
done
if [ -f "$work/pl.png" ]; then
    labels=$(differing "$work/en.png" "$work/pl.png" "$area")
    check "pl: drawn in Polish ($labels pixels of the labels differ from the en run)" test "$labels" -gt 500
fi
echo "$failures failures"
[ "$failures" -eq 0 ]
