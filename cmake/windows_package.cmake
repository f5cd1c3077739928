# The Windows zip: `cpack` in the Windows build. One folder, mapgen-VERSION,
# holding the stripped programs, SDL's DLLs, README.txt and every licence;
# text with CR LF line ends, which Windows users' editors expect.

# cmake/windows.cmake names the folder, before install(TARGETS) uses it.
set(mapgen_zip_folder ${CMAKE_INSTALL_BINDIR})
install(FILES ${MAPGEN_SDL_DLL} ${MAPGEN_SDL2_DLL} DESTINATION ${mapgen_zip_folder})

# SOURCE with its lines ended by CR LF, as the build's NAME.
function(mapgen_windows_text source name)
    file(READ ${source} text)
    string(REGEX REPLACE "\r?\n" "\r\n" text "${text}")
    file(WRITE ${PROJECT_BINARY_DIR}/zip/${name} "${text}")
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
endfunction()

set(VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/windows_resources/README.txt.in README.txt @ONLY)
mapgen_windows_text(${PROJECT_BINARY_DIR}/README.txt README.txt)
install(FILES ${PROJECT_BINARY_DIR}/zip/README.txt DESTINATION ${mapgen_zip_folder})

# deps/ installs each library's licence under share/licences; zlib is
# Debian's MinGW package's.
include(${PROJECT_SOURCE_DIR}/cmake/licences.cmake)
find_path(MAPGEN_DEPS_LICENCES libsdl2.txt PATH_SUFFIXES share/licences REQUIRED)
mapgen_licences(${MAPGEN_DEPS_LICENCES} licences)
while(licences)
    list(POP_FRONT licences file name)
    mapgen_windows_text(${file} licences/${name}.txt)
endwhile()
mapgen_windows_text(/usr/share/doc/libz-mingw-w64-dev/copyright licences/zlib.txt)
install(DIRECTORY ${PROJECT_BINARY_DIR}/zip/licences DESTINATION ${mapgen_zip_folder})

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME ${mapgen_zip_folder}-windows-x86)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# Without their symbol tables the programs are half the size.
set(CPACK_STRIP_FILES ON)
include(CPack)
