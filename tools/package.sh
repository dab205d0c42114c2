#!/usr/bin/env bash
# Builds Lumiko's Debian package into build/deb/ and checks it with lintian.
#
# The source is copied to build/deb/ first (tracked and new files, as git lists them), so
# dpkg-buildpackage, which writes its results next to the source tree, leaves nothing
# outside the repository. Results: build/deb/lumiko_<version>_<arch>.deb, with the source
# package (.dsc, tarballs) and the .changes beside it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/deb"

# What this script needs besides the project's own build dependencies (tools/deps.sh).
"$root/tools/deps.sh"
"$root/tools/deps.sh" debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream

cd "$root"
source_name=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
tree="$out/$source_name-$upstream"

rm -rf "$out"
mkdir -p "$tree"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
    tar -C "$root" --null -T - -cf - | tar -C "$tree" -xf -

# The upstream tarball is the tree without debian/, as a release would ship it.
tar -C "$out" --exclude="$source_name-$upstream/debian" --sort=name --owner=0 --group=0 \
    --mtime="@$(dpkg-parsechangelog -S Timestamp)" \
    -cJf "$out/${source_name}_$upstream.orig.tar.xz" "$source_name-$upstream"

# ccache (which the build uses where installed) keeps its cache where it always does,
# although debhelper points HOME elsewhere.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
(cd "$tree" && dpkg-buildpackage -us -uc -j"$(nproc)")

deb=$(ls "$out"/"${source_name}"_"${version}"_*.deb)

# The desktop entry and the metainfo as installed, against their own validators
# (--no-net: the home page is a placeholder that no one answers).
contents="$out/contents"
dpkg-deb -x "$deb" "$contents"
echo "desktop-file-validate usr/share/applications/*.desktop"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
echo "appstreamcli validate --pedantic --no-net usr/share/metainfo/*.metainfo.xml"
appstreamcli validate --pedantic --no-net "$contents"/usr/share/metainfo/*.metainfo.xml
rm -rf "$contents"

changes="$out/${source_name}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
echo "lintian --fail-on error,warning --display-info $changes"
lintian --fail-on error,warning --display-info "$changes"
echo "Package: $deb"
