#!/usr/bin/env bash
# man_files.sh MANPAGE ROOT: the manual page's FILES section against what was installed
# under ROOT (a DESTDIR, or an unpacked package). Every installed file must be named by an
# entry (a path or a shell pattern); every entry under the installation must name an
# installed file. Left out: the page itself and a package's own documentation
# (share/doc, share/lintian).
set -euo pipefail
page=$1 root=$2

# The FILES entries: the tag of each .TP paragraph of that section (the line after .TP),
# without groff's escapes and fonts.
mapfile -t entries < <(awk '
    /^\.SH / { files = ($2 == "FILES"); tag = 0; next }
    files && /^\.TP/ { tag = 1; next }
    tag { tag = 0; if (sub(/^\.I /, "")) print }' "$page" |
    sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' | tr ',' '\n' | sed -e 's/^ *//' -e 's/ *$//' | grep .)
[ ${#entries[@]} -gt 0 ] || { echo "FAIL: no FILES section in $page"; exit 1; }

status=0
checked=0
while IFS= read -r -d '' file; do
    path=/${file#"$root"/}
    case "$path" in
    */share/doc/* | */share/lintian/* | */man1/lumiko.1*) continue ;;
    esac
    checked=$((checked + 1))
    named=0
    for entry in "${entries[@]}"; do
        # shellcheck disable=SC2053 # the entry is a pattern
        if [[ $path == $entry ]]; then named=1; break; fi
    done
    [ "$named" = 1 ] || { echo "FAIL: installed but not in FILES: $path"; status=1; }
done < <(find "$root" \( -type f -o -type l \) -print0)

for entry in "${entries[@]}"; do
    case "$entry" in
    /sys/* | \$*) continue ;; # the device's and the session's, not installed
    esac
    found=0
    for match in "$root"$entry; do
        [ -e "$match" ] && { found=1; break; }
    done
    [ "$found" = 1 ] || { echo "FAIL: in FILES but not installed: $entry"; status=1; }
done

[ "$checked" -gt 0 ] || { echo "FAIL: nothing installed under $root"; exit 1; }
[ "$status" = 0 ] && echo "PASS: the manual page names all $checked installed files"
exit "$status"
