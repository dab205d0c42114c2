#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test. Window
# tests need a real X server with OpenGL: they run on Xvfb with Mesa's software renderer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/deps.sh"
"$root/tools/build.sh" -DLUMIKO_WERROR=ON
export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$root/build" --output-on-failure --timeout 300 "$@"
