# Rasterises assets/art into assets/art beside the binary, and puts the typefaces next to it.

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/*.svg)
add_custom_command(
    OUTPUT ${CORVANE_ASSETS}/art/index.txt
    COMMAND corvane-atlas ${PROJECT_SOURCE_DIR}/assets/art ${CORVANE_ASSETS}/art
    DEPENDS corvane-atlas ${drawings}
    COMMENT "Rasterising the drawings that changed")
add_custom_target(corvane_art DEPENDS ${CORVANE_ASSETS}/art/index.txt)
add_dependencies(corvane_assets corvane_art)

# The game's own typefaces, then the fallbacks for the names that players type in other scripts.
file(GLOB font_folders /usr/share/fonts/* /usr/share/fonts/*/* /usr/share/fonts-*/truetype /usr/local/share/fonts/*)
foreach(font Cabin-Bold.otf Cabin-SemiBold.otf Vollkorn-Bold.ttf Vollkorn-Black.ttf DejaVuSans-Bold.ttf
             DroidSansFallback.ttf Symbola_hint.ttf)
    find_file(FONT_${font} ${font} PATHS ${font_folders} NO_DEFAULT_PATH REQUIRED)
    configure_file(${FONT_${font}} ${CORVANE_ASSETS}/fonts/${font} COPYONLY)
endforeach()

install(DIRECTORY ${CORVANE_ASSETS}/art ${CORVANE_ASSETS}/fonts DESTINATION ${CORVANE_INSTALLED_ASSETS}
        PATTERN "*.entries" EXCLUDE)
foreach(family cabin vollkorn dejavu-core droid-fallback symbola)
    install(FILES /usr/share/doc/fonts-${family}/copyright DESTINATION ${CORVANE_INSTALLED_ASSETS}/fonts
            RENAME ${family}-licence.txt OPTIONAL)
endforeach()
