#!/usr/bin/env bash
# Installs what is missing, then checks and tests in this order, stopping at the first
# failure, which it names: C++ format; the proofs from nothing, each in a fresh, minimal
# Debian 12 root where nothing this machine has can hide a missing package: the README's run
# command (tools/fresh-run-check.sh: tools/deps.sh, the build, the menu drawn), the Debian
# package built from its Build-Depends alone (tools/package.sh, lintian clean) and that
# package installed with its Depends alone (tools/install-check.sh); then qmllint, a build
# with warnings as errors (build-werror/), clazy's connect check, every test; then a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/) and every test again.
# Window tests need a real X server with OpenGL: they run on Xvfb with Mesa's software
# renderer. Extra arguments go to both CTest runs, and such a narrowed run leaves the fresh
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

# A session bus of the tests' own too: a Lumiko already running on the developer's desktop
# would otherwise take the tests' launches as its own second launches. Without -noreset the
# X server starts over whenever its last client leaves, and a program launched in that moment
# cannot connect: the tests that end one program and at once start the next would flake.
ctest_on_xvfb() {
    LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb dbus-run-session -- \
        xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" ctest "$@"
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
step "tests (werror)" ctest_on_xvfb --preset werror "$@"
step "configure (asan)" configure asan
step "build (asan)" cmake --build --preset asan
# Leak suppressions for system libraries: tests/sanitizers/lsan.supp.
step "tests (asan)" ctest_on_xvfb --preset asan "$@"
