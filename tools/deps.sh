#!/usr/bin/env bash
# Installs the Debian 12 packages Lumiko needs to build, run and test; or, given package
# names, those (the tools' own needs: tools/package.sh, install-check.sh, cross-arm64.sh).
set -euo pipefail

packages=(
    # compiler and build tools
    g++ cmake ninja-build ccache pkg-config
    # Qt 6: Core, Gui, Quick, DBus, Test, the QML tools and the shader compiler
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    qt6-shadertools-dev qt6-shader-baker spirv-tools qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtqml-workerscript libgl-dev
    # libwayland-client's headers: the program asks a Wayland compositor for its seat
    libwayland-dev
    # Qt SVG, for the picture tests only: they weigh what the window draws against the
    # artwork's vector sources (the program itself does not load it)
    qt6-svg-dev
    # Qt's translation tools: the CMake package (qt_add_translations) and lupdate/lrelease
    qt6-tools-dev qt6-l10n-tools
    # running: OpenGL (Mesa, software rendering where there is no GPU), a font, and Qt's
    # X11 and Wayland platform plugins (X11 and Wayland sessions, Linux phones)
    libgl1-mesa-dri fonts-dejavu-core qt6-qpa-plugins qt6-wayland
    # Qt's own words (the command line's "Options:", "Unknown option") in the user's language
    qt6-translations-l10n
    # tests and the headless run: virtual X server, input events, screenshots, window
    # properties (xprop), D-Bus
    xvfb xauth xdotool imagemagick x11-utils dbus
    # tests over AT-SPI, as a screen reader sees the window: the accessibility bus and a client
    at-spi2-core python3-pyatspi
    # the Wayland test: a headless compositor and its screenshooter
    weston
    # the fault tests: ps and pgrep (a program's CPU time, the light guard among its children)
    procps
    # the system-call audit (tests/e2e/syscall_audit.sh) and the soak's leak check (bench/soak.sh)
    strace valgrind
    # checks in tools/test.sh: C++ format, connections' context objects (the sanitizer
    # runtimes, libasan and libubsan, come with g++)
    clang-format clazy
    # re-rendering the pictures from their SVG sources (gfx/ok/render.sh)
    librsvg2-bin
)
[ $# -eq 0 ] || packages=("$@")

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
