#!/usr/bin/env bash
# world.sh [--x11] [--] COMMAND...: runs one test in a world of its own, made fresh and
# removed after: its own HOME and XDG folders (config, cache, data, state, an XDG_RUNTIME_DIR
# of mode 0700), its own session bus, no system bus, and with --x11 its own X server (Xvfb
# with Mesa's software OpenGL). Nothing of the user's is read or written, whatever the user's
# configuration holds or runs, and tests can run side by side. COMMAND's status is the
# world's; SIGTERM (CTest's time-out) still removes it.
set -euo pipefail

x11=0
while [ $# -gt 0 ]; do
    case $1 in
    --x11) x11=1; shift ;;
    --) shift; break ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: world.sh [--x11] [--] COMMAND..." >&2; exit 2; }

world=$(mktemp -d "${TMPDIR:-/tmp}/lumiko-world.XXXXXXXX")
helpers=()
test_pid=
cleanup() {
    local status=$?
    [ -z "$test_pid" ] || kill -TERM "$test_pid" 2>/dev/null || true
    [ ${#helpers[@]} -eq 0 ] || kill -TERM "${helpers[@]}" 2>/dev/null || true
    wait 2>/dev/null || true
    # A world under a mount of its own (a test that bound or mounted there) is left to the
    # kernel: its mount namespace is gone with the test.
    rm -rf "$world" 2>/dev/null || true
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

mkdir -p "$world"/{home,config,cache,data,state}
mkdir -m 700 "$world/runtime"
export HOME=$world/home XDG_CONFIG_HOME=$world/config XDG_CACHE_HOME=$world/cache \
    XDG_DATA_HOME=$world/data XDG_STATE_HOME=$world/state XDG_RUNTIME_DIR=$world/runtime
# Where the system bus would be there is none: a test never reaches the machine's logind
# (the real backlight) or anything else of the system's; tests that need a system service
# start a stand-in on a bus of their own.
export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$world/no-system-bus
unset DISPLAY WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS \
    XDG_SESSION_ID XDG_ACTIVATION_TOKEN DESKTOP_STARTUP_ID AT_SPI_BUS_ADDRESS

# wait_for FILE WHAT PID: waits up to 10 s for a helper to write FILE.
wait_for() {
    for _ in $(seq 200); do
        [ -s "$1" ] && return 0
        kill -0 "$3" 2>/dev/null || break
        sleep 0.05
    done
    echo "world.sh: $2 did not start" >&2
    exit 1
}

# The session bus: the services it may start (the accessibility bus) are its children, and
# end with it.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$world/bus" \
    >"$world/bus.log" 2>&1 &
helpers+=($!)
wait_for "$world/bus" "the session bus" $!
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$world/bus")
export DBUS_SESSION_BUS_ADDRESS

if [ $x11 = 1 ]; then
    # Without -noreset the server starts over whenever its last client leaves, and a program
    # started in that moment cannot connect: tests that end one program and start the next
    # would flake.
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$world/display" \
        >"$world/xvfb.log" 2>&1 &
    helpers+=($!)
    wait_for "$world/display" "the X server (Xvfb)" $!
    export DISPLAY=":$(head -n 1 "$world/display")" LIBGL_ALWAYS_SOFTWARE=1
fi

# The test runs as a child rather than by exec, so that this shell removes the world after.
"$@" &
test_pid=$!
status=0
wait "$test_pid" || status=$?
test_pid=
exit "$status"
