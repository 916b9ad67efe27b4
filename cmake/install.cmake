# Installation: the program, its data files, a desktop entry, AppStream
# metadata, the icon and the manual page. The program finds resistors.txt and
# help.html in share/kelvarin beside its bin/ folder wherever it is started;
# the desktop entry starts it in that folder all the same. Everything
# installed is made while building, so an install as root leaves nothing of
# root's in the build folder but CMake's own install_manifest.txt.
include(GNUInstallDirs)

set(KELVARIN_APP_ID org.kelvarin.Kelvarin)

install(TARGETS kelvarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM KELVARIN_HELP_PAGES PREPEND data/ OUTPUT_VARIABLE help_pages)
install(FILES data/resistors.txt ${help_pages} DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvarin)
install(FILES ${KELVARIN_HELP_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvarin/pictures)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
configure_file(data/kelvarin.1.in ${CMAKE_CURRENT_BINARY_DIR}/kelvarin.1 @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/kelvarin.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(KELVARIN_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
set(KELVARIN_BINDIR ${CMAKE_INSTALL_BINDIR})
set(KELVARIN_DATADIR ${CMAKE_INSTALL_DATADIR})
set(KELVARIN_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/${KELVARIN_APP_ID}.desktop)
include(cmake/desktop-entry.cmake)
install(FILES ${KELVARIN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
cmake_path(SET configured_prefix NORMALIZE "${CMAKE_INSTALL_PREFIX}/")
install(CODE "
    cmake_path(SET prefix NORMALIZE \"\${CMAKE_INSTALL_PREFIX}/\")
    if(NOT prefix STREQUAL \"${configured_prefix}\")
        set(KELVARIN_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}\")
        set(KELVARIN_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
        set(KELVARIN_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
        set(KELVARIN_DESKTOP_FILE \"\")
        include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/desktop-entry.cmake\")
    endif()
")

configure_file(data/${KELVARIN_APP_ID}.metainfo.xml.in ${CMAKE_CURRENT_BINARY_DIR}/${KELVARIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${KELVARIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/kelvarin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KELVARIN_APP_ID}.svg)
