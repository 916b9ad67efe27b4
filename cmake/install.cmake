# Installation: the program, its data files, a desktop entry, AppStream
# metadata and the icon. The program opens resistors.txt and help.html in its
# working directory, so the desktop entry starts it in the installed data folder.
include(GNUInstallDirs)

set(KELVARIN_APP_ID org.kelvarin.Kelvarin)

install(TARGETS kelvarin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/resistors.txt data/help.html DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvarin)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Path= is written when installing, so that "cmake --install --prefix" gets the folder it installs to.
set(KELVARIN_DESKTOP_FILE ${CMAKE_CURRENT_BINARY_DIR}/${KELVARIN_APP_ID}.desktop)
install(CODE "
    set(datadir \"${CMAKE_INSTALL_DATADIR}\")
    if(NOT IS_ABSOLUTE \"\${datadir}\")
        set(datadir \"\${CMAKE_INSTALL_PREFIX}/\${datadir}\")
    endif()
    set(KELVARIN_DATA_PATH \"\${datadir}/kelvarin\")
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/data/${KELVARIN_APP_ID}.desktop.in\"
                   \"${KELVARIN_DESKTOP_FILE}\" @ONLY)
")
install(FILES ${KELVARIN_DESKTOP_FILE} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${KELVARIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/kelvarin.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${KELVARIN_APP_ID}.svg)
