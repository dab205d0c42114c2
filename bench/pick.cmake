qt_add_executable(bench_pick bench_pick.cpp)
# Its timer is the real one (backends).
target_link_libraries(bench_pick PRIVATE lumiko_backends lumiko_window lumiko_windowplugin)
lumiko_warnings(bench_pick)
