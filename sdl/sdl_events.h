#pragma once

#include <SDL.h>

#include "window/key_repeat.h"

namespace mapgen {

class SdlDisplay;
struct SharedFlags;

// Turns the window's events into the shared flags and display requests.
class SdlEvents {
  public:
    // Sets up the keyboard as the events below expect it: SDL's own key
    // repeat off, characters on.
    SdlEvents(SharedFlags& flags, SdlDisplay& display);

    // Takes every pending event, then gives a key repeat if one is due.
    void take_pending();

  private:
    void key_down(const SDL_keysym& key);
    void ask_to_end();

    SharedFlags& flags_;
    SdlDisplay& display_;
    KeyRepeat repeat_;
};

}  // namespace mapgen
