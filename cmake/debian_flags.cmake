# A Debian package's compiler and linker flags (fortify, stack protector,
# relro), as dpkg-buildflags gives them for this source tree, after any
# flags given.
option(MAPGEN_DEBIAN_FLAGS "Build with the flags of dpkg-buildflags, as a Debian package is built" OFF)
if(NOT MAPGEN_DEBIAN_FLAGS)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(FATAL_ERROR "dpkg-buildflags is missing: install dpkg-dev, or configure with "
                        "-DMAPGEN_DEBIAN_FLAGS=OFF")
endif()
foreach(kind CXXFLAGS CPPFLAGS LDFLAGS)
    # From the source tree, as a package is built: its file-prefix-map names it.
    execute_process(COMMAND ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE debian_${kind}
                    OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
message(STATUS "Debian's flags: ${debian_CXXFLAGS} ${debian_CPPFLAGS}; linking ${debian_LDFLAGS}")
string(APPEND CMAKE_CXX_FLAGS " ${debian_CXXFLAGS} ${debian_CPPFLAGS}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
