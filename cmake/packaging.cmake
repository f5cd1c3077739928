# The Debian package: `cpack -G DEB` in a build configured for /usr (the
# "deb" preset). Its dependencies are read from the binaries.

set(MAPGEN_PACKAGE_MAINTAINER "The mapgen developers <mapgen@example.org>"
    CACHE STRING "Maintainer field of the Debian package")

# Debian keeps a package's copyright and changelog in its doc folder; the
# copyright is made from LICENSE in Debian's machine-readable form.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^MIT License\n\n[^\n]*\n\n" "" license "${license}")
string(REGEX REPLACE "\n\n" "\n.\n" license "${license}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" license "${license}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}

Files: *
Copyright: 2026 The mapgen developers
License: Expat
 ${license}")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT changelog.gz
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/changelog changelog
                   COMMAND ${GZIP} -9nf changelog
                   DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog
                   VERBATIM)
add_custom_target(mapgen_changelog ALL DEPENDS changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The mapgen developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random, map-like pictures of sea and land")
set(CPACK_PACKAGE_DESCRIPTION
"mapgen opens a 640x480 window and draws a random map in it: a grid of
white-outlined boxes in blue sea and green, brown and yellow land. The
picture stays until a key is pressed; then the next one is drawn,
continuing one random sequence that the time of day seeds when the program
starts.

mapgen-render draws the pictures of a run again with no window and saves
them as PNG files.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MAPGEN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The shared libraries' own fields would also take the classic SDL 1.2,
# which the program is neither built nor tested with: sdl12-compat is what
# honours its SDL12COMPAT_ settings.
set(CPACK_DEBIAN_PACKAGE_DEPENDS libsdl1.2-compat-shim)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
