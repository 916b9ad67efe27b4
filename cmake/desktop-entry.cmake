# Writes the desktop entry for a prefix: Exec= holds the program's absolute
# path, so the entry works on PATH or not; Path= is the data folder. Run when
# configuring, for CMAKE_INSTALL_PREFIX, and again at install time into the
# installed copy when "cmake --install --prefix" names another prefix.
# In: KELVARIN_SOURCE_DIR, KELVARIN_BINDIR, KELVARIN_DATADIR, and
# KELVARIN_DESKTOP_FILE (empty: the installed entry under DESTDIR).
foreach(dir BINDIR DATADIR)
    set(${dir} "${KELVARIN_${dir}}")
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
    cmake_path(SET ${dir} NORMALIZE "${${dir}}")
    string(REGEX REPLACE "(.)/$" "\\1" ${dir} "${${dir}}")
endforeach()
set(KELVARIN_DATA_PATH "${DATADIR}/kelvarin")
if(NOT KELVARIN_DESKTOP_FILE)
    set(KELVARIN_DESKTOP_FILE "$ENV{DESTDIR}${DATADIR}/applications/org.kelvarin.Kelvarin.desktop")
    message(STATUS "Writing for this prefix: ${KELVARIN_DESKTOP_FILE}")
endif()

# A path with blanks or other reserved characters is quoted, with ", `, $
# and \ escaped inside the quotes; then every \ is doubled once more, as the
# value is itself an escaped string.
set(program "${BINDIR}/kelvarin")
if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
endif()
string(REPLACE "\\" "\\\\" KELVARIN_EXEC "${program}")

configure_file("${KELVARIN_SOURCE_DIR}/data/org.kelvarin.Kelvarin.desktop.in" "${KELVARIN_DESKTOP_FILE}" @ONLY)
