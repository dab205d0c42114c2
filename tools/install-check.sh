#!/usr/bin/env bash
# Installs the built package into a fresh, minimal Debian 12 root and starts Lumiko there on
# a virtual X server, to show that the package's declared dependencies are enough to draw
# its window. Needs root (mmdebstrap's root mode, chroot, mounts in a private namespace).
#
#   tools/install-check.sh [PACKAGE.deb]     (default: build/deb/lumiko_*.deb from tools/package.sh)
#
# Only the package's Depends come into the root (apt, without recommends); the X server is
# the host's Xvfb, whose socket is bind-mounted into the root: it is the test's screen, not
# part of what is installed. The root is built under build/install-check/ and removed after.
set -euo pipefail
root_dir="$(cd "$(dirname "$0")/.." && pwd)"
. "$root_dir/tools/lib/debian-root.sh"
work="$root_dir/build/install-check"
started=$(date +%s)

"$root_dir/tools/deps.sh" mmdebstrap xvfb imagemagick xdotool
if [ "$(id -u)" -ne 0 ]; then
    as_root "$0" "$@"
fi

deb=${1:-}
if [ -z "$deb" ]; then
    deb=$(ls "$root_dir"/build/deb/lumiko_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n 1) ||
        true
fi
[ -f "$deb" ] || { echo "no package: run tools/package.sh first, or name the .deb"; exit 1; }
deb=$(realpath "$deb")

rm -rf "$work"
mkdir -p "$work"
root="$work/root"
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$root"
    echo "took $(( $(date +%s) - started )) s"
}
trap cleanup EXIT

echo "== a minimal Debian 12 root"
make_root "$root"

echo "== the package, with its dependencies only"
mkdir -p "$root/install"
cp "$deb" "$root/install/"
IN_ROOT_ENV=DEBIAN_FRONTEND=noninteractive in_root "$root" \
    apt-get install -y -q --no-install-recommends "/install/$(basename "$deb")" | tail -n 3
chroot "$root" dpkg-query -W -f='${Package} ${Version}\n' lumiko libgl1-mesa-dri qt6-wayland
echo "packages in the root: $(chroot "$root" dpkg-query -W | wc -l)"

echo "== Lumiko on a virtual X server"
exec 3> "$work/display"
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 540x960x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
display=":$(cat "$work/display")"
exec 3>&-

IN_ROOT_EXEC=1 IN_ROOT_X11=1 IN_ROOT_ENV="DISPLAY=$display LIBGL_ALWAYS_SOFTWARE=1" in_root "$root" \
    lumiko >"$work/lumiko.log" 2>&1 &
app_pid=$!

shot="$work/screenshot.png"
drawn=0
DISPLAY=$display "$root_dir/tools/lib/shot-when-drawn.sh" "$app_pid" "$shot" || drawn=$?
kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
if [ "$drawn" -ne 0 ]; then
    echo "FAIL: no drawn Lumiko window; its output:"
    cat "$work/lumiko.log"
    exit 1
fi
echo "PASS: the package's dependencies are enough to draw the window: $shot"
