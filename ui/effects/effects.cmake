# The light surface's effects: one fragment shader each, baked for every graphics API.
# Every .frag here is an effect; prelude.glsl and uniforms.glsl are only included, never
# baked alone; effect.vert is the vertex shader all of them share.
# Included from the root, so paths are relative to the root and the .qsb resources keep
# their names: qrc:/qt/qml/Lumiko/ui/effects/<name>.frag.qsb.
file(GLOB lumiko_effect_shaders RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/ui/effects/*.frag)
list(SORT lumiko_effect_shaders)

qt_add_shaders(lumiko_window "lumiko_effects"
    BATCHABLE
    PRECOMPILE
    OPTIMIZED
    PREFIX "/qt/qml/Lumiko"
    FILES ${lumiko_effect_shaders} ui/effects/effect.vert
)

# qsb's build rules know only the shader itself: an edit to an include must rebake them all.
foreach(shader IN LISTS lumiko_effect_shaders ITEMS ui/effects/effect.vert)
    add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/.qsb/${shader}.qsb APPEND
        DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/effects/prelude.glsl
                ${CMAKE_CURRENT_SOURCE_DIR}/ui/effects/uniforms.glsl)
endforeach()
