/*
 * Drains SDL's event queue and turns it into shared flags for the program thread, display steps
 * and key-repeat state. A press goes through key_actions, which decides whether it suspends,
 * resumes, quits or switches the display. Repeats are made here from SDL_GetTicks by repeat_, so
 * take_pending has to be called regularly for a held key to go on counting as pressed.
 */
#include "platform/sdl_events.h"

#include "platform/key_actions.h"
#include "platform/sdl_display.h"
#include "platform/shared_flags.h"

namespace {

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

// Modifiers, locks and the keys that act at once never repeat.
bool repeats(SDLKey sym) {
    // Relies on SDL 1.2 numbering its lock and modifier keys in one unbroken range.
    const bool modifier_or_lock = sym >= SDLK_NUMLOCK && sym <= SDLK_COMPOSE;
    return !modifier_or_lock && sym != SDLK_PAUSE && sym != SDLK_BREAK;
}

bool window_takes_keys() {
    // Both bits are needed: input focus for the keyboard, and active because a minimised window is
    // not.
    const Uint8 state = SDL_GetAppState();
    return (state & SDL_APPINPUTFOCUS) != 0 && (state & SDL_APPACTIVE) != 0;
}

}  // namespace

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
                repeat_.focus_changed(window_takes_keys());
                break;
            case SDL_QUIT:
                ask_to_end();
                break;
            default:
                break;
        }
    }
    // Asked after the queue is empty, so a key released in this batch no longer repeats.
    if (repeat_.repeat_due(SDL_GetTicks())) {
        key_pressed();
        clear_flag(flags_.program_suspended);
    }
}

void SdlEvents::key_down(const SDL_keysym& key) {
    key_pressed();
    const KeyActions actions =
        key_actions({key_of(key.sym), (key.mod & KMOD_CTRL) != 0, (key.mod & KMOD_ALT) != 0});
    // Suspending wins if both actions are set, since resuming would clear the flag again.
    if (actions.suspend) {
        set_flag(flags_.program_suspended);
        set_flag(flags_.event_pending);
    } else if (actions.resume) {
        clear_flag(flags_.program_suspended);
    }
    if (actions.quit) ask_to_end();
    if (actions.toggle_full_screen) display_.request_display_step();
    repeat_.key_down(key.sym, repeats(key.sym), SDL_GetTicks());
}

void SdlEvents::key_pressed() {
    set_flag(flags_.key_pressed);
}

void SdlEvents::ask_to_end() {
    set_flag(flags_.quit_requested);
    set_flag(flags_.event_pending);
}
