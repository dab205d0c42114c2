# The platform backends: torch, signal handling, display-sleep inhibition.
# tst_ledtorch runs a private D-Bus daemon (Debian package dbus).
# The blink knob drives the LED there too, on a virtual clock.
# How soon the guard darkens a LED after a kill is measured against the real clock, as are
# the way out after a signal and an inhibitor's release that must not wait for an answer.
lumiko_test(tst_ledtorch WALL_CLOCK SOURCES tst_ledtorch.cpp LIBS lumiko_platform lumiko_torch Qt6::DBus)
# The light guard as built, run by the tests as Lumiko runs it.
target_compile_definitions(tst_ledtorch PRIVATE
                           LUMIKO_LIGHT_GUARD="$<TARGET_FILE:lumiko-light-guard>")
add_dependencies(tst_ledtorch lumiko-light-guard)
lumiko_test(tst_quitonsignal WALL_CLOCK SOURCES tst_quitonsignal.cpp LIBS lumiko_platform)
set_tests_properties(tst_ledtorch tst_quitonsignal PROPERTIES TIMEOUT 60)
# Keeping the display awake, against stand-in desktop services on a private D-Bus daemon.
lumiko_test(tst_sleepinhibitor WALL_CLOCK SOURCES tst_sleepinhibitor.cpp LIBS lumiko_platform Qt6::DBus)
set_tests_properties(tst_sleepinhibitor PROPERTIES TIMEOUT 60)
# One program per session: the application id on a private D-Bus daemon, or the runtime lock.
lumiko_test(tst_singleinstance SOURCES tst_singleinstance.cpp LIBS lumiko_platform Qt6::DBus)
set_tests_properties(tst_singleinstance PROPERTIES TIMEOUT 60)
# The choices remembered between runs, in a temporary configuration folder per case: missing,
# nonsense, unreadable and unwritable files. Linked with the window's module for its
# translations.
lumiko_test(tst_choicestore SOURCES tst_choicestore.cpp LIBS lumiko_app lumiko_appplugin)
set_tests_properties(tst_choicestore PROPERTIES TIMEOUT 60)
