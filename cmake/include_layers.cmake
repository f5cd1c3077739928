# Writes down, for every target of the project, its folder, its sources and
# every library of the project it links, directly or through PUBLIC and
# INTERFACE links, and adds the test that holds each file's #includes to
# them. Included last, when every target is known.

function(mapgen_targets_under directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        mapgen_targets_under(${subdirectory} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The project's own target a link names, or nothing for a system library,
# an imported one or a link that holds only for linking.
function(mapgen_project_target link out)
    set(target "")
    if(TARGET "${link}")
        get_target_property(aliased ${link} ALIASED_TARGET)
        if(aliased)
            set(link ${aliased})
        endif()
        get_target_property(imported ${link} IMPORTED)
        get_target_property(source_dir ${link} SOURCE_DIR)
        cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source_dir}" NORMALIZE ours)
        if(NOT imported AND ours)
            set(target ${link})
        endif()
    endif()
    set(${out} ${target} PARENT_SCOPE)
endfunction()

# What a user of the library sees: it and what its interface links, on and on.
function(mapgen_interface_closure library out)
    set(seen ${library})
    get_target_property(links ${library} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links)
        mapgen_project_target("${link}" target)
        if(target AND NOT target IN_LIST seen)
            mapgen_interface_closure(${target} more)
            list(APPEND seen ${more})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES seen)
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

mapgen_targets_under(${PROJECT_SOURCE_DIR} layer_targets)
set(layer_targets_ours)
set(layer_facts "# What each target of the project may include, from its links.\n")
foreach(target IN LISTS layer_targets)
    mapgen_project_target(${target} ours)
    get_target_property(type ${target} TYPE)
    if(NOT ours OR type STREQUAL "UTILITY")
        continue()
    endif()
    list(APPEND layer_targets_ours ${target})

    get_target_property(source_dir ${target} SOURCE_DIR)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${source_dir})

    set(sources)
    get_target_property(target_sources ${target} SOURCES)
    foreach(source IN LISTS target_sources)
        if(NOT source OR source MATCHES "^\\$<")
            continue()
        endif()
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
        file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
        list(APPEND sources ${source})
    endforeach()

    # An INTERFACE library builds nothing: what it may use is its interface.
    if(type STREQUAL "INTERFACE_LIBRARY")
        set(property INTERFACE_LINK_LIBRARIES)
    else()
        set(property LINK_LIBRARIES)
    endif()
    set(linked)
    get_target_property(links ${target} ${property})
    foreach(link IN LISTS links)
        mapgen_project_target("${link}" library)
        if(library)
            mapgen_interface_closure(${library} closure)
            list(APPEND linked ${closure})
        endif()
    endforeach()
    list(REMOVE_DUPLICATES linked)
    list(REMOVE_ITEM linked ${target})

    string(APPEND layer_facts
        "set(${target}_TYPE ${type})\n"
        "set(${target}_FOLDER \"${folder}\")\n"
        "set(${target}_SOURCES ${sources})\n"
        "set(${target}_LINKED ${linked})\n")
endforeach()
string(APPEND layer_facts "set(LAYER_TARGETS ${layer_targets_ours})\n")
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/include_layers.cmake CONTENT "${layer_facts}")

add_test(NAME layers.includes_follow_links
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
                 -DLAYERS=${PROJECT_BINARY_DIR}/include_layers.cmake
                 -P ${PROJECT_SOURCE_DIR}/cmake/check_include_layers.cmake)
set_tests_properties(layers.includes_follow_links PROPERTIES LABELS unit)
add_test(NAME layers.planted_includes_fail
         COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}
                 -DLAYERS=${PROJECT_BINARY_DIR}/include_layers.cmake
                 -DSCRATCH=${PROJECT_BINARY_DIR}/layers_planted
                 -P ${PROJECT_SOURCE_DIR}/cmake/check_include_layers_test.cmake)
set_tests_properties(layers.planted_includes_fail PROPERTIES LABELS unit)
