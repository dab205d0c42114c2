#!/usr/bin/env bash
# translations_current.sh LUPDATE SOURCES... -- TS_FILES...: passes when lupdate, run as the
# update_translations target runs it, would change none of the .ts files: every text of the
# sources is in each, and none that the sources dropped.
set -euo pipefail
lupdate=$1
shift
sources=()
while [ "$1" != "--" ]; do
    sources+=("$1")
    shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") is behind its sources (build the update_translations target):"
        diff -u "$ts" "$copy" | head -40 || true
        status=1
    fi
done
[ $status -eq 0 ] && echo "${#@} translation files current"
exit $status
