# The licences a bundle carries, the Windows zip's and the web site's alike:
# mapgen's, and that of each library deps/ built into it, which deps/
# installs as share/licences/PACKAGE.txt under its Debian source package's
# name. Each is shipped as NAME.txt under the library's own name.
set(mapgen_licence_names libsdl2=SDL2 sdl12-compat=sdl12-compat libpng1.6=libpng
                         libjpeg-turbo=libjpeg-turbo libwebp=libwebp)

# Sets OUT to the pairs FILE;NAME of every licence deps/ installed into
# FOLDER (its share/licences), and mapgen's first.
function(mapgen_licences folder out)
    set(pairs ${PROJECT_SOURCE_DIR}/LICENSE mapgen)
    file(GLOB installed RELATIVE ${folder} ${folder}/*.txt)
    list(SORT installed)
    foreach(file IN LISTS installed)
        cmake_path(GET file STEM LAST_ONLY package)
        set(name "")
        foreach(entry IN LISTS mapgen_licence_names)
            string(REPLACE "=" ";" entry ${entry})
            list(GET entry 0 known)
            if(known STREQUAL package)
                list(GET entry 1 name)
            endif()
        endforeach()
        if(NOT name)
            message(FATAL_ERROR "${folder}/${file}: a licence cmake/licences.cmake does not name")
        endif()
        list(APPEND pairs ${folder}/${file} ${name})
    endforeach()
    set(${out} ${pairs} PARENT_SCOPE)
endfunction()
