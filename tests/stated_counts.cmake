# The counts and lists the texts repeat (README, manual page, package description, metainfo,
# desktop entry, notes) against the catalogue, the knob, the choices and the build's languages.
lumiko_test(tst_statedcounts SOURCES tst_statedcounts.cpp LIBS lumiko_light lumiko_torch)
list(JOIN LUMIKO_LANGUAGES "," lumiko_stated_languages)
target_compile_definitions(tst_statedcounts PRIVATE LUMIKO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                           LUMIKO_LANGUAGES="${lumiko_stated_languages}")
