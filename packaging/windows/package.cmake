# vamcalc.exe alone in the install folder, and the per-user NSIS installer
# made by `cpack`.
install(TARGETS vamcalc RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME vamcalc)
set(CPACK_PACKAGE_VENDOR "The Vamcalc developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY vamcalc)
set(CPACK_PACKAGE_FILE_NAME vamcalc-${PROJECT_VERSION}-win64)
set(CPACK_NSIS_DISPLAY_NAME "محاسبه وام")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/src/app/vamcalc.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/src/app/vamcalc.ico)
# Our own installer script: CMake's asks for an administrator.
set(CPACK_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS -INPUTCHARSET UTF8)
set(CPACK_STRIP_FILES ON)
include(CPack)
