#pragma once

#include <SDL.h>

#include "window/key_actions.h"

namespace mapgen {

// The keys that mean more than "next picture", in SDL's numbering.
Key key_of(SDLKey sym);

// Modifiers, locks and the keys that act at once never repeat.
bool repeats(SDLKey sym);

}  // namespace mapgen
