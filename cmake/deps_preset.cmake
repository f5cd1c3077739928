# A cross build's libraries, built by deps/'s workflow preset
# MAPGEN_DEPS_PRESET and brought up to date before the project's own
# configure goes on, each library's configure and build shown as they go:
# a run with nothing changed takes a second.
set(MAPGEN_DEPS_PRESET "" CACHE STRING "The workflow preset of deps/ that builds the libraries")
if(MAPGEN_DEPS_PRESET)
    message(STATUS "Building the libraries: the ${MAPGEN_DEPS_PRESET} workflow of deps/")
    execute_process(COMMAND ${CMAKE_COMMAND} --workflow --preset ${MAPGEN_DEPS_PRESET}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/deps
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
