#!/usr/bin/env bash
# Real pointer motion over the main palette strip of the running program: the light
# surface then shows the colour the strip shows under the pointer, at two window sizes.
set -uo pipefail
. "$(dirname "$0")/lib.sh"
shots=$(mktemp -d)
trap 'rm -rf "$shots"; kill "$PID" 2>/dev/null' EXIT

# pixel FILE X Y: "r g b" of a screenshot pixel.
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r+0.5)] %[fx:int(255*p{'"$2,$3"'}.g+0.5)] %[fx:int(255*p{'"$2,$3"'}.b+0.5)]' info:
}

close_to() { # "r g b" "r g b": within 1 per channel
    local r1 g1 b1 r2 g2 b2
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    (( r1 - r2 <= 1 && r2 - r1 <= 1 && g1 - g2 <= 1 && g2 - g1 <= 1 &&
       b1 - b2 <= 1 && b2 - b1 <= 1 ))
}

start_lumiko "$1" || exit 1
failures=0
for size in first 600x900; do
    if [ "$size" != first ]; then
        xdotool windowsize "$WID" "${size%x*}" "${size#*x}"
        wait_size "${size%x*}" "${size#*x}" || { echo "the window did not take $size"; exit 1; }
        wait_drawn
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
