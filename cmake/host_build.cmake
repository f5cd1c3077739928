# This project built again for the machine that builds, with neither SDL nor
# the tools, beside a cross or 32-bit build: the icon writer a Windows build
# and a page run, and the map_digests whose lines a build's must equal.
option(MAPGEN_HOST_DIGESTS "Test that map_digests prints what a build for this machine prints" OFF)
set(MAPGEN_HOST_BUILD ${PROJECT_BINARY_DIR}/host)
set(MAPGEN_HOST_ICON_WRITER ${MAPGEN_HOST_BUILD}/icon_writers/mapgen_icon_ico)
set(MAPGEN_HOST_MAP_DIGESTS ${MAPGEN_HOST_BUILD}/tests/determinism/map_digests)

set(host_build_args)
set(host_products)
set(host_testing OFF)
if(CMAKE_CROSSCOMPILING AND MAPGEN_WITH_SDL AND (WIN32 OR EMSCRIPTEN))
    list(APPEND host_build_args --target mapgen_icon_ico)
    list(APPEND host_products ${MAPGEN_HOST_ICON_WRITER})
endif()
if(BUILD_TESTING AND MAPGEN_HOST_DIGESTS)
    list(APPEND host_build_args --target map_digests)
    list(APPEND host_products ${MAPGEN_HOST_MAP_DIGESTS})
    set(host_testing ON)
endif()
if(NOT host_products)
    return()
endif()

include(ExternalProject)
ExternalProject_Add(mapgen_host
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${MAPGEN_HOST_BUILD}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DMAPGEN_WITH_SDL=OFF -DMAPGEN_TOOLS=OFF
               -DBUILD_TESTING=${host_testing}
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${MAPGEN_HOST_BUILD} ${host_build_args}
    BUILD_BYPRODUCTS ${host_products}
    INSTALL_COMMAND ""
    # Its sources are this project's: make sees their changes.
    BUILD_ALWAYS ON)
