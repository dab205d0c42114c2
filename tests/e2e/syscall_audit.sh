#!/usr/bin/env bash
# What the real program asks of the system while it lights the torch, blinks it, cycles the
# light modes and ends: traced with strace, it may open for writing only the LED's brightness
# (and the libraries' own caches, each named below), and open no socket but the display's
# and D-Bus's local ones.
#
#   syscall_audit.sh BINARY     (root: the fake LED is a tmpfs over /sys/class in a private
#                                mount namespace; needs an X server, xdotool, strace)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
binary=$(realpath "$1")

if [ "$(id -u)" -ne 0 ]; then
    echo "needs root for the private mount namespace of the fake LED: skipped"
    exit 77
fi
if [ "${LUMIKO_AUDIT_INSIDE:-}" != 1 ]; then
    # A private session bus, so the D-Bus socket is a known one.
    exec unshare -m env LUMIKO_AUDIT_INSIDE=1 dbus-run-session -- "$0" "$binary"
fi
. "$here/lib.sh"

fake_leds || exit 1
led=$LED

work=$(mktemp -d)
trap 'kill "$PID" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -m 700 "$work/home" "$work/cache" "$work/config" "$work/runtime"
export HOME=$work/home XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config \
    XDG_RUNTIME_DIR=$work/runtime
trace=$work/trace

# wait_brightness VALUE: waits up to 10 s for the LED to show the value.
wait_brightness() {
    for _ in $(seq 100); do
        [ "$(led_value "$led/brightness")" = "$1" ] && return 0
        sleep 0.1
    done
    echo "the LED never showed $1"
    return 1
}

echo "starting under strace"
# LeakSanitizer cannot run under ptrace; the other suites check for leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
start_lumiko strace -f -qq -y -e trace=openat,open,creat,socket,connect -o "$trace" "$binary" || exit 1
lumiko=$(pgrep -P "$PID" -x lumiko)
[ -n "$lumiko" ] || { echo "no lumiko process under strace"; exit 1; }

# click DESIGN_X DESIGN_Y: moves there unless the pointer is there already (xdotool's --sync
# then waits for a move that never comes), and clicks.
at=
click() {
    local x y
    read -r x y < <(design_point "$1" "$2")
    [ "$at" = "$x $y" ] || xdotool mousemove --sync "$x" "$y"
    at="$x $y"
    xdotool click 1
}
SECONDS=0
click 161 33                       # the bulb: lit
wait_brightness 255 || exit 1
click 161 129                      # the knob: blinking every 0.5 s
wait_brightness 0 || exit 1
wait_brightness 255 || exit 1
for _ in 1 2 3 4 5 6; do click 161 129; done   # on to SOS
sleep 1.5
for _ in $(seq 21); do click 161 329; sleep 0.1; done   # every light mode, back to plain
echo "driven in $SECONDS s"
kill -TERM "$lumiko"
wait_exit 20
echo "exit status after SIGTERM: $RC"
failures=0
[ "$RC" -eq 0 ] || failures=$((failures + 1))
[ "$(led_value "$led/brightness")" = 0 ] || { echo "FAIL the LED is still lit"; failures=$((failures + 1)); }

# Writable opens the program may make, by name.
bus_socket=$(sed -n 's/^unix:\(path\|abstract\)=\([^,]*\).*/\2/p' <<<"${DBUS_SESSION_BUS_ADDRESS:-}")
# The system bus where the world puts it (UPower's battery is asked there at the start).
system_bus_socket=$(sed -n 's/^unix:\(path\|abstract\)=\([^,]*\).*/\2/p' <<<"${DBUS_SYSTEM_BUS_ADDRESS:-}")
allowed_writes=(
    "$led/brightness"                           # the torch itself
    "$XDG_RUNTIME_DIR/*led*" "$XDG_RUNTIME_DIR/*LED*" "$XDG_RUNTIME_DIR/*torch*"
    "$XDG_RUNTIME_DIR/lumiko*"                  # the one-owner lock of the LED
    "$XDG_CACHE_HOME/mesa_shader_cache/*"       # Mesa's compiled shaders
    "$XDG_CACHE_HOME/mesa_shader_cache"
    "$XDG_CACHE_HOME/qtshadercache-*"           # Qt Quick's pipeline cache
    "$XDG_CACHE_HOME/Lumiko/qmlcache/*"         # Qt's compiled QML
    "$XDG_CACHE_HOME/fontconfig/*"              # fontconfig's font list
    "/dev/dri/*"                                # a GPU's device, opened read-write to draw
)
allowed_sockets=(
    "/tmp/.X11-unix/*" "@/tmp/.X11-unix/*"      # the X server
    "$XDG_RUNTIME_DIR/wayland-*"                # a Wayland compositor
    "/run/dbus/system_bus_socket" "/var/run/dbus/system_bus_socket"   # D-Bus
    "$bus_socket" "@$bus_socket"
    "$system_bus_socket" "@$system_bus_socket"
)
matches() { # matches VALUE PATTERN...
    local value=$1 pattern
    shift
    for pattern in "$@"; do
        [ -n "$pattern" ] || continue
        # shellcheck disable=SC2053
        [[ $value == $pattern ]] && return 0
    done
    return 1
}

# Successful opens with a writing or creating flag, then their paths (an open relative to a
# folder's descriptor, as the LED's attributes are opened, with the folder strace names).
writes=$(grep -E '(open|openat|creat)\(' "$trace" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(' |
    grep -vE '= -1 ' |
    sed -E 's/^[0-9]+ +openat\([0-9]+<([^>]*)>, "([^"]*)".*/\1\/\2/; t; s/^[0-9]+ +[a-z]+\((AT_FDCWD(<[^>]*>)?, )?"([^"]*)".*/\3/' |
    sort -u)
brightness_opened=0
while IFS= read -r path; do
    [ -n "$path" ] || continue
    [ "$path" = "$led/brightness" ] && brightness_opened=1
    if matches "$path" "${allowed_writes[@]}"; then
        echo "ok   written: $path"
    else
        echo "FAIL written: $path"
        failures=$((failures + 1))
    fi
done <<<"$writes"
[ "$brightness_opened" = 1 ] || { echo "FAIL the trace shows no write to the LED: did strace see the program?"; failures=$((failures + 1)); }

# Sockets: local ones only.
while IFS= read -r family; do
    [ -n "$family" ] || continue
    if [ "$family" = AF_UNIX ]; then
        echo "ok   socket family: $family"
    else
        echo "FAIL socket family: $family"
        failures=$((failures + 1))
    fi
done < <(grep -E ' socket\(' "$trace" | grep -vE '= -1 ' | sed -E 's/.*socket\(([A-Z0-9_]+),.*/\1/' | sort -u)
x11=0
while IFS= read -r address; do
    [ -n "$address" ] || continue
    [[ $address == *X11-unix* ]] && x11=1
    if matches "$address" "${allowed_sockets[@]}"; then
        echo "ok   connected: $address"
    else
        echo "FAIL connected: $address"
        failures=$((failures + 1))
    fi
done < <(grep -E ' connect\(' "$trace" | sed -nE 's/.*sun_path=("?)(@?"?[^",}]*)".*/\2/p; s/.*sa_family=(AF_INET6?|AF_NETLINK)[^,]*.*/\1/p' | tr -d '"' | sort -u)
[ "$x11" = 1 ] || { echo "FAIL the trace shows no connection to the X server"; failures=$((failures + 1)); }
echo "$failures failures"
[ "$failures" -eq 0 ]
