# Building for web browsers with emscripten (the "web" preset).

# SDL's libraries from deps/, and npm's packages (the page's service worker,
# the tests' browser driver) as web/package-lock.json pins them, installed
# again only when it changed.
include(cmake/deps_preset.cmake)
set(MAPGEN_NPM_DIR "" CACHE PATH "Where npm installs the web page's packages")
if(MAPGEN_NPM_DIR)
    file(MAKE_DIRECTORY ${MAPGEN_NPM_DIR})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${PROJECT_SOURCE_DIR}/web/package-lock.json
                            ${MAPGEN_NPM_DIR}/package-lock.json
                    RESULT_VARIABLE lock_changed OUTPUT_QUIET ERROR_QUIET)
    if(lock_changed)
        message(STATUS "Installing the npm packages into ${MAPGEN_NPM_DIR}")
        file(COPY ${PROJECT_SOURCE_DIR}/web/package.json ${PROJECT_SOURCE_DIR}/web/package-lock.json
             DESTINATION ${MAPGEN_NPM_DIR})
        execute_process(COMMAND ${CMAKE_COMMAND} -E env PUPPETEER_SKIP_DOWNLOAD=1
                                npm ci --no-audit --no-fund --loglevel=error
                        WORKING_DIRECTORY ${MAPGEN_NPM_DIR}
                        RESULT_VARIABLE npm_failed)
        if(npm_failed)
            # Tried again next time.
            file(REMOVE ${MAPGEN_NPM_DIR}/package-lock.json)
            message(FATAL_ERROR "npm ci failed in ${MAPGEN_NPM_DIR}")
        endif()
    endif()
endif()

# Threads as workers (-pthread), the program thread ended by unwinding
# (-fexceptions), and two workers made before main, so the program thread
# starts at once and reads the clock a desktop run would.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions -sPTHREAD_POOL_SIZE=2 -sENVIRONMENT=web,worker
                 -sINITIAL_MEMORY=33554432)
