#!/usr/bin/env bash
# translated_sources.sh SOURCE_DIR FILES...: passes when FILES, the sources the
# update_translations target has lupdate read, hold every program source under SOURCE_DIR that
# marks a text for translation. The sources are found here by a search of their own, over the
# whole tree: a file that gains its first text, or a folder the build does not look in, fails
# it until lupdate reads them too.
set -euo pipefail
root=$(readlink -f "$1")
shift
declare -A listed
for f in "$@"; do
    listed[$(readlink -f "$f")]=1
done
# A call of one of Qt's marking functions with its text, in code rather than a comment; a
# runtime translate() of a text marked elsewhere holds none.
call='(^|[^A-Za-z0-9_])((qsTr|qsTrId|qtTrId|tr|qsTranslate|QT_TR[A-Z_]*NOOP[A-Z0-9_]*)[[:space:]]*\(|translate[[:space:]]*\([[:space:]]*"[^"]*"[[:space:]]*,[[:space:]]*")'
comment='^[[:space:]]*(//|/\*|\*)'
status=0
marking=0
# The program's sources: not the tests', the benchmarks' or the packaging's, nor those in a
# hidden folder, a build tree (a folder named build*, or one with a CMakeCache.txt) or a
# Debian root made for a build (one with usr/include or etc/debian_version), whose headers
# (Qt's among them) mark texts of their own.
while IFS= read -r -d '' f; do
    if ! grep -E "$call" "$f" | grep -vE "$comment" >/dev/null; then
        continue
    fi
    marking=$((marking + 1))
    if [ -z "${listed[$f]:-}" ]; then
        echo "lupdate does not read ${f#"$root"/}, which marks texts (configure again, or add" \
             "its folder to LUMIKO_TRANSLATED_FOLDERS in translations/translations.cmake)"
        status=1
    fi
done < <(find "$root" -mindepth 1 \
              \( -type d \( -path "$root/tests" -o -path "$root/bench" \
                          -o -path "$root/debian" -o -name '.*' -o -name 'build*' \
                          -o -exec test -e '{}/CMakeCache.txt' ';' \
                          -o -exec test -d '{}/usr/include' ';' \
                          -o -exec test -e '{}/etc/debian_version' ';' \) \) -prune \
              -o -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.qml' \) -print0)
for f in "${!listed[@]}"; do
    if [ ! -f "$f" ]; then
        echo "lupdate reads $f, which is not there"
        status=1
    fi
done
# The program has texts: finding none means the search itself went wrong.
if [ $marking -eq 0 ]; then
    echo "no source under $root marks a text"
    status=1
fi
[ $status -eq 0 ] && echo "lupdate reads all $marking sources that mark texts"
exit $status
