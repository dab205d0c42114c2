#!/usr/bin/env bash
# The real program on a headless Wayland compositor (weston): it runs natively there, on
# Qt's Wayland platform plugin with OpenGL, not through XWayland; it draws its menu, seen in
# the compositor's own screenshot; and it ends with status 0 on SIGTERM.
set -uo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=lumiko-test QT_QPA_PLATFORM=wayland
# Without an X server to fall back on, a Wayland failure cannot hide behind XWayland.
unset DISPLAY
# Qt Quick logs its graphics backend and OpenGL renderer.
export QSG_INFO=1
shot=$PWD/wayland.png
WESTON=
PID=

cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null
    if [ -n "$WESTON" ]; then
        kill "$WESTON" 2>/dev/null
        wait "$WESTON" 2>/dev/null
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# The desktop without a window is one colour: a black background and no panel.
cat >"$runtime/weston.ini" <<'EOF'
[shell]
panel-position=none
background-color=0xff000000
EOF

# start_weston RENDERER: a 480 x 720 headless output; --debug enables its screenshooter
# (weston 10's kiosk shell gives only blank screenshots, so the desktop shell it is).
start_weston() {
    weston --backend=headless-backend.so --config="$runtime/weston.ini" \
        --socket="$WAYLAND_DISPLAY" --idle-time=0 --width=480 --height=720 "$1" --debug \
        --log="$runtime/weston.log" 2>/dev/null &
    WESTON=$!
    for _ in $(seq 100); do
        [ -S "$runtime/$WAYLAND_DISPLAY" ] && return 0
        kill -0 "$WESTON" 2>/dev/null || break
        sleep 0.1
    done
    kill "$WESTON" 2>/dev/null
    wait "$WESTON" 2>/dev/null
    WESTON=
    return 1
}

# weston's GL renderer where Mesa gives it EGL without a display, else its CPU renderer.
for renderer in --use-gl --use-pixman; do
    start_weston "$renderer" && break
done
[ -n "$WESTON" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }
echo "weston $renderer on $XDG_RUNTIME_DIR/$WAYLAND_DISPLAY"

"$1" 2>"$runtime/lumiko.log" &
PID=$!

# screenshot: the whole output, taken by the compositor, in $runtime/shot.png.
screenshot() {
    rm -rf "$runtime/shots"
    mkdir "$runtime/shots"
    (cd "$runtime/shots" && weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$runtime"/shots/*.png "$runtime/shot.png" 2>/dev/null
}

# The menu on the output: pictures, labels and the palette give it hundreds of colours (an
# output with no window drawn has one), and the palette strip across the window at design
# height 438 of 480 runs through the hues.
colours=0
strip=0
deadline=$((SECONDS + 30))
while [ $SECONDS -lt $deadline ] && kill -0 "$PID" 2>/dev/null; do
    if screenshot; then
        colours=$(convert "$runtime/shot.png" -format '%k' info:) || colours=0
        strip=$(convert "$runtime/shot.png" -crop 480x1+0+657 +repage -format '%k' info:) || strip=0
        [ "$colours" -gt 100 ] && [ "$strip" -gt 50 ] && break
    fi
    sleep 0.2
done
kill -0 "$PID" 2>/dev/null || { echo "the program ended"; cat "$runtime/lumiko.log"; exit 1; }
cp "$runtime/shot.png" "$shot" 2>/dev/null
echo "screenshot $shot: $colours colours, $strip along the palette"
if [ "$colours" -le 100 ] || [ "$strip" -le 50 ]; then
    echo "the menu was not drawn"
    cat "$runtime/lumiko.log"
    exit 1
fi

# Native Wayland: the program has Qt's Wayland platform plugin and its EGL client
# integration loaded, and no X11 one.
plugins=$(grep -oE '[^/ ]*(qwayland|qxcb|wayland-egl)[^/ ]*\.so' "/proc/$PID/maps" | sort -u)
echo "plugins: ${plugins//$'\n'/ }"
grep -q '^libqwayland-' <<<"$plugins" || { echo "no Wayland platform plugin"; exit 1; }
grep -q '^libqt-plugin-wayland-egl' <<<"$plugins" || { echo "no Wayland EGL integration"; exit 1; }
grep -q 'libqxcb' <<<"$plugins" && { echo "the X11 platform plugin is loaded"; exit 1; }
# Qt Quick draws with OpenGL (shader effects need it), not its software backend.
renderer_line=$(grep -m 1 'OpenGL VENDOR' "$runtime/lumiko.log")
echo "${renderer_line#*: }"
[ -n "$renderer_line" ] || { echo "Qt Quick does not draw with OpenGL"; cat "$runtime/lumiko.log"; exit 1; }

kill -TERM "$PID"
rc=124
for _ in $(seq 100); do
    if ! kill -0 "$PID" 2>/dev/null; then
        wait "$PID"
        rc=$?
        break
    fi
    sleep 0.1
done
PID=
echo "exit status $rc"
[ "$rc" -eq 0 ] || { cat "$runtime/lumiko.log"; exit 1; }
