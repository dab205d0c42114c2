#!/usr/bin/env bash
# own-world-check.sh [TEST-ARGUMENTS...]: runs the test command (tools/test.sh, with the
# arguments given) for a user whose own surroundings would change the tests' results if they
# could see them, and checks that they do not and are left as they were: a home whose
# lumiko.conf keeps a torch level of 75 %, a read-only ~/.config, and a Lumiko running on the
# user's own display and session bus. Afterwards every file of that home must be
# byte-identical (a listing of paths, sizes, modes and SHA-256 sums before and after).
#
# The user's home is a folder made here (its path printed); the compiler's and the package
# downloads' caches stay where they are (CCACHE_DIR, LUMIKO_DEB_CACHE), as a developer's are
# set, so that only the tests can touch the home.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
user=$(mktemp -d /tmp/lumiko-user.XXXXXX)
xvfb= bus= app=
cleanup() {
    for p in $app $xvfb $bus; do kill "$p" 2>/dev/null || true; done
    chmod -R u+w "$user" 2>/dev/null || true
    rm -rf "$user"
}
trap cleanup EXIT

export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
export LUMIKO_DEB_CACHE=${LUMIKO_DEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumiko/debs}
export HOME=$user/home
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME
export XDG_RUNTIME_DIR=$user/runtime
mkdir -p "$HOME/.config/lumiko" "$HOME/.cache"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[General]\ntorchLevelPercent=75\n' >"$HOME/.config/lumiko/lumiko.conf"
chmod -R a-w "$HOME/.config"

# The user's desktop: a display, a session bus and Lumiko on them.
exec 3>"$user/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 720x1280x24 >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$user/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$user/display")"
DBUS_SESSION_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 \
    3>"$user/bus.pid")
export DBUS_SESSION_BUS_ADDRESS
bus=$(cat "$user/bus.pid")
binary=${LUMIKO_USER_BINARY:-$repo/build-werror/lumiko}
[ -x "$binary" ] || binary=$repo/build/lumiko
LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb "$binary" >"$user/lumiko.log" 2>&1 &
app=$!
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Lumiko$' >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Lumiko$' >/dev/null || { echo "the user's Lumiko did not start"; exit 1; }
echo "the user's Lumiko runs on $DISPLAY; home $HOME"

listing() {
    (cd "$HOME" && find . -printf '%p %s %m %y\n' | sort &&
        find . -type f -print0 | sort -z | xargs -0 -r sha256sum)
}
# The user's Lumiko itself may write its cache while it starts: the listing is taken once it
# has settled.
sleep 3
before=$(listing)
status=0
"$repo/tools/test.sh" "$@" || status=$?
after=$(listing)
kill -0 "$app" 2>/dev/null || { echo "FAIL: the user's Lumiko ended during the tests"; status=1; }
if [ "$before" != "$after" ]; then
    echo "FAIL: the tests changed the user's home:"
    diff <(echo "$before") <(echo "$after") || true
    exit 1
fi
echo "the user's home is byte-identical: $(echo "$before" | grep -c . ) lines of listing"
exit $status
