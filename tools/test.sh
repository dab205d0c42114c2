#!/usr/bin/env bash
# Installs what is missing, then checks and tests in this order, stopping at the first
# failure, which it names: C++ format; the proofs from nothing, each in a fresh, minimal
# Debian 12 root where nothing this machine has can hide a missing package: the README's run
# command (tools/fresh-run-check.sh: tools/deps.sh, the build, the menu drawn), the Debian
# package built from its Build-Depends alone (tools/package.sh, lintian clean) and that
# package installed with its Depends alone (tools/install-check.sh); then qmllint, a build
# with warnings as errors (build-werror/), clazy's connect check, every test; then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and every test again.
# Window tests need a real X server with OpenGL: each has an Xvfb of its own, with Mesa's
# software renderer. Extra arguments go to both CTest runs, and such a narrowed run leaves the fresh
# roots out.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

# step NAME COMMAND...: runs it and prints how long it took; a failure ends the run, naming
# the step.
step() {
    local name=$1 start=$SECONDS
    shift
    echo "=== $name"
    if ! "$@"; then
        echo "=== FAILED: $name (after $((SECONDS - start)) s)"
        exit 1
    fi
    echo "=== $name: done in $((SECONDS - start)) s"
}

configure() {
    cmake --preset "$1" >/dev/null
}

# Each test makes its own world (tests/support/world.sh: an X server, a session bus, a home
# and XDG folders of its own), so CTest runs them side by side: they mostly wait on real
# timers and programs, so twice as many as there are cores (at most 16, for the memory of the
# sanitizer builds). The wall-clock tests run alone (RUN_SERIAL).
test_jobs=${LUMIKO_TEST_JOBS:-$(( $(nproc) * 2 > 16 ? 16 : $(nproc) * 2 ))}
run_ctest() {
    ctest --parallel "$test_jobs" "$@"
}

step "dependencies" "$root/tools/deps.sh"
step "format" "$root/tools/check-format.sh"
if [ $# -eq 0 ]; then
    step "fresh root: the README's run command, from tools/deps.sh" "$root/tools/fresh-run-check.sh"
    # The package's own test run is left out: the suites run twice below.
    step "fresh root: the package, from debian/control's Build-Depends" \
        env DEB_BUILD_OPTIONS=nocheck "$root/tools/package.sh"
    step "fresh root: the package installed, with its Depends" "$root/tools/install-check.sh"
fi
step "configure (werror)" configure werror
step "qmllint" "$root/tools/check-qml.sh" build-werror
step "build (werror)" cmake --build --preset werror
step "connect check" "$root/tools/check-connects.sh" build-werror
step "tests (werror)" run_ctest --preset werror "$@"
step "configure (asan)" configure asan
step "build (asan)" cmake --build --preset asan
# Leak suppressions for system libraries: tests/sanitizers/lsan.supp.
step "tests (asan)" run_ctest --preset asan "$@"
