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
work="$root_dir/build/install-check"
started=$(date +%s)

"$root_dir/tools/deps.sh" mmdebstrap xvfb imagemagick xdotool
if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi

deb=${1:-}
if [ -z "$deb" ]; then
    deb=$(ls "$root_dir"/build/deb/lumiko_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n 1) ||
        true
fi
[ -f "$deb" ] || { echo "no package: run tools/package.sh first, or name the .deb"; exit 1; }
deb=$(realpath "$deb")

# The machine's own Debian 12 mirrors (main, updates, security), as apt has them configured.
mapfile -t mirrors < <(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
    'Identifier: Packages' |
    awk '$2 ~ /^bookworm(-updates|-security)?$/ && !seen[$0]++ { c[$1 " " $2] = c[$1 " " $2] " " $3 }
         END { for (s in c) print "deb " s c[s] }' | sort -k3,3)
[ ${#mirrors[@]} -gt 0 ] || { echo "no Debian 12 (bookworm) source in the apt configuration"; exit 1; }
printf 'mirror: %s\n' "${mirrors[@]}"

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

# unshare --mount -- bash -c "$in_root" _ ROOT COMMAND...: runs COMMAND in ROOT, in a
# private mount namespace where /proc, /dev and the X socket folder are mounted for this
# command only. No --fork: unshare becomes the shell, then chroot, then COMMAND, so the
# process started here is the command itself and a signal sent to it reaches the command.
in_root='
    root=$1; shift
    mount --make-rprivate /
    mount -t proc proc "$root/proc"
    mount --rbind /dev "$root/dev"
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
    exec chroot "$root" "$@"
'

echo "== a minimal Debian 12 root"
# The package lists stay, for the install below.
mmdebstrap --mode=root --variant=apt --quiet --skip=cleanup/apt/lists bookworm "$root" \
    "${mirrors[@]}"

echo "== the package, with its dependencies only"
cp "$deb" "$root/tmp/"
unshare --mount -- bash -c "$in_root" _ "$root" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" | tail -n 3
chroot "$root" dpkg-query -W -f='${Package} ${Version}\n' lumiko libgl1-mesa-dri qt6-wayland
echo "packages in the root: $(chroot "$root" dpkg-query -W | wc -l)"

echo "== Lumiko on a virtual X server"
exec 3> "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 540x960x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
display=":$(cat "$work/display")"
exec 3>&-

unshare --mount -- bash -c "$in_root" _ "$root" env -i PATH=/usr/bin:/bin HOME=/root \
    LANG=C.UTF-8 DISPLAY="$display" LIBGL_ALWAYS_SOFTWARE=1 lumiko >"$work/lumiko.log" 2>&1 &
app_pid=$!

shot="$work/screenshot.png"
drawn=0
for _ in $(seq 300); do
    kill -0 "$app_pid" 2>/dev/null || break
    if DISPLAY=$display xdotool search --onlyvisible --name '^Lumiko$' >/dev/null 2>&1; then
        colours=$(DISPLAY=$display import -window root -format '%k' info: 2>/dev/null) || colours=0
        if [ "${colours:-0}" -gt 100 ]; then
            DISPLAY=$display import -window root "$shot"
            drawn=1
            break
        fi
    fi
    sleep 0.2
done

kill "$app_pid" 2>/dev/null || true
wait "$app_pid" 2>/dev/null || true
if [ "$drawn" -ne 1 ]; then
    echo "FAIL: no drawn Lumiko window; its output:"
    cat "$work/lumiko.log"
    exit 1
fi
echo "PASS: Lumiko drew its window ($colours colours): $shot"
