#!/usr/bin/env bash
# Installs what is missing, then checks and tests in this order, stopping at the first
# failure, which it names: C++ format; the proofs from nothing, each in a fresh, minimal
# Debian 12 root where nothing this machine has can hide a missing package: the README's run
# command (tools/fresh-run-check.sh: tools/deps.sh, the build, the menu drawn), the Debian
# package built and tested as Debian builds it, from its Build-Depends alone
# (tools/package.sh, lintian clean), that package installed with its Depends alone
# (tools/install-check.sh), and the arm64 cross build from nothing with its tests under
# qemu-user and its package (tools/cross-arm64.sh --fresh); then qmllint, a build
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
    # The minimal root is made once for the run, and each fresh root is a copy of it with its
    # own packages (make_root in tools/lib/debian-root.sh); the arm64 root is one of the run's
    # own, outside the source tree.
    export LUMIKO_BASE_ROOT="${TMPDIR:-/var/tmp}/lumiko-base-root.$$"
    export LUMIKO_CROSS_ROOT="${TMPDIR:-/var/tmp}/lumiko-arm64-root.$$"
    remove_roots() {
        local as_root=()
        [ "$(id -u)" -eq 0 ] || as_root=(sudo)
        "${as_root[@]}" rm -rf "$LUMIKO_BASE_ROOT" "$LUMIKO_BASE_ROOT.new" "$LUMIKO_CROSS_ROOT"
    }
    trap remove_roots EXIT
    step "fresh root: the README's run command, from tools/deps.sh" "$root/tools/fresh-run-check.sh"
    # Built once, with its own test run; lintian and the install check take this build's .deb.
    step "fresh root: the package, built and tested from debian/control's Build-Depends" \
        env -u DEB_BUILD_OPTIONS "$root/tools/package.sh"
    step "fresh root: the package installed, with its Depends" "$root/tools/install-check.sh"
    step "fresh root: the arm64 cross build, its tests under qemu-user and its package" \
        "$root/tools/cross-arm64.sh" --fresh
    remove_roots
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
