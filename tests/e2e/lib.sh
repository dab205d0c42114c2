# Helpers for tests that drive the real program on the X server with real input events.

# in_mount_namespace WHAT ARGS...: runs the calling script again, with ARGS, in a private
# mount namespace (where it may lay a fake tree over /sys/class), unless it already runs in
# one; where that takes root it lacks, says it skips for WHAT and exits 77.
in_mount_namespace() {
    local what=$1
    shift
    [ "${LUMIKO_MOUNT_NAMESPACE:-}" = 1 ] && return 0
    if [ "$(id -u)" -ne 0 ] || ! unshare -m true 2>/dev/null; then
        echo "skipped: a private mount namespace for $what needs root"
        exit 77
    fi
    LUMIKO_MOUNT_NAMESPACE=1 exec unshare -m --propagation private "$0" "$@"
}

# sanitized BINARY: whether it is a sanitizer build. ldd's list is read whole first: grep -q
# leaving a pipe early would end ldd by SIGPIPE and fail the pipe under pipefail.
sanitized() {
    local libs
    libs=$(ldd "$1" 2>/dev/null)
    grep -q libasan <<<"$libs"
}

# start_lumiko BINARY: starts it, waits for its window, sets PID, WID, WIN_W and WIN_H. It
# waits START_SECONDS (10) for the window and as long again for it to be drawn.
start_lumiko() {
    local tries=$(( ${START_SECONDS:-10} * 10 ))
    "$@" &
    PID=$!
    WID=
    for _ in $(seq "$tries"); do
        WID=$(xdotool search --onlyvisible --name '^Lumiko$' 2>/dev/null | head -n 1) || true
        [ -n "$WID" ] && break
        sleep 0.1
    done
    [ -n "$WID" ] || { echo "no Lumiko window appeared"; kill "$PID"; return 1; }
    wait_drawn "$tries" || { echo "the window was never drawn"; kill "$PID"; return 1; }
    read_geometry
}

# read_geometry: sets WIN_W and WIN_H from the window's current size.
read_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$WID" | sed -n 's/^WIDTH=/WIN_W=/p; s/^HEIGHT=/WIN_H=/p')"
}

# wait_drawn [TRIES]: waits until the window shows its menu (pictures, labels and the palette
# give it hundreds of colours; a window not yet drawn has one or two), TRIES tenths of a
# second (100).
wait_drawn() {
    local colours
    for _ in $(seq "${1:-100}"); do
        colours=$(import -window "$WID" -format '%k' info: 2>/dev/null) || colours=0
        [ "${colours:-0}" -gt 100 ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_size W H: waits until the window has that size; sets WIN_W and WIN_H.
wait_size() {
    for _ in $(seq 100); do
        read_geometry
        [ "$WIN_W" -eq "$1" ] && [ "$WIN_H" -eq "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# design_point X Y: the window pixel of a point of the 320 x 480 design space.
design_point() {
    awk -v x="$1" -v y="$2" -v w="$WIN_W" -v h="$WIN_H" \
        'BEGIN { printf "%d %d", x * w / 320, y * h / 480 }'
}

# wait_exit SECONDS: waits for the program to end; sets RC (124 when it did not end).
wait_exit() {
    for _ in $(seq $(( $1 * 10 ))); do
        if ! kill -0 "$PID" 2>/dev/null; then
            wait "$PID"
            RC=$?
            return 0
        fi
        sleep 0.1
    done
    RC=124
    kill "$PID" 2>/dev/null || true
}

# pixel FILE X Y: "r g b" of a screenshot pixel.
pixel() {
    convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r+0.5)] %[fx:int(255*p{'"$2,$3"'}.g+0.5)] %[fx:int(255*p{'"$2,$3"'}.b+0.5)]' info:
}

# close_to "r g b" "r g b": whether they are within 1 per channel.
close_to() {
    local r1 g1 b1 r2 g2 b2
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    (( r1 - r2 <= 1 && r2 - r1 <= 1 && g1 - g2 <= 1 && g2 - g1 <= 1 &&
       b1 - b2 <= 1 && b2 - b1 <= 1 ))
}

# led_value FILE: the first line of a fake LED's attribute, as the kernel's one line reads:
# the program never truncates, so a shorter value leaves the tail of a longer one after it.
led_value() {
    head -n 1 "$1" 2>/dev/null | tr -d '[:space:]'
}

# led: the fake LED's brightness ($LED/brightness); "none" where there is no regular file.
led() {
    if [ -f "$LED/brightness" ]; then
        led_value "$LED/brightness"
    else
        echo none
    fi
}

# wait_led VALUE [SECONDS]: waits up to SECONDS (3) for the LED to read VALUE.
wait_led() {
    for _ in $(seq $(( ${2:-3} * 10 ))); do
        [ "$(led)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# blinking SECONDS: whether the LED was seen both lit and dark within that time.
blinking() {
    local lit=0 dark=0 value
    for _ in $(seq $(( $1 * 20 ))); do
        value=$(led)
        [ "$value" = 255 ] && lit=1
        [ "$value" = 0 ] && dark=1
        [ $lit = 1 ] && [ $dark = 1 ] && return 0
        sleep 0.05
    done
    return 1
}

# fake_leds [no-led]: a tmpfs over /sys/class (call it in a private mount namespace) holding
# one dark white flash LED, or no LED at all; sets LED to its folder.
fake_leds() {
    mount --make-rprivate / 2>/dev/null
    mount -t tmpfs lumiko-leds /sys/class || { echo "cannot mount over /sys/class"; return 1; }
    LED=/sys/class/leds/white:flash
    [ "${1:-}" = no-led ] && return 0
    mkdir -p "$LED"
    echo 255 >"$LED/max_brightness"
    echo white >"$LED/color"
    echo 0 >"$LED/brightness"
}
