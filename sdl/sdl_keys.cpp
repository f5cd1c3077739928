/*
 * Sorts SDL key symbols for SdlEvents by the symbol alone; Ctrl and Alt are left to the caller.
 */
#include "sdl/sdl_keys.h"

namespace mapgen {

Key key_of(SDLKey sym) {
    switch (sym) {
        case SDLK_PAUSE:
            return Key::PAUSE;
        case SDLK_BREAK:
            return Key::BREAK;
        case SDLK_NUMLOCK:
            return Key::NUM_LOCK;
        case SDLK_SCROLLOCK:
            return Key::SCROLL_LOCK;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::RETURN;
        default:
            return Key::OTHER;
    }
}

// Pause and Break lie outside the range of modifiers and locks, so they are tested by name.
bool repeats(SDLKey sym) {
    // SDL numbers the modifier and lock keys as one range.
    const bool modifier_or_lock = sym >= SDLK_NUMLOCK && sym <= SDLK_COMPOSE;
    return !modifier_or_lock && sym != SDLK_PAUSE && sym != SDLK_BREAK;
}

}  // namespace mapgen
