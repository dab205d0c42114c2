#!/usr/bin/env bash
# The README's first command on a machine that has nothing: a fresh, minimal Debian 12 root
# (mmdebstrap), this source tree copied in, and tools/run.sh run there as root with no
# display. It must install every package it needs with tools/deps.sh, build with the default
# preset and draw Lumiko's menu on a virtual X server; the screenshot is copied out to
# build/fresh-run/screenshot.png. A package missing from tools/deps.sh makes it fail there.
# Needs root; the root is made under build/fresh-run/ and removed after.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
. "$repo/tools/lib/debian-root.sh"
work="$repo/build/fresh-run"
started=$SECONDS

"$repo/tools/deps.sh" mmdebstrap
if [ "$(id -u)" -ne 0 ]; then
    as_root "$0" "$@"
fi

rm -rf "$work"
mkdir -p "$work"
rootfs="$work/root"
trap 'rm -rf "$rootfs"; echo "took $((SECONDS - started)) s"' EXIT

echo "== a minimal Debian 12 root"
make_root "$rootfs"
echo "== the source, copied in"
copy_source "$repo" "$rootfs/src/lumiko"
echo "== tools/run.sh there, with no display"
in_root "$rootfs" /src/lumiko/tools/run.sh
cp "$rootfs/src/lumiko/build/screenshot.png" "$work/screenshot.png"
echo "PASS: built from tools/deps.sh alone and drew the menu: $work/screenshot.png"
