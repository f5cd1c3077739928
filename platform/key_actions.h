#pragma once

// The keys that mean more than "next picture", apart from SDL's numbering.
enum class Key { OTHER, PAUSE, BREAK, NUM_LOCK, SCROLL_LOCK, RETURN };

struct KeyPress {
    Key key = Key::OTHER;
    bool ctrl = false;  // lock states and other modifiers play no part
    bool alt = false;
};

struct KeyActions {
    bool suspend = false;  // hold the program until another key
    bool resume = false;   // end a hold
    bool quit = false;
    bool toggle_full_screen = false;

    bool operator==(const KeyActions&) const = default;
};

// What a key press does beyond ending the wait for a key, which every
// press does.
KeyActions key_actions(const KeyPress& press);
