#pragma once

namespace mapgen {

// Alt+Enter counted from the window system's own key events, where SDL's
// merge presses: SDL 2's X11 driver takes a key's release followed within
// 2 ms by a press of it for the key held, and sdl12-compat drops such
// repeats, so two Alt+Enter typed at once (as tools type) come as one.

// After SDL_Init: starts counting, where the window system's events can
// be read.
void count_raw_alt_enter();
// Display thread: true once the window system's events come, as
// sdl12-compat sends none when SDL12COMPAT_ALLOW_SYSWM is off; SDL's own
// key events must then not count Alt+Enter.
bool raw_alt_enter_counted();
// Display thread: the presses counted since the last call.
int take_raw_alt_enter_presses();

}  // namespace mapgen
