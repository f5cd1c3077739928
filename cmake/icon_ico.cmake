# The window's icon as a Windows .ico at OUTPUT, written at build time by
# icon_writers/' tool from the window's own pixels, so that it cannot drift
# from them; a cross build runs the tool of its host build
# (cmake/host_build.cmake). TARGET is the target that writes it.
function(mapgen_icon_ico output target)
    if(CMAKE_CROSSCOMPILING)
        set(writer ${MAPGEN_HOST_ICON_WRITER})
        set(writer_target mapgen_host)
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
