# debian_library(NAME <name> SUITE <suite> PACKAGE <source package>
#                [DEPENDS <names>...] [LICENSE_FILE <path in its sources>]
#                [CMAKE_ARGS <args>...] [PATCH_COMMAND <command>...])
#
# One library from a Debian source package, built with this project's
# toolchain file and installed into CMAKE_INSTALL_PREFIX, where the next
# library and the cross build find it. A changed argument, toolchain file
# or file the toolchain includes builds it again from a clean folder; its
# sources are fetched once into DEBIAN_SOURCE_CACHE.
include(ExternalProject)

set(DEBIAN_LIBRARY_FETCH ${CMAKE_CURRENT_LIST_DIR}/../scripts/fetch-debian-source)
cmake_path(NORMAL_PATH DEBIAN_LIBRARY_FETCH)
find_program(FLOCK flock REQUIRED)
file(MAKE_DIRECTORY ${DEBIAN_SOURCE_CACHE})

# The toolchain file and the files beside it that it includes.
function(debian_library_toolchain_files out)
    set(files)
    if(CMAKE_TOOLCHAIN_FILE)
        cmake_path(ABSOLUTE_PATH CMAKE_TOOLCHAIN_FILE NORMALIZE OUTPUT_VARIABLE toolchain)
        cmake_path(GET toolchain PARENT_PATH toolchain_dir)
        list(APPEND files ${toolchain})
        file(STRINGS ${toolchain} includes
             REGEX "^[ \t]*include[ \t]*\\([ \t]*\\\${CMAKE_CURRENT_LIST_DIR}/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE ".*CMAKE_CURRENT_LIST_DIR}/([^ \t)]*).*" "\\1" name "${line}")
            list(APPEND files ${toolchain_dir}/${name})
        endforeach()
    endif()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

function(debian_library)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "NAME;SUITE;PACKAGE;LICENSE_FILE"
                          "DEPENDS;CMAKE_ARGS;PATCH_COMMAND")
    foreach(required NAME SUITE PACKAGE)
        if(NOT arg_${required})
            message(FATAL_ERROR "debian_library: ${required} is missing")
        endif()
    endforeach()
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "debian_library(${arg_NAME}): unknown ${arg_UNPARSED_ARGUMENTS}")
    endif()

    set(source ${DEBIAN_SOURCE_CACHE}/${arg_NAME})
    set(binary ${PROJECT_BINARY_DIR}/${arg_NAME})
    set(patch)
    if(arg_PATCH_COMMAND)
        set(patch PATCH_COMMAND ${arg_PATCH_COMMAND})
    endif()
    set(licence_install)
    if(arg_LICENSE_FILE)
        # Each library's licence where the program's package takes it.
        set(licence_install COMMAND ${CMAKE_COMMAND} -E copy ${source}/${arg_LICENSE_FILE}
                                    ${CMAKE_INSTALL_PREFIX}/share/licences/${arg_NAME}.txt)
    endif()
    set(cmake_args
        -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
        -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}
        -DCMAKE_PREFIX_PATH=${CMAKE_INSTALL_PREFIX}
        ${arg_CMAKE_ARGS})
    if(CMAKE_TOOLCHAIN_FILE)
        # Normalized: the first run sees it so, later ones as the cache holds it.
        cmake_path(ABSOLUTE_PATH CMAKE_TOOLCHAIN_FILE NORMALIZE OUTPUT_VARIABLE toolchain)
        list(PREPEND cmake_args -DCMAKE_TOOLCHAIN_FILE=${toolchain})
    endif()

    ExternalProject_Add(${arg_NAME}
        PREFIX ${binary}
        SOURCE_DIR ${source}
        BINARY_DIR ${binary}/build
        STAMP_DIR ${binary}/stamp
        TMP_DIR ${binary}/tmp
        # One at a time: apt locks a suite's lists while it reads them.
        DOWNLOAD_COMMAND ${FLOCK} ${DEBIAN_SOURCE_CACHE}/fetch.lock ${DEBIAN_LIBRARY_FETCH}
                         ${arg_SUITE} ${arg_PACKAGE} ${DEBIAN_SOURCE_CACHE} ${source}
        UPDATE_COMMAND ""
        ${patch}
        # From a clean folder: a cache and objects kept from another toolchain
        # would outlive the change.
        CONFIGURE_COMMAND ${CMAKE_COMMAND} -E rm -rf <BINARY_DIR>/CMakeCache.txt
                                                     <BINARY_DIR>/CMakeFiles
                  COMMAND ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR} ${cmake_args}
                          -S <SOURCE_DIR> -B <BINARY_DIR>
        INSTALL_COMMAND ${CMAKE_COMMAND} --install <BINARY_DIR> ${licence_install}
        DEPENDS ${arg_DEPENDS}
        # Its configure and build show as they go, the longest steps of a
        # cold build; the install's list of files is kept in a log.
        LOG_INSTALL ON
        LOG_OUTPUT_ON_FAILURE ON)
    debian_library_toolchain_files(toolchain_files)
    if(toolchain_files)
        ExternalProject_Add_StepDependencies(${arg_NAME} configure ${toolchain_files})
    endif()
endfunction()
