# Gathers everything the game reads into assets/ beside the binary, and installs it.
# Pictures and sounds are made from their sources; data and texts are used as they stand.

set(CORVANE_ASSETS ${PROJECT_BINARY_DIR}/assets)
set(CORVANE_INSTALLED_ASSETS ${CMAKE_INSTALL_DATADIR}/corvane)
file(MAKE_DIRECTORY ${CORVANE_ASSETS})

add_custom_target(corvane_assets ALL)

foreach(folder data text)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets/${folder} ${CORVANE_ASSETS}/${folder} SYMBOLIC)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${folder} DESTINATION ${CORVANE_INSTALLED_ASSETS})
endforeach()

include(cmake/Art.cmake)
include(cmake/Sound.cmake)

# The desktop entry names the installed game by its whole path, which is known only when installing (--prefix).
install(CODE "
    set(CORVANE_DESKTOP_TEMPLATE \"${PROJECT_SOURCE_DIR}/assets/desktop/corvane.desktop.in\")
    set(CORVANE_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(CORVANE_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    include(\"${PROJECT_SOURCE_DIR}/cmake/InstallDesktopEntry.cmake\")
")
install(FILES ${PROJECT_SOURCE_DIR}/assets/art/ui/loading_emblem.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME corvane.svg)
