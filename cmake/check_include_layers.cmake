# cmake -DROOT=<source folder> -DLAYERS=<build>/include_layers.cmake -P this
#
# Every header a file includes is in the file's own folder or in the
# folder of a library its target links: the include path reaches every
# folder, so only this keeps a layer from using one it does not link.
# Quoted includes are paths from the repository's root.
include(${LAYERS})

# Who builds each file and which libraries each folder holds.
set(folders)
foreach(target IN LISTS LAYER_TARGETS)
    set(folder "${${target}_FOLDER}")
    list(APPEND folders "${folder}")
    list(APPEND "all_in_${folder}" ${target})
    if(${target}_TYPE MATCHES "LIBRARY$")
        list(APPEND "libraries_in_${folder}" ${target})
    endif()
    foreach(source IN LISTS ${target}_SOURCES)
        list(APPEND "built_by_${source}" ${target})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES folders)

set(faults 0)
set(checked 0)
set(files_read 0)
foreach(folder IN LISTS folders)
    file(GLOB files RELATIVE ${ROOT} ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    foreach(file IN LISTS files)
        # A source is held to every target that builds it, and so is a
        # header to those of its source; a header of its own to any one of
        # its folder's libraries, or of its programs when it has none. A
        # source this build leaves out, as another platform's, is held to
        # the include style alone.
        cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE stem)
        set(each TRUE)
        if(file MATCHES "\\.cpp$")
            set(owners ${built_by_${file}})
        elseif(EXISTS ${ROOT}/${stem}.cpp)
            set(owners ${built_by_${stem}.cpp})
        elseif(DEFINED "libraries_in_${folder}")
            set(each FALSE)
            set(owners ${libraries_in_${folder}})
        else()
            set(each FALSE)
            set(owners ${all_in_${folder}})
        endif()

        math(EXPR files_read "${files_read} + 1")
        file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
            math(EXPR checked "${checked} + 1")
            if(NOT EXISTS ${ROOT}/${header})
                message(NOTICE "${file}: #include \"${header}\" is no path from the "
                               "repository's root")
                math(EXPR faults "${faults} + 1")
                continue()
            endif()
            cmake_path(GET header PARENT_PATH header_folder)
            if(header_folder STREQUAL folder)
                continue()
            endif()
            set(blind)
            foreach(owner IN LISTS owners)
                set(seen FALSE)
                foreach(library IN LISTS ${owner}_LINKED)
                    if(${library}_FOLDER STREQUAL header_folder)
                        set(seen TRUE)
                    endif()
                endforeach()
                if(NOT seen)
                    list(APPEND blind ${owner})
                endif()
            endforeach()
            if(blind AND each)
                foreach(owner IN LISTS blind)
                    message(NOTICE "${file}: #include \"${header}\", but ${owner} links no "
                                   "library of ${header_folder}/ (it links: ${${owner}_LINKED})")
                endforeach()
                math(EXPR faults "${faults} + 1")
            elseif(blind AND blind STREQUAL owners)
                string(REPLACE ";" ", " blind "${blind}")
                message(NOTICE "${file}: #include \"${header}\", but none of ${blind} links a "
                               "library of ${header_folder}/")
                math(EXPR faults "${faults} + 1")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults GREATER 0)
    message(FATAL_ERROR "${faults} of ${checked} includes break the layers or the include style")
endif()
list(LENGTH folders folder_count)
message(STATUS "${checked} includes of ${files_read} files in ${folder_count} folders follow the links")
