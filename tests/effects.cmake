# Pictures of the light surface's effects, grabbed from the real window.
lumiko_test(tst_effects GUI SOURCES tst_effects.cpp LIBS lumiko_app lumiko_appplugin)
