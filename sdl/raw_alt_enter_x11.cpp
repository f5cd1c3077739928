#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include <cstring>

#include "sdl/raw_alt_enter.h"

namespace mapgen {
namespace {

// Xlib's, from the copy SDL has loaded: the program links no X library.
using LookupKeysym = KeySym (*)(XKeyEvent*, int);
LookupKeysym lookup_keysym = nullptr;

// Only the display thread pumps SDL's events, which runs the filter.
bool x_events_come = false;
bool enter_held = false;
int presses = 0;

bool is_enter(XKeyEvent key) {
    const KeySym sym = lookup_keysym(&key, 0);
    return sym == XK_Return || sym == XK_KP_Enter;
}

// Reads the X events before SDL keeps them, and keeps none: the program's
// queue stays for the events it takes.
int SDLCALL read_x_event(const SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT) return 1;
    x_events_come = true;
    const XEvent& x = event->syswm.msg->event.xevent;
    // A release may have gone to another window meanwhile.
    if (x.type == FocusIn || x.type == FocusOut) enter_held = false;
    if ((x.type != KeyPress && x.type != KeyRelease) || !is_enter(x.xkey)) return 0;
    if (x.type == KeyRelease) {
        enter_held = false;
    } else {
        // A press while held is the server's own repeat. SDL has taken the
        // events before this one, Alt's among them.
        if (!enter_held && (SDL_GetModState() & KMOD_ALT) != 0) ++presses;
        enter_held = true;
    }
    return 0;
}

}  // namespace

void count_raw_alt_enter() {
    char driver[16] = "";
    if (SDL_VideoDriverName(driver, sizeof driver) == nullptr || std::strcmp(driver, "x11") != 0)
        return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) return;
    lookup_keysym = reinterpret_cast<LookupKeysym>(dlsym(xlib, "XLookupKeysym"));
    if (lookup_keysym == nullptr) return;
    SDL_SetEventFilter(read_x_event);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool raw_alt_enter_counted() {
    return x_events_come;
}

int take_raw_alt_enter_presses() {
    const int taken = presses;
    presses = 0;
    return taken;
}

}  // namespace mapgen
