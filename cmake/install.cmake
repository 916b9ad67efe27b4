# Installation: the program, its data files, a desktop entry, AppStream
# metadata and the icon. The program finds resistors.txt and help.html in
# share/kelvarin beside its bin/ folder wherever it is started; the desktop
# entry starts it in that folder all the same.
include(GNUInstallDirs)

set(KELVARIN_APP_ID org.kelvarin.Kelvarin)

install(TARGETS kelvarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/resistors.txt data/help.html DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvarin)
install(FILES ${KELVARIN_HELP_PICTURES} DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvarin/pictures)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Exec= and Path= are written when installing, so that "cmake --install --prefix"
# gets the folders it installs to.
set(KELVARIN_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/${KELVARIN_APP_ID}.desktop)
install(CODE "
    set(KELVARIN_SOURCE_DIR \"${CMAKE_CURRENT_SOURCE_DIR}\")
    set(KELVARIN_DESKTOP_FILE \"${KELVARIN_DESKTOP_FILE}\")
    set(KELVARIN_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
    set(KELVARIN_DATADIR \"${CMAKE_INSTALL_DATADIR}\")
    include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/desktop-entry.cmake\")
")
install(FILES ${KELVARIN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${KELVARIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/kelvarin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KELVARIN_APP_ID}.svg)
