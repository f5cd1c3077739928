/*
 * Empties SDL's event queue and turns what it finds into flags for the program thread and requests
 * to the display. Presses and releases also go to repeat_, which decides when a held key counts as
 * pressed again.
 */
#include "sdl/sdl_events.h"

#include "runtime/shared_flags.h"
#include "sdl/raw_alt_enter.h"
#include "sdl/sdl_display.h"
#include "sdl/sdl_keys.h"
#include "window/key_actions.h"

namespace mapgen {
namespace {

bool window_takes_keys() {
    const Uint8 state = SDL_GetAppState();
    return (state & SDL_APPINPUTFOCUS) != 0 && (state & SDL_APPACTIVE) != 0;
}

}  // namespace

SdlEvents::SdlEvents(SharedFlags& flags, SdlDisplay& display) : flags_(flags), display_(display) {
    // Repeats are made here, as only the events tell which key is still held.
    SDL_EnableKeyRepeat(0, 0);
    SDL_EnableUNICODE(1);
    count_raw_alt_enter();
}

void SdlEvents::take_pending() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_KEYDOWN:
                key_down(event.key.keysym);
                break;
            case SDL_KEYUP:
                repeat_.key_up(event.key.keysym.sym);
                break;
            case SDL_ACTIVEEVENT:
                // Asks SDL for the whole state, as one such event may report only the pointer, the
                // focus or the iconifying.
                repeat_.focus_changed(window_takes_keys());
                break;
            case SDL_VIDEOEXPOSE:
                display_.window_exposed();
                break;
            case SDL_QUIT:
                ask_to_end();
                break;
            default:
                break;
        }
    }
    // Polling runs the filter that counts these presses, so they are taken after the loop; taken
    // before it, they would wait for the next call.
    for (int presses = take_raw_alt_enter_presses(); presses > 0; --presses)
        display_.request_display_step();
    // Comes after the queue is empty, so that a release already waiting reaches repeat_ first.
    if (repeat_.repeat_due(SDL_GetTicks())) {
        set_flag(flags_.key_pressed);
        clear_flag(flags_.program_suspended);
    }
}

void SdlEvents::key_down(const SDL_keysym& key) {
    set_flag(flags_.key_pressed);
    const KeyActions actions =
        key_actions({key_of(key.sym), (key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_ALT) != 0});
    if (actions.suspend) {
        // What event_pending announces is set first.
        set_flag(flags_.program_suspended);
        set_flag(flags_.event_pending);
    } else {
        clear_flag(flags_.program_suspended);
    }
    if (actions.quit) ask_to_end();
    // Where raw presses are counted, take_pending requests the step; requesting it here too would
    // count one press twice.
    if (actions.toggle_full_screen && !raw_alt_enter_counted()) display_.request_display_step();
    repeat_.key_down(key.sym, repeats(key.sym), SDL_GetTicks());
}

void SdlEvents::ask_to_end() {
    set_flag(flags_.quit_requested);
    set_flag(flags_.event_pending);
}

}  // namespace mapgen
