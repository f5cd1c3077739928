# Writes RENAMES, a header that gives each of SDL 2's public functions an
# SDL2_ name, from the list SDL 2 keeps of them for its dynamic API; and
# keeps SDL_thread.c from undoing two of the names.
file(STRINGS ${SOURCE}/src/dynapi/SDL_dynapi_overrides.h overrides
     REGEX "^#define SDL_[A-Za-z0-9_]+ SDL_[A-Za-z0-9_]+_REAL$")
set(text "/* Generated from SDL_dynapi_overrides.h */\n")
foreach(line IN LISTS overrides)
    string(REGEX REPLACE "^#define SDL_([A-Za-z0-9_]+) .*" "#define SDL_\\1 SDL2_\\1" line "${line}")
    string(APPEND text "${line}\n")
endforeach()
list(LENGTH overrides count)
if(count LESS 800)
    message(FATAL_ERROR "Only ${count} of SDL 2's functions found in its overrides list")
endif()
file(WRITE ${RENAMES} "${text}")

set(thread ${SOURCE}/src/thread/SDL_thread.c)
file(READ ${thread} source)
string(REPLACE "#ifdef SDL_CreateThread\n#undef SDL_CreateThread"
               "#ifdef SDL_PASSED_BEGINTHREAD_ENDTHREAD\n#undef SDL_CreateThread" source "${source}")
file(WRITE ${thread} "${source}")
