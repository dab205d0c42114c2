# The torch backends, and the signal handling that lets them switch the LED off at the end.
# tst_ledtorch runs a private D-Bus daemon (Debian package dbus).
lumiko_test(tst_ledtorch SOURCES tst_ledtorch.cpp LIBS lumiko_platform Qt6::DBus)
lumiko_test(tst_quitonsignal SOURCES tst_quitonsignal.cpp LIBS lumiko_platform)
set_tests_properties(tst_ledtorch tst_quitonsignal PROPERTIES TIMEOUT 60)
