# Run at install time: writes the desktop entry with the folders of the
# prefix being installed to. Exec= holds the program's absolute path, so the
# entry works under any prefix, on PATH or not; Path= is the data folder.
# In: KELVARIN_SOURCE_DIR, KELVARIN_DESKTOP_FILE, KELVARIN_BINDIR, KELVARIN_DATADIR.
foreach(dir BINDIR DATADIR)
    set(${dir} "${KELVARIN_${dir}}")
    if(NOT IS_ABSOLUTE "${${dir}}")
        set(${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
    endif()
endforeach()
set(KELVARIN_DATA_PATH "${DATADIR}/kelvarin")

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
