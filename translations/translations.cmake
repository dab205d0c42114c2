# The interface's translations: one .ts file a language, English being the source. They are
# compiled at build time and built into the window's module under :/i18n. The target
# update_translations runs lupdate over every file with texts a user reads or hears, so the
# .ts files gain each new text (and lose each dropped one) for translators to take up.
list(TRANSFORM LUMIKO_LANGUAGES PREPEND ${PROJECT_SOURCE_DIR}/translations/lumiko_
     OUTPUT_VARIABLE LUMIKO_TS_FILES)
list(TRANSFORM LUMIKO_TS_FILES APPEND .ts)
# lupdate reads the program's sources that mark a text: those whose code, not a comment,
# calls one of Qt's marking functions with the text. A runtime translate() of a text marked
# elsewhere brings no text of its own, and is not one. The folders are globbed again at each
# build; a file that gains its first text is taken up at the next configure (the test
# translated_sources tells when one is missing).
set(LUMIKO_TRANSLATED_FOLDERS interfaces torch light controllers window start backends lightsout ui
    translations)
set(LUMIKO_MARKING_CALL
    "(^|[^A-Za-z0-9_])((qsTr|qsTrId|qtTrId|tr|qsTranslate|QT_TR[A-Z_]*NOOP[A-Z0-9_]*)[ \t]*\\(|translate[ \t]*\\([ \t]*\"[^\"]*\"[ \t]*,[ \t]*\")")
set(LUMIKO_COMMENT_LINE "^[ \t]*(//|/\\*|\\*)")
set(lumiko_candidates)
foreach(folder IN LISTS LUMIKO_TRANSLATED_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS LIST_DIRECTORIES false
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.qml)
    list(APPEND lumiko_candidates ${found})
endforeach()
list(SORT lumiko_candidates)
set(LUMIKO_TRANSLATED_SOURCES)
foreach(source IN LISTS lumiko_candidates)
    file(STRINGS ${source} calls ENCODING UTF-8 REGEX "${LUMIKO_MARKING_CALL}")
    # A line read holding a semicolon comes as several items: each is checked again alone.
    list(FILTER calls EXCLUDE REGEX "${LUMIKO_COMMENT_LINE}")
    list(FILTER calls INCLUDE REGEX "${LUMIKO_MARKING_CALL}")
    if(calls)
        list(APPEND LUMIKO_TRANSLATED_SOURCES ${source})
    endif()
endforeach()
set(LUMIKO_LUPDATE_OPTIONS -no-obsolete -locations none)
qt_add_translations(lumiko_window
    TS_FILES ${LUMIKO_TS_FILES}
    RESOURCE_PREFIX /i18n
    SOURCES ${LUMIKO_TRANSLATED_SOURCES}
    LUPDATE_OPTIONS ${LUMIKO_LUPDATE_OPTIONS}
)
