#!/bin/bash
# reach.sh COMPILER TARGET INCLUDE_DIRS DEFINITIONS ALLOWED FORBIDDEN...
# Compiles a file that includes one header with the target's own include path and
# definitions, as a source of that target is compiled. The allowed header must compile (so a
# failure below is the layer, not the probe); each forbidden one must not be found.
set -u
compiler=$1 target=$2 includes=$3 definitions=$4 allowed=$5
shift 5
flags=(-std=c++20 -fPIC -fsyntax-only -x c++)
IFS='|' read -r -a dirs <<<"$includes"
for d in "${dirs[@]}"; do [ -n "$d" ] && flags+=("-I$d"); done
IFS='|' read -r -a defs <<<"$definitions"
for d in "${defs[@]}"; do [ -n "$d" ] && flags+=("-D$d"); done
probe() { printf '#include "%s"\n' "$1" | "$compiler" "${flags[@]}" - 2>&1; }

status=0
if ! out=$(probe "$allowed"); then
    echo "FAIL: $target cannot include its own $allowed:"
    echo "$out" | head -5
    exit 1
fi
echo "ok: $target includes $allowed"
for header in "$@"; do
    if out=$(probe "$header"); then
        echo "FAIL: a source of $target can include $header"
        status=1
    elif grep -q "$header: No such file" <<<"$out"; then
        echo "ok: $target cannot reach $header"
    else
        echo "FAIL: $header failed for $target for another reason than the layer:"
        echo "$out" | head -5
        status=1
    fi
done
exit $status
