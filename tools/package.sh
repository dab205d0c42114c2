#!/usr/bin/env bash
# Builds Lumiko's Debian package as Debian's own builders do: in a fresh, minimal Debian 12
# root that holds only build-essential and the Build-Depends of debian/control (installed
# there by apt-get build-dep), from a copy of the source. A package missing from
# Build-Depends makes the build fail there; so does one that the package's own test run
# needs (the tests without a display, debian/rules). With DEB_BUILD_OPTIONS=nocheck, when the
# tests are neither built nor run, their configure step still runs in the root. The result is then checked on this machine: the desktop
# entry and the metainfo against their validators, the package with lintian.
#
# Results in build/deb/: lumiko_<version>_<arch>.deb, the source package (.dsc, tarballs)
# and the .changes. Needs root (mmdebstrap, chroot); re-runs itself with sudo. The root is
# made under build/deb/root and removed after.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
. "$repo/tools/lib/debian-root.sh"
out="$repo/build/deb"

# What this script needs on this machine: the root, the changelog's fields and the checks.
"$repo/tools/deps.sh" mmdebstrap dpkg-dev lintian desktop-file-utils appstream
if [ "$(id -u)" -ne 0 ]; then
    as_root "$0" "$@"
fi

cd "$repo"
source_name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
tree="$source_name-$upstream"

rm -rf "$out"
mkdir -p "$out"
rootfs="$out/root"
trap 'rm -rf "$rootfs"' EXIT
copy_source "$repo" "$out/$tree"

# The upstream tarball is the tree without debian/, as a release would ship it.
tar -C "$out" --exclude="$tree/debian" --sort=name --owner=0 --group=0 \
    --mtime="@$(dpkg-parsechangelog -S Timestamp)" \
    -cJf "$out/${source_name}_$upstream.orig.tar.xz" "$tree"

echo "== a minimal Debian 12 root with build-essential"
make_root "$rootfs" --include=build-essential
mkdir -p "$rootfs/build"
mv "$out/$tree" "$out/${source_name}_$upstream.orig.tar.xz" "$rootfs/build/"

# ccache comes in after the Build-Depends, for the compiler alone: the build finds it and
# compiles through it (CMakeLists.txt), into this machine's cache (in_root), with the same
# objects as without it; it brings no library or tool the build could use in its place.
echo "== the Build-Depends, and the package built there"
build="cd /build/$tree
    apt-get build-dep -y -q --no-install-recommends ./ | tail -n 3
    echo \"packages in the root: \$(dpkg-query -W | wc -l), and ccache\"
    apt-get install -y -q --no-install-recommends ccache | tail -n 1
    dpkg-buildpackage -us -uc -j\$(nproc)"
case " ${DEB_BUILD_OPTIONS:-} " in
*" nocheck "*)
    build+="
    echo '== the tests configured (nocheck: neither built nor run)'
    cmake -S . -B /tmp/tests-configure -G Ninja -DBUILD_TESTING=ON >/dev/null"
    ;;
esac
IN_ROOT_ENV="DEBIAN_FRONTEND=noninteractive DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-}" \
    in_root "$rootfs" bash -euo pipefail -c "$build"
find "$rootfs/build" -maxdepth 1 -type f -exec cp -t "$out" {} +

deb=$(ls "$out"/"${source_name}"_"${version}"_*.deb)

# The desktop entry and the metainfo as installed, against their own validators
# (--no-net: the home page is a placeholder that no one answers); the manual page against
# what the package installs.
contents="$out/contents"
dpkg-deb -x "$deb" "$contents"
echo "desktop-file-validate usr/share/applications/*.desktop"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
echo "appstreamcli validate --pedantic --no-net usr/share/metainfo/*.metainfo.xml"
appstreamcli validate --pedantic --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
echo "the manual page's FILES against the package's files"
zcat "$contents"/usr/share/man/man1/lumiko.1.gz >"$out/lumiko.1"
"$repo/tests/texts/man_files.sh" "$out/lumiko.1" "$contents"
rm -rf "$contents" "$out/lumiko.1"

changes="$out/${source_name}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
echo "lintian --fail-on error,warning --display-info $changes"
lintian --fail-on error,warning --display-info "$changes"
echo "Package: $deb"
