# Building for Windows with mingw-w64 (the "windows" preset).

# The libraries, built by deps/ into CMAKE_PREFIX_PATH, brought up to date
# first: a run with nothing changed takes a second.
set(MAPGEN_DEPS_PRESET "" CACHE STRING "The workflow preset of deps/ that builds the libraries")
if(MAPGEN_DEPS_PRESET)
    message(STATUS "Building the libraries: the ${MAPGEN_DEPS_PRESET} workflow of deps/")
    execute_process(COMMAND ${CMAKE_COMMAND} --workflow --preset ${MAPGEN_DEPS_PRESET}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/deps
                    OUTPUT_QUIET
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

# The zip's one folder, where install(TARGETS) puts the programs.
set(CMAKE_INSTALL_BINDIR mapgen-${PROJECT_VERSION})

# The compiler's own libraries, winpthread (std::thread's) included, are
# linked in, so the programs need no DLL but SDL's, which CMake names by
# its full path.
add_link_options(-static)
# windres compiles the programs' icon and version information.
enable_language(RC)
