#!/usr/bin/env bash
# Runs clazy's connect-3arg-lambda check over the program's own sources: a connect() or
# QTimer::singleShot() whose lambda uses a QObject (or `this`) must name a context object,
# so the lambda can't run after that object is gone. Any finding fails.
#   tools/check-connects.sh [BUILD_DIR]   (a built tree: compile_commands.json and moc's
#                                          headers must be there)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "check-connects: no $db"; exit 1; }

# The program's own folders, those of the program and of its guard.
folders="interfaces|torch|light|translations|controllers|window|start|backends|lightsout"
# CMake writes one "file": line per compile command.
mapfile -t files < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$db" | sort -u |
    grep -E "^$root/($folders)/" || true)
[ ${#files[@]} -gt 0 ] || { echo "check-connects: no sources of ${folders//|/, } in $db"; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# -w: the compiler's own warnings are the build's business; only clazy's count here.
printf '%s\0' "${files[@]}" |
    xargs -0 -n 1 -P "$(nproc)" clazy-standalone -p "$build" \
        -checks=connect-3arg-lambda -extra-arg=-w >"$log" 2>&1 || status=$?
findings=$(grep -c -- '\[-Wclazy-' "$log" || true)
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    cat "$log"
    echo "check-connects: $findings finding(s) in ${#files[@]} files"
    exit 1
fi
