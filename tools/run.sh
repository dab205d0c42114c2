#!/usr/bin/env bash
# Installs what is missing, builds and runs Lumiko. Without a display it runs the program on
# a virtual X server until its menu is drawn, saves a screenshot and prints its path; it fails
# if no window is drawn within a minute.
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
    status=0
    "$3" "$app" "$2" || status=$?
    kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true
    exit "$status"
' _ "$root/build/lumiko" "$shot" "$root/tools/lib/shot-when-drawn.sh"
echo "No display here: ran Lumiko on a virtual screen. Screenshot: $shot"
