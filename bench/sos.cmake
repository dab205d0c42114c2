add_executable(bench_led_recorder ${PROJECT_SOURCE_DIR}/tests/helpers/led_recorder.cpp)
lumiko_warnings(bench_led_recorder)
