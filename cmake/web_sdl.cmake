# sdl12-compat, the table that answers its look-ups and SDL 2, all static
# (scripts/build-web builds them); FindSDL knows the first alone.
set_property(TARGET SDL::SDL PROPERTY INTERFACE_LINK_LIBRARIES "$CACHE{SDL_LIBRARY_TEMP}")
