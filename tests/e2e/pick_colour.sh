#!/usr/bin/env bash
# Real pointer motion over the main palette strip of the running program: the light
# surface then shows the colour the strip shows under the pointer, at two window sizes.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
shots=$(mktemp -d)
trap 'rm -rf "$shots"; kill "$PID" 2>/dev/null' EXIT

start_lumiko "$1" || exit 1
failures=0
for size in first 600x900; do
    if [ "$size" != first ]; then
        xdotool windowsize "$WID" "${size%x*}" "${size#*x}"
        wait_size "${size%x*}" "${size#*x}" || { echo "the window did not take $size"; exit 1; }
        wait_drawn
        # The window keeps its old picture until the new size is drawn, a frame or more
        # later on a loaded machine: the strips are read once two shots 0.2 s apart agree.
        for _ in $(seq 25); do
            import -window "$WID" "$shots/a.png"
            sleep 0.2
            import -window "$WID" "$shots/b.png"
            cmp -s <(convert "$shots/a.png" rgb:-) <(convert "$shots/b.png" rgb:-) && break
        done
    fi
    for design_x in 40.3 150.7 260.2 300.5; do
        read -r x y < <(design_point "$design_x" 439)
        xdotool mousemove --window "$WID" 1 1
        import -window "$WID" "$shots/before.png"
        strip=$(pixel "$shots/before.png" "$x" "$y")
        xdotool mousemove --window "$WID" "$x" "$y"
        # The light takes the colour on the next frame: look until it does, for 5 s at most.
        read -r bx by < <(design_point 300 120)
        for _ in $(seq 25); do
            import -window "$WID" "$shots/after.png"
            light=$(pixel "$shots/after.png" "$bx" "$by")
            close_to "$strip" "$light" && break
            sleep 0.2
        done
        if close_to "$strip" "$light"; then
            echo "ok   ${WIN_W}x${WIN_H} at ($x, $y): strip ($strip), light ($light)"
        else
            echo "FAIL ${WIN_W}x${WIN_H} at ($x, $y): strip ($strip), light ($light)"
            failures=$((failures + 1))
        fi
    done
done
# A terminal's `kill` ends the program as a normal quit: it must leave cleanly (under the
# sanitizers, with nothing leaked).
kill -TERM "$PID"
wait_exit 10
echo "exit status after SIGTERM: $RC"
[ "$failures" -eq 0 ] && [ "$RC" -eq 0 ]
