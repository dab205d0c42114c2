#!/usr/bin/env bash
# Installs what is missing, builds and runs Lumiko. Without a display it runs the program
# for a few seconds on a virtual X server, saves a screenshot and prints its path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh"
"$root/tools/build.sh"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$root/build/lumiko"
fi

shot="$root/build/screenshot.png"
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 720x1280x24" bash -c '
    "$1" & app=$!
    sleep 4
    import -window root "$2"
    kill "$app"; wait "$app" 2>/dev/null || true
' _ "$root/build/lumiko" "$shot"
echo "No display here: ran Lumiko on a virtual screen. Screenshot: $shot"
