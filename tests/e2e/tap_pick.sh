#!/usr/bin/env bash
# A real click on the main palette strip with no pointer motion before it, as a tap on a
# touch screen is: the press alone picks the colour under it. The pointer is brought over the
# strip while the menu is hidden (when nothing picks), the menu comes back by its key, and
# only then the button goes down.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
shots=$(mktemp -d)
trap 'rm -rf "$shots"; kill "$PID" 2>/dev/null' EXIT

# light_is "r g b": waits up to 5 s for the light to show that colour.
light_is() {
    for _ in $(seq 25); do
        import -window "$WID" "$shots/light.png"
        light=$(pixel "$shots/light.png" "$lx" "$ly")
        close_to "$1" "$light" && return 0
        sleep 0.2
    done
    return 1
}

start_lumiko "$1" || exit 1
xdotool windowfocus --sync "$WID"
read -r x y < <(design_point 150.7 439)   # on the main strip
read -r lx ly < <(design_point 300 120)   # bare light beside the menu
xdotool mousemove --window "$WID" 1 1
import -window "$WID" "$shots/before.png"
strip=$(pixel "$shots/before.png" "$x" "$y")
start=$(pixel "$shots/before.png" "$lx" "$ly")
close_to "$strip" "$start" && { echo "the strip point has the light's colour already: no test"; exit 1; }

xdotool key h
xdotool mousemove --window "$WID" "$x" "$y"
xdotool key h
wait_drawn
# The menu is back with the pointer resting on the strip: nothing has picked yet.
sleep 0.5
import -window "$WID" "$shots/rest.png"
rest=$(pixel "$shots/rest.png" "$lx" "$ly")
close_to "$start" "$rest" || { echo "FAIL: the light changed ($rest) before any press"; exit 1; }

xdotool click 1
if light_is "$strip"; then
    echo "ok   the click at ($x, $y) picked the strip's ($strip): light ($light)"
else
    echo "FAIL the click at ($x, $y): strip ($strip), light ($light)"
    exit 1
fi
kill -TERM "$PID"
wait_exit 10
echo "exit status after SIGTERM: $RC"
[ "$RC" -eq 0 ]
