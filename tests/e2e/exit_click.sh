#!/usr/bin/env bash
# A real click on the signpost of the running program ends it with status 0.
set -uo pipefail
. "$(dirname "$0")/lib.sh"

start_lumiko "$1" || exit 1
echo "window ${WIN_W}x${WIN_H}"
# Not on the signpost: a click on a cloud leaves the program running.
read -r x y < <(design_point 160 60)
xdotool mousemove --sync "$x" "$y" click 1
sleep 1
kill -0 "$PID" || { echo "the program ended on a click beside the signpost"; exit 1; }

read -r x y < <(design_point 263 232)
xdotool mousemove --sync "$x" "$y" click 1
wait_exit 10
echo "exit status $RC"
[ "$RC" -eq 0 ]
