# FindSDL puts mingw32's start-up, SDLmain's WinMain and -mwindows into
# SDL::SDL; they belong to mapgen.exe alone, and the tests that use the SDL
# layer have their own main and console.
set_property(TARGET SDL::SDL PROPERTY INTERFACE_LINK_LIBRARIES "$CACHE{SDL_LIBRARY_TEMP}")
function(mapgen_windows_sdl_program target)
    target_link_libraries(${target} PRIVATE mingw32 ${SDLMAIN_LIBRARY} SDL::SDL -mwindows)
endfunction()

# sdl12-compat's SDL.dll loads SDL2.dll: both go beside mapgen.exe, so the
# build folder runs as the zip does.
foreach(dll SDL SDL2)
    find_file(MAPGEN_${dll}_DLL ${dll}.dll PATH_SUFFIXES bin REQUIRED)
    file(COPY ${MAPGEN_${dll}_DLL} DESTINATION ${PROJECT_BINARY_DIR})
endforeach()
