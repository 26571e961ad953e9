# Renders each recipe assets/sound/GROUP/NAME.sh into assets/sound/GROUP/NAME.wav beside the binary.

find_program(SOX sox REQUIRED)

set(sound_sources ${PROJECT_SOURCE_DIR}/assets/sound)
file(GLOB recipes CONFIGURE_DEPENDS RELATIVE ${sound_sources} ${sound_sources}/*/*.sh)

set(clips)
foreach(recipe IN LISTS recipes)
    string(REGEX REPLACE "\\.sh$" ".wav" clip ${CORVANE_ASSETS}/sound/${recipe})
    add_custom_command(OUTPUT ${clip}
        COMMAND bash ${sound_sources}/render.sh ${sound_sources}/${recipe} ${clip}
        DEPENDS ${sound_sources}/${recipe} ${sound_sources}/render.sh ${sound_sources}/instruments.sh
        COMMENT "Rendering sound ${recipe}"
        VERBATIM)
    list(APPEND clips ${clip})
endforeach()

add_custom_target(corvane_sound DEPENDS ${clips})
add_dependencies(corvane_assets corvane_sound)
install(DIRECTORY ${CORVANE_ASSETS}/sound DESTINATION ${CORVANE_INSTALLED_ASSETS})
