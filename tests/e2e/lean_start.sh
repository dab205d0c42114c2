#!/usr/bin/env bash
# The running program has loaded no image plugin (its pictures are PNGs, read as such: a
# reader left to guess a format loads every plugin installed to ask it), and its window has
# its icon, which is decoded after the first frame.
set -uo pipefail
. "$(dirname "$0")/lib.sh"

start_lumiko "$1" || exit 1
status=0
plugins=$(grep -oE '/[^ ]*/(imageformats/[^ /]+\.so|libQt6Svg\.so[^ ]*)' "/proc/$PID/maps" | sort -u)
if [ -n "$plugins" ]; then
    echo "loaded at start:"
    echo "$plugins"
    status=1
fi
icon=
for _ in $(seq 50); do
    icon=$(xprop -id "$WID" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
    [ -n "$icon" ] && break
    sleep 0.1
done
echo "window icon: ${icon:-none}"
[ -n "$icon" ] || status=1
kill "$PID"
wait "$PID" 2>/dev/null
exit "$status"
