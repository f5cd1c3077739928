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
configure_file(${PROJECT_SOURCE_DIR}/windows/README.txt.in README.txt @ONLY)
mapgen_windows_text(${PROJECT_BINARY_DIR}/README.txt README.txt)
install(FILES ${PROJECT_BINARY_DIR}/zip/README.txt DESTINATION ${mapgen_zip_folder})

# deps/ installs each library's licence under share/licences.
mapgen_windows_text(${PROJECT_SOURCE_DIR}/LICENSE licences/mapgen.txt)
foreach(licence libsdl2:SDL2 sdl12-compat:sdl12-compat libpng1.6:libpng libjpeg-turbo:libjpeg-turbo
                libwebp:libwebp)
    string(REPLACE ":" ";" licence ${licence})
    list(GET licence 0 library)
    list(GET licence 1 name)
    find_file(MAPGEN_${library}_LICENCE ${library}.txt PATH_SUFFIXES share/licences REQUIRED)
    mapgen_windows_text(${MAPGEN_${library}_LICENCE} licences/${name}.txt)
endforeach()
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
