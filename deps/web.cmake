# The web build's libraries: SDL 2 and sdl12-compat, linked statically into
# one module with emscripten and -pthread. sdl12-compat finds SDL 2's
# functions by name at run time; here they are SDL 2's own names renamed at
# its compile, so the two libraries' SDL_ names do not clash, and a table
# (deps/web/sdl2_table/) answers sdl12-compat's dlsym.
set(web_flags "-pthread")
set(sdl2_renames ${PROJECT_BINARY_DIR}/web/sdl2_renames.h)

debian_library(NAME libsdl2 SUITE bookworm PACKAGE libsdl2 LICENSE_FILE LICENSE.txt
               PATCH_COMMAND ${CMAKE_COMMAND} -DSOURCE=<SOURCE_DIR> -DRENAMES=${sdl2_renames}
                             -P ${CMAKE_CURRENT_LIST_DIR}/web/sdl2_rename.cmake
               # Without RLE surfaces and YUV textures, which the page never asks for.
               CMAKE_ARGS "-DCMAKE_C_FLAGS=${web_flags} -include ${sdl2_renames} -DSDL_HAVE_RLE=0 -DSDL_HAVE_YUV=0"
                          -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
                          -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
                          -DSDL_THREADS=ON -DSDL_PTHREADS=ON
                          -DSDL_AUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF
                          -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
                          -DSDL_OPENGLES=OFF
                          # Its own conversions, which know UTF-8: musl's
                          # iconv brings 134 KB of CJK tables.
                          -DSDL_SYSTEM_ICONV=OFF)
# Its dlopen, dlsym and dlclose are the table's.
set(sdl12_flags "${web_flags} -Ddlopen=mapgen_sdl2_open -Ddlsym=mapgen_sdl2_symbol -Ddlclose=mapgen_sdl2_close")
debian_library(NAME sdl12-compat SUITE trixie PACKAGE sdl12-compat DEPENDS libsdl2
               LICENSE_FILE LICENSE.txt
               CMAKE_ARGS "-DCMAKE_C_FLAGS=${sdl12_flags}" -DSDL12TESTS=OFF
                          -DSDL2_INCLUDE_DIR=${CMAKE_INSTALL_PREFIX}/include/SDL2
                          -DSDL2_LIBRARY=${CMAKE_INSTALL_PREFIX}/lib/libSDL2.a)

option(MAPGEN_SDL2_TABLE_LOG
       "The table answers with every SDL 2 function, each logged when first called (sdl2_table/log_calls.js)"
       OFF)
ExternalProject_Add(sdl2_table
    SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/web/sdl2_table
    PREFIX ${PROJECT_BINARY_DIR}/sdl2_table
    BINARY_DIR ${PROJECT_BINARY_DIR}/sdl2_table/build
    DEPENDS libsdl2 sdl12-compat
    BUILD_ALWAYS ON
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
               -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
               -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}
               "-DCMAKE_C_FLAGS=${web_flags}"
               -DSDL2_RENAMES=${sdl2_renames}
               -DSDL2_TABLE_LOG=${MAPGEN_SDL2_TABLE_LOG}
               -DSDL2_INCLUDE_DIR=${CMAKE_INSTALL_PREFIX}/include/SDL2
               -DSDL12_SOURCE_DIR=${DEBIAN_SOURCE_CACHE}/sdl12-compat)
