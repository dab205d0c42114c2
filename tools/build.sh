#!/usr/bin/env bash
# Configures and builds Lumiko into build/ with the default preset (CMakePresets.json);
# extra arguments go to CMake's configure step.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
cmake --preset default "$@" >/dev/null
cmake --build --preset default --parallel "$(nproc)"
