# The interface's translations: one .ts file a language, English being the source. They are
# compiled at build time and built into the window's module under :/i18n. The target
# update_translations runs lupdate over every file with texts a user reads or hears, so the
# .ts files gain each new text (and lose each dropped one) for translators to take up.
set(LUMIKO_LANGUAGES pl de fr es it pt_BR cs uk nl)
list(TRANSFORM LUMIKO_LANGUAGES PREPEND ${PROJECT_SOURCE_DIR}/translations/lumiko_
     OUTPUT_VARIABLE LUMIKO_TS_FILES)
list(TRANSFORM LUMIKO_TS_FILES APPEND .ts)
set(LUMIKO_TRANSLATED_SOURCES
    ${PROJECT_SOURCE_DIR}/ui/Main.qml
    ${PROJECT_SOURCE_DIR}/app/CommandLine.cpp
    ${PROJECT_SOURCE_DIR}/app/main.cpp
    ${PROJECT_SOURCE_DIR}/app/MenuController.cpp
    ${PROJECT_SOURCE_DIR}/light/LightCatalogue.h
    ${PROJECT_SOURCE_DIR}/torch/BlinkSequencer.cpp
)
set(LUMIKO_LUPDATE_OPTIONS -no-obsolete -locations none)
qt_add_translations(lumiko_app
    TS_FILES ${LUMIKO_TS_FILES}
    RESOURCE_PREFIX /i18n
    SOURCES ${LUMIKO_TRANSLATED_SOURCES}
    LUPDATE_OPTIONS ${LUMIKO_LUPDATE_OPTIONS}
)
