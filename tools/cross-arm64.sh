#!/usr/bin/env bash
# Cross-builds Lumiko for arm64 (Linux phones) and runs its window-less tests under
# qemu-user; builds the arm64 Debian package where the tree has a debian/ folder, and checks
# it with lintian.
#
# Everything happens inside a Debian 12 root of its own, made with mmdebstrap from this
# machine's Debian 12 sources, so the arm64 Qt development packages never meet the build
# machine's own Qt. The root holds both architectures: the cross compiler and Qt's tools
# (moc, rcc, qmlcachegen, qsb) for amd64, Qt's libraries and QML modules for arm64. It is
# kept outside the source tree (LUMIKO_CROSS_ROOT, else /var/tmp/lumiko-arm64-root), whose
# tests search the tree's files and would find Qt's headers there. A second run reuses the
# root and the build folder; with --fresh, both are made anew and the root is removed after
# (tools/test.sh: the cross build from nothing). Compiled objects are kept in this machine's
# ccache (in_root).
#
#   tools/cross-arm64.sh [--fresh]
#
# Needs root (it makes the root and enters it with chroot); re-runs itself with sudo.
# Results: build-arm64/build/lumiko, build-arm64/*.deb.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
. "$repo/tools/lib/debian-root.sh"

# The build machine needs only mmdebstrap (the root), qemu-user (the tests) and lintian.
"$repo/tools/deps.sh" mmdebstrap qemu-user-static lintian
if [ "$(id -u)" -ne 0 ]; then
    as_root "$0" "$@"
fi

fresh=0
case ${1:-} in
--fresh) fresh=1 ;;
"") ;;
*) echo "usage: tools/cross-arm64.sh [--fresh]"; exit 2 ;;
esac

out="$repo/build-arm64"
rootfs="${LUMIKO_CROSS_ROOT:-/var/tmp/lumiko-arm64-root}"
start=$SECONDS
if [ $fresh = 1 ]; then
    rm -rf "$rootfs" "$out"
    trap 'rm -rf "$rootfs"' EXIT
fi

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
    libwayland-dev:arm64
    qt6-tools-dev:arm64 qt6-svg-dev:arm64
    qml6-module-qtquick:arm64 qml6-module-qtquick-window:arm64
    qml6-module-qtqml-workerscript:arm64
    # the tests: arm64 programs run by qemu-user; a private D-Bus daemon; Qt's own words
    # (the command line's "Options:") in the user's language
    qemu-user-static dbus qt6-translations-l10n
    # the package
    debhelper
)

make_arm64_root() {
    make_root "$rootfs" --architectures=amd64,arm64 --include="$(IFS=,; echo "${packages[*]}")"
    printf '%s\n' "${packages[@]}" >"$rootfs/.lumiko-packages"
}

# in_cross_root COMMAND: runs a shell command in the root, with the source tree at /src.
in_cross_root() {
    IN_ROOT_SRC="$repo" IN_ROOT_ENV=DEBIAN_FRONTEND=noninteractive \
        in_root "$rootfs" bash -euo pipefail -c "$1"
}

mkdir -p "$out"

if [ ! -f "$rootfs/.lumiko-packages" ]; then
    step "root (bookworm, amd64 + arm64)" make_arm64_root
elif ! printf '%s\n' "${packages[@]}" | cmp -s - "$rootfs/.lumiko-packages"; then
    # The list changed since the root was made: add what is new.
    step "root: new packages" in_cross_root "apt-get update -qq && \
        apt-get install -y -qq --no-install-recommends ${packages[*]}"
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
# clone(CLONE_VM | CLONE_VFORK | CLONE_PIDFD) that Qt starts processes with. Each runs once:
# a failure fails the run.
step "tests (qemu-user)" in_cross_root "ctest --test-dir /src/build-arm64/build --output-on-failure \
    -LE gui -E '^(tst_led[a-z]+|tst_lightsout|tst_sleepinhibitor|tst_quitonsignal|tst_singleinstance|tst_backlight|tst_motionpreference|tst_battery)\$'"

if [ -d "$repo/debian" ]; then
    # dpkg-buildpackage writes next to the source and into debian/: build from a copy. Its
    # own test run is left out (nocheck): debhelper gives a cross build no emulator to run
    # the tests with, and the same tests of the same sources have just run under qemu-user.
    # ccache, in the root, is found by the build as by any other.
    rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
    step "package (arm64)" in_cross_root "rm -rf /root/package && mkdir -p /root/package/lumiko
        tar -C /src --exclude='./build*' --exclude=./.git -cf - . | tar -C /root/package/lumiko -xf -
        cd /root/package/lumiko
        apt-get update -qq
        apt-get build-dep -y -qq --no-install-recommends -a arm64 -P nocheck .
        # qsb runs spirv-opt and, where it cannot, only warns and keeps the shaders
        # unoptimised: the one the build runs must be the build machine's.
        spirv-opt --version >/dev/null
        DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -a arm64 -b -us -uc -j\$(nproc)
        cp ../*.deb ../*.changes ../*.buildinfo /src/build-arm64/"
    ls -l "$out"/*.deb
    changes=$(ls "$out"/lumiko_*_arm64.changes)
    step "lintian (arm64)" lintian --fail-on error,warning --display-info "$changes"
else
    echo "no debian/ folder: no package"
fi
echo "=== cross-arm64: done in $((SECONDS - start)) s"
