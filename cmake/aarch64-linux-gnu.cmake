# Cross-compiling for arm64 on a Debian multi-arch system (tools/cross-arm64.sh): the
# compiler of crossbuild-essential-arm64, the arm64 Qt from /usr/lib/aarch64-linux-gnu, and
# the build machine's own Qt tools (moc, rcc, qmlcachegen, qsb), which Qt finds through
# QT_HOST_PATH.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multi-arch: the arm64 libraries sit beside the build machine's under /, not in a sysroot.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")

execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE _lumiko_build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH "/usr" CACHE PATH "The build machine's Qt")
set(QT_HOST_PATH_CMAKE_DIR "/usr/lib/${_lumiko_build_multiarch}/cmake" CACHE PATH
    "The build machine's Qt CMake packages")
