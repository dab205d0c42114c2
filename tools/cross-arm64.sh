#!/usr/bin/env bash
# Cross-builds Lumiko for arm64 (Linux phones) and runs its window-less tests under
# qemu-user; builds the arm64 Debian package where the tree has a debian/ folder.
#
# Everything happens inside a Debian 12 root of its own (build-arm64/root, made with
# mmdebstrap from this machine's Debian 12 sources), so the arm64 Qt development packages never
# meet the build machine's own Qt. The root holds both architectures: the cross compiler
# and Qt's tools (moc, rcc, qmlcachegen, qsb) for amd64, Qt's libraries and QML modules for
# arm64. A second run reuses the root and the build folder.
#
# Needs root (it makes the root and enters it with chroot); re-runs itself with sudo.
# Results: build-arm64/build/lumiko, build-arm64/*.deb.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
. "$repo/tools/lib/debian-root.sh"

if [ "$(id -u)" -ne 0 ]; then
    exec sudo "$0" "$@"
fi

# The build machine needs only mmdebstrap (the root) and qemu-user (the tests).
"$repo/tools/deps.sh" mmdebstrap qemu-user-static

out="$repo/build-arm64"
rootfs="$out/root"
start=$SECONDS

# step NAME COMMAND...: runs it and prints how long it took.
step() {
    local name=$1 begin=$SECONDS
    shift
    echo "=== $name"
    "$@"
    echo "=== $name: done in $((SECONDS - begin)) s"
}

# What the root holds: build tools for the build machine, Qt's libraries for arm64.
packages=(
    crossbuild-essential-arm64 cmake ninja-build ccache pkg-config dpkg-dev file
    # the build machine's Qt and its tools (moc, rcc, qmlcachegen, qsb, lrelease, lupdate),
    # with the CMake packages that the cross build finds them by (QT_HOST_PATH)
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qt6-shadertools-dev qt6-shader-baker spirv-tools qt6-tools-dev qt6-l10n-tools
    # Qt for arm64: the libraries and the CMake packages the program links by
    qt6-base-dev:arm64 qt6-declarative-dev:arm64 qt6-shadertools-dev:arm64 libgl-dev:arm64
    qt6-tools-dev:arm64 qt6-svg-dev:arm64
    qml6-module-qtquick:arm64 qml6-module-qtquick-window:arm64
    qml6-module-qtqml-workerscript:arm64
    # the tests: arm64 programs run by qemu-user; a private D-Bus daemon
    qemu-user-static dbus
    # the package
    debhelper
)

make_arm64_root() {
    mkdir -p "$out"
    make_root "$rootfs" --architectures=amd64,arm64 --include="$(IFS=,; echo "${packages[*]}")"
    printf '%s\n' "${packages[@]}" >"$rootfs/.lumiko-packages"
}

# in_cross_root COMMAND: runs a shell command in the root, with the source tree at /src, in a
# mount namespace of its own so the mounts go away with it.
in_cross_root() {
    unshare --mount --fork bash -euo pipefail -c '
        rootfs=$1 repo=$2 command=$3
        mkdir -p "$rootfs/src"
        mount --bind "$repo" "$rootfs/src"
        mount --rbind /dev "$rootfs/dev"
        mount -t proc proc "$rootfs/proc"
        mount -t tmpfs tmpfs "$rootfs/tmp"
        exec chroot "$rootfs" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
            LANG=C.UTF-8 bash -euo pipefail -c "$command"' bash "$rootfs" "$repo" "$1"
}

if [ ! -f "$rootfs/.lumiko-packages" ]; then
    step "root (mmdebstrap, bookworm, amd64 + arm64)" make_arm64_root
elif ! printf '%s\n' "${packages[@]}" | cmp -s - "$rootfs/.lumiko-packages"; then
    # The list changed since the root was made: add what is new.
    step "root: new packages" in_cross_root "apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq ${packages[*]}"
    printf '%s\n' "${packages[@]}" >"$rootfs/.lumiko-packages"
fi

# Qt's tools run natively; the arm64 tests run under qemu-user, which finds the arm64
# loader and libraries of the multi-arch root under /.
step "configure" in_cross_root "cmake -S /src -B /src/build-arm64/build -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE=/src/cmake/aarch64-linux-gnu.cmake \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMIKO_WERROR=ON \
    '-DCMAKE_CROSSCOMPILING_EMULATOR=qemu-aarch64-static;-L;/' >/dev/null"
step "build" in_cross_root "cmake --build /src/build-arm64/build"
in_cross_root "file /src/build-arm64/build/lumiko"

# The tests that need no window. Left out: those that start a program of their own with
# QProcess (a private D-Bus daemon, the test itself again), because qemu-user 7.2 rejects the
# clone(CLONE_VM | CLONE_VFORK | CLONE_PIDFD) that Qt starts processes with. Real timers run
# slow under emulation on a busy machine, so a failed test gets up to two more tries.
step "tests (qemu-user)" in_cross_root "ctest --test-dir /src/build-arm64/build --output-on-failure \
    --repeat until-pass:3 -LE gui -E '^(tst_ledtorch|tst_sleepinhibitor|tst_quitonsignal|tst_singleinstance|tst_backlight|tst_motionpreference)\$'"

if [ -d "$repo/debian" ]; then
    # dpkg-buildpackage writes next to the source and into debian/: build from a copy.
    step "package (arm64)" in_cross_root "rm -rf /root/package && mkdir -p /root/package/lumiko
        tar -C /src --exclude='./build*' --exclude=./.git -cf - . | tar -C /root/package/lumiko -xf -
        cd /root/package/lumiko
        apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq -a arm64 .
        DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -a arm64 -b -us -uc
        cp ../*.deb /src/build-arm64/"
    ls -l "$out"/*.deb
else
    echo "no debian/ folder: no package"
fi
echo "=== cross-arm64: done in $((SECONDS - start)) s"
