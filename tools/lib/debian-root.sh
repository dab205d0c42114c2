# Fresh, minimal Debian 12 roots for the checks that must not see what this machine already
# has: the README's build path, the package build and the package's install. Sourced by the
# tools; needs root (mmdebstrap's root mode, chroot, mounts in a private namespace).
#
# Downloaded packages are kept in one folder shared by every root and every run
# (LUMIKO_DEB_CACHE, else ~/.cache/lumiko/debs), as apt keeps them on a machine: a package
# still comes into a root only when apt there decides to install it.

deb_cache="${LUMIKO_DEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lumiko/debs}"

# debian_mirrors: the machine's own Debian 12 sources (main, updates, security) as apt has
# them configured, one "deb URI SUITE COMPONENTS" line each.
debian_mirrors() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Identifier: Packages' |
        awk '$2 ~ /^bookworm(-updates|-security)?$/ && !seen[$0]++ { c[$1 " " $2] = c[$1 " " $2] " " $3 }
             END { for (s in c) print "deb " s c[s] }' | sort -k3,3
}

# make_root DIR [--architectures=LIST] [--include=LIST]: a minimal Debian 12 root in DIR
# (essential packages and apt), with its package lists kept for later installs, and with
# the foreign architectures and the packages asked for. dpkg there skips the syncs it would
# make after each file (the root is thrown away after), and apt downloads no translated
# descriptions.
#
# With LUMIKO_BASE_ROOT (tools/test.sh sets it), the minimal root is made once, there, the
# first time it is asked for, and each root after is a copy of it with its own packages
# added by apt: the same packages from the same sources, without making the root again.
make_root() {
    local dir=$1
    shift
    local base=${LUMIKO_BASE_ROOT:-}
    if [ -z "$base" ]; then
        mmdebstrap_root "$dir" "$@"
        return
    fi
    local opt archs= include= arch
    for opt; do
        case $opt in
        --architectures=*) archs=${opt#*=} ;;
        --include=*) include=${opt#*=} ;;
        *) echo "make_root: $opt cannot be applied to a copy of the base root"; return 1 ;;
        esac
    done
    if [ ! -f "$base/.lumiko-base" ]; then
        mmdebstrap_root "$base.new"
        touch "$base.new/.lumiko-base"
        rm -rf "$base"
        mv "$base.new" "$base"
    fi
    rm -rf "$dir"
    mkdir -p "$(dirname "$dir")"
    cp -a --reflink=auto "$base" "$dir"
    rm "$dir/.lumiko-base"
    local setup=
    for arch in ${archs//,/ }; do
        [ "$arch" = "$(chroot "$dir" dpkg --print-architecture)" ] ||
            setup+="dpkg --add-architecture $arch; "
    done
    [ -z "$setup" ] || setup+="apt-get update -qq; "
    [ -z "$include" ] ||
        setup+="apt-get install -y -q --no-install-recommends ${include//,/ } | tail -n 3"
    [ -z "$setup" ] ||
        IN_ROOT_ENV=DEBIAN_FRONTEND=noninteractive in_root "$dir" bash -euo pipefail -c "$setup"
}

# mmdebstrap_root DIR [MMDEBSTRAP-OPTION...]: make_root's root, made by mmdebstrap.
mmdebstrap_root() {
    local dir=$1 mirrors
    shift
    mapfile -t mirrors < <(debian_mirrors)
    [ ${#mirrors[@]} -gt 0 ] || { echo "no Debian 12 (bookworm) source in the apt configuration"; return 1; }
    mkdir -p "$deb_cache"
    rm -rf "$dir"
    mmdebstrap --mode=root --variant=apt --quiet --skip=cleanup/apt/lists \
        --dpkgopt=force-unsafe-io --aptopt='Acquire::Languages "none"' \
        --skip=essential/unlink --skip=download/empty \
        --setup-hook='mkdir -p "$1"/var/cache/apt/archives/' \
        --setup-hook="sync-in '$deb_cache' /var/cache/apt/archives/" \
        --customize-hook="sync-out /var/cache/apt/archives '$deb_cache'" \
        "$@" bookworm "$dir" "${mirrors[@]}"
}

# in_root DIR COMMAND...: runs COMMAND in the root DIR as root, with a clean environment, in
# a private mount namespace where /proc, /dev, a fresh /tmp, the package cache and the
# compiler cache (CCACHE_DIR, else ~/.cache/ccache, at the same place in the root) are
# mounted for this command only; with IN_ROOT_X11=1, this machine's X server sockets too;
# with IN_ROOT_SRC=FOLDER, that folder of this machine at /src. IN_ROOT_ENV may add
# VAR=VALUE words to its environment.
in_root() {
    local dir=$1
    shift
    local ccache_dir="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}"
    mkdir -p "$deb_cache" "$ccache_dir"
    # No --fork after the mounts: unshare becomes the shell, then chroot, then COMMAND. With
    # IN_ROOT_EXEC=1 (in a subshell of its own, such as one started with &) the calling shell
    # becomes unshare too, so that $! is COMMAND's process and a signal sent to it reaches it.
    local run=(unshare --mount -- bash -euc '
        root=$1 debs=$2 ccache=$3 x11=$4 src=$5
        shift 5
        mount --make-rprivate /
        mount -t proc proc "$root/proc"
        mount --rbind /dev "$root/dev"
        mount -t tmpfs tmpfs "$root/tmp"
        mkdir -p "$root/var/cache/apt/archives" "$root/root/.cache/ccache"
        mount --bind "$debs" "$root/var/cache/apt/archives"
        mount --bind "$ccache" "$root/root/.cache/ccache"
        if [ "$x11" = 1 ]; then
            mkdir -p "$root/tmp/.X11-unix"
            mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
        fi
        if [ -n "$src" ]; then
            mkdir -p "$root/src"
            mount --bind "$src" "$root/src"
        fi
        exec chroot "$root" "$@"
    ' _ "$dir" "$deb_cache" "$ccache_dir" "${IN_ROOT_X11:-0}" "${IN_ROOT_SRC:-}" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
        LANG=C.UTF-8 CCACHE_DIR=/root/.cache/ccache ${IN_ROOT_ENV:-} "$@")
    if [ "${IN_ROOT_EXEC:-0}" = 1 ]; then
        exec "${run[@]}"
    fi
    "${run[@]}"
}

# copy_source REPO DEST: the tracked files and the new ones git does not ignore, as they
# stand in the work tree (what a clone of this commit, plus the work in hand, would hold).
copy_source() {
    local repo=$1 dest=$2
    mkdir -p "$dest"
    git -C "$repo" ls-files -z --cached --others --exclude-standard |
        (cd "$repo" && while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done) |
        tar -C "$repo" --null -T - -cf - | tar -C "$dest" -xf -
}

# as_root SCRIPT [ARG...]: SCRIPT again, as root with sudo, keeping the settings these tools
# read from the environment (sudo would drop them).
as_root() {
    local keep=() var
    for var in LUMIKO_BASE_ROOT LUMIKO_CROSS_ROOT LUMIKO_DEB_CACHE CCACHE_DIR DEB_BUILD_OPTIONS; do
        [ -z "${!var:-}" ] || keep+=("$var=${!var}")
    done
    exec sudo "${keep[@]}" "$@"
}
