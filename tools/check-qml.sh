#!/usr/bin/env bash
# Runs qmllint over the QML module through its build target; any warning fails.
#   tools/check-qml.sh [BUILD_DIR]   (a configured tree; the target builds what it needs)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
status=0
out=$(cmake --build "$build" --target all_qmllint 2>&1) || status=$?
# qmllint exits non-zero on a warning; the count also catches one that doesn't.
warnings=$(grep -c '^Warning: ' <<<"$out" || true)
if [ "$status" -ne 0 ] || [ "$warnings" -ne 0 ]; then
    echo "$out"
    echo "check-qml: $warnings qmllint warning(s)"
    exit 1
fi
