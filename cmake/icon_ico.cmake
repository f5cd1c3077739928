# The window's icon as a Windows .ico at OUTPUT, written at build time by
# data/'s tool from the window's own pixels, so that it cannot drift from
# them; a cross build makes the tool in a build of its own, for the build
# machine. TARGET is the target that writes it.
function(mapgen_icon_ico output target)
    if(CMAKE_CROSSCOMPILING)
        include(ExternalProject)
        set(host ${CMAKE_CURRENT_BINARY_DIR}/host)
        set(writer ${host}/data/mapgen_icon_ico)
        ExternalProject_Add(host_icon_writer
            SOURCE_DIR ${PROJECT_SOURCE_DIR}
            BINARY_DIR ${host}
            CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DMAPGEN_WITH_SDL=OFF -DMAPGEN_TOOLS=OFF
                       -DBUILD_TESTING=OFF
            BUILD_COMMAND ${CMAKE_COMMAND} --build ${host} --target mapgen_icon_ico
            BUILD_BYPRODUCTS ${writer}
            INSTALL_COMMAND ""
            # Its sources are this project's: make sees their changes.
            BUILD_ALWAYS ON)
        set(writer_target host_icon_writer)
    else()
        set(writer $<TARGET_FILE:mapgen_icon_ico>)
        set(writer_target mapgen_icon_ico)
    endif()
    set(write_output ${PROJECT_SOURCE_DIR}/cmake/write_output.cmake)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -DPROGRAM=${writer} -DOUTPUT=${output}
                               -P ${write_output}
                       DEPENDS ${writer_target} ${writer} ${write_output}
                       VERBATIM)
    add_custom_target(${target} DEPENDS ${output})
endfunction()
