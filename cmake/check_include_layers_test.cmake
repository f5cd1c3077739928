# cmake -DROOT=<source folder> -DLAYERS=<build>/include_layers.cmake
#       -DSCRATCH=<folder> -P this
#
# The layer check's own test: in a copy of the folders it reads, each
# include planted below must make it fail, naming the file, the header
# and the library whose links do not reach it; the copy as it is passes.
include(${LAYERS})
set(check ${CMAKE_CURRENT_LIST_DIR}/check_include_layers.cmake)

file(REMOVE_RECURSE ${SCRATCH})
set(folders)
foreach(target IN LISTS LAYER_TARGETS)
    list(APPEND folders "${${target}_FOLDER}")
endforeach()
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
    file(GLOB files ${ROOT}/${folder}/*.cpp ${ROOT}/${folder}/*.h)
    file(COPY ${files} DESTINATION ${SCRATCH}/${folder})
endforeach()
# And what they include from folders this build leaves out, as another
# platform's file may.
file(GLOB_RECURSE copied RELATIVE ${SCRATCH} ${SCRATCH}/*)
foreach(file IN LISTS copied)
    file(STRINGS ${SCRATCH}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" header "${line}")
        if(EXISTS ${ROOT}/${header} AND NOT EXISTS ${SCRATCH}/${header})
            cmake_path(GET header PARENT_PATH header_folder)
            file(COPY ${ROOT}/${header} DESTINATION ${SCRATCH}/${header_folder})
        endif()
    endforeach()
endforeach()

function(run_check out_result out_output)
    execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -DLAYERS=${LAYERS} -P ${check}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(${out_result} ${result} PARENT_SCOPE)
    set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

run_check(result output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the unplanted copy fails the check:\n${output}")
endif()

# This platform's file of the timer.
list(FILTER mapgen_system_SOURCES INCLUDE REGEX "^system/system_timer_[a-z]+\\.cpp$")
# file | include planted | the library named. The first was passed when
# png/ linked find/ and so everything; the platform's file sat in a
# subfolder the check did not read.
set(plants
    "icon_writers/icon_png.cpp|runs/run_graph.h|mapgen_icon_png"
    "png/png_reading.cpp|find/picture_grid.h|mapgen_png"
    "${mapgen_system_SOURCES}|sdl/sdl_display.h|mapgen_system"
    "jpeg/jpeg_reading.h|runs/run_graph.h|mapgen_jpeg"
)
set(failures 0)
set(tried 0)
foreach(plant IN LISTS plants)
    string(REPLACE "|" ";" plant "${plant}")
    list(GET plant 0 file)
    list(GET plant 1 header)
    list(GET plant 2 library)
    if(NOT DEFINED ${library}_FOLDER)
        message(STATUS "skipped: ${library} is not in this build")
        continue()
    endif()
    math(EXPR tried "${tried} + 1")
    cmake_path(GET header PARENT_PATH header_folder)
    file(COPY ${ROOT}/${header} DESTINATION ${SCRATCH}/${header_folder})
    file(READ ${SCRATCH}/${file} original)
    file(APPEND ${SCRATCH}/${file} "#include \"${header}\"\n")
    run_check(result output)
    file(WRITE ${SCRATCH}/${file} "${original}")
    string(REGEX REPLACE "([][.*+?^$()\\|])" "\\\\\\1" expected
           "${file}: #include \"${header}\", but ${library} links no library of")
    if(result EQUAL 0 OR NOT output MATCHES "${expected}")
        message(NOTICE "${file}: the planted #include \"${header}\" did not fail the check "
                       "for ${library}:\n${output}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} planted includes passed the layer check")
endif()
message(STATUS "${tried} planted includes each fail the layer check")
