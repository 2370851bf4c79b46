# The Windows program: windowed (no console), with its icon, version
# information and manifest built in, and Qt's Persian texts, which no Qt is
# installed to bring on Windows. Included from the folder above, after
# `vamcalc`, `vamcalc_window` and `icon_files` are made.

set_target_properties(vamcalc PROPERTIES WIN32_EXECUTABLE ON)

# The same renderings as the package installs, the small ones of their own
# design; the largest is kept as PNG inside the icon, as Windows expects.
find_program(ICOTOOL icotool REQUIRED)
set(VAMCALC_ICO ${CMAKE_CURRENT_BINARY_DIR}/vamcalc.ico)
set(icon_pngs ${icon_files})
list(FILTER icon_pngs EXCLUDE REGEX "/256x256/")
set(large_png ${icon_files})
list(FILTER large_png INCLUDE REGEX "/256x256/")
add_custom_command(OUTPUT ${VAMCALC_ICO}
  COMMAND ${ICOTOOL} -c -o ${VAMCALC_ICO} ${icon_pngs} --raw=${large_png}
  DEPENDS ${icon_pngs} ${large_png}
  COMMENT "Making vamcalc.ico")

# Qt's Persian texts come from the Qt that runs the build's tools (the host
# Qt of a cross build, QT_HOST_PATH), built from the same source as the
# Qt the program links; its qtpaths says where its translations are.
find_program(VAMCALC_HOST_QTPATHS NAMES qtpaths6 qtpaths
  HINTS "${QT_HOST_PATH}/bin" "${QT_HOST_PATH}/lib/qt6/bin"
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
execute_process(
  COMMAND ${VAMCALC_HOST_QTPATHS} --query QT_INSTALL_TRANSLATIONS
  OUTPUT_VARIABLE qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
set(qtbase_fa ${qt_translations}/qtbase_fa.qm)
if(NOT EXISTS ${qtbase_fa})
  message(FATAL_ERROR "Qt's Persian texts are not in ${qt_translations} "
                      "(Debian's qt6-translations-l10n brings them)")
endif()
set_source_files_properties(${qtbase_fa} PROPERTIES QT_RESOURCE_ALIAS qtbase_fa.qm)
qt_add_resources(vamcalc_window qt_translations
  PREFIX /translations FILES ${qtbase_fa})

set(VAMCALC_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/vamcalc.manifest)
configure_file(windows/vamcalc.manifest ${VAMCALC_MANIFEST} @ONLY)
configure_file(windows/vamcalc.rc.in ${CMAKE_CURRENT_BINARY_DIR}/vamcalc.rc @ONLY)
target_sources(vamcalc PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/vamcalc.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/vamcalc.rc PROPERTIES
  OBJECT_DEPENDS "${VAMCALC_ICO};${VAMCALC_MANIFEST}")
