# Writes the desktop entry at install time, with Exec naming the installed game by its whole path, so that it starts
# from the desktop also where the prefix is not on the PATH. Run by `cmake --install`, which sets CMAKE_INSTALL_PREFIX.

foreach(folder CORVANE_BINDIR CORVANE_DATADIR)
    if(NOT IS_ABSOLUTE "${${folder}}")
        set(${folder} "${CMAKE_INSTALL_PREFIX}/${${folder}}")
    endif()
endforeach()

# A path with a blank or a quote in it is quoted, as desktop entries want.
set(CORVANE_BINARY "${CORVANE_BINDIR}/corvane")
if(CORVANE_BINARY MATCHES "[ \"\\\\]")
    string(REPLACE "\\" "\\\\" CORVANE_BINARY "${CORVANE_BINARY}")
    string(REPLACE "\"" "\\\"" CORVANE_BINARY "${CORVANE_BINARY}")
    set(CORVANE_BINARY "\"${CORVANE_BINARY}\"")
endif()

set(entry "$ENV{DESTDIR}${CORVANE_DATADIR}/applications/corvane.desktop")
message(STATUS "Installing: ${entry}")
configure_file("${CORVANE_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
