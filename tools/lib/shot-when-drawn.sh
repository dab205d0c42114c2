#!/usr/bin/env bash
# shot-when-drawn.sh PID SHOT.png [SECONDS]: waits until Lumiko's window (title "Lumiko") is
# shown on $DISPLAY with its menu drawn (more than 100 colours on the screen), then saves a
# screenshot of the screen to SHOT.png. Fails if PID ends first or SECONDS (default 60) pass.
set -euo pipefail
pid=$1 shot=$2 seconds=${3:-60}
deadline=$((SECONDS + seconds))
while [ $SECONDS -lt $deadline ]; do
    kill -0 "$pid" 2>/dev/null || { echo "Lumiko ended before it drew its window"; exit 1; }
    if xdotool search --onlyvisible --name '^Lumiko$' >/dev/null 2>&1; then
        colours=$(import -window root -format '%k' info: 2>/dev/null) || colours=0
        if [ "${colours:-0}" -gt 100 ]; then
            import -window root "$shot"
            echo "Lumiko drew its window ($colours colours): $shot"
            exit 0
        fi
    fi
    sleep 0.2
done
echo "no drawn Lumiko window after $seconds s"
exit 1
