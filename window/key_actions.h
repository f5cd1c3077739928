#pragma once

namespace mapgen {

// The keys that mean more than "next picture", apart from SDL's numbering.
enum class Key { OTHER, PAUSE, BREAK, NUM_LOCK, SCROLL_LOCK, RETURN };

struct KeyPress {
    Key key = Key::OTHER;
    bool ctrl = false;  // lock states and other modifiers play no part
    bool alt = false;
};

struct KeyActions {
    // Hold the program until another key; every other key ends a hold.
    bool suspend = false;
    bool quit = false;
    bool toggle_full_screen = false;
};

// What a key press does beyond ending the wait for a key, which every
// press does.
KeyActions key_actions(const KeyPress& press);

}  // namespace mapgen
